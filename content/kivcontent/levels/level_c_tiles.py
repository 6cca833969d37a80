"""Level C's tile pictures: the pale sea floor under rippling light, the crystal reef and the light shafts above.

The reef's amethyst and glass are autotiled with level B's plate painter,
then cut with facet lines so they read as crystal. The sea floor carries a
network of caustic light that continues across tiles (its noise repeats
every tile); the shafts and bubbles are drawn to be shown through a
translucency table.
"""

from kivcontent import draw, generators, hulls
from kivcontent.levels import level_a_tiles as station
from kivcontent.levels.level_b_tiles import plate_tile
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
ix = station.ix
FLOOR = ["dusk2", "dusk3", "ice3", "ice4", "ice5", "sand5", "ice6"]
CAUSTIC = ["cyan5", "cyan7", "cyan8"]
AMETHYST = ["violet0", "violet1", "violet2", "violet3", "violet4", "violet5", "violet6", "violet7"]
GLASS = ["navy1", "cyan1", "cyan2", "cyan3", "cyan4", "cyan5", "cyan7"]
FACET = 20  # facets of the crystal repeat every tile, so joined tiles continue them
CORAL = ["magenta1", "rose2", "rose3", "rose4", "rose5", "rose6", "rose7"]


def floor_tile(seed, shells):
    """Pale sand with the light's caustic network rippling over it."""
    image = Image(T, T)
    sand = generators.value_noise(T, T, 4, 4, 0x5A4D)
    light = generators.fractal_noise(T, T, 3, 3, 0xCA05, 2)
    steps, glow = [ix(n) for n in FLOOR], [ix(n) for n in CAUSTIC]
    for y in range(T):
        for x in range(T):
            ridge = abs(light[y][x] - 0.5)
            if ridge < 0.035:
                image.set(x, y, generators.dither(glow, 1 - ridge / 0.035, x, y))
            else:
                image.set(x, y, generators.dither(steps, 0.3 + sand[y][x] * 0.4, x, y))
    rng = generators.Random(seed)
    for _ in range(shells):
        cx, cy = 5 + rng.below(T - 10), 5 + rng.below(T - 10)
        draw.sphere(image, cx, cy, 2.0, ["rose2", "rose4", "rose6", "rose7"])
    return image


def floor_tiles():
    return [floor_tile(0xF100 + k, k % 3) for k in range(4)]


def crystal_tile(material, mask):
    """Amethyst or glass joined on the mask's sides, cut by facet lines running corner to corner."""
    ramp = AMETHYST if material == "amethyst" else GLASS
    tile, plate = plate_tile(mask, ramp, 0xC75 if material == "amethyst" else 0x61A5, texture=0.1, cut=9,
                             outline="navy0")
    inside = {(x - station.REACH, y - station.REACH) for x, y in station._shifted(plate).pixels}
    steps = [ix(n) for n in ramp]
    faces = set(steps[2:-2])
    for y in range(T):
        for x in range(T):
            if tile.get(x, y) in faces:
                facet_id = (x + y) // FACET + 7 * ((x - y + T) // FACET)
                level = 0.3 + (facet_id * 37 % 11) / 11 * 0.45
                tile.set(x, y, generators.dither(steps, level, x, y))
    dark, light = ix(ramp[2]), ix(ramp[-1])
    for k in range(-T, T, 20):
        for s in range(T):
            for x, y, c in ((k + s, s, dark), (k + s + 1, s, light), (T - 1 - (k + s), s, dark)):
                if 0 <= x < T and (x, y) in inside and tile.get(x, y) != ix("navy0"):
                    tile.set(x, y, c)
    return tile


def coral_tile(frame):
    """A clump of rose coral on the reef; frame 1 opens its polyps (for the slow pulse)."""
    image = Image(T, T)
    rng = generators.Random(0xC0A1)
    for _ in range(7):
        cx, cy, r = 6 + rng.below(28), 6 + rng.below(28), 4 + rng.below(4)
        draw.sphere(image, cx, cy, r, CORAL)
        hulls.light(image, cx - 1, cy - 1, ["gold6", "pale_yellow"] if frame else ["rose5", "rose7"], 1.6)
    return image


def shaft_tile(seed):
    """A slanting shaft of light with a few bubbles in it."""
    image = Image(T, T)
    offset = seed % 4 * 10
    for y in range(T):
        for x in range(T):
            d = (x + y * 0.5 + offset) % 40
            if d < 12:
                image.set(x, y, ix("cyan7" if 3 < d < 9 else "cyan5"))
    rng = generators.Random(seed)
    for _ in range(3):
        cx, cy = 4 + rng.below(T - 8), 4 + rng.below(T - 8)
        draw.ring(image, cx, cy, 1.5 + rng.unit() * 1.5, "ice7")
    return image


def bubble_tile(seed):
    image = Image(T, T)
    rng = generators.Random(seed)
    for _ in range(4 + rng.below(4)):
        cx, cy = 4 + rng.below(T - 8), 4 + rng.below(T - 8)
        r = 1.2 + rng.unit() * 2.5
        draw.ring(image, cx, cy, r, "ice7")
        image.set(int(cx - r / 2), int(cy - r / 2), ix("white"))
    return image


def light_tiles():
    return [shaft_tile(0x5400 + k) for k in range(3)], [bubble_tile(0xBB00 + k) for k in range(3)]
