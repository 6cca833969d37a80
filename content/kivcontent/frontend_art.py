"""The front-end pictures the screens load themselves: the game set-up (menu02 frame, menu02b panel, the two
stripe tiles, the six weapon icons sc01..sc06 and the taken icon scdone01) and the initials entry (the large
letters kivfonthi and the side strip menu01c).

The set-up frame is drawn last over everything, so all of it is index 0
except a header along the top and a rail down the left; both rails have an
index-0 slot through which the scrolling stripe tiles show. The panel under
it is opaque everywhere: the carousel turns over it every frame, and a
masked panel with holes would keep the icons of earlier frames.
"""
import math

from kivcontent import draw, generators, images, lettering, palette
from kivcontent.hud import CHROME, GOLD, OUTLINE, SHADOW, finish
from kivcontent.png import Image

FIELD = (280, 300)
PANEL_AT = (23, 45)  # the engine draws the panel here
PANEL_SIZE = (FIELD[0] - PANEL_AT[0], FIELD[1] - PANEL_AT[1])
RAIL = 14  # the stripe bands: rows 0..13 at the top, columns 0..13 on the left
SLOT = (3, 10)  # the band's rows (columns) that show the stripes
STRIPE_PERIOD = 20  # the top tile is 20 wide, the left one 20 high (fixed)
ICON_SIZE = (27, 18)  # the engine outlines (X, Y)-(X + 26, Y + 17)
RING_CENTRE = (113, 125)  # the carousel's icon centres turn around this point
RING_RADIUS = 55
DESCRIPTION_BOX = (174, 202, 279, 252)  # six lines of text from (176, 204)
PREVIEW_BOX = (205, 48, 278, 198)  # the engine fills and outlines it

LETTER_CELL = 16
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?"  # letter k at x = 16k
STRIP_SIZE = (57, 285)
STRIP_PERIOD = 57  # divides 285: the strip scrolls without a seam


# The set-up frame, panel and stripes.

def stripe_tiles():
    """Cyan chevrons pointing the way the tiles scroll (right along the top, down the left)."""
    top = Image(STRIPE_PERIOD, RAIL)
    left = Image(RAIL, STRIPE_PERIOD)
    dark, mid, bright = palette.index("navy2"), palette.index("cyan4"), palette.index("cyan7")
    for a in range(STRIPE_PERIOD):
        for b in range(RAIL):
            # Distance across the band from its middle row shapes the chevron.
            across = abs(b - (RAIL - 1) / 2)
            phase = (a + across) % STRIPE_PERIOD
            colour = bright if phase < 3 else mid if phase < 6 else dark
            top.set(a, b, colour)
            left.set(b, a, colour)
    return top, left


def rail(image, horizontal):
    """A steel rail along the top or the left with an index-0 slot for the stripes."""
    length = FIELD[0] if horizontal else FIELD[1]
    for a in range(length):
        for b in range(RAIL):
            if SLOT[0] <= b <= SLOT[1]:
                colour = 0
            elif b in (SLOT[0] - 1, SLOT[1] + 1):
                colour = palette.index("navy1")
            else:
                colour = palette.index("steel4" if b < SLOT[0] - 1 else "steel2")
            if b == 0:
                colour = palette.index("steel6")
            if b == RAIL - 1:
                colour = palette.index("steel0")
            x, y = (a, b) if horizontal else (b, a)
            image.set(x, y, colour)


def bolt(image, x, y):
    draw.disc(image, x, y, 2.2, "steel2")
    image.set(x - 1, y - 1, palette.index("steel6"))
    image.set(x, y, palette.index("steel4"))


