"""Level A's tile pictures: deep space, the drifting debris ring, the station and the girders that pass in front.

Station cells are drawn from a plan of materials (hull plating with windows,
vents and beacons, lattice truss, solar panels, radiators) by autotiling: a
cell's picture depends on which of its four neighbours continue it, so rims
and bevels appear only on open sides and plates join seamlessly. A plate is
painted on a canvas that reaches past the tile on the joined sides and then
cut back to the tile, so the rim rules of hulls.paint never see those sides.
Composites (the reactor, the dock) are drawn whole and cut into tiles.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
REACH = 6  # how far a joined plate continues past the tile edge while it is painted
PLATE = ["steel1", "steel2", "steel3", "steel4", "steel5", "steel6"]
SPACE = ["navy0", "navy1"]


def _crop(canvas):
    tile = Image(T, T)
    for y in range(T):
        for x in range(T):
            tile.set(x, y, canvas.get(x + REACH, y + REACH))
    return tile


def _reach(mask):
    """Tile-space bounds of a plate that continues past the joined sides (mask = north, east, south, west)."""
    north, east, south, west = mask
    return (-REACH if west else 0, -REACH if north else 0, T - 1 + (REACH if east else 0),
            T - 1 + (REACH if south else 0))


def _shifted(shape):
    return Shape((x + REACH, y + REACH) for x, y in shape.pixels)


def _cut_corners(shape, mask, cut):
    north, east, south, west = mask
    corners = [(not north and not west, 0, 0, 1, 1), (not north and not east, T - 1, 0, -1, 1),
               (not south and not west, 0, T - 1, 1, -1), (not south and not east, T - 1, T - 1, -1, -1)]
    for open_corner, cx, cy, sx, sy in corners:
        if open_corner:
            shape = Shape((x, y) for x, y in shape.pixels if (x - cx) * sx + (y - cy) * sy >= cut)
    return shape


# --- deep space (layer 0, opaque) ----------------------------------------------------------------

def star_tile(seed, nebula=None):
    image = Image(T, T)
    noise = generators.value_noise(T, T, 2, 2, 0x57A7)
    for y in range(T):
        for x in range(T):
            image.set(x, y, generators.dither([ix(n) for n in SPACE], 0.35 + noise[y][x] * 0.3, x, y))
    if nebula:
        blob = generators.fractal_noise(T, T, 4, 4, seed * 7 + 1, 3)
        ramp = [ix(n) for n in nebula]
        for y in range(T):
            for x in range(T):
                fall = max(0.0, 1.0 - math.hypot(x - 19.5, y - 19.5) / 19.5)
                t = (blob[y][x] - 0.35) * 1.6 * fall
                if t > 0.05:
                    image.set(x, y, generators.dither(ramp, t, x, y))
    draw.stars(image, 5 + seed % 5, seed, ["navy3", "ice2", "ice4", "ice6", "white"], area=(1, 1, T - 2, T - 2))
    return image


def star_tiles():
    plain = [star_tile(0x5100 + k) for k in range(6)]
    hazy = [star_tile(0x5200 + k, nebula) for k, nebula in
            enumerate((["navy2", "violet0", "violet1", "violet2"], ["navy2", "teal0", "teal1", "teal2"],
                       ["navy2", "dusk0", "dusk1", "dusk2"]))]
    return plain, hazy


# --- the debris ring (layer 1, sparse) -----------------------------------------------------------

def rock(size, radius, seed, ramp):
    """A lumpy asteroid lit from the top left, with a crater or two."""
    image = Image(size, size)
    rng = generators.Random(seed)
    c = (size - 1) / 2
    bumps = [rng.unit() * 2 * math.pi for _ in range(5)]
    lumps = [0.08 + rng.unit() * 0.12 for _ in range(5)]

    def edge(a):
        return radius * (0.82 + sum(l * math.cos(2 * a + b) for l, b in zip(lumps, bumps)) * 0.5)

    body = Shape((x, y) for y in range(size) for x in range(size)
                 if math.hypot(x - c, y - c) <= edge(math.atan2(y - c, x - c)))
    steps = [ix(n) for n in ramp]
    for x, y in body.pixels:
        dx, dy = (x - c) / radius, (y - c) / radius
        dz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
        t = max(0.0, -dx * 0.55 - dy * 0.65 + dz * 0.6)
        image.set(x, y, generators.dither(steps, t, x, y))
    for _ in range(1 + int(radius) // 8):
        a, r = rng.unit() * 2 * math.pi, rng.unit() * radius * 0.5
        cr = 1.5 + rng.unit() * radius * 0.18
        cx, cy = c + math.cos(a) * r, c + math.sin(a) * r
        for x, y in Shape.ellipse(cx, cy, cr, cr).pixels & body.pixels:
            inner = (x + 0.5 - cx) + (y + 0.5 - cy) < 0
            image.set(x, y, steps[1] if inner else steps[min(len(steps) - 1, 4)])
    for x, y in body.edge():
        image.set(x, y, ix("warm0"))
    return image


def wreck_plate(seed):
    """A torn piece of station plating with a stub of girder."""
    image = Image(T, T)
    rng = generators.Random(seed)
    points = [(6 + rng.below(6), 8 + rng.below(5)), (20 + rng.below(8), 4 + rng.below(5)),
              (33 + rng.below(4), 14 + rng.below(6)), (28 + rng.below(6), 31 + rng.below(5)),
              (10 + rng.below(6), 33 + rng.below(4))]
    plate = Shape.polygon(points, T, T)
    hulls.paint(image, plate, PLATE, texture=0.2, seed=seed)
    hulls.seam(image, plate, points[0][0] + 3, 20, points[2][0] - 3, 21)
    hulls.light(image, 20, 26, ["red0", "red2", "red4"], 1.4)
    return image


def debris_tiles():
    rocks = [(T, 9 + k * 2.2, 0xD000 + k, ramp) for k, ramp in enumerate(
        (["warm0", "brown1", "brown3", "brown4", "brown6", "sand5"], ["warm0", "warm1", "warm3", "warm5", "warm7"],
         ["warm0", "sand0", "sand2", "sand4", "sand6"], ["warm0", "brown0", "brown2", "brown4", "brown5", "sand6"],
         ["warm0", "ice0", "ice2", "ice4", "ice6"]))]
    small = [rock(*r) for r in rocks]
    wrecks = [wreck_plate(0xE100 + k) for k in range(3)]
    big = rock(2 * T, 36, 0xD0B1, ["warm0", "brown0", "brown2", "brown3", "brown5", "sand5", "sand6"])
    return small, wrecks, big


# --- the station (layer 2) -----------------------------------------------------------------------

def hull_tile(mask, detail, frame=0):
    """Hull plating joined on the mask's sides; detail: None, windows, vent or beacon."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    x0, y0, x1, y1 = _reach(mask)
    plate = _cut_corners(Shape.rect(x0, y0, x1, y1), mask, 6)
    shifted = _shifted(plate)
    hulls.paint(canvas, shifted, PLATE, rim=2, texture=0.25, seed=0xA11, period=T, origin=(REACH, REACH))
    hulls.seam(canvas, shifted, x0 + REACH, 20 + REACH, x1 + REACH, 20 + REACH)
    hulls.seam(canvas, shifted, 20 + REACH, y0 + REACH, 20 + REACH, y1 + REACH)
    tile = _crop(canvas)
    for x, y in ((4, 16), (35, 16), (4, 24), (35, 24)):
        if (x, y) in plate.pixels and (x, y) not in plate.edge():
            tile.set(x, y, ix("steel6"))
    if detail == "windows":
        for wx in (6, 14, 22, 30):
            hulls.glass(tile, Shape.rect(wx, 10, wx + 4, 14), ("cyan3", "cyan5", "cyan6", "cyan8"))
            hulls.glass(tile, Shape.rect(wx, 26, wx + 4, 30), ("cyan3", "cyan5", "cyan6", "cyan8"))
    elif detail == "vent":
        draw.fill(tile, 8, 8, 31, 31, "steel1")
        draw.box(tile, 7, 7, 32, 32, "navy0")
        hulls.vent(tile, 9, 10, 30, 30, slit="grey1", lip="steel4")
    elif detail == "beacon":
        hulls.paint(tile, Shape.ellipse(20, 20, 6, 6), ["steel1", "steel2", "steel4", "steel6"], rim=1)
        hulls.light(tile, 20, 20, ["red2", "red6", "red8", "white"] if frame == 0 else ["red0", "red2", "red4"],
                    4.2 if frame == 0 else 3.2)
    return tile


