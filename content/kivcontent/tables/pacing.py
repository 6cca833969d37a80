"""The difficulty curve of the sets: how thickly each stage's enemies fire and how hard they hit.

Each stage's shot rows (its block of data/shot.def) are written with their
volley delays and reload delays stretched by the stage's FIRE_SPACING, and
its own thing types (its blocks of data/tdef.def: enemies, their parts and
its own bullets) with their damage scaled by its DAMAGE: the first stage of
each set fires sparsest and hits softest, the fourth densest and hardest,
the extra stages hardest of all. Bullet counts, aims and patterns stay as
designed; only the time between volleys grows. A volley delay of 0 (a
compound volley chained in the same tick) and the sound codes of the
reload column (negative) are left alone; damage stays at least 1. The
curve is measured by tests/content/difficulty.py (docs/CONTENT.md has the
table).
"""
from kivcontent.tables import blocks, shots, thing_types

FIRE_SPACING = {"A": 4.0, "C": 3.5, "F": 2.5, "H": 2.0, "B": 5.0, "D": 4.5, "E": 1.6, "G": 1.8,
                "I": 1.0, "J": 2.5, "K": 1.5}
# Types that hurt the ship (the player's own shots and weapons, in level A's block, are left alone).
TOUCHES_SHIP = 1
SHARED = "shared"  # the drones, fighters and bullets every stage may use, and the fixed rows' types
DAMAGE = {SHARED: 0.5, "fixed": 0.5, "A": 0.35, "C": 0.4, "F": 0.6, "H": 0.8, "B": 0.3, "D": 0.35, "E": 0.85,
          "G": 0.8, "I": 1.0, "J": 0.6, "K": 0.8}
LONGEST_DELAY = 998  # the delay columns hold three digits; 999 is a code in some tables
_applied = []


def _stretched(value, factor):
    return min(LONGEST_DELAY, int(round(value * factor)))


def apply():
    """Stretches every stage's fire once, before the tables are written."""
    if _applied:
        return
    _applied.append(True)
    volley, reload = shots.TABLE.column_of("volleyDelay"), shots.TABLE.column_of("reloadOrSound")
    for number, (_, values) in shots.TABLE.records.items():
        factor = FIRE_SPACING.get(blocks.owner_of("shot", number))
        if not factor:
            continue
        if values[volley] > 0:
            values[volley] = _stretched(values[volley], factor)
        if values[reload] > 0:
            values[reload] = _stretched(values[reload], factor)
    damage, kind = thing_types.TABLE.column_of("damage"), thing_types.TABLE.column_of("collisionKind")
    for number, (_, values) in thing_types.TABLE.records.items():
        factor = DAMAGE.get(blocks.owner_of("type", number) or SHARED)
        if factor and values[damage] > 0 and values[kind] == TOUCHES_SHIP:
            values[damage] = max(1, int(round(values[damage] * factor)))
