"""Level B's sprite catalogue (level/levelB/levelBspr.dat): the canyon's growths and beasts, drawn as living hulls.

Creatures are painted with the hull painter (hulls.paint: raised plates lit
from the top left) in flesh, carapace and bark ramps, then given veins,
glowing nodules and eyes. They are magenta, teal, lime and violet so they
stand out against the rust and sand of the canyon. Everything faces down the
screen; the sprites that turn to aim (effect 3) rest at heading 0. Those that
flash when hit carry effect 1 here, in the level's own file.
"""
import math

from kivcontent import catalogues, draw, generators, hulls, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.png import Image

FOLDER = "levelB"
BLANK_SPRITE = sprites.BLANK

POD, POD_DIM, WASP, BEETLE, BLOOM, BLOOM_OPEN, WORM_HEAD, WORM_RING = range(121, 129)
HAULER, THORN, CRAB, CRAB_WRECK, CLAW, MOTHER, MOTHER_WRECK, PETAL = range(129, 137)
SEED, SPIT, GOO, SEEDLING = range(137, 141)
BURST = 141  # 141..144
BURST_FRAMES = 4
VENT = 145  # 145, 146

FLESH = ["magenta1", "magenta2", "magenta3", "rose3", "rose4", "rose5", "rose6", "rose7"]
CARAPACE = ["navy1", "teal1", "teal2", "teal3", "teal4", "teal5", "teal6", "teal7"]
BARK = ["dusk0", "dusk1", "dusk2", "dusk3", "dusk4", "dusk5", "dusk6"]
LEAF = ["olive1", "olive2", "lime2", "lime3", "lime4", "lime5", "lime6"]
WING = ["violet1", "violet2", "violet3", "violet4", "violet5", "violet6"]
SAP_LAMP = ["lime3", "lime5", "lime6", "lime7", "white"]
EYE_LAMP = ["blood5", "red4", "red6", "red8", "white"]
GOLD_LAMP = ["gold4", "gold6", "gold7", "pale_yellow"]
OUTLINE = "magenta0"


def living(image, shape, ramp, seed, texture=0.22, rim=2, outline=OUTLINE):
    """A creature's part: a raised, mottled plate."""
    hulls.paint(image, shape, ramp, rim=rim, outline=outline, texture=texture, seed=seed, period=32)


def veins(image, shape, colour, seed, count=3):
    """Dark veins wandering across a part, inside its outline."""
    rng = generators.Random(seed)
    inside = shape.pixels - shape.edge()
    if not inside:
        return
    points = sorted(inside)
    for _ in range(count):
        x, y = points[rng.below(len(points))]
        a = rng.unit() * 2 * math.pi
        for _ in range(10 + rng.below(10)):
            if (x, y) not in inside:
                break
            image.set(x, y, ix(colour))
            a += (rng.unit() - 0.5) * 1.2
            x, y = int(round(x + math.cos(a))), int(round(y + math.sin(a)))


def nodules(image, shape, ramp, seed, count, radius=1.4):
    rng = generators.Random(seed)
    inside = sorted(shape.pixels - shape.edge())
    for _ in range(count):
        x, y = inside[rng.below(len(inside))]
        hulls.light(image, x + 0.5, y + 0.5, ramp, radius)


def legs(image, w, pairs, top, gap, length, ramp, spread=1.0):
    """Pairs of jointed legs out to both sides, drawn under the body."""
    for k in range(pairs):
        y = top + k * gap
        for side in (-1, 1):
            x0 = w / 2 + side * 4
            knee = (w / 2 + side * length * 0.6 * spread, y - 3 + k)
            foot = (w / 2 + side * length * spread, y + 4 + k * 2)
            for (ax, ay), (bx, by) in (((x0, y), knee), (knee, foot)):
                draw.line(image, int(ax), int(ay), int(bx), int(by), ramp[1])
                draw.line(image, int(ax), int(ay) + 1, int(bx), int(by) + 1, ramp[0])


def pod(lit):
    """16x16: a floating spore pod, its sac glowing or dim."""
    image = Image(16, 16)
    body = Shape.ellipse(8, 8.5, 6.6, 7.2)
    living(image, body, FLESH, 16)
    for k in range(5):
        x = 4 + k * 2
        draw.line(image, x, 2, 8, 8, "magenta2")
    hulls.light(image, 8, 9, SAP_LAMP if lit else ["olive1", "lime2", "lime3"], 3.4 if lit else 2.6)
    for x, y in ((4, 12), (12, 12), (8, 14)):
        image.set(x, y, ix("rose7"))
    return image


