"""Level C's sprite catalogue (level/levelC/levelCspr.dat): the glass reef's creatures, the nautilus and the prism
sentinel.

Creatures of the reef are cut from crystal: facet() fills a convex outline
with flat-shaded triangles fanned from a point, each lit by how it faces the
light from the top left, so every shape reads as a cut stone. Glass parts
are cyan and ice, living parts rose and gold, so they stand out against the
violet reef and the pale sea floor. Everything faces down the screen; the
sprites that turn (effect 3) rest at heading 0; those that flash when hit
carry effect 1.
"""
import math

from kivcontent import catalogues, draw, generators, hulls, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.level_b_sprites import EYE_LAMP, GOLD_LAMP, living, nodules
from kivcontent.png import Image

FOLDER = "levelC"
BLANK_SPRITE = sprites.BLANK

JELLY, FISH, URCHIN, RAY, SPIRE, EEL_HEAD, EEL_RING, SPINNER = range(156, 164)
ARM, NAUTILUS, NAUTILUS_WRECK, POLYP, SENTINEL, SENTINEL_WRECK, PRISM, SHARD = range(164, 172)
PEARL, CHIP, MITE = 172, 173, 174
FLARE = 175  # 175..178
FLARE_FRAMES = 4
CRACK = 179  # 179, 180

GLASS = ["navy1", "cyan1", "cyan2", "cyan3", "cyan4", "cyan5", "cyan7", "cyan8"]
ICE = ["navy1", "ice1", "ice2", "ice3", "ice4", "ice5", "ice6", "ice7"]
AMETHYST = ["violet0", "violet1", "violet2", "violet3", "violet4", "violet5", "violet6", "violet7"]
CORAL = ["rose1", "rose2", "rose3", "rose4", "rose5", "rose6", "rose7"]
SHELL = ["brown2", "gold3", "gold4", "gold5", "gold6", "gold8", "pale_yellow"]
GLOW = ["cyan5", "cyan7", "cyan8", "white"]
LIGHT = (-0.6, -0.8)


def facet(image, points, ramp, centre=None, outline="navy0"):
    """A cut stone: triangles fanned from centre to each edge of the outline, each shaded by its slope."""
    n = len(points)
    cx, cy = centre or (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n)
    steps = [ix(c) for c in ramp]
    shape = Shape()
    for k in range(n):
        a, b = points[k], points[(k + 1) % n]
        tri = Shape.polygon([(cx, cy), a, b], image.width, image.height)
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        length = math.hypot(mx, my) or 1.0
        t = 0.5 - 0.45 * (mx * LIGHT[0] + my * LIGHT[1]) / length
        t = 1.0 - t
        for x, y in tri.pixels:
            image.set(x, y, steps[max(0, min(len(steps) - 1, int(t * (len(steps) - 1) + 0.5)))])
        shape = shape | tri
    if outline:
        for x, y in shape.edge():
            image.set(x, y, ix(outline))
    return shape


def star_points(cx, cy, radii, count, turn=0.0):
    """The outline of a star or gem: count points alternating between the radii."""
    return [(cx + math.cos(turn + k * math.pi / count * 2 / len(radii)) * radii[k % len(radii)],
             cy + math.sin(turn + k * math.pi / count * 2 / len(radii)) * radii[k % len(radii)])
            for k in range(count * len(radii))]


def jelly():
    """20x20: a glass jellyfish: a faceted bell with trailing threads."""
    image = Image(20, 20)
    for x in (5, 8, 11, 14):
        draw.line(image, x, 10, x + (1 if x > 9 else -1), 19, "cyan5")
    facet(image, [(2, 10), (4, 4), (10, 1), (16, 4), (18, 10), (10, 13)], GLASS)
    hulls.light(image, 10, 7, ["rose4", "rose6", "rose7", "white"], 2.0)
    return image


def fish():
    """16x16: a prism fish, a faceted diamond body with fins, nose down."""
    image = Image(16, 16)
    facet(image, [(8, 0), (3, 5), (1, 8), (3, 7), (8, 15), (13, 7), (15, 8), (13, 5)], ["gold3", "gold4", "gold6",
                                                                                      "gold7", "gold8",
                                                                                      "pale_yellow"])
    hulls.light(image, 8, 10, EYE_LAMP, 1.2)
    return image


def urchin():
    """22x22: a shard urchin: a dark core bristling with glass spines."""
    image = Image(22, 22)
    for k in range(10):
        a = k * math.pi / 5
        tip = (11 + math.cos(a) * 10.5, 11 + math.sin(a) * 10.5)
        side = (math.cos(a + math.pi / 2) * 2, math.sin(a + math.pi / 2) * 2)
        root = (11 + math.cos(a) * 5, 11 + math.sin(a) * 5)
        facet(image, [(root[0] + side[0], root[1] + side[1]), tip, (root[0] - side[0], root[1] - side[1])], ICE,
              outline=None)
    facet(image, star_points(11, 11, (6.5, 5.5), 8), AMETHYST)
    hulls.light(image, 11, 11, ["magenta3", "magenta6", "rose7", "white"], 2.4)
    return image


