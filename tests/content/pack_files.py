"""Reading the staged pack as the content checks need it: 8-bit PNGs, the game palette, .def records and the
sprite slots of a level (the global catalogue's rows, then the level's own, in load order)."""
import os
import re
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RECORD_FIELD = re.compile(r"\[([+-]?\d+)\]")
SPRITE_ROW = re.compile(r"^\[(\d+) (\d+) ([^\]]+)\]")
PALETTE_PATH = "png/system/pal01.png"


class Picture:
    """An 8-bit paletted picture: width, height, rows of indexes and the 256 (r, g, b) entries (8-bit)."""

    def __init__(self, width, height, rows, palette):
        self.width, self.height, self.rows, self.palette = width, height, rows, palette

    def at(self, x, y):
        return self.rows[y][x]


def _unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    for i in range(len(out)):
        a = out[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            out[i] = (out[i] + a) & 255
        elif kind == 2:
            out[i] = (out[i] + b) & 255
        elif kind == 3:
            out[i] = (out[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            out[i] = (out[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    return out


def read_png(path):
    """An 8-bit paletted PNG (colour type 3, no interlace), as the pack and kivreplay write them."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError(path + ": not a PNG")
    pos, idat, palette, width, height = len(PNG_SIGNATURE), b"", [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 3:
                raise ValueError(path + ": not an 8-bit paletted PNG")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(width)
    for y in range(height):
        start = y * (width + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + width], previous, 1)
        rows.append(bytes(line))
        previous = line
    return Picture(width, height, rows, palette + [(0, 0, 0)] * (256 - len(palette)))


def records(path):
    """The integer records of a .def file, in order (comment lines skipped)."""
    out = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("["):
                out.append([int(v) for v in RECORD_FIELD.findall(line.split("]  ")[0] + "]")])
    return out


def sprite_rows(stage_dir, folder=None):
    """(identifier, effect, path) of every sprite slot: the global rows, then the level folder's own."""
    paths = [os.path.join(stage_dir, "data", "sprite.dat")]
    if folder:
        paths.append(os.path.join(stage_dir, "level", folder, folder + "spr.dat"))
    rows = []
    for path in paths:
        with open(path, encoding="latin-1") as f:
            for line in f:
                m = SPRITE_ROW.match(line)
                if m:
                    rows.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    return rows


def linear(component):
    """An 8-bit sRGB component to linear light."""
    c = component / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    """Relative luminance of an (r, g, b) colour, 0 (black) .. 1 (white)."""
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The luminance contrast ratio of two luminances, 1 (none) .. 21 (black on white)."""
    high, low = max(a, b), min(a, b)
    return (high + 0.05) / (low + 0.05)
