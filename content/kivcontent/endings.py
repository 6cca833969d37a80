"""The ending's pages: four course pictures for each set (endgame1_01..04 after SET 1, endgame2_01..04 after
SET 2) and the farewell picture endgameship, all 280x300 and copied whole.

Each course picture looks back at one stage of the set as the fighter
leaves it; the credits rise over the middle of the page in light cyan, so
the middle band of every picture is kept dark and calm.
"""
import math

from kivcontent import draw, generators, images, menus, palette, scenery, ship
from kivcontent.png import Image

FIELD = (280, 300)


NOZZLES = ((8.5, 24.0), (15.5, 24.0))  # below the ship's two engines, in ship pixels


def departing_ship(image, x, y, times=1):
    """The fighter flying away up the page, its engines lit."""
    fighter = scenery.big_ship(times)
    left = x - fighter.width // 2
    factor = 2 ** times
    for nx, ny in NOZZLES:
        scenery.glow(image, left + nx * factor, y + ny * factor, 1.2 * factor, ["orange4", "flame", "pale_yellow"],
                     squash=1.6)
    image.blit(fighter, left, y)


def darken_middle(image, top=60, bottom=250, fade=40):
    """Pulls the colours of the text band down their ramps, up to two steps in its middle, fading out dithered."""
    steps = {}
    for name, indexes in palette.RAMP_INDEXES.items():
        for k, i in enumerate(indexes):
            steps[i] = (indexes, k)
    for y in range(top, bottom):
        strength = 2.0 * min(1.0, (y - top) / fade, (bottom - 1 - y) / fade)
        for x in range(FIELD[0]):
            p = image.get(x, y)
            if p not in steps:
                continue
            ramp, k = steps[p]
            threshold = (generators.BAYER4[y & 3][x & 3] + 0.5) / 16
            down = int(strength) + (1 if strength - int(strength) > threshold else 0)
            image.set(x, y, ramp[max(0, k - down)])


def station():
    """SET 1, stage 1: the orbital station in blue steel over its planet."""
    image = scenery.sky(*FIELD, 0x2101, [(["navy2", "navy3", "blue0", "blue1"], 1.8, 0.55)])
    scenery.planet(image, 140, 520, 300, ["navy1", "blue0", "blue1", "blue2", "teal3", "cyan5"], light=(0.0, -0.9),
                   rim="cyan6")
    for k in range(5):
        x0 = 30 + 48 * k
        draw.bevel_panel(image, x0, 230 - 14 * (k % 2), x0 + 36, 262, "steel2", "steel5", "steel0", edge="navy0")
        for y in range(238 - 14 * (k % 2), 258, 6):
            draw.hline(image, x0 + 4, x0 + 32, y, "cyan6" if (y + k) % 12 else "steel4")
    draw.fill(image, 10, 262, 270, 268, "steel3")
    return image


def crystal_field():
    """SET 1, stage 2: violet and cyan spires under a dark sky."""
    image = scenery.sky(*FIELD, 0x2102, [(["violet0", "violet1", "violet2"], 2.0, 0.6)])
    rng = generators.Random(0x2103)
    for n in range(22):
        x = rng.below(FIELD[0])
        base = 300
        height = 40 + rng.below(110)
        width = 8 + rng.below(14)
        ramp = ["violet1", "violet3", "violet5", "cyan5", "cyan7", "cyan8"] if n % 2 else \
            ["navy2", "violet2", "violet4", "violet6", "ice7"]
        scenery.shaded_polygon(image, [(x - width, base), (x, base - height), (x + width, base)], ramp, 1.0, 0.1)
    return image


def lava():
    """SET 1, stage 3: rivers of lava in cracked black rock under a red sky."""
    image = Image(*FIELD)
    draw.vertical_gradient(image, ["blood1", "blood3", "blood5", "red3", "orange4"], 0.0, 1.0, y1=150)

    def rock(x, y):
        return y > 130 + 20 * math.sin(x * 0.03)

    scenery.rock(image, 0, 100, 279, 299, 0x2104, ["grey0", "grey1", "warm0", "warm1", "brown1"], rock)
    for k in range(4):
        for x in range(FIELD[0]):
            y = int(180 + 28 * k + 9 * math.sin(x * 0.05 + k * 1.7))
            for dy in range(-2, 3):
                image.set(x, y + dy, palette.index(["red5", "orange6", "gold8", "orange6", "red5"][dy + 2]))
    return image


def void():
    """SET 1, stage 4: the thin violet void and a dying star."""
    image = scenery.sky(*FIELD, 0x2105, [(["navy2", "violet0", "violet1", "violet2", "magenta2"], 2.4, 0.58)])
    scenery.glow(image, 200, 230, 60, ["navy2", "violet1", "magenta3", "rose6", "white"])
    draw.ring(image, 200, 230, 48, "rose5", 1.0)
    return image


