"""Level E's tile pictures: the storm sky with its lightning, the cloud banks, the sky platforms and the rain.

Platform plates, walkways and pipes are autotiled by their four neighbours
with level D's mask canvas; landing pads are drawn whole and cut.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.level_d_tiles import T, canvas, channel_shape, crop, reach, shifted
from kivcontent.png import Image

PLATE = ["teal1", "teal2", "teal3", "teal4", "teal5", "teal6"]
DARK_PLATE = ["navy1", "teal0", "teal1", "teal2", "teal3"]
SKY = ["navy1", "teal0", "steel0", "teal1", "steel1", "teal2", "steel2"]
CLOUD = ["teal1", "ice2", "ice3", "ice4", "ice5"]
LIME_LAMP = ["green1", "lime4", "lime6", "white"]
HAZARD = ("lime5", "navy1")


# --- the storm sky (layer 0) -----------------------------------------------------------------------

def sky_tile(seed, bolt=False):
    """Dark storm cloud; with bolt, a fork of lightning lights it."""
    image = Image(T, T)
    noise = generators.value_noise(T, T, 4, 4, 0x5C7 + seed)
    steps = [ix(n) for n in (SKY[2:] + ["ice2"] if bolt else SKY)]
    for y in range(T):
        for x in range(T):
            image.set(x, y, generators.dither(steps, 0.1 + noise[y][x] * (0.9 if bolt else 0.75), x, y))
    if bolt:
        rng = generators.Random(seed)
        x = 8 + rng.below(24)
        for y in range(T):
            x = max(1, min(T - 2, x + rng.below(3) - 1))
            image.set(x, y, ix("white"))
            image.set(x + 1, y, ix("cyan7"))
            if y == 22:
                bx = x
                for by in range(y, T):
                    bx = max(0, min(T - 1, bx + 1 - rng.below(2)))
                    image.set(bx, by, ix("cyan8"))
    return image


# --- the cloud banks (layer 1) and the rain (layer 3) ---------------------------------------------------

def cloud_tile(seed, size=1.0):
    """A soft bank of cloud, lighter on top."""
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 2, 2, seed, 3)
    steps = [ix(n) for n in CLOUD]
    for y in range(T):
        for x in range(T):
            fall = max(0.0, 1.0 - math.hypot(x - 19.5, (y - 19.5) * 1.3) / 21.0)
            t = (noise[y][x] - 0.35) * 2.4 * fall * size
            if t > 0.1:
                image.set(x, y, generators.dither(steps, t * (1.1 - y / 80.0), x, y))
    return image


RAIN_STREAK = 14  # pixels


def rain_tile(seed):
    """Slanting rain streaks: long, thin and grey, so that none passes for a short bright needle."""
    image = Image(T, T)
    rng = generators.Random(seed)
    for _ in range(6):
        x, y = rng.below(T), rng.below(T)
        for k in range(RAIN_STREAK):
            image.set((x - k // 4) % T, (y + k) % T, ix("ice3" if k < RAIN_STREAK // 2 else "ice2"))
    return image


# --- the sky platforms (layer 2) --------------------------------------------------------------------

def deck_tile(mask, detail=None):
    """Teal platform plating joined on the mask's sides; detail: None, "lights" or "fan"."""
    image = canvas()
    x0, y0, x1, y1 = reach(mask)
    plate = Shape.rect(x0, y0, x1, y1)
    hulls.paint(image, shifted(plate), PLATE, rim=2, texture=0.2, seed=0xE0C, period=T, origin=(6, 6),
                outline="navy0")
    hulls.seam(image, shifted(plate), x0 + 6, 20 + 6, x1 + 6, 20 + 6, dark="teal0", light="teal5")
    tile = crop(image)
    north, east, south, west = mask
    if not north:
        hulls.stripes(tile, Shape.rect(2, 3, T - 3, 5), *HAZARD, width=3)
    if detail == "lights":
        for x in (10, 30):
            hulls.light(tile, x, 12, LIME_LAMP, 2.2)
    elif detail == "fan":
        draw.disc(tile, 20, 20, 12, "navy1")
        for k in range(6):
            a = k * math.pi / 3
            draw.line(tile, 20, 20, int(20 + math.cos(a) * 11), int(20 + math.sin(a) * 11), "teal4")
        draw.ring(tile, 20, 20, 12, "teal6")
        hulls.light(tile, 20, 20, ["teal3", "teal6", "white"], 2)
    return tile


def walkway_tile(mask):
    """A railed catwalk from the tile's middle to each joined side."""
    image = canvas()
    hulls.paint(image, channel_shape(mask, 7), DARK_PLATE, rim=1, outline="navy0")
    inner = channel_shape(mask, 4)
    for x, y in inner.pixels:
        if (x + y) % 4 == 0:
            image.set(x, y, ix("teal4"))
    return crop(image)


def mast_tile(frame):
    """A radio mast with a beacon that blinks."""
    image = Image(T, T)
    hulls.paint(image, Shape.rect(17, 6, 22, 39), DARK_PLATE, rim=1, outline="navy0")
    for y in range(10, 38, 8):
        draw.line(image, 12, y, 27, y + 6, "teal2")
    hulls.light(image, 19.5, 5, ["red2", "red6", "red8", "white"] if frame == 0 else ["red0", "red2", "red4"],
                4 if frame == 0 else 3)
    return image


def pad(frame):
    """80x80: a landing pad: a ringed deck with an H and guide lights that chase round (two frames)."""
    size = 2 * T
    image = Image(size, size)
    hulls.paint(image, Shape.rect(0, 0, size - 1, size - 1), PLATE, rim=2, outline="navy0")
    hulls.paint(image, Shape.ellipse(40, 40, 34, 34), DARK_PLATE, rim=2, outline="navy0")
    draw.ring(image, 40, 40, 28, "lime5", 2.0)
    for x0 in (26, 48):
        draw.fill(image, x0, 24, x0 + 5, 56, "ice6")
    draw.fill(image, 31, 37, 48, 43, "ice6")
    for k in range(8):
        a = k * math.pi / 4
        lit = (k + frame) % 2 == 0
        hulls.light(image, 40 + math.cos(a) * 33, 40 + math.sin(a) * 33,
                    LIME_LAMP if lit else ["green0", "green2", "lime3"], 2.2)
    return image
