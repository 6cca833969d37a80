"""data/exp.def: explosions (ExplosionDef): pieces of a thing type thrown from a point of the dying thing."""
from kivcontent.tables import circles, headers
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import DefTable

PATH = "data/exp.def"
CAPACITY = 256
COLUMNS = headers.columns("things/explosion_def.h", "xdef")

CENTRED = 888
Z_ZERO = 888
SCROLL_SPEED = 1

TABLE = DefTable(PATH, "Explosions (ExplosionDef): rows 1..255; 37, 86, 109, 110, 142, 143, 147, 151, 152, 189 "
                 "and 190 are rewritten as rings by the engine.", COLUMNS, CAPACITY)

SMALL = TABLE.add(1, "one fireball with a shock ring", x=CENTRED, y=CENTRED, z=Z_ZERO, type=types.FIREBALL,
                  inheritMotion=SCROLL_SPEED, circleOrShake=circles.SHOCK_RING)
LARGE = TABLE.add(2, "five fireballs bursting apart, with a light screen shake", x=CENTRED, y=CENTRED, z=Z_ZERO,
                  xSpread=8, ySpread=8, vx=-5, vy=-5, vxSpread=10, vySpread=10, type=types.FIREBALL,
                  pieces=4, frameSpread=3, inheritMotion=SCROLL_SPEED, circleOrShake=-2)

# Pickups that destroyed enemies drop. Pieces of either pickup type fall and wait for the ship (in Chain
# mode they vanish, in Death mode they are collected at once); the engine places and moves them itself.
NO_PIECES = -1
NO_DROP = 4
DROP_MAYBE = TABLE.add(3, "a small pickup, on an even draw only (odd draws take row 4)", x=CENTRED, y=CENTRED,
                       z=Z_ZERO, type=types.PICKUP_SMALL, alternative=NO_DROP)
TABLE.add(NO_DROP, "nothing: the odd-draw side of row 3", pieces=NO_PIECES)
DROP_LARGE = TABLE.add(5, "one large pickup", x=CENTRED, y=CENTRED, z=Z_ZERO, type=types.PICKUP_LARGE)
DROP_SHOWER = TABLE.add(6, "four small pickups scattered over the wreck, then a large one", x=CENTRED,
                        y=CENTRED, z=Z_ZERO, xSpread=48, ySpread=32, type=types.PICKUP_SMALL, pieces=3,
                        next=DROP_LARGE)


def tables():
    return [TABLE]