def wasp():
    """20x20: a canyon wasp: violet wings, a lime-striped body, a stinger pointing down."""
    w = 20
    image = Image(w, w)
    wings = Shape.mirrored_polygon([(1, 2), (0, 9), (7, 11), (8, 4)], w, w)
    living(image, wings, WING, 20, texture=0.1, rim=1)
    body = Shape.mirrored_polygon([(8, 1), (7, 8), (8, 15), (10, 20)], w, w)
    living(image, body, LEAF, 21)
    for y in (7, 10, 13):
        draw.hline(image, 8, 11, y, "olive1")
    for x in (7.5, 12.5):
        hulls.light(image, x, 3.5, EYE_LAMP, 1.4)
    return image


def beetle():
    """28x24: a rust beetle with a split teal carapace and six legs."""
    w, h = 28, 24
    image = Image(w, h)
    legs(image, w, 3, 8, 5, 13, ["navy0", "teal2"])
    shell = Shape.mirrored_polygon([(8, 2), (4, 8), (4, 17), (9, 22), (14, 23)], w, h)
    living(image, shell, CARAPACE, 28)
    hulls.seam(image, shell, 14, 6, 14, 22, dark="navy1", light="teal6")
    head = Shape.ellipse(14, 4, 5, 3.6)
    living(image, head, FLESH[:6], 29, rim=1)
    for x in (11.5, 16.5):
        hulls.light(image, x, 4, EYE_LAMP, 1.3)
    nodules(image, shell, GOLD_LAMP, 30, 4, 1.2)
    return image


def bloom(opened):
    """28x28: a thorn bloom rooted in the rock: rose petals round a golden mouth, open or closed."""
    w = 28
    image = Image(w, w)
    petals = 6
    reach = 13.5 if opened else 10.5
    for k in range(petals):
        a = k * 2 * math.pi / petals + (0.26 if opened else 0.0)
        tip = (14 + math.cos(a) * reach, 14 + math.sin(a) * reach)
        side = (math.cos(a + math.pi / 2) * 4.2, math.sin(a + math.pi / 2) * 4.2)
        root = (14 + math.cos(a) * 4, 14 + math.sin(a) * 4)
        petal = Shape.polygon([(root[0] + side[0], root[1] + side[1]), tip, (root[0] - side[0], root[1] - side[1])],
                              w, w)
        living(image, petal, FLESH, 40 + k, texture=0.1, rim=1)
    heart = Shape.ellipse(14, 14, 5.5 if opened else 4.5, 5.5 if opened else 4.5)
    living(image, heart, ["brown2", "gold3", "gold4", "gold5", "gold6"], 47, rim=1)
    hulls.light(image, 14, 14, SAP_LAMP if opened else ["olive1", "lime3", "lime5"], 3.0 if opened else 2.0)
    return image


def worm_head():
    """20x20: the sandworm's head: a ringed maw of teeth, facing down."""
    w = 20
    image = Image(w, w)
    head = Shape.mirrored_polygon([(6, 0), (2, 6), (3, 14), (7, 19), (10, 20)], w, w)
    living(image, head, ["brown1", "brown2", "sand2", "sand3", "sand4", "sand5", "sand6"], 50)
    maw = Shape.ellipse(10, 13, 4.5, 4)
    living(image, maw, ["magenta0", "magenta1", "magenta2", "rose3"], 51, rim=1)
    for k in range(6):
        a = k * math.pi / 3
        image.set(int(10 + math.cos(a) * 3.2), int(13 + math.sin(a) * 2.8), ix("sand7"))
    for y in (3, 6):
        draw.hline(image, 5, 14, y, "brown2")
    return image


def worm_ring():
    """16x16: a ringed, armoured segment of the sandworm's body."""
    w = 16
    image = Image(w, w)
    ring = Shape.ellipse(8, 8, 7.2, 6.6)
    living(image, ring, ["brown1", "brown2", "sand2", "sand3", "sand4", "sand5", "sand6"], 52)
    for y in (4, 8, 12):
        hulls.seam(image, ring, 2, y, 13, y, dark="brown2", light="sand6")
    nodules(image, ring, ["magenta2", "rose5", "rose7"], 53, 2, 1.3)
    return image


def hauler():
    """48x40: a bark hauler: a gnarled armoured back with two thorn-gun sockets and grasping legs."""
    w, h = 48, 40
    image = Image(w, h)
    legs(image, w, 4, 8, 7, 23, ["magenta0", "dusk2"])
    back = Shape.mirrored_polygon([(12, 2), (6, 10), (6, 28), (14, 37), (24, 39)], w, h)
    living(image, back, BARK, 48, texture=0.3)
    veins(image, back, "dusk1", 49, 6)
    for cx in (16, 32):
        living(image, Shape.ellipse(cx, 22, 6, 6), FLESH[:6], cx, rim=1)
    hulls.light(image, 24, 8, EYE_LAMP, 2.2)
    nodules(image, back, SAP_LAMP, 50, 6, 1.3)
    return image


