"""Level J's sprite catalogue (level/levelJ/levelJspr.dat): the relay station's defenders, icebreaker and relay.

Machines that are hit flash (effect 1); those that turn to aim or tumble
carry pre-rotated copies (effect 3). Pictures are drawn by level_j_machines;
the blasts are the global fireball's drawing at twice the size, in their
own seed.
"""
from kivcontent import hulls, machines, sprites
from kivcontent.levels import level_j_machines as art
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelJ"
SPRITE_FOLDER = "png/sprite/levelJ"
BLAST_FRAMES = 4
BLAST_SIZE = 48

SLEET, SENTRY, DISH, DISH_DIM, ICICLE, TENDER, TURRET = 401, 402, 403, 404, 405, 406, 407
WORM_HEAD, WORM_LINK = 408, 409
BREAKER, BREAKER_WRECK, RELAY, RELAY_WRECK, DISH_ARM = 410, 411, 412, 413, 414
SPARK = 415
BLAST = 416  # 416..419
CHIP = 420
FLAME = 421  # 421, 422
ESCORT = 423

CATALOGUE = [
    Sprite(SLEET, EFFECT_FLASH, "j_sleet"),
    Sprite(SENTRY, EFFECT_FLASH, "j_sentry"),
    Sprite(DISH, EFFECT_FLASH, "j_dish"),
    Sprite(DISH_DIM, EFFECT_FLASH, "j_dish_dim"),
    Sprite(ICICLE, EFFECT_ROTATED, "j_icicle"),
    Sprite(TENDER, EFFECT_FLASH, "j_tender"),
    Sprite(TURRET, EFFECT_ROTATED, "j_turret"),
    Sprite(WORM_HEAD, EFFECT_ROTATED, "j_worm_head"),
    Sprite(WORM_LINK, EFFECT_ROTATED, "j_worm_link"),
    Sprite(BREAKER, EFFECT_FLASH, "j_breaker"),
    Sprite(BREAKER_WRECK, EFFECT_NONE, "j_breaker_wreck"),
    Sprite(RELAY, EFFECT_FLASH, "j_relay"),
    Sprite(RELAY_WRECK, EFFECT_NONE, "j_relay_wreck"),
    Sprite(DISH_ARM, EFFECT_FLASH, "j_dish_arm"),
    Sprite(SPARK, EFFECT_NONE, "j_spark"),
] + [Sprite(BLAST + n, EFFECT_NONE, "j_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(CHIP, EFFECT_ROTATED, "j_chip"),
    Sprite(FLAME, EFFECT_NONE, "j_flame0"),
    Sprite(FLAME + 1, EFFECT_NONE, "j_flame1"),
    Sprite(ESCORT, EFFECT_FLASH, "j_escort"),
]
for _sprite in CATALOGUE:
    _sprite.folder = SPRITE_FOLDER


def pictures():
    """{picture name: Image} of level J's sprites."""
    breaker, relay = art.icebreaker(), art.relay()
    result = {
        "j_sleet": art.sleet(), "j_sentry": art.sentry(), "j_dish": art.dish(True), "j_dish_dim": art.dish(False),
        "j_icicle": art.icicle(), "j_tender": art.tender(), "j_turret": art.turret(),
        "j_worm_head": art.worm_head(), "j_worm_link": art.worm_link(),
        "j_breaker": breaker, "j_breaker_wreck": hulls.darkened(breaker),
        "j_relay": relay, "j_relay_wreck": hulls.darkened(relay), "j_dish_arm": art.dish_arm(),
        "j_spark": art.spark(), "j_chip": art.ice_chip(), "j_flame0": machines.flame(0),
        "j_flame1": machines.flame(1), "j_escort": art.escort(),
    }
    for n in range(BLAST_FRAMES):
        result["j_blast%d" % n] = sprites.explosion(n, BLAST_SIZE, 0x1B1B)
    return result
