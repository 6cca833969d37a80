"""Level E's machines, drawn from hull parts: the storm fleet's gust kites, storm riders, cloud skimmers, static
orbs, thunder wings, wing leads, the squall carrier and the thunderhead.

Every machine faces down the screen. The sky platforms below are teal, so
the fleet flies in pale ice-white and violet hulls with a dark outline and
lime and cyan lights that read against the storm clouds.
"""
import math

from kivcontent import generators, hulls, palette
from kivcontent.hulls import Shape
from kivcontent.png import Image

ICE = ["ice1", "ice2", "ice3", "ice4", "ice5", "ice6", "ice7"]
VIOLET = ["violet0", "violet1", "violet2", "violet3", "violet4", "violet5", "violet6"]
DUSK = ["dusk1", "dusk2", "dusk3", "dusk4", "dusk5", "dusk6"]
LIME_LAMP = ["green1", "lime4", "lime6", "white"]
CYAN_LAMP = ["cyan3", "cyan6", "cyan8", "white"]
ENGINE = ["blue4", "cyan6", "cyan8", "white"]
STORM = ["navy1", "blue1", "blue3", "cyan5", "cyan7", "cyan8", "white"]
OUTLINE = "navy0"


def plate(image, shape, ramp, **cells):
    cells.setdefault("outline", OUTLINE)
    hulls.paint(image, shape, ramp, **cells)


def kite():
    """20x18: a gust kite: a diamond sail on a violet keel with a lime eye."""
    w, h = 20, 18
    image = Image(w, h)
    sail = Shape.polygon([(10, 0), (20, 7), (10, 18), (0, 7)], w, h)
    plate(image, sail, ICE, rim=1, texture=0.1, seed=226)
    plate(image, Shape.rect(8, 3, 11, 16), VIOLET[2:], rim=1)
    hulls.light(image, 10, 8, LIME_LAMP, 2.2)
    return image


def rider():
    """22x22: a storm rider: forward-swept ice wings, a violet hull, a cyan engine at the top."""
    w = 22
    image = Image(w, w)
    wings = Shape.mirrored_polygon([(0, 12), (3, 16), (9, 12), (9, 5)], w, w)
    body = Shape.mirrored_polygon([(8, 0), (7, 10), (9, 18), (11, 22)], w, w)
    plate(image, wings, ICE, rim=1)
    plate(image, body, VIOLET[1:], texture=0.1, seed=227)
    hulls.light(image, 11, 1.8, ENGINE, 2.2)
    hulls.glass(image, Shape.ellipse(11, 14, 1.6, 2.6), ("green1", "lime3", "lime5", "lime7"))
    return image


def skimmer():
    """36x28: a cloud skimmer: a broad lifting body, two rotor pods, a turret ring."""
    w, h = 36, 28
    image = Image(w, h)
    pods = Shape.ellipse(5, 10, 5, 8) | Shape.ellipse(5, 10, 5, 8).mirrored(w)
    plate(image, pods, VIOLET[1:], rim=1)
    body = Shape.mirrored_polygon([(8, 3), (6, 18), (12, 26), (18, 28)], w, h)
    plate(image, body, ICE, texture=0.18, seed=228)
    plate(image, Shape.ellipse(18, 13, 7, 7), DUSK, rim=2)
    for x in (5, 30):
        hulls.light(image, x, 10, CYAN_LAMP, 2.4)
    hulls.stripes(image, Shape.rect(10, 21, 25, 23) & body, "lime5", "navy1")
    return image


def static_orb(charged):
    """18x18: a static orb: a dark glass ball with a crackling core."""
    w = 18
    image = Image(w, w)
    plate(image, Shape.ellipse(9, 9, 7.4, 7.4), DUSK, rim=2)
    rng = generators.Random(0x57A + charged)
    if charged:
        for k in range(4):
            a = rng.unit() * 2 * math.pi
            for r in range(2, 7):
                image.set(int(9 + math.cos(a) * r + rng.below(2)), int(9 + math.sin(a) * r), palette.index("lime7"))
    hulls.light(image, 9, 9, LIME_LAMP if charged else ["green0", "green2", "lime3"], 3.2 if charged else 2.4)
    return image


def bomber():
    """56x34: a thunder wing: a flying wing with four bomb bays and a storm-glass canopy."""
    w, h = 56, 34
    image = Image(w, h)
    wing = Shape.mirrored_polygon([(0, 12), (6, 24), (18, 28), (24, 34), (24, 2), (16, 6)], w, h)
    plate(image, wing, ICE, texture=0.2, seed=229)
    hulls.paint(image, Shape.mirrored_polygon([(20, 2), (18, 20), (24, 32)], w, h), VIOLET[1:], rim=2,
                outline=OUTLINE)
    for x in (12, 20, 35, 43):
        plate(image, Shape.rect(x - 2, 18, x + 2, 24), ["navy1", "blue1", "blue2"], rim=1)
    hulls.glass(image, Shape.ellipse(28, 14, 4, 6), ("navy1", "blue3", "cyan5", "cyan8"))
    for x in (4, 51):
        hulls.light(image, x, 15, LIME_LAMP, 1.4)
    for x in (22, 34):
        hulls.light(image, x, 3, ENGINE, 2.0)
    return image


def spark():
    """10x10: a spark orb: a ball of cyan lightning."""
    image = Image(10, 10)
    hulls.light(image, 5, 5, ["blue3", "cyan6", "cyan8", "white"], 4.6)
    return image


