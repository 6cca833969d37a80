"""The pilot pictures after an unskipped ending, one mood per skill: lame (Medium), normal (Advanced),
disturbed (Expert), crazy (Master); each 400x300, and 800x600 with drawn-in scanlines (the "_sl" pictures).

These are the only pictures shown in a palette of their own: the engine
fades to the palette stored in the file. The palette is sixteen ramps of
sixteen steps, so a scanline is the same picture two steps darker along
each pixel's own ramp.
"""
import math

from kivcontent import draw, generators, images, png
from kivcontent.png import Image

SIZE = (400, 300)
STEPS = 16
SCANLINE_DARKER = 5


def _ramp(dark, light, mid=None):
    """Sixteen 6-bit colours from dark to light, through mid when given."""
    out = []
    for k in range(STEPS):
        t = k / (STEPS - 1)
        if mid is None:
            a, b, u = dark, light, t
        elif t < 0.5:
            a, b, u = dark, mid, t * 2
        else:
            a, b, u = mid, light, t * 2 - 1
        out.append(tuple(int(round(a[i] + (b[i] - a[i]) * u)) for i in range(3)))
    return out


RAMPS = {
    "black": _ramp((0, 0, 0), (14, 14, 16)),
    "skin": _ramp((12, 5, 3), (63, 52, 42), (44, 26, 17)),
    "hair": _ramp((2, 1, 1), (40, 26, 14), (16, 9, 5)),
    "suit": _ramp((1, 2, 8), (34, 44, 63), (6, 12, 34)),
    "steel": _ramp((3, 4, 6), (60, 62, 63), (22, 26, 32)),
    "white": _ramp((20, 20, 22), (63, 63, 63)),
    "red": _ramp((10, 0, 1), (63, 40, 36), (48, 6, 6)),
    "gold": _ramp((14, 8, 0), (63, 62, 40), (56, 40, 4)),
    "lame": _ramp((6, 8, 12), (40, 44, 50)),
    "normal": _ramp((16, 6, 4), (63, 56, 30), (50, 26, 10)),
    "disturbed": _ramp((2, 8, 4), (40, 60, 30), (10, 30, 12)),
    "crazy": _ramp((12, 0, 2), (63, 34, 10), (50, 4, 6)),
    "eye": _ramp((2, 6, 10), (30, 56, 63), (8, 24, 40)),
    "glow": _ramp((20, 0, 0), (63, 63, 40), (63, 16, 4)),
    "green": _ramp((1, 6, 2), (30, 63, 30), (8, 36, 10)),
    "spare": _ramp((0, 0, 0), (63, 63, 63)),
}
RAMP_ORDER = list(RAMPS)
PALETTE = [c for name in RAMP_ORDER for c in RAMPS[name]]


def ramp(name, low=0, high=STEPS - 1):
    base = RAMP_ORDER.index(name) * STEPS
    return [base + k for k in range(low, high + 1)]


def shade(image, points, name, light=(-0.5, -0.6), low=2, high=14):
    """Fills the pixels with the ramp lit as a dome over their bounding box."""
    r = ramp(name, low, high)
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    rx, ry = max(1, (max(xs) - min(xs)) / 2), max(1, (max(ys) - min(ys)) / 2)
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    for x, y in points:
        dx, dy = (x - cx) / rx, (y - cy) / ry
        dz = math.sqrt(max(0.0, 1 - min(1.0, dx * dx + dy * dy)))
        t = max(0.0, dx * lx + dy * ly + dz * lz)
        image.set(x, y, generators.dither(r, t, x, y))


def ellipse_points(cx, cy, rx, ry):
    return [(x, y) for y in range(int(cy - ry), int(cy + ry) + 1) for x in range(int(cx - rx), int(cx + rx) + 1)
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1]


def polygon_points(points):
    return draw.polygon_points(points, SIZE[0], SIZE[1])


def background(image, mood):
    r = ramp(mood, 1, 12)
    for y in range(SIZE[1]):
        for x in range(SIZE[0]):
            d = math.hypot((x - 200) / 260, (y - 120) / 200)
            image.set(x, y, generators.dither(r, 1 - d, x, y))
    if mood == "crazy":
        for k in range(36):
            a = 2 * math.pi * k / 36
            for t in range(120, 320, 2):
                image.set(int(200 + t * math.cos(a)), int(130 + t * math.sin(a)), ramp("glow")[8])
    if mood == "disturbed":
        for y in range(0, SIZE[1], 6):
            for x in range(SIZE[0]):
                if (x + y) % 11 == 0:
                    image.set(x, y, ramp("disturbed")[3])


def body(image):
    shade(image, polygon_points([(140, 230), (260, 230), (330, 270), (345, 300), (55, 300), (70, 270)]), "suit",
          light=(-0.3, -0.8))
    shade(image, polygon_points([(180, 215), (220, 215), (226, 240), (174, 240)]), "skin", low=3, high=10)
    for x0 in (150, 232):
        shade(image, polygon_points([(x0, 238), (x0 + 18, 238), (x0 + 22, 300), (x0 - 4, 300)]), "steel", low=4)
    for k in range(3):
        draw.disc(image, 110 + 14 * k, 275, 4, ramp("gold")[10 - k])


