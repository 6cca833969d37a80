"""The instrument bank of the tunes: band-limited looped waveforms, chorus loops and one-shot drums.

Looped waveforms are sums of whole harmonics of the loop, so the last frame
runs into the first without a step: the loops never click. Chorus loops hold
whole numbers of cycles of every detuned voice for the same reason. Every
buffer is rotated to start on a rising zero crossing, so a note starts
without a click too.
"""
import math
from collections import namedtuple

from kivcontent.audio import dsp
from kivcontent.audio.rng import Rng, seed_of
from kivcontent.audio.song import Instrument, tuning_for_cycle, tuning_native

DRUM_RATE = 22050
TWO_PI = 2.0 * math.pi

# Volume envelopes in ticks (0..64); the sustain point holds until key-off.
ENV_PLUCK = [(0, 64), (2, 50), (6, 30), (14, 14), (28, 5), (44, 0)]
ENV_BELL = [(0, 64), (3, 52), (10, 34), (24, 18), (48, 7), (80, 0)]
ENV_LEAD = [(0, 0), (1, 64), (5, 54), (9, 50), (15, 0)]
ENV_SOFT_LEAD = [(0, 0), (4, 60), (10, 54), (16, 52), (24, 0)]
ENV_BASS = [(0, 64), (4, 54), (12, 44), (16, 0)]
ENV_PAD = [(0, 0), (12, 46), (24, 56), (64, 0)]
ENV_SLOW_PAD = [(0, 0), (24, 40), (48, 56), (96, 0)]
SUSTAIN = {id(ENV_LEAD): 3, id(ENV_SOFT_LEAD): 3, id(ENV_BASS): 2, id(ENV_PAD): 2, id(ENV_SLOW_PAD): 2}


# A kit: what makes one tune's instruments its own. tone scales how bright the melodic waves are (their
# harmonics' roll-off), spread the chorus detune, pulse the pulse lead's width swing, kick (start Hz, end Hz,
# decay s), snare (rattle band Hz, body Hz, decay s), metal the hats' and crash's pitch, seed the noise and
# name the kit (the instruments' names carry it, so a module shows whose kit it plays).
Kit = namedtuple("Kit", "name tone spread pulse kick snare metal seed")
DEFAULT_KIT = Kit("", 1.0, 1, 0.3, (165, 44, 0.09), (3200, 230, 0.06), 1.0, 0)


def kit_for(name):
    """A kit drawn from the name: each stage (and each set's bosses) gets its own timbres and drum kit."""
    rng = Rng(seed_of("kit " + name))
    tone = 0.7 + rng.random() * 0.7
    spread = rng.randint(1, 2)
    pulse = 0.15 + rng.random() * 0.25
    kick = (rng.randint(120, 210), rng.randint(36, 56), round(0.06 + rng.random() * 0.08, 3))
    snare = (rng.randint(1800, 3600), rng.randint(170, 290), round(0.04 + rng.random() * 0.05, 3))
    metal = 0.8 + rng.random() * 0.45
    return Kit(name, round(tone, 3), spread, round(pulse, 3), kick, snare, round(metal, 3),
               rng.randint(0, 0xFFFF))


def rotate_to_zero(buffer):
    """Rotates a periodic buffer so that it starts at its first rising zero crossing."""
    n = len(buffer)
    for i in range(n):
        if buffer[i - 1] < 0.0 <= buffer[i]:
            return buffer[i:] + buffer[:i]
    return buffer


def additive_loop(frames, harmonics):
    """One period of frames frames: harmonics is [(number, amplitude, phase)]."""
    out = []
    for i in range(frames):
        x = TWO_PI * i / frames
        out.append(sum(a * math.sin(n * x + p) for n, a, p in harmonics))
    return out


def chorus_loop(frames, cycles, voices, harmonics):
    """A loop holding several detuned copies: voices is [(cycle offset, gain)], harmonics [(n, amp)]."""
    out = [0.0] * frames
    for k, (offset, gain) in enumerate(voices):
        count = cycles + offset
        phase = 0.7 * k
        for i in range(frames):
            x = TWO_PI * count * i / frames + phase
            out[i] += gain * sum(a * math.sin(n * x) for n, a in harmonics)
    return out


