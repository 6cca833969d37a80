"""Level F's sprites: the fire garden's creatures, its living guns, the Cinder Bloom and the Overgrowth.

Everything alive here is grown, not built: moths of ember, seed pods, thorn
guns on woody stems, cinder beetles, fire wasps, lava spitters, a vine
serpent, and the two great plants. They are drawn in greens, magentas and
golds over a field of dark basalt and orange lava, so they stand out from
it. Every creature faces down the screen; those that turn to aim (wasp,
thorn gun, serpent) are drawn so that heading 0 is their rest pose and use
pre-rotated copies; the rest flash when hit (effect 1, in this level's own
catalogue, as the engine rebuilds only the level's brightened copies).
"""
import math

from kivcontent import catalogues, draw, generators, hulls, machines, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.png import Image

FOLDER = "levelF"

LEAF = ["green0", "green1", "green2", "green3", "green4", "lime4", "lime5"]
DARK_LEAF = ["olive0", "green0", "olive1", "green1", "olive2", "green2", "green3"]
PETAL = ["magenta1", "magenta2", "magenta3", "magenta5", "magenta6", "rose6", "rose7"]
BARK = ["warm0", "brown0", "brown1", "brown2", "brown3", "brown4", "brown5"]
SHELL = ["blood2", "red1", "red2", "red3", "orange3", "orange5", "gold6"]
WING = ["orange2", "orange4", "orange5", "gold6", "gold7", "pale_yellow"]
GLOW = ["lime3", "lime5", "lime7", "white"]
HOT = ["red4", "orange6", "gold7", "pale_yellow", "white"]

# Identifiers (the F range of tables/blocks.py).
MOTH, MOTH_FLAP, POD, THORN_GUN, BEETLE, WASP, SPITTER, SPITTER_OPEN = 261, 262, 263, 264, 265, 266, 267, 268
VINE_HEAD, VINE_SEGMENT = 269, 270
BLOOM, BLOOM_WRECK, LEAF_GUN = 271, 272, 273
OVERGROWTH, OVERGROWTH_WRECK, THORN_POD, SEEDLING = 274, 275, 276, 277
SPORE, THORN, EMBER = 278, 279, 280
BLAST = 281  # 281..284
BLAST_FRAMES = catalogues.BLAST_FRAMES
FLAME = 285  # 285, 286
LEAF_BIT = 287

CATALOGUE = catalogues.rows(FOLDER, (
    (MOTH, FLASH, "f_moth"), (MOTH_FLAP, FLASH, "f_moth_flap"), (POD, FLASH, "f_pod"),
    (THORN_GUN, ROTATED, "f_thorn_gun"), (BEETLE, FLASH, "f_beetle"), (WASP, ROTATED, "f_wasp"),
    (SPITTER, FLASH, "f_spitter"), (SPITTER_OPEN, FLASH, "f_spitter_open"), (VINE_HEAD, ROTATED, "f_vine_head"),
    (VINE_SEGMENT, PLAIN, "f_vine_segment"), (BLOOM, FLASH, "f_bloom"), (BLOOM_WRECK, PLAIN, "f_bloom_wreck"),
    (LEAF_GUN, FLASH, "f_leaf_gun"), (OVERGROWTH, FLASH, "f_overgrowth"),
    (OVERGROWTH_WRECK, PLAIN, "f_overgrowth_wreck"), (THORN_POD, FLASH, "f_thorn_pod"),
    (SEEDLING, ROTATED, "f_seedling"),
    (SPORE, ROTATED, "f_spore"),  # round: its pre-turned copies look the same
    (THORN, PLAIN, "f_thorn"),  # long: turned whole at draw time, pre-turned copies would cut it
    (EMBER, ROTATED, "f_ember"), (BLAST, PLAIN, "f_blast%d", BLAST_FRAMES), (FLAME, PLAIN, "f_flame%d", 2),
    (LEAF_BIT, ROTATED, "f_leaf_bit")))


def leaf_shape(cx, cy, length, width, angle, w, h):
    """A pointed leaf from (cx, cy) along the angle (0 = down the picture)."""
    dx, dy = math.sin(angle), math.cos(angle)
    px, py = -dy, dx
    tip = (cx + dx * length, cy + dy * length)
    mid = (cx + dx * length * 0.45, cy + dy * length * 0.45)
    points = [(cx, cy), (mid[0] + px * width, mid[1] + py * width), tip, (mid[0] - px * width, mid[1] - py * width)]
    return Shape.polygon(points, w, h)


