"""Level J's tile pictures: a polar sky with aurora, ice floes far below, the frozen relay station, ice pylons
that reach into the ship's flight level, and snow drifting in front.

The station is dark steel rimed with frost (snow settles on the open top
sides of every plate), red hazard bands and warning lamps (two frames),
vents, sheets of ice that have frozen over the deck, antenna lattice and
relay dishes. Plates are autotiled with level I's joined-plate helper.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels import level_a_tiles as station
from kivcontent.levels.level_a_tiles import REACH, T
from kivcontent.levels.level_i_tiles import canvas, joined_plate
from kivcontent.png import Image

PLATE = ["grey1", "grey2", "steel0", "steel1", "steel2", "steel3", "steel4"]
ICE = ["ice2", "ice3", "ice4", "ice5", "ice6", "ice7"]
SNOW = ["ice5", "ice6", "ice7", "white"]
SNOW_SEED = 0x5E0


def sky_tiles():
    plain = [station.star_tile(0x1700 + k) for k in range(5)]
    aurora = [station.star_tile(0x1800 + k, nebula) for k, nebula in
              enumerate((["navy2", "green0", "green1", "teal2"], ["navy2", "teal0", "teal1", "green2"],
                         ["navy2", "green0", "teal1", "lime1"]))]
    return plain, aurora


def floe_tiles():
    small = [station.rock(T, 10 + 3 * k, 0xF100 + k, ["navy1", "ice0", "ice1", "ice2", "ice3", "ice4"])
             for k in range(3)]
    big = station.rock(2 * T, 36, 0xF1B0, ["navy1", "ice0", "ice1", "ice2", "ice3", "ice4", "ice5"])
    return small, station.cut(big, 2, 2)


def snow_cap(tile, mask, rng_seed):
    """Snow lying along the top of a plate whose north side is open."""
    if mask[0]:
        return
    rng = generators.Random(rng_seed)
    steps = [ix(n) for n in SNOW]
    depth = [3 + int(2 * generators.wave(x, 17)) for x in range(T)]
    for x in range(T):
        for y in range(depth[x] + (1 if rng.below(5) == 0 else 0)):
            tile.set(x, y, generators.dither(steps, 0.5 + 0.5 * (1 - y / 6), x, y))


def plate_tile(mask, detail=None, frame=0):
    """Frosted steel plating joined on the mask's sides; detail: lamps, hazard, vent."""
    image, plate, _ = joined_plate(mask, PLATE, cut=4, seed=0x1A12)
    tile = station._crop(image)
    if detail == "lamps":
        ramp = ["red2", "red6", "red8", "white"] if frame == 0 else ["red0", "red2", "red3"]
        for x in (12, 28):
            hulls.paint(tile, Shape.ellipse(x, 21, 4, 4), ["grey1", "steel1", "steel3"], rim=1)
            hulls.light(tile, x, 21, ramp, 3.0 if frame == 0 else 2.2)
    elif detail == "hazard":
        hulls.stripes(tile, Shape.rect(0, 14, T - 1, 25), "red4", "grey1", width=4)
    elif detail == "vent":
        draw.fill(tile, 8, 10, 31, 30, "grey0")
        hulls.vent(tile, 9, 11, 30, 29, slit="grey0", lip="steel3")
    snow_cap(tile, mask, SNOW_SEED)
    return tile


def ice_tile(mask):
    """A sheet of ice frozen over the deck: pale, glassy, cracked; its edge closes only on open sides."""
    image, plate, (x0, y0, x1, y1) = joined_plate(mask, ICE, rim=1, seed=0x1CE)
    tile = station._crop(image)
    rng = generators.Random(0xC7A + sum(mask))
    for _ in range(2):
        x, y = rng.below(T), rng.below(T)
        for _ in range(14):
            tile.set(x, y, ix("ice2"))
            x += rng.below(3) - 1
            y += 1
    return tile


def lattice_tile(north, south):
    """Antenna lattice: a narrow mast of two rails with cross braces, rimed with frost."""
    image = canvas()
    y0 = -REACH if north else 4
    y1 = T - 1 + REACH if south else T - 5
    for y in range(-20, T + 20, 10):
        if y0 - 1 <= y and y + 10 <= y1 + 1:
            draw.line(image, 14 + REACH, y + REACH, 25 + REACH, y + 10 + REACH, "steel2")
    rails = Shape.rect(12, y0, 14, y1) | Shape.rect(25, y0, 27, y1)
    hulls.paint(image, station._shifted(rails), ["grey1", "steel1", "steel3", "ice6"], rim=1)
    tile = station._crop(image)
    if not north:
        hulls.light(tile, 20, 5, ["red2", "red6", "red8"], 2.4)
    return tile


def dish():
    """80x80: a relay dish on the deck, tilted to the sky, its bowl full of snow."""
    size = 2 * T
    image = Image(size, size)
    hulls.paint(image, Shape.rect(0, 0, size - 1, size - 1), PLATE, rim=2, texture=0.2, seed=0xD15)
    bowl = Shape.ellipse(40, 38, 34, 28)
    hulls.paint(image, bowl, ["grey1", "steel1", "steel2", "steel3", "steel4", "ice5"], rim=3)
    inner = Shape.ellipse(40, 38, 26, 20)
    steps = [ix(n) for n in SNOW + ["white"]]
    for x, y in inner.pixels:
        image.set(x, y, generators.dither(steps, 0.3 + 0.6 * (1 - math.hypot(x - 30, y - 28) / 40), x, y))
    for a in (0.5, 2.6, 4.7):
        draw.line(image, 40 + int(math.cos(a) * 24), 38 + int(math.sin(a) * 18), 40, 38, "steel1")
    hulls.light(image, 40, 38, ["red2", "red6", "red8", "white"], 3.4)
    return station.cut(image, 2, 2)


def pylon_tile(side):
    """The rounded end of an ice-sheathed pylon reaching in from a side of the field."""
    image = Image(T, T)
    x0, x1 = (0, 25) if side == "left" else (14, T - 1)
    tip = 25 if side == "left" else 14
    shape = Shape.rect(x0, 6, x1, T - 7) | Shape.ellipse(tip, T / 2, 8, 14)
    hulls.paint(image, shape, ["navy1", "ice1", "ice3", "ice4", "ice5", "ice6", "ice7"], rim=2)
    for x in range(x0 + 3, x1 - 2, 9):
        hulls.light(image, x, T / 2, ["cyan3", "cyan6", "white"], 1.3)
    return image


def snow_tile(seed):
    """Flakes drifting in front of the ship (translucent)."""
    image = Image(T, T)
    rng = generators.Random(seed)
    for _ in range(5):
        x, y = 1 + rng.below(T - 2), 1 + rng.below(T - 2)
        image.set(x, y, ix("white"))
        if rng.below(2) == 0:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                image.set(x + dx, y + dy, ix("ice6"))
    return image
