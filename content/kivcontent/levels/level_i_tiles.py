"""Level I's tile pictures: a violet sky, the distant mirror sails of the armada, the great ship's hull, light shafts.

The hull is blue steel plating (with windows, running lights, vents and gold
bands, like the ship's own sidebar), mirror fields whose sheen sweeps across
them (three frames, the bands continuing from tile to tile), a keel conduit
and a gold emblem. Plates and mirror frames are autotiled the way level A's
station is (level_a_tiles' joined-canvas helpers): a rim only on open sides.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels import level_a_tiles as station
from kivcontent.levels.level_a_tiles import REACH, T
from kivcontent.png import Image

PLATE = ["navy1", "blue0", "blue1", "blue2", "blue3", "steel4", "steel5"]
MIRROR = ["ice1", "ice3", "ice4", "ice5", "ice6", "ice7"]
SHEEN = ["ice6", "ice7", "cyan8", "white"]
SHEEN_FRAMES = 3
SHEEN_PERIOD = T  # the bands repeat every tile, so they run on across joined tiles
SHEEN_WIDTH = 7
GOLD = ["gold1", "gold3", "gold5", "gold6", "gold8"]


def canvas():
    return Image(T + 2 * REACH, T + 2 * REACH)


def joined_plate(mask, ramp, cut=0, seed=0x1A11, rim=2):
    """A canvas with a plate painted over the joined sides, and the plate's shape in tile space."""
    image = canvas()
    x0, y0, x1, y1 = station._reach(mask)
    plate = Shape.rect(x0, y0, x1, y1)
    if cut:
        plate = station._cut_corners(plate, mask, cut)
    hulls.paint(image, station._shifted(plate), ramp, rim=rim, texture=0.2, seed=seed, period=T,
                origin=(REACH, REACH))
    return image, plate, (x0, y0, x1, y1)


# --- the sky and the distant sails (layers 0 and 1) ----------------------------------------------

def sky_tiles():
    plain = [station.star_tile(0x1500 + k) for k in range(5)]
    hazy = [station.star_tile(0x1600 + k, nebula) for k, nebula in
            enumerate((["navy2", "violet0", "violet1", "violet3"], ["navy2", "magenta0", "magenta1", "magenta2"],
                       ["navy2", "teal0", "teal1", "teal2"]))]
    return plain, hazy


