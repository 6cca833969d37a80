"""The intro's pictures (png/system/intro_*.png): ten scenes of a short story of our own.

0 the stars and the story text; 1 the pilot in the cockpit; 2 the swarm
wakes in the caves; 3 the fighter's blueprint behind armour plate and the
KIV mark; 4 crystals on an alien shore; 5 the pilot beside the ship; 6 a
leviathan in the deep; 7 the fighter crossing a nebula under fire; 8 a
phoenix rising over the moon; 9 the title over a planet.

Pictures that scroll are tall or wide enough to keep the field covered
(CONTENT-HOOKS lists the sizes); pictures drawn through a translucency table
are free in size. Index 0 is transparent in every masked one, so a picture
drawn over another leaves windows where the one below shows.
"""
import math

from kivcontent import draw, generators, images, lettering, menus, palette, scenery, ship
from kivcontent.hud import CHROME, GOLD, OUTLINE, finish
from kivcontent.png import Image

W = 280
STORY = ["THE KIV SYSTEM, YEAR 2291.", "", "THE OUTER COLONIES HAVE", "FALLEN SILENT.", "",
         "DEEP UNDER KIV III AN", "ANCIENT SWARM HAS WOKEN.", "", "ONE FIGHTER IS LEFT", "TO STOP IT."]
COLUMN_2 = "LAUNCH SEQUENCE  ENGINES HOT  "
COLUMN_3 = "PILOT READY  SQUADRON OF ONE  "
BANNER = "SWARM CONTACT  WEAPONS FREE"

STONE = ["warm0", "brown0", "brown1", "brown2", "brown3", "brown4", "warm3", "warm4"]
ALIEN = ["magenta0", "magenta1", "magenta2", "magenta3", "magenta4", "magenta5", "rose5", "rose7"]


def stars():
    return scenery.sky(W, 360, 0x1101, [(["navy2", "navy3", "blue0", "blue1"], 2.0, 0.55)])


