"""Level F's tile pictures: the lava plain, the garden terraces, the basalt crags that burn and the ash overhead.

Cells of a layer are autotiled from a grid of materials: a cell's picture
depends on which of its four neighbours (north, east, south, west; north is
the next row up) continue its material. Rivers and crags are drawn from a
skeleton (the cell's middle joined to the middle of every joined side), so
neighbouring tiles meet at the same width; the wobble of their banks fades
to nothing at the tile edges, which keeps every join seamless. Terraces are
raised plates (hulls.paint) continued past the joined sides and cut back.

These helpers serve level G's sea as well (levels/level_g_tiles.py).
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.level_a_tiles import _reach, cut  # noqa: F401 (level G cuts its composites with cut)
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
HALF = (T - 1) / 2.0
REACH = 6  # how far a joined plate continues past the tile edge while it is painted

BASALT = ["warm0", "dusk0", "warm1", "brown0", "warm2", "brown1", "warm3"]
LAVA = ["blood4", "blood7", "red3", "red5", "orange5", "orange6", "gold7", "pale_yellow"]
SCORCH = ["warm0", "blood2", "blood4", "brown1"]
MOSS = ["olive0", "olive1", "green0", "olive2", "green1", "olive3", "green2", "lime2"]
TERRACE_RIM = ["warm0", "brown0", "brown1", "brown2", "brown3", "brown4", "sand2"]
CRAG = ["dusk1", "dusk2", "warm3", "dusk3", "warm4", "dusk4", "warm5", "dusk6"]
VEIN = ["red4", "red6", "orange6", "gold7", "pale_yellow"]
ASH = ["warm2", "warm3", "warm4", "warm5", "grey5"]


# --- masks and skeletons -------------------------------------------------------------------------

MASKS = [(n & 1 == 1, n & 2 == 2, n & 4 == 4, n & 8 == 8) for n in range(16)]  # north, east, south, west
EDGE_MIDPOINTS = ((HALF, -0.5), (T - 0.5, HALF), (HALF, T - 0.5), (-0.5, HALF))


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def skeleton_distance(mask, x, y):
    """Distance from a pixel to the cell's skeleton: its middle and the arms to every joined side."""
    best = math.hypot(x - HALF, y - HALF)
    for joined, (ex, ey) in zip(mask, EDGE_MIDPOINTS):
        if joined:
            best = min(best, _segment_distance(x, y, HALF, HALF, ex, ey))
    return best


def edge_fade(x, y):
    """1 in the middle of the tile, 0 on its edges: wobble times this never breaks a join."""
    return math.sin(math.pi * (x + 0.5) / T) * math.sin(math.pi * (y + 0.5) / T)


def wobble(seed):
    noise = generators.value_noise(T, T, 4, 4, seed)
    return lambda x, y: (noise[y][x] - 0.5) * edge_fade(x, y)


def textured(ramp, seed, level=0.5, strength=0.8, cells=4):
    """A whole tile of tileable noise in the ramp."""
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, cells, cells, seed, 3)
    steps = [ix(n) for n in ramp]
    for y in range(T):
        for x in range(T):
            image.set(x, y, generators.dither(steps, level + (noise[y][x] - 0.5) * strength, x, y))
    return image


# --- the lava plain (layer 0) --------------------------------------------------------------------

def basalt_ground(seed=0xBA5A):
    """Cooled basalt: dark, cracked, with a few embers still glowing in the cracks."""
    image = textured(BASALT, seed, 0.42, 0.9)
    cracks = generators.fractal_noise(T, T, 3, 3, seed + 5, 2)
    for y in range(T):
        for x in range(T):
            if abs(cracks[y][x] - 0.5) < 0.018:
                image.set(x, y, ix("blood5") if (x * 7 + y * 3) % 5 else ix("red4"))
    return image


