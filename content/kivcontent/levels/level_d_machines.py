"""Level D's machines, drawn from hull parts: the foundry's slag drones, ember fighters, furnace tanks, spark
mines, hammer presses, the slag worm, the smelter and the forge colossus.

Every machine faces down the screen. The foundry floor is dark iron, so the
machines are bright: copper and brass plates with a dark outline, hazard
stripes, and glowing orange furnace mouths and red lamps.
"""
import math

from kivcontent import generators, hulls, palette
from kivcontent.hulls import Shape
from kivcontent.png import Image

COPPER = ["brown2", "brown3", "brown4", "brown5", "brown6", "brown7", "brown8"]
BRASS = ["gold1", "gold2", "gold3", "gold4", "gold5", "gold6", "gold8"]
IRON = ["warm1", "warm2", "warm3", "warm4", "warm5", "warm6", "warm7"]
SOOT = ["warm0", "warm1", "warm2", "warm3", "warm4"]
FURNACE = ["red2", "orange5", "gold7", "pale_yellow"]
RED_LAMP = ["red2", "red6", "red8", "white"]
HOT = ["blood6", "red4", "orange5", "orange6", "gold7", "pale_yellow", "white"]
OUTLINE = "warm0"


def plate(image, shape, ramp, **cells):
    cells.setdefault("outline", OUTLINE)
    hulls.paint(image, shape, ramp, **cells)


def mouth(image, cx, cy, radius):
    """A furnace mouth: a dark rim round a white-hot glow."""
    plate(image, Shape.ellipse(cx, cy, radius + 1.5, radius + 1.5), SOOT, rim=1)
    hulls.light(image, cx, cy, FURNACE, radius)


def drone():
    """20x18: a slag drone: a copper bell with two brass fins and a glowing mouth underneath."""
    w, h = 20, 18
    image = Image(w, h)
    fins = Shape.mirrored_polygon([(0, 4), (1, 12), (6, 14), (6, 5)], w, h)
    bell = Shape.mirrored_polygon([(6, 1), (4, 8), (5, 14), (9, 17)], w, h)
    plate(image, fins, BRASS, rim=1)
    plate(image, bell, COPPER, texture=0.12, seed=191)
    mouth(image, 10, 11, 2.6)
    hulls.light(image, 10, 4, RED_LAMP, 1.3)
    return image


def ember():
    """22x22: an ember fighter: swept brass wings, a copper hull, an exhaust glow at the top."""
    w = 22
    image = Image(w, w)
    wings = Shape.mirrored_polygon([(1, 3), (2, 11), (9, 15), (9, 5)], w, w)
    body = Shape.mirrored_polygon([(8, 0), (7, 9), (9, 18), (11, 22)], w, w)
    plate(image, wings, BRASS, rim=1)
    plate(image, body, COPPER, texture=0.1, seed=192)
    hulls.stripes(image, Shape.rect(2, 9, 6, 11) | Shape.rect(15, 9, 19, 11), "gold6", "warm1", width=2)
    hulls.light(image, 11, 1.8, FURNACE, 2.2)
    hulls.glass(image, Shape.ellipse(11, 14, 1.6, 2.6), ("red0", "red2", "red4", "red6"))
    return image


def tank():
    """36x32: a furnace tank: tracks at the sides, a riveted hull, a turret ring and two furnace stacks."""
    w, h = 36, 32
    image = Image(w, h)
    tracks = Shape.rect(0, 3, 6, 30) | Shape.rect(0, 3, 6, 30).mirrored(w)
    plate(image, tracks, SOOT, rim=1)
    for y in range(5, 30, 3):
        for x0 in (1, w - 6):
            image.set(x0, y, palette.index("warm5"))
            image.set(x0 + 4, y, palette.index("warm5"))
    hull = Shape.mirrored_polygon([(7, 2), (6, 26), (10, 31), (14, 31)], w, h)
    plate(image, hull, COPPER, texture=0.18, seed=193)
    hulls.stripes(image, Shape.rect(8, 24, 27, 27) & hull, "gold6", "warm1")
    plate(image, Shape.ellipse(18, 15, 7.5, 7.5), BRASS[1:], rim=2)
    for x in (11, 25):
        mouth(image, x, 4, 2.0)
    return image