def face(image, mood):
    shade(image, ellipse_points(200, 150, 62, 82), "skin", light=(-0.45, -0.5) if mood != "disturbed" else (0.2, 0.7))
    for side in (-1, 1):
        shade(image, ellipse_points(200 + side * 62, 158, 10, 18), "skin", low=3, high=11)
    # Hair: a cap over the top of the head, spikes when the pilot has lost it.
    hair = [(x, y) for x, y in ellipse_points(200, 112, 70, 56) if y < 112 - 0.3 * abs(x - 200) + 22]
    if mood == "crazy":
        for k in range(9):
            x = 134 + 16 * k
            hair += polygon_points([(x - 10, 90), (x + 10, 90), (x + 4 * ((k % 3) - 1), 22 + 8 * (k % 2))])
    if mood == "lame":
        hair += polygon_points([(160, 70), (230, 66), (248, 118), (200, 96)])
    shade(image, hair, "hair", light=(-0.4, -0.8), low=1, high=12)


def eye(image, cx, cy, mood, side):
    white = ramp("white")
    if mood == "lame":
        for x, y in ellipse_points(cx, cy, 15, 8):
            image.set(x, y, white[12] if y > cy - 1 else ramp("skin")[6])
        draw.disc(image, cx + 2, cy + 3, 4, ramp("eye")[6])
        draw.hline(image, cx - 15, cx + 15, cy - 1, ramp("skin")[3])
        return
    open_ry = {"normal": 9, "disturbed": 13, "crazy": 12}[mood]
    for x, y in ellipse_points(cx, cy, 15, open_ry):
        image.set(x, y, white[13])
    if mood == "crazy":
        draw.disc(image, cx, cy, 7, ramp("glow")[14])
        draw.disc(image, cx, cy, 4, ramp("glow")[8])
        draw.disc(image, cx, cy, 2, ramp("glow")[15])
    else:
        iris = 7 if mood == "normal" else 4
        draw.disc(image, cx + side, cy, iris, ramp("eye")[9])
        draw.disc(image, cx + side, cy, iris * 0.5, ramp("black")[0])
        image.set(cx + side - 2, cy - 2, white[15])
    brow_tilt = {"normal": -2, "disturbed": 6, "crazy": -8}[mood] * side
    for t in range(-16, 17):
        y = cy - open_ry - 6 + brow_tilt * t / 16 - (2 if abs(t) < 8 else 0)
        for dy in range(4):
            image.set(cx + t, int(y) + dy, ramp("hair")[3])


def mouth(image, mood):
    cx, cy = 200, 196
    dark, lip, teeth = ramp("red")[2], ramp("red")[8], ramp("white")[14]
    if mood == "lame":
        draw.hline(image, cx - 18, cx + 18, cy, lip)
        draw.hline(image, cx - 16, cx + 14, cy + 1, dark)
    elif mood == "normal":
        for t in range(-24, 25):
            y = cy + 4 - (t * t) / 60
            for dy in range(3):
                image.set(cx + t, int(y) + dy, lip if dy else dark)
    elif mood == "disturbed":
        for x, y in ellipse_points(cx, cy, 22, 7):
            image.set(x, y, teeth if (x - cx) % 6 else ramp("white")[6])
        draw.box(image, cx - 22, cy - 7, cx + 22, cy + 7, dark)
    else:
        for x, y in ellipse_points(cx, cy - 4, 40, 20):
            if y > cy - 10 - 0.004 * (x - cx) ** 2 * 2:
                image.set(x, y, dark)
        for k in range(-6, 7):
            x = cx + 6 * k
            top = cy - 10 - 0.008 * (x - cx) ** 2
            for y in range(int(top), int(top) + 8):
                for dx in range(5):
                    image.set(x + dx - 2, y, teeth)


def sweat(image):
    for x, y in ((156, 118), (244, 128), (166, 178)):
        for dx, dy in ellipse_points(x, y, 3, 6):
            image.set(dx, dy, ramp("eye")[12])
        image.set(x - 1, y - 2, ramp("white")[15])


def portrait(mood):
    image = Image(*SIZE)
    background(image, mood)
    body(image)
    face(image, mood)
    for side, cx in ((-1, 176), (1, 224)):
        eye(image, cx, 146, mood, side)
    shade(image, polygon_points([(198, 150), (206, 150), (212, 178), (194, 178)]), "skin", light=(-0.7, 0.0),
          low=4, high=12)
    mouth(image, mood)
    if mood == "disturbed":
        sweat(image)
    return image


def with_scanlines(image):
    """The picture doubled, every second row darker along its ramps."""
    darker = bytes(max(i - i % STEPS, i - SCANLINE_DARKER) for i in range(256))
    out = Image(SIZE[0] * 2, SIZE[1] * 2)
    rows = bytearray()
    for y in range(SIZE[1]):
        row = image.pixels[y * SIZE[0]:(y + 1) * SIZE[0]]
        doubled = bytes(v for v in row for _ in (0, 1))
        rows += doubled + doubled.translate(darker)
    out.pixels[:] = rows
    return out


MOODS = ["lame", "normal", "disturbed", "crazy"]  # Medium, Advanced, Expert, Master


def write_own(out_dir, write, path, image):
    write(out_dir, path, png.encode(image, PALETTE))
    images.written.append((path, image.width, image.height))


def build(out_dir, write):
    for mood in MOODS:
        picture = portrait(mood)
        write_own(out_dir, write, "png/system/end_pilot_%s.png" % mood, picture)
        write_own(out_dir, write, "png/system/end_pilot_%s_sl.png" % mood, with_scanlines(picture))