def pwm_loop(frames, cycles, depth, harmonic_count):
    """A pulse whose width swings once over the loop (whole cycles, so the loop is seamless)."""
    out = []
    for i in range(frames):
        x = TWO_PI * cycles * i / frames
        width = 0.5 + depth * math.sin(TWO_PI * i / frames)
        v = 0.0
        for n in range(1, harmonic_count + 1):
            v += (2.0 / (n * math.pi)) * math.sin(math.pi * n * width) * math.cos(n * (x - math.pi * width))
        out.append(v)
    return out


def saw_harmonics(count, rolloff=1.0, brightness=None):
    amps = []
    for n in range(1, count + 1):
        a = 1.0 / n ** rolloff
        if brightness:
            a /= 1.0 + (n / brightness) ** 2
        amps.append((n, a))
    return amps


def square_harmonics(count, even=0.0):
    return [(n, (1.0 if n % 2 else even) / n) for n in range(1, count + 1)]


def looped(name, buffer, cycles, envelope, volume=48, fadeout=0x200, vibrato=(0, 0, 0, 0), peak=0.9):
    buffer = rotate_to_zero(dsp.normalise(dsp.remove_dc(buffer), peak))
    data = dsp.to_pcm16(buffer)
    return Instrument(name, data, 16, loop=(0, len(data)), volume=volume,
                      tuning=tuning_for_cycle(len(data) / cycles), envelope=envelope,
                      sustain=SUSTAIN.get(id(envelope)), fadeout=fadeout, vibrato=vibrato)


def one_shot(name, signal, bits=16, volume=64, rate=DRUM_RATE):
    signal = dsp.fade_tail(dsp.normalise(dsp.remove_dc(signal), 0.95), 64)
    data = dsp.to_pcm16(signal) if bits == 16 else dsp.to_pcm8_signed(signal)
    return Instrument(name, data, bits, volume=volume, tuning=tuning_native(rate))


# --- melodic instruments ------------------------------------------------------------------------

def _named(name, k):
    return "%s %s" % (k.name, name) if k.name else name


def _toned(amplitudes, k):
    """Harmonics [(n, a, ...)] made brighter (tone above 1) or darker by the kit."""
    return [(n, a * n ** ((k.tone - 1.0) * 0.8)) + tuple(rest) for n, a, *rest in amplitudes]


def lead_pulse(k):
    return looped(_named("pulse lead", k), pwm_loop(4096, 64, k.pulse, int(10 + 6 * k.tone)), 64, ENV_LEAD, 50,
                  vibrato=(0, 24, 3, 10))


def lead_saw(k):
    voices = [(-k.spread, 0.45), (0, 1.0), (k.spread, 0.45)]
    return looped(_named("saw lead", k), chorus_loop(4608, 96, voices, _toned(saw_harmonics(14, 1.0, 12), k)), 96,
                  ENV_LEAD, 44, vibrato=(0, 28, 2, 9))


def lead_soft(k):
    harmonics = _toned([(1, 1.0, 0.0), (2, 0.25, 0.3), (3, 0.18, 0.9), (4, 0.05, 0.2)], k)
    return looped(_named("soft lead", k), additive_loop(128, harmonics), 1, ENV_SOFT_LEAD, 54,
                  vibrato=(0, 32, 4, 11))


def bass_saw(k):
    harmonics = [(n, a, 0.0) for n, a in saw_harmonics(48, 1.35, 18 * k.tone)] + [(1, 0.6, 0.0)]
    return looped(_named("saw bass", k), additive_loop(256, harmonics), 1, ENV_BASS, 52)


def bass_square(k):
    harmonics = [(n, a / (1.0 + (n / (14.0 * k.tone)) ** 2), 0.0) for n, a in square_harmonics(41, 0.15)]
    return looped(_named("square bass", k), additive_loop(256, harmonics), 1, ENV_BASS, 48)