def turret():
    """16x16: a brass turret seen from above, its barrel pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    plate(image, Shape.rect(6, 8, 9, 15), IRON[2:], rim=1)
    plate(image, Shape.ellipse(8, 6, 5.2, 5.2), BRASS[1:], rim=2)
    hulls.light(image, 8, 5.5, FURNACE, 1.8)
    return image


def mine(hot):
    """18x18: a spark mine: an iron ball with six studs; its heart glows white-hot, then cools."""
    w = 18
    image = Image(w, w)
    for k in range(6):
        a = k * math.pi / 3
        plate(image, Shape.ellipse(9 + math.cos(a) * 7, 9 + math.sin(a) * 7, 2.2, 2.2), BRASS[2:], rim=1)
    plate(image, Shape.ellipse(9, 9, 6.2, 6.2), IRON, rim=2)
    hulls.light(image, 9, 9, FURNACE if hot else ["red0", "red2", "red4"], 3.4 if hot else 2.6)
    return image


def press():
    """44x36: a hammer press: a heavy frame with a striped ram, two pistons and a furnace in its crown."""
    w, h = 44, 36
    image = Image(w, h)
    frame = Shape.mirrored_polygon([(3, 1), (2, 26), (8, 33), (12, 28), (12, 8)], w, h)
    plate(image, frame, IRON[1:], texture=0.15, seed=197)
    ram = Shape.rect(13, 14, 30, 34)
    plate(image, ram, COPPER)
    hulls.stripes(image, Shape.rect(14, 29, 29, 33), "gold6", "warm1")
    plate(image, Shape.rect(12, 2, 31, 13), BRASS, rim=2)
    for x in (6, 37):
        plate(image, Shape.rect(x - 2, 6, x + 2, 24), ["grey3", "grey5", "grey7", "grey9"], rim=1)
    mouth(image, 22, 7, 3.2)
    for x in (5, 38):
        hulls.light(image, x, 29, RED_LAMP, 1.3)
    return image


def armour_plate():
    """14x22: a riveted armour plate with a hazard band."""
    w, h = 14, 22
    image = Image(w, h)
    body = Shape.polygon([(1, 2), (13, 0), (13, 22), (1, 19)], w, h)
    plate(image, body, COPPER, texture=0.2, seed=198)
    hulls.stripes(image, Shape.rect(2, 9, 12, 12) & body, "gold6", "warm1", width=2)
    for x, y in ((4, 4), (10, 3), (4, 17), (10, 18)):
        image.set(x, y, palette.index("gold8"))
    return image


def worm_head():
    """20x20: the slag worm's head: iron jaws round a molten maw, facing down."""
    w = 20
    image = Image(w, w)
    jaws = Shape.mirrored_polygon([(2, 8), (2, 15), (6, 20), (8, 13)], w, w)
    head = Shape.mirrored_polygon([(6, 0), (3, 6), (4, 13), (8, 18), (10, 19)], w, w)
    plate(image, jaws, BRASS[1:], rim=1)
    plate(image, head, IRON[1:], texture=0.12, seed=199)
    hulls.light(image, 10, 14, FURNACE, 2.6)
    for x in (6.5, 13.5):
        hulls.light(image, x, 8, RED_LAMP, 1.4)
    return image


def worm_link():
    """14x14: a glowing chain link of the worm's body."""
    w = 14
    image = Image(w, w)
    ring = Shape.ellipse(7, 7, 6.4, 6.4) - Shape.ellipse(7, 7, 2.6, 2.6)
    plate(image, ring, COPPER, rim=2)
    hulls.light(image, 7, 7, ["red2", "orange5", "gold7"], 2.4)
    return image


