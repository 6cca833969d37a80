"""The machines of the stages, drawn from hull parts: level A's salvage fleet, its carrier, crawler and warden.

Every machine faces down the screen (its nose at the bottom, engines at the
top), as enemies fly toward the ship; those that turn to aim are drawn so
that heading 0 is their rest pose. Hulls use the sand and brown ramps with
orange hazard stripes (the salvagers) or dark steel with red and violet
lights (the station's own guardian), so they stand out against the blue
steel of the station below.
"""
import math

from kivcontent import generators, hulls, palette
from kivcontent.hulls import Shape
from kivcontent.png import Image

SAND = ["sand0", "sand1", "sand2", "sand3", "sand4", "sand5", "sand6"]
RUST = ["brown1", "brown2", "brown3", "brown4", "brown5", "brown6"]
STEEL = ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5", "steel6", "steel7"]
DARK_STEEL = ["navy1", "steel0", "steel1", "steel2", "steel3", "steel4", "steel5"]
TEAL = ["teal1", "teal2", "teal3", "teal4", "teal5", "teal6", "teal7"]
RED_LAMP = ["red2", "red6", "red8", "white"]
DIM_LAMP = ["red0", "red2", "red4"]
CYAN_LAMP = ["cyan3", "cyan6", "cyan8", "white"]
FLAME = ["red4", "orange6", "gold7", "pale_yellow"]


def engine_glow(image, cx, cy, radius):
    hulls.light(image, cx, cy, FLAME, radius)


def gunship():
    """32x28: a wide salvage gunship with two engine pods and a striped nose."""
    w, h = 32, 28
    image = Image(w, h)
    body = Shape.mirrored_polygon([(10, 2), (8, 8), (6, 16), (9, 24), (13, 27)], w, h)
    pods = Shape.rect(1, 4, 7, 19) | Shape.rect(1, 4, 7, 19).mirrored(w)
    hulls.paint(image, pods, RUST)
    hulls.paint(image, body, SAND, texture=0.15, seed=31)
    nose = Shape.mirrored_polygon([(11, 19), (10, 23), (13, 27)], w, h) & body
    hulls.stripes(image, nose, "orange5", "grey2")
    hulls.glass(image, Shape.ellipse(16, 13, 3.2, 4.2))
    hulls.seam(image, body, 10, 9, 21, 9)
    for x in (4, 27):
        engine_glow(image, x, 3, 2.2)
        hulls.light(image, x, 17, RED_LAMP, 1.2)
    return image


def mine(lit):
    """20x20: a spiked orbital mine; the eye is lit on one frame and dim on the other."""
    w = 20
    image = Image(w, w)
    for k in range(8):
        a = k * math.pi / 4
        tip = (10 + math.cos(a) * 9.8, 10 + math.sin(a) * 9.8)
        side = (math.cos(a + math.pi / 2) * 2.2, math.sin(a + math.pi / 2) * 2.2)
        root = (10 + math.cos(a) * 5, 10 + math.sin(a) * 5)
        spike = Shape.polygon([(root[0] + side[0], root[1] + side[1]), tip,
                               (root[0] - side[0], root[1] - side[1])], w, w)
        hulls.paint(image, spike, STEEL[3:], rim=1, outline=None)
    body = Shape.ellipse(10, 10, 7.2, 7.2)
    hulls.paint(image, body, ["dusk1", "dusk2", "dusk3", "dusk4", "dusk5", "dusk6"], rim=2)
    hulls.light(image, 10, 10, RED_LAMP if lit else DIM_LAMP, 3.2 if lit else 2.6)
    return image


def lancer():
    """24x24: a slim dart with a long nose, drawn turned toward its heading."""
    w = 24
    image = Image(w, w)
    wings = Shape.mirrored_polygon([(3, 1), (1, 10), (9, 14), (9, 4)], w, w)
    body = Shape.mirrored_polygon([(8, 0), (7, 9), (10, 19), (12, 24)], w, w)
    hulls.paint(image, wings, TEAL, rim=1)
    hulls.paint(image, body, STEEL[1:], texture=0.1, seed=7)
    hulls.seam(image, body, 12, 3, 12, 16, dark="red4", light="red6")
    engine_glow(image, 11.5, 1.5, 2.0)
    hulls.glass(image, Shape.ellipse(12, 14, 1.6, 2.6))
    return image


