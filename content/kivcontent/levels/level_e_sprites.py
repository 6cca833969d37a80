"""Level E's sprite catalogue (level/levelE/levelEspr.dat): identifiers 226..260, pictures named "e_...".

Machines that flash when hit carry sprite effect 1; those that turn to aim
or tumble carry effect 3 (pre-rotated copies) instead.
"""
from kivcontent import hulls, sprites
from kivcontent.levels import level_e_machines as m
from kivcontent.sprites import EFFECT_FLASH, EFFECT_NONE, EFFECT_ROTATED, Sprite

FOLDER = "levelE"
KITE, RIDER, SKIMMER, STATIC, STATIC_DIM, BOMBER, SPARK, LEAD, WINGMAN, TURRET = range(226, 236)
SQUALL, SQUALL_WRECK, THUNDERHEAD, THUNDERHEAD_WRECK, CELL, CELL_DIM, BOLT = range(236, 243)
BLAST = 243  # 243..246
SHARD = 247
ARC = 248  # 248, 249
BLAST_FRAMES = 4

CATALOGUE = [
    Sprite(KITE, EFFECT_FLASH, "e_kite"),
    Sprite(RIDER, EFFECT_ROTATED, "e_rider"),
    Sprite(SKIMMER, EFFECT_FLASH, "e_skimmer"),
    Sprite(STATIC, EFFECT_FLASH, "e_static"),
    Sprite(STATIC_DIM, EFFECT_FLASH, "e_static_dim"),
    Sprite(BOMBER, EFFECT_FLASH, "e_bomber"),
    Sprite(SPARK, EFFECT_NONE, "e_spark"),
    Sprite(LEAD, EFFECT_FLASH, "e_lead"),
    Sprite(WINGMAN, EFFECT_FLASH, "e_wingman"),
    Sprite(TURRET, EFFECT_ROTATED, "e_turret"),
    Sprite(SQUALL, EFFECT_FLASH, "e_squall"),
    Sprite(SQUALL_WRECK, EFFECT_NONE, "e_squall_wreck"),
    Sprite(THUNDERHEAD, EFFECT_FLASH, "e_thunderhead"),
    Sprite(THUNDERHEAD_WRECK, EFFECT_NONE, "e_thunderhead_wreck"),
    Sprite(CELL, EFFECT_FLASH, "e_cell"),
    Sprite(CELL_DIM, EFFECT_FLASH, "e_cell_dim"),
    Sprite(BOLT, EFFECT_NONE, "e_bolt"),
] + [Sprite(BLAST + n, EFFECT_NONE, "e_blast%d" % n) for n in range(BLAST_FRAMES)] + [
    Sprite(SHARD, EFFECT_ROTATED, "e_shard"),
    Sprite(ARC, EFFECT_NONE, "e_arc0"),
    Sprite(ARC + 1, EFFECT_NONE, "e_arc1"),
]
for _sprite in CATALOGUE:
    _sprite.folder = "png/sprite/" + FOLDER


def pictures():
    """{picture name: Image} of level E's sprites."""
    squall, thunderhead = m.squall(), m.thunderhead()
    result = {
        "e_kite": m.kite(), "e_rider": m.rider(), "e_skimmer": m.skimmer(), "e_static": m.static_orb(True),
        "e_static_dim": m.static_orb(False), "e_bomber": m.bomber(), "e_spark": m.spark(), "e_lead": m.lead(),
        "e_wingman": m.wingman(), "e_turret": m.turret(), "e_squall": squall,
        "e_squall_wreck": hulls.darkened(squall), "e_thunderhead": thunderhead,
        "e_thunderhead_wreck": hulls.darkened(thunderhead), "e_cell": m.cell(True), "e_cell_dim": m.cell(False),
        "e_bolt": m.bolt(), "e_shard": m.shard(), "e_arc0": m.arc(0), "e_arc1": m.arc(1),
    }
    for n in range(BLAST_FRAMES):
        result["e_blast%d" % n] = sprites.explosion(n, 48, 0xE1A5)
    return result
