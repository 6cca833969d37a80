"""Level H's sprite catalogue (level/levelH/levelHspr.dat): identifiers 331..365 and their pictures.

The dwellers that flash when hit carry sprite effect 1; those that turn to
their heading (the skimmer, the turret, the serpent) carry effect 3, the
engine's pre-rotated copies.
"""
from kivcontent import catalogues, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_h_machines as machines

FOLDER = "levelH"
BLANK = sprites.BLANK
BLAST_FRAMES = catalogues.BLAST_FRAMES
FLAME_FRAMES = 2

WISP, WISP_DIM, SKIMMER, SPITTER, MINE, MINE_DIM, RAY, CARRIER, TURRET = range(331, 340)
SNAKE_HEAD, SNAKE_RING, LEECH, LEECH_WRECK, PLATE, HEART, HEART_WRECK, CANNON, VENT, GLOB = range(340, 350)
BLAST = 350  # 350..353
SHARD = 354
FLAME = 355  # 355, 356
MOON = 357

CATALOGUE = catalogues.rows(FOLDER, (
    (WISP, FLASH, "h_wisp"), (WISP_DIM, FLASH, "h_wisp_dim"), (SKIMMER, ROTATED, "h_skimmer"),
    (SPITTER, FLASH, "h_spitter"), (MINE, FLASH, "h_mine"), (MINE_DIM, FLASH, "h_mine_dim"), (RAY, FLASH, "h_ray"),
    (CARRIER, FLASH, "h_carrier"), (TURRET, ROTATED, "h_turret"), (SNAKE_HEAD, ROTATED, "h_snake_head"),
    (SNAKE_RING, ROTATED, "h_snake_ring"), (LEECH, FLASH, "h_leech"), (LEECH_WRECK, PLAIN, "h_leech_wreck"),
    (PLATE, FLASH, "h_plate"), (HEART, FLASH, "h_heart"), (HEART_WRECK, PLAIN, "h_heart_wreck"),
    (CANNON, FLASH, "h_cannon"), (VENT, FLASH, "h_vent"), (GLOB, PLAIN, "h_glob"),
    (BLAST, PLAIN, "h_blast%d", BLAST_FRAMES), (SHARD, ROTATED, "h_shard"), (FLAME, PLAIN, "h_flame%d", FLAME_FRAMES),
    (MOON, FLASH, "h_moon")))

VIOLET_FIRE = ["violet2", "magenta5", "magenta7", "violet7", "pale_yellow", "white"]
ASH = ["dusk1", "dusk2", "dusk3", "dusk4"]


def pictures():
    """{picture name: Image} of level H's sprites."""
    return catalogues.picture_set({
        "h_wisp": machines.wisp(True), "h_wisp_dim": machines.wisp(False), "h_skimmer": machines.skimmer(),
        "h_spitter": machines.spitter(), "h_mine": machines.mine(True), "h_mine_dim": machines.mine(False),
        "h_ray": machines.ray(), "h_carrier": machines.carrier(), "h_turret": machines.turret(),
        "h_snake_head": machines.snake_head(), "h_snake_ring": machines.snake_ring(), "h_leech": machines.leech(),
        "h_plate": machines.plate(), "h_heart": machines.heart(), "h_cannon": machines.cannon(),
        "h_vent": machines.vent(), "h_glob": machines.glob(), "h_shard": machines.shard(), "h_moon": machines.moon(),
    }, ("h_leech", "h_heart"),
        catalogues.frames("h_blast%d", BLAST_FRAMES, lambda n: machines.blast(n, 48, VIOLET_FIRE, ASH, 0xB1A8)),
        catalogues.frames("h_flame%d", FLAME_FRAMES, machines.flame))
