"""Level H's creatures and machines, drawn from hull parts: the core dwellers, the magma leech, the magma heart.

Everything faces down the screen (toward the ship). The dwellers of the
deep core are dark basalt shells split by glowing magma seams, with magenta
and gold lights, so they read clearly against the dark violet void. The
shape helpers at the top (orb, dart, manta, blast) take their ramps as
arguments; level K draws its own machines with them in other shapes and
colours.
"""
import math

from kivcontent import generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.png import Image

BASALT = ["dusk0", "dusk1", "dusk2", "dusk3", "dusk4", "dusk5", "dusk6"]
OBSIDIAN = ["navy1", "violet0", "violet1", "violet2", "violet3", "violet4", "violet5"]
CRUST = ["warm0", "warm1", "warm2", "warm3", "warm4", "warm5", "warm6"]
MAGMA = ["blood5", "red4", "red6", "orange6", "gold7", "pale_yellow"]
MAGMA_LAMP = ["red4", "orange6", "gold8", "white"]
PINK_LAMP = ["magenta3", "magenta6", "magenta8", "white"]
GOLD = ["gold1", "gold2", "gold3", "gold4", "gold5", "gold6", "gold7"]


def glow_seams(image, shape, seed, ramp=MAGMA, threshold=0.62, width=0.05):
    """Cracks of glowing magma across a shell: the ridges of a noise field, brightest at their middle."""
    noise = generators.fractal_noise(64, 64, 3, 3, seed, 2)
    steps = [ix(n) for n in ramp]
    for x, y in shape.pixels - shape.edge():
        v = noise[y % 64][x % 64]
        d = abs(v - threshold)
        if d < width:
            image.set(x, y, generators.dither(steps, 1 - d / width, x, y))


def orb(size, shell, core_ramp, core_radius, spikes=0, spike_ramp=None, seed=1):
    """A round creature: a lit shell, a glowing core, optional spikes round it."""
    image = Image(size, size)
    c = (size - 1) / 2
    for k in range(spikes):
        a = k * 2 * math.pi / spikes + 0.3
        tip = (c + 0.5 + math.cos(a) * size * 0.49, c + 0.5 + math.sin(a) * size * 0.49)
        side = (math.cos(a + math.pi / 2) * 2.0, math.sin(a + math.pi / 2) * 2.0)
        root = (c + 0.5 + math.cos(a) * size * 0.25, c + 0.5 + math.sin(a) * size * 0.25)
        spike = Shape.polygon([(root[0] + side[0], root[1] + side[1]), tip, (root[0] - side[0], root[1] - side[1])],
                              size, size)
        hulls.paint(image, spike, spike_ramp or shell[2:], rim=1, outline=None)
    body = Shape.ellipse(c + 0.5, c + 0.5, size * 0.36, size * 0.36)
    hulls.paint(image, body, shell, rim=2, texture=0.15, seed=seed)
    hulls.light(image, c + 0.5, c + 0.5, core_ramp, core_radius)
    return image


def wisp(bright):
    """18x18: a glowing ember with three flame tails, bright or dimmer."""
    size = 18
    image = Image(size, size)
    ramp = MAGMA if bright else MAGMA[:-1]
    for k in range(3):
        a = math.pi * (1.5 + (k - 1) * 0.45)
        for r in range(4, 9):
            hulls.light(image, 9 + math.cos(a) * r, 9 + math.sin(a) * r, ramp[:3], 2.2 - r * 0.18)
    shell = Shape.ellipse(9, 10, 5.5, 5.5)
    hulls.paint(image, shell, BASALT[1:], rim=1)
    hulls.light(image, 9, 10, ramp[1:], 4.3 if bright else 3.6)
    return image


