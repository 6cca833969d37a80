"""The rows whose numbers the engine names: Chain-mode bullets, the splitter and its splinters, the bonus gem, the
bulwark, the clone and shell frames, the template shot rows, the ring bursts and the type-55 blast.

Every row here lies in a "fixed" block of blocks.py (checked as it is
added). The engine names these numbers and acts on them by itself:

- thing types 158, 16, 57 and 68 (with 111, level A's, and 4, the global
  round bullet) are the Chain emitter's bullets, spawned on their reference
  frame with the top-left corner at (196, 146): 8x8 sprites sit centred on
  the marker;
- killing a type-25 thing bursts it into type-251 splinters; type 100 is the
  Absorb bonus (started on frame 913) and the bullet of rows 638..641, so it
  is a collectable gem wherever it comes from; a type-114 thing spawned by
  the script gets 180 hit points;
- frames 572 and 7 take the first clone of modifiers 960 and 963..966,
  457 the bullets of row 279, 861 those of rows 638 and 639;
- shot row 0 (empty, in shots.py) and rows 481, 482, 487, 488 are copied
  into 638..643, whose named cells the engine then writes; row 342 hands
  over to 640 through its queued pattern;
- explosion rows 37, 86, 109, 110, 142, 143, 147, 151, 152, 189 and 190
  become rings: centred, no spreads, thinned by skill, piece k turned by
  k x 256 / c16. With c16 a power of two the last of the c16 + 1 pieces lies
  exactly on the first, so each ring shows c16 evenly spaced pieces;
- explosion row 201 starts when a type-55 thing is killed.

None of the types with built-in cells (17, 31..33, 37, 53, 55, 82, 122, 155,
159, 162, 169, 179, 205..207, 211) is defined here. Delays are the Expert
values (the engine scales them by skill).
"""
from kivcontent import fixed_sprites as fx
from kivcontent.audio.effects import SLOT
from kivcontent.tables import blocks, circles, explosions, frames, headers, moves, shots, shrapnel, sound_slots
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW, TableError

OWNER = "fixed"


def owned(table, number):
    """The row number, once it is known to lie in a fixed block of that table."""
    if blocks.owner_of(table, number) != OWNER:
        raise TableError("%s row %d is outside the fixed rows' blocks" % (table, number))
    return number


def frame(number, comment, sprite, **cells):
    return frames.TABLE.add(owned("frame", number), comment, sprite, **cells)


def thing_type(number, comment, **cells):
    return types.TABLE.add(owned("type", number), comment, **cells)


def bullet_type(number, comment, reference_frame, damage):
    types.bullet(owned("type", number), comment, reference_frame, damage)
    actions.TABLE.add(number, comment, defaultFrame=reference_frame)
    return number


def enemy(number, comment, reference_frame, score, damage, depth, **cells):
    """A shootable thing that hurts the ship on contact and may be picked by the homing shots."""
    return thing_type(number, comment, referenceFrame=reference_frame, collisionKind=types.TOUCHES_SHIP,
                      damage=damage, depth=depth, scoreValue=score, shootable=1, travelTime=120, homingTarget=1,
                      **cells)


def shot(number, comment, **cells):
    return shots.TABLE.add(owned("shot", number), comment, **cells)


def move(number, comment, **cells):
    return moves.TABLE.add(owned("move", number), comment, **cells)


def explosion(number, comment, **cells):
    return explosions.TABLE.add(owned("explosion", number), comment, **cells)


# --- engine numbers ------------------------------------------------------------------------------

SPLITTER, SPLINTER, BONUS, BULWARK = 25, 251, 100, 114
# The types the Chain-mode emitter fires, by level: level A's is a row of its own (tables/level_a.py), 4 the
# global round bullet (tables/thing_types.py); the others are defined here, each named by the levels it serves.
CHAIN_BY_LEVEL = headers.arrays("levels/chain_emitter.h", "levels")["kEmitterTypes"]
CHAIN_TYPES = tuple(dict.fromkeys(CHAIN_BY_LEVEL))


