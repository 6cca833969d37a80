"""Level B's tile pictures: rust dunes far below, the canyon's mesas overgrown with flesh, its cliff walls, spores.

The mesas and growths are autotiled like level A's station: a cell's
picture depends on which of its four neighbours continue it, so rims appear
only on open sides (plate_tile, shared with level C). The cliff walls are
the one solid terrain of the level; they are drawn as sheer rock with a
lit lip and thorns along the edge that faces the ship's lane, so they read
as something to keep clear of. The spore clouds are drawn to be shown
through a translucency table.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.hulls import Shape
from kivcontent.levels import level_a_tiles as station
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
REACH = station.REACH
ix = station.ix
DUNE = ["brown1", "brown2", "brown3", "orange1", "orange2", "brown4", "sand3", "sand4"]
ROCK = ["brown2", "brown4", "sand3", "sand4", "sand5", "sand6", "sand7"]
CLIFF = ["warm0", "blood3", "brown1", "brown2", "orange1", "brown3", "orange2", "sand4"]
FLESH = ["magenta1", "magenta2", "magenta3", "rose2", "rose3", "rose4", "rose5", "rose6"]
SAP = ["lime3", "lime5", "lime6", "lime7", "white"]
DIM_SAP = ["olive1", "lime2", "lime4"]


def plate_tile(mask, ramp, seed, texture=0.3, cut=7, rim=2, outline="warm0"):
    """A plate joined on the mask's sides (north, east, south, west), its open corners cut off, painted on a
    canvas that reaches past the joined sides so neighbouring tiles continue each other."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    x0, y0, x1, y1 = station._reach(mask)
    plate = station._cut_corners(Shape.rect(x0, y0, x1, y1), mask, cut)
    hulls.paint(canvas, station._shifted(plate), ramp, rim=rim, outline=outline, texture=texture, seed=seed,
                period=T, origin=(REACH, REACH))
    return station._crop(canvas), plate


def noise_field(seed, cells=4):
    return generators.value_noise(T, T, cells, cells, seed)


# --- the dunes (layer 0, opaque) ----------------------------------------------------------------

def dune_tile(seed, pebbles):
    """Rippled rust sand; ripples follow a noise so neighbouring tiles flow into each other."""
    image = Image(T, T)
    warp = noise_field(0xD7E5, 2)
    steps = [ix(n) for n in DUNE]
    for y in range(T):
        for x in range(T):
            ripple = 0.5 + 0.5 * math.sin((y + warp[y][x] * 14 + x * 0.25) * 2 * math.pi / 10)
            image.set(x, y, generators.dither(steps, 0.25 + ripple * 0.35 + warp[y][x] * 0.2, x, y))
    rng = generators.Random(seed)
    for _ in range(pebbles):
        px, py = 3 + rng.below(T - 6), 3 + rng.below(T - 6)
        draw.sphere(image, px, py, 1.5 + rng.unit() * 1.5, ["blood3", "brown2", "brown4", "sand5"])
    return image


def bone_tile():
    """Sand with the bleached ribs of some long-dead beast."""
    image = dune_tile(0xB0E, 0)
    for k in range(4):
        y = 8 + k * 8
        draw.line(image, 8, y, 32, y + 3, "sand6")
        draw.line(image, 8, y + 1, 32, y + 4, "warm3")
    draw.line(image, 20, 4, 20, 38, "sand7")
    draw.line(image, 21, 4, 21, 38, "warm4")
    return image


def dune_tiles():
    return [dune_tile(0xD100 + k, k % 3) for k in range(4)] + [bone_tile()]


# --- the canyon: mesas and growths (layer 1) ----------------------------------------------------

def rock_tile(mask):
    """A mesa's pale sandstone top joined on the mask's sides; where the south side is open, the rust cliff
    face below the rim shows, banded with strata."""
    tile, plate = plate_tile(mask, ROCK, 0xB10C, texture=0.25)
    north, east, south, west = mask
    if not south:
        face = ["blood4", "brown1", "brown2", "orange1", "brown3"]
        for y in range(T - 9, T - 1):
            for x in range(T):
                if tile.get(x, y) and tile.get(x, y) != ix("warm0"):
                    band = (y - (T - 9)) // 3
                    tile.set(x, y, generators.dither([ix(n) for n in face], 0.2 + band * 0.25, x, y))
    return tile


def growth_tile(mask, frame):
    """Flesh overgrowing the rock: a mottled plate with veins; frame 1 has its sacs lit (for the pulse)."""
    tile, plate = plate_tile(mask, FLESH, 0xF1E5, texture=0.35, cut=11, outline="magenta0")
    inside = sorted({(x - REACH, y - REACH) for x, y in station._shifted(plate).pixels
                     if 2 <= x - REACH < T - 2 and 2 <= y - REACH < T - 2})
    rng = generators.Random(0x5AC)
    for _ in range(4):
        x, y = inside[rng.below(len(inside))]
        hulls.light(tile, x + 0.5, y + 0.5, SAP if frame else DIM_SAP, 2.6 if frame else 2.0)
    return tile


# --- the cliff walls (layer 2, solid) -----------------------------------------------------------

def cliff_tile(facing_east, variant):
    """Sheer rock filling the tile, its lip toward the lane lit and lined with pale thorns."""
    image = Image(T, T)
    noise = noise_field(0xC11F + variant, 3)
    steps = [ix(n) for n in CLIFF]
    for y in range(T):
        for x in range(T):
            toward = x if facing_east else T - 1 - x  # distance from the wall's far side
            t = 0.25 + noise[y][x] * 0.35 + (0.35 if toward > T - 6 else 0.0)
            image.set(x, y, generators.dither(steps, t, x, y))
    lip = T - 1 if facing_east else 0
    draw.vline(image, lip, 0, T - 1, "warm0")
    for k in range(3):
        y = 6 + k * 13 + variant * 3 % 7
        base = lip - (8 if facing_east else -8)
        spine = Shape.polygon([(base, y - 3), (lip, y), (base, y + 3)], T, T)
        hulls.paint(image, spine, ["warm1", "sand4", "sand6", "sand7"], rim=1, outline="warm0")
    return image


# --- spores drifting in front (layer 3, translucent) --------------------------------------------

def spore_tile(seed):
    """A loose cloud of spores: soft dusky blobs with a few motes, muted so that no blob passes for a seed or a
    ring of the stage's bullets."""
    image = Image(T, T)
    rng = generators.Random(seed)
    for _ in range(3 + rng.below(3)):
        cx, cy = 6 + rng.below(T - 12), 6 + rng.below(T - 12)
        r = 3 + rng.below(5)
        ramp = ["dusk2", "dusk3", "dusk4"] if rng.below(2) else ["olive2", "olive3", "olive4"]
        hulls.light(image, cx, cy, ramp, r)
    draw.stars(image, 6, seed + 1, ["dusk5", "olive5", "sand5"], area=(1, 1, T - 2, T - 2))
    return image


def spore_tiles():
    return [spore_tile(0x5900 + k) for k in range(4)]
