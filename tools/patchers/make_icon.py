#!/usr/bin/env python3
"""Draws the 32x32 application icons of the game and the registry tools and writes them as .ico files.

Usage: make_icon.py blank|color|game OUT.ico

The tools' icons show a small monitor on its stand; blankfix's screen wakes from black to lit,
colorfix's screen shows colour bars. The game's icon is a ship flying up with its engine lit. Python 3 standard library only; the output is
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


HULL = (170, 180, 196, 255)
HULL_EDGE = (40, 46, 60, 255)
COCKPIT = (64, 170, 230, 255)
FLAME = (250, 160, 40, 255)
SHIP_NOSE = 2      # the row of the ship's tip
SHIP_TAIL = 25     # the row of its wings' back edge
SHIP_CENTRE = 15.5
FLAME_ROWS = (26, 30)
COCKPIT_ROWS = (9, 14)


def ship(x, y):
    """A delta-winged ship pointing up, widening one pixel each side per row."""
    half_width = (y - SHIP_NOSE) * 0.55
    offset = abs(x - SHIP_CENTRE)
    if SHIP_NOSE <= y <= SHIP_TAIL and offset <= half_width + 0.5:
        if COCKPIT_ROWS[0] <= y <= COCKPIT_ROWS[1] and offset <= 1.5:
            return COCKPIT
        return HULL_EDGE if offset > half_width - 1 or y == SHIP_TAIL else HULL
    if FLAME_ROWS[0] <= y <= FLAME_ROWS[1] and offset <= 2.5 - (y - FLAME_ROWS[0]) * 0.5:
        return FLAME
    return TRANSPARENT


def ico_bytes(pixel_at):
    """One 32-bit image: directory, entry, bitmap header, BGRA rows bottom-up, AND mask."""
    rows = []
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            r, g, b, a = pixel_at(x, y)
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


DRAWINGS = {
    "blank": lambda x, y: pixel(x, y, blank_screen),
    "color": lambda x, y: pixel(x, y, colour_screen),
    "game": ship,
}


def main(argv):
    if len(argv) != 3 or argv[1] not in DRAWINGS:
        sys.stderr.write("usage: make_icon.py blank|color|game OUT.ico\n")
        return 2
    with open(argv[2], "wb") as out:
        out.write(ico_bytes(DRAWINGS[argv[1]]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
