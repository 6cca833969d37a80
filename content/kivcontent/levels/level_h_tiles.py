"""Level H's tile pictures: the dark violet void, drifting crust and crystals, the crust islands, heat plumes.

Crust cells are autotiled from the four neighbours that continue them
(north, east, south, west): open sides get a bevelled rim with a seam of
glowing magma, joined sides run on seamlessly (the rock noise repeats every
tile). The helpers here (space_tile, rock_tile, plume_tile, slab_tile) take
their ramps as arguments; level K paints its own tiles with them.
"""
import math

from kivcontent import draw, generators
from kivcontent.draw import ix
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
RIM = 4  # pixels of bevel on an open side
CORNER_CUT = 7
RIBS, RIB_PITCH = 3, 6  # slab detail 3: ribbed plating


def space_tile(seed, base, nebula, star_colours, stars=6, strength=1.4):
    """Deep space: a dithered dark ramp, a tileable nebula in the nebula ramp, scattered stars."""
    image = Image(T, T)
    noise = generators.value_noise(T, T, 2, 2, 0x7017)
    steps = [ix(n) for n in base]
    for y in range(T):
        for x in range(T):
            image.set(x, y, generators.dither(steps, 0.3 + noise[y][x] * 0.4, x, y))
    if nebula:
        draw.nebula(image, nebula, seed, strength, cells=(2, 2), base=0.42, mask=_edge_fade)
    draw.stars(image, stars, seed, star_colours, area=(1, 1, T - 2, T - 2))
    return image


def _edge_fade(x, y):
    """1 in the middle of a tile, 0 at its edges: haze that meets plain neighbours without a seam."""
    return math.sin(math.pi * (x + 0.5) / T) * math.sin(math.pi * (y + 0.5) / T)


def rock_tile(size, radius, seed, ramp, glow=None, edge="dusk0"):
    """A lumpy rock lit from the top left; glow: a ramp for a glowing crack across it."""
    image = Image(size, size)
    rng = generators.Random(seed)
    c = (size - 1) / 2
    bumps = [rng.unit() * 2 * math.pi for _ in range(4)]
    steps = [ix(n) for n in ramp]
    inside = set()
    for y in range(size):
        for x in range(size):
            a = math.atan2(y - c, x - c)
            r = radius * (0.85 + 0.12 * sum(math.cos(2 * a + b) for b in bumps) / 2)
            if math.hypot(x - c, y - c) <= r:
                inside.add((x, y))
                dx, dy = (x - c) / radius, (y - c) / radius
                dz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
                image.set(x, y, generators.dither(steps, max(0.0, -dx * 0.55 - dy * 0.65 + dz * 0.6), x, y))
    if glow:
        g = [ix(n) for n in glow]
        tilt = rng.unit() * 0.8 - 0.4
        for x in range(size):
            y = int(c + (x - c) * tilt + math.sin(x * 0.7) * 1.5)
            if (x, y) in inside:
                image.set(x, y, g[-1])
                image.set(x, y + 1, g[0])
    for x, y in inside:
        if any((x + dx, y + dy) not in inside for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            image.set(x, y, ix(edge))
    return image


def crystal_tile(seed, ramp):
    """A cluster of three violet crystal spikes, lit along one face."""
    image = Image(T, T)
    rng = generators.Random(seed)
    steps = [ix(n) for n in ramp]
    for k in range(3):
        cx = 10 + rng.below(20)
        cy = 26 + rng.below(8)
        h = 12 + rng.below(12)
        w = 3 + rng.below(3)
        lean = rng.below(9) - 4
        for y in range(h):
            half = w * (1 - y / h)
            x_mid = cx + lean * y / h
            for x in range(int(x_mid - half), int(x_mid + half) + 1):
                lit = 0.8 if x >= x_mid else 0.35
                image.set(x, cy - y, generators.dither(steps, lit + y / h * 0.2, x, cy - y))
    return image


def slab_tile(mask, seed, ramp, glow, detail=0):
    """A slab of rock joined on the mask's sides (north, east, south, west): bevelled and glowing on open
    sides, corners cut where two open sides meet; detail 1 adds a glowing pool, 2 a vent, 3 ribs."""
    north, east, south, west = mask
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 3, 3, seed, 2)
    steps = [ix(n) for n in ramp]
    hot = [ix(n) for n in glow]
    for y in range(T):
        for x in range(T):
            if _cut(x, y, mask):
                continue
            level = 0.3 + noise[y][x] * 0.45
            depth = _open_distance(x, y, mask)
            if depth < RIM:
                lit = (not north and y == depth) or (not west and x == depth)
                level = 0.9 if lit else max(0.05, level - 0.25)
            image.set(x, y, generators.dither(steps, level, x, y))
            if depth == RIM:
                image.set(x, y, hot[min(len(hot) - 1, int(noise[y][x] * len(hot)))])
    if detail == 1:
        for y in range(12, 28):
            for x in range(10, 30):
                d = math.hypot((x - 19.5) / 9, (y - 19.5) / 7)
                if d < 1:
                    image.set(x, y, generators.dither(hot, 1 - d * 0.9, x, y))
    elif detail == RIBS:
        for y in range(RIM + 2, T - RIM - 2, RIB_PITCH):
            for x in range(T):
                if not _cut(x, y, mask) and _open_distance(x, y, mask) > RIM:
                    image.set(x, y, steps[0])
                    image.set(x, y + 1, steps[-1])
    elif detail == 2:
        draw.fill(image, 13, 13, 26, 26, ramp[0])
        for y in range(15, 26, 3):
            draw.hline(image, 14, 25, y, glow[-2])
    return image


def _open_distance(x, y, mask):
    north, east, south, west = mask
    d = [RIM + 1]
    if not north:
        d.append(y)
    if not south:
        d.append(T - 1 - y)
    if not west:
        d.append(x)
    if not east:
        d.append(T - 1 - x)
    return min(d)


def _cut(x, y, mask):
    north, east, south, west = mask
    corners = ((not north and not west, x + y), (not north and not east, (T - 1 - x) + y),
               (not south and not west, x + (T - 1 - y)), (not south and not east, (T - 1 - x) + (T - 1 - y)))
    return any(open_corner and d < CORNER_CUT for open_corner, d in corners)


PLUME_MIDDLE, PLUME_TOP, PLUME_BOTTOM = 0, 1, 2


def plume_tile(seed, ramp, density=0.55, end=PLUME_MIDDLE):
    """A wisp of rising heat or gas, drawn for a translucent layer: soft noise in the ramp, faded at the sides
    and, for the plume's top or bottom tile, toward that end (the noise runs on seamlessly between tiles)."""
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 2, 4, seed, 3)
    steps = [ix(n) for n in ramp]
    for y in range(T):
        along = {PLUME_MIDDLE: 1.0, PLUME_TOP: (y + 0.5) / T, PLUME_BOTTOM: 1 - (y + 0.5) / T}[end]
        for x in range(T):
            fade = math.sin(math.pi * (x + 0.5) / T) * along
            t = (noise[y][x] - density) * 3.0 * fade
            if t > 0.05:
                image.set(x, y, generators.dither(steps, t, x, y))
    return image
