"""The definition tables of data/: one module per table, each a list of records with named columns.

Every module owns one file: frames (data/main.act), thing_types
(data/tdef.def), thing_actions (data/tact.def), shots, moves, circles,
explosions, links, shrapnel, and player (data/play.def and data/play.act).
Each level's own rows of those tables live in a module of their own
(level_a), which adds them to the shared tables.
Column names come from the engine's table headers (src/things/*_def.h,
thing_actions.h, src/player/play_def.h) through headers.py, so the engine
and the pack speak of the same cells. To extend a table, add
a record to its module with those names; rows in between are written as
empty records, so every record lands at its number.
"""
from kivcontent.tables import (circles, explosions, frames, level_a, links, moves, player, shots, shrapnel,
                               thing_actions, thing_types)

# level_a adds its rows to the shared tables (it comes before them so they are complete when written).
MODULES = [level_a, frames, thing_types, thing_actions, shots, moves, circles, explosions, links, shrapnel, player]


def build(out_dir, write):
    for module in MODULES:
        for table in module.tables():
            write(out_dir, table.path, table.text())
