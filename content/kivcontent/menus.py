"""The menu pictures: the title picture menu01, the menu background menu01bg, the high-score heading menu01b, the value arrows button01 and the pointer.

The title picture carries the labels of its seven items in the bands the
engine hit-tests (item k between rows 150 + 21k and 168 + 21k, columns 88
to 193), leaves the SET 1 / SET 2 boxes and the "TORVO" subtitle to the
engine, and has two furnace grilles in its lower corners whose slits are
index 0, where the engine's title noise flickers.
"""
from kivcontent import draw, images, lettering, palette
from kivcontent.hud import CHROME, GOLD, OUTLINE, SHADOW, finish
from kivcontent.png import Image

FIELD = (280, 300)
CURSOR_SIZE = 31  # hot spot at (15, 15), the centre
HOT_SPOT = 15
BUTTON_SIZE = (28, 12)  # arrows at x 0..12 (first) and 15..27 (second)
HEADING_SIZE = (140, 36)

ITEM_LABELS = ["START GAME", "SELECT A LEVEL", "EXTRAS", "OPTIONS", "HIGH SCORES", "CREDITS", "QUIT"]
ITEM_TOP, ITEM_STEP, ITEM_HEIGHT = 150, 21, 18
ITEM_LEFT, ITEM_RIGHT = 88, 193
LABEL_SPACING = 2  # letters advance 7 pixels so the longest label fits the item's width
SET_ROW = (138, 148)  # the engine's SET boxes
TORVO_AT = (234, 108)  # the engine writes the subtitle here
NOISE_ROWS = (183, 299)
NOISE_LEFT = (0, 64)
NOISE_RIGHT = (222, 278)


def cursor():
    """A targeting reticle centred on the hot spot: ring with gaps, inward ticks and a centre dot."""
    image = Image(CURSOR_SIZE, CURSOR_SIZE)
    c = HOT_SPOT
    dark, mid, bright = palette.index("navy1"), palette.index("cyan5"), palette.index("cyan8")
    for y in range(CURSOR_SIZE):
        for x in range(CURSOR_SIZE):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            gap = abs(x - c) <= 1 or abs(y - c) <= 1
            if 6.5 <= d < 8.5 and not gap:
                image.set(x, y, mid if d >= 7.5 else bright)
            elif (5.5 <= d < 6.5 or 8.5 <= d < 9.5) and not gap:
                image.set(x, y, dark)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        for k in range(9, 14):
            image.set(c + dx * k, c + dy * k, bright if k < 12 else mid)
            image.set(c + dx * k + dy, c + dy * k + dx, dark)
            image.set(c + dx * k - dy, c + dy * k - dx, dark)
        image.set(c + dx * 14, c + dy * 14, dark)
    for x, y in ((c - 1, c), (c + 1, c), (c, c - 1), (c, c + 1)):
        image.set(x, y, dark)
    image.set(c, c, palette.index("white"))
    return image


def value_arrows():
    """Two small buttons: the first shows an up arrow (raise), the second a down arrow."""
    image = Image(*BUTTON_SIZE)
    for x0, up in ((0, True), (15, False)):
        draw.bevel_panel(image, x0 + 1, 1, x0 + 11, 10, "steel3", "steel5", "steel1", edge="steel0")
        for row in range(4):
            y = 4 + row if up else 7 - row
            draw.hline(image, x0 + 6 - row, x0 + 6 + row, y, "gold7" if row < 2 else "gold5")
        draw.hline(image, x0 + 3, x0 + 9, 8 if up else 3, "steel2")
    return image


BRIGHT_STARS = ["steel2", "steel3", "steel5", "ice6", "white"]
DIM_STARS = ["navy3", "steel1", "steel2", "steel3", "steel5"]


