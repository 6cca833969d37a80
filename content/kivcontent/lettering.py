"""Letter shapes from content/art/glyphs.txt, smooth enlargement, and painted lettering for banners and labels."""
import os

from kivcontent.art import ART_DIR
from kivcontent.png import Image

GLYPH_WIDTH = 5
GLYPH_HEIGHT = 8  # rows 0..6 capitals, row 7 descenders
CAP_HEIGHT = 7
INK = "#"

_glyphs = None


class Mask:
    """A width x height field of on/off pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.bits = bytearray(width * height)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.bits[y * self.width + x]
        return 0

    def set(self, x, y, on=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.bits[y * self.width + x] = on

    def points(self):
        for y in range(self.height):
            for x in range(self.width):
                if self.bits[y * self.width + x]:
                    yield x, y

    def grown(self, diagonal=True):
        """The pixels next to the mask (not in it): its outline."""
        ring = Mask(self.width, self.height)
        steps = [(-1, 0), (1, 0), (0, -1), (0, 1)]
        if diagonal:
            steps += [(-1, -1), (1, -1), (-1, 1), (1, 1)]
        for x, y in self.points():
            for dx, dy in steps:
                if not self.get(x + dx, y + dy):
                    ring.set(x + dx, y + dy)
        return ring

    def padded(self, border):
        result = Mask(self.width + 2 * border, self.height + 2 * border)
        for x, y in self.points():
            result.set(x + border, y + border)
        return result


def glyphs():
    """{character: Mask} of every drawn character (space included)."""
    global _glyphs
    if _glyphs is None:
        _glyphs = _load(os.path.join(ART_DIR, "glyphs.txt"))
    return _glyphs


def _load(path):
    result = {}
    with open(path, encoding="ascii") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("# ")]
    at = 0
    while at < len(lines):
        if not lines[at].startswith(": "):
            at += 1
            continue
        name = lines[at][2:]
        ch = " " if name == "space" else name
        rows = lines[at + 1:at + 1 + GLYPH_HEIGHT]
        if len(rows) != GLYPH_HEIGHT or any(len(r) != GLYPH_WIDTH for r in rows):
            raise ValueError("glyph %r is not %dx%d" % (ch, GLYPH_WIDTH, GLYPH_HEIGHT))
        mask = Mask(GLYPH_WIDTH, GLYPH_HEIGHT)
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == INK:
                    mask.set(x, y)
        result[ch] = mask
        at += 1 + GLYPH_HEIGHT
    return result


def scale2x(mask):
    """Doubles a mask, rounding diagonal steps instead of making stairs."""
    out = Mask(mask.width * 2, mask.height * 2)
    for y in range(mask.height):
        for x in range(mask.width):
            p = mask.get(x, y)
            a, b, c, d = mask.get(x, y - 1), mask.get(x + 1, y), mask.get(x - 1, y), mask.get(x, y + 1)
            e = [p, p, p, p]
            if c == a and c != d and a != b:
                e[0] = a
            if a == b and a != c and b != d:
                e[1] = b
            if d == c and d != b and c != a:
                e[2] = c
            if b == d and b != a and d != c:
                e[3] = d
            out.set(2 * x, 2 * y, e[0])
            out.set(2 * x + 1, 2 * y, e[1])
            out.set(2 * x, 2 * y + 1, e[2])
            out.set(2 * x + 1, 2 * y + 1, e[3])
    return out


def scale3x(mask):
    """Triples a mask with the same diagonal rounding."""
    out = Mask(mask.width * 3, mask.height * 3)
    g = mask.get
    for y in range(mask.height):
        for x in range(mask.width):
            a, b, c = g(x - 1, y - 1), g(x, y - 1), g(x + 1, y - 1)
            d, e, f = g(x - 1, y), g(x, y), g(x + 1, y)
            gg, h, i = g(x - 1, y + 1), g(x, y + 1), g(x + 1, y + 1)
            cells = [e] * 9
            if d == b and b != f and d != h:
                cells[0] = d
            if (d == b and b != f and d != h and e != c) or (b == f and b != d and f != h and e != a):
                cells[1] = b
            if b == f and b != d and f != h:
                cells[2] = f
            if (d == b and b != f and d != h and e != gg) or (d == h and d != b and h != f and e != a):
                cells[3] = d
            if (b == f and b != d and f != h and e != i) or (h == f and d != h and b != f and e != c):
                cells[5] = f
            if d == h and d != b and h != f:
                cells[6] = d
            if (d == h and d != b and h != f and e != i) or (h == f and d != h and b != f and e != gg):
                cells[7] = h
            if h == f and d != h and b != f:
                cells[8] = f
            for k, v in enumerate(cells):
                out.set(3 * x + k % 3, 3 * y + k // 3, v)
    return out


def scaled_glyph(ch, scale):
    mask = glyphs()[ch]
    if scale == 1:
        return mask
    if scale == 2:
        return scale2x(mask)
    if scale == 3:
        return scale3x(mask)
    if scale == 4:
        return scale2x(scale2x(mask))
    raise ValueError("scale %d" % scale)


def text_mask(text, scale=1, spacing=1):
    """One line of text as a mask; each letter advances 5 x scale + spacing pixels."""
    advance = GLYPH_WIDTH * scale + spacing
    width = max(1, len(text) * advance - spacing)
    mask = Mask(width, GLYPH_HEIGHT * scale)
    for n, ch in enumerate(text):
        glyph = scaled_glyph(ch, scale)
        for x, y in glyph.points():
            mask.set(n * advance + x, y, 1)
    return mask


def text_width(text, scale=1, spacing=1):
    return max(1, len(text) * (GLYPH_WIDTH * scale + spacing) - spacing)


def paint(image, mask, x0, y0, colour):
    """Sets every pixel of the mask at (x0, y0); colour is an index or a function (x, y) -> index of mask coordinates."""
    pick = colour if callable(colour) else (lambda x, y: colour)
    for x, y in mask.points():
        image.set(x0 + x, y0 + y, pick(x, y))


def lettering(text, scale, fill, outline=None, shadow=None, spacing=1, bevel=None):
    """Painted lettering as its own image with room for the outline and shadow.

    fill(x, y) gives the letter colour (mask coordinates, y from the cap top);
    bevel, when given, lights the upper-left edge pixels of every stroke.
    """
    border = 1 if outline is not None else 0
    shadow_offset = 1 if shadow is not None else 0
    mask = text_mask(text, scale, spacing).padded(border)
    image = Image(mask.width + shadow_offset, mask.height + shadow_offset)
    ring = mask.grown() if outline is not None else None
    if shadow is not None:
        body = Mask(mask.width, mask.height)
        for x, y in mask.points():
            body.set(x, y)
        if ring:
            for x, y in ring.points():
                body.set(x, y)
        paint(image, body, 1, 1, shadow)
    if ring:
        paint(image, ring, 0, 0, outline)
    paint(image, mask, 0, 0, lambda x, y: fill(x - border, y - border))
    if bevel is not None:
        for x, y in mask.points():
            if not mask.get(x - 1, y) or not mask.get(x, y - 1):
                image.set(x, y, bevel)
    return image


def row_fill(bands):
    """A fill that colours by row: bands is [(last row, index), ...] in rising row order."""

    def fill(x, y):
        for last, index in bands:
            if y <= last:
                return index
        return bands[-1][1]

    return fill
