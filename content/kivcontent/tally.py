"""The end-of-level tally pictures: endlevel (the report heading over a planet at dawn) and endlevel2 (the scrolling strip)."""
from kivcontent import draw, generators, images, lettering, palette, ship
from kivcontent.hud import CHROME, OUTLINE, SHADOW, finish
from kivcontent.png import Image

PICTURE_SIZE = (280, 150)  # at (0, 32), above the bonus box at y 186 (at most 154 high)
STRIP_SIZE = (280, 14)  # scrolled sideways, repeated every 280 pixels
CHEVRON_PERIOD = 14  # divides 280, so the strip repeats seamlessly


def report_picture():
    w, h = PICTURE_SIZE
    image = Image(w, h)
    draw.vertical_gradient(image, ["navy0", "navy1", "navy2", "navy3", "blue0"], 0.0, 1.0)
    draw.nebula(image, ["navy3", "violet0", "violet1", "magenta2"], 0x3131, 2.4, base=0.56)
    draw.stars(image, 160, 0x3132, ["steel2", "steel4", "ice6", "white"])
    horizon_y, radius = 118, 420
    cx, cy = w // 2, horizon_y + radius
    glow = [palette.index(n) for n in ("orange4", "orange6", "gold7", "gold8", "pale_yellow")]
    land = [palette.index(n) for n in ("navy1", "teal0", "teal1", "teal2", "teal3")]
    for y in range(h):
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= radius:
                t = max(0.0, 1 - (radius - d) / 30) * (1 - abs(x - cx) / (w * 0.9))
                image.set(x, y, generators.dither(land, t, x, y))
            elif d <= radius + 5:
                k = int((radius + 5 - d) / 5 * len(glow) * (1 - abs(x - cx) / (w * 1.1)))
                image.set(x, y, glow[max(0, min(len(glow) - 1, k))])
    fighter = draw.scale2x_image(ship.ship_images()[0])
    image.blit(fighter, 200, 54)
    title = lettering.lettering("MISSION REPORT", 2, finish(CHROME, 14), outline=palette.index(OUTLINE),
                                shadow=palette.index(SHADOW), spacing=2)
    image.blit(title, (w - title.width) // 2, 8)
    draw.hline(image, 20, w - 21, 30, "steel4")
    draw.hline(image, 40, w - 41, 31, "steel2")
    draw.box(image, 0, 0, w - 1, h - 1, "steel2")
    return image


def strip():
    w, h = STRIP_SIZE
    image = Image(w, h)
    draw.fill(image, 0, 0, w - 1, h - 1, "steel1")
    draw.hline(image, 0, w - 1, 0, "steel4")
    draw.hline(image, 0, w - 1, 1, "steel2")
    draw.hline(image, 0, w - 1, h - 2, "steel0")
    draw.hline(image, 0, w - 1, h - 1, "navy1")
    for x0 in range(0, w, CHEVRON_PERIOD):
        for y in range(3, h - 3):
            reach = 4 - abs(y - (h - 1) / 2)
            for k in range(4):
                x = x0 + 3 + int(reach) + k
                image.set(x, y, palette.index("gold7" if k < 2 else "gold5"))
    return image


def build(out_dir, write):
    images.write_image(out_dir, write, "png/system/endlevel.png", report_picture())
    images.write_image(out_dir, write, "png/system/endlevel2.png", strip())