def space(width, height, seed, nebula_ramps, star_colours=BRIGHT_STARS, star_density=60):
    """Deep space: a dark gradient, nebula clouds and stars."""
    image = Image(width, height)
    draw.vertical_gradient(image, ["navy0", "navy1", "navy2", "navy3"], 0.0, 0.8)
    for n, (ramp, strength, base) in enumerate(nebula_ramps):
        draw.nebula(image, ramp, seed + 31 * n, strength, base=base)
    draw.stars(image, width * height // star_density, seed + 5, star_colours)
    return image


def grille(image, x0, y0, x1, y1, mirror):
    """A furnace grille: a bevelled steel plate with index-0 slits for the title noise."""
    draw.bevel_panel(image, x0, y0, x1, y1, "steel2", "steel4", "steel0", edge="navy1")
    inner0, inner1 = x0 + 6, x1 - 6
    for y in range(y0 + 8, y1 - 6, 7):
        draw.fill(image, inner0, y, inner1, y + 2, 0)
        draw.hline(image, inner0, inner1, y + 3, "steel4")
        draw.hline(image, inner0, inner1, y - 1, "steel1")
    lamp = x1 - 3 if not mirror else x0 + 3
    for y in (y0 + 3, y1 - 3):
        for x in (x0 + 3, x1 - 3):
            image.set(x, y, palette.index("steel6"))
    image.set(lamp, (y0 + y1) // 2, palette.index("red6"))


# The logo's letters as polygons (x, y) in a 60-pixel-high letter box, before the italic slant.
LOGO_HEIGHT = 60
LOGO_SLANT = 0.2
LOGO_LETTERS = [
    (44, [[(0, 0), (13, 0), (13, 60), (0, 60)],
          [(11, 26), (29, 0), (44, 0), (21, 33)],
          [(19, 27), (44, 60), (29, 60), (11, 38)]]),
    (22, [[(4, 0), (18, 0), (18, 60), (4, 60)], [(0, 0), (22, 0), (22, 7), (0, 7)],
          [(0, 53), (22, 53), (22, 60), (0, 60)]]),
    (46, [[(0, 0), (14, 0), (29, 60), (17, 60)], [(32, 0), (46, 0), (29, 60), (17, 60)]]),
]
LOGO_GAP = 7
LOGO_BORDER = 3


def logo():
    """The big KIV letters: slanted polished chrome with a bevel, a dark rim and a blue glow."""
    width = sum(w for w, _ in LOGO_LETTERS) + LOGO_GAP * (len(LOGO_LETTERS) - 1)
    width += int(LOGO_HEIGHT * LOGO_SLANT) + 2 * LOGO_BORDER + 1
    mask = lettering.Mask(width, LOGO_HEIGHT + 2 * LOGO_BORDER)
    left = LOGO_BORDER
    for letter_width, shapes in LOGO_LETTERS:
        for shape in shapes:
            slanted = [(left + x + (LOGO_HEIGHT - y) * LOGO_SLANT, LOGO_BORDER + y) for x, y in shape]
            for x, y in draw.polygon_points(slanted, mask.width, mask.height):
                mask.set(x, y)
        left += letter_width + LOGO_GAP
    image = Image(mask.width, mask.height)
    rim = mask.grown()
    glow = lettering.Mask(mask.width, mask.height)
    for x, y in list(rim.points()) + list(mask.points()):
        glow.set(x, y)
    lettering.paint(image, glow.grown(), 0, 0, palette.index("blue3"))
    lettering.paint(image, rim, 0, 0, palette.index(OUTLINE))
    shade = finish(CHROME, LOGO_HEIGHT)
    lettering.paint(image, mask, 0, 0, lambda x, y: shade(x, y - LOGO_BORDER))
    for x, y in mask.points():
        if not mask.get(x, y - 1) or not mask.get(x - 1, y):
            image.set(x, y, palette.index("white"))
        elif not mask.get(x, y + 1) or not mask.get(x + 1, y):
            image.set(x, y, palette.index("steel2"))
        elif not mask.get(x, y - 2) or not mask.get(x - 2, y):
            image.set(x, y, palette.index("steel7"))
    return image


def item_panel(image):
    x0, x1 = ITEM_LEFT - 10, ITEM_RIGHT + 10
    y0, y1 = SET_ROW[0] - 6, ITEM_TOP + 7 * ITEM_STEP + 2
    draw.bevel_panel(image, x0, y0, x1, y1, "navy1", "steel3", "steel0", edge="steel1")
    for k in range(7):
        top = ITEM_TOP + ITEM_STEP * k
        draw.fill(image, ITEM_LEFT, top + 1, ITEM_RIGHT, top + ITEM_HEIGHT - 1, "navy2")
        draw.hline(image, ITEM_LEFT, ITEM_RIGHT, top + ITEM_HEIGHT - 1, "steel1")
        draw.hline(image, ITEM_LEFT, ITEM_RIGHT, top + 1, "navy3")
    fill = finish(CHROME[:11] + CHROME[-3:], lettering.CAP_HEIGHT)
    for k, label in enumerate(ITEM_LABELS):
        text = lettering.lettering(label, 1, fill, outline=palette.index(OUTLINE), spacing=LABEL_SPACING)
        x = (ITEM_LEFT + ITEM_RIGHT + 1 - text.width) // 2
        y = ITEM_TOP + ITEM_STEP * k + (ITEM_HEIGHT - lettering.CAP_HEIGHT) // 2
        image.blit(text, x, y)


def title_picture():
    image = space(*FIELD, 0x7171, [(["navy2", "navy3", "blue0", "blue1", "blue2"], 2.2, 0.52),
                                   (["violet0", "violet1", "violet2", "magenta2", "magenta3"], 2.8, 0.58)])
    draw.sphere(image, 34, 214, 44, ["navy2", "violet0", "violet1", "violet2", "violet3", "violet4", "dusk5"],
                light=(0.55, -0.55), outline="navy1")
    draw.sphere(image, 246, 42, 16, ["navy2", "teal1", "teal2", "teal3", "teal5", "teal6"], light=(-0.6, -0.4))
    mark = logo()
    image.blit(mark, TORVO_AT[0] - 4 - mark.width, TORVO_AT[1] + 8 - mark.height)
    item_panel(image)
    grille(image, NOISE_LEFT[0] + 4, NOISE_ROWS[0] + 8, NOISE_LEFT[1] - 2, NOISE_ROWS[1] - 6, False)
    grille(image, NOISE_RIGHT[0] + 2, NOISE_ROWS[0] + 8, NOISE_RIGHT[1] - 3, NOISE_ROWS[1] - 6, True)
    return image


def menu_background():
    """Behind every other menu: dark space, a faint dotted grid, a frame and dim stars, so text stays readable."""
    image = space(*FIELD, 0x5151, [(["navy1", "navy2", "navy3", "steel0"], 2.0, 0.5)], DIM_STARS, 110)
    grid = palette.index("steel0")
    for y in range(10, FIELD[1], 20):
        for x in range(0, FIELD[0], 2):
            image.set(x, y, grid)
    for x in range(10, FIELD[0], 20):
        for y in range(0, FIELD[1], 2):
            image.set(x, y, grid)
    for y in range(10, FIELD[1], 20):
        for x in range(10, FIELD[0], 20):
            image.set(x, y, palette.index("steel2"))
    draw.box(image, 0, 0, FIELD[0] - 1, FIELD[1] - 1, "steel2")
    draw.box(image, 2, 2, FIELD[0] - 3, FIELD[1] - 3, "steel1")
    for x0, y0, sx, sy in ((3, 3, 1, 1), (FIELD[0] - 4, 3, -1, 1), (3, FIELD[1] - 4, 1, -1),
                           (FIELD[0] - 4, FIELD[1] - 4, -1, -1)):
        for k in range(12):
            image.set(x0 + sx * k, y0, palette.index("steel4"))
            image.set(x0, y0 + sy * k, palette.index("steel4"))
    return image


def high_score_heading():
    image = Image(*HEADING_SIZE)
    word = lettering.lettering("HIGH SCORES", 2, finish(GOLD, 14), outline=palette.index(OUTLINE),
                               shadow=palette.index(SHADOW), spacing=2)
    image.blit(word, (image.width - word.width) // 2, 2)
    y = 28
    cx = image.width // 2
    draw.hline(image, 8, image.width - 9, y, "gold5")
    draw.hline(image, 14, image.width - 15, y + 1, "brown3")
    for k in range(4):
        draw.hline(image, cx - k, cx + k, y - 3 + k, "gold8")
        draw.hline(image, cx - k, cx + k, y + 3 - k, "gold6")
    return image


def build(out_dir, write):
    for path, image in (("png/system/cursor.png", cursor()), ("png/system/button01.png", value_arrows()),
                        ("png/system/menu01.png", title_picture()), ("png/system/menu01bg.png", menu_background()),
                        ("png/system/menu01b.png", high_score_heading())):
        images.write_image(out_dir, write, path, image)
