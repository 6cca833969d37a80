"""Level B's rows of every definition table: the canyon's growths and beasts, the thorn crab and the bloom mother.

Numbered inside level B's blocks (tables/blocks.py): frames 150..199, thing
types 41..52 (script-spawned) and 280..299 (parts, bullets, pieces), shots
60..89, movement 80..119, rings 20..27, explosions 38..53, links 40..59,
shrapnel 20..25. The builders at the top (fly-in steps, aiming runs, the
burning wreck chain, the serpent body) are shared with level C, which calls
them with its own row numbers. Level A's shared pieces are reused where they
fit: its big blast and fire pieces, its serpent spacer, its shrapnel.

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent.levels import level_b_sprites as spr
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import level_a as rows_a
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AIM_SNAP, BRAKE, CENTRE, CLONE_BOOMERANG, CLONE_PAIR_8, CLONE_PAIR_12,
                                     CLONE_PAIR_16, FOLLOW, FOLLOWED_Z, GO_TO, IN_FRONT, KEEP, LINK_FREE,
                                     LINK_MOVES_WITH_HEAD, LINK_SNAKE, ONLY_FAR_BELOW, RANDOM_ANGLE, RANDOM_IN_BOX,
                                     ROTATE_ON, SCROLL, SCROLLS_WITH_GROUND, STEER_SHIP, STOP_FIRING, STORED_TARGET,
                                     TRANSLUCENT_DRAWING, TURN_MINUS_2R, TURN_PLUS_2R, TURN_PLUS_4R, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_TRAIL_4 as CLONE_PATH_4
from kivcontent.tables.codes import CLONE_TRAIL_6 as CLONE_TRAIL
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables import kit
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, blast_frames,
                                   bullet, decoration, direct, enemy, flash, flicker, glow, glowing, go_to, halo,
                                   launch, life_frame, medium_blast, one_piece, particles, piece_ring, root, shock_wave,
                                   shows, steer, swim, tumbling, turn_to_ship, wait_at)
from kivcontent.tables.kit import CHIP_SCATTER, GREAT_BURST, GLOWING_SPARKS, SMOKE_PLUME


# --- builders shared with level C: the looks of their steps and serpents ---------------------------

def fly_in_hold_out(row, what, entry, hold, leave, fire=0):
    """Three steps: an entry that brakes to a stop, a hold (firing fire when given), a leaving step that stops
    the firing. entry = (ticks, vx, vy, ax, ay); leave = (vx, vy, ax, ay, max speed)."""
    ticks, vx, vy, ax, ay = entry
    lvx, lvy, lax, lay, top = leave
    texts = ("%s: in, braking to a stop over %d ticks" % (what, ticks),
             "%s: hold %d ticks" % (what, hold) + (", firing" if fire else ""), "%s: leave, firing no more" % what)
    return kit.in_hold_out(row, texts, (ticks, dict(vx=vx, vy=vy, ax=ax, ay=ay)), (hold, dict(fire=fire)),
                           dict(vx=lvx, vy=lvy, ax=lax, ay=lay, maxSpeed=top))


def aiming_run(row, what, steps, speed, turn, run_accel, run_top, ticks=6):
    """steps rows that fly at speed, turning toward the ship, then a run along the last heading."""
    kit.turning(row, "%s: turning toward the ship (%%d of %d)" % (what, steps), steps, ticks, speed, turn)
    kit.run(row + steps, "%s: hold the heading and speed up" % what, run_accel, run_top)
    return row


def boss_entry(row, what, post, ticks):
    """Go to the post and brake there (a go-to step), then a wait step that hands on once it is reached."""
    go_to(row, "%s: come in to its post (%d, %d), braking" % (what, post[0], post[1]), post, ticks)
    return wait_at(row + 1, "%s: wait until it is at its post, then the next step" % what, 2, row + 2, vx=post[0],
                   vy=post[1])


def tracking(row, what, ticks, strength, top, next_row, **cells):
    return steer(row, "%s: steer after the ship" % what, ticks, strength, top, next_row, **cells)


def burning_chain(first, delays, spread, big_at, last_next, blast, fire, smoke, big_burst):
    """A boss's burning chain of bursts (kit.burning_chain)."""
    return kit.burning_chain(first, delays, (spread, big_at, (blast, fire), (big_burst, smoke)), last_next,
                             what="bursts")