def lava_tile(mask, frame, width=10.5):
    """A lava river cell over basalt: the molten middle, a bright crust pattern that shifts each frame, a
    scorched bank. Frame 0 and 1 alternate."""
    image = basalt_ground()
    bank = wobble(0x1A7A)
    crust = generators.fractal_noise(T, T, 4, 4, 0xC0A5 + frame * 17, 3)
    steps = [ix(n) for n in LAVA]
    scorch = [ix(n) for n in SCORCH]
    for y in range(T):
        for x in range(T):
            d = skeleton_distance(mask, x, y) + bank(x, y) * 9
            if d < width:
                heat = 0.55 + (1 - d / width) * 0.35 + (crust[y][x] - 0.5) * 0.9
                image.set(x, y, generators.dither(steps, heat, x, y))
            elif d < width + 3.5:
                image.set(x, y, generators.dither(scorch, 1 - (d - width) / 3.5, x, y))
    return image


# --- the garden terraces (layer 1) ---------------------------------------------------------------

def _crop(canvas):
    tile = Image(T, T)
    for y in range(T):
        for x in range(T):
            tile.set(x, y, canvas.get(x + REACH, y + REACH))
    return tile


def _shifted(shape):
    return Shape((x + REACH, y + REACH) for x, y in shape.pixels)


def rounded_plate(mask, inset, corner):
    """A plate over the tile, inset on the open sides and rounded at the corners between two open sides."""
    north, east, south, west = mask
    x0, y0, x1, y1 = _reach(mask)
    x0, y0 = (x0 if west else inset), (y0 if north else inset)
    x1, y1 = (x1 if east else T - 1 - inset), (y1 if south else T - 1 - inset)
    shape = Shape.rect(x0, y0, x1, y1)
    corners = ((not north and not west, x0 + corner, y0 + corner, -1, -1),
               (not north and not east, x1 - corner, y0 + corner, 1, -1),
               (not south and not west, x0 + corner, y1 - corner, -1, 1),
               (not south and not east, x1 - corner, y1 - corner, 1, 1))
    for open_corner, cx, cy, sx, sy in corners:
        if open_corner:
            shape = Shape((x, y) for x, y in shape.pixels
                          if (x - cx) * sx <= 0 or (y - cy) * sy <= 0 or math.hypot(x - cx, y - cy) <= corner)
    return shape


def terrace_tile(mask):
    """A raised garden terrace: moss and soil on top, a basalt cliff face showing on the open south side."""
    canvas = Image(T + 2 * REACH, T + 2 * REACH)
    north, east, south, west = mask
    cliff = rounded_plate(mask, 2, 8)
    hulls.paint(canvas, _shifted(cliff), TERRACE_RIM, rim=2, outline="warm0", texture=0.2, seed=0x7E5,
                period=T, origin=(REACH, REACH))
    top = rounded_plate((north, east, True, west), 4, 7) if not south else rounded_plate(mask, 4, 7)
    if not south:
        top = Shape((x, y) for x, y in top.pixels if y <= T - 9)
    hulls.paint(canvas, _shifted(top), MOSS, rim=1, outline="olive0", texture=0.45, seed=0x6A8D,
                period=T, origin=(REACH, REACH))
    tile = _crop(canvas)
    rng = generators.Random(0x5EED + sum(b << k for k, b in enumerate(mask)))
    for _ in range(14):
        x, y = 5 + rng.below(T - 10), 5 + rng.below(T - 14)
        if tile.get(x, y) in [ix(n) for n in MOSS[2:]]:
            tile.set(x, y, ix(("lime4", "green5", "lime5")[rng.below(3)]))
    return tile


def fern(image, cx, cy, size, ramp, seed):
    """A glowing fern: fronds curling out from a root, brighter toward their tips."""
    rng = generators.Random(seed)
    steps = [ix(n) for n in ramp]
    for k in range(6):
        a = k * math.pi / 3 + rng.unit() * 0.5
        for s in range(int(size)):
            t = s / size
            x = cx + math.cos(a + t * 1.2) * s
            y = cy + math.sin(a + t * 1.2) * s * 0.8
            image.set(int(x), int(y), steps[min(len(steps) - 1, int(t * len(steps)))])
            if s % 3 == 1:
                image.set(int(x + math.cos(a + 1.9) * 2), int(y + math.sin(a + 1.9) * 2), steps[1])


def boulder(image, cx, cy, rx, ry, seed):
    """A mossy basalt boulder sitting on a terrace, lit from the top left."""
    shape = Shape.ellipse(cx, cy, rx, ry)
    hulls.paint(image, shape, ["warm0", "dusk1", "warm2", "dusk2", "warm3", "olive2"], rim=2, outline="warm0",
                texture=0.3, seed=seed)