def truss_tile(mask):
    """Lattice girder: two rails with cross braces along each joined direction, a gusset where they cross."""
    north, east, south, west = mask
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    vertical = north or south or not (east or west)
    horizontal = east or west
    rails = Shape()
    braces = []
    if vertical:
        y0, y1 = (-REACH if north else 4), (T - 1 + REACH if south else T - 5)
        rails = rails | Shape.rect(7, y0, 10, y1) | Shape.rect(29, y0, 32, y1)
        for y in range(-20, T + 20, 20):
            braces += [(10, y, 29, y + 20), (29, y, 10, y + 20)]
        braces = [b for b in braces if min(b[1], b[3]) >= y0 - 1 and max(b[1], b[3]) <= y1 + 1]
    if horizontal:
        x0, x1 = (-REACH if west else 4), (T - 1 + REACH if east else T - 5)
        rails = rails | Shape.rect(x0, 7, x1, 10) | Shape.rect(x0, 29, x1, 32)
        for x in range(-20, T + 20, 20):
            if x0 - 1 <= x and x + 20 <= x1 + 1:
                braces += [(x, 10, x + 20, 29), (x, 29, x + 20, 10)]
    for bx0, by0, bx1, by1 in braces:
        draw.line(canvas, bx0 + REACH, by0 + REACH, bx1 + REACH, by1 + REACH, "steel3")
    hulls.paint(canvas, _shifted(rails), ["steel2", "steel3", "steel4", "steel5", "steel6"], rim=1)
    if vertical and horizontal:
        hulls.paint(canvas, _shifted(Shape.rect(12, 12, 27, 27)), PLATE, rim=2)
        hulls.light(canvas, 20 + REACH, 20 + REACH, ["gold3", "gold6", "gold8"], 2.0)
    return _crop(canvas)