def part(row, what, thing_type, offset, hp, pattern, reload, fire_delay, group, last=False, move=0):
    """A part riding on its head (kit.part): turrets, claws, petals."""
    return kit.part(row, what, thing_type, offset, last, hp=hp, moveRow=move, basePattern=pattern,
                    reloadDelay=reload, fireDelay=fire_delay, group=group)


# --- frames -------------------------------------------------------------------------------------

FR_POD = alternating(150, (("spore pod, glowing", spr.POD, 16), ("spore pod, dim", spr.POD_DIM, 16)),
                     box=(2, 2, 14, 14))
FR_WASP = F.add(152, "canyon wasp", spr.WASP, box=(4, 3, 16, 17))
FR_BEETLE = F.add(153, "rust beetle", spr.BEETLE, box=(3, 3, 25, 21))
FR_BLOOM = F.add(154, "thorn bloom, closed", spr.BLOOM, duration=50, next=155, box=(4, 4, 24, 24))
F.add(155, "thorn bloom, open", spr.BLOOM_OPEN, duration=40, next=FR_BLOOM, box=(3, 3, 25, 25))
FR_WORM_HEAD = F.add(156, "sandworm head", spr.WORM_HEAD, box=(3, 2, 17, 18))
FR_WORM_RING = F.add(157, "sandworm body ring", spr.WORM_RING, box=(1, 1, 15, 15), offset=(2, 2))
FR_HAULER = F.add(158, "bark hauler", spr.HAULER, box=(4, 4, 44, 36))
FR_THORN = F.add(159, "thorn gun", spr.THORN, box=(3, 1, 13, 13))
FR_CRAB = F.add(160, "thorn crab (mid-boss)", spr.CRAB, box=(12, 6, 76, 54))
FR_CRAB_WRECK = F.add(161, "thorn crab wreck while it burns, then gone", spr.CRAB_WRECK, duration=130)
FR_CLAW = F.add(162, "crab claw", spr.CLAW, box=(3, 3, 29, 25))
FR_MOTHER = F.add(163, "bloom mother (boss)", spr.MOTHER, box=(26, 8, 94, 84))
FR_MOTHER_WRECK = F.add(164, "bloom mother wreck while it burns, then gone", spr.MOTHER_WRECK, duration=200)
FR_PETAL = F.add(165, "seed petal", spr.PETAL, box=(3, 3, 25, 25))
FR_SEED = F.add(166, "seed bullet", spr.SEED, box=(2, 2, 8, 8))
FR_SPIT = F.add(167, "acid spit", spr.SPIT, box=(1, 1, 5, 5))
FR_GOO = F.add(168, "tumbling husk fragment, then removed", spr.GOO, duration=45)
FR_SEEDLING = F.add(169, "seedling", spr.SEEDLING, box=(2, 2, 12, 12))
FR_BURST = blast_frames(170, spr.BURST, "spore burst", ((4, "swelling"), (5, "full"), (6, "thinning"), (8, "haze")))
FR_VENT = flicker(175, "spore vent on a wounded beast", spr.VENT, 6, "spore vent, puffed")  # 175, 176

# --- row numbers of the other tables -------------------------------------------------------------

POD, WASP, BEETLE, BLOOM, WORM, HAULER, CRAB, MOTHER = range(41, 49)
WORM_HEAD, WORM_RING, THORN, CLAW, PETAL, SEED, SPIT, GOO, SEEDLING, BURST, VENT = range(280, 291)

