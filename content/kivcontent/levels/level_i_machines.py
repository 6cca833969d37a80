"""Level I's machines: the mirror fleet that guards the great ship's hull, its sentinel and its tyrant.

Every machine faces down the screen. Bodies are violet and dusk plate with
gold trim and magenta lamps, and every one carries a mirror face (pale ice
glass with a diagonal sheen), so they read as the hull's own guardians yet
stand out against its blue plating and silver mirror fields. The drawing
helpers take their ramps as arguments, so level J draws its own fleet with
them in other colours and shapes.
"""
import math

from kivcontent import generators, hulls, palette
from kivcontent.hulls import Shape
from kivcontent.png import Image

BODY = ["violet0", "violet1", "violet2", "violet3", "violet4", "violet5", "violet6"]
DUSK = ["dusk1", "dusk2", "dusk3", "dusk4", "dusk5", "dusk6", "dusk7"]
GOLD = ["gold1", "gold3", "gold4", "gold6", "gold7", "gold8"]
MIRROR = ["ice2", "ice3", "ice5", "ice6", "ice7", "white"]
LAMP = ["magenta3", "magenta6", "magenta8", "white"]
ENGINE = ["violet3", "magenta6", "rose7", "white"]


def mirror_face(image, shape, ramp=MIRROR, period=7):
    """Glass that mirrors the sky: brightest toward the top left, with diagonal sheen bands."""
    steps = [palette.index(n) for n in ramp]
    xs = [x for x, _ in shape.pixels]
    ys = [y for _, y in shape.pixels]
    x0, y0 = min(xs), min(ys)
    span = max(1, max(xs) - x0 + max(ys) - y0)
    for x, y in shape.pixels:
        t = 0.85 - 0.6 * ((x - x0) + (y - y0)) / span
        if (x + y) % period in (0, 1):
            t += 0.35
        image.set(x, y, generators.dither(steps, min(1.0, max(0.0, t)), x, y))
    for x, y in shape.edge():
        image.set(x, y, palette.index("navy0"))


def lamp(image, x, y, ramp=LAMP, radius=1.4):
    hulls.light(image, x, y, ramp, radius)


def shard(body=BODY, glass=MIRROR, lamps=LAMP):
    """16x16: a diamond drone, a mirror pane set in a violet frame."""
    w = 16
    image = Image(w, w)
    frame = Shape.polygon([(8, 0), (16, 8), (8, 16), (0, 8)], w, w)
    hulls.paint(image, frame, body, rim=1)
    mirror_face(image, Shape.polygon([(8, 3), (13, 8), (8, 13), (3, 8)], w, w), glass, 5)
    lamp(image, 8, 8, lamps, 1.6)
    return image


def prism(body=DUSK, trim=GOLD, glass=MIRROR, lamps=LAMP):
    """28x26: a triangular gunship whose mirror prism points at the ship below."""
    w, h = 28, 26
    image = Image(w, h)
    wings = Shape.mirrored_polygon([(0, 2), (3, 12), (9, 14), (10, 4)], w, h)
    hull = Shape.mirrored_polygon([(6, 0), (8, 10), (14, 26)], w, h)
    hulls.paint(image, wings, trim, rim=1)
    hulls.paint(image, hull, body, texture=0.15, seed=26)
    mirror_face(image, Shape.mirrored_polygon([(9, 4), (10, 10), (14, 21)], w, h), glass)
    for x in (3, 24):
        lamp(image, x + 0.5, 7, lamps, 1.5)
    hulls.light(image, 14, 1.5, ENGINE, 2.0)
    return image


def lens(lit, body=BODY, glass=MIRROR, lamps=LAMP):
    """22x22: a floating lens in a ring of eight studs; its eye glows on one frame and dims on the other."""
    w = 22
    image = Image(w, w)
    c = (w - 1) / 2
    hulls.paint(image, Shape.ellipse(11, 11, 10.6, 10.6), body, rim=2)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        hulls.light(image, 11 + math.cos(a) * 8.6, 11 + math.sin(a) * 8.6, GOLD[2:], 1.3)
    mirror_face(image, Shape.ellipse(11, 11, 6.6, 6.6), glass, 4)
    if lit:
        lamp(image, c + 0.5, c + 0.5, lamps, 3.0)
    else:
        lamp(image, c + 0.5, c + 0.5, lamps[:2], 1.8)
    return image


