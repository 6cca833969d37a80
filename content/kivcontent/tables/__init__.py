"""The definition tables of data/: one module per table, each a list of records with named columns.

Every module owns one file: frames (data/main.act), thing_types
(data/tdef.def), thing_actions (data/tact.def), shots, moves, circles,
explosions, links, shrapnel, and player (data/play.def and data/play.act).
Each level's own rows of those tables live in a module of their own
(level_a .. level_k, in the row blocks of blocks.py), which adds them to the
shared tables; fixed_rows holds the rows whose numbers the engine names.
Column names come from the engine's table headers (src/things/*_def.h,
thing_actions.h, src/player/play_def.h) through headers.py, so the engine
and the pack speak of the same cells. To extend a table, add
a record to its module with those names; rows in between are written as
empty records, so every record lands at its number.
"""
from kivcontent import selection
from kivcontent.tables import (circles, explosions, frames, links, moves, player, shots, shrapnel, thing_actions,
                               thing_types)

SHARED = [frames, thing_types, thing_actions, shots, moves, circles, explosions, links, shrapnel, player]


def row_modules():
    """The modules that add rows to the shared tables: fixed_rows and every level's, where the pack has them."""
    parts = [("kivcontent.tables.fixed_rows", "fixed")]
    parts += [("kivcontent.tables.level_%s" % letter, letter) for letter in selection.LEVEL_LETTERS]
    return [module for module in (selection.optional_module(*part) for part in parts) if module is not None]


# The row modules add to the shared tables on import, so they come first and the tables are complete when written.
MODULES = row_modules() + SHARED


def build(out_dir, write):
    from kivcontent.tables import pacing  # the stages' fire, stretched by the difficulty curve
    pacing.apply()
    for module in MODULES:
        for table in module.tables():
            write(out_dir, table.path, table.text())
