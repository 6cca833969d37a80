"""Level K's sprite catalogue (level/levelK/levelKspr.dat): identifiers 436..470 and their pictures.

Craft that flash when hit carry sprite effect 1; the lancer, the turret
and the eel, which turn to their heading, carry effect 3.
"""
from kivcontent import hulls, sprites
from kivcontent.levels import level_h_machines as shapes
from kivcontent.levels import level_k_machines as machines
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelK"
PICTURE_FOLDER = "png/sprite/levelK"
BLANK = sprites.BLANK
BLAST_FRAMES = 4
FLAME_FRAMES = 2

SHARDLING, SHARDLING_DIM, LANCER, EYE, EYE_SHUT, WEAVER, CRUISER, TURRET, EEL_HEAD, EEL_RING = range(436, 446)
SENTINEL, SENTINEL_WRECK, SHIELD, EATER, EATER_WRECK, JAW, ORBITER, BOLT = range(446, 454)
BLAST = 454  # 454..457
DEBRIS = 458
FLAME = 459  # 459, 460

CATALOGUE = [
    Sprite(SHARDLING, EFFECT_FLASH, "k_shardling"),
    Sprite(SHARDLING_DIM, EFFECT_FLASH, "k_shardling_dim"),
    Sprite(LANCER, EFFECT_ROTATED, "k_lancer"),
    Sprite(EYE, EFFECT_FLASH, "k_eye"),
    Sprite(EYE_SHUT, EFFECT_FLASH, "k_eye_shut"),
    Sprite(WEAVER, EFFECT_FLASH, "k_weaver"),
    Sprite(CRUISER, EFFECT_FLASH, "k_cruiser"),
    Sprite(TURRET, EFFECT_ROTATED, "k_turret"),
    Sprite(EEL_HEAD, EFFECT_ROTATED, "k_eel_head"),
    Sprite(EEL_RING, EFFECT_ROTATED, "k_eel_ring"),
    Sprite(SENTINEL, EFFECT_FLASH, "k_sentinel"),
    Sprite(SENTINEL_WRECK, EFFECT_NONE, "k_sentinel_wreck"),
    Sprite(SHIELD, EFFECT_FLASH, "k_shield"),
    Sprite(EATER, EFFECT_FLASH, "k_eater"),
    Sprite(EATER_WRECK, EFFECT_NONE, "k_eater_wreck"),
    Sprite(JAW, EFFECT_FLASH, "k_jaw"),
    Sprite(ORBITER, EFFECT_FLASH, "k_orbiter"),
    Sprite(BOLT, EFFECT_NONE, "k_bolt"),
] + [Sprite(BLAST + n, EFFECT_NONE, "k_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(DEBRIS, EFFECT_ROTATED, "k_splinter"),
] + [Sprite(FLAME + n, EFFECT_NONE, "k_flame%d" % n) for n in range(FLAME_FRAMES)]
for _sprite in CATALOGUE:
    _sprite.folder = PICTURE_FOLDER

WHITE_FIRE = ["blue3", "violet5", "cyan6", "ice7", "white", "white"]
SMOKE = ["grey2", "grey3", "steel2", "steel3"]
VIOLET_FLAME = ["violet2", "violet4", "violet6", "magenta7", "violet7", "white"]


def pictures():
    """{picture name: Image} of level K's sprites."""
    sentinel, eater = machines.sentinel(), machines.eater()
    result = {
        "k_shardling": machines.shardling(True),
        "k_shardling_dim": machines.shardling(False),
        "k_lancer": machines.lancer(),
        "k_eye": machines.eye(True),
        "k_eye_shut": machines.eye(False),
        "k_weaver": machines.weaver(),
        "k_cruiser": machines.cruiser(),
        "k_turret": machines.turret(),
        "k_eel_head": machines.eel_head(),
        "k_eel_ring": machines.eel_ring(),
        "k_sentinel": sentinel,
        "k_sentinel_wreck": hulls.darkened(sentinel),
        "k_shield": machines.shield(),
        "k_eater": eater,
        "k_eater_wreck": hulls.darkened(eater),
        "k_jaw": machines.jaw(),
        "k_orbiter": machines.orbiter(),
        "k_bolt": machines.bolt(),
        "k_splinter": machines.splinter(),
    }
    for n in range(BLAST_FRAMES):
        result["k_blast%d" % n] = shapes.blast(n, 48, WHITE_FIRE, SMOKE, 0xB1AC)
    for n in range(FLAME_FRAMES):
        result["k_flame%d" % n] = shapes.blast(n + 1, 12, VIOLET_FLAME, VIOLET_FLAME[:4], 0xF1AC)
    return result
