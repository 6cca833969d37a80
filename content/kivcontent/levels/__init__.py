"""The stages: each level's files (title, script, tiles, layer maps), then the pack's cross-reference check.

A level module builds a Level with folder, index, title, music, sidebar,
script, tileset, headers and layers; its sprite catalogue is written by
sprites.py with the global one. The check runs last, over every table and
every level, and stops the build with the list of everything that is named
but missing.
"""
from kivcontent.levels import check, level_a

LEVELS = [level_a.Level]


def build(out_dir, write):
    levels = [make() for make in LEVELS]
    for level in levels:
        level.build(out_dir, write)
    check.run(out_dir, levels)