SPIT_AIMED, WASP_CLONES, BEETLE_FAN, BLOOM_SPIRAL, THORN_BURST, HAULER_RING = range(60, 66)
CRAB_VOLLEY, CRAB_VOLLEY_FAN, CRAB_FURY, CRAB_SPRAY, CLAW_SNAP = range(66, 71)
MOTHER_VOLLEY, MOTHER_VOLLEY_SPIT, MOTHER_FURY, MOTHER_FURY_BURST, PETAL_SWEEP, WORM_STREAM = range(71, 77)

TRAIN_L, TRAIN_R, LINE, WASP_AIM = 80, 83, 86, 89  # three rows each; the wasp's run is 92
BEETLE_IN, BEETLE_DRIFT_R, BEETLE_DRIFT_L, BEETLE_OUT = 93, 94, 95, 96
HAULER_IN, HAULER_WAIT, HAULER_CRUISE_R, HAULER_CRUISE_L, HAULER_OUT = 97, 98, 99, 100, 101
THORN_AIM, WORM_ENTER, WORM_SWING_L, WORM_SWING_R = 102, 103, 104, 105
CRAB_ENTER, CRAB_ENGAGE, CRAB_TRACK, CRAB_ENRAGED, CRAB_TRACK_FAST, CRAB_SINK = 106, 108, 109, 110, 111, 112
MOTHER_ENTER, MOTHER_ENGAGE, MOTHER_TRACK, MOTHER_LAUNCH, MOTHER_FURY_MOVE, MOTHER_FURY_LAUNCH = 113, 115, 116, 117, \
    118, 119
# The mother's wreck sinks with the crab's step; the seedlings fly the wasp's aiming run.
MOTHER_SINK = CRAB_SINK
SEEDLING_AIM = WASP_AIM

SPORE_FLASH, BLOOM_HALO, MOTHER_GLOW, GREEN_SHOCK = 20, 21, 22, 23

SPLAT_SMALL, SPLAT_MEDIUM, HUSK_BURST, SPORE_RING, SEEDLING_LAUNCH = 38, 39, 40, 41, 42
CRAB_CHAIN = 43  # 43..47
MOTHER_CHAIN = 48  # 48..53

HAULER_GUNS = 51  # 51, 52
CRAB_CLAWS = 53  # 53, 54
MOTHER_PETALS = 55  # 55..57
VENTS = 58

GOO_SPRAY, SPORE_DUST, BIG_SPORE_BURST, SPORE_SMOKE = 20, 21, 22, 23

GROUP_WAVE = rows_a.GROUP_WAVE
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

BEAST_HIT = sound_slots.ARMOUR_HIT


def beast(number, comment, frame, score, blast=SPLAT_SMALL, drop=explosions.DROP_MAYBE,
          sound=sound_slots.EXPLOSION_SMALL, debris=GOO_SPRAY, hit=sound_slots.ENEMY_HIT, actions_cells=None, **cells):
    """An enemy of the canyon with its actions: a burst of spores, goo and maybe a pickup when it dies."""
    enemy(number, comment, frame, score, **cells)
    acts(number, comment, frame, blast, drop, sound, debris, hit, **(actions_cells or {}))


beast(POD, "spore pod: drifts in trains, spits acid", FR_POD, 120, depth=8)
beast(WASP, "canyon wasp: turns at the ship, cloned needles", FR_WASP, 180, depth=8)
beast(BEETLE, "rust beetle: hovers, fans of seeds", FR_BEETLE, 300, damage=8, depth=12, trackLayer=1,
      blast=SPLAT_MEDIUM, drop=explosions.DROP_LARGE, sound=sound_slots.EXPLOSION_MEDIUM, hit=BEAST_HIT)
beast(BLOOM, "thorn bloom: rooted on the canyon floor, spirals of seeds", FR_BLOOM, 350, damage=8, depth=16,
      scrollDrift=SCROLLS_WITH_GROUND, circleRow=BLOOM_HALO, offscreenRule=ONLY_FAR_BELOW, blast=SPLAT_MEDIUM,
      sound=sound_slots.EXPLOSION_MEDIUM)