def panel_tile(mask):
    """Solar cells in a gold frame; the frame closes only on the open sides."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    x0, y0, x1, y1 = _reach(mask)
    frame = Shape.rect(x0, y0, x1, y1)
    hulls.paint(canvas, _shifted(frame), ["gold1", "gold2", "gold4", "gold6", "gold8"], rim=1)
    north, east, south, west = mask
    cells = Shape.rect(x0 + (0 if west else 3), y0 + (0 if north else 3), x1 - (0 if east else 3),
                       y1 - (0 if south else 3))
    steps = [ix(n) for n in ("blue0", "blue1", "blue2", "blue3", "blue4", "blue6")]
    for x, y in cells.pixels:
        if x % 8 == 0 or y % 8 == 0:
            canvas.set(x + REACH, y + REACH, ix("navy1"))
        else:
            glint = ((x + y) % 16) / 16.0
            canvas.set(x + REACH, y + REACH, generators.dither(steps, 0.35 + 0.5 * glint * glint, x, y))
    return _crop(canvas)


def radiator_tile(mask):
    """White radiator fins in a steel frame."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    x0, y0, x1, y1 = _reach(mask)
    hulls.paint(canvas, _shifted(Shape.rect(x0, y0, x1, y1)), PLATE, rim=1)
    north, east, south, west = mask
    for x in range(x0 + (0 if west else 3), x1 - (0 if east else 3) + 1):
        shade = ("ice6", "ice7", "ice5", "ice3")[x % 4]
        for y in range(y0 + (0 if north else 3), y1 - (0 if south else 3) + 1):
            canvas.set(x + REACH, y + REACH, ix(shade))
    return _crop(canvas)


CORE_PULSE = (14.0, 19.0)
CORE_REACH = 19.0