def thorn():
    """16x16: a thorn gun: a bulb with a long spine pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    spine = Shape.polygon([(6, 8), (8, 16), (10, 8)], w, w)
    living(image, spine, ["olive1", "olive3", "olive5", "olive6", "olive7"], 60, rim=1)
    bulb = Shape.ellipse(8, 6, 5.2, 5.2)
    living(image, bulb, FLESH, 61)
    hulls.light(image, 8, 5.5, SAP_LAMP, 1.7)
    return image


def crab():
    """88x60: the thorn crab: a broad spiked teal shell with a rose underbelly, eyes on stalks."""
    w, h = 88, 60
    image = Image(w, h)
    legs(image, w, 4, 16, 9, 44, ["navy0", "teal2"])
    shell = Shape.mirrored_polygon([(22, 4), (12, 14), (10, 36), (22, 52), (36, 58), (44, 59)], w, h)
    living(image, shell, CARAPACE, 88, texture=0.3)
    for k in range(7):
        x = 16 + k * 9
        spike = Shape.polygon([(x - 3, 10 + abs(k - 3)), (x, 1 + abs(k - 3) * 2), (x + 3, 10 + abs(k - 3))], w, h)
        living(image, spike, ["navy1", "ice2", "ice4", "ice6", "ice7"], 90 + k, rim=1)
    belly = Shape.ellipse(44, 40, 18, 11)
    living(image, belly, FLESH, 89)
    veins(image, belly, "magenta1", 91, 4)
    hulls.seam(image, shell, 44, 8, 44, 28, dark="navy1", light="teal6")
    for cx in (34, 54):
        draw.line(image, cx, 30, cx + (cx - 44) // 3, 20, "teal1")
        hulls.light(image, cx + (cx - 44) / 3, 19, EYE_LAMP, 2.6)
    nodules(image, shell, GOLD_LAMP, 92, 8, 1.4)
    return image


def claw():
    """32x28: a crab claw: a heavy pincer opening downward."""
    w, h = 32, 28
    image = Image(w, h)
    arm = Shape.ellipse(16, 9, 10, 8)
    living(image, arm, CARAPACE, 32)
    for side in (-1, 1):
        pincer = Shape.polygon([(16 + side * 2, 12), (16 + side * 12, 14), (16 + side * 5, 27)], w, h)
        living(image, pincer, ["navy1", "ice2", "ice3", "ice5", "ice6", "ice7"], 33 + side, rim=1)
    hulls.light(image, 16, 8, SAP_LAMP, 2.0)
    return image


def mother():
    """120x92: the bloom mother: a vast flower of flesh with a glowing heart, thorned leaves and a crown."""
    w, h = 120, 92
    image = Image(w, h)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        tip = (60 + math.cos(a) * 58, 46 + math.sin(a) * 44)
        side = (math.cos(a + math.pi / 2) * 12, math.sin(a + math.pi / 2) * 10)
        root = (60 + math.cos(a) * 14, 46 + math.sin(a) * 12)
        leaf = Shape.polygon([(root[0] + side[0], root[1] + side[1]), tip, (root[0] - side[0], root[1] - side[1])],
                             w, h)
        living(image, leaf, LEAF if k % 2 else BARK, 120 + k, texture=0.2)
        veins(image, leaf, "olive1" if k % 2 else "dusk1", 130 + k, 2)
    body = Shape.ellipse(60, 46, 34, 30)
    living(image, body, FLESH, 121, texture=0.3)
    veins(image, body, "magenta1", 122, 8)
    crown = Shape.ellipse(60, 44, 18, 16)
    living(image, crown, ["violet1", "violet2", "violet3", "violet4", "violet5", "violet6"], 123)
    hulls.light(image, 60, 44, SAP_LAMP, 10.5)
    nodules(image, body - crown, GOLD_LAMP, 124, 10, 1.6)
    for x, y in ((38, 70), (82, 70), (60, 80)):
        hulls.light(image, x, y, EYE_LAMP, 2.0)
    return image


def petal():
    """28x28: a seed petal: a cupped pod with a row of seed mouths opening downward."""
    w = 28
    image = Image(w, w)
    cup = Shape.mirrored_polygon([(6, 2), (2, 12), (6, 24), (14, 27)], w, w)
    living(image, cup, FLESH, 140)
    inner = Shape.mirrored_polygon([(9, 8), (7, 15), (10, 22), (14, 24)], w, w)
    living(image, inner, ["olive1", "lime2", "lime4", "lime5", "lime6"], 141, rim=1)
    for x in (10, 14, 18):
        hulls.light(image, x, 21, GOLD_LAMP, 1.5)
    return image


def seedling():
    """14x14: a winged seedling that turns at the ship."""
    w = 14
    image = Image(w, w)
    wings = Shape.mirrored_polygon([(0, 1), (1, 7), (6, 6)], w, w)
    living(image, wings, WING, 150, texture=0.0, rim=1)
    body = Shape.ellipse(7, 8, 3.5, 5)
    living(image, body, LEAF, 151, rim=1)
    hulls.light(image, 7, 11, EYE_LAMP, 1.3)
    return image


def goo():
    """10x10: a torn husk fragment, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    chunk = Shape.polygon([(1, 3), (5, 0), (9, 3), (8, 8), (3, 9), (0, 6)], w, w)
    living(image, chunk, FLESH[:6], 10, texture=0.0, rim=1)
    image.set(5, 4, ix("lime6"))
    return image


