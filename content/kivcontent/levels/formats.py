"""The per-level file formats: layer maps byte for byte, the tile catalogue, the description (level title).

A layer map is read in binary: byte 0 skipped, seven signed fields of five
characters (sign, three digits, separator), byte 36 (never a space), then
rows of exactly width + 6 bytes: one byte per tile (tile + 33), the row's
script byte as a signed field whose separator is a space, and a line feed.
The engine counts the rows by the spaces from byte 36 on, so no other byte
may be a space, and nothing may follow the last row. A map is a text entry
of the archive, so it may not spell the end-of-text marker either.
"""
from kivcontent.tables.common import END_OF_TEXT_MARKER, TableError

TILE_CODE_BASE = 33
MAX_TILES = 128
SOLID_INVISIBLE_TILE = 92  # "}": never drawn, solid
EMPTY_TILE = 93  # "~": never drawn, never animates
NO_ANIMATION = 93
HIGHEST_SCRIPT_BYTE = 255
FIELD_HEIGHT = 300
HEADER_SEPARATOR = ","
HEADER_END = "\n"
ROW_SEPARATOR = " "
ROW_END = "\n"
MAX_NAME = 31
MAX_DESCRIPTION = 47
TITLE_FIELD = 35  # characters the level-start banner centres
TITLE_TRAILER = "[01,]"  # "[" ends the title; the four characters after it are read and ignored

# Tile flags.
OPAQUE = 0
TRANSLUCENT = 1
NOT_SOLID = 2


def signed_field(value, separator):
    if not -999 <= value <= 999:
        raise TableError("value %d does not fit a signed field" % value)
    return ("-" if value < 0 else "+") + "%03d" % abs(value) + separator


class MapHeader:
    """The seven header values of a layer map, in the engine's units."""

    def __init__(self, near_depth, far_depth, tile_size, width, thing_test=0, drift_tenths=0, rate_tenths=0):
        if far_depth > near_depth:
            raise TableError("a layer's far depth %d lies above its near depth %d" % (far_depth, near_depth))
        if tile_size <= 0:
            raise TableError("a layer needs a positive tile size")
        self.values = [drift_tenths, rate_tenths, near_depth, far_depth, tile_size, width, thing_test]
        self.near_depth, self.far_depth, self.tile_size, self.width = near_depth, far_depth, tile_size, width

    @property
    def visible_rows(self):
        return FIELD_HEIGHT // self.tile_size


def map_bytes(header, rows):
    """The map file of (tiles, script byte) rows, row 0 first (the bottom of the screen at the start)."""
    text = "[" + "".join(signed_field(v, HEADER_SEPARATOR) for v in header.values) + HEADER_END
    for number, (tiles, script_byte) in enumerate(rows):
        if len(tiles) != header.width:
            raise TableError("map row %d has %d tiles, not %d" % (number, len(tiles), header.width))
        if not 0 <= script_byte <= HIGHEST_SCRIPT_BYTE:
            raise TableError("map row %d: script byte %d is outside 0..255" % (number, script_byte))
        for tile in tiles:
            if not 0 <= tile < MAX_TILES:
                raise TableError("map row %d names tile %d, outside 0..127" % (number, tile))
        text += "".join(chr(TILE_CODE_BASE + t) for t in tiles) + signed_field(script_byte, ROW_SEPARATOR) + ROW_END
    data = text.encode("latin-1")
    if END_OF_TEXT_MARKER.encode("ascii") in data:
        raise TableError("a map spells the end-of-text marker %r" % END_OF_TEXT_MARKER)
    if data.count(b" ") != len(rows):
        raise TableError("a map holds a space outside its rows' separators")
    return data


def tile_row(next_tile, duration, flag, image_path):
    """One row of Xtile.dat: next-tile character, duration, tile flag, image name."""
    name = image_path.rsplit("/", 1)[-1]
    if len(name) > MAX_NAME:
        raise TableError("tile image name %s is longer than %d characters" % (name, MAX_NAME))
    if not (0 < next_tile < MAX_TILES or next_tile == NO_ANIMATION):
        raise TableError("tile animation to %d cannot run (1..127, or 93 for none)" % next_tile)
    return "[%s %03d %03d %s]" % (chr(TILE_CODE_BASE + next_tile), duration, flag, image_path)


def description(title):
    text = title + TITLE_TRAILER
    if len(title) > TITLE_FIELD or len(text) > MAX_DESCRIPTION or "[" in title:
        raise TableError("level title %r does not fit the banner" % title)
    return text