def bass_sub(k):
    harmonics = _toned([(1, 1.0, 0.0), (2, 0.35, 0.0), (3, 0.12, 0.0)], k)
    return looped(_named("round bass", k), additive_loop(256, harmonics), 1, ENV_BASS, 56)


def pluck(k):
    harmonics = _toned([(n, a, 0.0) for n, a in square_harmonics(20, 0.3 * k.tone)], k)
    return looped(_named("pluck", k), additive_loop(64, harmonics), 1, ENV_PLUCK, 40)


def bell(k):
    harmonics = _toned([(1, 1.0, 0.0), (2, 0.5, 0.4), (3, 0.3, 1.1), (4, 0.22, 0.6), (5, 0.1, 2.0),
                        (6, 0.08, 0.3), (8, 0.05, 1.7)], k)
    return looped(_named("bell", k), additive_loop(64, harmonics), 1, ENV_BELL, 44)


def pad_saw(k):
    voices = [(-2 * k.spread, 0.5), (-k.spread, 0.8), (0, 1.0), (k.spread, 0.8), (2 * k.spread, 0.5)]
    return looped(_named("string pad", k), chorus_loop(8192, 128, voices, _toned(saw_harmonics(22, 1.0, 6), k)),
                  128, ENV_PAD, 40, fadeout=0x100)


def pad_choir(k):
    # Harmonics shaped by two vowel-like peaks around the 3rd and 5th harmonic of C-4 (the kit moves them).
    amps = []
    for n in range(1, 20):
        hz = 261.6 * n
        amps.append((n, 0.3 / n + math.exp(-((hz - 750 * k.tone) / 260) ** 2) +
                     0.6 * math.exp(-((hz - 1250 * k.tone) / 300) ** 2)))
    voices = [(-k.spread, 0.7), (0, 1.0), (k.spread, 0.7)]
    return looped(_named("choir pad", k), chorus_loop(8192, 128, voices, amps), 128, ENV_SLOW_PAD, 44,
                  fadeout=0x100)


def organ(k):
    harmonics = _toned([(1, 1.0, 0.0), (2, 0.6, 0.0), (3, 0.45, 0.0), (4, 0.3, 0.0), (6, 0.2, 0.0),
                        (8, 0.12, 0.0)], k)
    return looped(_named("organ", k), additive_loop(128, harmonics), 1, ENV_PAD, 36, fadeout=0x180)


# --- drums (one-shots, triggered at C-4) -----------------------------------------------------------

def kick(k):
    start, end, decay = k.kick
    frames = dsp.seconds(0.32, DRUM_RATE)
    body = dsp.sweep_sine(DRUM_RATE, frames, start, end, curve=3.0)
    env = dsp.decay_envelope(frames, 0.001, decay, DRUM_RATE)
    click = dsp.highpass(dsp.noise(Rng(seed_of("kick") ^ k.seed), dsp.seconds(0.006, DRUM_RATE)), 2500, DRUM_RATE)
    return one_shot(_named("kick", k), dsp.soft_clip(dsp.mix((1.0, dsp.multiply(body, env)), (0.25, click)), 1.4))


def snare(k):
    band, tone, decay = k.snare
    rng = Rng(seed_of("snare") ^ k.seed)
    frames = dsp.seconds(0.24, DRUM_RATE)
    rattle = dsp.bandpass(dsp.noise(rng, frames), band, 0.7, DRUM_RATE)
    rattle = dsp.multiply(rattle, dsp.decay_envelope(frames, 0.001, decay, DRUM_RATE))
    body = dsp.multiply(dsp.sweep_sine(DRUM_RATE, frames, tone, tone * 0.7),
                        dsp.decay_envelope(frames, 0.001, 0.035, DRUM_RATE))
    return one_shot(_named("snare", k), dsp.mix((1.0, rattle), (0.7, body)))


