"""The player's ship images png/game/pship01..05.png and the lives icon.

Slot 1 is the level ship drawn in content/art/ship.txt; slots 2 and 3 bank
left (half and full), 4 and 5 are their mirror images banking right. A bank
is the level ship rolled about its long axis: the lowered wing is pulled in
toward the hull and shaded darker, the raised wing narrows less and catches
more light.
"""
from kivcontent import art, images, palette
from kivcontent.png import Image

WIDTH, HEIGHT = 24, 32
AXIS = 12  # columns 0..11 are the left half
PATHS = ["png/game/pship%02d.png" % n for n in range(1, 6)]
# (squeeze of the lowered left wing, squeeze of the raised right wing, shade steps left, right)
BANKS = {1: (0.80, 0.93, -1, 1), 2: (0.62, 0.86, -2, 1)}


def _shade(index, steps):
    """index moved steps along its ramp (steel, cyan, red), staying within the ramp."""
    for name in ("steel", "cyan", "red", "grey"):
        ramp = palette.ramp(name)
        if index in ramp:
            at = ramp.index(index)
            if name == "steel" and at == 0:
                return index  # the outline stays the outline
            return ramp[max(1 if name == "steel" else 0, min(len(ramp) - 1, at + steps))]
    return index


def banked(level, squeeze_left, squeeze_right, shade_left, shade_right):
    image = Image(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if x < AXIS:
                source = AXIS - 1 - int((AXIS - 1 - x) / squeeze_left + 0.5)
                steps = shade_left
            else:
                source = AXIS + int((x - AXIS) / squeeze_right + 0.5)
                steps = shade_right
            if 0 <= source < WIDTH:
                image.set(x, y, _shade(level.get(source, y), steps))
    return image


def ship_images():
    level = art.load("ship.txt")["pship_level"]
    if (level.width, level.height) != (WIDTH, HEIGHT):
        raise ValueError("the ship must be %dx%d" % (WIDTH, HEIGHT))
    half = banked(level, *BANKS[1])
    full = banked(level, *BANKS[2])
    return [level, half, full, half.mirrored(), full.mirrored()]


def build(out_dir, write):
    for path, image in zip(PATHS, ship_images()):
        images.write_image(out_dir, write, path, image)
