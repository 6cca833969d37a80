"""The global sprites of the rows the engine names: Chain-mode bullets, splinters, bonus gems, the splitter pod, the
bulwark, clone and shell bullets and the ring-burst sparks (identifiers 471..511, folder png/sprite).

The engine spawns its own things with their top-left corner where an 8x8
sprite is centred on the point it means (the Chain emitter's marker, a
dying splitter's centre), so every bullet it spawns is 8x8. The bonus gems
and the shot row's shell glow like the other bullets; the two machines
are drawn facing down the screen with a brightened twin for their hit frame
(through the engine's bright-175 arithmetic), because global sprites lose
the engine's own hit flash at the first level load.
"""
import math

from kivcontent import colour_tables, palette
from kivcontent import sprites as spr
from kivcontent.hulls import Shape, glass, light, paint, seam
from kivcontent.png import Image

BULLET_SIZE = 8  # the engine centres 8x8 sprites on its spawn points
FLASH_FACTOR = 1.75  # the engine's bright-175 table: the hit flash of sprite effect 1
SPARK_FRAMES = 3

# Sprite identifiers.
CHAIN_SPORE, CHAIN_STAR, CHAIN_HALO, CHAIN_EMBER = 471, 472, 473, 474
SPLITTER, SPLITTER_FLASH, SPLINTER = 475, 476, 477
GEM_CYAN, GEM_CYAN_GLINT, GEM_GOLD, GEM_GOLD_GLINT = 478, 479, 480, 481
BULWARK, BULWARK_FLASH = 482, 483
BOOMERANG, SHELL, SHARD = 484, 485, 486
SPARK = 487  # 487..489

NAMES = {
    CHAIN_SPORE: "x_chain_spore", CHAIN_STAR: "x_chain_star", CHAIN_HALO: "x_chain_halo",
    CHAIN_EMBER: "x_chain_ember", SPLITTER: "x_splitter", SPLITTER_FLASH: "x_splitter_flash",
    SPLINTER: "x_splinter", GEM_CYAN: "x_gem_cyan", GEM_CYAN_GLINT: "x_gem_cyan_glint", GEM_GOLD: "x_gem_gold",
    GEM_GOLD_GLINT: "x_gem_gold_glint", BULWARK: "x_bulwark", BULWARK_FLASH: "x_bulwark_flash",
    BOOMERANG: "x_boomerang", SHELL: "x_shell", SHARD: "x_shard",
}
NAMES.update({SPARK + n: "x_spark%d" % n for n in range(SPARK_FRAMES)})
# The star spins (the level-2 emitter sets its spin); rotated copies show it turning without a blur.
ROTATED = {CHAIN_STAR}

CATALOGUE = [spr.Sprite(identifier, spr.EFFECT_ROTATED if identifier in ROTATED else spr.EFFECT_NONE, name)
             for identifier, name in sorted(NAMES.items())]

SPLITTER_SIZE = 24
BULWARK_SIZE = (44, 40)
VIOLET = ["violet1", "violet2", "violet3", "violet4", "violet5", "violet6"]
GUNMETAL = ["navy1", "steel0", "steel1", "steel2", "steel3", "steel4", "steel5", "steel6"]
OLIVE = ["olive1", "olive2", "olive3", "olive4", "olive5", "olive6"]


def star(size, points, ramp, core="white", inner=0.32):
    """A glowing star of `points` points, brightest at its centre."""
    image = Image(size, size)
    c = (size - 1) / 2
    steps = [palette.index(n) for n in ramp]
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy) / (size / 2)
            a = math.atan2(dy, dx) * points / 2
            edge = inner + (1 - inner) * abs(math.cos(a)) ** 3
            if r <= edge:
                image.set(x, y, steps[min(len(steps) - 1, int((1 - r / edge) * len(steps) + 0.5))])
    image.set(int(c), int(c), palette.index(core))
    return image


