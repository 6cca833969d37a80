"""Level D's sprite catalogue (level/levelD/levelDspr.dat): identifiers 191..225, pictures named "d_...".

Machines that flash when hit carry sprite effect 1; those that turn to aim
or tumble carry effect 3 (pre-rotated copies) instead.
"""
from kivcontent import catalogues, machines, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_d_machines as m

FOLDER = "levelD"
BLANK = sprites.BLANK
DRONE, EMBER, TANK, TURRET, MINE, MINE_DIM, PRESS, PLATE = range(191, 199)
WORM_HEAD, WORM_LINK, SMELTER, SMELTER_WRECK, COLOSSUS, COLOSSUS_WRECK, ARM, SLAG = range(199, 207)
BLAST = 207  # 207..210
CINDER = 211
FLAME = 212  # 212, 213
BLAST_FRAMES = catalogues.BLAST_FRAMES

CATALOGUE = catalogues.rows(FOLDER, (
    (DRONE, FLASH, "d_drone"), (EMBER, ROTATED, "d_ember"), (TANK, FLASH, "d_tank"), (TURRET, ROTATED, "d_turret"),
    (MINE, FLASH, "d_mine"), (MINE_DIM, FLASH, "d_mine_dim"), (PRESS, FLASH, "d_press"), (PLATE, FLASH, "d_plate"),
    (WORM_HEAD, ROTATED, "d_worm_head"), (WORM_LINK, ROTATED, "d_worm_link"), (SMELTER, FLASH, "d_smelter"),
    (SMELTER_WRECK, PLAIN, "d_smelter_wreck"), (COLOSSUS, FLASH, "d_colossus"),
    (COLOSSUS_WRECK, PLAIN, "d_colossus_wreck"), (ARM, FLASH, "d_arm"), (SLAG, PLAIN, "d_slag"),
    (BLAST, PLAIN, "d_blast%d", BLAST_FRAMES), (CINDER, ROTATED, "d_cinder"), (FLAME, PLAIN, "d_flame%d", 2)))


def pictures():
    """{picture name: Image} of level D's sprites."""
    return catalogues.picture_set({
        "d_drone": m.drone(), "d_ember": m.ember(), "d_tank": m.tank(), "d_turret": m.turret(),
        "d_mine": m.mine(True), "d_mine_dim": m.mine(False), "d_press": m.press(), "d_plate": m.armour_plate(),
        "d_worm_head": m.worm_head(), "d_worm_link": m.worm_link(), "d_smelter": m.smelter(),
        "d_colossus": m.colossus(), "d_arm": m.arm(),
        "d_slag": sprites.glow_disc(10, ["blood6", "red4", "orange6", "gold8"], "white"),
        "d_cinder": m.cinder(), "d_flame0": machines.flame(0), "d_flame1": machines.flame(1),
    }, ("d_smelter", "d_colossus"), catalogues.blasts("d", 0xD1A5))