def dart(body=BODY, trim=GOLD, glass=MIRROR):
    """20x22: a swept mirror dart with a long nose, drawn at heading 0 (nose down)."""
    w, h = 20, 22
    image = Image(w, h)
    wings = Shape.mirrored_polygon([(0, 0), (2, 8), (8, 12), (8, 3)], w, h)
    hull = Shape.mirrored_polygon([(7, 0), (7, 10), (10, 22)], w, h)
    hulls.paint(image, wings, trim, rim=1)
    hulls.paint(image, hull, body, rim=1)
    mirror_face(image, Shape.mirrored_polygon([(8, 6), (8, 12), (10, 19)], w, h), glass, 4)
    hulls.light(image, 10, 1.5, ENGINE, 1.8)
    return image


def barge(body=DUSK, trim=GOLD, glass=MIRROR, lamps=LAMP):
    """52x40: a mirror barge: two mirror sails on a keel, two turret rings, four engines."""
    w, h = 52, 40
    image = Image(w, h)
    sails = Shape.mirrored_polygon([(0, 6), (2, 34), (12, 38), (16, 30), (16, 8), (8, 2)], w, h)
    keel = Shape.mirrored_polygon([(18, 0), (16, 14), (18, 34), (24, 40), (26, 40)], w, h)
    hulls.paint(image, sails, trim, rim=1)
    pane = Shape.polygon([(3, 8), (5, 32), (13, 34), (14, 10)], w, h)
    mirror_face(image, pane, glass)
    mirror_face(image, pane.mirrored(w), glass)
    hulls.paint(image, keel, body, texture=0.15, seed=52)
    for cx in (18, 34):
        hulls.paint(image, Shape.ellipse(cx, 22, 6, 6), hulls_steel(), rim=1)
    hulls.seam(image, keel, 26, 4, 26, 32)
    for x in (19, 24, 28, 33):
        hulls.light(image, x + 0.5, 1.5, ENGINE, 1.6)
    lamp(image, 26, 36, lamps, 1.6)
    return image


def hulls_steel():
    return ["steel1", "steel2", "steel3", "steel4", "steel5"]


