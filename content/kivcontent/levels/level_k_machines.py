"""Level K's machines, drawn from hull parts: the sentries beyond the galaxy's rim, the sentinel and the eater.

The rim's builders work in pale ice-grey alloy with violet energy and cold
cyan lights, ribbed like the dark steel of their fortress, so their craft
stand out bright against the black beyond the rim. Shape helpers come from
level H's machines (orb, dart, manta, blast) with other shapes and colours.
"""
import math

from kivcontent import hulls
from kivcontent.hulls import Shape
from kivcontent.levels import level_h_machines as shapes
from kivcontent.png import Image

ICE = ["ice1", "ice2", "ice3", "ice4", "ice5", "ice6", "ice7"]
STEEL = ["steel1", "steel2", "steel3", "steel4", "steel5", "steel6", "steel7"]
VIOLET = ["violet1", "violet2", "violet3", "violet4", "violet5", "violet6", "violet7"]
CYAN_LAMP = ["cyan3", "cyan6", "cyan8", "white"]
VIOLET_LAMP = ["violet3", "violet6", "violet7", "white"]


def ribs(image, shape, x0, x1, y0, y1, pitch=4, dark="steel1", light="ice6"):
    """Horizontal ribs across a hull, only inside the shape."""
    for y in range(y0, y1 + 1, pitch):
        hulls.seam(image, shape, x0, y, x1, y, dark=dark, light=light)


def shardling(lit):
    """18x18: a four-spiked ice shard with a violet heart, lit or dim."""
    return shapes.orb(18, ICE[1:], VIOLET_LAMP if lit else VIOLET_LAMP[:2], 3.0 if lit else 2.4, spikes=4,
                      spike_ramp=["ice4", "ice6", "ice7", "white"], seed=18)


def lancer():
    """26x26: a long ice dart with violet fins and a cyan eye."""
    return shapes.dart(26, 26, ICE[1:], VIOLET, ("steel1", "ice6"), CYAN_LAMP,
                       wing=((1, 3), (3, 14), (10, 20), (11, 6)))


def eye(open_):
    """28x28: a void eye in a ribbed collar: a violet iris, shut to a slit while it blinks."""
    size = 28
    image = Image(size, size)
    collar = Shape.ellipse(14, 14, 13, 13)
    hulls.paint(image, collar, STEEL, rim=2, texture=0.1, seed=28)
    for k in range(8):
        a = k * math.pi / 4
        hulls.light(image, 14 + math.cos(a) * 11, 14 + math.sin(a) * 11, CYAN_LAMP[:3], 1.2)
    ball = Shape.ellipse(14, 14, 8.5, 8.5 if open_ else 2.0)
    hulls.paint(image, ball, ["ice3", "ice5", "ice6", "ice7", "white"], rim=1)
    if open_:
        hulls.light(image, 14, 15, ["violet2", "violet5", "violet7", "magenta8"], 5.0)
        hulls.light(image, 14, 15, ["navy0", "navy0", "violet1"], 2.0)
    return image


def weaver():
    """48x32: a pale glider with violet veins and cyan wing lights."""
    image = shapes.manta(48, 32, ICE, VIOLET[1:], CYAN_LAMP, 48)
    return image


def cruiser():
    """56x46: a ribbed cruiser with two turret rings and violet engines."""
    w, h = 56, 46
    image = Image(w, h)
    hull = Shape.mirrored_polygon([(10, 0), (4, 12), (6, 36), (16, 45), (24, 45)], w, h)
    hulls.paint(image, hull, ICE, texture=0.15, seed=56)
    ribs(image, hull, 6, w - 7, 30, 40)
    for cx in (16, 40):
        hulls.paint(image, Shape.ellipse(cx, 21, 8, 8), STEEL[1:6], rim=2)
    for x in (12, 22, 33, 43):
        hulls.light(image, x, 2, VIOLET_LAMP, 2.2)
    hulls.glass(image, Shape.ellipse(28, 36, 4, 3))
    return image


def turret():
    """16x16: a steel turret with a violet eye, its barrel pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    hulls.paint(image, Shape.rect(6, 8, 9, 15), ICE[3:], rim=1, outline="grey1")
    hulls.paint(image, Shape.ellipse(8, 6, 5.2, 5.2), STEEL[1:], rim=2)
    hulls.light(image, 8, 5.5, VIOLET_LAMP, 1.6)
    return image


def eel_head():
    """20x20: the rim eel's head: a wedge of ice with violet fangs, facing down."""
    w = 20
    image = Image(w, w)
    fangs = Shape.mirrored_polygon([(4, 10), (5, 20), (8, 13)], w, w)
    head = Shape.mirrored_polygon([(5, 0), (2, 8), (6, 16), (10, 19)], w, w)
    hulls.paint(image, fangs, VIOLET[2:], rim=1)
    hulls.paint(image, head, ICE, texture=0.1, seed=20)
    for x in (6.5, 13.5):
        hulls.light(image, x, 9, CYAN_LAMP, 1.5)
    return image


