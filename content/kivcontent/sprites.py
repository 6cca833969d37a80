"""The global sprites: the images named by data/sprite.dat and the catalogue rows themselves.

Slot 0 (the first row) is a deliberate 2x2 transparent placeholder: frames
whose sprite is missing show it, and score tags use it (their number is
drawn only when their frame's sprite exists). Enemies come from
content/art/sprites.txt; bullets, shots, the pickup and the explosion are
computed as glowing discs and rings.

Each level has a catalogue of its own (level/X/Xspr.dat), loaded after the
global rows, so its identifiers differ from every global one. Level A's
machines are drawn by machines.py; those that flash when hit carry effect 1
in the level's own file (the engine rebuilds only the level's brightened
copies at every level load).
"""
import math

from kivcontent import art, draw, generators, hulls, images, machines, palette, selection, ship
from kivcontent.png import Image

FOLDER = "png/sprite"
EXPLOSION_FRAMES = 4


class Sprite:
    """One catalogue row: identifier, effect, picture name (a bare name unique in the archive)."""

    def __init__(self, identifier, effect, name):
        self.identifier = identifier
        self.effect = effect
        self.name = name
        self.folder = FOLDER

    @property
    def path(self):
        return "%s/%s.png" % (self.folder, self.name)

    def row(self):
        return "[%03d %03d %s]" % (self.identifier, self.effect, self.path)


# Sprite effects used here (the engine's numbers).
EFFECT_NONE = 0
EFFECT_FLASH = 1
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
    Sprite(BULLET_ROUND, EFFECT_ROTATED, "bullet_round"),  # discs: their pre-turned copies look the same
    Sprite(BULLET_ORB, EFFECT_ROTATED, "bullet_orb"),
    Sprite(BULLET_NEEDLE, EFFECT_NONE, "bullet_needle"),  # long: pre-turned copies of its size would cut it
] + [Sprite(EXPLOSION + n, EFFECT_NONE, "explosion%d" % n) for n in range(EXPLOSION_FRAMES)] + [
    Sprite(SHOT_MAIN, EFFECT_NONE, "shot_main"),
    Sprite(SHOT_SIDE, EFFECT_NONE, "shot_side"),
    Sprite(PICKUP, EFFECT_NONE, "pickup"),
]
# The ship's weapons (ship.py draws them).
CATALOGUE += [Sprite(identifier, effect, name) for identifier, effect, name in ship.WEAPON_SPRITES]

# Level A's sprite identifiers (level/levelA/levelAspr.dat).
A_GUNSHIP, A_MINE, A_MINE_DIM, A_LANCER, A_TUG, A_TURRET = 100, 101, 102, 103, 104, 105
A_SNAKE_HEAD, A_SNAKE_SEGMENT = 106, 107
A_CRAWLER, A_CRAWLER_WRECK, A_WARDEN, A_WARDEN_WRECK, A_POD = 108, 109, 110, 111, 112
A_PLASMA = 113
A_BLAST = 114  # 114..117
A_DEBRIS = 118
A_FLAME = 119  # 119, 120
BLAST_FRAMES = 4
LEVEL_FOLDER = "png/sprite/levelA"

