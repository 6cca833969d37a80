"""Machine parts drawn from shapes: plates with bevelled rims lit from the top left, seams, lights, vents, glass.

A Shape is a set of pixels (from a polygon, an ellipse or a rectangle; shapes
add and subtract). paint() fills one with a ramp: the middle of the ramp on
the face, its light end on rims that face the light and its dark end on rims
that face away, with a dark outline last, so every part reads as a raised
plate. The big sprites (carriers, bosses) and the station's plates are
composed from these.
"""
import math

from kivcontent import draw, generators, palette

LIGHT = (-0.6, -0.8)  # the light comes from the top left


def _index(colour):
    return palette.index(colour) if isinstance(colour, str) else colour


class Shape:
    def __init__(self, pixels=()):
        self.pixels = set(pixels)

    @staticmethod
    def polygon(points, width, height):
        return Shape(draw.polygon_points(points, width, height))

    @staticmethod
    def mirrored_polygon(half, width, height):
        """A polygon symmetric about the picture's middle, given by its left half from top to bottom."""
        right = [(width - x, y) for x, y in reversed(half)]
        return Shape.polygon(list(half) + right, width, height)

    @staticmethod
    def ellipse(cx, cy, rx, ry):
        pixels = set()
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    pixels.add((x, y))
        return Shape(pixels)

    @staticmethod
    def rect(x0, y0, x1, y1):
        return Shape((x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))

    def __or__(self, other):
        return Shape(self.pixels | other.pixels)

    def __sub__(self, other):
        return Shape(self.pixels - other.pixels)

    def __and__(self, other):
        return Shape(self.pixels & other.pixels)

    def mirrored(self, width):
        return Shape((width - 1 - x, y) for x, y in self.pixels)

    def edge(self):
        """The pixels of the shape with a 4-neighbour outside it."""
        return {(x, y) for x, y in self.pixels
                if any((x + dx, y + dy) not in self.pixels for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def paint(image, shape, ramp, rim=2, outline="navy0", texture=0.0, seed=1, period=64, origin=(0, 0)):
    """Fills the shape as a raised plate: face, lit and shaded rims, outline; texture adds dithered noise.

    The noise repeats every period pixels from origin, so plates cut into tiles of that size join up.
    """
    steps = [_index(c) for c in ramp]
    mid = (len(steps) - 1) * 0.5
    noise = generators.value_noise(period, period, period // 8, period // 8, seed) if texture else None
    ox, oy = origin
    lx, ly = LIGHT
    for x, y in shape.pixels:
        level = mid
        for k in range(1, rim + 1):
            toward = (round(x + lx * k * 1.3), round(y + ly * k * 1.3))
            away = (round(x - lx * k * 1.3), round(y - ly * k * 1.3))
            if toward not in shape.pixels:
                level = len(steps) - 1 - (k - 1) * 0.8
                break
            if away not in shape.pixels:
                level = (k - 1) * 0.8
                break
        if noise is not None:
            level += (noise[(y - oy) % period][(x - ox) % period] - 0.5) * texture * len(steps)
        t = min(1.0, max(0.0, level / (len(steps) - 1)))
        image.set(x, y, generators.dither(steps, t, x - ox, y - oy))
    if outline is not None:
        for x, y in shape.edge():
            image.set(x, y, _index(outline))


def seam(image, shape, x0, y0, x1, y1, dark="steel1", light="steel5"):
    """A panel seam: a dark line with a lit line below or right of it, only inside the shape."""
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    horizontal = abs(x1 - x0) >= abs(y1 - y0)
    rim = shape.edge()
    for s in range(steps + 1):
        x = round(x0 + (x1 - x0) * s / steps)
        y = round(y0 + (y1 - y0) * s / steps)
        if (x, y) in shape.pixels:
            image.set(x, y, _index(dark))
        lit = (x, y + 1) if horizontal else (x + 1, y)
        if lit in shape.pixels and lit not in rim:
            image.set(lit[0], lit[1], _index(light))


def light(image, cx, cy, ramp, radius=1.5):
    """A small glowing lamp: its ramp from rim to core."""
    steps = [_index(c) for c in ramp]
    for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
            if d <= 1.0:
                image.set(x, y, steps[min(len(steps) - 1, int((1 - d) * len(steps)))])


def vent(image, x0, y0, x1, y1, slit="grey1", lip="steel5", pitch=3):
    """A grille of horizontal slits with lit lips."""
    for y in range(y0, y1 + 1, pitch):
        draw.hline(image, x0, x1, y, slit)
        if y + 1 <= y1:
            draw.hline(image, x0, x1, y + 1, lip)


def glass(image, shape, ramp=("cyan1", "cyan3", "cyan5", "cyan7")):
    """A canopy or window: dark glass brightening toward a glint at the top left."""
    steps = [_index(c) for c in ramp]
    xs = [x for x, _ in shape.pixels]
    ys = [y for _, y in shape.pixels]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    for x, y in shape.pixels:
        u = (x - x0) / max(1, x1 - x0)
        v = (y - y0) / max(1, y1 - y0)
        t = 1.0 - (u * 0.4 + v * 0.8)
        image.set(x, y, generators.dither(steps, t, x, y))
    for x, y in shape.edge():
        image.set(x, y, _index("navy0"))


def stripes(image, shape, a, b, width=3):
    """Diagonal hazard stripes over the shape."""
    for x, y in shape.pixels:
        image.set(x, y, _index(a if ((x + y) // width) % 2 == 0 else b))


def darkened(image, steps=3, seed=0x5C0):
    """A burnt copy: every colour stepped down its ramp, with scorched blotches (wrecks)."""
    ramp_of = {}
    for name, indexes in palette.RAMP_INDEXES.items():
        for k, i in enumerate(indexes):
            ramp_of.setdefault(i, (indexes, k))
    out = image.copy()
    scorch = generators.value_noise(image.width, image.height, 6, 6, seed)
    for n, p in enumerate(image.pixels):
        if p and p in ramp_of:
            indexes, k = ramp_of[p]
            burnt = steps + (2 if scorch[n // image.width][n % image.width] > 0.7 else 0)
            out.pixels[n] = indexes[max(0, k - burnt)]
    return out