def moth(flap):
    """16x16: an ember moth, wings spread (or raised on the flap frame), a glowing body."""
    w = 16
    image = Image(w, w)
    spread = 0.0 if flap else 0.35
    for side in (-1, 1):
        wing = leaf_shape(8, 7, 8, 3.4, side * (1.75 - spread), w, w)
        hulls.paint(image, wing, WING, rim=1, outline="blood4")
        low = leaf_shape(8, 9, 5, 2.2, side * (2.4 - spread), w, w)
        hulls.paint(image, low, SHELL[2:], rim=1, outline="blood4")
    hulls.paint(image, Shape.ellipse(7.5, 8, 1.8, 5), ["warm0", "brown1", "brown3"], rim=1, outline="warm0")
    hulls.light(image, 7.5, 10, HOT, 1.4)
    return image


def pod():
    """20x20: a seed pod of overlapping scales, a green slit glowing where its spores wait."""
    w = 20
    image = Image(w, w)
    hulls.paint(image, Shape.ellipse(10, 10, 8.5, 9.2), BARK, rim=2, texture=0.2, seed=0x90D)
    for y in (5, 9, 13):
        draw.line(image, 4, y, 10, y + 2, "brown0")
        draw.line(image, 10, y + 2, 16, y, "brown0")
    hulls.paint(image, Shape.ellipse(10, 12, 2.2, 4.5), GLOW, rim=0, outline="olive0")
    return image


def thorn_gun():
    """18x18: a thorn gun on its woody knot, the barrel thorn pointing down (heading 0)."""
    w = 18
    image = Image(w, w)
    barrel = Shape.polygon([(7, 9), (11, 9), (9.5, 18), (8.5, 18)], w, w)
    hulls.paint(image, barrel, ["gold2", "gold4", "sand5", "sand7"], rim=1, outline="warm0")
    hulls.paint(image, Shape.ellipse(9, 7, 6.2, 6), BARK, rim=2, texture=0.3, seed=0x7A0)
    for k in range(5):
        a = k * 2 * math.pi / 5 + 0.3
        hulls.paint(image, leaf_shape(9, 7, 8, 1.6, a + math.pi, w, w) - Shape.ellipse(9, 7, 5, 5), DARK_LEAF,
                    rim=1, outline="olive0")
    hulls.light(image, 9, 7, ["magenta3", "magenta6", "rose7"], 2.2)
    return image


def beetle():
    """28x28: a cinder beetle: a cracked red-hot shell split down the middle, six legs, mandibles."""
    w = 28
    image = Image(w, w)
    for k, y in enumerate((9, 14, 19)):
        for side in (-1, 1):
            draw.line(image, 14 + side * 6, y, 14 + side * 13, y + 3 - k * 2, "warm1")
            draw.line(image, 14 + side * 6, y + 1, 14 + side * 13, y + 4 - k * 2, "warm0")
    jaws = Shape.mirrored_polygon([(9, 20), (8, 26), (12, 28), (12, 22)], w, w)
    hulls.paint(image, jaws, BARK[1:], rim=1)
    shell = Shape.mirrored_polygon([(9, 1), (5, 6), (4, 16), (8, 23), (13, 24)], w, w)
    hulls.paint(image, shell, SHELL, rim=2, texture=0.3, seed=0xBEE)
    cracks = generators.fractal_noise(w, w, 2, 2, 0xBEF, 2)
    for x, y in shell.pixels - shell.edge():
        if abs(cracks[y][x] - 0.5) < 0.03:
            image.set(x, y, ix("gold7"))
    draw.vline(image, 14, 2, 22, "warm0")
    hulls.light(image, 10, 22, ["lime3", "lime6"], 1.2)
    hulls.light(image, 17, 22, ["lime3", "lime6"], 1.2)
    return image


def wasp():
    """20x20: a fire wasp, sting pointing down (heading 0), glassy wings, a striped abdomen."""
    w = 20
    image = Image(w, w)
    for side in (-1, 1):
        hulls.paint(image, leaf_shape(10, 7, 9, 3, side * 2.1, w, w), ["cyan1", "teal3", "teal5", "cyan7"],
                    rim=1, outline="teal1")
    body = Shape.ellipse(10, 12, 3.2, 6.5)
    hulls.paint(image, body, SHELL, rim=1)
    for y in (10, 13, 16):
        draw.hline(image, 8, 12, y, "warm0")
    hulls.paint(image, Shape.ellipse(10, 4.5, 2.8, 2.8), BARK[2:], rim=1)
    draw.vline(image, 10, 18, 19, "pale_yellow")
    return image


