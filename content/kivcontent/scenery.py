"""Shared pieces of the story pictures (intro and endings): skies, planets, rock, water, the ship at large
sizes and in outline, stacked and painted text, and the pilot's figure."""
import math

from kivcontent import draw, generators, lettering, menus, palette, ship
from kivcontent.hud import OUTLINE, SHADOW, finish
from kivcontent.png import Image

CYAN_TEXT = ["cyan8", "cyan8", "cyan7", "cyan7", "cyan6", "cyan6", "cyan5"]
WHITE_TEXT = ["white", "white", "steel7", "steel7", "steel6", "steel6", "steel5"]
SKIN = ["brown3", "brown4", "brown5", "brown6", "brown7", "brown8", "sand7"]


def sky(width, height, seed, ramps, stars=True):
    """Deep space with nebula clouds in the given ramps (menus.space's look)."""
    if stars:
        return menus.space(width, height, seed, ramps)
    image = Image(width, height)
    draw.vertical_gradient(image, ["navy0", "navy1", "navy2", "navy3"], 0.0, 0.8)
    for n, (ramp, strength, base) in enumerate(ramps):
        draw.nebula(image, ramp, seed + 31 * n, strength, base=base)
    return image


def planet(image, cx, cy, radius, ramp, light=(-0.5, -0.5), rim=None):
    """A lit ball with an optional thin atmosphere ring."""
    draw.sphere(image, cx, cy, radius, ramp, light=light)
    if rim is not None:
        draw.ring(image, cx, cy, radius + 1.5, rim, 1.6)


