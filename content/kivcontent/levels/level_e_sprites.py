"""Level E's sprite catalogue (level/levelE/levelEspr.dat): identifiers 226..260, pictures named "e_...".

Machines that flash when hit carry sprite effect 1; those that turn to aim
or tumble carry effect 3 (pre-rotated copies) instead.
"""
from kivcontent import catalogues
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_e_machines as m

FOLDER = "levelE"
KITE, RIDER, SKIMMER, STATIC, STATIC_DIM, BOMBER, SPARK, LEAD, WINGMAN, TURRET = range(226, 236)
SQUALL, SQUALL_WRECK, THUNDERHEAD, THUNDERHEAD_WRECK, CELL, CELL_DIM, BOLT = range(236, 243)
BLAST = 243  # 243..246
SHARD = 247
ARC = 248  # 248, 249
BLAST_FRAMES = catalogues.BLAST_FRAMES

CATALOGUE = catalogues.rows(FOLDER, (
    (KITE, FLASH, "e_kite"), (RIDER, ROTATED, "e_rider"), (SKIMMER, FLASH, "e_skimmer"), (STATIC, FLASH, "e_static"),
    (STATIC_DIM, FLASH, "e_static_dim"), (BOMBER, FLASH, "e_bomber"), (SPARK, PLAIN, "e_spark"),
    (LEAD, FLASH, "e_lead"), (WINGMAN, FLASH, "e_wingman"), (TURRET, ROTATED, "e_turret"), (SQUALL, FLASH, "e_squall"),
    (SQUALL_WRECK, PLAIN, "e_squall_wreck"), (THUNDERHEAD, FLASH, "e_thunderhead"),
    (THUNDERHEAD_WRECK, PLAIN, "e_thunderhead_wreck"), (CELL, FLASH, "e_cell"), (CELL_DIM, FLASH, "e_cell_dim"),
    (BOLT, PLAIN, "e_bolt"), (BLAST, PLAIN, "e_blast%d", BLAST_FRAMES), (SHARD, ROTATED, "e_shard"),
    (ARC, PLAIN, "e_arc%d", 2)))


def pictures():
    """{picture name: Image} of level E's sprites."""
    return catalogues.picture_set({
        "e_kite": m.kite(), "e_rider": m.rider(), "e_skimmer": m.skimmer(), "e_static": m.static_orb(True),
        "e_static_dim": m.static_orb(False), "e_bomber": m.bomber(), "e_spark": m.spark(), "e_lead": m.lead(),
        "e_wingman": m.wingman(), "e_turret": m.turret(), "e_squall": m.squall(), "e_thunderhead": m.thunderhead(),
        "e_cell": m.cell(True), "e_cell_dim": m.cell(False), "e_bolt": m.bolt(), "e_shard": m.shard(),
        "e_arc0": m.arc(0), "e_arc1": m.arc(1),
    }, ("e_squall", "e_thunderhead"), catalogues.blasts("e", 0xE1A5))