def halo(size, rim, inner, core):
    """A hollow ring of light round a bright core."""
    image = Image(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            if size / 2 - 1.4 <= d <= size / 2:
                image.set(x, y, palette.index(rim))
            elif size / 2 - 2.4 <= d < size / 2 - 1.4:
                image.set(x, y, palette.index(inner))
            elif d <= 1.2:
                image.set(x, y, palette.index(core))
    return image


def gem(ramp, glint):
    """An 8x8 cut diamond: light facets top left, dark bottom right; the glint frame adds a white cross."""
    image = Image(BULLET_SIZE, BULLET_SIZE)
    steps = [palette.index(n) for n in ramp]
    c = (BULLET_SIZE - 1) / 2
    for y in range(BULLET_SIZE):
        for x in range(BULLET_SIZE):
            dx, dy = x - c, y - c
            if abs(dx) + abs(dy) <= 4.0:
                facet = 3 if dx < 0 and dy < 0 else 2 if dx < 0 or dy < 0 else 1
                if abs(dx) + abs(dy) > 3.0:
                    facet = 0
                image.set(x, y, steps[facet])
    if glint:
        for k in (-2, -1, 1, 2):
            image.set(3 + k, 3, palette.index("white"))
            image.set(3, 3 + k, palette.index("white"))
    image.set(3, 3, palette.index("white"))
    return image


def crescent(ramp):
    """An 8x8 boomerang blade: a disc with a bite taken out of its trailing side."""
    image = spr.glow_disc(BULLET_SIZE, ramp, "white")
    for y in range(BULLET_SIZE):
        for x in range(BULLET_SIZE):
            if math.hypot(x - 3.5, y + 0.5) < 3.0:
                image.set(x, y, 0)
    return image


def spark(frame):
    """The ring bursts' decorative spark: a white-hot point that swells into a gold flare and fades."""
    ramps = [["gold7", "gold8", "pale_yellow", "white"], ["orange6", "gold6", "gold8", "pale_yellow"],
             ["ember_red", "orange4", "orange6", "gold7"]]
    return star(BULLET_SIZE, 4, ramps[frame], core=ramps[frame][-1], inner=0.25 + 0.15 * frame)


def flashed(image):
    """The engine's bright-175 copy of a picture: its hit flash."""
    table = colour_tables.bright_table(FLASH_FACTOR)
    out = image.copy()
    out.pixels[:] = bytes(table[p] if p else 0 for p in image.pixels)
    return out


def splitter():
    """24x24: a segmented violet seed pod, split along its seams and glowing magenta inside."""
    w = SPLITTER_SIZE
    image = Image(w, w)
    shell = Shape.ellipse(11.5, 11.5, 10.5, 11.0)
    paint(image, shell, VIOLET, texture=0.2, seed=0x25)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x1, y1 = 11.5 + math.cos(a) * 10, 11.5 + math.sin(a) * 10
        seam(image, shell, 12, 12, int(round(x1)), int(round(y1)), dark="magenta2", light="magenta6")
    light(image, 11.5, 11.5, ["magenta3", "magenta6", "magenta8", "white"], 3.2)
    return image


def bulwark():
    """44x40: a squat armoured hulk, olive plates over gunmetal, two shell guns and a shuttered eye."""
    w, h = BULWARK_SIZE
    image = Image(w, h)
    hull = Shape.mirrored_polygon([(8, 1), (3, 8), (1, 20), (4, 32), (12, 39)], w, h)
    plates = Shape.mirrored_polygon([(10, 4), (6, 10), (5, 20), (8, 29), (14, 34)], w, h)
    guns = Shape.rect(6, 28, 10, 38) | Shape.rect(6, 28, 10, 38).mirrored(w)
    paint(image, hull, GUNMETAL, texture=0.15, seed=0x114)
    paint(image, plates, OLIVE, texture=0.25, seed=0x115)
    paint(image, guns, GUNMETAL[2:], rim=1)
    seam(image, plates, 8, 16, 35, 16, dark="olive0", light="olive6")
    seam(image, plates, 9, 24, 34, 24, dark="olive0", light="olive6")
    glass(image, Shape.ellipse(22, 20, 4.5, 3.0), ramp=("red0", "red2", "red4", "red6"))
    for x in (8, 35):
        light(image, x, 37, ["red2", "orange6", "gold8", "white"], 1.4)
    return image


def pictures():
    """{picture name: Image} of every fixed sprite."""
    drawn = {
        CHAIN_SPORE: spr.glow_disc(BULLET_SIZE, ["green1", "green3", "lime5", "lime7"], "white"),
        CHAIN_STAR: star(BULLET_SIZE, 4, ["violet3", "violet5", "violet7", "white"], inner=0.45),
        CHAIN_HALO: halo(BULLET_SIZE, "cyan6", "teal4", "white"),
        CHAIN_EMBER: spr.glow_disc(BULLET_SIZE, ["blood6", "red6", "orange6", "gold8"], "white"),
        SPLITTER: splitter(),
        SPLINTER: gem(["magenta3", "magenta5", "magenta7", "magenta8"], False),
        GEM_CYAN: gem(["cyan3", "cyan5", "cyan7", "cyan8"], False),
        GEM_CYAN_GLINT: gem(["cyan3", "cyan5", "cyan7", "cyan8"], True),
        GEM_GOLD: gem(["gold3", "gold5", "gold7", "gold8"], False),
        GEM_GOLD_GLINT: gem(["gold3", "gold5", "gold7", "gold8"], True),
        BULWARK: bulwark(),
        BOOMERANG: crescent(["lime2", "lime4", "lime6", "lime7"]),
        SHELL: spr.glow_disc(BULLET_SIZE, ["red2", "red6", "red8", "pale_yellow"], "white"),
        SHARD: spr.glow_disc(6, ["green3", "green5", "green7"], "white"),  # green: no stage's ground holds it
    }
    drawn[SPLITTER_FLASH] = flashed(drawn[SPLITTER])
    drawn[BULWARK_FLASH] = flashed(drawn[BULWARK])
    drawn.update({SPARK + n: spark(n) for n in range(SPARK_FRAMES)})
    return {NAMES[identifier]: image for identifier, image in drawn.items()}
