"""The global sprites: the images named by data/sprite.dat and the catalogue rows themselves.

Slot 0 (the first row) is a deliberate 2x2 transparent placeholder: frames
whose sprite is missing show it, and score tags use it (their number is
drawn only when their frame's sprite exists). Enemies come from
content/art/sprites.txt; bullets, shots, the pickup and the explosion are
computed as glowing discs and rings.
"""
import math

from kivcontent import art, draw, generators, images, palette
from kivcontent.png import Image

FOLDER = "png/sprite"
EXPLOSION_FRAMES = 4


class Sprite:
    """One catalogue row: identifier, effect, picture name (a bare name unique in the archive)."""

    def __init__(self, identifier, effect, name):
        self.identifier = identifier
        self.effect = effect
        self.name = name

    @property
    def path(self):
        return "%s/%s.png" % (FOLDER, self.name)

    def row(self):
        return "[%03d %03d %s]" % (self.identifier, self.effect, self.path)


# Sprite effects used here (the engine's numbers).
EFFECT_NONE = 0
EFFECT_GREEN = 2
EFFECT_ROTATED = 3
EFFECT_BLUE = 5

# Sprite identifiers that the frame table names.
BLANK = 1
DRONE, DRONE_GREEN, DRONE_BLUE = 10, 11, 12
FIGHTER = 20
BULLET_ROUND, BULLET_ORB, BULLET_NEEDLE = 30, 31, 32
EXPLOSION = 40  # frames 40..43
SHOT_MAIN, SHOT_SIDE = 50, 51
PICKUP = 60

CATALOGUE = [
    Sprite(BLANK, EFFECT_NONE, "blank"),
    Sprite(DRONE, EFFECT_NONE, "drone"),
    Sprite(DRONE_GREEN, EFFECT_GREEN, "drone"),
    Sprite(DRONE_BLUE, EFFECT_BLUE, "drone"),
    Sprite(FIGHTER, EFFECT_ROTATED, "fighter"),
    Sprite(BULLET_ROUND, EFFECT_NONE, "bullet_round"),
    Sprite(BULLET_ORB, EFFECT_NONE, "bullet_orb"),
    Sprite(BULLET_NEEDLE, EFFECT_NONE, "bullet_needle"),
] + [Sprite(EXPLOSION + n, EFFECT_NONE, "explosion%d" % n) for n in range(EXPLOSION_FRAMES)] + [
    Sprite(SHOT_MAIN, EFFECT_NONE, "shot_main"),
    Sprite(SHOT_SIDE, EFFECT_NONE, "shot_side"),
    Sprite(PICKUP, EFFECT_NONE, "pickup"),
]


def glow_disc(size, ramp, core=None):
    """A round glowing bullet: ramp from its rim to its centre, an optional white-hot core."""
    image = Image(size, size)
    c = (size - 1) / 2
    steps = [palette.index(n) for n in ramp]
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            if d <= 1.0:
                image.set(x, y, steps[min(len(steps) - 1, int((1 - d) * len(steps)))])
    if core:
        image.set(int(c), int(c), palette.index(core))
    return image


def bolt(width, height, ramp):
    """A vertical energy bolt, brightest along its middle and toward its head."""
    image = Image(width, height)
    steps = [palette.index(n) for n in ramp]
    c = (width - 1) / 2
    for y in range(height):
        for x in range(width):
            across = 1 - abs(x - c) / (width / 2)
            along = 1 - y / height * 0.5
            if across > 0 and not (y == 0 and abs(x - c) > 0.6):
                image.set(x, y, steps[min(len(steps) - 1, int(across * along * len(steps)))])
    return image


def explosion(frame):
    """Frame n of a fireball: it swells, cools from white through orange to red and breaks into smoke."""
    size = 24
    image = Image(size, size)
    radius = 4 + frame * 2.6
    heat = 1 - frame / (EXPLOSION_FRAMES - 0.5)
    fire = [palette.index(n) for n in ("blood4", "red4", "orange4", "orange6", "gold7", "pale_yellow", "white")]
    smoke = [palette.index(n) for n in ("warm1", "warm2", "warm3", "warm4")]
    noise = generators.value_noise(size, size, 4, 4, 0x4558 + frame)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / radius
            ragged = d + (noise[y][x] - 0.5) * 0.6
            if ragged > 1:
                continue
            t = (1 - ragged) * (0.5 + heat)
            if frame >= 2 and ragged > 0.55:
                image.set(x, y, generators.dither(smoke, 1 - ragged, x, y))
            elif frame == EXPLOSION_FRAMES - 1 and ragged < 0.35:
                continue
            else:
                image.set(x, y, generators.dither(fire, t, x, y))
    return image


def pickup():
    image = Image(12, 12)
    draw.sphere(image, 5.5, 5.5, 5.2, ["brown1", "gold3", "gold5", "gold6", "gold7", "gold8"], outline=None)
    for x, y in ((4, 3), (5, 3), (6, 3), (4, 4), (7, 4), (4, 5), (5, 5), (6, 5), (4, 6), (4, 7), (4, 8)):
        image.set(x + 1, y, palette.index("brown0"))
        image.set(x, y, palette.index("white"))
    return image


def pictures():
    """{picture name: Image} of every sprite file."""
    drawn = art.load("sprites.txt")
    result = {
        "blank": Image(2, 2),
        "drone": drawn["drone"],
        "fighter": drawn["fighter"],
        "bullet_round": glow_disc(6, ["red4", "orange5", "orange6", "gold8"], "white"),
        "bullet_orb": glow_disc(8, ["violet3", "violet5", "magenta7", "magenta8"], "white"),
        "bullet_needle": bolt(3, 9, ["cyan4", "cyan6", "cyan8", "white"]),
        "shot_main": bolt(4, 12, ["blue6", "cyan7", "cyan8", "white"]),
        "shot_side": bolt(3, 8, ["cyan5", "cyan7", "cyan8"]),
        "pickup": pickup(),
    }
    for n in range(EXPLOSION_FRAMES):
        result["explosion%d" % n] = explosion(n)
    return result


def sizes():
    """{sprite identifier: (width, height)}, for the frame table's boxes."""
    drawn = pictures()
    return {s.identifier: (drawn[s.name].width, drawn[s.name].height) for s in CATALOGUE}


def catalogue_text():
    lines = ["sprite catalogue: identifier, effect, picture; one slot per row from slot 0"]
    lines += [s.row() for s in CATALOGUE]
    return "\n".join(lines) + "\n"


def build(out_dir, write):
    for name, image in pictures().items():
        images.write_image(out_dir, write, "%s/%s.png" % (FOLDER, name), image)
    write(out_dir, "data/sprite.dat", catalogue_text())
