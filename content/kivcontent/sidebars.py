"""The 60x300 sidebar pictures (one per level, the menus, the intro and the ending) and the sidebar overlay kivvert.

The engine tiles a sidebar picture vertically while it scrolls and mirrors
it for the right side, so every picture wraps seamlessly from its bottom row
to its top row. They use no index 0 (transparent pixels would keep what the
previous frame left). The overlay's pixels are light levels for the light
table: 255 changes nothing, lower values pull toward near-white. Its
background is 255, not 0: the library's 8-bit translucent sprite drawing
blends index 0 as well (as level 0, full near-white), so a 0 would whiten
the sidebar wherever it stood. It is built as a pane of glass with a soft
reflection.
"""
import math

from kivcontent import draw, generators, images, palette
from kivcontent.png import Image

WIDTH, HEIGHT = 60, 300
OVERLAY_PATH = "png/system/kivvert.png"
NO_CHANGE = 255  # the light level that keeps the sidebar pixel


class Wrapped(Image):
    """An image whose rows wrap around, so features may cross the bottom edge into the top."""

    def set(self, x, y, index):
        if 0 <= x < self.width:
            super().set(x, y % self.height, index)

    def get(self, x, y):
        return super().get(x, y % self.height)


def indexes(names):
    return [palette.index(n) for n in names]


def textured(ramp, seed, cells=(2, 6), contrast=1.0, octaves=3):
    """A wrapped picture filled with tileable noise in the ramp."""
    image = Wrapped(WIDTH, HEIGHT)
    noise = generators.fractal_noise(WIDTH, HEIGHT, cells[0], cells[1], seed, octaves)
    ramp = indexes(ramp)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            t = 0.5 + (noise[y][x] - 0.5) * 2.2 * contrast
            image.set(x, y, generators.dither(ramp, t, x, y))
    return image


def panel_rows(rng, low, high):
    """Panel heights that add up to exactly the picture height."""
    rows, y = [], 0
    while HEIGHT - y > high:
        h = low + rng.below(high - low + 1)
        rows.append((y, h))
        y += h
    rows.append((y, HEIGHT - y))
    return rows