beast(HAULER, "bark hauler: carries two thorn guns, rings of seeds", FR_HAULER, 600, damage=10, depth=16,
      linkRow=HAULER_GUNS, trackLayer=1, drawOrderOffset=-2, blast=SPLAT_MEDIUM, drop=explosions.DROP_SHOWER,
      sound=sound_slots.EXPLOSION_LARGE, hit=BEAST_HIT)
beast(CRAB, "thorn crab, the mid-boss: two claws, vents spores at its damage stages", FR_CRAB, 999, damage=12,
      depth=24, linkRow=CRAB_CLAWS, stageLinkRow=VENTS, trackLayer=1, drawOrderOffset=-3, blast=CRAB_CHAIN,
      drop=explosions.DROP_SHOWER, sound=sound_slots.EXPLOSION_LARGE, debris=BIG_SPORE_BURST,
      hit=sound_slots.BOSS_HIT,
      actions_cells=dict(deathFrame=FR_CRAB_WRECK, stageTwoMove=CRAB_ENRAGED, dyingMove=CRAB_SINK,
                         deathCircle=GREEN_SHOCK))
beast(MOTHER, "bloom mother, the boss: three seed petals, vents at its damage stages", FR_MOTHER, 999, damage=16,
      depth=32, linkRow=MOTHER_PETALS, stageLinkRow=VENTS, circleRow=MOTHER_GLOW, drawOrderOffset=-3,
      blast=MOTHER_CHAIN, drop=explosions.DROP_SHOWER, sound=sound_slots.EXPLOSION_LARGE, debris=BIG_SPORE_BURST,
      hit=sound_slots.BOSS_HIT,
      actions_cells=dict(deathFrame=FR_MOTHER_WRECK, stageTwoMove=MOTHER_FURY_MOVE, dyingMove=MOTHER_SINK,
                         deathCircle=GREEN_SHOCK))
# The sandworm trails no body: it bursts out of the sand in threes (the script's type, so it takes the number
# the chain's root had).
beast(WORM, "sandworm: bursts out of the sand in threes, spits strings of acid", FR_WORM_HEAD, 800, damage=8,
      blast=SPLAT_MEDIUM, drop=explosions.DROP_LARGE, sound=sound_slots.EXPLOSION_MEDIUM)
beast(THORN, "thorn gun riding on a larger beast", FR_THORN, 250)
beast(CLAW, "crab claw: armour that snaps pairs of spit", FR_CLAW, 500, damage=10, depth=16, blast=SPLAT_MEDIUM,
      drop=explosions.DROP_LARGE, sound=sound_slots.EXPLOSION_MEDIUM, hit=BEAST_HIT)
beast(PETAL, "seed petal of the mother", FR_PETAL, 700, damage=10, depth=16, blast=SPLAT_MEDIUM,
      drop=explosions.DROP_LARGE, sound=sound_slots.EXPLOSION_MEDIUM, hit=sound_slots.BOSS_HIT)