def reactor(frame):
    """160x160: the reactor ring at the station's heart; frame 1 is the core's bright pulse."""
    size = 4 * T
    image = Image(size, size)
    c = size / 2
    outer = Shape.ellipse(c, c, 78, 78)
    hulls.paint(image, outer - Shape.ellipse(c, c, 62, 62), PLATE + ["steel7"], rim=3, texture=0.2, seed=0x0C)
    mid = Shape.ellipse(c, c, 62, 62) - Shape.ellipse(c, c, 44, 44)
    hulls.paint(image, mid, ["navy1", "steel0", "steel1", "steel2", "steel3"], rim=2)
    for k in range(12):
        a = k * math.pi / 6
        hulls.light(image, c + math.cos(a) * 70, c + math.sin(a) * 70, ["gold3", "gold6", "gold8"], 2.2)
        for r in range(47, 60):
            image.set(int(c + math.cos(a + 0.26) * r), int(c + math.sin(a + 0.26) * r), ix("grey1"))
    shaft = Shape.ellipse(c, c, 44, 44)
    glow = ["grey0", "navy2", "cyan0", "cyan1", "cyan3", "cyan5", "cyan7", "cyan8", "white"]
    steps = [ix(n) for n in glow]
    core = CORE_PULSE[frame]
    for x, y in shaft.pixels:
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        t = max(0.0, 1.0 - d / 46.0) ** 1.6 * 0.55  # the shaft's glow, the same on both frames
        if d < CORE_REACH:
            t += max(0.0, 1.0 - d / core) * 0.5  # the core, which pulses, lies inside the middle four tiles
        image.set(x, y, generators.dither(steps, t, x, y))
    for x, y in shaft.edge():
        image.set(x, y, ix("navy0"))
    return image


def dock():
    """80x80: a docking bay: a dark opening in a hazard-striped frame, guide lights inside."""
    size = 2 * T
    image = Image(size, size)
    frame = Shape.rect(0, 0, size - 1, size - 1)
    hulls.paint(image, frame, PLATE, rim=2)
    border = frame - Shape.rect(9, 9, size - 10, size - 10)
    inner = Shape.rect(6, 6, size - 7, size - 7) & border
    hulls.stripes(image, inner, "gold6", "grey1", width=4)
    bay = Shape.rect(10, 10, size - 11, size - 11)
    for x, y in bay.pixels:
        image.set(x, y, generators.dither([ix("grey0"), ix("grey1"), ix("navy2")], (y - 10) / 70 * 0.6, x, y))
    for y in (20, 34, 48, 62):
        hulls.light(image, 16, y, ["cyan3", "cyan6", "cyan8"], 1.5)
        hulls.light(image, size - 17, y, ["cyan3", "cyan6", "cyan8"], 1.5)
    for x, y in bay.edge():
        image.set(x, y, ix("navy0"))
    return image


def cut(image, columns, rows):
    """The tiles of a composite picture, [row][column] from its top left."""
    out = []
    for r in range(rows):
        line = []
        for c in range(columns):
            tile = Image(T, T)
            for y in range(T):
                for x in range(T):
                    tile.set(x, y, image.get(c * T + x, r * T + y))
            line.append(tile)
        out.append(line)
    return out


# --- girders passing in front of the ship (layer 3, translucent) --------------------------------

def girder_tile(open_west, open_east):
    """An I-beam across the tile with lightening holes; an open end closes with a bolted plate."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    x0 = 6 if open_west else -REACH
    x1 = T - 7 if open_east else T - 1 + REACH
    web = Shape.rect(x0, 13, x1, 26) - Shape.ellipse(20, 19.5, 6, 4.5)
    flanges = Shape.rect(x0, 9, x1, 12) | Shape.rect(x0, 27, x1, 30)
    dark = ["navy1", "steel0", "steel1", "steel2", "steel3"]
    hulls.paint(canvas, _shifted(web), dark, rim=1)
    hulls.paint(canvas, _shifted(flanges), ["steel1", "steel2", "steel3", "steel4", "steel5"], rim=1)
    for end, on in ((x0, open_west), (x1 - 5, open_east)):
        if on:
            hulls.paint(canvas, _shifted(Shape.rect(end, 6, end + 5, 33)), PLATE, rim=1)
    return _crop(canvas)


def strut_tile():
    """A vertical hanger strut with a cable clamp."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    strut = Shape.rect(17, -REACH, 22, T - 1 + REACH)
    hulls.paint(canvas, _shifted(strut), ["steel0", "steel1", "steel2", "steel3", "steel4"], rim=1)
    hulls.paint(canvas, _shifted(Shape.rect(14, 16, 25, 23)), PLATE, rim=1)
    return _crop(canvas)
