"""The stages: each level's files (title, script, tiles, layer maps), then the pack's cross-reference check.

A level module (levels/level_<letter>.py, one per level folder) builds a
Level with folder, index, title, music, sidebar, script, tileset, headers
and layers; its sprite catalogue is written by sprites.py with the global
one (levels/level_<letter>_sprites.py for every level but A). The check
runs last, over every table and every level, and stops the build with the
list of everything that is named but missing.
"""
from kivcontent import images, readability, selection, sprites
from kivcontent.levels import check


def level_modules():
    """The level modules the pack has, in catalogue order."""
    found = (selection.optional_module("kivcontent.levels.level_%s" % letter, letter)
             for letter in selection.LEVEL_LETTERS)
    return [module for module in found if module is not None]


def build(out_dir, write):
    levels = [module.Level() for module in level_modules()]
    for level in levels:
        level.build(out_dir, write)
    check.run(out_dir, levels)
    look_alikes = readability.check_scenery(levels, list(sprites.catalogues()))
    if look_alikes:
        raise images.ImageRuleError("scenery that looks like a bullet:\n  " + "\n  ".join(look_alikes))