bullet(SEED, "seed bullet", FR_SEED, 5)
bullet(SPIT, "acid spit", FR_SPIT, 4)
shows(GOO, "husk fragment piece", FR_GOO)
beast(SEEDLING, "seedling launched by the mother", FR_SEEDLING, 100, depth=6)
shows(BURST, "spore burst piece", FR_BURST)
shows(VENT, "spore vent on a wounded beast", FR_VENT, "spore vent", drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

aimed(SPIT_AIMED, "one acid spit at the ship every 45 ticks", SPIT, 45, 80, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(WASP_CLONES, "a needle at the ship with clones 8 to either side, twice", types.BULLET_NEEDLE, 18, 55,
      repeats=2, reloadOrSound=150, soundOrModifier=CLONE_PAIR_8)
aimed(BEETLE_FAN, "bursts of fans of three seeds at the ship, then a pause", SEED, 16, 80, baseTurn=-14,
      turnPerBullet=14, extraBullets=2, repeats=3, reloadOrSound=80, soundOrModifier=sound_slots.ENEMY_SHOT)
direct(BLOOM_SPIRAL, "five seeds round the bloom, the turn growing as the repeats run out", SEED, 12, 13,
       turnPerBullet=51, extraBullets=4, repeats=5, reloadOrSound=120, soundOrModifier=TURN_PLUS_4R)
aimed(THORN_BURST, "bursts of three spits at the ship from the turning thorn", SPIT, 8, 65,
      muzzle=rows_a.TURRET_MUZZLE, muzzleTurning=1, repeats=3, reloadOrSound=90, soundOrModifier=sound_slots.ENEMY_SHOT)
direct(HAULER_RING, "a ring of ten seeds that turns a little every volley", SEED, 95, 12, turnPerBullet=26,
       extraBullets=9, turnStep=11)
direct(CRAB_VOLLEY, "crab volley part 1: a turning ring of ten seeds, then part 2 at once", SEED, 0, 11,
       nextRow=CRAB_VOLLEY_FAN, turnPerBullet=26, extraBullets=9, turnStep=5)
aimed(CRAB_VOLLEY_FAN, "crab volley part 2: five spits fanned at the ship, a flash", SPIT, 75, 70,
      nextRow=CRAB_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4, ring=-SPORE_FLASH,
      soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
aimed(CRAB_FURY, "crab fury: seeds at the ship whose clones fly back, six times, then the spray", SEED, 22, 75,
      repeats=6, reloadOrSound=30, queuedPattern=CRAB_SPRAY, soundOrModifier=CLONE_BOOMERANG)
direct(CRAB_SPRAY, "crab fury: a spray of seven spits whose turn winds back, ten times, then the seeds", SPIT, 9, 17,
       baseTurn=-36, turnPerBullet=12, extraBullets=6, repeats=10, reloadOrSound=40, queuedPattern=CRAB_FURY,
       soundOrModifier=TURN_MINUS_2R)
aimed(CLAW_SNAP, "claw: a pair of spits at the ship", SPIT, 50, 70, baseTurn=-5, turnPerBullet=10, extraBullets=1,
      soundOrModifier=sound_slots.ENEMY_SHOT)
direct(MOTHER_VOLLEY, "mother volley part 1: a turning ring of twelve seeds, then part 2 at once", SEED, 0, 12,
       nextRow=MOTHER_VOLLEY_SPIT, turnPerBullet=21, extraBullets=11, turnStep=7)
aimed(MOTHER_VOLLEY_SPIT, "mother volley part 2: spit at the ship with clones 16 to either side", SPIT, 45, 75,
      nextRow=MOTHER_VOLLEY, reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_PAIR_16)
direct(MOTHER_FURY, "mother fury: a fast four-way spiral whose turn grows, 36 volleys, then the burst", SEED, 7, 15,
       turnPerBullet=64, extraBullets=3, turnStep=6, repeats=36, reloadOrSound=40, queuedPattern=MOTHER_FURY_BURST,
       ring=-SPORE_FLASH)
aimed(MOTHER_FURY_BURST, "mother fury: three fans of spit strung out along their paths, then the spiral", SPIT,
      24, 80, baseTurn=-24, turnPerBullet=24, extraBullets=2, repeats=3, reloadOrSound=40,
      queuedPattern=MOTHER_FURY, soundOrModifier=CLONE_PATH_4)
direct(PETAL_SWEEP, "petal: a fixed fan of three seeds, each with a clone pair", SEED, 70, 18, baseTurn=-14,
       turnPerBullet=14, extraBullets=2, soundOrModifier=CLONE_PAIR_12)
aimed(WORM_STREAM, "sandworm: an acid spit at the ship with six clones strung out along its path", SPIT, 80, 80,
      soundOrModifier=CLONE_TRAIL)

# --- movement ------------------------------------------------------------------------------------

fly_in_hold_out(TRAIN_L, "pod train from the left", (60, 15, 20, -25, -33), 80, (6, -4, 40, -25, 30))
fly_in_hold_out(TRAIN_R, "pod train from the right", (60, -15, 20, 25, -33), 80, (-6, -4, -40, -25, 30))
fly_in_hold_out(LINE, "pod line", (50, 0, 28, 0, -56), 110, (0, -5, 0, -40, 40), fire=SPIT_AIMED)
aiming_run(WASP_AIM, "wasp", 3, 30, 40, 30, 60)
MV.add(BEETLE_IN, "beetle: drop in, braking over 60 ticks", delay=60, next=NEXT_ROW, vy=28, ay=-46)
MV.add(BEETLE_DRIFT_R, "beetle: drift right, firing seed fans", delay=140, next=NEXT_ROW, vx=4, fire=BEETLE_FAN)
MV.add(BEETLE_DRIFT_L, "beetle: drift left", delay=140, next=NEXT_ROW, vx=-4)
MV.add(BEETLE_OUT, "beetle: fall away downward, firing no more", vy=5, ay=30, maxSpeed=30, trigger=STOP_FIRING)
HAULER_POST_Y = 70
GOTO_X_225_OR_100 = 889  # go-to x: 225 and 100 alternately (and the point is stored for the wait)
go_to(HAULER_IN, "hauler: lumber in to its post, right or left by turns, braking", (GOTO_X_225_OR_100, HAULER_POST_Y),
      2, HAULER_WAIT)
wait_at(HAULER_WAIT, "hauler: wait until at its post, then cruise", 3, HAULER_CRUISE_R, vx=STORED_TARGET,
        vy=STORED_TARGET, vz=STORED_TARGET)
MV.add(HAULER_CRUISE_R, "hauler: cruise right, firing rings", delay=150, next=NEXT_ROW, vx=4, vy=1, fire=HAULER_RING)
MV.add(HAULER_CRUISE_L, "hauler: cruise left", delay=150, next=NEXT_ROW, vx=-4, vy=1)
MV.add(HAULER_OUT, "hauler: sink away", vy=8, ay=6, maxSpeed=20, trigger=STOP_FIRING)
turn_to_ship(THORN_AIM, "thorn gun")
kit.surfacing(WORM_ENTER, "sandworm", 150, WORM_STREAM)
boss_entry(CRAB_ENTER, "thorn crab", (156, 36), 100)
MV.add(CRAB_ENGAGE, "thorn crab: open fire", delay=1, next=NEXT_ROW, fire=CRAB_VOLLEY)
tracking(CRAB_TRACK, "thorn crab", 60, 850, 10, CRAB_TRACK)
tracking(CRAB_ENRAGED, "thorn crab at its last stage: its fury, steering harder", 45, 880, 16, NEXT_ROW,
         fire=CRAB_FURY)
tracking(CRAB_TRACK_FAST, "thorn crab at its last stage", 45, 880, 16, CRAB_TRACK_FAST)
MV.add(CRAB_SINK, "wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
boss_entry(MOTHER_ENTER, "bloom mother", (140, 22), 120)
MV.add(MOTHER_ENGAGE, "bloom mother: open fire", delay=1, next=NEXT_ROW, fire=MOTHER_VOLLEY)
tracking(MOTHER_TRACK, "bloom mother", 90, 830, 7, NEXT_ROW)
tracking(MOTHER_LAUNCH, "bloom mother, launching two seedlings", 90, 830, 7, MOTHER_TRACK,
         explosionRow=SEEDLING_LAUNCH)
tracking(MOTHER_FURY_MOVE, "bloom mother at its last stage: its fury, steering harder", 70, 860, 12, NEXT_ROW,
         fire=MOTHER_FURY)
tracking(MOTHER_FURY_LAUNCH, "bloom mother at its last stage, launching seedlings", 70, 860, 12, MOTHER_FURY_MOVE,
         explosionRow=SEEDLING_LAUNCH)

# --- rings ---------------------------------------------------------------------------------------

flash(SPORE_FLASH, "yellow-green flash at a muzzle, 8 ticks", "lime6")
halo(BLOOM_HALO, "pink halo pulsing round a bloom", "rose5", 72, jitter=2)
MOTHER_HEART = (60, 44)
glow(MOTHER_GLOW, "green glow round the mother's heart", MOTHER_HEART, "lime5", 108)
shock_wave(GREEN_SHOCK, "green shock wave swelling from a dying beast", "lime6")

# --- explosions ----------------------------------------------------------------------------------

one_piece(SPLAT_SMALL, "one spore burst", BURST)
medium_blast(SPLAT_MEDIUM, "three spore bursts and a light shake, then husk fragments", HUSK_BURST, SPORE_DUST,
             BURST)
tumbling(HUSK_BURST, "four husk fragments tumbling out", GOO)
SPORE_RING_PIECES = 8
piece_ring(SPORE_RING, "a ring of eight spore bursts flung out, a heavy shake", SPORE_RING_PIECES, BURST)
SEEDLING_HP = 3
launch(SEEDLING_LAUNCH, "two seedlings flung from the mother, turning toward the ship", SEEDLING, SEEDLING_AIM,
       SEEDLING_HP)
burning_chain(CRAB_CHAIN, [0, 18, 36, 56, 80], (60, 40), {0, 80}, SPORE_RING, rows_a.BLAST, BURST, SPORE_SMOKE,
              BIG_SPORE_BURST)
burning_chain(MOTHER_CHAIN, [0, 20, 40, 64, 96, 150], (90, 70), {0, 96, 150}, SPORE_RING, rows_a.BLAST, BURST,
              SPORE_SMOKE, BIG_SPORE_BURST)

# --- links ---------------------------------------------------------------------------------------

part(HAULER_GUNS, "the hauler's left thorn gun", THORN, (8, 14), 10, THORN_BURST, 90, 70, 0, move=THORN_AIM)
part(HAULER_GUNS + 1, "the hauler's right thorn gun", THORN, (24, 14), 10, THORN_BURST, 90, 100, 0, last=True,
     move=THORN_AIM)
part(CRAB_CLAWS, "the crab's left claw", CLAW, (-14, 30), 30, CLAW_SNAP, 60, 90, GROUP_MIDBOSS_PARTS)
part(CRAB_CLAWS + 1, "the crab's right claw", CLAW, (70, 30), 30, CLAW_SNAP, 60, 120, GROUP_MIDBOSS_PARTS, last=True)
PETAL_SIZE = 28
part(MOTHER_PETALS, "the mother's left seed petal", PETAL, (0, 46), 36, PETAL_SWEEP, 60, 80, GROUP_BOSS_PARTS)
part(MOTHER_PETALS + 1, "the mother's right seed petal", PETAL, (120 - PETAL_SIZE, 46), 36, PETAL_SWEEP, 60, 105,
     GROUP_BOSS_PARTS)
part(MOTHER_PETALS + 2, "the mother's lower seed petal", PETAL, (60 - PETAL_SIZE // 2, 66), 48, PETAL_SWEEP, 70, 130,
     GROUP_BOSS_PARTS, last=True)
kit.stage_fires(VENTS, "two spore vents bursting open anywhere on the beast (at each damage stage)", VENT)

# --- shrapnel ------------------------------------------------------------------------------------

particles(GOO_SPRAY, "green goo droplets", CHIP_SCATTER, ("lime7", "lime5", "green4", "olive2"), gravity=9,
          lifeBase=20)
glowing(SPORE_DUST, "pink spore dust with a glow", GLOWING_SPARKS, ("rose7", "rose5", "magenta5", "magenta3"),
        "rose6", lifeRange=16, lifeBase=12)
glowing(BIG_SPORE_BURST, "a great burst of spores and sap, then goo", GREAT_BURST,
        ("pale_yellow", "lime6", "rose6", "magenta4"), "lime6", next=GOO_SPRAY)
particles(SPORE_SMOKE, "slow ochre haze rising from a wreck", SMOKE_PLUME, ("sand5", "sand4", "brown4", "brown3"))


def tables():
    """Level B adds its rows to the shared tables; it writes no file of its own."""
    return []