LEVEL_A = [
    Sprite(A_GUNSHIP, EFFECT_FLASH, "a_gunship"),
    Sprite(A_MINE, EFFECT_FLASH, "a_mine"),
    Sprite(A_MINE_DIM, EFFECT_FLASH, "a_mine_dim"),
    Sprite(A_LANCER, EFFECT_ROTATED, "a_lancer"),
    Sprite(A_TUG, EFFECT_FLASH, "a_tug"),
    Sprite(A_TURRET, EFFECT_ROTATED, "a_turret"),
    Sprite(A_SNAKE_HEAD, EFFECT_ROTATED, "a_snake_head"),
    Sprite(A_SNAKE_SEGMENT, EFFECT_ROTATED, "a_snake_segment"),
    Sprite(A_CRAWLER, EFFECT_FLASH, "a_crawler"),
    Sprite(A_CRAWLER_WRECK, EFFECT_NONE, "a_crawler_wreck"),
    Sprite(A_WARDEN, EFFECT_FLASH, "a_warden"),
    Sprite(A_WARDEN_WRECK, EFFECT_NONE, "a_warden_wreck"),
    Sprite(A_POD, EFFECT_FLASH, "a_pod"),
    Sprite(A_PLASMA, EFFECT_ROTATED, "a_plasma"),  # round: its pre-turned copies look the same
] + [Sprite(A_BLAST + n, EFFECT_NONE, "a_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(A_DEBRIS, EFFECT_ROTATED, "a_debris"),
    Sprite(A_FLAME, EFFECT_NONE, "a_flame0"),
    Sprite(A_FLAME + 1, EFFECT_NONE, "a_flame1"),
]
for _sprite in LEVEL_A:
    _sprite.folder = LEVEL_FOLDER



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


def explosion(frame, size=24, seed=0x4558):
    """Frame n of a fireball: it swells, cools from white through orange to red and breaks into smoke."""
    image = Image(size, size)
    radius = (4 + frame * 2.6) * size / 24
    heat = 1 - frame / (EXPLOSION_FRAMES - 0.5)
    fire = [palette.index(n) for n in ("blood4", "red4", "orange4", "orange6", "gold7", "pale_yellow", "white")]
    smoke = [palette.index(n) for n in ("warm1", "warm2", "warm3", "warm4")]
    noise = generators.value_noise(size, size, 4, 4, seed + frame)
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
    result.update(ship.weapon_pictures())
    return result


def level_a_pictures():
    """{picture name: Image} of level A's sprites."""
    warden = machines.warden()
    crawler = machines.crawler()
    result = {
        "a_gunship": machines.gunship(),
        "a_mine": machines.mine(True),
        "a_mine_dim": machines.mine(False),
        "a_lancer": machines.lancer(),
        "a_tug": machines.tug(),
        "a_turret": machines.turret(),
        "a_snake_head": machines.snake_head(),
        "a_snake_segment": machines.snake_segment(),
        "a_crawler": crawler,
        "a_crawler_wreck": hulls.darkened(crawler),
        "a_warden": warden,
        "a_warden_wreck": hulls.darkened(warden),
        "a_pod": machines.pod(),
        "a_plasma": glow_disc(10, ["teal3", "lime3", "lime5", "lime7"], "white"),
        "a_debris": machines.debris_chunk(),
        "a_flame0": machines.flame(0),
        "a_flame1": machines.flame(1),
    }
    for n in range(BLAST_FRAMES):
        result["a_blast%d" % n] = explosion(n, 48, 0xB1A5)
    return result


# Every level's own catalogue, by level folder: its rows and the function that draws its pictures.
LEVEL_CATALOGUES = {"levelA": (LEVEL_A, level_a_pictures)}
# The other levels' catalogues live beside their stages: levels/level_<letter>_sprites.py, each with FOLDER (the
# level folder), CATALOGUE (its Sprite rows, folder set) and pictures(). fixed_sprites.py adds to the global
# catalogue the pictures of the frames the engine names (its CATALOGUE and pictures() likewise). Identifiers
# stay unique over every catalogue; tables/blocks.py gives each level its own range.
LEVEL_SPRITE_MODULE = "kivcontent.levels.level_%s_sprites"
FIXED_SPRITE_MODULE = "kivcontent.fixed_sprites"
_drawn = {}


def global_rows():
    """The rows of data/sprite.dat: the global catalogue and the fixed frames' sprites."""
    fixed = selection.optional_module(FIXED_SPRITE_MODULE, "fixed")
    return CATALOGUE + (fixed.CATALOGUE if fixed else [])


def global_pictures():
    fixed = selection.optional_module(FIXED_SPRITE_MODULE, "fixed")
    return dict(pictures(), **(fixed.pictures() if fixed else {}))


def level_catalogues():
    """{level folder: (sprite rows, function drawing the pictures)} of every level the pack has."""
    result = dict(LEVEL_CATALOGUES)
    for letter in selection.LEVEL_LETTERS[1:]:
        module = selection.optional_module(LEVEL_SPRITE_MODULE % letter, letter)
        if module is not None:
            result[module.FOLDER] = (module.CATALOGUE, module.pictures)
    return result


def _catalogues():
    """(catalogue path, sprite rows, pictures) of the global catalogue and of every level's; drawn once."""
    if not _drawn:
        _drawn["data/sprite.dat"] = (global_rows(), global_pictures())
        for folder, (rows, draw_level) in level_catalogues().items():
            _drawn["level/%s/%sspr.dat" % (folder, folder)] = (rows, draw_level())
    for path, (rows, drawn) in _drawn.items():
        yield path, rows, drawn


def catalogues():
    """(catalogue path, sprite rows, {picture name: Image}) of the global catalogue, then every level's."""
    return _catalogues()


def _redraw_bullets():
    """Every picture an enemy bullet shows gets its outline, hue and core (readability.py); the sizes stay."""
    from kivcontent import readability  # it reads the tables, which ask this module for sizes
    bullets = readability.enemy_bullet_sprites()
    for _, rows, drawn in _catalogues():
        for name in sorted({s.name for s in rows if s.identifier in bullets}):
            drawn[name] = readability.readable_bullet(drawn[name])


def sizes():
    """{sprite identifier: (width, height)} of every catalogue, for the frame table's boxes."""
    result = {}
    for _, rows, drawn in _catalogues():
        result.update({s.identifier: (drawn[s.name].width, drawn[s.name].height) for s in rows})
    return result


def catalogue_text(rows=CATALOGUE, what="global sprites"):
    lines = ["sprite catalogue, %s: identifier, effect, picture; one slot per row" % what]
    lines += [s.row() for s in rows]
    return "\n".join(lines) + "\n"


def check_catalogues():
    """Identifiers are unique over every catalogue and name pictures that are drawn; bare names are unique."""
    seen, names = {}, {}
    for path, rows, drawn in _catalogues():
        for s in rows:
            if s.identifier in seen:
                raise images.ImageRuleError("sprite %d is in both %s and %s" % (s.identifier, seen[s.identifier], path))
            if not 1 <= s.identifier <= 511 or s.name not in drawn:
                raise images.ImageRuleError("%s: sprite %d (%s) is out of range or has no picture" %
                                            (path, s.identifier, s.name))
            seen[s.identifier] = path
            if names.get(s.name + ".png", s.folder) != s.folder:
                raise images.ImageRuleError("picture name %s.png is used in two folders" % s.name)
            names[s.name + ".png"] = s.folder


def build(out_dir, write):
    check_catalogues()
    _redraw_bullets()
    for path, rows, drawn in _catalogues():
        folder = rows[0].folder
        for name, image in drawn.items():
            images.write_image(out_dir, write, "%s/%s.png" % (folder, name), image)
        write(out_dir, path, catalogue_text(rows, "global sprites" if path == "data/sprite.dat" else path))
