"""RIFF WAVE (PCM) files: the sample format the game's decoder reads."""
import struct


def wav_bytes(channels_data, rate, bits):
    """channels_data: one list of floats -1..1 per channel (one or two), all the same length."""
    channels = len(channels_data)
    frames = len(channels_data[0])
    if bits == 16:
        interleaved = []
        for i in range(frames):
            for ch in channels_data:
                interleaved.append(max(-32768, min(32767, int(round(ch[i] * 32767.0)))))
        audio = struct.pack("<%dh" % len(interleaved), *interleaved)
    elif bits == 8:
        audio = bytes(max(0, min(255, int(round(ch[i] * 127.0)) + 128))
                      for i in range(frames) for ch in channels_data)
    else:
        raise ValueError("PCM WAV samples are 8 or 16 bits")
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits)
    pad = b"\0" if len(audio) % 2 else b""
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(audio)) +
            audio + pad)
    return b"RIFF" + struct.pack("<I", len(body)) + body