def smelter():
    """88x60: the smelter: a crucible hull on four claws, a pouring lip of molten metal, two turret mounts."""
    w, h = 88, 60
    image = Image(w, h)
    claws = Shape.mirrored_polygon([(0, 12), (2, 44), (8, 58), (14, 46), (18, 20)], w, h)
    hull = Shape.mirrored_polygon([(18, 2), (12, 12), (14, 42), (26, 56), (36, 59)], w, h)
    plate(image, claws, IRON, texture=0.2, seed=201)
    plate(image, hull, COPPER, texture=0.2, seed=202)
    hulls.stripes(image, Shape.rect(15, 42, 72, 46) & hull, "gold6", "warm1", width=4)
    crucible = Shape.ellipse(44, 26, 14, 11)
    plate(image, crucible, SOOT)
    for x, y in crucible.pixels:
        d = math.hypot((x - 44) / 12.0, (y - 26) / 9.0)
        if d < 1.0:
            image.set(x, y, generators.dither([palette.index(n) for n in HOT], 1.0 - d, x, y))
    for cx in (21, 65):
        plate(image, Shape.ellipse(cx, 34, 7, 7), BRASS[1:6])
    for x0 in (28, 60):
        hulls.seam(image, hull, x0, 6, x0, 14, dark="warm1", light="brown7")
    for x in (26, 36, 52, 62):
        mouth(image, x, 4, 2.4)
    for x in (4, 83):
        hulls.light(image, x, 50, RED_LAMP, 1.5)
    return image


def colossus():
    """120x92: the forge colossus: shoulders for two hammer arms, a grilled furnace heart, a brass crown."""
    w, h = 120, 92
    image = Image(w, h)
    shoulders = Shape.mirrored_polygon([(0, 34), (4, 60), (16, 72), (28, 64), (32, 28), (16, 20)], w, h)
    hull = Shape.mirrored_polygon([(36, 2), (26, 16), (28, 62), (42, 84), (54, 91)], w, h)
    plate(image, shoulders, IRON, texture=0.15, seed=203)
    plate(image, hull, COPPER, texture=0.2, seed=204)
    for y in (26, 68):
        hulls.seam(image, hull, 32, y, 87, y, dark="warm1", light="brown7")
    plate(image, Shape.rect(40, 4, 79, 16), BRASS, rim=2)
    heart = Shape.ellipse(60, 46, 17, 16)
    plate(image, heart, SOOT)
    for x, y in heart.pixels:
        d = math.hypot((x - 60) / 15.0, (y - 46) / 14.0)
        if d < 1.0:
            image.set(x, y, generators.dither([palette.index(n) for n in HOT], 1.0 - d, x, y))
    for x in range(46, 76, 5):
        for y in range(33, 60):
            if (x, y) in heart.pixels:
                image.set(x, y, palette.index("warm1"))
    hulls.stripes(image, Shape.rect(30, 72, 89, 76) & hull, "gold6", "warm1", width=4)
    for x in (44, 56, 64, 76):
        mouth(image, x, 9, 2.6)
    for x, y in ((6, 44), (113, 44), (44, 80), (75, 80)):
        hulls.light(image, x, y, RED_LAMP, 1.6)
    return image


def arm():
    """30x32: a hammer arm: a piston housing with a striped hammer head below."""
    w, h = 30, 32
    image = Image(w, h)
    plate(image, Shape.rect(10, 0, 19, 18), IRON[1:], rim=1)
    head = Shape.rect(2, 16, 27, 31)
    plate(image, head, COPPER, texture=0.15, seed=205)
    hulls.stripes(image, Shape.rect(3, 26, 26, 30), "gold6", "warm1")
    mouth(image, 15, 21, 2.6)
    return image


def cinder():
    """10x10: a glowing iron cinder, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    chunk = Shape.polygon([(1, 3), (5, 0), (9, 2), (8, 7), (4, 9), (0, 7)], w, w)
    plate(image, chunk, IRON[:6], rim=1)
    image.set(5, 4, palette.index("orange6"))
    image.set(4, 5, palette.index("gold7"))
    return image
