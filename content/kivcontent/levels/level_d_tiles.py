"""Level D's tile pictures: the magma far below, the foundry floor, the crusher gantries and the smoke above.

Channels, plates and pipes are autotiled: a tile's picture depends on which
of its four neighbours (north, east, south, west) continue it, so rims close
only on open sides. Molten metal is drawn in two frames that the tile
catalogue shows in turn. The helpers here (the mask canvas, cutting a
composite into tiles) serve level E too.
"""
import math

from kivcontent import draw, generators, hulls
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.tileset import TILE_SIZE
from kivcontent.png import Image

T = TILE_SIZE
REACH = 6  # how far a joined plate continues past the tile edge while it is painted
IRON = ["warm0", "warm1", "warm2", "warm3", "warm4", "warm5"]
RUST = ["brown0", "brown1", "brown2", "brown3", "brown4"]
MAGMA = ["blood4", "blood7", "red4", "orange5", "orange6", "gold7", "pale_yellow"]
BASALT = ["warm0", "grey1", "warm1", "brown0", "warm2"]
HAZARD = ("gold6", "warm0")


def canvas():
    """A tile with REACH pixels of margin on every side, for plates that continue past the edges."""
    return Image(T + 2 * REACH, T + 2 * REACH)


def crop(image):
    tile = Image(T, T)
    for y in range(T):
        tile.pixels[y * T:(y + 1) * T] = image.pixels[(y + REACH) * image.width + REACH:
                                                      (y + REACH) * image.width + REACH + T]
    return tile


def shifted(shape):
    return Shape((x + REACH, y + REACH) for x, y in shape.pixels)


def reach(mask, inset=0):
    """Tile-space bounds of a plate that runs past its joined sides and stops inset pixels in on open ones."""
    north, east, south, west = mask
    return (-REACH if west else inset, -REACH if north else inset, T - 1 + (REACH if east else -inset),
            T - 1 + (REACH if south else -inset))


def cut(image, columns, rows):
    """The tiles of a composite picture, [row][column] from its top left."""
    out = []
    for r in range(rows):
        line = []
        for c in range(columns):
            tile = Image(T, T)
            for y in range(T):
                start = (r * T + y) * image.width + c * T
                tile.pixels[y * T:(y + 1) * T] = image.pixels[start:start + T]
            line.append(tile)
        out.append(line)
    return out


def channel_shape(mask, half_width):
    """A band from the tile's middle to each joined side (a blob when nothing joins), in canvas space."""
    c = T / 2
    shape = Shape.ellipse(c + REACH, c + REACH, half_width + 1, half_width + 1)
    north, east, south, west = mask
    lo, hi = int(c - half_width), int(c + half_width) - 1
    if north:
        shape = shape | shifted(Shape.rect(lo, -REACH, hi, int(c)))
    if south:
        shape = shape | shifted(Shape.rect(lo, int(c), hi, T - 1 + REACH))
    if west:
        shape = shape | shifted(Shape.rect(-REACH, lo, int(c), hi))
    if east:
        shape = shape | shifted(Shape.rect(int(c), lo, T - 1 + REACH, hi))
    return shape


def depth_inside(shape, size):
    """{pixel: distance to the nearest pixel outside the shape} by a two-pass chamfer over a size x size grid."""
    far = 99.0
    d = {p: far for p in shape.pixels}
    for xs, ys, steps in ((range(size), range(size), ((-1, 0), (0, -1), (-1, -1), (1, -1))),
                          (range(size - 1, -1, -1), range(size - 1, -1, -1), ((1, 0), (0, 1), (1, 1), (-1, 1)))):
        for y in ys:
            for x in xs:
                if (x, y) not in d:
                    continue
                best = d[(x, y)]
                for dx, dy in steps:
                    step = 1.4 if dx and dy else 1.0
                    best = min(best, d.get((x + dx, y + dy), 0.0) + step)
                d[(x, y)] = best
    return d


def molten(image, shape, frame, seed, heat=1.0):
    """Fills the shape with glowing metal: hottest along its middle, crusted at its banks, flowing by frame."""
    steps = [ix(n) for n in MAGMA]
    noise = generators.value_noise(T, T, 4, 4, seed + frame * 17)
    depth = depth_inside(shape, image.width)
    for (x, y), inside in depth.items():
        t = min(1.0, inside / 7.0) * 0.75 * heat + (noise[(y - REACH) % T][(x - REACH) % T] - 0.5) * 0.5
        image.set(x, y, generators.dither(steps, t + 0.1, x, y + frame * 2))