def spitter(open_mouth):
    """24x24: a lava spitter, a fleshy volcano flower; its mouth glows white-hot when open."""
    w = 24
    image = Image(w, w)
    for k in range(7):
        a = k * 2 * math.pi / 7
        hulls.paint(image, leaf_shape(12, 12, 11.5, 3.5, a, w, w), DARK_LEAF, rim=1, outline="olive0")
    hulls.paint(image, Shape.ellipse(12, 12, 7, 7), PETAL, rim=2, texture=0.2, seed=0x5B)
    mouth = 3.6 if open_mouth else 2.0
    hulls.light(image, 12, 12, HOT if open_mouth else ["blood5", "red4", "orange5"], mouth)
    return image


def vine_head():
    """20x20: the vine serpent's head, a bud with two thorn jaws, facing down."""
    w = 20
    image = Image(w, w)
    for side in (-1, 1):
        hulls.paint(image, leaf_shape(10 + side * 3, 11, 9, 2, side * 0.35, w, w), ["sand3", "sand5", "sand7"],
                    rim=1, outline="warm0")
    hulls.paint(image, Shape.ellipse(10, 8, 7, 7.5), LEAF, rim=2, texture=0.2, seed=0x71)
    for x in (7, 13):
        hulls.light(image, x, 9, ["red4", "red6", "gold8"], 1.5)
    return image


def vine_segment():
    """14x14: one knot of the serpent's vine, with a leaf each side."""
    w = 14
    image = Image(w, w)
    for side in (-1, 1):
        hulls.paint(image, leaf_shape(7, 7, 7, 2, side * 1.57, w, w), DARK_LEAF, rim=1, outline="olive0")
    hulls.paint(image, Shape.ellipse(7, 7, 4.5, 4.5), LEAF, rim=1)
    image.set(6, 5, ix("lime7"))
    return image


def bloom():
    """80x64: the Cinder Bloom: a huge closed flower head of magenta petals on a burning calyx, two leaf
    arms carrying its guns, a heart of fire in the middle."""
    w, h = 80, 64
    image = Image(w, h)
    for side in (-1, 1):
        arm = leaf_shape(40 + side * 10, 26, 36, 9, side * 1.9, w, h)
        hulls.paint(image, arm, LEAF, rim=2, texture=0.25, seed=0xB1)
        hulls.seam(image, arm, 40 + side * 12, 28, 40 + side * 36, 33, dark="green0", light="lime5")
    calyx = Shape.mirrored_polygon([(26, 6), (20, 22), (26, 44), (40, 58)], w, h)
    hulls.paint(image, calyx, DARK_LEAF, rim=2, texture=0.2, seed=0xB2)
    for k in range(8):
        a = k * 2 * math.pi / 8 + 0.2
        petal = leaf_shape(40, 30, 19, 7, a, w, h)
        hulls.paint(image, petal, PETAL, rim=2, texture=0.15, seed=0xB3 + k)
    hulls.paint(image, Shape.ellipse(40, 30, 8, 8), SHELL, rim=1)
    hulls.light(image, 40, 30, HOT, 6)
    return image


def leaf_gun():
    """20x20: a gun grown from a leaf knot: a hard seed shell with a glowing mouth facing down."""
    w = 20
    image = Image(w, w)
    hulls.paint(image, Shape.mirrored_polygon([(6, 1), (3, 9), (6, 17), (10, 20)], w, w), BARK, rim=2)
    hulls.paint(image, Shape.ellipse(10, 9, 4.5, 5.5), DARK_LEAF, rim=1)
    hulls.light(image, 10, 15, ["lime3", "lime5", "lime7", "white"], 2.5)
    return image


