"""Level D's sprite catalogue (level/levelD/levelDspr.dat): identifiers 191..225, pictures named "d_...".

Machines that flash when hit carry sprite effect 1; those that turn to aim
or tumble carry effect 3 (pre-rotated copies) instead.
"""
from kivcontent import hulls, machines, sprites
from kivcontent.levels import level_d_machines as m
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelD"
BLANK = sprites.BLANK
DRONE, EMBER, TANK, TURRET, MINE, MINE_DIM, PRESS, PLATE = range(191, 199)
WORM_HEAD, WORM_LINK, SMELTER, SMELTER_WRECK, COLOSSUS, COLOSSUS_WRECK, ARM, SLAG = range(199, 207)
BLAST = 207  # 207..210
CINDER = 211
FLAME = 212  # 212, 213
BLAST_FRAMES = 4

CATALOGUE = [
    Sprite(DRONE, EFFECT_FLASH, "d_drone"),
    Sprite(EMBER, EFFECT_ROTATED, "d_ember"),
    Sprite(TANK, EFFECT_FLASH, "d_tank"),
    Sprite(TURRET, EFFECT_ROTATED, "d_turret"),
    Sprite(MINE, EFFECT_FLASH, "d_mine"),
    Sprite(MINE_DIM, EFFECT_FLASH, "d_mine_dim"),
    Sprite(PRESS, EFFECT_FLASH, "d_press"),
    Sprite(PLATE, EFFECT_FLASH, "d_plate"),
    Sprite(WORM_HEAD, EFFECT_ROTATED, "d_worm_head"),
    Sprite(WORM_LINK, EFFECT_ROTATED, "d_worm_link"),
    Sprite(SMELTER, EFFECT_FLASH, "d_smelter"),
    Sprite(SMELTER_WRECK, EFFECT_NONE, "d_smelter_wreck"),
    Sprite(COLOSSUS, EFFECT_FLASH, "d_colossus"),
    Sprite(COLOSSUS_WRECK, EFFECT_NONE, "d_colossus_wreck"),
    Sprite(ARM, EFFECT_FLASH, "d_arm"),
    Sprite(SLAG, EFFECT_NONE, "d_slag"),
] + [Sprite(BLAST + n, EFFECT_NONE, "d_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(CINDER, EFFECT_ROTATED, "d_cinder"),
    Sprite(FLAME, EFFECT_NONE, "d_flame0"),
    Sprite(FLAME + 1, EFFECT_NONE, "d_flame1"),
]
for _sprite in CATALOGUE:
    _sprite.folder = "png/sprite/" + FOLDER


def pictures():
    """{picture name: Image} of level D's sprites."""
    smelter, colossus = m.smelter(), m.colossus()
    result = {
        "d_drone": m.drone(), "d_ember": m.ember(), "d_tank": m.tank(), "d_turret": m.turret(),
        "d_mine": m.mine(True), "d_mine_dim": m.mine(False), "d_press": m.press(), "d_plate": m.armour_plate(),
        "d_worm_head": m.worm_head(), "d_worm_link": m.worm_link(),
        "d_smelter": smelter, "d_smelter_wreck": hulls.darkened(smelter),
        "d_colossus": colossus, "d_colossus_wreck": hulls.darkened(colossus), "d_arm": m.arm(),
        "d_slag": sprites.glow_disc(10, ["blood6", "red4", "orange6", "gold8"], "white"),
        "d_cinder": m.cinder(), "d_flame0": machines.flame(0), "d_flame1": machines.flame(1),
    }
    for n in range(BLAST_FRAMES):
        result["d_blast%d" % n] = sprites.explosion(n, 48, 0xD1A5)
    return result
