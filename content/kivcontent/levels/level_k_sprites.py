"""Level K's sprite catalogue (level/levelK/levelKspr.dat): identifiers 436..470 and their pictures.

Craft that flash when hit carry sprite effect 1; the lancer, the turret
and the eel, which turn to their heading, carry effect 3.
"""
from kivcontent import catalogues, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_h_machines as shapes
from kivcontent.levels import level_k_machines as machines

FOLDER = "levelK"
BLANK = sprites.BLANK
BLAST_FRAMES = catalogues.BLAST_FRAMES
FLAME_FRAMES = 2

SHARDLING, SHARDLING_DIM, LANCER, EYE, EYE_SHUT, WEAVER, CRUISER, TURRET, EEL_HEAD, EEL_RING = range(436, 446)
SENTINEL, SENTINEL_WRECK, SHIELD, EATER, EATER_WRECK, JAW, ORBITER, BOLT = range(446, 454)
BLAST = 454  # 454..457
DEBRIS = 458
FLAME = 459  # 459, 460

CATALOGUE = catalogues.rows(FOLDER, (
    (SHARDLING, FLASH, "k_shardling"), (SHARDLING_DIM, FLASH, "k_shardling_dim"), (LANCER, ROTATED, "k_lancer"),
    (EYE, FLASH, "k_eye"), (EYE_SHUT, FLASH, "k_eye_shut"), (WEAVER, FLASH, "k_weaver"),
    (CRUISER, FLASH, "k_cruiser"), (TURRET, ROTATED, "k_turret"), (EEL_HEAD, ROTATED, "k_eel_head"),
    (EEL_RING, ROTATED, "k_eel_ring"), (SENTINEL, FLASH, "k_sentinel"), (SENTINEL_WRECK, PLAIN, "k_sentinel_wreck"),
    (SHIELD, FLASH, "k_shield"), (EATER, FLASH, "k_eater"), (EATER_WRECK, PLAIN, "k_eater_wreck"),
    (JAW, FLASH, "k_jaw"), (ORBITER, FLASH, "k_orbiter"), (BOLT, PLAIN, "k_bolt"),
    (BLAST, PLAIN, "k_blast%d", BLAST_FRAMES), (DEBRIS, ROTATED, "k_splinter"),
    (FLAME, PLAIN, "k_flame%d", FLAME_FRAMES)))

WHITE_FIRE = ["blue3", "violet5", "cyan6", "ice7", "white", "white"]
SMOKE = ["grey2", "grey3", "steel2", "steel3"]
VIOLET_FLAME = ["violet2", "violet4", "violet6", "magenta7", "violet7", "white"]


def pictures():
    """{picture name: Image} of level K's sprites."""
    return catalogues.picture_set({
        "k_shardling": machines.shardling(True), "k_shardling_dim": machines.shardling(False),
        "k_lancer": machines.lancer(), "k_eye": machines.eye(True), "k_eye_shut": machines.eye(False),
        "k_weaver": machines.weaver(), "k_cruiser": machines.cruiser(), "k_turret": machines.turret(),
        "k_eel_head": machines.eel_head(), "k_eel_ring": machines.eel_ring(), "k_sentinel": machines.sentinel(),
        "k_shield": machines.shield(), "k_eater": machines.eater(), "k_jaw": machines.jaw(),
        "k_orbiter": machines.orbiter(), "k_bolt": machines.bolt(), "k_splinter": machines.splinter(),
    }, ("k_sentinel", "k_eater"),
        catalogues.frames("k_blast%d", BLAST_FRAMES, lambda n: shapes.blast(n, 48, WHITE_FIRE, SMOKE, 0xB1AC)),
        catalogues.frames("k_flame%d", FLAME_FRAMES,
                          lambda n: shapes.blast(n + 1, 12, VIOLET_FLAME, VIOLET_FLAME[:4], 0xF1AC)))