def tug():
    """48x40: a salvage carrier: a cargo hull with clamps, a turret ring in the middle, four engines."""
    w, h = 48, 40
    image = Image(w, h)
    clamps = Shape.mirrored_polygon([(1, 14), (1, 34), (6, 38), (8, 30), (8, 16)], w, h)
    hull = Shape.mirrored_polygon([(8, 3), (6, 10), (7, 30), (13, 38), (18, 39)], w, h)
    hulls.paint(image, clamps, RUST)
    hulls.paint(image, hull, SAND, texture=0.18, seed=48)
    hulls.stripes(image, Shape.rect(9, 30, 38, 33) & hull, "orange5", "grey2")
    hulls.paint(image, Shape.ellipse(24, 18, 9, 9), STEEL[1:6], rim=2)
    hulls.paint(image, Shape.ellipse(24, 18, 6, 6), ["grey1", "grey2", "grey3"], rim=1)
    for x0 in (10, 34):
        hulls.seam(image, hull, x0, 6, x0, 28)
    for x in (12, 19, 28, 35):
        engine_glow(image, x + 0.5, 2.5, 2.0)
    for x in (4, 43):
        hulls.light(image, x, 22, RED_LAMP, 1.3)
    return image


def turret():
    """16x16: a gun turret seen from above, its barrel pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    barrel = Shape.rect(6, 8, 9, 15)
    hulls.paint(image, barrel, STEEL[3:], rim=1, outline="grey1")
    base = Shape.ellipse(8, 6, 5.2, 5.2)
    hulls.paint(image, base, SAND[1:], rim=2)
    hulls.light(image, 8, 5.5, RED_LAMP, 1.6)
    image.set(7, 15, palette.index("grey1"))
    image.set(8, 15, palette.index("grey1"))
    return image


def snake_head():
    """20x20: the head of a mechanical serpent with mandibles, facing down."""
    w = 20
    image = Image(w, w)
    jaws = Shape.mirrored_polygon([(3, 9), (2, 15), (6, 20), (8, 14)], w, w)
    head = Shape.mirrored_polygon([(6, 0), (3, 6), (4, 13), (8, 18), (10, 19)], w, w)
    hulls.paint(image, jaws, STEEL[1:6], rim=1)
    hulls.paint(image, head, TEAL, texture=0.12, seed=20)
    for x in (6.5, 13.5):
        hulls.light(image, x, 11, RED_LAMP, 1.5)
    hulls.seam(image, head, 10, 2, 10, 8, dark="teal1", light="teal6")
    return image


def snake_segment():
    """16x16: an armoured ring of the serpent's body with a cyan running light."""
    w = 16
    image = Image(w, w)
    ring = Shape.ellipse(8, 8, 7.2, 6.4)
    hulls.paint(image, ring, TEAL, rim=2)
    hulls.paint(image, Shape.rect(2, 6, 13, 9) & ring, STEEL[1:6], rim=1)
    hulls.light(image, 8, 8, CYAN_LAMP, 1.8)
    return image


def crawler():
    """80x56: the salvage crawler: a broad hull with grabber arms, a hatch and two turret mounts."""
    w, h = 80, 56
    image = Image(w, h)
    arms = Shape.mirrored_polygon([(2, 16), (0, 40), (5, 55), (10, 44), (14, 24)], w, h)
    hull = Shape.mirrored_polygon([(16, 2), (10, 10), (12, 40), (24, 52), (32, 55)], w, h)
    hulls.paint(image, arms, RUST, texture=0.2, seed=80)
    hulls.paint(image, hull, SAND, texture=0.2, seed=81)
    hulls.stripes(image, Shape.rect(13, 40, 66, 44) & hull, "orange5", "grey2", width=4)
    hatch = Shape.ellipse(40, 26, 10, 8)
    hulls.paint(image, hatch, STEEL[1:6])
    hulls.vent(image, 34, 23, 46, 29)
    for cx in (18, 62):
        hulls.paint(image, Shape.ellipse(cx, 32, 7, 7), STEEL[1:6])
    for x0 in (24, 56):
        hulls.seam(image, hull, x0, 6, x0, 38)
    hulls.seam(image, hull, 14, 14, 66, 14)
    for x in (22, 32, 48, 58):
        engine_glow(image, x, 3, 2.6)
    for x in (4, 75):
        hulls.light(image, x, 47, RED_LAMP, 1.5)
    hulls.glass(image, Shape.mirrored_polygon([(34, 46), (33, 50), (38, 53)], w, h))
    return image