def organic():
    """SET 2, stage 1: the living cavern opening onto space."""
    image = scenery.sky(*FIELD, 0x2106, [(["navy2", "navy3", "blue0"], 1.6, 0.6)])

    def flesh(x, y):
        return abs(x - 140) > 70 + 40 * math.sin(y * 0.02) + 10 * math.sin(y * 0.09)

    scenery.rock(image, 0, 0, 279, 299, 0x2107, ["blood1", "rose1", "rose2", "rose3", "rose4", "rose5"], flesh)
    for k in range(8):
        x = 10 + 34 * k
        for t in range(120):
            y = 300 - 2.5 * t
            image.set(int(x + 6 * math.sin(t * 0.1 + k)), int(y), palette.index("blood5"))
    return image


def foundry():
    """SET 2, stage 2: brown factory towers with orange lights."""
    image = Image(*FIELD)
    draw.vertical_gradient(image, ["navy1", "brown0", "brown1", "orange3"], 0.0, 1.0)
    rng = generators.Random(0x2108)
    for n in range(9):
        x0 = n * 32 - 6
        top = 140 + rng.below(80)
        draw.bevel_panel(image, x0, top, x0 + 26, 299, "brown2", "brown5", "brown0", edge="warm0")
        for y in range(top + 6, 296, 10):
            if rng.below(2):
                draw.fill(image, x0 + 6, y, x0 + 10, y + 3, "orange6")
            if rng.below(2):
                draw.fill(image, x0 + 16, y, x0 + 20, y + 3, "gold7")
        scenery.glow(image, x0 + 13, top - 10, 10, ["brown2", "grey3", "grey5"])
    return image


def pipeworks():
    """SET 2, stage 3: teal machinery and its green lamps."""
    image = Image(*FIELD)
    draw.vertical_gradient(image, ["navy0", "teal0", "teal1", "teal2"], 0.0, 1.0)
    for k in range(7):
        y = 150 + 22 * k
        draw.fill(image, 0, y, 279, y + 10, "teal2")
        draw.hline(image, 0, 279, y, "teal5")
        draw.hline(image, 0, 279, y + 10, "navy0")
        for x in range(12 + 17 * k % 40, 280, 40):
            draw.disc(image, x, y + 5, 3, "green6")
            image.set(x - 1, y + 4, palette.index("green8"))
    for x in range(20, 280, 60):
        draw.fill(image, x, 120, x + 12, 299, "teal3")
        draw.vline(image, x + 2, 120, 299, "teal6")
    return image


def seaside():
    """SET 2, stage 4: the ocean at sunrise."""
    image = Image(*FIELD)
    draw.vertical_gradient(image, ["navy1", "dusk2", "rose3", "orange5", "gold8"], 0.0, 1.0, y1=180)
    scenery.glow(image, 140, 182, 40, ["orange5", "gold7", "pale_yellow"])
    scenery.water(image, 181, 299, ["navy1", "teal1", "teal3", "orange5", "gold8"], 0x2109)
    return image


def farewell():
    """The last page: the fighter large against a dawn over a planet's rim."""
    image = scenery.sky(*FIELD, 0x210A, [(["navy2", "navy3", "blue0", "blue1"], 1.6, 0.6)])
    scenery.glow(image, 140, 202, 150, ["navy3", "orange4", "gold7", "pale_yellow", "white"], squash=0.12)
    scenery.planet(image, 140, 620, 420, ["navy1", "teal0", "teal1", "teal2", "teal3"], light=(0.0, -0.95),
                   rim="gold8")
    return image


# Each page: its scenery and where the fighter flies (x of its middle, y of its nose, size step).
PAGES = {
    "endgame1_01": (station, (200, 30, 1)), "endgame1_02": (crystal_field, (90, 24, 1)), "endgame1_03": (lava, (140, 20, 1)),
    "endgame1_04": (void, (70, 40, 1)), "endgame2_01": (organic, (140, 60, 1)), "endgame2_02": (foundry, (150, 30, 1)),
    "endgame2_03": (pipeworks, (110, 30, 1)), "endgame2_04": (seaside, (200, 40, 1)), "endgameship": (farewell, (140, 30, 2)),
}


def build(out_dir, write):
    for name, (make, (x, y, times)) in PAGES.items():
        image = make()
        darken_middle(image)
        departing_ship(image, x, y, times)
        images.write_image(out_dir, write, "png/system/%s.png" % name, scenery.opaque(image))
