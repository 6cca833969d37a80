"""Writes 8-bit paletted PNG files: the only image format of the pack.

Every image is stored as colour type 3 (palette) with bit depth 8, all 256
palette entries, no filtering and a fixed zlib level, and carries no time or
text chunks, so the same pixels always give the same bytes. A gAMA chunk of
1/2.2 matches the decoder's default screen gamma, so the game reads the
palette back exactly as written (without it the decoder would assume a file
gamma of 0.5 and brighten every colour).
"""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOUR_TYPE_PALETTE = 3
BIT_DEPTH = 8
COMPRESSION_LEVEL = 9
FILTER_NONE = 0
GAMMA_1_OVER_2_2 = 45455  # gAMA is stored as gamma x 100000
PALETTE_SIZE = 256


class Image:
    """A paletted picture: width x height palette indexes, row by row."""

    def __init__(self, width, height, fill=0):
        if width <= 0 or height <= 0:
            raise ValueError("image size must be positive: %dx%d" % (width, height))
        self.width = width
        self.height = height
        self.pixels = bytearray([fill]) * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = index

    def fill_rect(self, x0, y0, x1, y1, index):
        """Fills the inclusive rectangle (x0, y0)-(x1, y1), clipped to the image."""
        for y in range(max(0, y0), min(self.height - 1, y1) + 1):
            for x in range(max(0, x0), min(self.width - 1, x1) + 1):
                self.pixels[y * self.width + x] = index

    def blit(self, other, dx, dy, masked=True):
        """Copies other onto this image at (dx, dy); index 0 is skipped when masked."""
        for y in range(other.height):
            for x in range(other.width):
                p = other.get(x, y)
                if p or not masked:
                    self.set(dx + x, dy + y, p)

    def copy(self):
        result = Image(self.width, self.height)
        result.pixels[:] = self.pixels
        return result

    def mirrored(self):
        """The image flipped left to right."""
        result = Image(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                result.set(self.width - 1 - x, y, self.get(x, y))
        return result

    def indexes_used(self):
        return set(self.pixels)


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png_component(value6):
    """A 6-bit palette component as 8 bits; the game shifts it back right by 2."""
    return (value6 << 2) | (value6 >> 4)


def encode(image, palette):
    """The PNG bytes of image with palette, a list of 256 (r, g, b) in 0..63."""
    if len(palette) != PALETTE_SIZE:
        raise ValueError("the palette must have %d entries" % PALETTE_SIZE)
    header = struct.pack(">IIBBBBB", image.width, image.height, BIT_DEPTH, COLOUR_TYPE_PALETTE, 0, 0, 0)
    plte = bytes(_png_component(c) for rgb in palette for c in rgb)
    raw = bytearray()
    for y in range(image.height):
        raw.append(FILTER_NONE)
        raw += image.pixels[y * image.width:(y + 1) * image.width]
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"gAMA", struct.pack(">I", GAMMA_1_OVER_2_2)) +
            _chunk(b"PLTE", plte) + _chunk(b"IDAT", zlib.compress(bytes(raw), COMPRESSION_LEVEL)) +
            _chunk(b"IEND", b""))


def decode(data):
    """(width, height, pixels, palette) of a PNG written by encode; for the pack's own checks."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG")
    at = len(SIGNATURE)
    idat = b""
    width = height = 0
    palette = []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != BIT_DEPTH or colour != COLOUR_TYPE_PALETTE:
                raise ValueError("not an 8-bit paletted PNG")
        elif kind == b"PLTE":
            palette = [tuple(v >> 2 for v in body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    pixels = bytearray()
    stride = width + 1
    for y in range(height):
        if raw[y * stride] != FILTER_NONE:
            raise ValueError("unexpected filter")
        pixels += raw[y * stride + 1:(y + 1) * stride]
    return width, height, pixels, palette