def story_text():
    image = Image(W, 300)
    top = 150 - 11 * len(STORY) // 2
    for n, line in enumerate(STORY):
        if line:
            words = scenery.painted(line, scenery.CYAN_TEXT if n < 2 else scenery.WHITE_TEXT)
            image.blit(words, (W - words.width) // 2, top + 11 * n)
    return image


def console(image, y0, y1, seed):
    """The instrument panel: a dark slab with rows of lit keys and two screens."""
    draw.bevel_panel(image, 0, y0, W - 1, y1, "grey2", "steel3", "grey1")
    rng = generators.Random(seed)
    for row in range(y0 + 8, y1 - 6, 9):
        for x in range(10, W - 10, 12):
            if rng.below(3):
                colour = ["green6", "gold7", "red6", "cyan6", "steel5"][rng.below(5)]
                draw.fill(image, x, row, x + 6, row + 3, colour)
    for x0 in (30, 178):
        draw.bevel_panel(image, x0, y0 + 10, x0 + 70, y0 + 48, "teal1", "steel1", "steel4")
        for k in range(5):
            draw.hline(image, x0 + 6, x0 + 6 + 12 * k, y0 + 16 + 6 * k, "teal6")


def pilot_in_ship():
    image = Image(W, 400)
    draw.vertical_gradient(image, ["navy0", "navy1", "blue0", "blue1", "navy2"], 0.0, 1.0)
    draw.stars(image, 120, 0x1102, ["steel2", "steel4", "white"], area=(0, 0, W - 1, 200))
    scenery.glow(image, 140, 200, 120, ["navy2", "blue0", "blue1"])
    scenery.suit(image, 140, 248, 230, 110)
    draw.fill(image, 124, 226, 156, 250, "grey3")
    scenery.helmet(image, 140, 190, 56, ["brown2", "orange4", "orange6", "gold7", "gold8", "pale_yellow"])
    console(image, 330, 399, 0x1103)
    # The canopy's struts.
    for x0, x1 in ((0, 70), (W - 1, W - 71)):
        for k in range(6):
            draw.line(image, x0, 0 + k, x1, 330 + k, "steel1" if k % 5 else "steel4")
    draw.fill(image, 0, 0, W - 1, 6, "steel2")
    draw.hline(image, 0, W - 1, 7, "steel5")
    return image


def cave():
    image = Image(W, 390)
    draw.vertical_gradient(image, ["blood0", "navy0", "blood1", "blood0"], 0.0, 1.0)

    def wall(x, y):
        left = 50 + 30 * math.sin(y * 0.021) + 18 * math.sin(y * 0.067 + 1)
        right = W - 54 - 28 * math.sin(y * 0.017 + 2) - 16 * math.sin(y * 0.05)
        return x < left or x > right

    scenery.rock(image, 0, 0, W - 1, 389, 0x1104, STONE, wall)
    for k in range(14):
        x = 30 + 17 * k
        length = 20 + (k * 37) % 45
        scenery.polygon(image, [(x - 8, 0), (x + 8, 0), (x, length)], "brown1")
        draw.line(image, x - 3, 4, x, length - 3, "brown3")
    rng = generators.Random(0x1105)
    for n in range(40):
        x, y = 70 + rng.below(140), rng.below(390)
        image.set(x, y, palette.index("rose6"))
        image.set(x + 3, y, palette.index("rose6"))
    return image


def big_ugly():
    """The swarm's brood mother: a swollen body, one eye, a maw of teeth and six limbs."""
    image = Image(110, 96)
    for k in range(6):
        a = math.pi * (0.1 + 0.16 * k)
        for t in range(40):
            x = 55 + math.cos(a) * (20 + t) + 6 * math.sin(t * 0.3 + k)
            y = 44 + math.sin(a) * (20 + t)
            draw.disc(image, x, y, 4 - t / 14, ALIEN[2 + (t % 3)])
    scenery.shaded_ellipse(image, 55, 40, 40, 30, ALIEN)
    draw.sphere(image, 55, 32, 12, ["grey8", "white", "white"], light=(-0.3, -0.5))
    draw.sphere(image, 57, 33, 6, ["blood3", "red4", "red6", "gold7"], light=(-0.3, -0.3))
    image.set(55, 31, palette.index("white"))
    scenery.ellipse(image, 55, 58, 20, 7, "blood1")
    for k in range(8):
        x = 38 + 5 * k
        scenery.polygon(image, [(x, 52), (x + 4, 52), (x + 2, 57)], "warm7")
        scenery.polygon(image, [(x, 64), (x + 4, 64), (x + 2, 59)], "warm6")
    return image


def blueprint(shifted):
    """The fighter drawn as a plan: a grid, the hull's outline four times over, measures and a legend."""
    image = Image(160, 400)
    grid = palette.index("blue2" if not shifted else "blue1")
    for y in range(0, 400, 10):
        for x in range(0, 160, 2):
            image.set(x, y, grid)
    for x in range(0, 160, 10):
        for y in range(0, 400, 2):
            image.set(x, y, grid)
    hull = scenery.scaled(ship.ship_images()[0], 5)
    line = "cyan7" if not shifted else "cyan8"
    image.blit(scenery.outline_of(hull, line), 20, 90)
    for y in (90, 90 + hull.height):
        draw.hline(image, 4, 156, y, "cyan4")
    draw.vline(image, 152, 90, 90 + hull.height, "cyan5")
    for n, text in enumerate(["TORVO", "INTERCEPTOR", "MK II"]):
        words = scenery.painted(text, scenery.CYAN_TEXT, outline=False)
        image.blit(words, 8, 270 + 10 * n)
    scan = 40 if not shifted else 41
    draw.hline(image, 0, 159, scan * 3 % 400, "cyan3")
    return image


def metal():
    """Armour plate with a window cut in it, through which the blueprint shows."""
    image = Image(W, 400)
    scenery.rock(image, 0, 0, W - 1, 399, 0x1106, ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5"],
                 lambda x, y: True)
    for y in range(0, 400, 50):
        draw.hline(image, 0, W - 1, y, "navy1")
        draw.hline(image, 0, W - 1, y + 1, "steel5")
    for y in range(25, 400, 50):
        for x in (8, 100):
            scenery.glow(image, x, y, 3, ["steel2", "steel6"])
    x0, y0, x1, y1 = 112, 50, 272, 392
    draw.fill(image, x0 - 6, y0 - 6, x1 + 6, y1 + 6, "steel1")
    draw.box(image, x0 - 6, y0 - 6, x1 + 6, y1 + 6, "steel6")
    draw.box(image, x0 - 1, y0 - 1, x1 + 1, y1 + 1, "navy0")
    draw.fill(image, x0, y0, x1, y1, 0)
    return image


def kiv_logo():
    image = Image(150, 300)
    mark = menus.logo()
    image.blit(mark, 0, 190)
    words = scenery.painted("CLASS INTERCEPTOR", scenery.CYAN_TEXT)
    image.blit(words, 4, 190 + mark.height + 4)
    return image


def beach():
    image = Image(W, 390)
    draw.vertical_gradient(image, ["dusk2", "dusk3", "rose3", "rose4", "orange6", "gold8"], 0.0, 1.0, y0=0, y1=160)
    scenery.planet(image, 210, 60, 26, ["dusk2", "dusk4", "rose5", "rose7"], light=(-0.6, 0.2))
    scenery.planet(image, 60, 90, 10, ["dusk2", "dusk5", "ice6"], light=(-0.6, 0.2))
    scenery.water(image, 161, 250, ["teal1", "teal2", "teal4", "teal6", "rose6"], 0x1107)
    draw.vertical_gradient(image, ["sand2", "sand3", "sand4", "sand5"], 0.6, 0.0, y0=251, y1=389)
    rng = generators.Random(0x1108)
    for n in range(300):
        x, y = rng.below(W), 255 + rng.below(135)
        image.set(x, y, palette.index("sand1" if n % 2 else "sand6"))
    for k in range(7):
        x = 20 + 40 * k
        base = 330 + (k * 23) % 40
        scenery.shaded_polygon(image, [(x, base), (x + 6, base - 30 - k * 3), (x + 12, base)],
                               ["violet2", "violet4", "cyan5", "cyan7"], 1.0, 0.2)
    return image


def crystal_outline():
    image = Image(80, 70)
    for dx, height, colour in ((10, 50, "cyan7"), (28, 66, "cyan8"), (46, 44, "cyan6"), (60, 30, "cyan5")):
        points = [(dx, 69), (dx + 5, 69 - height), (dx + 10, 69 - height + 8), (dx + 14, 69)]
        for k in range(len(points) - 1):
            (xa, ya), (xb, yb) = points[k], points[k + 1]
            draw.line(image, xa, ya, xb, yb, colour)
        draw.line(image, dx + 5, 69 - height, dx + 7, 69, "cyan4")
    return image


def pilot_stand():
    image = Image(W, 400)
    draw.vertical_gradient(image, ["navy1", "navy3", "violet1", "dusk3", "rose4", "orange5"], 0.0, 1.0, y1=300)
    draw.stars(image, 80, 0x1109, ["steel3", "white"], area=(0, 0, W - 1, 160))
    draw.fill(image, 0, 300, W - 1, 399, "steel1")
    for x in range(0, W, 20):
        draw.line(image, 140 + (x - 140) // 3, 300, x - 100 + x // 2, 399, "steel3")
    draw.hline(image, 0, W - 1, 300, "steel5")
    fighter = scenery.big_ship(2)
    image.blit(fighter, 150, 190)
    scenery.standing_pilot(image, 90, 360, 170)
    return image


def ocean_reef():
    image = Image(W, 345)
    draw.vertical_gradient(image, ["blue1", "blue0", "navy2", "navy1"], 0.0, 1.0)

    def coral(x, y):
        return y > 240 + 40 * math.sin(x * 0.05) + 20 * math.sin(x * 0.13 + 1)

    scenery.rock(image, 0, 200, W - 1, 344, 0x110A, ["navy1", "magenta1", "rose2", "rose3", "rose4", "magenta4"],
                 coral)
    for k in range(10):
        x = 14 + 28 * k
        for t in range(60):
            y = 300 - t * 1.3
            draw.disc(image, x + 5 * math.sin(t * 0.2 + k), y, 2.5 - t / 40, ["teal4", "teal6"][t % 2])
    return image


def ocean_deep():
    image = Image(W, 390)
    draw.vertical_gradient(image, ["navy1", "blue0", "blue1", "blue3", "cyan5"], 1.0, 0.0)
    for k in range(6):
        x0 = 20 + 50 * k
        for y in range(390):
            for dx in range(10):
                x = x0 + dx + y // 4
                if 0 <= x < W and (dx + y) % 3:
                    image.set(x, y, palette.index("cyan4" if y < 200 else "blue3"))
    rng = generators.Random(0x110B)
    for n in range(60):
        draw.ring(image, rng.below(W), rng.below(390), 1.5 + rng.below(3), "cyan8")
    return image


def ocean_head():
    """The leviathan of the deep: a long skull, one huge eye, a jaw lined with teeth."""
    image = Image(W, 200)
    green = ["navy1", "teal0", "teal1", "teal2", "teal3", "teal4", "teal6", "teal7"]
    scenery.shaded_ellipse(image, 150, 100, 130, 62, green)
    scenery.shaded_ellipse(image, 170, 138, 100, 26, green[:6])
    for k in range(16):
        x = 80 + 11 * k
        scenery.polygon(image, [(x, 122), (x + 6, 122), (x + 3, 132)], "warm7")
    draw.sphere(image, 110, 78, 17, ["gold3", "gold6", "gold8", "pale_yellow"], light=(-0.3, -0.5))
    scenery.ellipse(image, 112, 79, 3, 12, "navy0")
    for k in range(5):
        draw.line(image, 210 + 10 * k, 60, 230 + 10 * k, 100, "teal1")
    return image


def nebula():
    image = scenery.sky(377, 300, 0x110C, [(["violet0", "violet1", "magenta2", "magenta3", "rose4"], 2.6, 0.5),
                                            (["navy3", "blue1", "blue2", "cyan3", "cyan5"], 2.4, 0.6)])
    scenery.planet(image, 300, 80, 30, ["navy1", "dusk2", "dusk4", "rose5"], light=(-0.6, -0.2), rim="rose6")
    return image


def ship_profile():
    """The fighter seen from the side, nose to the right, its engine lit."""
    image = Image(96, 34)
    body = [(6, 16), (20, 10), (58, 10), (90, 17), (58, 23), (20, 23)]
    scenery.shaded_polygon(image, body, ["steel1", "steel2", "steel4", "steel6", "steel7"], 1.0, 0.1)
    scenery.shaded_polygon(image, [(40, 10), (52, 4), (64, 10)], ["cyan3", "cyan5", "cyan8"], 1.0, 0.3)
    scenery.polygon(image, [(18, 10), (34, 10), (26, 0), (20, 0)], "steel3")
    scenery.polygon(image, [(24, 22), (50, 22), (36, 32), (26, 32)], "steel2")
    draw.hline(image, 22, 80, 16, "red4")
    for x, r in ((6, 5.0), (2, 3.0)):
        draw.disc(image, x, 16.5, r, "orange6" if r > 4 else "gold8")
    image.set(1, 16, palette.index("white"))
    return image


def enemy_shot(radius, ramp):
    size = int(radius * 2) + 3
    image = Image(size, size)
    c = (size - 1) / 2
    scenery.glow(image, c, c, radius + 0.5, ramp)
    return image


def moon_surface():
    image = Image(W, 300)
    grey = ["grey1", "grey2", "grey3", "grey4", "grey5", "grey6", "grey7"]
    scenery.rock(image, 0, 0, W - 1, 299, 0x110D, grey, lambda x, y: y > 110 + 12 * math.sin(x * 0.03))
    rng = generators.Random(0x110E)
    for n in range(24):
        x, y = rng.below(W), 140 + rng.below(150)
        r = 3 + rng.below(12)
        scenery.ellipse(image, x, y, r, r * 0.45, "grey1")
        scenery.ellipse(image, x + 1, y - r * 0.12, r * 0.8, r * 0.3, "grey2")
        draw.hline(image, x - r + 2, x + r - 2, int(y + r * 0.45), "grey6")
    return image


def galaxy():
    """A spiral galaxy in the sky; below a ridge line the picture is index 0, where the moon shows."""
    image = scenery.sky(W, 390, 0x110F, [(["navy2", "navy3", "violet0", "violet1"], 1.8, 0.58)])
    cx, cy = 150, 120
    ramp = [palette.index(n) for n in ("violet1", "violet3", "violet5", "dusk6", "ice7", "white")]
    for arm in range(2):
        for t in range(900):
            a = t / 90.0 + math.pi * arm
            r = 4 + t / 9.0
            x = cx + r * math.cos(a) * 1.3
            y = cy + r * math.sin(a) * 0.55
            level = max(0.0, 1 - r / 110)
            image.set(int(x), int(y), generators.dither(ramp, level, int(x), int(y)))
            image.set(int(x) + 1, int(y), generators.dither(ramp, level * 0.8, int(x) + 1, int(y)))
    scenery.glow(image, cx, cy, 12, ["violet4", "dusk6", "white"])
    for y in range(390):
        for x in range(W):
            if y > 250 + 14 * math.sin(x * 0.04) + 6 * math.sin(x * 0.17):
                image.set(x, y, 0)
    return image


def phoenix():
    """A bird of fire with wings spread, rising."""
    image = Image(120, 110)
    fire = ["blood3", "red4", "orange5", "orange6", "gold7", "gold8", "pale_yellow"]
    for side in (-1, 1):
        wing = [(60, 50), (60 + side * 58, 8), (60 + side * 46, 30), (60 + side * 56, 34), (60 + side * 36, 52),
                (60 + side * 44, 60), (60 + side * 16, 64)]
        scenery.shaded_polygon(image, wing, fire, 1.0, 0.1)
    scenery.shaded_polygon(image, [(54, 50), (66, 50), (72, 100), (60, 90), (48, 100)], fire, 0.8, 0.0)
    draw.sphere(image, 60, 40, 9, fire, light=(0.0, -0.7))
    scenery.polygon(image, [(57, 32), (60, 22), (63, 32)], "gold8")
    image.set(58, 39, palette.index("white"))
    image.set(62, 39, palette.index("white"))
    return image


def title_background():
    image = scenery.sky(W, 300, 0x1110, [(["navy2", "navy3", "blue0", "blue1", "blue2"], 2.0, 0.55),
                                         (["violet0", "violet1", "magenta2"], 2.2, 0.62)])
    return image


def planet():
    image = Image(330, 330)
    scenery.planet(image, 165, 165, 160, ["navy1", "blue0", "blue1", "teal2", "teal3", "teal5", "cyan6", "cyan8"],
                   light=(0.6, -0.5), rim="cyan5")
    rng = generators.Random(0x1111)
    for n in range(30):
        y = 40 + rng.below(250)
        x = 50 + rng.below(230)
        if (x - 165) ** 2 + (y - 165) ** 2 < 150 ** 2:
            draw.hline(image, x, x + 10 + rng.below(30), y, "ice6")
    return image


def kiv_title():
    image = Image(W, 300)
    mark = menus.logo()
    x = 234 - 4 - mark.width
    y = 199 + 8 - mark.height
    image.blit(mark, x, y)
    draw.hline(image, x, 270, y + mark.height + 4, "steel4")
    draw.hline(image, x + 10, 262, y + mark.height + 5, "steel2")
    return image


def pictures():
    return {
        "stars": stars(),
        "text": story_text(),
        "pilot_in_ship": pilot_in_ship(),
        "scroll_text_2": scenery.text_column(COLUMN_2, 300),
        "cave": cave(),
        "big_ugly": big_ugly(),
        "ship_blueprint_a": blueprint(False),
        "ship_blueprint_b": blueprint(True),
        "metal": metal(),
        "kiv_logo": kiv_logo(),
        "beach": beach(),
        "crystal_outline": crystal_outline(),
        "pilot_stand": pilot_stand(),
        "scroll_text_3": scenery.text_column(COLUMN_3, 300),
        "ocean_reef": ocean_reef(),
        "ocean_deep": ocean_deep(),
        "ocean_head": ocean_head(),
        "nebula": nebula(),
        "scroll_text_1": scenery.text_banner(BANNER, 420),
        "ship_profile": ship_profile(),
        "eshot_1": enemy_shot(3.5, ["blood3", "red4", "red6", "gold8", "white"]),
        "eshot_2": enemy_shot(2.5, ["orange3", "orange5", "gold7"]),
        "moon_surface": moon_surface(),
        "galaxy": galaxy(),
        "phoenix": phoenix(),
        "title_bg": title_background(),
        "planet": planet(),
        "kiv_title": kiv_title(),
    }


def build(out_dir, write):
    for name, image in pictures().items():
        images.write_image(out_dir, write, "png/system/intro_%s.png" % name, image)
