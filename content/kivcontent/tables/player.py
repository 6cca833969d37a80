"""data/play.def and data/play.act: the player's parameters (16 records) and the ship's frame rows (16 rows).

play.act rows show player image slots 1..5 (pship01..05): 1 level, 2 and 3
banking left, 4 and 5 banking right. Its six signed values place the ship's
rings instead of a command: (command, param) the left engine flame (ring 3),
ring1 the right engine flame (ring 1), ring2 the muzzle flashes (rings 0 and
2); the flames follow the nozzles of each banked picture. Rows 2 and 6 give
Plasma S. shots a leftward drift, 3 a strong one, 4 and 7 rightward, 5 strong.
"""
from kivcontent import ship as ship_art
from kivcontent.tables import explosions, frames, headers, moves, shrapnel, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import FOREVER, DefTable, FrameTable

DEF_PATH = "data/play.def"
ACT_PATH = "data/play.act"
CAPACITY = 16
# Every record of play.def spends its 32 columns on different things, so
# columns are addressed by number, with the engine's names where it has them.
COLUMNS = ["c%d" % n for n in range(32)]
P = headers.constants("player/play_def.h", "pdef")

# Player image slots.
LEVEL_IMAGE, HALF_LEFT, FULL_LEFT, HALF_RIGHT, FULL_RIGHT = 1, 2, 3, 4, 5
MUZZLE = (11, 0)
FLAMES = {  # image -> (left flame, right flame), following the nozzles
    LEVEL_IMAGE: ((8, 23), (15, 23)),
    HALF_LEFT: ((9, 23), (15, 23)),
    FULL_LEFT: ((9, 23), (15, 23)),
    HALF_RIGHT: ((8, 23), (14, 23)),
    FULL_RIGHT: ((8, 23), (14, 23)),
}
KEEP_RINGS = 666
BANK_TICKS = 6
RESPAWN_TICKS = 30

FRAMES = FrameTable(ACT_PATH, "Ship frames: player image, ticks, next row, box, ring positions, offsets, event.",
                    CAPACITY)


def ship_row(number, comment, image, duration, next_row):
    left, right = FLAMES[image]
    return FRAMES.add(number, comment, image, duration=duration, next=next_row, command=left[0], param=left[1],
                      ring1=right, ring2=MUZZLE)


LEVEL = ship_row(0, "flying level", LEVEL_IMAGE, FOREVER, 0)
DESTROYED = FRAMES.add(1, "destruction and respawn: the level ship, then the level row", LEVEL_IMAGE,
                       duration=RESPAWN_TICKS, next=LEVEL, command=KEEP_RINGS)
BANK_LEFT = ship_row(2, "starting to bank left", HALF_LEFT, BANK_TICKS, 3)
ship_row(3, "banked left", FULL_LEFT, FOREVER, 3)
BANK_RIGHT = ship_row(4, "starting to bank right", HALF_RIGHT, BANK_TICKS, 5)
ship_row(5, "banked right", FULL_RIGHT, FOREVER, 5)
FROM_LEFT = ship_row(6, "returning from the left bank", HALF_LEFT, BANK_TICKS, LEVEL)
FROM_RIGHT = ship_row(7, "returning from the right bank", HALF_RIGHT, BANK_TICKS, LEVEL)

PARAMETERS = DefTable(DEF_PATH, "The player's parameters: record 0 speeds and sounds, 1 thing types and rows, "
                      "2 ship frame rows, 3 main gun and homing, 4..9 the six weapons.", COLUMNS, CAPACITY)


def record(number, comment, values):
    """A record given as {column: value}."""
    return PARAMETERS.add(number, comment, **{"c%d" % c: v for c, v in values.items()})


record(P["shipRow"], "c0 straight speed 2.2, c1 diagonal 0.64 slower, c2..c10 sounds", {
    0: 220, 1: 64, 2: sound_slots.MAIN_GUN, 3: sound_slots.SHIP_DESTROYED, 4: sound_slots.LAUNCH,
    5: sound_slots.WEAPON_SWITCH, 6: sound_slots.SHIP_HIT, 8: sound_slots.ABSORB_READY,
    9: sound_slots.HOMING_SHOT, P["bossDefeatedSound"]: sound_slots.BOSS_DEFEATED})