def turret(body=BODY, lamps=LAMP):
    """16x16: a small beam turret seen from above, its emitter pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    hulls.paint(image, Shape.rect(6, 8, 9, 15), hulls_steel(), rim=1, outline="grey1")
    hulls.paint(image, Shape.ellipse(8, 6, 5.2, 5.2), body[1:], rim=2)
    lamp(image, 8, 5.5, lamps, 1.6)
    hulls.light(image, 7.5, 14.5, lamps, 1.2)
    return image


def serpent_head(body=BODY, glass=MIRROR, lamps=LAMP):
    """18x18: the head of a chain of mirrors, a wedge with two lamps."""
    w = 18
    image = Image(w, w)
    head = Shape.mirrored_polygon([(4, 0), (1, 7), (5, 15), (9, 18)], w, w)
    hulls.paint(image, head, body, rim=2)
    mirror_face(image, Shape.mirrored_polygon([(6, 3), (5, 8), (9, 14)], w, w), glass, 4)
    for x in (5, 12):
        lamp(image, x + 0.5, 10, lamps, 1.3)
    return image


def serpent_link(body=GOLD, glass=MIRROR):
    """14x14: one mirror of the chain: a round pane in a gold bezel."""
    w = 14
    image = Image(w, w)
    hulls.paint(image, Shape.ellipse(7, 7, 6.6, 6.6), body, rim=1)
    mirror_face(image, Shape.ellipse(7, 7, 4.2, 4.2), glass, 4)
    return image


def sentinel(body=DUSK, trim=GOLD, glass=MIRROR, lamps=LAMP):
    """88x64: the hull sentinel (mid-boss): a broad mirror shield on a keel, two emitter mounts, a lens eye."""
    w, h = 88, 64
    image = Image(w, h)
    shield = Shape.mirrored_polygon([(0, 14), (4, 40), (18, 58), (30, 60), (34, 20), (20, 8)], w, h)
    keel = Shape.mirrored_polygon([(30, 0), (26, 12), (30, 50), (40, 62), (44, 64)], w, h)
    hulls.paint(image, shield, trim, rim=2, texture=0.1, seed=88)
    pane = Shape.polygon([(4, 17), (7, 38), (19, 54), (29, 55), (31, 22), (19, 12)], w, h)
    mirror_face(image, pane, glass)
    mirror_face(image, pane.mirrored(w), glass)
    hulls.paint(image, keel, body, texture=0.2, seed=89)
    for y in (16, 34):
        hulls.seam(image, keel, 30, y, 57, y)
    hulls.paint(image, Shape.ellipse(44, 28, 10, 10), BODY[:5], rim=1)
    mirror_face(image, Shape.ellipse(44, 28, 6.5, 6.5), glass, 4)
    lamp(image, 44.5, 28.5, lamps, 3.2)
    for cx in (24, 64):
        hulls.paint(image, Shape.ellipse(cx, 44, 6, 6), hulls_steel(), rim=1)
    for x in (34, 42, 46, 54):
        hulls.light(image, x, 2.5, ENGINE, 2.2)
    return image


def tyrant(body=DUSK, trim=GOLD, glass=MIRROR, lamps=LAMP):
    """128x96: the mirror tyrant (boss): a crowned keel between wing mounts, three mirror panes, a great eye."""
    w, h = 128, 96
    image = Image(w, h)
    crown = Shape.mirrored_polygon([(30, 0), (38, 10), (46, 2), (54, 12), (62, 0)], w, h)
    keel = Shape.mirrored_polygon([(34, 6), (28, 30), (36, 70), (52, 90), (64, 96)], w, h)
    shoulders = Shape.mirrored_polygon([(22, 26), (20, 56), (30, 62), (36, 30)], w, h)
    hulls.paint(image, crown, trim, rim=1)
    hulls.paint(image, shoulders, trim, rim=2)
    hulls.paint(image, keel, body, texture=0.2, seed=128)
    pane = Shape.polygon([(40, 22), (36, 44), (52, 50), (56, 24)], w, h)
    mirror_face(image, pane, glass)
    mirror_face(image, pane.mirrored(w), glass)
    mirror_face(image, Shape.mirrored_polygon([(54, 62), (56, 78), (64, 88)], w, h))
    for y in (18, 56):
        hulls.seam(image, keel, 36, y, 91, y)
    hulls.paint(image, Shape.ellipse(64, 38, 13, 13), BODY[:6], rim=2)
    mirror_face(image, Shape.ellipse(64, 38, 8.5, 8.5), glass, 5)
    lamp(image, 64.5, 38.5, ["blood5", "magenta6", "magenta8", "rose7", "white"], 5.0)
    for cx in (44, 84):
        hulls.paint(image, Shape.ellipse(cx, 70, 6.5, 6.5), hulls_steel(), rim=1)
    for x in (40, 52, 76, 88):
        hulls.light(image, x, 4, ENGINE, 2.6)
    for x, y in ((25, 44), (102, 44), (58, 82), (69, 82)):
        lamp(image, x, y, lamps, 1.5)
    return image


def wing(trim=GOLD, glass=MIRROR, lamps=LAMP):
    """32x48: a mirror wing that shields the tyrant's flank and fires from its tip."""
    w, h = 32, 48
    image = Image(w, h)
    blade = Shape.polygon([(4, 0), (28, 6), (30, 30), (16, 48), (2, 30)], w, h)
    hulls.paint(image, blade, trim, rim=2)
    mirror_face(image, Shape.polygon([(7, 5), (25, 10), (26, 28), (16, 41), (6, 28)], w, h))
    lamp(image, 16, 42, lamps, 1.8)
    return image


def glint(ramp=("violet4", "magenta6", "rose7", "white")):
    """8x8: a bright four-pointed glint, the mirror fleet's bullet."""
    w = 8
    image = Image(w, w)
    steps = [palette.index(n) for n in ramp]
    for y in range(w):
        for x in range(w):
            dx, dy = abs(x - 3.5), abs(y - 3.5)
            d = min(dx * 0.45 + dy, dx + dy * 0.45) / 3.6
            if d <= 1.0:
                image.set(x, y, steps[min(len(steps) - 1, int((1 - d) * len(steps)))])
    return image


def chip(ramp=MIRROR):
    """10x10: a broken shard of mirror, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    mirror_face(image, Shape.polygon([(1, 2), (7, 0), (9, 5), (3, 9)], w, w), ramp, 3)
    return image
