"""The game's icon: png/system/kivicon.png in the pack (the window icon) and the desktop's hicolor icons.

The icon is 32x32 pixel art: the player's ship over a rounded blue panel
with a few stars. The desktop sizes are drawn from it as RGBA PNGs: whole
multiples (32, 64, 128, 256) by repeating pixels, the others (16, 24, 48)
by averaging the blocks of a whole multiple, so small icons keep their
outline.
"""
import math
import os
import struct
import zlib

from kivcontent import art, draw, images, palette, png

PATH = "png/system/kivicon.png"
SIZE = 32
SHIP_AT = (4, 0)
PANEL = (1, 3, 30, 30)  # inclusive corners
PANEL_RADIUS = 5
STARS = [(5, 8), (25, 6), (27, 17), (6, 22), (24, 26), (9, 13)]
DESKTOP_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_NAME = "org.kivtorvo.KivTorvo.png"
RGBA_COLOUR_TYPE = 6


def _inside_panel(x, y):
    x0, y0, x1, y1 = PANEL
    cx = min(max(x, x0 + PANEL_RADIUS), x1 - PANEL_RADIUS)
    cy = min(max(y, y0 + PANEL_RADIUS), y1 - PANEL_RADIUS)
    return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= PANEL_RADIUS ** 2 + 1


def icon_image():
    image = png.Image(SIZE, SIZE)
    blue = palette.ramp("blue")
    x0, y0, x1, y1 = PANEL
    for y in range(y0, y1 + 1):
        step = blue[min(len(blue) - 1, (y - y0) * 4 // (y1 - y0 + 1))]
        for x in range(x0, x1 + 1):
            if _inside_panel(x, y):
                edge = not (_inside_panel(x - 1, y) and _inside_panel(x + 1, y) and
                            _inside_panel(x, y - 1) and _inside_panel(x, y + 1))
                image.set(x, y, palette.index("cyan5") if edge else step)
    for x, y in STARS:
        image.set(x, y, palette.WHITE)
    ship = art.load("ship.txt")["pship_level"]
    image.blit(ship, *SHIP_AT)
    return image


def build(out_dir, write):
    images.write_image(out_dir, write, PATH, icon_image())


def _rgba(image):
    """Rows of (r, g, b, a) in 0..255; index 0 is transparent."""
    rows = []
    for y in range(image.height):
        row = []
        for x in range(image.width):
            i = image.get(x, y)
            r, g, b = (png._png_component(c) for c in palette.rgb(i))
            row.append((r, g, b, 0 if i == palette.TRANSPARENT else 255))
        rows.append(row)
    return rows


def _resized(rows, size):
    """The picture at size x size: repeated pixels up to a whole multiple, then block averages."""
    whole = SIZE * size // math.gcd(SIZE, size)
    up = whole // SIZE
    block = whole // size
    result = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for by in range(block):
                for bx in range(block):
                    r, g, b, a = rows[(y * block + by) // up][(x * block + bx) // up]
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3]
            n = block * block
            row.append(tuple(c // alpha if alpha else 0 for c in total[:3]) + (alpha // n,))
        result.append(row)
    return result


def _encode_rgba(rows):
    height, width = len(rows), len(rows[0])
    header = struct.pack(">IIBBBBB", width, height, 8, RGBA_COLOUR_TYPE, 0, 0, 0)
    raw = bytearray()
    for row in rows:
        raw.append(png.FILTER_NONE)
        for pixel in row:
            raw += bytes(pixel)
    return (png.SIGNATURE + png._chunk(b"IHDR", header) +
            png._chunk(b"IDAT", zlib.compress(bytes(raw), png.COMPRESSION_LEVEL)) + png._chunk(b"IEND", b""))


def write_desktop_icons(out_dir):
    """out_dir/hicolor/<n>x<n>/apps/<icon name> for every desktop size."""
    rows = _rgba(icon_image())
    for size in DESKTOP_SIZES:
        folder = os.path.join(out_dir, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, ICON_NAME), "wb") as f:
            f.write(_encode_rgba(_resized(rows, size)))