def burst(frame, size=32, seed=0xB0B):
    """Frame n of a spore burst: a pink and lime cloud swelling, thinning to ochre haze."""
    image = Image(size, size)
    radius = (5 + frame * 3.2) * size / 32
    fresh = [ix(n) for n in ("magenta3", "rose5", "rose6", "lime5", "lime6", "pale_yellow")]
    haze = [ix(n) for n in ("brown3", "sand4", "sand5", "sand6")]
    noise = generators.value_noise(size, size, 4, 4, seed + frame)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            ragged = math.hypot(x - c, y - c) / radius + (noise[y][x] - 0.5) * 0.7
            if ragged > 1 or (frame == BURST_FRAMES - 1 and (x + y) % 2):
                continue
            if frame >= 2 and ragged > 0.5:
                image.set(x, y, generators.dither(haze, 1 - ragged, x, y))
            elif not (frame == BURST_FRAMES - 1 and ragged < 0.4):
                image.set(x, y, generators.dither(fresh, (1 - ragged) * (1.2 - frame * 0.25), x, y))
    return image


def vent(frame):
    """12x12: a spore vent bursting open on a wounded beast; two frames puff."""
    w = 12
    image = Image(w, w)
    living(image, Shape.ellipse(6, 6, 4.5, 4), FLESH[:5], 170, texture=0.0, rim=1)
    hulls.light(image, 6, 6, SAP_LAMP if frame else ["olive2", "lime4", "lime6"], 3.5 if frame else 2.4)
    if frame:
        for x, y in ((2, 1), (9, 2), (1, 9), (10, 10)):
            image.set(x, y, ix("lime6"))
    return image


CATALOGUE = catalogues.rows(FOLDER, (
    (POD, FLASH, "b_pod"), (POD_DIM, FLASH, "b_pod_dim"), (WASP, ROTATED, "b_wasp"), (BEETLE, FLASH, "b_beetle"),
    (BLOOM, FLASH, "b_bloom"), (BLOOM_OPEN, FLASH, "b_bloom_open"), (WORM_HEAD, ROTATED, "b_worm_head"),
    (WORM_RING, ROTATED, "b_worm_ring"), (HAULER, FLASH, "b_hauler"), (THORN, ROTATED, "b_thorn"),
    (CRAB, FLASH, "b_crab"), (CRAB_WRECK, PLAIN, "b_crab_wreck"), (CLAW, FLASH, "b_claw"),
    (MOTHER, FLASH, "b_mother"), (MOTHER_WRECK, PLAIN, "b_mother_wreck"), (PETAL, FLASH, "b_petal"),
    (SEED, PLAIN, "b_seed"), (SPIT, PLAIN, "b_spit"), (GOO, ROTATED, "b_goo"), (SEEDLING, ROTATED, "b_seedling"),
    (VENT, PLAIN, "b_vent%d", 2), (BURST, PLAIN, "b_burst%d", BURST_FRAMES)))


def pictures():
    """{picture name: Image} of level B's sprites."""
    return catalogues.picture_set({
        "b_pod": pod(True), "b_pod_dim": pod(False), "b_wasp": wasp(), "b_beetle": beetle(),
        "b_bloom": bloom(False), "b_bloom_open": bloom(True), "b_worm_head": worm_head(), "b_worm_ring": worm_ring(),
        "b_hauler": hauler(), "b_thorn": thorn(), "b_crab": crab(), "b_claw": claw(), "b_mother": mother(),
        "b_petal": petal(),
        "b_seed": sprites.glow_disc(10, ["olive3", "lime5", "lime6", "lime7"], "white"),
        "b_spit": sprites.glow_disc(6, ["magenta4", "rose6", "rose7"], "white"),
        "b_goo": goo(), "b_seedling": seedling(), "b_vent0": vent(0), "b_vent1": vent(1),
    }, ("b_crab", "b_mother"), catalogues.frames("b_burst%d", BURST_FRAMES, burst))
