"""Level I's sprite catalogue (level/levelI/levelIspr.dat): the mirror fleet, its sentinel and tyrant, their shots.

Machines that are hit flash (effect 1: the engine keeps a brightened copy);
those that turn to aim or tumble carry pre-rotated copies (effect 3).
Pictures are drawn by level_i_machines; the blasts are the global
fireball's drawing at twice the size, in their own seed.
"""
from kivcontent import hulls, machines, sprites
from kivcontent.levels import level_i_machines as art
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelI"
SPRITE_FOLDER = "png/sprite/levelI"
BLAST_FRAMES = 4
BLAST_SIZE = 48

SHARD, PRISM, LENS, LENS_DIM, DART, BARGE, TURRET = 366, 367, 368, 369, 370, 371, 372
SERPENT_HEAD, SERPENT_LINK = 373, 374
SENTINEL, SENTINEL_WRECK, TYRANT, TYRANT_WRECK, WING = 375, 376, 377, 378, 379
GLINT = 380
BLAST = 381  # 381..384
CHIP = 385
FLAME = 386  # 386, 387

CATALOGUE = [
    Sprite(SHARD, EFFECT_FLASH, "i_shard"),
    Sprite(PRISM, EFFECT_FLASH, "i_prism"),
    Sprite(LENS, EFFECT_FLASH, "i_lens"),
    Sprite(LENS_DIM, EFFECT_FLASH, "i_lens_dim"),
    Sprite(DART, EFFECT_ROTATED, "i_dart"),
    Sprite(BARGE, EFFECT_FLASH, "i_barge"),
    Sprite(TURRET, EFFECT_ROTATED, "i_turret"),
    Sprite(SERPENT_HEAD, EFFECT_ROTATED, "i_serpent_head"),
    Sprite(SERPENT_LINK, EFFECT_ROTATED, "i_serpent_link"),
    Sprite(SENTINEL, EFFECT_FLASH, "i_sentinel"),
    Sprite(SENTINEL_WRECK, EFFECT_NONE, "i_sentinel_wreck"),
    Sprite(TYRANT, EFFECT_FLASH, "i_tyrant"),
    Sprite(TYRANT_WRECK, EFFECT_NONE, "i_tyrant_wreck"),
    Sprite(WING, EFFECT_FLASH, "i_wing"),
    Sprite(GLINT, EFFECT_NONE, "i_glint"),
] + [Sprite(BLAST + n, EFFECT_NONE, "i_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(CHIP, EFFECT_ROTATED, "i_chip"),
    Sprite(FLAME, EFFECT_NONE, "i_flame0"),
    Sprite(FLAME + 1, EFFECT_NONE, "i_flame1"),
]
for _sprite in CATALOGUE:
    _sprite.folder = SPRITE_FOLDER


def pictures():
    """{picture name: Image} of level I's sprites."""
    sentinel, tyrant = art.sentinel(), art.tyrant()
    result = {
        "i_shard": art.shard(), "i_prism": art.prism(), "i_lens": art.lens(True), "i_lens_dim": art.lens(False),
        "i_dart": art.dart(), "i_barge": art.barge(), "i_turret": art.turret(),
        "i_serpent_head": art.serpent_head(), "i_serpent_link": art.serpent_link(),
        "i_sentinel": sentinel, "i_sentinel_wreck": hulls.darkened(sentinel),
        "i_tyrant": tyrant, "i_tyrant_wreck": hulls.darkened(tyrant), "i_wing": art.wing(),
        "i_glint": art.glint(), "i_chip": art.chip(), "i_flame0": machines.flame(0), "i_flame1": machines.flame(1),
    }
    for n in range(BLAST_FRAMES):
        result["i_blast%d" % n] = sprites.explosion(n, BLAST_SIZE, 0x1B1A)
    return result
