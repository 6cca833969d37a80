#!/usr/bin/env python3
"""Draws the registry tools' 32x32 application icons and writes them as .ico files.

Usage: make_icon.py blank|color OUT.ico

Both icons show a small monitor on its stand; blankfix's screen wakes from black to lit,
colorfix's screen shows colour bars. Python 3 standard library only; the output is
byte-for-byte reproducible.
"""

import struct
import sys

SIZE = 32
BITS_PER_PIXEL = 32
BITMAP_HEADER_SIZE = 40
ENTRY_SIZE = 16
ICON_RESOURCE_TYPE = 1
TRANSPARENT = (0, 0, 0, 0)
FRAME_FILL = (58, 62, 70, 255)
FRAME_EDGE = (24, 26, 30, 255)
STAND = (90, 94, 102, 255)
BLACK_SCREEN = (8, 8, 12, 255)
LIT_SCREEN = (64, 170, 230, 255)
GLOW = (230, 246, 255, 255)
COLOUR_BARS = [(230, 60, 50, 255), (250, 200, 40, 255), (60, 190, 80, 255), (50, 110, 230, 255)]

# Inclusive rectangles: left, top, right, bottom.
SCREEN = (4, 5, 27, 21)
FRAME = (2, 3, 29, 23)
NECK = (13, 24, 18, 26)
FOOT = (8, 27, 23, 28)
# Where the diagonal seam of blankfix's screen crosses, counted along x + y from the screen's corner.
SEAM_DIAGONAL = 18


def blank_screen(x, y):
    """Black on the upper left, lit on the lower right, with a bright seam between."""
    seam = (x - SCREEN[0]) + (y - SCREEN[1]) - SEAM_DIAGONAL
    if abs(seam) <= 1:
        return GLOW
    return LIT_SCREEN if seam > 0 else BLACK_SCREEN


def colour_screen(x, y):
    """Four vertical colour bars."""
    width = SCREEN[2] - SCREEN[0] + 1
    bar = (x - SCREEN[0]) * len(COLOUR_BARS) // width
    return COLOUR_BARS[bar]


def inside(x, y, box):
    left, top, right, bottom = box
    return left <= x <= right and top <= y <= bottom


def pixel(x, y, screen):
    if inside(x, y, SCREEN):
        return screen(x, y)
    if inside(x, y, FRAME):
        edge = x in (FRAME[0], FRAME[2]) or y in (FRAME[1], FRAME[3])
        return FRAME_EDGE if edge else FRAME_FILL
    if inside(x, y, NECK) or inside(x, y, FOOT):
        return STAND
    return TRANSPARENT


def ico_bytes(screen):
    """One 32-bit image: directory, entry, bitmap header, BGRA rows bottom-up, AND mask."""
    rows = []
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            r, g, b, a = pixel(x, y, screen)
            rows.append(bytes((b, g, r, a)))
    colours = b"".join(rows)
    # All-zero AND mask: the alpha channel alone decides transparency.
    mask = bytes(SIZE // 8 * SIZE)
    # The bitmap's height counts the colour rows and the mask rows.
    header = struct.pack("<IiiHHIIiiII", BITMAP_HEADER_SIZE, SIZE, SIZE * 2, 1, BITS_PER_PIXEL, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    image = header + colours + mask
    directory = struct.pack("<HHH", 0, ICON_RESOURCE_TYPE, 1)
    entry_offset = len(directory) + ENTRY_SIZE
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, BITS_PER_PIXEL, len(image), entry_offset)
    return directory + entry + image


SCREENS = {"blank": blank_screen, "color": colour_screen}


def main(argv):
    if len(argv) != 3 or argv[1] not in SCREENS:
        sys.stderr.write("usage: make_icon.py blank|color OUT.ico\n")
        return 2
    with open(argv[2], "wb") as out:
        out.write(ico_bytes(SCREENS[argv[1]]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
