"""Drawing primitives over paletted images: lines, boxes, bevelled panels, discs, lit spheres, stars and nebulae."""
import math

from kivcontent import generators, palette


def ix(colour):
    """A colour given as a palette name or an index."""
    return palette.index(colour) if isinstance(colour, str) else colour


def hline(image, x0, x1, y, colour):
    c = ix(colour)
    for x in range(min(x0, x1), max(x0, x1) + 1):
        image.set(x, y, c)


def vline(image, x, y0, y1, colour):
    c = ix(colour)
    for y in range(min(y0, y1), max(y0, y1) + 1):
        image.set(x, y, c)


def line(image, x0, y0, x1, y1, colour):
    c = ix(colour)
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for s in range(steps + 1):
        image.set(round(x0 + (x1 - x0) * s / steps), round(y0 + (y1 - y0) * s / steps), c)


def box(image, x0, y0, x1, y1, colour):
    """The outline of the inclusive rectangle."""
    hline(image, x0, x1, y0, colour)
    hline(image, x0, x1, y1, colour)
    vline(image, x0, y0, y1, colour)
    vline(image, x1, y0, y1, colour)


def fill(image, x0, y0, x1, y1, colour):
    image.fill_rect(x0, y0, x1, y1, ix(colour))


def bevel_panel(image, x0, y0, x1, y1, face, light, dark, edge=None):
    """A raised panel: face colour, light top and left rims, dark bottom and right rims, optional outer edge."""
    fill(image, x0, y0, x1, y1, face)
    hline(image, x0, x1, y0, light)
    vline(image, x0, y0, y1, light)
    hline(image, x0, x1, y1, dark)
    vline(image, x1, y0, y1, dark)
    if edge is not None:
        box(image, x0 - 1, y0 - 1, x1 + 1, y1 + 1, edge)


def disc(image, cx, cy, radius, colour):
    c = ix(colour)
    r2 = radius * radius
    for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r2:
                image.set(x, y, c)


def sphere(image, cx, cy, radius, ramp, light=(-0.5, -0.6), rim=None, outline=None):
    """A lit ball: ramp steps from dark to light by the angle to the light, dithered."""
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    ramp = [ix(c) for c in ramp]
    for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            dx, dy = (x - cx) / radius, (y - cy) / radius
            d2 = dx * dx + dy * dy
            if d2 > 1:
                continue
            dz = math.sqrt(1 - d2)
            t = max(0.0, dx * lx + dy * ly + dz * lz)
            image.set(x, y, generators.dither(ramp, t ** 1.2, x, y))
            if rim is not None and d2 > 0.86 and dx * lx + dy * ly < -0.2:
                image.set(x, y, ix(rim))
    if outline is not None:
        ring(image, cx, cy, radius + 0.8, outline)


def ring(image, cx, cy, radius, colour, width=1.0):
    c = ix(colour)
    for y in range(int(cy - radius) - 2, int(cy + radius) + 3):
        for x in range(int(cx - radius) - 2, int(cx + radius) + 3):
            d = math.hypot(x - cx, y - cy)
            if radius - width / 2 <= d < radius + width / 2:
                image.set(x, y, c)


def stars(image, count, seed, colours, area=None, keep=None):
    """Scatters single-pixel stars (a few brighter ones with a cross); keep(x, y) may veto a pixel."""
    rng = generators.Random(seed)
    x0, y0, x1, y1 = area or (0, 0, image.width - 1, image.height - 1)
    colours = [ix(c) for c in colours]
    for n in range(count):
        x = x0 + rng.below(x1 - x0 + 1)
        y = y0 + rng.below(y1 - y0 + 1)
        level = rng.below(len(colours))
        if keep and not keep(x, y):
            continue
        image.set(x, y, colours[level])
        if level == len(colours) - 1 and rng.below(3) == 0:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if not keep or keep(x + dx, y + dy):
                    image.set(x + dx, y + dy, colours[max(0, level - 2)])


def vertical_gradient(image, ramp, top, bottom, y0=0, y1=None, x0=0, x1=None):
    """Fills rows y0..y1 with a dithered ramp running from level top to level bottom (0..1)."""
    ramp = [ix(c) for c in ramp]
    y1 = image.height - 1 if y1 is None else y1
    x1 = image.width - 1 if x1 is None else x1
    for y in range(y0, y1 + 1):
        t = top + (bottom - top) * (y - y0) / max(1, y1 - y0)
        for x in range(x0, x1 + 1):
            image.set(x, y, generators.dither(ramp, t, x, y))


def nebula(image, ramp, seed, strength, cells=(4, 5), base=0.0, mask=None):
    """Lays tileable fractal noise over the image in the ramp, where it rises above the base level."""
    ramp = [ix(c) for c in ramp]
    noise = generators.fractal_noise(image.width, image.height, cells[0], cells[1], seed, 4)
    for y in range(image.height):
        for x in range(image.width):
            t = (noise[y][x] - base) * strength
            if mask is not None:
                t *= mask(x, y)
            if t > 0.04:
                image.set(x, y, generators.dither(ramp, t, x, y))


def polygon_points(points, width, height):
    """The pixels whose centres lie inside the polygon (even-odd rule)."""
    inside = []
    n = len(points)
    for y in range(height):
        cy = y + 0.5
        crossings = []
        for k in range(n):
            (x0, y0), (x1, y1) = points[k], points[(k + 1) % n]
            if (y0 <= cy < y1) or (y1 <= cy < y0):
                crossings.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
        crossings.sort()
        for a, b in zip(crossings[0::2], crossings[1::2]):
            for x in range(max(0, int(a + 0.5)), min(width, int(b + 0.5))):
                inside.append((x, y))
    return inside


def scale2x_image(image):
    """Doubles a paletted image, rounding diagonal steps between equal colours."""
    from kivcontent.png import Image
    out = Image(image.width * 2, image.height * 2)
    w, h = image.width, image.height

    def g(x, y):
        return image.get(min(w - 1, max(0, x)), min(h - 1, max(0, y)))

    for y in range(h):
        for x in range(w):
            p = g(x, y)
            a, b, c, d = g(x, y - 1), g(x + 1, y), g(x - 1, y), g(x, y + 1)
            e = [p, p, p, p]
            if c == a and c != d and a != b:
                e[0] = a
            if a == b and a != c and b != d:
                e[1] = b
            if d == c and d != b and c != a:
                e[2] = c
            if b == d and b != a and d != c:
                e[3] = d
            for k in range(4):
                out.set(2 * x + k % 2, 2 * y + k // 2, e[k])
    return out