def ray():
    """28x24: a crystal ray: broad faceted wings and a long tail pointing up, nose down."""
    image = Image(28, 24)
    draw.line(image, 14, 0, 14, 8, "cyan4")
    facet(image, [(14, 4), (1, 12), (6, 15), (14, 23), (22, 15), (27, 12)], GLASS, centre=(14, 13))
    for x in (11.5, 16.5):
        hulls.light(image, x, 17, EYE_LAMP, 1.2)
    return image


def spire():
    """24x28: a reef spire: a cluster of upright crystals with a glowing eye at the base."""
    image = Image(24, 28)
    for x0, h, ramp in ((3, 14, AMETHYST), (15, 12, AMETHYST), (8, 24, GLASS)):
        facet(image, [(x0, 27), (x0, 27 - h + 4), (x0 + 4, 27 - h), (x0 + 8, 27 - h + 4), (x0 + 8, 27)], ramp,
              centre=(x0 + 3, 27 - h * 0.6))
    hulls.light(image, 12, 22, ["rose4", "rose6", "rose7", "white"], 2.4)
    return image


def eel_head():
    """20x20: the glass eel's head: a faceted wedge with a glowing mouth, facing down."""
    image = Image(20, 20)
    facet(image, [(10, 0), (3, 6), (4, 14), (10, 19), (16, 14), (17, 6)], ICE, centre=(10, 8))
    hulls.light(image, 10, 15, ["rose4", "rose6", "rose7", "white"], 2.4)
    for x in (6.5, 13.5):
        hulls.light(image, x, 9, EYE_LAMP, 1.3)
    return image


def eel_ring():
    """16x16: a glass bead of the eel's body with a lit heart."""
    image = Image(16, 16)
    facet(image, star_points(8, 8, (7.2, 6.8), 4, math.pi / 8), ICE)
    hulls.light(image, 8, 8, GLOW, 2.0)
    return image


def spinner():
    """20x20: a spinner's core: a violet gem that turns its four arms."""
    image = Image(20, 20)
    facet(image, star_points(10, 10, (9.5, 5.5), 4), AMETHYST)
    hulls.light(image, 10, 10, GLOW, 2.6)
    return image


def arm():
    """12x12: a crystal shard of a spinner's arm."""
    image = Image(12, 12)
    facet(image, [(6, 0), (11, 6), (6, 11), (1, 6)], GLASS)
    return image


def nautilus():
    """84x64: the nautilus: a coiled gold shell with a glass mantle and two polyps' sockets."""
    w, h = 84, 64
    image = Image(w, h)
    for k in range(8):
        a = k * math.pi / 4
        tip = (42 + math.cos(a) * 40, 34 + math.sin(a) * 28)
        facet(image, [(42 + math.cos(a - 0.4) * 16, 34 + math.sin(a - 0.4) * 12), tip,
                      (42 + math.cos(a + 0.4) * 16, 34 + math.sin(a + 0.4) * 12)], GLASS if k % 2 else ICE,
              outline=None)
    shell = Shape.ellipse(42, 30, 27, 24)
    living(image, shell, SHELL, 84, texture=0.25, outline="navy0")
    for k in range(40):
        a = k * 0.32
        r = 3 + k * 0.55
        x, y = 42 + math.cos(a) * r, 30 + math.sin(a) * r * 0.9
        image.set(int(x), int(y), ix("brown2"))
        image.set(int(x) + 1, int(y), ix("gold8"))
    facet(image, [(24, 46), (42, 40), (60, 46), (50, 62), (34, 62)], CORAL, centre=(42, 52))
    for x in (36, 48):
        hulls.light(image, x, 54, EYE_LAMP, 2.2)
    return image


def polyp():
    """24x24: a polyp clinging to the nautilus: a rose bulb with a glass stinger mouth."""
    image = Image(24, 24)
    living(image, Shape.ellipse(12, 10, 9, 9), CORAL, 24, outline="navy0")
    facet(image, [(8, 14), (12, 23), (16, 14)], GLASS)
    nodules(image, Shape.ellipse(12, 10, 9, 9), GOLD_LAMP, 25, 4, 1.2)
    return image


def sentinel():
    """124x96: the prism sentinel: a colossus of violet crystal round a blazing heart, four prism sockets."""
    w, h = 124, 96
    image = Image(w, h)
    facet(image, [(62, 0), (30, 10), (4, 36), (18, 60), (44, 94), (62, 88), (80, 94), (106, 60), (120, 36), (94, 10)],
          ICE, centre=(62, 44))
    facet(image, star_points(62, 44, (30, 20), 6, math.pi / 6), AMETHYST, centre=(56, 38))
    facet(image, star_points(62, 44, (16, 10), 5, -math.pi / 2), GLASS, centre=(58, 40))
    hulls.light(image, 62, 44, ["magenta4", "rose6", "rose7", "pale_yellow", "white"], 8.0)
    for x, y in ((30, 30), (94, 30), (46, 78), (78, 78)):
        hulls.light(image, x, y, GLOW, 2.0)
    return image


