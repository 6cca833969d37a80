"""Level J's sprite catalogue (level/levelJ/levelJspr.dat): the relay station's defenders, icebreaker and relay.

Machines that are hit flash (effect 1); those that turn to aim or tumble
carry pre-rotated copies (effect 3). Pictures are drawn by level_j_machines;
the blasts are the global fireball's drawing at twice the size, in their
own seed.
"""
from kivcontent import catalogues, machines, sprites  # noqa: F401 (the tables name sprites.BLANK through here)
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_j_machines as art

FOLDER = "levelJ"
BLAST_FRAMES = catalogues.BLAST_FRAMES

SLEET, SENTRY, DISH, DISH_DIM, ICICLE, TENDER, TURRET = 401, 402, 403, 404, 405, 406, 407
WORM_HEAD, WORM_LINK = 408, 409
BREAKER, BREAKER_WRECK, RELAY, RELAY_WRECK, DISH_ARM = 410, 411, 412, 413, 414
SPARK = 415
BLAST = 416  # 416..419
CHIP = 420
FLAME = 421  # 421, 422
ESCORT = 423

CATALOGUE = catalogues.rows(FOLDER, (
    (SLEET, FLASH, "j_sleet"), (SENTRY, FLASH, "j_sentry"), (DISH, FLASH, "j_dish"), (DISH_DIM, FLASH, "j_dish_dim"),
    (ICICLE, ROTATED, "j_icicle"), (TENDER, FLASH, "j_tender"), (TURRET, ROTATED, "j_turret"),
    (WORM_HEAD, ROTATED, "j_worm_head"), (WORM_LINK, ROTATED, "j_worm_link"), (BREAKER, FLASH, "j_breaker"),
    (BREAKER_WRECK, PLAIN, "j_breaker_wreck"), (RELAY, FLASH, "j_relay"), (RELAY_WRECK, PLAIN, "j_relay_wreck"),
    (DISH_ARM, FLASH, "j_dish_arm"), (SPARK, PLAIN, "j_spark"), (BLAST, PLAIN, "j_blast%d", BLAST_FRAMES),
    (CHIP, ROTATED, "j_chip"), (FLAME, PLAIN, "j_flame%d", 2), (ESCORT, FLASH, "j_escort")))


def pictures():
    """{picture name: Image} of level J's sprites."""
    return catalogues.picture_set({
        "j_sleet": art.sleet(), "j_sentry": art.sentry(), "j_dish": art.dish(True), "j_dish_dim": art.dish(False),
        "j_icicle": art.icicle(), "j_tender": art.tender(), "j_turret": art.turret(),
        "j_worm_head": art.worm_head(), "j_worm_link": art.worm_link(), "j_breaker": art.icebreaker(),
        "j_relay": art.relay(), "j_dish_arm": art.dish_arm(), "j_spark": art.spark(), "j_chip": art.ice_chip(),
        "j_flame0": machines.flame(0), "j_flame1": machines.flame(1), "j_escort": art.escort(),
    }, ("j_breaker", "j_relay"), catalogues.blasts("j", 0x1B1B))
