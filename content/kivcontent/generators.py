"""Small generators for what is better computed than drawn: seeded random numbers, tileable noise, dithered ramps, stars."""
import math

BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


class Random:
    """xorshift32: the same seed gives the same numbers on every machine and Python version."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        s = self.state
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.state = s
        return s

    def below(self, n):
        return self.next() % n

    def unit(self):
        return self.next() / 4294967296.0


def _lattice(width, height, seed):
    rng = Random(seed)
    return [[rng.unit() for _ in range(width)] for _ in range(height)]


def _smooth(t):
    return t * t * (3 - 2 * t)


def value_noise(width, height, cells_x, cells_y, seed):
    """Smooth noise in 0..1 over width x height that wraps around both ways (cells_x, cells_y lattice cells)."""
    lattice = _lattice(cells_x, cells_y, seed)
    field = []
    for y in range(height):
        fy = y * cells_y / height
        y0 = int(fy)
        ty = _smooth(fy - y0)
        row = []
        for x in range(width):
            fx = x * cells_x / width
            x0 = int(fx)
            tx = _smooth(fx - x0)
            a = lattice[y0 % cells_y][x0 % cells_x]
            b = lattice[y0 % cells_y][(x0 + 1) % cells_x]
            c = lattice[(y0 + 1) % cells_y][x0 % cells_x]
            d = lattice[(y0 + 1) % cells_y][(x0 + 1) % cells_x]
            row.append((a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty)
        field.append(row)
    return field


def fractal_noise(width, height, cells_x, cells_y, seed, octaves=3):
    """Sum of noise octaves (each twice as fine, half as strong), rescaled to 0..1; tileable."""
    total = [[0.0] * width for _ in range(height)]
    weight = 1.0
    norm = 0.0
    for octave in range(octaves):
        layer = value_noise(width, height, cells_x << octave, cells_y << octave, seed + 7919 * octave)
        for y in range(height):
            row, src = total[y], layer[y]
            for x in range(width):
                row[x] += src[x] * weight
        norm += weight
        weight *= 0.5
    return [[v / norm for v in row] for row in total]


def dither(ramp, t, x, y):
    """The ramp step for a level t in 0..1 at pixel (x, y), ordered-dithered between neighbouring steps."""
    t = min(1.0, max(0.0, t))
    position = t * (len(ramp) - 1)
    low = int(position)
    fraction = position - low
    threshold = (BAYER4[y & 3][x & 3] + 0.5) / 16
    step = low + (1 if fraction > threshold and low + 1 < len(ramp) else 0)
    return ramp[step]


def clamp(v, low=0.0, high=1.0):
    return min(high, max(low, v))


def wave(position, period):
    """A sine wave in 0..1 that repeats every period pixels."""
    return 0.5 + 0.5 * math.sin(2 * math.pi * position / period)
