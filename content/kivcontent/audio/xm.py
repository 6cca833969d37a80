"""Writes a song as an XM module (version 0x0104), in the layout DUMB 0.9.3 accepts."""
import struct

from kivcontent.audio.song import OFF

HEADER_SIZE = 276
INSTRUMENT_SIZE = 263
SAMPLE_HEADER_SIZE = 40
KEY_OFF = 97
MAX_ENVELOPE_POINTS = 12
FX_ARGS = {"tempo": 0x0F, "speed": 0x0F, "jump": 0x0B, "pan": 0x08}


def text(value, size):
    raw = value.encode("ascii")[:size]
    return raw + b"\0" * (size - len(raw))


def header(song):
    if not 1 <= len(song.orders) <= 256 or any(p >= len(song.patterns) for p in song.orders):
        raise ValueError("%s: every order must name an existing pattern" % song.name)
    if not 1 <= song.speed < 0x20 or not 0x20 <= song.tempo <= 0xFF:
        raise ValueError("%s: speed 1..31 and tempo 32..255" % song.name)
    orders = bytes(song.orders) + b"\0" * (256 - len(song.orders))
    return (b"Extended Module: " + text(song.name, 20) + b"\x1a" + text("KIV Torvo composer", 20) +
            struct.pack("<HIHHHHHHHH", 0x0104, HEADER_SIZE, len(song.orders), song.restart, song.channels,
                        len(song.patterns), len(song.instruments), 1, song.speed, song.tempo) + orders)


def cell_bytes(cell):
    if not cell:
        return b"\x80"
    fields = []
    mask = 0x80
    note = cell.get("note")
    if note is not None:
        value = KEY_OFF if note == OFF else note + 1
        if not 1 <= value <= KEY_OFF:
            raise ValueError("note %r outside the XM range" % note)
        mask |= 1
        fields.append(value)
    if cell.get("ins") is not None:
        mask |= 2
        fields.append(cell["ins"])
    if cell.get("vol") is not None:
        mask |= 4
        fields.append(0x10 + max(0, min(64, cell["vol"])))
    if cell.get("fx") is not None:
        kind, arg = cell["fx"]
        if kind == "speed" and not 1 <= arg < 0x20:
            raise ValueError("speed must be 1..31 (F00 ends the song in DUMB)")
        if kind == "tempo" and not 0x20 <= arg <= 0xFF:
            raise ValueError("tempo must be 32..255")
        mask |= 8 | 16
        fields += [FX_ARGS[kind], arg]
    return bytes([mask] + fields)


def pattern_bytes(pattern, channels):
    data = b"".join(cell_bytes(pattern.get(row, ch)) for row in range(pattern.rows) for ch in range(channels))
    return struct.pack("<IBHH", 9, 0, pattern.rows, len(data)) + data


def envelope_bytes(points):
    points = points or []
    if len(points) > MAX_ENVELOPE_POINTS or any(not 0 <= y <= 64 for _, y in points):
        raise ValueError("XM envelopes have at most 12 points of 0..64")
    raw = b"".join(struct.pack("<HH", x, y) for x, y in points)
    return raw + b"\0" * (48 - len(raw))


def delta(data, bits):
    out = []
    previous = 0
    mask = 0xFF if bits == 8 else 0xFFFF
    for value in data:
        out.append((value - previous) & mask)
        previous = value
    return bytes(out) if bits == 8 else struct.pack("<%dH" % len(out), *out)


def instrument_bytes(ins):
    width = 1 if ins.bits == 8 else 2
    frames = len(ins.data)
    loop_start, loop_length = ins.loop or (0, 0)
    if ins.loop and not (0 <= loop_start < loop_start + loop_length <= frames):
        raise ValueError("%s: the loop must lie inside the sample" % ins.name)
    points = ins.envelope or []
    env_type = 0
    if points:
        env_type = 1 | (2 if ins.sustain is not None else 0)
    vib_type, sweep, depth, rate = ins.vibrato
    head = (struct.pack("<I", INSTRUMENT_SIZE) + text(ins.name, 22) + struct.pack("<BHI", 0, 1, SAMPLE_HEADER_SIZE) +
            b"\0" * 96 + envelope_bytes(points) + envelope_bytes(None) +
            struct.pack("<BBBBBBBBBBBBBBHH", len(points), 0, ins.sustain or 0, 0, 0, 0, 0, 0, env_type, 0,
                        vib_type, sweep, depth, rate, ins.fadeout, 0) + b"\0" * 20)
    assert len(head) == INSTRUMENT_SIZE
    sample_type = (1 if ins.loop else 0) | (0x10 if ins.bits == 16 else 0)
    sample = struct.pack("<IIIBbBBbB", frames * width, loop_start * width, loop_length * width, ins.volume,
                         ins.finetune, sample_type, ins.pan, ins.relative, 0) + text(ins.name, 22)
    return head + sample + delta(ins.data, ins.bits)


def xm_bytes(song):
    if len(song.instruments) > 128 or len(song.patterns) > 256 or not 1 <= song.channels <= 32:
        raise ValueError("%s: too many instruments, patterns or channels" % song.name)
    return (header(song) + b"".join(pattern_bytes(p, song.channels) for p in song.patterns) +
            b"".join(instrument_bytes(i) for i in song.instruments))