def lead():
    """26x24: a wing lead: a pointed violet hull with ice canards and a lime stripe."""
    w, h = 26, 24
    image = Image(w, h)
    canards = Shape.mirrored_polygon([(0, 8), (2, 16), (9, 14), (9, 6)], w, h)
    hull = Shape.mirrored_polygon([(9, 0), (7, 12), (11, 20), (13, 24)], w, h)
    plate(image, canards, ICE, rim=1)
    plate(image, hull, VIOLET[1:], texture=0.12, seed=231)
    hulls.seam(image, hull, 13, 3, 13, 18, dark="green1", light="lime6")
    hulls.light(image, 13, 2, ENGINE, 2.2)
    return image


def wingman():
    """16x16: a small arrow-shaped wingman."""
    w = 16
    image = Image(w, w)
    plate(image, Shape.polygon([(8, 16), (16, 4), (10, 6), (8, 0), (6, 6), (0, 4)], w, w), ICE, rim=1)
    hulls.light(image, 8, 7, LIME_LAMP, 1.6)
    return image


def turret():
    """16x16: an ion turret seen from above, its barrel pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    plate(image, Shape.rect(6, 8, 9, 15), ["navy1", "blue2", "blue4", "blue6"], rim=1)
    plate(image, Shape.ellipse(8, 6, 5.2, 5.2), ICE[1:], rim=2)
    hulls.light(image, 8, 5.5, CYAN_LAMP, 1.8)
    return image


def squall():
    """92x56: the squall carrier: a lifting hull between two rotor nacelles, turret mounts, a storm-glass bay."""
    w, h = 92, 56
    image = Image(w, h)
    nacelles = Shape.ellipse(8, 24, 8, 20) | Shape.ellipse(8, 24, 8, 20).mirrored(w)
    plate(image, nacelles, VIOLET, rim=2, texture=0.15, seed=233)
    hull = Shape.mirrored_polygon([(18, 2), (14, 14), (16, 40), (30, 52), (40, 56)], w, h)
    plate(image, hull, ICE, texture=0.2, seed=234)
    bay = Shape.ellipse(46, 26, 14, 10)
    hulls.glass(image, bay, ("navy1", "blue3", "cyan5", "cyan8"))
    for cx in (24, 68):
        plate(image, Shape.ellipse(cx, 32, 7, 7), DUSK)
    hulls.stripes(image, Shape.rect(18, 42, 73, 45) & hull, "lime5", "navy1", width=4)
    for y in (10, 24, 38):
        hulls.light(image, 8, y, CYAN_LAMP, 1.6)
        hulls.light(image, w - 9, y, CYAN_LAMP, 1.6)
    return image


def thunderhead():
    """112x112: the thunderhead: a round storm engine, a lightning eye in its middle, vanes all round."""
    w = 112
    image = Image(w, w)
    c = w / 2
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        tip = (c + math.cos(a) * 54, c + math.sin(a) * 54)
        side = (math.cos(a + math.pi / 2) * 8, math.sin(a + math.pi / 2) * 8)
        root = (c + math.cos(a) * 30, c + math.sin(a) * 30)
        vane = Shape.polygon([(root[0] + side[0], root[1] + side[1]), tip, (root[0] - side[0], root[1] - side[1])],
                             w, w)
        plate(image, vane, VIOLET[1:], rim=1)
    body = Shape.ellipse(c, c, 38, 38)
    plate(image, body, ICE, rim=3, texture=0.2, seed=235)
    plate(image, Shape.ellipse(c, c, 24, 24), DUSK, rim=2)
    eye = Shape.ellipse(c, c, 18, 18)
    steps = [palette.index(n) for n in STORM]
    for x, y in eye.pixels:
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / 18
        image.set(x, y, generators.dither(steps, 1 - d, x, y))
    for k in range(12):
        a = k * math.pi / 6
        hulls.light(image, c + math.cos(a) * 31, c + math.sin(a) * 31, LIME_LAMP, 1.6)
    return image


def cell(lit):
    """20x20: a storm cell: a swirl of cloud round a charged core."""
    w = 20
    image = Image(w, w)
    plate(image, Shape.ellipse(10, 10, 8.5, 8.5), ["blue1", "blue2", "ice3", "ice5", "ice6"], rim=2)
    for k in range(3):
        a0 = k * 2 * math.pi / 3 + (0.5 if lit else 0)
        for s in range(10):
            a = a0 + s * 0.22
            r = 2 + s * 0.6
            image.set(int(10 + math.cos(a) * r), int(10 + math.sin(a) * r), palette.index("navy1"))
    hulls.light(image, 10, 10, CYAN_LAMP if lit else ["blue3", "cyan5", "cyan7"], 3.0)
    return image


def bolt():
    """6x14: a jagged lightning bolt, its head at the bottom."""
    image = Image(6, 14)
    xs = [3, 2, 1, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3, 3]
    for y, x in enumerate(xs):
        image.set(x - 1, y, palette.index("cyan6"))
        image.set(x, y, palette.index("white"))
        image.set(x + 1, y, palette.index("cyan7"))
    return image


def shard():
    """10x10: a torn piece of pale hull, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    plate(image, Shape.polygon([(1, 3), (5, 0), (9, 2), (8, 7), (4, 9), (0, 7)], w, w), ICE[1:6], rim=1)
    image.set(5, 4, palette.index("lime6"))
    return image


def arc(frame):
    """12x12: a crackle of electricity over a damaged hull; two frames flicker."""
    image = Image(12, 12)
    rng = generators.Random(0xA4C + frame)
    for _ in range(3):
        x, y = 6.0, 6.0
        a = rng.unit() * 2 * math.pi
        for _ in range(6):
            a += (rng.unit() - 0.5) * 1.6
            x, y = x + math.cos(a) * 1.2, y + math.sin(a) * 1.2
            image.set(int(x), int(y), palette.index("white" if rng.below(2) else "cyan7"))
    hulls.light(image, 6, 6, ["cyan5", "cyan8", "white"], 1.8)
    return image
