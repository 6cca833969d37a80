"""Level J's machines: the relay station's last defenders, dark steel rimed with ice, with red warning lamps.

Small craft are level I's shapes (level_i_machines takes its ramps as
arguments) in the station's steel, ice and red; the dish satellite, the
tender and its escorts, the icebreaker and the silent relay are drawn here.
Red lamps and orange engine glows keep them readable against the pale ice
and grey steel of the station.
"""
import math

from kivcontent import hulls, palette
from kivcontent.hulls import Shape
from kivcontent.levels import level_i_machines as mirror
from kivcontent.png import Image

STEEL = ["grey1", "steel0", "steel1", "steel2", "steel3", "steel4", "steel5"]
FROST = ["ice1", "ice3", "ice4", "ice5", "ice6", "ice7"]
ICE_GLASS = ["cyan2", "cyan3", "cyan5", "ice6", "ice7", "white"]
RED = ["red0", "red2", "red4", "red6", "red7", "red8"]
LAMP = ["red2", "red6", "red8", "white"]
ENGINE = ["red4", "orange6", "gold7", "pale_yellow"]


def frosted(image, shape, depth=2):
    """Rime along the top edges of a shape: the pixels within depth below an open top turn frost white."""
    for x, y in shape.pixels:
        if any((x, y - k) not in shape.pixels for k in range(1, depth + 1)):
            image.set(x, y, palette.index("ice7" if (x + y) % 3 else "white"))


def sleet():
    return mirror.shard(STEEL, ICE_GLASS, LAMP)


def sentry():
    return mirror.prism(STEEL, RED, ICE_GLASS, LAMP)


def icicle():
    return mirror.dart(FROST, STEEL, ICE_GLASS)


def turret():
    return mirror.turret(STEEL, LAMP)


def worm_head():
    return mirror.serpent_head(RED, ICE_GLASS, ["gold3", "gold6", "gold8", "white"])


def worm_link():
    """14x14: a ball of ice round a red core, one bead of the signal worm."""
    w = 14
    image = Image(w, w)
    hulls.paint(image, Shape.ellipse(7, 7, 6.6, 6.6), FROST, rim=2)
    hulls.light(image, 7, 7, LAMP, 2.6)
    return image


def spark():
    return mirror.glint(("red4", "orange6", "gold8", "white"))


def ice_chip():
    return mirror.chip(FROST)


def dish(lit):
    """26x26: a relay satellite: a dish on a boom with solar vanes; its feed horn blinks."""
    w = 26
    image = Image(w, w)
    vanes = Shape.rect(0, 10, 25, 15)
    hulls.paint(image, vanes, ["blue0", "blue1", "blue2", "blue3"], rim=1)
    for x in (4, 8, 17, 21):
        for y in range(10, 16):
            image.set(x, y, palette.index("navy0"))
    bowl = Shape.ellipse(13, 13, 9, 9)
    hulls.paint(image, bowl, FROST, rim=2)
    hulls.paint(image, Shape.ellipse(13, 13, 5.5, 5.5), STEEL[1:], rim=1)
    frosted(image, bowl)
    hulls.light(image, 13, 13, LAMP if lit else LAMP[:2], 2.6 if lit else 1.6)
    return image


def tender():
    """48x44: a supply tender: a boxy hull with cargo racks, a crane boom, red lamps and four engines."""
    w, h = 48, 44
    image = Image(w, h)
    racks = Shape.mirrored_polygon([(0, 10), (0, 34), (8, 38), (10, 10)], w, h)
    hull = Shape.mirrored_polygon([(10, 2), (8, 30), (14, 42), (20, 44)], w, h)
    hulls.paint(image, racks, RED, rim=1)
    hulls.paint(image, hull, STEEL, texture=0.2, seed=44)
    frosted(image, hull)
    for y in (14, 24):
        hulls.seam(image, hull, 10, y, 37, y)
    hulls.paint(image, Shape.rect(21, 28, 26, 40), STEEL[2:], rim=1)
    hulls.glass(image, Shape.ellipse(24, 34, 3, 3), ICE_GLASS[:4])
    for x in (13, 20, 27, 34):
        hulls.light(image, x + 0.5, 1.5, ENGINE, 1.8)
    for x in (3, 44):
        hulls.light(image, x, 22, LAMP, 1.5)
    return image


