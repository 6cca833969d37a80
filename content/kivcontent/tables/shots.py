"""data/shot.def: bullet patterns (ShotDef). Record 0 stays empty: the engine copies it into records 638 and 639."""
from kivcontent.tables import headers, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import DefTable

PATH = "data/shot.def"
CAPACITY = 1024
COLUMNS = headers.columns("things/shot_def.h", "shotdef")

AT_SHIP = 700
THING_CENTRE = 888
ROUND_THE_CIRCLE = (400, 300)  # in offsetX, offsetY: spread the bullets round a full circle

TABLE = DefTable(PATH, "Bullet patterns (ShotDef): a row fires volleys, then hands on to its next row.", COLUMNS,
                 CAPACITY)

TABLE.add(0, "template of the built-in rows 638 and 639: keep empty")
AIMED = TABLE.add(1, "one round bullet at the ship every 90 ticks", bulletType=types.BULLET_ROUND, volleyDelay=90,
                  nextRow=1, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=120, muzzleX=THING_CENTRE,
                  muzzleY=THING_CENTRE, soundOrModifier=sound_slots.ENEMY_SHOT)
FAN = TABLE.add(2, "three needles fanned at the ship every 60 ticks", bulletType=types.BULLET_NEEDLE,
                volleyDelay=60, nextRow=2, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=90, muzzleX=THING_CENTRE,
                muzzleY=THING_CENTRE, baseTurn=-16, turnPerBullet=16, extraBullets=2)
RING = TABLE.add(3, "nine orbs round the circle every 120 ticks", bulletType=types.BULLET_ORB, volleyDelay=120,
                 nextRow=3, offsetX=ROUND_THE_CIRCLE[0], offsetY=ROUND_THE_CIRCLE[1], travelTime=140,
                 muzzleX=THING_CENTRE, muzzleY=THING_CENTRE, extraBullets=8, soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
PAIR = TABLE.add(4, "two round bullets at the ship every 40 ticks", bulletType=types.BULLET_ROUND, volleyDelay=40,
                 nextRow=4, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=80, muzzleX=THING_CENTRE,
                 muzzleY=THING_CENTRE, baseTurn=-4, turnPerBullet=8, extraBullets=1,
                 soundOrModifier=sound_slots.ENEMY_SHOT)


def tables():
    return [TABLE]
