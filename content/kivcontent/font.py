"""The 8x8 game font png/system/kivfont.png: 128 glyphs per 64-row block, one block per colour variant.

The glyph of byte ch sits in the cell at x = (ch mod 16) x 8, y = variant +
(ch / 16) x 8. Each letter of glyphs.txt is drawn one pixel in from the
cell's left edge with a dark shadow one pixel down and right, so text stays
readable over bright and dark backgrounds alike. Cells of control bytes
(the line break, byte 10, included) stay empty: the engine draws that cell
at every line break.
"""
from kivcontent import lettering, palette
from kivcontent.png import Image

PATH = "png/system/kivfont.png"
CELL = 8
COLUMNS = 16
GLYPHS_PER_BLOCK = 128
BLOCK_HEIGHT = 64
WIDTH, HEIGHT = 128, 256
FIRST_PRINTABLE, LAST_PRINTABLE = 32, 126
GLYPH_LEFT = 1  # the letter's column inside its cell

# Variant offset -> (colour by glyph row 0..7, shadow colour).
VARIANTS = {
    0: (["white", "white", "white", "steel7", "steel7", "steel7", "steel6", "steel6"], "navy1"),  # normal text
    64: (["gold9", "gold8", "gold7", "gold7", "gold6", "gold6", "gold5", "gold5"], "brown0"),  # numbers, values
    128: (["grey8", "grey8", "grey7", "grey7", "grey7", "grey6", "grey6", "grey6"], "navy1"),  # spare (dim)
    192: (["cyan8", "cyan8", "cyan7", "cyan7", "cyan6", "cyan6", "cyan5", "cyan5"], "navy1"),  # titles, credits
}


def draw_glyph(image, ch, x0, y0, rows, shadow):
    mask = lettering.glyphs()[ch]
    for x, y in mask.points():
        if y + 1 < CELL:
            image.set(x0 + x + 1, y0 + y + 1, shadow)
    for x, y in mask.points():
        image.set(x0 + x, y0 + y, rows[y])


def font_image():
    image = Image(WIDTH, HEIGHT)
    for offset, (row_names, shadow_name) in VARIANTS.items():
        rows = [palette.index(n) for n in row_names]
        shadow = palette.index(shadow_name)
        for code in range(FIRST_PRINTABLE, LAST_PRINTABLE + 1):
            x0 = (code % COLUMNS) * CELL + GLYPH_LEFT
            y0 = offset + (code // COLUMNS) * CELL
            draw_glyph(image, chr(code), x0, y0, rows, shadow)
    return image


def build(out_dir, write):
    from kivcontent import images
    images.write_image(out_dir, write, PATH, font_image())
