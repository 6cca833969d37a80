"""The definition tables of data/: one module per table, each a list of records with named columns.

Every module owns one file: frames (data/main.act), thing_types
(data/tdef.def), thing_actions (data/tact.def), shots, moves, circles,
explosions, links, shrapnel, and player (data/play.def and data/play.act).
Column names come from the engine's table headers (src/things/*_def.h,
thing_actions.h, src/player/play_def.h) through headers.py, so the engine
and the pack speak of the same cells; the shot and circle tables keep names
of their own until the engine has headers for them. To extend a table, add
a record to its module with those names; rows in between are written as
empty records, so every record lands at its number.
"""
from kivcontent.tables import (circles, explosions, frames, links, moves, player, shots, shrapnel, thing_actions,
                               thing_types)

MODULES = [frames, thing_types, thing_actions, shots, moves, circles, explosions, links, shrapnel, player]


def build(out_dir, write):
    for module in MODULES:
        for table in module.tables():
            write(out_dir, table.path, table.text())