def escort():
    """14x14: a little escort drone that flies beside the tender."""
    w = 14
    image = Image(w, w)
    hulls.paint(image, Shape.mirrored_polygon([(2, 2), (0, 8), (5, 13), (7, 14)], w, w), RED, rim=1)
    hulls.light(image, 7, 7, ["gold3", "gold6", "white"], 2.0)
    return image


def icebreaker():
    """88x64: the icebreaker (mid-boss): a wedge hull with a serrated ram, a bridge and two gun mounts."""
    w, h = 88, 64
    image = Image(w, h)
    ram = Shape.mirrored_polygon([(12, 40), (20, 56), (32, 62), (44, 64)], w, h)
    hull = Shape.mirrored_polygon([(16, 0), (4, 12), (6, 40), (20, 54), (44, 60)], w, h)
    hulls.paint(image, hull, STEEL, texture=0.2, seed=0xB8)
    hulls.paint(image, ram, RED, rim=2)
    for k in range(7):
        x = 18 + k * 8
        hulls.paint(image, Shape.polygon([(x, 50), (x + 8, 50), (x + 4, 58 - abs(k - 3))], w, h), FROST, rim=1)
    frosted(image, hull, 3)
    for y in (16, 32):
        hulls.seam(image, hull, 8, y, 79, y)
    hulls.paint(image, Shape.rect(34, 10, 53, 24), STEEL[1:], rim=2)
    hulls.glass(image, Shape.rect(37, 13, 50, 17), ICE_GLASS[:4])
    for cx in (22, 66):
        hulls.paint(image, Shape.ellipse(cx, 36, 6, 6), STEEL[2:], rim=1)
    for x in (26, 38, 50, 62):
        hulls.light(image, x, 2.5, ENGINE, 2.4)
    for x, y in ((8, 26), (79, 26)):
        hulls.light(image, x, y, LAMP, 1.6)
    return image


def relay():
    """128x100: the silent relay (boss): a mast of dark steel, its great dish, two arm mounts, a red heart."""
    w, h = 128, 100
    image = Image(w, h)
    mast = Shape.mirrored_polygon([(52, 0), (46, 30), (40, 76), (56, 100), (64, 100)], w, h)
    yards = Shape.rect(14, 22, 113, 31) | Shape.rect(22, 62, 105, 69)
    hulls.paint(image, yards, STEEL[1:], rim=1)
    for x in range(16, 112, 8):
        hulls.light(image, x, 26.5, ["red2", "red6", "red8"], 1.2)
    hulls.paint(image, mast, STEEL, texture=0.2, seed=0x12E)
    frosted(image, mast, 3)
    bowl = Shape.ellipse(64, 48, 30, 22)
    hulls.paint(image, bowl, FROST, rim=3, texture=0.1, seed=0x12F)
    hulls.paint(image, Shape.ellipse(64, 48, 20, 14), ["navy1", "steel0", "steel1", "steel2", "steel3"], rim=2)
    for k in range(8):
        a = k * math.pi / 4
        hulls.light(image, 64 + math.cos(a) * 25, 48 + math.sin(a) * 18, ["cyan3", "cyan6", "white"], 1.4)
    hulls.light(image, 64, 48, ["blood5", "red4", "red6", "red8", "white"], 8.0)
    for cx in (30, 98):
        hulls.paint(image, Shape.ellipse(cx, 66, 7, 7), STEEL[2:], rim=1)
    for x in (54, 60, 68, 74):
        hulls.light(image, x, 3, ENGINE, 2.2)
    return image


def dish_arm():
    """30x40: a dish arm of the relay: a small dish on a lattice spar; it fires from the dish."""
    w, h = 30, 40
    image = Image(w, h)
    spar = Shape.rect(12, 0, 17, 24)
    hulls.paint(image, spar, STEEL[1:], rim=1)
    for y in range(2, 24, 6):
        image.set(13, y, palette.index("navy0"))
        image.set(16, y + 3, palette.index("navy0"))
    bowl = Shape.ellipse(15, 28, 13, 11)
    hulls.paint(image, bowl, FROST, rim=2)
    frosted(image, bowl)
    hulls.light(image, 15, 29, LAMP, 3.0)
    return image