def _chain_bullets():
    served = {}
    for index, number in enumerate(CHAIN_BY_LEVEL):
        if number not in (CHAIN_BY_LEVEL[0], types.BULLET_ROUND):
            served.setdefault(number, []).append("level" + chr(ord("A") + index))
    return {number: ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else names[0]
            for number, names in served.items()}


CHAIN_BULLETS = _chain_bullets()
CLONE_FRAME_960, CLONE_FRAME_963 = 572, 7  # 7 is the global needle (frames.BULLET_NEEDLE)
ROW_279_FRAME, ROWS_638_FRAME, BONUS_FRAME = 457, 861, 913
CANNON_FRAME = 453  # the ship's V.Cannon shot, written by tables/player.py
TEMPLATE_ROWS = (481, 482, 487, 488)  # copied into 640..643
HANDOVER_ROW = 342  # the engine sets its queued pattern to 640
RING_ROWS = (37, 86, 109, 110, 142, 143, 147, 151, 152, 189, 190)
TYPE_55_BLAST = 201
NAMED_TYPES = (SPLITTER, SPLINTER, BONUS, BULWARK)
NAMED_FRAMES = (CLONE_FRAME_960, CLONE_FRAME_963, ROW_279_FRAME, ROWS_638_FRAME, BONUS_FRAME, CANNON_FRAME)

# Codes.
CENTRE = 888
Z_ZERO = 888
AT_SHIP = 700
RANDOM_ANGLE = 888
SCROLL = explosions.SCROLL_SPEED
FLASH_TICKS = 3
GEM_TICKS = 8
BULLET_BOX = (1, 1, 7, 7)

# --- frames --------------------------------------------------------------------------------------

FR_CHAIN = {158: 800, 16: 801, 57: 802, 68: 803}
frame(800, "Chain bullet of levelB: a green spore", fx.CHAIN_SPORE, box=BULLET_BOX)
frame(801, "Chain bullet of levelC: a spinning violet star", fx.CHAIN_STAR, box=BULLET_BOX)
frame(802, "Chain bullet of levelE, G, H: a cyan halo", fx.CHAIN_HALO, box=BULLET_BOX)
frame(803, "Chain bullet of levelF: an ember", fx.CHAIN_EMBER, box=BULLET_BOX)
FR_SPLITTER = frame(804, "splitter pod", fx.SPLITTER, box=(3, 3, 21, 21))
FR_SPLITTER_HIT = frame(805, "splitter pod, hit flash", fx.SPLITTER_FLASH, duration=FLASH_TICKS, next=FR_SPLITTER,
                        box=(3, 3, 21, 21))
FR_SPLINTER = frame(806, "splinter", fx.SPLINTER, box=(2, 2, 6, 6))
FR_BULWARK = frame(807, "bulwark", fx.BULWARK, box=(3, 2, 41, 38))
FR_BULWARK_HIT = frame(808, "bulwark, hit flash", fx.BULWARK_FLASH, duration=FLASH_TICKS, next=FR_BULWARK,
                       box=(3, 2, 41, 38))
FR_SHARD = frame(809, "ring shard bullet", fx.SHARD, box=(1, 1, 5, 5))
FR_SPARK = 810
for n, ticks in enumerate((4, 5, 6)):
    last = n == fx.SPARK_FRAMES - 1
    frame(FR_SPARK + n, "ring spark, %s" % ("fading; then removed" if last else "flaring"), fx.SPARK + n,
          duration=ticks, next=0 if last else NEXT_ROW)
frame(BONUS_FRAME, "bonus gem, cyan: where Absorb bonuses start", fx.GEM_CYAN, duration=GEM_TICKS, next=815,
      box=BULLET_BOX)
frame(815, "bonus gem, cyan, glinting", fx.GEM_CYAN_GLINT, duration=GEM_TICKS, next=BONUS_FRAME, box=BULLET_BOX)
frame(ROWS_638_FRAME, "bonus gem, gold: the bullets of rows 638 and 639", fx.GEM_GOLD, duration=GEM_TICKS, next=816,
      box=BULLET_BOX)