def scaled(image, factor):
    """Nearest-neighbour enlargement by a whole factor."""
    out = Image(image.width * factor, image.height * factor)
    for y in range(out.height):
        row = y // factor
        for x in range(out.width):
            out.set(x, y, image.get(x // factor, row))
    return out


def smooth_scaled(image, times):
    """Doubled times over with the rounded diagonals of scale2x."""
    for _ in range(times):
        image = draw.scale2x_image(image)
    return image


def big_ship(times=2):
    """The player's ship at 2**times its size, nose up."""
    return smooth_scaled(ship.ship_images()[0], times)


def outline_of(image, colour, inner=None):
    """The edge pixels of an image's shape in one colour (its inside in another, or transparent)."""
    out = Image(image.width, image.height)
    c = draw.ix(colour)
    for y in range(image.height):
        for x in range(image.width):
            if not image.get(x, y):
                continue
            edge = any(not (0 <= x + dx < image.width and 0 <= y + dy < image.height) or not image.get(x + dx, y + dy)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                out.set(x, y, c)
            elif inner is not None:
                out.set(x, y, draw.ix(inner))
    return out


def painted(text, colours=WHITE_TEXT, scale=1, spacing=1, outline=True):
    height = lettering.CAP_HEIGHT * scale
    return lettering.lettering(text, scale, finish(colours, height),
                               outline=palette.index(OUTLINE) if outline else None,
                               shadow=palette.index(SHADOW) if outline else None, spacing=spacing)


def text_column(text, height, colours=CYAN_TEXT, width=14):
    """Letters stacked one under the other in a width-wide column, repeating seamlessly every height rows."""
    image = Image(width, height)
    step = 10
    count = height // step
    for n in range(count):
        ch = text[n % len(text)]
        if ch == " ":
            continue
        letter = painted(ch, colours)
        image.blit(letter, (width - letter.width) // 2, n * step + 1)
    draw.vline(image, 0, 0, height - 1, "navy1")
    draw.vline(image, width - 1, 0, height - 1, "navy1")
    return image


def text_banner(text, width, height=14, colours=CYAN_TEXT):
    """One line of text on a dark band, as many copies as fit evenly, so it repeats every width pixels."""
    image = Image(width, height)
    draw.fill(image, 0, 2, width - 1, height - 3, "navy1")
    draw.hline(image, 0, width - 1, 1, "cyan3")
    draw.hline(image, 0, width - 1, height - 2, "cyan2")
    words = painted(text, colours, spacing=2)
    copies = max(1, width // (words.width + 12))
    for n in range(copies):
        image.blit(words, n * width // copies, (height - words.height) // 2)
    return image


def rock(image, x0, y0, x1, y1, seed, ramp, mask):
    """Rough rock in the ramp wherever mask(x, y) is true; the noise gives it cracks and light.

    The noise is worked out at half the size and read doubled: rock needs no finer grain, and the noise
    is the slowest part of the pack's build.
    """
    ramp = [palette.index(n) for n in ramp]
    w, h = x1 - x0 + 1, y1 - y0 + 1
    noise = generators.fractal_noise(w // 2 + 1, h // 2 + 1, 4, 4, seed, 3)
    for y in range(h):
        row = noise[y // 2]
        for x in range(w):
            if mask(x0 + x, y0 + y):
                t = row[x // 2] * 1.5 - 0.3
                image.set(x0 + x, y0 + y, generators.dither(ramp, t, x0 + x, y0 + y))


def water(image, y0, y1, ramp, seed, waves=True):
    """Rows y0..y1 of water: a ramp from light at the top to dark, with wave glints."""
    draw.vertical_gradient(image, ramp[::-1], 0.0, 1.0, y0=y0, y1=y1)
    if not waves:
        return
    rng = generators.Random(seed)
    for n in range((y1 - y0) * image.width // 90):
        y = y0 + rng.below(max(1, y1 - y0))
        x = rng.below(image.width)
        length = 3 + rng.below(9)
        draw.hline(image, x, x + length, y, ramp[-1])


def ellipse(image, cx, cy, rx, ry, colour):
    c = draw.ix(colour)
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                image.set(x, y, c)


def shaded_ellipse(image, cx, cy, rx, ry, ramp, light=(-0.5, -0.6)):
    """An ellipse lit like draw.sphere, in the ramp."""
    ramp = [draw.ix(c) for c in ramp]
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx, dy = (x - cx) / rx, (y - cy) / ry
            d2 = dx * dx + dy * dy
            if d2 > 1:
                continue
            t = max(0.0, dx * lx + dy * ly + math.sqrt(1 - d2) * lz)
            image.set(x, y, generators.dither(ramp, t, x, y))


def polygon(image, points, colour):
    for x, y in draw.polygon_points(points, image.width, image.height):
        image.set(x, y, draw.ix(colour))


def shaded_polygon(image, points, ramp, top, bottom):
    """A polygon filled with the ramp running from level top at its highest row to bottom at its lowest."""
    ramp = [draw.ix(c) for c in ramp]
    pixels = draw.polygon_points(points, image.width, image.height)
    if not pixels:
        return
    y0 = min(y for _, y in pixels)
    y1 = max(y for _, y in pixels)
    for x, y in pixels:
        t = top + (bottom - top) * (y - y0) / max(1, y1 - y0)
        image.set(x, y, generators.dither(ramp, t, x, y))


def helmet(image, cx, cy, r, visor_ramp):
    """The pilot's helmet seen from the front: a lit shell, a gold visor with a reflected horizon, a crest."""
    draw.sphere(image, cx, cy, r, ["steel1", "steel3", "steel4", "steel5", "steel6", "steel7", "white"],
                light=(-0.45, -0.65), outline="navy0")
    top, bottom = cy - r * 0.25, cy + r * 0.42
    for y in range(int(top), int(bottom) + 1):
        half = math.sqrt(max(0.0, r * r * 0.72 - (y - cy) ** 2))
        for x in range(int(cx - half), int(cx + half) + 1):
            t = (y - top) / max(1.0, bottom - top)
            glint = 0.25 if abs(y - (top + bottom) / 2) < 1.5 else 0.0
            image.set(x, y, generators.dither([draw.ix(c) for c in visor_ramp], 1 - t + glint, x, y))
    draw.fill(image, int(cx - 2), int(cy - r + 2), int(cx + 2), int(top - 3), "red4")
    draw.vline(image, int(cx - 2), int(cy - r + 3), int(top - 4), "red6")


def suit(image, cx, top, width, height, ramp=("navy1", "navy3", "blue1", "blue2", "blue3", "steel4")):
    """Shoulders and chest of the flight suit below a neck at (cx, top)."""
    points = [(cx - width * 0.18, top), (cx + width * 0.18, top), (cx + width * 0.5, top + height * 0.35),
              (cx + width * 0.5, top + height), (cx - width * 0.5, top + height), (cx - width * 0.5, top + height * 0.35)]
    shaded_polygon(image, points, list(ramp), 1.0, 0.25)
    draw.fill(image, int(cx - 3), int(top + height * 0.2), int(cx + 3), int(top + height), "steel2")
    for k in range(4):
        y = int(top + height * 0.3 + 9 * k)
        draw.hline(image, int(cx - 2), int(cx + 2), y, "gold6")
    badge_x = int(cx - width * 0.3)
    draw.disc(image, badge_x, int(top + height * 0.42), 5, "gold5")
    draw.disc(image, badge_x, int(top + height * 0.42), 3, "red4")


def standing_pilot(image, feet_x, feet_y, height):
    """A pilot in a flight suit standing with the helmet on, seen from the front."""
    head_r = height * 0.09
    cx = feet_x
    head_y = feet_y - height + head_r
    body_top = head_y + head_r * 0.9
    body_h = height * 0.4
    suit(image, cx, body_top, height * 0.36, body_h)
    for side in (-1, 1):
        leg = [(cx + side * 2, body_top + body_h - 2), (cx + side * height * 0.13, body_top + body_h - 2),
               (cx + side * height * 0.11, feet_y - 4), (cx + side * 3, feet_y - 4)]
        shaded_polygon(image, leg, ["navy1", "navy3", "blue1", "blue2"], 0.9, 0.3)
        boot = [(cx + side * 3, feet_y - 6), (cx + side * height * 0.12, feet_y - 6),
                (cx + side * height * 0.15, feet_y), (cx + side * 2, feet_y)]
        polygon(image, boot, "grey2")
        arm = [(cx + side * height * 0.17, body_top + 4), (cx + side * height * 0.21, body_top + 8),
               (cx + side * height * 0.2, body_top + body_h * 0.95), (cx + side * height * 0.15, body_top + body_h * 0.95)]
        shaded_polygon(image, arm, ["navy1", "navy3", "blue1", "blue2", "blue3"], 0.9, 0.3)
    helmet(image, cx, head_y, head_r, ["gold4", "gold6", "orange6", "gold8", "pale_yellow"])


def glow(image, cx, cy, radius, ramp, squash=1.0):
    """A soft glow: rings of the ramp from the rim (dark) to the centre (light), dithered; squash flattens it."""
    ramp = [draw.ix(c) for c in ramp]
    for y in range(int(cy - radius * squash) - 1, int(cy + radius * squash) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            d = math.hypot(x - cx, (y - cy) / squash)
            if d <= radius:
                image.set(x, y, generators.dither(ramp, 1 - d / radius, x, y))


def opaque(image, colour="navy0"):
    """Index 0 replaced by a dark colour, for pictures that are copied whole."""
    c = draw.ix(colour)
    for i, p in enumerate(image.pixels):
        if p == 0:
            image.pixels[i] = c
    return image