def sail(width, height, seed):
    """A distant mirror sail of another ship of the armada: a tall pane on a thin spar, dimmed by distance."""
    image = Image(width, height)
    rng = generators.Random(seed)
    inset = 3 + rng.below(4)
    pane = Shape.polygon([(inset, 2), (width - 2, inset + 4), (width - inset, height - 3), (2, height - inset - 4)],
                         width, height)
    hulls.paint(image, pane, ["navy1", "steel0", "steel1", "steel2"], rim=1)
    steps = [ix(n) for n in ("steel1", "ice2", "ice3", "ice4")]
    for x, y in pane.pixels - pane.edge():
        t = 0.2 + 0.5 * (1 - (x + y) / (width + height))
        if (x - y) % 23 < 3:
            t += 0.4
        image.set(x, y, generators.dither(steps, t, x, y))
    draw.line(image, width // 2, 0, width // 2, height - 1, "steel1")
    return image


def sail_tiles():
    small = [sail(T, T, 0x5A10 + k) for k in range(3)]
    big = sail(2 * T, 2 * T, 0x5A20)
    return small, station.cut(big, 2, 2)


# --- the hull (layer 2) --------------------------------------------------------------------------

def plate_tile(mask, detail=None, frame=0):
    """Blue hull plating joined on the mask's sides; detail: windows, light, vent or gold."""
    image, plate, _ = joined_plate(mask, PLATE, cut=5)
    tile = station._crop(image)
    if detail == "windows":
        for wx in (5, 13, 21, 29):
            hulls.glass(tile, Shape.rect(wx, 16, wx + 5, 23), ("cyan2", "cyan4", "cyan6", "cyan8"))
    elif detail == "light":
        ramp = ["magenta3", "magenta6", "magenta8", "white"] if frame == 0 else ["magenta0", "magenta2", "magenta3"]
        for x in (10, 30):
            hulls.paint(tile, Shape.ellipse(x, 20, 4, 4), ["steel1", "steel2", "steel4"], rim=1)
            hulls.light(tile, x, 20, ramp, 3.0 if frame == 0 else 2.4)
    elif detail == "vent":
        draw.fill(tile, 8, 9, 31, 30, "navy1")
        hulls.vent(tile, 9, 10, 30, 29, slit="navy0", lip="blue3")
    elif detail == "gold":
        band = Shape.rect(0, 13, T - 1, 26)
        hulls.stripes(tile, band, "gold6", "navy1", width=4)
        draw.hline(tile, 0, T - 1, 12, "gold3")
        draw.hline(tile, 0, T - 1, 27, "gold3")
    return tile


def mirror_tile(mask, frame):
    """A mirror pane in a thin steel frame that closes only on its open sides; the sheen band moves by frame."""
    image, plate, (x0, y0, x1, y1) = joined_plate(mask, ["steel1", "steel2", "steel4", "steel5", "steel6"], rim=1)
    north, east, south, west = mask
    inner = Shape.rect(x0 + (0 if west else 3), y0 + (0 if north else 3), x1 - (0 if east else 3),
                       y1 - (0 if south else 3))
    glass = [ix(n) for n in MIRROR]
    sheen = [ix(n) for n in SHEEN]
    shift = frame * SHEEN_PERIOD // SHEEN_FRAMES
    for x, y in inner.pixels:
        band = (x + y + shift) % SHEEN_PERIOD
        if band < SHEEN_WIDTH:
            colour = generators.dither(sheen, 1 - abs(band - SHEEN_WIDTH / 2) / (SHEEN_WIDTH / 2), x, y)
        else:
            depth = 0.25 + 0.35 * generators.wave(x - y, 2 * T)
            colour = generators.dither(glass, depth, x, y)
        image.set(x + REACH, y + REACH, colour)
    return station._crop(image)


def conduit_tile(north, south):
    """The keel conduit: a thick pipe with a glowing node, running on through the joined ends."""
    image = canvas()
    y0 = -REACH if north else 4
    y1 = T - 1 + REACH if south else T - 5
    hulls.paint(image, station._shifted(Shape.rect(10, y0, 29, y1)), ["navy1", "blue1", "blue3", "steel4",
                                                                      "steel6"], rim=2)
    hulls.paint(image, station._shifted(Shape.rect(14, y0, 25, y1)), ["blue0", "blue2", "violet3", "violet4"], rim=1)
    tile = station._crop(image)
    hulls.paint(tile, Shape.ellipse(20, 20, 7, 7), GOLD, rim=1)
    hulls.light(tile, 20, 20, ["violet4", "magenta6", "rose7", "white"], 4.0)
    return tile


def emblem():
    """80x80: the ship's gold roundel with a mirror eye, cut into four tiles."""
    size = 2 * T
    image = Image(size, size)
    c = size / 2
    hulls.paint(image, Shape.rect(0, 0, size - 1, size - 1), PLATE, rim=2, texture=0.2, seed=0xE1)
    hulls.paint(image, Shape.ellipse(c, c, 36, 36) - Shape.ellipse(c, c, 26, 26), GOLD, rim=2)
    for k in range(12):
        a = k * math.pi / 6
        hulls.light(image, c + math.cos(a) * 31, c + math.sin(a) * 31, ["gold3", "gold8", "white"], 1.8)
    eye = Shape.ellipse(c, c, 24, 15)
    steps = [ix(n) for n in MIRROR + ["white"]]
    for x, y in eye.pixels:
        t = 0.9 - 0.7 * ((x - 16) + (y - 25)) / 90
        image.set(x, y, generators.dither(steps, generators.clamp(t), x, y))
    hulls.light(image, c, c, ["violet2", "magenta6", "magenta8", "white"], 8.0)
    for x, y in eye.edge():
        image.set(x, y, ix("navy0"))
    return station.cut(image, 2, 2)


# --- the light shafts in front of the ship (layer 3, translucent) --------------------------------

def shaft_tile(offset):
    """A diagonal shaft of reflected light; placed along a diagonal, the pieces join into one beam."""
    image = Image(T, T)
    steps = [ix(n) for n in ("ice4", "ice6", "cyan8", "white")]
    for y in range(T):
        for x in range(T):
            d = abs((x - (T - 1 - y)) + offset) / 9.0
            if d < 1.0:
                image.set(x, y, generators.dither(steps, (1 - d) ** 1.5, x, y))
    return image