frame(816, "bonus gem, gold, glinting", fx.GEM_GOLD_GLINT, duration=GEM_TICKS, next=ROWS_638_FRAME, box=BULLET_BOX)
frame(CLONE_FRAME_960, "boomerang blade: the first clone of modifier 960", fx.BOOMERANG, box=BULLET_BOX)
frame(ROW_279_FRAME, "heavy shell: the bullets of row 279 and the bulwark's guns", fx.SHELL, box=BULLET_BOX)

# --- thing types and their actions ---------------------------------------------------------------

for number, levels in sorted(CHAIN_BULLETS.items()):
    bullet_type(number, "Chain-mode emitter bullet of %s" % levels, FR_CHAIN[number], 4)
bullet_type(SPLINTER, "splinter of a splitter pod", FR_SPLINTER, 3)
SHELL = bullet_type(500, "heavy shell", ROW_279_FRAME, 6)
SHARD = bullet_type(501, "ring shard: the bullets of the revenge rings", FR_SHARD, 3)
SPARK = thing_type(502, "ring spark: decoration the engine may reuse", referenceFrame=FR_SPARK,
                   offscreenRule=types.NEVER_OFF_SCREEN)
actions.TABLE.add(SPARK, "ring spark", defaultFrame=FR_SPARK)

enemy(SPLITTER, "splitter pod: bursts into splinters when killed", FR_SPLITTER, 300, damage=6, depth=12)
actions.TABLE.add(SPLITTER, "splitter pod", defaultFrame=FR_SPLITTER, firstDeathExplosion=explosions.SMALL,
                  deathExplosion=explosions.DROP_MAYBE, deathShrapnel=shrapnel.SPARKS, deathSound=SLOT["shatter"],
                  hitSound=sound_slots.ENEMY_HIT, hitFrame=FR_SPLITTER_HIT)
thing_type(BONUS, "bonus gem: collected for score and gauge (Absorb bonuses, rows 638..641)",
           referenceFrame=BONUS_FRAME, collisionKind=types.TOUCHES_SHIP, depth=8, pickupKind=types.SMALL_PICKUP)
actions.TABLE.add(BONUS, "bonus gem", defaultFrame=BONUS_FRAME)
enemy(BULWARK, "bulwark: armoured, 180 hit points when the script spawns it", FR_BULWARK, 900, damage=12,
      depth=20, trackLayer=1)
actions.TABLE.add(BULWARK, "bulwark", defaultFrame=FR_BULWARK, firstDeathExplosion=explosions.LARGE,
                  deathExplosion=explosions.DROP_SHOWER, deathShrapnel=shrapnel.DEBRIS,
                  deathSound=sound_slots.EXPLOSION_LARGE, hitSound=sound_slots.ARMOUR_HIT, hitFrame=FR_BULWARK_HIT)

# --- movement for the script-spawned types -------------------------------------------------------

SPLITTER_DRIFT = move(480, "splitter pod: drift down, turning slowly", vy=8, spin=12)
BULWARK_IN = move(481, "bulwark: sink in, braking to a stop over 90 ticks", delay=90, next=NEXT_ROW, vy=18, ay=-20)
BULWARK_CREEP_R = move(482, "bulwark: creep right", delay=150, next=NEXT_ROW, vx=3)
move(483, "bulwark: creep left", delay=150, next=BULWARK_CREEP_R, vx=-3)

# --- shot rows -----------------------------------------------------------------------------------

shot(HANDOVER_ROW, "bursts of three round bullets at the ship, four volleys; the engine queues row 640 after",
     bulletType=types.BULLET_ROUND, volleyDelay=16, nextRow=HANDOVER_ROW, aimX=AT_SHIP, aimY=AT_SHIP,
     travelTime=90, muzzleX=CENTRE, muzzleY=CENTRE, baseTurn=-10, turnPerBullet=10, extraBullets=2, repeats=4,
     reloadOrSound=60, soundOrModifier=sound_slots.ENEMY_SHOT)
RING_SPEED = 22  # tenths: the downward speed the engine also gives rows 640 and 641
shot(481, "turning fans of nine shards, 36 apart, alternating with row 482 for six volleys",
     bulletType=SHARD, volleyDelay=12, nextRow=482, aimY=RING_SPEED, directMode=1, muzzleX=CENTRE, muzzleY=CENTRE,
     baseTurn=-144, turnPerBullet=36, extraBullets=8, repeats=6, reloadOrSound=90, turnStep=5,
     soundOrModifier=sound_slots.ENEMY_SHOT)