def prism():
    """30x30: a prism riding on the sentinel: a cut stone with a bright lens."""
    image = Image(30, 30)
    facet(image, star_points(15, 15, (14, 10), 3, math.pi / 2), GLASS, centre=(13, 13))
    hulls.light(image, 15, 18, ["rose4", "rose6", "rose7", "white"], 3.0)
    return image


def mite():
    """12x12: a glass mite the sentinel sheds, turning at the ship."""
    image = Image(12, 12)
    facet(image, [(6, 11), (1, 3), (6, 0), (11, 3)], CORAL)
    hulls.light(image, 6, 7, EYE_LAMP, 1.2)
    return image


def chip():
    """10x10: a splinter of glass, tumbling when it spins."""
    image = Image(10, 10)
    facet(image, [(1, 4), (6, 0), (9, 5), (4, 9)], ICE)
    return image


def shard():
    """6x10: a thin glass shard bullet, pointing along its flight."""
    image = Image(6, 10)
    facet(image, [(3, 9), (0, 3), (3, 0), (5, 3)], ["cyan5", "cyan7", "cyan8", "white"], outline=None)
    return image


def flare(frame, size=32, seed=0xF1A):
    """Frame n of a shattering flare: a white-hot star of light cooling through cyan and violet to sparkles."""
    image = Image(size, size)
    radius = (5 + frame * 3.4) * size / 32
    ramp = [ix(n) for n in ("violet2", "violet4", "cyan5", "cyan7", "cyan8", "white")]
    noise = generators.value_noise(size, size, 4, 4, seed + frame)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            d = math.hypot(dx, dy) / radius
            spokes = abs(math.cos(3 * math.atan2(dy, dx))) ** 6 * 0.4
            ragged = d - spokes + (noise[y][x] - 0.5) * 0.5
            if ragged > 1 or (frame == FLARE_FRAMES - 1 and (x * 3 + y) % 4):
                continue
            image.set(x, y, generators.dither(ramp, (1 - ragged) * (1.2 - frame * 0.25), x, y))
    return image


def crack(frame):
    """12x12: a glowing crack on a wounded crystal beast; two frames flicker."""
    image = Image(12, 12)
    points = [(1, 2), (4, 5), (3, 8), (7, 7), (10, 11)] if frame else [(2, 1), (5, 4), (6, 8), (9, 9), (11, 6)]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        draw.line(image, ax, ay, bx, by, "white" if frame else "cyan8")
        draw.line(image, ax + 1, ay, bx + 1, by, "cyan6")
    return image


CATALOGUE = catalogues.rows(FOLDER, (
    (JELLY, FLASH, "c_jelly"), (FISH, ROTATED, "c_fish"), (URCHIN, FLASH, "c_urchin"), (RAY, ROTATED, "c_ray"),
    (SPIRE, FLASH, "c_spire"), (EEL_HEAD, ROTATED, "c_eel_head"), (EEL_RING, ROTATED, "c_eel_ring"),
    (SPINNER, FLASH, "c_spinner"), (ARM, ROTATED, "c_arm"), (NAUTILUS, FLASH, "c_nautilus"),
    (NAUTILUS_WRECK, PLAIN, "c_nautilus_wreck"), (POLYP, FLASH, "c_polyp"), (SENTINEL, FLASH, "c_sentinel"),
    (SENTINEL_WRECK, PLAIN, "c_sentinel_wreck"), (PRISM, FLASH, "c_prism"), (SHARD, PLAIN, "c_shard"),
    (PEARL, PLAIN, "c_pearl"), (CHIP, ROTATED, "c_chip"), (MITE, ROTATED, "c_mite"), (CRACK, PLAIN, "c_crack%d", 2),
    (FLARE, PLAIN, "c_flare%d", FLARE_FRAMES)))


def pictures():
    """{picture name: Image} of level C's sprites."""
    return catalogues.picture_set({
        "c_jelly": jelly(), "c_fish": fish(), "c_urchin": urchin(), "c_ray": ray(), "c_spire": spire(),
        "c_eel_head": eel_head(), "c_eel_ring": eel_ring(), "c_spinner": spinner(), "c_arm": arm(),
        "c_nautilus": nautilus(), "c_polyp": polyp(), "c_sentinel": sentinel(), "c_prism": prism(),
        "c_shard": shard(), "c_pearl": sprites.glow_disc(8, ["rose3", "rose5", "rose6", "rose7"], "white"),
        "c_chip": chip(), "c_mite": mite(), "c_crack0": crack(0), "c_crack1": crack(1),
    }, ("c_nautilus", "c_sentinel"), catalogues.frames("c_flare%d", FLARE_FRAMES, flare))