def eel_ring():
    """14x14: a violet energy ring of the eel's body."""
    w = 14
    image = Image(w, w)
    hulls.paint(image, Shape.ellipse(7, 7, 6.5, 6.5) - Shape.ellipse(7, 7, 2.5, 2.5), VIOLET, rim=2)
    hulls.light(image, 7, 7, CYAN_LAMP[:2], 2.2)
    return image


def sentinel():
    """80x72: the rim sentinel: a ribbed diamond fortress with a violet core and four beacons."""
    w, h = 80, 72
    image = Image(w, h)
    body = Shape.polygon([(40, 0), (79, 34), (40, 71), (0, 34)], w, h)
    hulls.paint(image, body, STEEL, rim=3, texture=0.15, seed=80)
    inner = Shape.polygon([(40, 10), (68, 34), (40, 60), (12, 34)], w, h)
    hulls.paint(image, inner, ICE, rim=2, texture=0.1, seed=81)
    ribs(image, inner, 14, 66, 14, 56, pitch=5)
    hulls.paint(image, Shape.ellipse(40, 34, 11, 11), ["navy1", "violet1", "violet2", "violet3"], rim=2)
    hulls.light(image, 40, 34, ["violet3", "violet6", "magenta7", "white"], 8.0)
    for x, y in ((40, 4), (75, 34), (40, 67), (4, 34)):
        hulls.light(image, x, y, CYAN_LAMP, 2.2)
    return image


def shield():
    """18x18: a hexagonal shield plate of ice alloy with a bolt port."""
    w = 18
    image = Image(w, w)
    plate = Shape.polygon([(5, 0), (13, 0), (18, 9), (13, 18), (5, 18), (0, 9)], w, w)
    hulls.paint(image, plate, ICE, rim=2)
    hulls.light(image, 9, 9, VIOLET_LAMP, 2.4)
    return image


def eater():
    """128x100: the rim eater: a vast ribbed skull of alloy round a maw of cold light, horns at its brow."""
    w, h = 128, 100
    image = Image(w, h)
    horns = Shape.mirrored_polygon([(2, 0), (14, 8), (30, 22), (22, 30), (10, 20)], w, h)
    hulls.paint(image, horns, VIOLET, rim=2)
    skull = Shape.mirrored_polygon([(30, 4), (16, 20), (14, 60), (28, 86), (50, 99), (64, 99)], w, h)
    hulls.paint(image, skull, STEEL, rim=3, texture=0.18, seed=128)
    brow = Shape.mirrored_polygon([(34, 10), (24, 24), (40, 34), (64, 30)], w, h)
    hulls.paint(image, brow, ICE, rim=2, texture=0.1, seed=129)
    ribs(image, skull, 18, w - 19, 40, 84, pitch=5)
    maw = Shape.ellipse(64, 62, 26, 22)
    hulls.paint(image, maw, ["navy0", "navy1", "navy2", "violet0"], rim=2)
    for k in range(9):
        x = 44 + k * 5
        for top, length in ((44, 8), (80, -7)):
            for d in range(abs(length)):
                for dx in range(-1, 2 - (1 if d > abs(length) // 2 else 0)):
                    image.set(x + dx, top + (d if length > 0 else -d), shapes.ix("ice7" if dx < 1 else "ice5"))
    hulls.light(image, 64, 62, ["navy2", "blue3", "cyan5", "cyan7", "white"], 11.0)
    for x in (44, 84):
        hulls.light(image, x, 27, VIOLET_LAMP, 4.0)
        hulls.light(image, x, 27, ["magenta8", "white"], 1.5)
    return image


def jaw():
    """28x36: a mandible of the eater, hooked inward, with a needle port."""
    w, h = 28, 36
    image = Image(w, h)
    blade = Shape.polygon([(4, 0), (20, 2), (27, 14), (24, 35), (16, 26), (6, 20), (0, 8)], w, h)
    hulls.paint(image, blade, ICE, rim=2, texture=0.12, seed=36)
    ribs(image, blade, 4, 24, 8, 22, pitch=5)
    hulls.light(image, 14, 14, VIOLET_LAMP, 2.6)
    return image


def orbiter():
    """14x14: a small violet sphere with a cyan band."""
    image = Image(14, 14)
    hulls.paint(image, Shape.ellipse(7, 7, 6.2, 6.2), VIOLET, rim=2)
    hulls.paint(image, Shape.rect(2, 6, 11, 7) & Shape.ellipse(7, 7, 6.2, 6.2), ["cyan5", "cyan7", "cyan8"], rim=0,
                outline=None)
    return image


def bolt():
    """7x10: a violet energy bolt with a white core."""
    image = Image(7, 10)
    for y in range(10):
        half = 3.2 * math.sin(math.pi * (y + 0.5) / 10)
        for x in range(7):
            d = abs(x - 3) / max(0.5, half)
            if d <= 1:
                image.set(x, y, shapes.ix(("violet4", "violet6", "magenta8", "white")[min(3, int((1 - d) * 4))]))
    return image


def splinter():
    """10x10: a tumbling splinter of pale hull."""
    w = 10
    image = Image(w, w)
    piece = Shape.polygon([(0, 2), (4, 0), (9, 6), (7, 9), (2, 6)], w, w)
    hulls.paint(image, piece, ICE[1:], rim=1, outline="steel0")
    image.set(5, 3, shapes.ix("violet6"))
    return image
