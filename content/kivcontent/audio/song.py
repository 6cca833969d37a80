"""The neutral song model the XM and IT writers share: instruments, patterns of cells, orders and the loop.

Notes are numbered from C-0 = 0 (A-4 = 57, C-5 = 60). A cell is a dict with
any of: "note" (a number or OFF), "ins" (1-based instrument), "vol" (0..64),
"fx" (one effect: ("tempo", bpm), ("speed", ticks), ("jump", order) or
("pan", 0..255)).
"""
import math

OFF = "off"
XM_C4_RATE = 8363.0  # the rate at which an XM sample with no tuning plays C-4
C4 = 48
A4 = 57
A4_HZ = 440.0


class Instrument:
    """One sample with its tuning, loop, default volume and pan, volume envelope and auto-vibrato."""

    def __init__(self, name, data, bits=16, loop=None, volume=64, pan=128, tuning=(0, 0),
                 envelope=None, sustain=None, fadeout=0, vibrato=(0, 0, 0, 0)):
        self.name = name
        self.data = data          # signed integers, 8 or 16 bits
        self.bits = bits
        self.loop = loop          # (start, length) in frames, or None
        self.volume = volume
        self.pan = pan
        self.relative, self.finetune = tuning
        self.envelope = envelope  # [(tick, 0..64), ...] or None
        self.sustain = sustain    # index of the sustain point, or None
        self.fadeout = fadeout    # XM fade speed after key-off (0..0xFFF)
        self.vibrato = vibrato    # (type 0 = sine, sweep, depth 0..15, rate 0..63)

    def with_mix(self, volume=None, pan=None):
        """The same instrument with another default volume or pan (the sample data is shared)."""
        copy = Instrument(self.name, self.data, self.bits, self.loop, self.volume, self.pan,
                          (self.relative, self.finetune), self.envelope, self.sustain, self.fadeout,
                          self.vibrato)
        if volume is not None:
            copy.volume = volume
        if pan is not None:
            copy.pan = pan
        return copy

    def c5_speed(self):
        """The IT rate at C-5 that gives the same pitch as the XM tuning."""
        return int(round(2.0 * XM_C4_RATE * 2.0 ** ((self.relative + self.finetune / 128.0) / 12.0)))


def tuning_for_rate(sample_rate, base_hz):
    """Relative note and finetune so that a sample holding base_hz at sample_rate sounds true pitch."""
    semis = 12.0 * math.log2(A4_HZ * sample_rate / (XM_C4_RATE * base_hz)) - (A4 - C4)
    return split_semitones(semis)


def tuning_for_cycle(frames_per_cycle):
    """Tuning for a looped waveform of frames_per_cycle frames per period (any real length)."""
    semis = 12.0 * math.log2(A4_HZ * frames_per_cycle / XM_C4_RATE) - (A4 - C4)
    return split_semitones(semis)


def tuning_native(sample_rate):
    """Tuning that plays a one-shot at its own rate when triggered at C-4."""
    return split_semitones(12.0 * math.log2(sample_rate / XM_C4_RATE))


def split_semitones(semis):
    relative = int(math.floor(semis + 0.5))
    finetune = int(round((semis - relative) * 128.0))
    finetune = max(-128, min(127, finetune))
    return relative, finetune


class Pattern:
    def __init__(self, rows=64):
        self.rows = rows
        self.cells = {}

    def put(self, row, channel, **fields):
        """Sets fields of one cell; a second note on one channel and row is a composer fault."""
        if not 0 <= row < self.rows:
            raise ValueError("row %d outside the pattern" % row)
        cell = self.cells.setdefault((row, channel), {})
        for key, value in fields.items():
            if key in cell and cell[key] != value:
                raise ValueError("cell %d/%d already has %s" % (row, channel, key))
            cell[key] = value

    def get(self, row, channel):
        return self.cells.get((row, channel))


class Song:
    def __init__(self, name, speed, tempo, channels):
        self.name = name
        self.speed = speed
        self.tempo = tempo
        self.channels = channels
        self.instruments = []
        self.patterns = []
        self.orders = []
        self.restart = 0

    def seconds_before_loop(self):
        rows = sum(self.patterns[p].rows for p in self.orders)
        return rows * self.speed * 2.5 / self.tempo
