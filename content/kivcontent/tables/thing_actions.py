"""data/tact.def: what thing types do (ThingActions): start and death frames, explosions, sounds, firing frames."""
from kivcontent.tables import explosions, frames, headers, shrapnel, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import DefTable

PATH = "data/tact.def"
CAPACITY = 512
COLUMNS = headers.columns("things/thing_actions.h", "tact")

TABLE = DefTable(PATH, "Thing actions (ThingActions): record t belongs to thing type t.", COLUMNS, CAPACITY)


def starts_on(thing_type, comment, frame, **cells):
    return TABLE.add(thing_type, comment, defaultFrame=frame, **cells)


def enemy(thing_type, comment, frame, blast, sound, drop=explosions.DROP_MAYBE):
    """An enemy that bursts (its first death explosion), leaves sparks and drops a pickup (its second)."""
    return starts_on(thing_type, comment, frame, firstDeathExplosion=blast, deathExplosion=drop,
                     deathShrapnel=shrapnel.SPARKS, deathSound=sound, hitSound=sound_slots.ENEMY_HIT)


SMALL_BLAST = (explosions.SMALL, sound_slots.EXPLOSION_SMALL)
enemy(types.DRONE, "scout drone, red", frames.DRONE, *SMALL_BLAST)
enemy(types.DRONE_GREEN, "scout drone, green", frames.DRONE_GREEN, *SMALL_BLAST)
enemy(types.DRONE_BLUE, "scout drone, blue", frames.DRONE_BLUE, *SMALL_BLAST)
starts_on(types.BULLET_ROUND, "round bullet", frames.BULLET_ROUND)
enemy(types.FIGHTER, "fighter", frames.FIGHTER, explosions.LARGE, sound_slots.EXPLOSION_MEDIUM,
      explosions.DROP_LARGE)
starts_on(types.FIREBALL, "explosion piece", frames.FIREBALL)
starts_on(types.BULLET_NEEDLE, "needle bullet", frames.BULLET_NEEDLE)
starts_on(types.BULLET_ORB, "orb bullet", frames.BULLET_ORB)
starts_on(types.SCORE_TAG, "score tag", frames.SCORE_TAG)
for thing_type in sorted(types.TABLE.records):
    if thing_type >= types.SHOT_CENTRE:
        starts_on(thing_type, types.TABLE.records[thing_type][0], types.TABLE.cell(thing_type, "referenceFrame"))


def tables():
    return [TABLE]