def clap(kit):
    rng = Rng(seed_of("clap") ^ kit.seed)
    frames = dsp.seconds(0.22, DRUM_RATE)
    out = [0.0] * frames
    for k, start in enumerate((0.0, 0.011, 0.021, 0.03)):
        length = 0.18 if k == 3 else 0.012
        burst = dsp.multiply(dsp.noise(rng, dsp.seconds(length, DRUM_RATE)),
                             dsp.decay_envelope(dsp.seconds(length, DRUM_RATE), 0.0005, length / 3, DRUM_RATE))
        base = dsp.seconds(start, DRUM_RATE)
        for i, v in enumerate(burst):
            if base + i < frames:
                out[base + i] += v
    return one_shot(_named("clap", kit), dsp.bandpass(out, 1300 * kit.tone, 1.2, DRUM_RATE))


def hat(name, duration, decay, k):
    rng = Rng(seed_of(name) ^ k.seed)
    frames = dsp.seconds(duration, DRUM_RATE)
    metal = [0.0] * frames
    for hz in (int(f * k.metal) for f in (3170, 4280, 5590, 6910, 8430)):
        for i in range(frames):
            metal[i] += 0.25 * (1.0 if math.sin(TWO_PI * hz * i / DRUM_RATE) >= 0 else -1.0)
    hiss = dsp.mix((1.0, dsp.noise(rng, frames)), (0.5, metal))
    hiss = dsp.highpass(dsp.highpass(hiss, 6500, DRUM_RATE), 6500, DRUM_RATE)
    return one_shot(_named(name, k), dsp.multiply(hiss, dsp.decay_envelope(frames, 0.0005, decay, DRUM_RATE)),
                    bits=8)


def crash(k):
    rng = Rng(seed_of("crash") ^ k.seed)
    rate = 16000
    frames = dsp.seconds(1.0, rate)
    hiss = dsp.highpass(dsp.noise(rng, frames), 3500, rate)
    shimmer = [0.0] * frames
    for hz in (int(f * k.metal) for f in (2950, 4410, 5170, 6780)):
        for i in range(frames):
            shimmer[i] += 0.15 * math.sin(TWO_PI * hz * i / rate + hz)
    body = dsp.mix((1.0, hiss), (0.6, shimmer))
    return one_shot(_named("crash", k), dsp.multiply(body, dsp.decay_envelope(frames, 0.002, 0.34, rate)), bits=8, rate=rate)


def tom(k):
    frames = dsp.seconds(0.3, DRUM_RATE)
    body = dsp.sweep_sine(DRUM_RATE, frames, k.kick[0] - 15, k.kick[1] * 2.2, curve=2.0)
    inst = one_shot(_named("tom", k), dsp.multiply(body, dsp.decay_envelope(frames, 0.001, 0.1, DRUM_RATE)))
    return inst


def riser(k):
    rng = Rng(seed_of("riser") ^ k.seed)
    rate = 16000
    frames = dsp.seconds(1.4, rate)
    swept = dsp.lowpass_sweep(dsp.lowpass_sweep(dsp.noise(rng, frames), 300, 5000, rate), 300, 5000, rate)
    # Swells up, then closes over its last fifth so it never stops at full level.
    close = int(frames * 0.8)
    swell = [(i / frames) ** 1.5 if i < close else
             (close / frames) ** 1.5 * 0.5 * (1.0 + math.cos(math.pi * (i - close) / (frames - close)))
             for i in range(frames)]
    return one_shot(_named("riser", k), dsp.multiply(dsp.highpass(swept, 250, rate), swell), bits=8, rate=rate)


BUILDERS = {
    "lead_pulse": lead_pulse, "lead_saw": lead_saw, "lead_soft": lead_soft,
    "bass_saw": bass_saw, "bass_square": bass_square, "bass_sub": bass_sub,
    "pluck": pluck, "bell": bell, "pad_saw": pad_saw, "pad_choir": pad_choir, "organ": organ,
    "kick": kick, "snare": snare, "clap": clap,
    "hat_closed": lambda k: hat("hat_closed", 0.06, 0.014, k),
    "hat_open": lambda k: hat("hat_open", 0.32, 0.09, k),
    "crash": crash, "tom": tom, "riser": riser,
}

_cache = {}


def get(name, kit=DEFAULT_KIT):
    """The instrument of that bank name in that kit, synthesised once per build."""
    if (name, kit) not in _cache:
        _cache[(name, kit)] = BUILDERS[name](kit)
    return _cache[(name, kit)]
