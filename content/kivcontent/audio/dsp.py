"""Signal helpers for the synthesised samples: oscillators, envelopes, filters and conversion to PCM."""
import math

TWO_PI = 2.0 * math.pi


def silence(frames):
    return [0.0] * frames


def seconds(duration, rate):
    return int(round(duration * rate))


def noise(rng, frames):
    return [rng.random() * 2.0 - 1.0 for _ in range(frames)]


def sweep_sine(rate, frames, start_hz, end_hz, curve=1.0, phase=0.0):
    """A sine whose frequency glides from start_hz to end_hz (exponentially when curve > 1)."""
    out = []
    for i in range(frames):
        t = i / max(1, frames - 1)
        f = end_hz + (start_hz - end_hz) * (1.0 - t) ** curve
        phase += TWO_PI * f / rate
        out.append(math.sin(phase))
    return out


def sweep_wave(rate, frames, start_hz, end_hz, shape, harmonics=12):
    """A band-limited saw ("saw") or square ("square") gliding between two frequencies."""
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / max(1, frames - 1)
        f = start_hz * (end_hz / start_hz) ** t
        phase += TWO_PI * f / rate
        limit = max(1, min(harmonics, int(rate / 2.2 / f)))
        v = 0.0
        for n in range(1, limit + 1):
            if shape == "square" and n % 2 == 0:
                continue
            v += math.sin(n * phase) / n
        out.append(v * (0.6 if shape == "saw" else 0.9))
    return out


def decay_envelope(frames, attack, decay_time, rate, floor=0.0):
    """Linear attack over attack seconds, then exponential decay with time constant decay_time."""
    attack_frames = max(1, seconds(attack, rate))
    out = []
    for i in range(frames):
        if i < attack_frames:
            out.append(i / attack_frames)
        else:
            t = (i - attack_frames) / rate
            out.append(floor + (1.0 - floor) * math.exp(-t / decay_time))
    return out


def fade_tail(signal, tail_frames):
    """Brings the last tail_frames smoothly to zero so the sample never ends on a step."""
    n = len(signal)
    tail_frames = min(tail_frames, n)
    for i in range(tail_frames):
        k = n - tail_frames + i
        signal[k] *= 0.5 * (1.0 + math.cos(math.pi * (i + 1) / tail_frames))
    return signal


def fade_head(signal, head_frames):
    for i in range(min(head_frames, len(signal))):
        signal[i] *= i / head_frames
    return signal


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def mix(*parts):
    """Sums (gain, signal) pairs; the result is as long as the longest signal."""
    length = max(len(s) for _, s in parts)
    out = [0.0] * length
    for gain, signal in parts:
        for i, v in enumerate(signal):
            out[i] += gain * v
    return out


def delay(signal, frames, pad_to=None):
    out = [0.0] * frames + list(signal)
    if pad_to is not None:
        out = out[:pad_to] + [0.0] * max(0, pad_to - len(out))
    return out


def lowpass(signal, cutoff_hz, rate):
    """One-pole low-pass."""
    a = math.exp(-TWO_PI * cutoff_hz / rate)
    out = []
    y = 0.0
    for x in signal:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def lowpass_sweep(signal, start_hz, end_hz, rate):
    """One-pole low-pass whose cutoff glides exponentially over the signal."""
    out = []
    y = 0.0
    n = max(1, len(signal) - 1)
    for i, x in enumerate(signal):
        f = start_hz * (end_hz / start_hz) ** (i / n)
        a = math.exp(-TWO_PI * f / rate)
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(signal, cutoff_hz, rate):
    low = lowpass(signal, cutoff_hz, rate)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre_hz, q, rate):
    """A two-pole resonant band-pass (state-variable form)."""
    f = 2.0 * math.sin(math.pi * centre_hz / rate)
    damping = 1.0 / q
    low = band = 0.0
    out = []
    for x in signal:
        low += f * band
        high = x - low - damping * band
        band += f * high
        out.append(band)
    return out


def soft_clip(signal, drive=1.0):
    return [math.tanh(drive * x) for x in signal]


def normalise(signal, peak=0.95):
    top = max((abs(v) for v in signal), default=0.0)
    if top == 0.0:
        return list(signal)
    return [v * peak / top for v in signal]


def remove_dc(signal):
    mean = sum(signal) / len(signal)
    return [v - mean for v in signal]


def to_pcm16(signal):
    return [max(-32768, min(32767, int(round(v * 32767.0)))) for v in signal]


def to_pcm8_signed(signal):
    return [max(-128, min(127, int(round(v * 127.0)))) for v in signal]