def tech(seed, face, accent, light):
    """Machinery: stacked bevelled plates with vents, rivets, stripes and indicator lights beside a pipe."""
    rng = generators.Random(seed)
    face_ramp = indexes(face)
    image = Wrapped(WIDTH, HEIGHT)
    image.fill_rect(0, 0, WIDTH - 1, HEIGHT - 1, face_ramp[0])
    pipe_x = 38 + rng.below(6)
    for y0, h in panel_rows(rng, 26, 64):
        y1 = y0 + h - 1
        shade = face_ramp[1 + rng.below(2)]
        draw.bevel_panel(image, 1, y0, WIDTH - 2, y1, shade, face_ramp[4], face_ramp[0])
        kind = rng.below(4)
        if kind == 0:
            for y in range(y0 + 5, y1 - 4, 4):
                draw.hline(image, 6, pipe_x - 6, y, face_ramp[0])
                draw.hline(image, 6, pipe_x - 6, y + 1, face_ramp[3])
        elif kind == 1:
            stripe = indexes(accent)
            for y in range(y0 + 4, min(y1 - 3, y0 + 14)):
                for x in range(5, pipe_x - 5):
                    image.set(x, y, stripe[2] if ((x + y) // 3) % 2 else face_ramp[0])
        elif kind == 2:
            for k in range(3):
                cx, cy = 12 + k * 9, y0 + h // 2
                draw.disc(image, cx, cy, 3, face_ramp[0])
                draw.disc(image, cx - 0.5, cy - 0.5, 2, indexes(light)[k % len(light)])
                image.set(cx - 1, cy - 1, palette.index("white"))
        else:
            draw.bevel_panel(image, 6, y0 + 5, pipe_x - 7, y1 - 5, face_ramp[0], face_ramp[1], face_ramp[3])
            for x in range(9, pipe_x - 9, 4):
                image.set(x, (y0 + y1) // 2, indexes(light)[0])
        for x, y in ((4, y0 + 3), (WIDTH - 5, y0 + 3), (4, y1 - 3), (WIDTH - 5, y1 - 3)):
            image.set(x, y, face_ramp[5])
            image.set(x + 1, y + 1, face_ramp[0])
    pipe(image, pipe_x, 7, face)
    return image


def pipe(image, x0, width, ramp_names):
    """A vertical pipe shaded as a cylinder, with clamps every 50 rows."""
    ramp = indexes(ramp_names)
    for x in range(x0, x0 + width):
        u = (x - x0 + 0.5) / width
        level = math.sin(math.pi * u) ** 0.8 * (0.6 + 0.4 * (1 - u))
        for y in range(HEIGHT):
            image.set(x, y, generators.dither(ramp, level, x, y))
    for y in range(0, HEIGHT, 50):
        for dy in range(4):
            draw.hline(image, x0 - 1, x0 + width, y + dy, ramp[5] if dy == 0 else ramp[2])


def organic(seed):
    """Living tissue: folds of flesh with dark veins and glistening nodules."""
    image = textured(["magenta0", "rose0", "rose1", "rose2", "rose3", "rose4", "rose5"], seed, (2, 5))
    veins = generators.fractal_noise(WIDTH, HEIGHT, 3, 10, seed + 1, 3)
    dark = palette.index("magenta1")
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if abs(veins[y][x] - 0.5) < 0.025:
                image.set(x, y, dark)
    rng = generators.Random(seed + 2)
    for _ in range(14):
        cx, cy, r = 6 + rng.below(48), rng.below(HEIGHT), 2 + rng.below(4)
        nodule(image, cx, cy, r, ["magenta1", "magenta3", "rose4", "rose6", "rose7"])
    return image


def nodule(image, cx, cy, r, ramp):
    ramp = indexes(ramp)
    for dy in range(-r - 1, r + 2):
        for dx in range(-r - 1, r + 2):
            d = math.hypot(dx, dy)
            if d <= r + 0.5:
                t = max(0.0, 1 - math.hypot(dx + r * 0.4, dy + r * 0.4) / (r * 1.6))
                image.set(cx + dx, cy + dy, ramp[min(len(ramp) - 1, int(t * len(ramp)))])
            elif d <= r + 1.3:
                image.set(cx + dx, cy + dy, ramp[0])


def crystal(seed):
    """Crystal: flat-shaded facets around scattered seeds, lit from the upper left, with sparkles."""
    rng = generators.Random(seed)
    points = [(rng.below(WIDTH), rng.below(HEIGHT), rng.below(5)) for _ in range(40)]
    shades = [indexes(["violet1", "violet2", "violet3", "violet4", "violet5"]),
              indexes(["cyan1", "cyan2", "cyan3", "cyan4", "cyan5"])]
    image = Wrapped(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            best, second, owner = 1e9, 1e9, None
            for px, py, tone in points:
                dy = min(abs(y - py), HEIGHT - abs(y - py))
                d = (x - px) ** 2 + dy * dy
                if d < best:
                    best, second, owner = d, best, (px, py, tone)
                elif d < second:
                    second = d
            edge = math.sqrt(second) - math.sqrt(best)
            ramp = shades[owner[2] % 2]
            level = ramp[(owner[2] + (x - owner[0]) // 9) % len(ramp)]
            image.set(x, y, palette.index("navy2") if edge < 1.0 else level)
    draw.stars(image, 40, seed + 3, ["cyan6", "cyan8", "white"])
    return image


def lava(seed):
    """A hellish wall: glowing lava in the cracks of dark cooled rock."""
    heat = generators.fractal_noise(WIDTH, HEIGHT, 2, 6, seed, 4)
    rock = indexes(["warm0", "brown0", "warm1", "brown1", "brown2", "warm3"])
    glow = indexes(["blood5", "blood8", "red5", "orange5", "orange6", "gold7", "pale_yellow"])
    image = Wrapped(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            v = heat[y][x]
            crack = abs(v - 0.5)
            if crack < 0.06:
                image.set(x, y, generators.dither(glow, 1 - crack / 0.06, x, y))
            else:
                image.set(x, y, generators.dither(rock, (v - 0.2) * 1.4, x, y))
    return image


def ocean(seed):
    """Deep water: teal and blue swell, caustic light ripples and rising bubbles."""
    image = textured(["blue0", "blue1", "teal1", "teal2", "teal3", "teal4", "cyan3"], seed, (2, 5), 0.9)
    ripple = generators.fractal_noise(WIDTH, HEIGHT, 4, 12, seed + 9, 2)
    light = indexes(["teal5", "teal6", "cyan6"])
    for y in range(HEIGHT):
        for x in range(WIDTH):
            d = abs(ripple[y][x] - 0.5)
            if d < 0.018:
                image.set(x, y, light[min(2, int((0.018 - d) / 0.006))])
    rng = generators.Random(seed + 4)
    for _ in range(22):
        cx, cy, r = 4 + rng.below(52), rng.below(HEIGHT), 1 + rng.below(3)
        draw.ring(image, cx, cy, r, "cyan7")
        image.set(cx - r // 2, cy - r // 2, palette.index("white"))
    return image


def void(seed):
    """Empty space: a thin violet nebula and stars."""
    image = Wrapped(WIDTH, HEIGHT)
    image.fill_rect(0, 0, WIDTH - 1, HEIGHT - 1, palette.index("navy0"))
    draw.nebula(image, ["navy1", "navy3", "violet0", "violet1", "magenta1", "violet3"], seed, 2.6, (2, 6), 0.45)
    draw.stars(image, 120, seed + 1, ["steel2", "steel4", "ice6", "white"])
    return image


def hull(seed):
    """The mother ship's hull: large plates with panel seams, a painted KIV and gold trim."""
    from kivcontent import lettering
    image = tech(seed, ["steel0", "steel2", "steel3", "steel4", "steel5", "steel6", "steel7"],
                 ["gold3", "gold5", "gold6"], ["gold7", "red6", "cyan6"])
    for n, ch in enumerate("KIV"):
        glyph = lettering.scale2x(lettering.glyphs()[ch])
        for x, y in glyph.points():
            image.set(12 + x, 40 + n * 20 + y, palette.index("gold6"))
            image.set(13 + x, 41 + n * 20 + y, palette.index("brown1"))
    return image


def menu_steel(seed, glow_names):
    """The menus' sidebars: ribbed dark steel with glowing slots."""
    image = Wrapped(WIDTH, HEIGHT)
    ribs = indexes(["steel0", "steel1", "steel2", "steel3", "steel2", "steel1"])
    for y in range(HEIGHT):
        for x in range(WIDTH):
            image.set(x, y, ribs[(x // 2 + y // 30) % len(ribs)] if x % 10 else ribs[0])
    glow = indexes(glow_names)
    for k in range(0, HEIGHT, 25):
        for x in range(15, 45):
            for dy in range(3):
                image.set(x, k + 10 + dy, glow[1] if dy == 1 else glow[0])
        image.set(30, k + 11, glow[2])
    return image


def core(seed):
    """A reactor core: a blazing energy column in a ringed shaft."""
    image = Wrapped(WIDTH, HEIGHT)
    shaft = indexes(["navy1", "steel0", "steel1", "steel2"])
    energy = indexes(["blue1", "blue3", "cyan4", "cyan6", "cyan7", "cyan8", "white"])
    swirl = generators.fractal_noise(WIDTH, HEIGHT, 2, 10, seed, 3)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            d = abs(x - 29.5) / 30
            e = (1 - d) ** 2.2 * (0.7 + 0.6 * swirl[y][x])
            if e > 0.35:
                image.set(x, y, generators.dither(energy, (e - 0.35) / 0.65, x, y))
            else:
                image.set(x, y, generators.dither(shaft, swirl[y][x], x, y))
    for y in range(0, HEIGHT, 20):
        draw.hline(image, 0, WIDTH - 1, y, "steel4")
        draw.hline(image, 0, WIDTH - 1, y + 1, "steel1")
    return image


def dawn(seed):
    """The ending: bands of a golden dawn sky with long thin clouds and the last stars."""
    image = Wrapped(WIDTH, HEIGHT)
    sky = indexes(["violet1", "violet2", "rose2", "rose3", "orange4", "orange6", "gold7", "gold8"])
    haze = generators.fractal_noise(WIDTH, HEIGHT, 2, 6, seed, 3)
    for y in range(HEIGHT):
        level = 0.15 + 0.75 * generators.wave(y, HEIGHT) ** 1.5
        for x in range(WIDTH):
            image.set(x, y, generators.dither(sky, level + (haze[y][x] - 0.5) * 0.35, x, y))
    streaks = generators.fractal_noise(WIDTH, HEIGHT, 1, 30, seed + 3, 2)
    soft = indexes(["rose4", "sand6", "sand7", "pale_yellow"])
    for y in range(HEIGHT):
        for x in range(WIDTH):
            v = streaks[y][x]
            if v > 0.64:
                image.set(x, y, generators.dither(soft, (v - 0.64) * 5, x, y))
    draw.stars(image, 30, seed + 6, ["gold8", "pale_yellow", "white"],
               keep=lambda x, y: generators.wave(y, HEIGHT) < 0.35)
    return image


STEEL = ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5", "steel6"]
SIDEBARS = {
    "sidebar_tech6": lambda: tech(61, STEEL, ["cyan3", "cyan5", "cyan6"], ["cyan6", "cyan7", "blue6"]),
    "sidebar_organic1": lambda: organic(11),
    "sidebar_crystal1": lambda: crystal(21),
    "sidebar_tech3": lambda: tech(31, ["brown0", "brown1", "brown2", "brown3", "brown4", "brown5", "brown6"],
                                  ["gold4", "gold5", "gold6"], ["orange6", "gold7", "red6"]),
    "sidebar_tech2": lambda: tech(41, ["teal0", "teal1", "teal2", "teal3", "teal4", "teal5", "teal6"],
                                  ["lime3", "lime4", "lime5"], ["green6", "lime6", "cyan6"]),
    "sidebar_hell1": lambda: lava(51),
    "sidebar_ocean1": lambda: ocean(71),
    "sidebar_void2": lambda: void(81),
    "sidebar_kivship": lambda: hull(91),
    "sidebar_tech7": lambda: tech(101, ["ice0", "ice1", "ice2", "ice3", "ice4", "ice5", "ice6"],
                                  ["red2", "red4", "red6"], ["red6", "orange6", "red8"]),
    "sidebar_menu2": lambda: menu_steel(111, ["violet2", "violet5", "violet7"]),
    "sidebar_menu1": lambda: menu_steel(121, ["cyan3", "cyan6", "cyan8"]),
    "sidebar_core1": lambda: core(131),
    "sidebar_endgame1": lambda: dawn(141),
}


def overlay():
    """Light levels of a glass pane: a soft reflection near the outer edge, thin scan bands and glints."""
    image = Wrapped(WIDTH, HEIGHT)
    image.fill_rect(0, 0, WIDTH - 1, HEIGHT - 1, NO_CHANGE)
    for y in range(HEIGHT):
        sway = 3 * math.sin(2 * math.pi * y / HEIGHT)
        for x in range(WIDTH):
            d = abs(x - (10 + sway))
            if d < 5:
                image.set(x, y, 236 + int(d * 3.6))
    for band in range(0, HEIGHT, 75):
        for dy, level in enumerate((248, 238, 232, 238, 248)):
            for x in range(WIDTH):
                if image.get(x, band + dy) == NO_CHANGE:
                    image.set(x, band + dy, level)
    rng = generators.Random(0x6C69)
    for _ in range(18):
        x, y = 2 + rng.below(WIDTH - 4), rng.below(HEIGHT)
        image.set(x, y, 200)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            image.set(x + dx, y + dy, 228)
    return image


def build(out_dir, write):
    for name, make in SIDEBARS.items():
        picture = make()
        if 0 in picture.indexes_used():
            raise images.ImageRuleError("%s uses index 0" % name)
        images.write_image(out_dir, write, "png/system/%s.png" % name, picture)
    images.write_levels_image(out_dir, write, OVERLAY_PATH, overlay())