def dart(w, h, body_ramp, wing_ramp, seam, lamp, wing=((3, 1), (1, 11), (9, 15), (9, 4))):
    """A slim dart nose down: swept wings, a ridged body, a lit eye; drawn to be turned to its heading."""
    image = Image(w, h)
    hulls.paint(image, Shape.mirrored_polygon(list(wing), w, h), wing_ramp, rim=1)
    body = Shape.mirrored_polygon([(w // 2 - 4, 0), (w // 2 - 5, 9), (w // 2 - 2, h - 5), (w // 2, h)], w, h)
    hulls.paint(image, body, body_ramp, texture=0.1, seed=w + h)
    hulls.seam(image, body, w // 2, 3, w // 2, h - 8, dark=seam[0], light=seam[1])
    hulls.light(image, w / 2, h - 7, lamp, 2.2)
    hulls.light(image, w / 2, 2, MAGMA_LAMP, 1.8)
    return image


def skimmer():
    """24x24: a basalt dart with gold wings and a magenta eye."""
    return dart(24, 24, BASALT[1:], GOLD, ("red4", "orange6"), PINK_LAMP)


def spitter():
    """36x30: a squat shell with two magma vents at the front and a cracked back."""
    w, h = 36, 30
    image = Image(w, h)
    legs = Shape.mirrored_polygon([(1, 6), (0, 20), (5, 28), (9, 20), (9, 8)], w, h)
    hulls.paint(image, legs, OBSIDIAN[1:], rim=1)
    shell = Shape.mirrored_polygon([(12, 1), (7, 8), (7, 22), (12, 29), (18, 29)], w, h)
    hulls.paint(image, shell, CRUST, texture=0.2, seed=36)
    glow_seams(image, shell, 0x5917)
    for x in (13, 23):
        hulls.paint(image, Shape.ellipse(x, 24, 3.2, 3.2), BASALT[:5], rim=1)
        hulls.light(image, x, 24, MAGMA_LAMP, 2.2)
    hulls.light(image, 18, 12, PINK_LAMP, 2.5)
    return image


def mine(lit):
    """22x22: a spiked lump of crust, its vent lit on one frame and dim on the other."""
    core = MAGMA_LAMP if lit else ["blood5", "red4", "orange5"]
    return orb(22, CRUST, core, 3.6 if lit else 3.0, spikes=7, spike_ramp=["warm3", "warm5", "gold6", "gold8"],
               seed=22)


def manta(w, h, wing_ramp, body_ramp, lamps, seed):
    """A wide flat glider: swept wings with lit tips, a raised body and two eyes at the front."""
    image = Image(w, h)
    wings = Shape.mirrored_polygon([(0, 4), (4, 12), (12, h - 6), (w // 2 - 4, h - 2)], w, h) | \
        Shape.mirrored_polygon([(w // 2 - 10, 2), (0, 4), (w // 2 - 2, h - 10)], w, h)
    hulls.paint(image, wings, wing_ramp, rim=2, texture=0.12, seed=seed)
    body = Shape.ellipse(w / 2, h / 2, w * 0.16, h * 0.42)
    hulls.paint(image, body, body_ramp, rim=2)
    hulls.seam(image, wings, 6, 7, w // 2 - 6, h - 8)
    hulls.seam(image, wings.mirrored(w), w - 7, 7, w // 2 + 5, h - 8)
    for x in (w / 2 - 3, w / 2 + 3):
        hulls.light(image, x, h - 7, lamps, 1.8)
    for x in (2.5, w - 2.5):
        hulls.light(image, x, 5, lamps, 1.6)
    return image


def ray():
    """44x30: a void ray of dark violet with magenta-lit wing tips."""
    return manta(44, 30, OBSIDIAN, BASALT[2:], PINK_LAMP, 44)


def carrier():
    """52x44: a basalt barge with a magma furnace and a turret ring."""
    w, h = 52, 44
    image = Image(w, h)
    clamps = Shape.mirrored_polygon([(1, 12), (1, 36), (6, 42), (9, 32), (9, 14)], w, h)
    hulls.paint(image, clamps, OBSIDIAN[1:], rim=1)
    hull = Shape.mirrored_polygon([(10, 2), (7, 10), (8, 32), (15, 42), (20, 43)], w, h)
    hulls.paint(image, hull, CRUST, texture=0.18, seed=52)
    glow_seams(image, hull, 0xCA41, threshold=0.55)
    hulls.paint(image, Shape.ellipse(26, 20, 10, 10), BASALT[1:6], rim=2)
    hulls.paint(image, Shape.ellipse(26, 20, 6.5, 6.5), ["grey1", "grey2", "grey3"], rim=1)
    hulls.paint(image, Shape.rect(18, 34, 33, 39), BASALT[:5], rim=1)
    for x in (21, 26, 31):
        hulls.light(image, x, 37, MAGMA_LAMP, 2.0)
    for x in (4, 47):
        hulls.light(image, x, 24, PINK_LAMP, 1.4)
    return image


def turret():
    """16x16: an obsidian gun turret seen from above, its barrel pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    hulls.paint(image, Shape.rect(6, 8, 9, 15), GOLD[2:], rim=1, outline="grey1")
    hulls.paint(image, Shape.ellipse(8, 6, 5.2, 5.2), OBSIDIAN[1:], rim=2)
    hulls.light(image, 8, 5.5, MAGMA_LAMP, 1.6)
    return image


def snake_head():
    """22x22: the lava serpent's head with crust mandibles and glowing eyes, facing down."""
    w = 22
    image = Image(w, w)
    jaws = Shape.mirrored_polygon([(3, 10), (2, 16), (6, 22), (9, 15)], w, w)
    head = Shape.mirrored_polygon([(7, 0), (3, 6), (4, 14), (8, 19), (11, 21)], w, w)
    hulls.paint(image, jaws, GOLD[1:6], rim=1)
    hulls.paint(image, head, CRUST, texture=0.12, seed=21)
    glow_seams(image, head, 0x5A4E, threshold=0.5, width=0.06)
    for x in (7, 15):
        hulls.light(image, x, 12, MAGMA_LAMP, 1.7)
    return image


def snake_ring():
    """16x16: a crust ring of the serpent's body with a magma core."""
    w = 16
    image = Image(w, w)
    ring = Shape.ellipse(8, 8, 7.2, 6.6)
    hulls.paint(image, ring, CRUST, rim=2)
    hulls.light(image, 8, 8, MAGMA_LAMP, 3.0)
    return image


def leech():
    """88x60: the magma leech: a ribbed crust body with a round glowing maw and feelers."""
    w, h = 88, 60
    image = Image(w, h)
    feelers = Shape.mirrored_polygon([(2, 22), (0, 46), (8, 59), (14, 46), (18, 26)], w, h)
    hulls.paint(image, feelers, OBSIDIAN[1:], rim=2, texture=0.2, seed=88)
    body = Shape.mirrored_polygon([(24, 1), (14, 10), (14, 40), (26, 54), (36, 59)], w, h)
    hulls.paint(image, body, CRUST, texture=0.2, seed=89)
    for y in (12, 20, 28):
        hulls.seam(image, body, 18, y, 69, y, dark="warm1", light="warm5")
    glow_seams(image, body, 0x1EEC, threshold=0.5, width=0.04)
    maw = Shape.ellipse(44, 42, 11, 9)
    hulls.paint(image, maw, BASALT[:5], rim=2)
    hulls.light(image, 44, 42, MAGMA, 8.0)
    for x in (30, 58):
        hulls.light(image, x, 16, PINK_LAMP, 2.2)
    return image


def plate():
    """24x20: an armour plate of the leech with a gold rim and a glob vent."""
    w, h = 24, 20
    image = Image(w, h)
    shell = Shape.polygon([(2, 2), (21, 2), (23, 10), (17, 19), (6, 19), (0, 10)], w, h)
    hulls.paint(image, shell, GOLD, rim=2, texture=0.15, seed=24)
    hulls.paint(image, Shape.ellipse(12, 11, 4.5, 4.5), BASALT[:5], rim=1)
    hulls.light(image, 12, 11, MAGMA_LAMP, 2.6)
    return image


def heart():
    """120x96: the magma heart: a huge molten core in a cage of crust ribs, cannon mounts at its sides."""
    w, h = 120, 96
    image = Image(w, h)
    ribs = Shape()
    for k in range(5):
        a = math.pi * (0.15 + k * 0.175)
        for side in (-1, 1):
            x0 = 60 + side * math.cos(a) * 34
            y0 = 46 + math.sin(a - math.pi / 2) * 30
            x1 = 60 + side * math.cos(a) * 58
            y1 = 46 + math.sin(a - math.pi / 2) * 46
            dx, dy = -(y1 - y0), x1 - x0
            n = math.hypot(dx, dy) or 1
            dx, dy = dx / n * 3.5, dy / n * 3.5
            ribs = ribs | Shape.polygon([(x0 + dx, y0 + dy), (x1 + dx * 0.5, y1 + dy * 0.5),
                                         (x1 - dx * 0.5, y1 - dy * 0.5), (x0 - dx, y0 - dy)], w, h)
    hulls.paint(image, ribs, CRUST, rim=2, texture=0.2, seed=120)
    mantle = Shape.ellipse(60, 48, 40, 38)
    hulls.paint(image, mantle, OBSIDIAN, rim=3, texture=0.15, seed=121)
    glow_seams(image, mantle, 0x4EA7, threshold=0.45, width=0.05)
    core = Shape.ellipse(60, 48, 22, 22)
    hulls.paint(image, core, BASALT[:5], rim=2)
    hulls.light(image, 60, 48, MAGMA, 20.0)
    hulls.light(image, 60, 48, ["gold7", "pale_yellow", "white"], 6.0)
    for cx in (16, 104):
        hulls.paint(image, Shape.ellipse(cx, 70, 9, 9), BASALT[1:6], rim=2)
    for x, y in ((38, 18), (82, 18), (30, 80), (90, 80)):
        hulls.light(image, x, y, PINK_LAMP, 2.2)
    return image


def cannon():
    """26x28: a crust cannon with a glowing triple muzzle pointing down."""
    w, h = 26, 28
    image = Image(w, h)
    for x in (7, 12, 17):
        hulls.paint(image, Shape.rect(x, 14, x + 2, 27), GOLD[1:6], rim=1)
    shell = Shape.ellipse(13, 12, 11, 11)
    hulls.paint(image, shell, CRUST, texture=0.12, seed=26)
    hulls.paint(image, Shape.ellipse(13, 12, 5, 5), OBSIDIAN[1:6], rim=1)
    hulls.light(image, 13, 12, MAGMA_LAMP, 2.6)
    return image


def vent():
    """16x16: a torn vent in the heart's hide, spitting light."""
    return orb(16, BASALT[:6], MAGMA_LAMP, 3.4, spikes=5, spike_ramp=["red4", "orange6", "gold7"], seed=16)


def moon():
    """14x14: a small molten moon, crusted on its dark side."""
    image = Image(14, 14)
    hulls.paint(image, Shape.ellipse(7, 7, 6.2, 6.2), CRUST[1:], rim=2)
    hulls.light(image, 6, 6, MAGMA, 4.2)
    return image


def shard():
    """10x10: a tumbling shard of crust with a glowing edge."""
    w = 10
    image = Image(w, w)
    piece = Shape.polygon([(1, 4), (6, 0), (9, 3), (7, 8), (3, 9), (0, 7)], w, w)
    hulls.paint(image, piece, CRUST[1:], rim=1, outline="warm0")
    image.set(6, 2, ix("orange6"))
    image.set(7, 3, ix("gold7"))
    return image


def flame(frame):
    """12x12: a gout of magma from a torn vent; two frames flicker."""
    w = 12
    image = Image(w, w)
    rng = generators.Random(0xF1A8 + frame)
    ramp = [ix(n) for n in ("blood5", "red4", "red6", "orange6", "gold7", "pale_yellow")]
    for y in range(w):
        for x in range(w):
            u = (x - 5.5) / (3.2 + (w - y) * 0.18)
            v = (y - (3 + frame)) / 8.5
            d = u * u + abs(v) ** 1.6 * (1.0 if v > 0 else 3.0) + (rng.unit() - 0.5) * 0.3
            if d < 1.0:
                image.set(x, y, generators.dither(ramp, 1.0 - d, x, y))
    return image


def blast(frame, size, ramp, smoke, seed, frames=4):
    """Frame n of a big blast: it swells, cools along the ramp and breaks into smoke."""
    image = Image(size, size)
    radius = (4 + frame * 2.6) * size / 24
    heat = 1 - frame / (frames - 0.5)
    fire = [ix(n) for n in ramp]
    smoke = [ix(n) for n in smoke]
    noise = generators.value_noise(size, size, 4, 4, seed + frame)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            ragged = math.hypot(x - c, y - c) / radius + (noise[y][x] - 0.5) * 0.6
            if ragged > 1:
                continue
            if frame >= 2 and ragged > 0.55:
                image.set(x, y, generators.dither(smoke, 1 - ragged, x, y))
            elif not (frame == frames - 1 and ragged < 0.35):
                image.set(x, y, generators.dither(fire, (1 - ragged) * (0.5 + heat), x, y))
    return image


def glob():
    """10x10: a molten glob with a white-hot middle."""
    image = Image(10, 10)
    hulls.light(image, 5, 5, ["red4", "orange6", "gold7", "pale_yellow", "white"], 4.6)
    return image
