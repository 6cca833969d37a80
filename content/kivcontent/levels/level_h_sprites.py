"""Level H's sprite catalogue (level/levelH/levelHspr.dat): identifiers 331..365 and their pictures.

The dwellers that flash when hit carry sprite effect 1; those that turn to
their heading (the skimmer, the turret, the serpent) carry effect 3, the
engine's pre-rotated copies.
"""
from kivcontent import hulls, sprites
from kivcontent.levels import level_h_machines as machines
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelH"
PICTURE_FOLDER = "png/sprite/levelH"
BLANK = sprites.BLANK
BLAST_FRAMES = 4
FLAME_FRAMES = 2

WISP, WISP_DIM, SKIMMER, SPITTER, MINE, MINE_DIM, RAY, CARRIER, TURRET = range(331, 340)
SNAKE_HEAD, SNAKE_RING, LEECH, LEECH_WRECK, PLATE, HEART, HEART_WRECK, CANNON, VENT, GLOB = range(340, 350)
BLAST = 350  # 350..353
SHARD = 354
FLAME = 355  # 355, 356
MOON = 357

CATALOGUE = [
    Sprite(WISP, EFFECT_FLASH, "h_wisp"),
    Sprite(WISP_DIM, EFFECT_FLASH, "h_wisp_dim"),
    Sprite(SKIMMER, EFFECT_ROTATED, "h_skimmer"),
    Sprite(SPITTER, EFFECT_FLASH, "h_spitter"),
    Sprite(MINE, EFFECT_FLASH, "h_mine"),
    Sprite(MINE_DIM, EFFECT_FLASH, "h_mine_dim"),
    Sprite(RAY, EFFECT_FLASH, "h_ray"),
    Sprite(CARRIER, EFFECT_FLASH, "h_carrier"),
    Sprite(TURRET, EFFECT_ROTATED, "h_turret"),
    Sprite(SNAKE_HEAD, EFFECT_ROTATED, "h_snake_head"),
    Sprite(SNAKE_RING, EFFECT_ROTATED, "h_snake_ring"),
    Sprite(LEECH, EFFECT_FLASH, "h_leech"),
    Sprite(LEECH_WRECK, EFFECT_NONE, "h_leech_wreck"),
    Sprite(PLATE, EFFECT_FLASH, "h_plate"),
    Sprite(HEART, EFFECT_FLASH, "h_heart"),
    Sprite(HEART_WRECK, EFFECT_NONE, "h_heart_wreck"),
    Sprite(CANNON, EFFECT_FLASH, "h_cannon"),
    Sprite(VENT, EFFECT_FLASH, "h_vent"),
    Sprite(GLOB, EFFECT_NONE, "h_glob"),
] + [Sprite(BLAST + n, EFFECT_NONE, "h_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(SHARD, EFFECT_ROTATED, "h_shard"),
] + [Sprite(FLAME + n, EFFECT_NONE, "h_flame%d" % n) for n in range(FLAME_FRAMES)] + [
    Sprite(MOON, EFFECT_FLASH, "h_moon"),
]
for _sprite in CATALOGUE:
    _sprite.folder = PICTURE_FOLDER

VIOLET_FIRE = ["violet2", "magenta5", "magenta7", "violet7", "pale_yellow", "white"]
ASH = ["dusk1", "dusk2", "dusk3", "dusk4"]


def pictures():
    """{picture name: Image} of level H's sprites."""
    leech, heart = machines.leech(), machines.heart()
    result = {
        "h_wisp": machines.wisp(True),
        "h_wisp_dim": machines.wisp(False),
        "h_skimmer": machines.skimmer(),
        "h_spitter": machines.spitter(),
        "h_mine": machines.mine(True),
        "h_mine_dim": machines.mine(False),
        "h_ray": machines.ray(),
        "h_carrier": machines.carrier(),
        "h_turret": machines.turret(),
        "h_snake_head": machines.snake_head(),
        "h_snake_ring": machines.snake_ring(),
        "h_leech": leech,
        "h_leech_wreck": hulls.darkened(leech),
        "h_plate": machines.plate(),
        "h_heart": heart,
        "h_heart_wreck": hulls.darkened(heart),
        "h_cannon": machines.cannon(),
        "h_vent": machines.vent(),
        "h_glob": machines.glob(),
        "h_shard": machines.shard(),
        "h_moon": machines.moon(),
    }
    for n in range(BLAST_FRAMES):
        result["h_blast%d" % n] = machines.blast(n, 48, VIOLET_FIRE, ASH, 0xB1A8)
    for n in range(FLAME_FRAMES):
        result["h_flame%d" % n] = machines.flame(n)
    return result