# --- the magma far below (layer 0) ---------------------------------------------------------------

def basalt_tile(seed):
    """Dark cooled rock with a faintly glowing crack."""
    image = Image(T, T)
    noise = generators.value_noise(T, T, 4, 4, 0xBA5A)
    steps = [ix(n) for n in BASALT]
    for y in range(T):
        for x in range(T):
            image.set(x, y, generators.dither(steps, 0.2 + noise[y][x] * 0.5, x, y))
    rng = generators.Random(seed)
    x, y = rng.below(T), 0
    while y < T:
        image.set(x, y, ix("blood6") if rng.below(3) else ix("red2"))
        y += 1
        x = max(0, min(T - 1, x + rng.below(3) - 1))
    return image


def magma_tile(mask, frame):
    """A river of magma through the rock, joined to the masked sides."""
    image = canvas()
    base = basalt_tile(0xBA00 + sum(b << k for k, b in enumerate(mask)))
    image.blit(base, REACH, REACH)
    shape = channel_shape(mask, 12)
    molten(image, shape, frame, 0x3A6A)
    for x, y in shape.edge():
        image.set(x, y, ix("blood4"))
    return crop(image)


# --- the foundry floor (layer 1) -----------------------------------------------------------------

def deck_tile(mask, detail=None):
    """Iron deck plating joined on the mask's sides; detail: None, "grate" or "vent"."""
    image = canvas()
    x0, y0, x1, y1 = reach(mask)
    plate = Shape.rect(x0, y0, x1, y1)
    hulls.paint(image, shifted(plate), IRON, rim=2, texture=0.25, seed=0xD0C, period=T, origin=(REACH, REACH),
                outline="warm0")
    hulls.seam(image, shifted(plate), x0 + REACH, 20 + REACH, x1 + REACH, 20 + REACH, dark="warm0",
               light="warm4")
    tile = crop(image)
    for x, y in ((5, 5), (34, 5), (5, 34), (34, 34)):
        tile.set(x, y, ix("brown5"))
    if detail == "grate":
        draw.fill(tile, 8, 8, 31, 31, "warm0")
        for gx in range(9, 31, 4):
            draw.vline(tile, gx, 9, 30, "warm3")
        hulls.light(tile, 20, 20, ["blood5", "red2", "red4"], 6)
    elif detail == "vent":
        hulls.vent(tile, 8, 9, 31, 30, slit="warm0", lip="brown4")
        draw.box(tile, 7, 8, 32, 31, "warm0")
    elif detail == "lamp":
        hulls.paint(tile, Shape.ellipse(20, 20, 6, 6), ["warm1", "warm2", "warm4"], rim=1, outline="warm0")
        hulls.light(tile, 20, 20, ["gold4", "gold6", "gold8", "white"], 3.6)
    return tile


def trough_tile(mask, frame):
    """A molten channel cut into the deck, with iron banks on its open sides."""
    image = canvas()
    x0, y0, x1, y1 = reach((True, True, True, True))
    hulls.paint(image, shifted(Shape.rect(x0, y0, x1, y1)), IRON, rim=0, texture=0.25, seed=0xD0C, period=T,
                origin=(REACH, REACH), outline=None)
    banks = channel_shape(mask, 14)
    hulls.paint(image, banks, RUST, rim=1, outline="warm0")
    inner = channel_shape(mask, 10)
    molten(image, inner, frame, 0x7A06)
    return crop(image)


def conveyor_tile(mask, frame):
    """A conveyor belt running across the tile: rollers that turn (two frames) between steel rails."""
    north, east, south, west = mask
    image = canvas()
    x0, x1 = (-REACH if west else 2), (T - 1 + REACH if east else T - 3)
    hulls.paint(image, shifted(Shape.rect(x0, 4, x1, 35)), RUST, rim=1, outline="warm0")
    belt = Shape.rect(x0, 9, x1, 30)
    for x, y in shifted(belt).pixels:
        roll = (x + frame * 3) % 6
        image.set(x, y, ix(("warm1", "warm2", "warm3", "warm2", "warm1", "warm0")[roll]))
    tile = crop(image)
    for x in range(max(0, x0), min(T, x1 + 1)):
        if (x + frame * 4) % 8 == 0:
            tile.set(x, 7, ix("gold6"))
            tile.set(x, 32, ix("gold6"))
    return tile


