"""The player's ship images png/game/pship01..05.png and the pictures of the ship's weapons.

Slot 1 is the level ship drawn in content/art/ship.txt; slots 2 and 3 bank
left (half and full), 4 and 5 are their mirror images banking right. A bank
is the level ship rolled about its long axis: the lowered wing is pulled in
toward the hull and shaded darker, the raised wing narrows less and catches
more light.

The weapons' pictures are global sprites (sprites.py lists WEAPON_SPRITES in
the catalogue): bots, the turret and missiles are drawn in
content/art/sprites.txt, shots are computed glows. The implosion sphere is
256x256 because the engine draws it at its size bonus plus the picture's
size, and the bonus is the sphere's size less 256.
"""
import math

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


# Weapon sprite identifiers (global sprites; effect 3 keeps 16 turned copies
# for the things the engine draws at an angle).
W_BOT, W_TURRET, W_CANNON_SHOT, W_LASER, W_MISSILE, W_IMPLOSION_SHOT, W_SPHERE, W_PLASMA, W_REFLECTED = range(70, 79)
NO_EFFECT, TURNED = 0, 3
WEAPON_SPRITES = [  # (identifier, effect, picture name)
    (W_BOT, NO_EFFECT, "w_bot"),
    (W_TURRET, TURNED, "w_turret"),
    (W_CANNON_SHOT, TURNED, "w_cannon_shot"),
    (W_LASER, TURNED, "w_laser"),
    (W_MISSILE, TURNED, "w_missile"),
    (W_IMPLOSION_SHOT, NO_EFFECT, "w_implosion_shot"),
    (W_SPHERE, NO_EFFECT, "w_sphere"),
    (W_PLASMA, NO_EFFECT, "w_plasma"),
    (W_REFLECTED, NO_EFFECT, "w_reflected"),
]
SPHERE_SIZE = 256


def implosion_sphere():
    """A dark vortex: a bright rim, three arms winding in, an empty eye."""
    image = Image(SPHERE_SIZE, SPHERE_SIZE)
    rim = [palette.index(n) for n in ("violet2", "violet4", "violet6", "magenta8", "white")]
    arm = [palette.index(n) for n in ("violet1", "violet3", "violet5", "violet7")]
    c = (SPHERE_SIZE - 1) / 2
    for y in range(SPHERE_SIZE):
        for x in range(SPHERE_SIZE):
            d = math.hypot(x - c, y - c) / (SPHERE_SIZE / 2)
            if d > 1.0 or d < 0.12:
                continue
            if d > 0.86:
                image.set(x, y, rim[min(len(rim) - 1, int((1 - abs(d - 0.93) / 0.07) * len(rim)))])
                continue
            turn = math.atan2(y - c, x - c) * 3 / (2 * math.pi) + d * 1.6
            strength = 1 - abs((turn % 1.0) - 0.5) * 2
            if strength > 0.72:
                image.set(x, y, arm[min(len(arm) - 1, int((strength - 0.72) / 0.28 * len(arm) * (1.1 - d)))])
    return image


def weapon_pictures():
    """{picture name: Image} of the weapon sprites."""
    from kivcontent import sprites  # the shared glow and bolt shapes (sprites.py imports this module)
    drawn = art.load("sprites.txt")
    return {
        "w_bot": drawn["w_bot"],
        "w_turret": drawn["w_turret"],
        "w_missile": drawn["w_missile"],
        "w_cannon_shot": sprites.bolt(4, 8, ["gold5", "gold7", "pale_yellow", "white"]),
        "w_laser": sprites.bolt(3, 14, ["magenta5", "magenta7", "magenta8", "white"]),
        "w_implosion_shot": sprites.glow_disc(8, ["violet3", "violet5", "violet7", "white"]),
        "w_sphere": implosion_sphere(),
        "w_plasma": sprites.glow_disc(10, ["blue4", "blue6", "cyan7", "cyan8", "white"], "white"),
        "w_reflected": sprites.glow_disc(8, ["teal4", "teal6", "green7", "green8"], "white"),
    }
