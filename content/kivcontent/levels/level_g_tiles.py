"""Level G's tile pictures: the ocean at red dusk, the rigs and wrecks on it, the sea mist drifting over it.

The sea is deep teal swell lit by a low red sun: crimson and gold glints on
the wave crests, which shift between two frames. The rigs are steel decks
on the open sea, autotiled like level F's terraces (the shared helpers of
levels/level_f_tiles.py): hazard-striped rims on the open sides, flare
stacks, cranes and containers on the inner decks. Wreck hulls lie half sunk.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.hulls import Shape
from kivcontent.levels.level_f_tiles import cut  # noqa: F401 (level G cuts its composites with it)
from kivcontent.levels.level_f_tiles import REACH, T, _crop, _shifted, edge_fade, ix, rounded_plate, textured
from kivcontent.png import Image

WATER = ["navy1", "blue0", "teal0", "blue1", "teal1", "teal2", "teal3"]
GLINT = ["blood5", "blood7", "red3", "red5", "red6", "orange5"]
DECK = ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5"]
RUST = ["warm0", "brown0", "brown1", "brown2", "brown3", "brown4"]
MIST = ["rose2", "rose3", "rose4", "rose5", "rose6"]


# --- the sea (layer 0) ---------------------------------------------------------------------------

def sea_tile(seed, frame):
    """Dark swell in the tile's own tileable noise; only the highest crests catch the red sun, in short
    crimson strokes that shift between the two frames (the sea stays quiet enough for bullets to read)."""
    image = textured(WATER, seed, 0.38, 0.6, cells=2)
    swell = generators.fractal_noise(T, T, 2, 4, seed + 1, 3)
    glints = [ix(n) for n in GLINT]
    shift = frame * 5
    for y in range(T):
        for x in range(T):
            crest = generators.wave(y + swell[y][x] * 18 + shift, 13)
            if crest > 0.985 and swell[y][x] > 0.55:
                image.set(x, y, glints[min(len(glints) - 1, int((swell[y][x] - 0.55) * 9))])
    return image


def sun_path_tile(seed, frame):
    """The sun's road on the water: the swell with many more glints, gold at its heart."""
    image = sea_tile(seed, frame)
    rng = generators.Random(seed * 3 + frame)
    for _ in range(9):
        x, y, length = rng.below(T), rng.below(T), 2 + rng.below(5)
        draw.hline(image, x, min(T - 1, x + length), y, ("orange6", "gold7", "pale_yellow")[rng.below(3)])
    return image


# --- the rigs and wrecks (layer 1) ---------------------------------------------------------------

def deck_tile(mask):
    """A rig deck of steel plates, a striped rim on the open sides, its legs' shadow to the south."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    deck = rounded_plate(mask, 3, 4)
    hulls.paint(canvas, _shifted(deck), DECK, rim=2, outline="navy0", texture=0.2, seed=0xDEC, period=T,
                origin=(REACH, REACH))
    tile = _crop(canvas)
    inner, edge = rounded_plate(mask, 6, 4), deck.edge()
    for x, y in deck.pixels:
        if not (0 <= x < T and 0 <= y < T) or not tile.get(x, y) or (x, y) in edge:
            continue
        if (x, y) not in inner.pixels:
            tile.set(x, y, ix("gold6" if ((x + y) // 3) % 2 == 0 else "grey1"))
        elif y % 10 == 5:
            tile.set(x, y, ix("steel1"))
    return tile


def flare_stack(frame):
    """A rig's flare stack seen from above: a lattice tower with a burning plume (two frames)."""
    tile = deck_tile((True, True, True, True))
    hulls.paint(tile, Shape.ellipse(20, 20, 9, 9), RUST, rim=2, outline="warm0")
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        draw.line(tile, 20, 20, int(20 + math.cos(a) * 9), int(20 + math.sin(a) * 9), "warm0")
    hulls.light(tile, 20, 20, ["red4", "orange6", "gold7", "pale_yellow", "white"], 5.5 if frame else 4.5)
    return tile


def crane_tile():
    """An inner deck with a crane's boom lying over it."""
    tile = deck_tile((True, True, True, True))
    boom = Shape.polygon([(4, 30), (34, 4), (38, 8), (8, 34)], T, T)
    hulls.paint(tile, boom, ["gold2", "gold4", "gold6", "gold7"], rim=1, outline="warm0")
    for k in range(5):
        draw.line(tile, 8 + 6 * k, 30 - 5 * k, 12 + 6 * k, 30 - 5 * k - 6, "brown1")
    hulls.paint(tile, Shape.ellipse(8, 31, 5, 5), RUST, rim=1)
    return tile


def containers_tile():
    """An inner deck stacked with red and teal containers."""
    tile = deck_tile((True, True, True, True))
    for x0, y0, ramp in ((6, 6, ["blood5", "red2", "red3", "red4"]), (22, 8, ["teal1", "teal2", "teal3", "teal4"]),
                         (8, 23, ["brown1", "brown2", "brown3", "brown4"])):
        box = Shape.rect(x0, y0, x0 + 12, y0 + 10)
        hulls.paint(tile, box, ramp, rim=1, outline="navy0")
        for x in range(x0 + 2, x0 + 12, 3):
            draw.vline(tile, x, y0 + 2, y0 + 8, ramp[0])
    return tile


def wreck():
    """40x120: a half-sunk freighter: a rusted hull broken open, the sea inside its holds."""
    w, h = T, 3 * T
    image = Image(w, h)
    hull = Shape.mirrored_polygon([(14, 2), (6, 14), (4, 100), (10, 116), (20, 119)], w, h)
    hulls.paint(image, hull, RUST, rim=2, texture=0.35, seed=0x3EC, outline="warm0")
    for y0 in (20, 48, 76):
        hold = Shape.rect(10, y0, 29, y0 + 18)
        for x, y in hold.pixels:
            image.set(x, y, generators.dither([ix(n) for n in WATER], 0.3 + 0.2 * edge_fade(x % T, y % T), x, y))
        for x, y in hold.edge():
            image.set(x, y, ix("warm0"))
    hulls.light(image, 20, 108, ["red2", "red4", "red6"], 2)
    return image


# --- the sea mist (layer 2, translucent) ---------------------------------------------------------

def mist(seed, density):
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 2, 2, seed, 3)
    steps = [ix(n) for n in MIST]
    for y in range(T):
        for x in range(T):
            t = (noise[y][x] - (1 - density)) * 2.0 * edge_fade(x, y) ** 0.5
            if t > 0.1:
                image.set(x, y, generators.dither(steps, t, x, y))
    return image