def garden_detail(kind):
    """A fully joined terrace with something on it: glowing ferns (green or teal) or mossy boulders."""
    tile = terrace_tile((True, True, True, True))
    if kind == "ferns":
        fern(tile, 12, 14, 9, ["green2", "green4", "lime4", "lime6"], 0xF1)
        fern(tile, 28, 27, 10, ["green1", "green3", "lime3", "lime5"], 0xF2)
    elif kind == "teal ferns":
        fern(tile, 20, 18, 12, ["teal2", "teal4", "teal6", "cyan7"], 0xF3)
    elif kind == "boulders":
        boulder(tile, 14, 15, 8, 6, 0xB01)
        boulder(tile, 27, 27, 6, 5, 0xB02)
    return tile


def dome(frame):
    """80x80: a greenhouse dome of hexagonal glass panes, lamps inside that pulse (frame 1 brighter)."""
    size = 2 * T
    image = Image(size, size)
    c = (size - 1) / 2
    hulls.paint(image, Shape.ellipse(c, c, 39, 39), TERRACE_RIM, rim=3, outline="warm0")
    glass = Shape.ellipse(c, c, 33, 33)
    glow = ["teal0", "teal2", "teal3", "green3", "lime3", "lime5", "lime7"]
    steps = [ix(n) for n in glow]
    for x, y in glass.pixels:
        d = math.hypot(x - c + 8, y - c + 6) / 40
        t = (1 - d) * (0.8 if frame else 0.6)
        image.set(x, y, generators.dither(steps, t, x, y))
    for k in range(6):
        a = k * math.pi / 3
        draw.line(image, int(c), int(c), int(c + math.cos(a) * 32), int(c + math.sin(a) * 32), "steel4")
    for r in (12, 23):
        draw.ring(image, c, c, r, "steel4")
    draw.ring(image, c, c, 33, "steel5", 1.6)
    hulls.light(image, c, c, ["gold3", "gold6", "gold8", "white"] if frame else ["gold1", "gold3", "gold5"], 4)
    return image


# --- the burning crags (layer 2, solid) ---------------------------------------------------------

def crag_tile(mask):
    """A basalt crag that fills its cell (the whole cell is solid): jagged on its open sides, split by
    glowing veins, a red rim of heat round its foot so it reads as dangerous from afar."""
    image = Image(T, T)
    jag = wobble(0xC4A6 + sum(b << k for k, b in enumerate(mask)))
    noise = generators.fractal_noise(T, T, 3, 3, 0xC4A7, 3)
    veins = generators.fractal_noise(T, T, 2, 3, 0xC4A8, 2)
    rock = [ix(n) for n in CRAG]
    vein = [ix(n) for n in VEIN]
    north, east, south, west = mask
    for y in range(T):
        for x in range(T):
            margin = min(y if not north else T, T - 1 - x if not east else T, T - 1 - y if not south else T,
                         x if not west else T)
            edge = margin + jag(x, y) * 6
            if edge < 0.5:
                continue
            if edge < 2.5:
                image.set(x, y, vein[1 if edge < 1.5 else 0])
                continue
            v = abs(veins[y][x] - 0.5)
            if v < 0.03:
                image.set(x, y, generators.dither(vein, 1 - v / 0.03, x, y))
                continue
            lit = 0.35 + (noise[y][x] - 0.5) * 1.1 - (y / T) * 0.15 + (0.15 if x + y < 20 else 0)
            image.set(x, y, generators.dither(rock, lit, x, y))
    return image


# --- the ash overhead (layer 3, translucent) -----------------------------------------------------

def ash_cloud(seed, density):
    """A drifting wisp of ash (drawn translucent), a few embers glinting in it."""
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 2, 2, seed, 3)
    steps = [ix(n) for n in ASH]
    for y in range(T):
        for x in range(T):
            t = (noise[y][x] - (1 - density)) * 2.2 * edge_fade(x, y) ** 0.5
            if t > 0.08:
                image.set(x, y, generators.dither(steps, t, x, y))
    rng = generators.Random(seed)
    for _ in range(3):
        image.set(4 + rng.below(32), 4 + rng.below(32), ix(("orange6", "gold7", "red6")[rng.below(3)]))
    return image