def overgrowth():
    """120x96: the Overgrowth: a tangle of trunks and roots round a great eye-flower at its centre, thorn crowns at its
    shoulders, glowing sap veins, burning seed sacs below."""
    w, h = 120, 96
    image = Image(w, h)
    for side in (-1, 1):
        for k, (length, angle) in enumerate(((54, 1.35), (44, 1.8), (36, 0.9))):
            root = leaf_shape(60 + side * 8, 40 + k * 6, length, 7 - k, side * angle, w, h)
            hulls.paint(image, root, BARK, rim=2, texture=0.3, seed=0x0E0 + k)
    trunk = Shape.mirrored_polygon([(44, 2), (34, 18), (32, 50), (44, 78), (60, 92)], w, h)
    hulls.paint(image, trunk, BARK, rim=3, texture=0.3, seed=0x0E4)
    veins = generators.fractal_noise(w, h, 3, 3, 0x0E5, 2)
    for x, y in trunk.pixels - trunk.edge():
        if abs(veins[y][x] - 0.5) < 0.02:
            image.set(x, y, ix("lime5"))
    for k in range(10):
        a = k * 2 * math.pi / 10
        hulls.paint(image, leaf_shape(60, 48, 24, 6.5, a, w, h), PETAL, rim=2, seed=0x0E6 + k)
    hulls.paint(image, Shape.ellipse(60, 48, 12, 12), ["gold1", "gold3", "gold5", "gold6", "gold7"], rim=2)
    hulls.paint(image, Shape.ellipse(60, 48, 7, 7), ["blood4", "red4", "red6", "red8"], rim=1, outline="blood2")
    hulls.light(image, 60, 48, ["red6", "red8", "white"], 3.2)
    for x in (42, 78):
        hulls.paint(image, Shape.ellipse(x, 80, 6, 6), SHELL, rim=1)
        hulls.light(image, x, 80, HOT, 3)
    return image


def thorn_pod():
    """26x26: a thorn crown that circles the Overgrowth: a knot of wood ringed with spikes, a bud gun."""
    w = 26
    image = Image(w, w)
    for k in range(8):
        a = k * math.pi / 4
        hulls.paint(image, leaf_shape(13, 13, 12.5, 2.8, a, w, w), ["gold3", "gold5", "gold7", "pale_yellow"],
                    rim=1, outline="warm0")
    hulls.paint(image, Shape.ellipse(13, 13, 8, 8), PETAL, rim=2, texture=0.25, seed=0x7C)
    hulls.light(image, 13, 13, ["magenta3", "magenta6", "rose7", "white"], 3)
    return image


def seedling():
    """12x12: a winged seed the Overgrowth casts off, diving at the ship (heading 0 = down)."""
    w = 12
    image = Image(w, w)
    for side in (-1, 1):
        hulls.paint(image, leaf_shape(6, 5, 6, 2, side * 2.5, w, w), ["sand3", "sand5", "sand7"], rim=1,
                    outline="warm0")
    hulls.paint(image, Shape.ellipse(6, 7, 2.6, 3.4), LEAF, rim=1)
    return image


def pictures():
    """{picture name: Image} of level F's sprites."""
    return catalogues.picture_set({
        "f_moth": moth(False), "f_moth_flap": moth(True), "f_pod": pod(), "f_thorn_gun": thorn_gun(),
        "f_beetle": beetle(), "f_wasp": wasp(), "f_spitter": spitter(False), "f_spitter_open": spitter(True),
        "f_vine_head": vine_head(), "f_vine_segment": vine_segment(), "f_bloom": bloom(), "f_leaf_gun": leaf_gun(),
        "f_overgrowth": overgrowth(), "f_thorn_pod": thorn_pod(), "f_seedling": seedling(),
        # Bullets in colours the lava, the basalt and the moss never show: cyan, bone white, hot pink.
        "f_spore": sprites.glow_disc(8, ["teal3", "cyan5", "cyan7", "cyan8"], "white"),
        "f_thorn": sprites.bolt(3, 10, ["ice3", "ice5", "ice7", "white"]),
        "f_ember": sprites.glow_disc(7, ["magenta4", "magenta6", "rose7", "white"], "white"),
        "f_flame0": machines.flame(0), "f_flame1": machines.flame(1), "f_leaf_bit": leaf_bit(),
    }, ("f_bloom", "f_overgrowth"), catalogues.blasts("f", 0xF1A5))


def leaf_bit():
    """10x10: a burning scrap of leaf, tumbling when it spins."""
    w = 10
    image = Image(w, w)
    hulls.paint(image, leaf_shape(2, 2, 9, 2.6, -0.78, w, w), ["olive1", "green2", "lime4"], rim=1,
                outline="blood4")
    image.set(6, 6, ix("orange6"))
    return image