def pipe_tile(mask):
    """Brass pipes running to the joined sides, with flanges."""
    image = canvas()
    for shape in (channel_shape(mask, 6),):
        hulls.paint(image, shape, ["gold1", "gold2", "gold4", "gold5", "gold7"], rim=2, outline="warm0")
    tile = crop(image)
    north, east, south, west = mask
    if north and south and not (east or west):
        draw.hline(tile, 13, 26, 20, "warm0")
    if (east or west) and not (north or south):
        draw.vline(tile, 20, 13, 26, "warm0")
    return tile


def furnace(frame):
    """80x80: a brick furnace: an arched mouth full of fire (it flares on frame 1), a brass hood."""
    size = 2 * T
    image = Image(size, size)
    body = Shape.rect(0, 0, size - 1, size - 1)
    hulls.paint(image, body, ["brown0", "brown1", "brown2", "brown3", "brown4"], rim=2, outline="warm0")
    for y in range(6, size - 4, 7):
        offset = 0 if (y // 7) % 2 else 6
        draw.hline(image, 3, size - 4, y, "warm0")
        for x in range(3 + offset, size - 4, 12):
            draw.vline(image, x, y, min(size - 4, y + 6), "warm0")
    hood = Shape.rect(4, 4, size - 5, 20)
    hulls.paint(image, hood, ["gold1", "gold2", "gold3", "gold5", "gold7"], rim=2, outline="warm0")
    hulls.stripes(image, Shape.rect(6, 14, size - 7, 18), *HAZARD, width=4)
    arch = Shape.ellipse(40, 50, 24, 22) & Shape.rect(0, 26, size - 1, 70)
    steps = [ix(n) for n in MAGMA]
    for x, y in arch.pixels:
        d = math.hypot((x - 40) / 24.0, (y - 60) / 30.0)
        t = (1.0 - d) * (1.15 if frame else 0.9) + 0.15
        image.set(x, y, generators.dither(steps, t, x, y + frame))
    for x, y in arch.edge():
        image.set(x, y, ix("warm0"))
    return image


# --- the crusher gantries (layer 2, at the ship's depth) -------------------------------------------

def wall_tile(side, top, bottom):
    """A crusher wall at the field's edge: an iron column with a hazard face and a white-hot inner edge."""
    image = Image(T, T)
    hulls.paint(image, Shape.rect(0, -REACH if not top else 2, T - 1, T - 1 + (REACH if not bottom else -3)),
                IRON[1:] + ["warm6"], rim=2, outline="warm0", texture=0.2, seed=0xA11)
    face = Shape.rect(T - 12, 0, T - 5, T - 1) if side == "left" else Shape.rect(4, 0, 11, T - 1)
    inner = face & Shape.rect(0, 3 if top else 0, T - 1, T - 4 if bottom else T - 1)
    hulls.stripes(image, inner, *HAZARD, width=4)
    glow_x = T - 3 if side == "left" else 1
    for y in range(3 if top else 0, T - 3 if bottom else T):
        image.set(glow_x, y, ix("gold7"))
        image.set(glow_x + 1, y, ix("orange6"))
    return image


def beam_tile(left_end, right_end):
    """An overhead gantry beam across the field (it never hurts: its flag lets the ship pass under it)."""
    image = canvas()
    x0 = 4 if left_end else -REACH
    x1 = T - 5 if right_end else T - 1 + REACH
    hulls.paint(image, shifted(Shape.rect(x0, 14, x1, 25)), RUST, rim=1, outline="warm0")
    for x in range(x0, x1, 10):
        draw.line(image, x + REACH, 15 + REACH, x + 5 + REACH, 24 + REACH, "warm1")
    return crop(image)


# --- smoke above (layer 3, translucent) ------------------------------------------------------------

def smoke_tile(seed, density):
    """A drifting smoke puff, soft-edged by dithering."""
    image = Image(T, T)
    noise = generators.fractal_noise(T, T, 2, 2, seed, 3)
    steps = [ix(n) for n in ("warm1", "warm2", "warm3", "warm4", "warm5")]
    for y in range(T):
        for x in range(T):
            fall = max(0.0, 1.0 - math.hypot(x - 19.5, y - 19.5) / 20.0)
            t = (noise[y][x] - 0.45) * 2.2 * fall * density
            if t > 0.12:
                image.set(x, y, generators.dither(steps, t, x, y))
    return image


def chain_tile():
    """A hanging chain with a hook."""
    image = Image(T, T)
    for y in range(0, T, 8):
        hulls.paint(image, Shape.ellipse(20, y + 4, 3, 4.5) - Shape.ellipse(20, y + 4, 1.2, 2.4),
                    ["warm1", "warm3", "warm5"], rim=1, outline="warm0")
    return image
