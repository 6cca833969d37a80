"""Which optional parts the build takes: every level the pack has, or those named by KIV_CONTENT_ONLY.

KIV_CONTENT_ONLY="a c fixed" builds only levels A and C and the fixed rows:
a quick build while one stage is being made. Unset (as in every real build
and test), everything found is built.
"""
import importlib
import os

LEVEL_LETTERS = "abcdefghijk"  # level folders levelA .. levelK, catalogue indexes 0..10
ONLY = os.environ.get("KIV_CONTENT_ONLY")


def wanted(part):
    """Whether a part ("a" .. "k" for a level, "fixed" for the fixed rows) is built."""
    return ONLY is None or part.lower() in ONLY.lower().split()


def optional_module(name, part):
    """The module of that name when its part is wanted and the pack has it, otherwise None."""
    if not wanted(part):
        return None
    try:
        return importlib.import_module(name)
    except ModuleNotFoundError as missing:
        if missing.name != name:
            raise
        return None