shot(482, "the fan of row 481 half a step round, back to row 481", bulletType=SHARD, volleyDelay=12, nextRow=481,
     aimY=RING_SPEED, directMode=1, muzzleX=CENTRE, muzzleY=CENTRE, baseTurn=-126, turnPerBullet=36,
     extraBullets=8, turnStep=5)
shot(487, "rings of nine orbs, one at the ship, alternating with row 488 for six volleys",
     bulletType=types.BULLET_ORB, volleyDelay=14, nextRow=488, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=110,
     muzzleX=CENTRE, muzzleY=CENTRE, baseTurn=-136, turnPerBullet=34, extraBullets=8, repeats=6,
     reloadOrSound=100, soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
shot(488, "the ring of row 487 half a step round, back to row 487", bulletType=types.BULLET_ORB, volleyDelay=14,
     nextRow=487, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=110, muzzleX=CENTRE, muzzleY=CENTRE, baseTurn=-119,
     turnPerBullet=34, extraBullets=8)
BULWARK_GUNS = ((8, 38), (35, 38))
BULWARK_SHELLS = shot(600, "bulwark: a heavy shell at the ship from its left gun, then the right at once",
                      bulletType=SHELL, nextRow=601, aimX=AT_SHIP, aimY=AT_SHIP, travelTime=85,
                      muzzleX=BULWARK_GUNS[0][0], muzzleY=BULWARK_GUNS[0][1])
shot(601, "bulwark: the right gun's shell; every 50 ticks", bulletType=SHELL, volleyDelay=50, nextRow=600,
     aimX=AT_SHIP, aimY=AT_SHIP, travelTime=85, muzzleX=BULWARK_GUNS[1][0], muzzleY=BULWARK_GUNS[1][1],
     soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)

# --- explosions ----------------------------------------------------------------------------------
# Ring bursts: (row, what it is, piece type, pieces - 1 (a power of two), speed in tenths, other cells).
DECORATION = {"inheritMotion": SCROLL, "angle": RANDOM_ANGLE}
RINGS = [
    (37, "a small pop: eight sparks", SPARK, 8, 15, DECORATION),
    (86, "a large pop: sixteen sparks", SPARK, 16, 25, DECORATION),
    (109, "revenge: eight shards at 1.2", SHARD, 8, 12, {}),
    (110, "revenge: sixteen shards at 1.0", SHARD, 16, 10, {}),
    (142, "eight fireballs flung out", types.FIREBALL, 8, 20, DECORATION),
    (143, "sixteen fireballs and a shake", types.FIREBALL, 16, 30, dict(DECORATION, circleOrShake=-3)),
    (147, "revenge: eight round bullets at 1.5", types.BULLET_ROUND, 8, 15, {}),
    (151, "revenge: four orbs at 1.2", types.BULLET_ORB, 4, 12, {}),
    (152, "revenge: eight slow orbs at 0.8", types.BULLET_ORB, 8, 8, {}),
    (189, "eight sparks spinning out", SPARK, 8, 18, dict(DECORATION, spin=40)),
    (190, "a great flash: thirty-two sparks and a shake", SPARK, 32, 35, dict(DECORATION, circleOrShake=-4)),
]
for number, comment, piece, last_piece, speed, extra in RINGS:
    explosion(number, "ring burst, %s" % comment, x=CENTRE, y=CENTRE, z=Z_ZERO, vy=speed, type=piece,
              pieces=last_piece, frameSpread=-1, turnStep=256 // last_piece, **extra)
explosion(TYPE_55_BLAST, "a type-55 thing bursts: a fireball, a shock ring and sparks", x=CENTRE, y=CENTRE,
          z=Z_ZERO, type=types.FIREBALL, circleOrShake=circles.SHOCK_RING, shrapnelRow=shrapnel.SPARKS,
          hpOrSound=-sound_slots.EXPLOSION_SMALL)


def tables():
    """The fixed rows are added to the shared tables; no file of their own."""
    return []
