"""Level I's sprite catalogue (level/levelI/levelIspr.dat): the mirror fleet, its sentinel and tyrant, their shots.

Machines that are hit flash (effect 1: the engine keeps a brightened copy);
those that turn to aim or tumble carry pre-rotated copies (effect 3).
Pictures are drawn by level_i_machines; the blasts are the global
fireball's drawing at twice the size, in their own seed.
"""
from kivcontent import catalogues, machines, sprites  # noqa: F401 (the tables name sprites.BLANK through here)
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.levels import level_i_machines as art

FOLDER = "levelI"
BLAST_FRAMES = catalogues.BLAST_FRAMES

SHARD, PRISM, LENS, LENS_DIM, DART, BARGE, TURRET = 366, 367, 368, 369, 370, 371, 372
SERPENT_HEAD, SERPENT_LINK = 373, 374
SENTINEL, SENTINEL_WRECK, TYRANT, TYRANT_WRECK, WING = 375, 376, 377, 378, 379
GLINT = 380
BLAST = 381  # 381..384
CHIP = 385
FLAME = 386  # 386, 387

CATALOGUE = catalogues.rows(FOLDER, (
    (SHARD, FLASH, "i_shard"), (PRISM, FLASH, "i_prism"), (LENS, FLASH, "i_lens"), (LENS_DIM, FLASH, "i_lens_dim"),
    (DART, ROTATED, "i_dart"), (BARGE, FLASH, "i_barge"), (TURRET, ROTATED, "i_turret"),
    (SERPENT_HEAD, ROTATED, "i_serpent_head"), (SERPENT_LINK, ROTATED, "i_serpent_link"),
    (SENTINEL, FLASH, "i_sentinel"), (SENTINEL_WRECK, PLAIN, "i_sentinel_wreck"), (TYRANT, FLASH, "i_tyrant"),
    (TYRANT_WRECK, PLAIN, "i_tyrant_wreck"), (WING, FLASH, "i_wing"), (GLINT, PLAIN, "i_glint"),
    (BLAST, PLAIN, "i_blast%d", BLAST_FRAMES), (CHIP, ROTATED, "i_chip"), (FLAME, PLAIN, "i_flame%d", 2)))


def pictures():
    """{picture name: Image} of level I's sprites."""
    return catalogues.picture_set({
        "i_shard": art.shard(), "i_prism": art.prism(), "i_lens": art.lens(True), "i_lens_dim": art.lens(False),
        "i_dart": art.dart(), "i_barge": art.barge(), "i_turret": art.turret(),
        "i_serpent_head": art.serpent_head(), "i_serpent_link": art.serpent_link(), "i_sentinel": art.sentinel(),
        "i_tyrant": art.tyrant(), "i_wing": art.wing(), "i_glint": art.glint(), "i_chip": art.chip(),
        "i_flame0": machines.flame(0), "i_flame1": machines.flame(1),
    }, ("i_sentinel", "i_tyrant"), catalogues.blasts("i", 0x1B1A))