def set_up_frame():
    image = Image(*FIELD)
    rail(image, True)
    rail(image, False)
    draw.bevel_panel(image, 0, 0, RAIL - 1, RAIL - 1, "steel3", "steel6", "steel1")
    bolt(image, 6, 6)
    # The header between the top rail and the panel.
    x0, y0, x1, y1 = RAIL, RAIL, FIELD[0] - 1, PANEL_AT[1] - 1
    draw.bevel_panel(image, x0, y0, x1, y1, "steel1", "steel4", "steel0")
    draw.hline(image, x0 + 2, x1 - 2, y1 - 2, "navy1")
    title = lettering.lettering("MISSION SET-UP", 2, finish(CHROME, 14), outline=palette.index(OUTLINE),
                                shadow=palette.index(SHADOW), spacing=2)
    image.blit(title, x0 + (x1 - x0 + 1 - title.width) // 2, y0 + 6)
    for n, lamp in enumerate(("green6", "gold7", "red6")):
        cx = x1 - 8 - 7 * n
        draw.disc(image, cx, y0 + 8, 2.0, "navy0")
        image.set(cx, y0 + 8, palette.index(lamp))
        image.set(cx - 1, y0 + 8, palette.index(lamp))
    for x in (x0 + 6, x1 - 6):
        bolt(image, x, y1 - 6)
    # A thin bar down the left between the rail and the panel.
    draw.bevel_panel(image, RAIL, PANEL_AT[1], PANEL_AT[0] - 1, FIELD[1] - 1, "steel2", "steel4", "steel0")
    for y in range(PANEL_AT[1] + 10, FIELD[1] - 6, 12):
        draw.hline(image, RAIL + 2, PANEL_AT[0] - 3, y, "navy1")
        draw.hline(image, RAIL + 2, PANEL_AT[0] - 3, y + 1, "steel5")
    return image


def set_up_panel():
    w, h = PANEL_SIZE
    image = Image(w, h)
    draw.vertical_gradient(image, ["navy0", "navy1", "navy2", "navy1"], 0.2, 0.9)
    draw.nebula(image, ["navy2", "navy3", "steel0", "steel1"], 0x4242, 1.8, base=0.55)
    draw.stars(image, 90, 0x4243, ["navy3", "steel1", "steel2", "steel4"])
    # A faint hexagon lattice, like the floor of a hangar.
    grid = palette.index("steel0")
    for y in range(h):
        for x in range(w):
            u = (x + (y // 12 % 2) * 7) % 14
            if y % 12 == 0 and u < 8 or (u == 0 and y % 12 < 12):
                if image.get(x, y) in palette.ramp("navy"):
                    image.set(x, y, grid)
    # The carousel's turntable: a track through the icon centres and a hub.
    cx, cy = RING_CENTRE[0] - PANEL_AT[0], RING_CENTRE[1] - PANEL_AT[1]
    for r, colour in ((RING_RADIUS + 15, "steel0"), (RING_RADIUS - 14, "steel0"), (RING_RADIUS, "steel1")):
        draw.ring(image, cx, cy, r, colour, 1.6)
    for k in range(24):
        a = 2 * math.pi * k / 24
        for d in (RING_RADIUS - 10, RING_RADIUS + 10):
            image.set(int(cx + d * math.cos(a)), int(cy + d * math.sin(a)), palette.index("steel3"))
    draw.sphere(image, cx, cy, 16, ["navy1", "steel0", "steel1", "steel2", "steel3", "cyan3", "cyan5"],
                light=(-0.4, -0.6), outline="navy0")
    image.set(cx, cy, palette.index("cyan8"))
    # Insets for the description text and around the preview window.
    x0, y0, x1, y1 = (DESCRIPTION_BOX[0] - PANEL_AT[0], DESCRIPTION_BOX[1] - PANEL_AT[1],
                      DESCRIPTION_BOX[2] - PANEL_AT[0], DESCRIPTION_BOX[3] - PANEL_AT[1])
    draw.bevel_panel(image, x0, y0, x1, y1, "navy0", "steel0", "steel3")
    px0, py0, px1, py1 = (PREVIEW_BOX[0] - PANEL_AT[0] - 3, PREVIEW_BOX[1] - PANEL_AT[1] - 3,
                          PREVIEW_BOX[2] - PANEL_AT[0] + 3, PREVIEW_BOX[3] - PANEL_AT[1] + 3)
    draw.box(image, px0, py0, px1, py1, "steel2")
    draw.box(image, px0 + 1, py0 + 1, px1 - 1, py1 - 1, "navy0")
    label = lettering.lettering("CHOOSE TWO WEAPONS", 1, finish(GOLD[:10], 7), outline=palette.index(OUTLINE),
                                spacing=2)
    image.blit(label, 8, h - 18)
    draw.hline(image, 8, 8 + label.width, h - 8, "gold4")
    # Keep the panel opaque: index 0 would let earlier frames show through.
    for i, p in enumerate(image.pixels):
        if p == 0:
            image.pixels[i] = palette.index("navy0")
    return image


# The weapon icons.

def icon_base():
    """A small bevelled plate every icon sits on."""
    image = Image(*ICON_SIZE)
    w, h = ICON_SIZE
    draw.vertical_gradient(image, ["navy2", "navy3", "steel0", "navy2"], 0.0, 1.0)
    draw.hline(image, 1, w - 2, 1, "steel3")
    draw.vline(image, 1, 1, h - 2, "steel2")
    draw.hline(image, 1, w - 2, h - 2, "navy0")
    draw.vline(image, w - 2, 1, h - 2, "navy0")
    return image


def glow_dot(image, x, y, ramp):
    draw.disc(image, x, y, 2.2, ramp[0])
    draw.disc(image, x, y, 1.4, ramp[1])
    image.set(int(x), int(y), palette.index(ramp[2]))


def mini_ship(image, cx, top):
    """A 7x9 ship silhouette with its nose at (cx, top)."""
    rows = ["...w...", "...6...", "..565..", "..565..", ".45654.", "3456543", "34.6.43", "3..c..3", "...c..."]
    colours = {"w": "white", "6": "steel6", "5": "steel5", "4": "steel4", "3": "steel3", "c": "cyan6"}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                image.set(cx - 3 + x, top + y, palette.index(colours[ch]))


def bots_icon():
    image = icon_base()
    mini_ship(image, 13, 5)
    for x in (6, 20):
        glow_dot(image, x, 9, ["teal3", "teal6", "white"])
        draw.vline(image, x, 4, 6, "teal5")
    return image


def cannon_icon():
    image = icon_base()
    draw.fill(image, 5, 10, 21, 13, "steel3")
    draw.hline(image, 5, 21, 10, "steel6")
    draw.hline(image, 5, 21, 13, "steel1")
    draw.fill(image, 9, 7, 16, 10, "steel4")
    draw.hline(image, 9, 16, 7, "steel6")
    for x, r in ((21, 3.2), (24, 2.0)):
        draw.disc(image, x, 11.5, r, "orange6" if r > 2.5 else "gold8")
    image.set(24, 11, palette.index("white"))
    for x in range(3, 8):
        image.set(x, 4 + (x % 2), palette.index("gold7"))
    return image


def laser_icon():
    image = icon_base()
    ox, oy = 5, 13
    for angle, colour in ((-0.55, "gold6"), (-0.28, "gold8"), (0.0, "pale_yellow"), (0.28, "gold8"),
                          (0.55, "gold6")):
        for d in range(2, 22):
            x = ox + d * math.cos(angle - 0.35)
            y = oy + d * math.sin(angle - 0.35)
            image.set(int(x), int(y), palette.index(colour))
    draw.disc(image, ox, oy, 2.4, "flame")
    image.set(ox, oy, palette.index("white"))
    return image


def missiles_icon():
    image = icon_base()
    for x0, y0 in ((4, 5), (8, 10)):
        draw.fill(image, x0 + 3, y0, x0 + 14, y0 + 2, "steel5")
        draw.hline(image, x0 + 3, x0 + 14, y0, "steel7")
        for k in range(3):
            image.set(x0 + 15 + k, y0 + 1, palette.index("red6" if k < 2 else "red4"))
        image.set(x0 + 15, y0, palette.index("red4"))
        image.set(x0 + 15, y0 + 2, palette.index("red4"))
        draw.hline(image, x0, x0 + 2, y0 + 1, "flame")
        image.set(x0 - 1, y0 + 1, palette.index("orange5"))
        image.set(x0 + 4, y0 - 1, palette.index("steel3"))
        image.set(x0 + 4, y0 + 3, palette.index("steel3"))
    return image


def implosion_icon():
    image = icon_base()
    cx, cy = 13, 9
    draw.ring(image, cx, cy, 7.2, "violet5", 1.2)
    draw.ring(image, cx, cy, 5.0, "violet3", 1.0)
    draw.sphere(image, cx, cy, 3.2, ["navy0", "violet0", "violet2", "violet4"], light=(-0.5, -0.5))
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        for k in (10, 9):
            image.set(cx + dx * k, cy + dy * (k - 3), palette.index("violet7" if k == 9 else "violet5"))
    image.set(cx - 1, cy - 1, palette.index("white"))
    return image


def plasma_icon():
    image = icon_base()
    for x in range(3, 25):
        for strand, (colour, shift) in enumerate((("cyan8", 0.0), ("blue6", 2.1))):
            y = 9 + 4.0 * math.sin(x * 0.55 + shift)
            image.set(x, int(y), palette.index(colour))
            image.set(x, int(y) + 1, palette.index("cyan5" if strand == 0 else "blue4"))
    draw.disc(image, 4, 9, 2.2, "cyan7")
    image.set(4, 9, palette.index("white"))
    return image


def taken_icon():
    """A dimmed plate with a gold tick: this weapon is already on board."""
    image = icon_base()
    for i, p in enumerate(image.pixels):
        if p:
            image.pixels[i] = palette.index("grey2")
    draw.box(image, 1, 1, ICON_SIZE[0] - 2, ICON_SIZE[1] - 2, "grey4")
    tick = [(8, 9), (9, 10), (10, 11), (11, 12), (12, 11), (13, 10), (14, 9), (15, 8), (16, 7), (17, 6),
            (18, 5)]
    for x, y in tick:
        for dy in (0, 1):
            image.set(x, y + dy, palette.index("gold7"))
        image.set(x, y + 2, palette.index("brown2"))
    return image


WEAPON_ICONS = [bots_icon, cannon_icon, laser_icon, missiles_icon, implosion_icon, plasma_icon]


# The initials entry.

def large_letters():
    """38 letters of 16x16 in one row: chrome glyphs twice the font's size with a dark rim."""
    image = Image(LETTER_CELL * len(LETTERS), LETTER_CELL)
    fill = finish(GOLD, 14)
    for k, ch in enumerate(LETTERS):
        letter = lettering.lettering(ch, 2, fill, outline=palette.index(OUTLINE))
        x = LETTER_CELL * k + (LETTER_CELL - letter.width) // 2
        image.blit(letter, x, 0)
    return image


def side_strip():
    """A column of stacked diamonds joined by a cable, repeating every 57 rows; index 0 around them."""
    w, h = STRIP_SIZE
    image = Image(w, h)
    cx = w // 2
    for y in range(h):
        for dx in (-1, 0, 1):
            image.set(cx + dx, y, palette.index("steel2" if dx else "steel4"))
    for top in range(0, h, STRIP_PERIOD):
        cy = top + STRIP_PERIOD // 2
        for y in range(cy - 20, cy + 21):
            reach = 20 - abs(y - cy)
            for x in range(cx - reach, cx + reach + 1):
                edge = abs(x - cx) + abs(y - cy)
                t = 1 - edge / 21
                image.set(x, y, generators.dither(palette.ramp("cyan")[1:], t, x, y))
        for y in range(cy - 20, cy + 21):
            reach = 20 - abs(y - cy)
            image.set(cx - reach, y, palette.index("cyan8"))
            image.set(cx + reach, y, palette.index("cyan3"))
        draw.disc(image, cx, cy, 4, "white")
        for x in (4, w - 5):
            draw.disc(image, x, top + 6, 2, "gold6")
            draw.vline(image, x, top + 9, top + STRIP_PERIOD - 4, "gold4")
    return image


def build(out_dir, write):
    top, left = stripe_tiles()
    pictures = [("png/system/menu02.png", set_up_frame()), ("png/system/menu02b.png", set_up_panel()),
                ("png/system/menu02t2.png", top), ("png/system/menu02t1.png", left),
                ("png/system/scdone01.png", taken_icon()), ("png/system/kivfonthi.png", large_letters()),
                ("png/system/menu01c.png", side_strip())]
    pictures += [("png/system/sc%02d.png" % (n + 1), make()) for n, make in enumerate(WEAPON_ICONS)]
    for path, image in pictures:
        images.write_image(out_dir, write, path, image)