record(P["shotTypesRow"], "c0 centre shot, c1 side shot, c2 homing, c3 reflected, c4 and c7 pickups, "
       "c9 implosion move, c10 c11 shrapnel, c13 c14 laser swing, c15 c16 pickup pull, c17 c18 pickup fall, "
       "c19 wreck, c20 frame", {
           P["centreShotType"]: types.SHOT_CENTRE, P["sideShotType"]: types.SHOT_SIDE,
           P["homingShotType"]: types.SHOT_HOMING, P["reflectedType"]: types.REFLECTED,
           P["pickupType1"]: types.PICKUP_SMALL, P["pickupType2"]: types.PICKUP_LARGE, 9: moves.DRIFT,
           10: shrapnel.SPARKS, 11: shrapnel.DEBRIS, 13: 20, 14: 30, P["pickupTriggerMove"]: moves.TO_SHIP,
           P["pickupTriggerSize"]: 24, P["pickupMaxSpeed"]: 15, P["pickupFall"]: 3, 19: explosions.LARGE,
           P["cashInFrame"]: frames.PICKUP})
record(2, "ship frame rows: level, bank left, bank right, back from left, back from right",
       {0: LEVEL, 1: BANK_LEFT, 2: BANK_RIGHT, 3: FROM_LEFT, 4: FROM_RIGHT})
record(3, "c0 centre damage 1.0, c1 reload 6, c2 homing damage 0.8, c3 homing reload 30, c4 reflected 2.0, "
       "c5 side damage 0.6", {0: 100, 1: 6, 2: 80, 3: 30, 4: 200, 5: 60})
WEAPONS = [
    ("Bots", types.BOT, types.SHOT_SIDE, 50, 20),
    ("V.Cannon", types.CANNON_SHOT, types.CANNON_TURRET, 300, 30),
    ("S.Laser", 0, types.LASER_SHOT, 40, 4),
    ("Missiles", 0, types.MISSILE, 150, 24),
    ("Implosion", types.IMPLOSION_SHOT, types.IMPLOSION_SPHERE, 500, 40),
    ("Plasma S.", 0, types.PLASMA_SHOT, 400, 10),
]
for k, (name, type_a, type_b, factor, reload) in enumerate(WEAPONS):
    record(4 + k, "weapon %s: c0 c1 types, c2 enabled, c3 factor, c4 reload, c7 sound" % name,
           {0: type_a, 1: type_b, 2: 1, 3: factor, 4: reload, 7: sound_slots.WEAPON_SHOTS[k]})
for number in range(4 + len(WEAPONS), CAPACITY):
    record(number, "not used", {})


# Frames of the weapons' things, rows of data/main.act: the thing types name
# them as their reference frames. Row 453 is the engine's: every cannon shot
# starts on it, whatever its type names.
BOT_FRAME = frames.TABLE.add(440, "Bots: the bot", ship_art.W_BOT, box=(2, 2, 10, 10))
TURRET_FRAME = frames.TABLE.add(441, "V.Cannon: the turret, barrel up", ship_art.W_TURRET)
LASER_FRAME = frames.TABLE.add(442, "S.Laser: the shot", ship_art.W_LASER, box=(0, 0, 3, 14))
MISSILE_FRAME = frames.TABLE.add(443, "Missiles: the missile", ship_art.W_MISSILE, box=(1, 0, 5, 12))
IMPLOSION_SHOT_FRAME = frames.TABLE.add(444, "Implosion: the shot", ship_art.W_IMPLOSION_SHOT, box=(1, 1, 7, 7))
SPHERE_FRAME = frames.TABLE.add(445, "Implosion: the sphere, drawn at its size", ship_art.W_SPHERE)
PLASMA_FRAME = frames.TABLE.add(446, "Plasma S.: the shot", ship_art.W_PLASMA, box=(1, 1, 9, 9))
REFLECTED_FRAME = frames.TABLE.add(447, "an enemy bullet turned by the reflect shield", ship_art.W_REFLECTED,
                                   box=(1, 1, 7, 7))
CANNON_SHOT_FRAME = frames.TABLE.add(453, "V.Cannon: every cannon shot starts here", ship_art.W_CANNON_SHOT,
                                     box=(0, 0, 4, 8))


def tables():
    return [FRAMES, PARAMETERS]