def warden():
    """112x88: the station's core warden: armoured wings for two cannon pods, a red core, turret mounts."""
    w, h = 112, 88
    image = Image(w, h)
    wings = Shape.mirrored_polygon([(0, 30), (2, 58), (14, 72), (26, 64), (30, 26), (16, 18)], w, h)
    hull = Shape.mirrored_polygon([(34, 2), (24, 16), (26, 60), (40, 80), (50, 87)], w, h)
    hulls.paint(image, wings, STEEL[:7], texture=0.15, seed=112)
    hulls.paint(image, hull, STEEL, texture=0.2, seed=113)
    for y in (24, 44, 64):
        hulls.seam(image, hull, 30, y, 81, y)
    hulls.seam(image, wings, 8, 44, 26, 44)
    hulls.seam(image, wings.mirrored(w), 85, 44, 103, 44)
    hulls.paint(image, Shape.ellipse(56, 40, 15, 15), ["violet0", "violet1", "violet2", "violet3", "violet4"])
    hulls.light(image, 56, 40, ["blood5", "red4", "red6", "red8", "white"], 9.5)
    for cx in (36, 76):
        hulls.paint(image, Shape.ellipse(cx, 66, 7, 7), STEEL[1:6])
    hulls.vent(image, 48, 8, 64, 18)
    for x in (34, 46, 66, 78):
        engine_glow(image, x, 4, 3.0)
    for x, y in ((6, 40), (105, 40), (40, 78), (71, 78)):
        hulls.light(image, x, y, RED_LAMP, 1.6)
    return image


def pod():
    """28x28: an armoured cannon pod with twin barrels pointing down."""
    w = 28
    image = Image(w, w)
    barrels = Shape.rect(8, 14, 11, 27) | Shape.rect(16, 14, 19, 27)
    hulls.paint(image, barrels, STEEL[1:6], rim=1)
    shell = Shape.ellipse(14, 12, 11, 11)
    hulls.paint(image, shell, DARK_STEEL, texture=0.12, seed=28)
    hulls.paint(image, Shape.ellipse(14, 12, 5, 5), ["violet1", "violet2", "violet3", "violet4"], rim=1)
    hulls.light(image, 14, 12, RED_LAMP, 2.2)
    return image


def debris_chunk():
    """10x10: a torn piece of plating, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    chunk = Shape.polygon([(1, 3), (5, 0), (9, 2), (8, 7), (4, 9), (0, 7)], w, w)
    hulls.paint(image, chunk, STEEL[1:7], rim=1, outline="grey1")
    image.set(6, 3, palette.index("orange5"))
    return image


def flame(frame):
    """12x12: a gout of fire from a damaged vent; two frames flicker."""
    w = 12
    image = Image(w, w)
    rng = generators.Random(0xF1A3 + frame)
    ramp = [palette.index(n) for n in ("red2", "red4", "orange5", "orange6", "gold7", "pale_yellow")]
    for y in range(w):
        for x in range(w):
            u = (x - 5.5) / (3.2 + (w - y) * 0.18)
            v = (y - (3 + frame)) / 8.5
            d = u * u + abs(v) ** 1.6 * (1.0 if v > 0 else 3.0)
            d += (rng.unit() - 0.5) * 0.3
            if d < 1.0:
                image.set(x, y, generators.dither(ramp, 1.0 - d, x, y))
    return image
