"""Level E's rows of every definition table: the storm fleet's kites, riders, skimmers, static orbs, thunder
wings and wing leads, the squall carrier (mid-boss) and the thunderhead (boss), their patterns and effects.

Rows live in level E's blocks (tables/blocks.py): frames 300..349, thing
types 95..99 and 101..107 (the script spawns these) and 340..359, shots
150..179, movement 200..239, rings 44..51, explosions 87..102, links
100..119, shrapnel 38..43. Level A's and level D's generic helpers and the
rows that show only global sprites are reused by name. Delays are the Expert
values.
"""
from kivcontent.levels import level_e_sprites as spr
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import level_a as a
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, BRAKE, CENTRE, CLONE_PAIR_8, CLONE_SWAY, FOLLOW, FOLLOWED_Z, GO_TO, IN_FRONT,
                                     KEEP, NEVER_LED, RANDOM_ANGLE, RANDOM_IN_BOX, ROTATE_ON, SCROLL, STEER_SHIP,
                                     STOP_FIRING, TURN_MINUS_2R, TURN_MINUS_4R, TURN_PLUS_8R, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_BOOMERANG as CLONE_BACK
from kivcontent.tables.codes import CLONE_FAN_12_4_SLOW as CLONE_SLOW_FAN
from kivcontent.tables.codes import CLONE_SLOW_FAST as CLONE_FAST_SLOW
from kivcontent.tables.codes import CLONE_SPRAY_6 as CLONE_SPREAD_6
from kivcontent.tables.codes import LINK_CHASE as CHASE
from kivcontent.tables.codes import LINK_COPY_SURVIVES as COPY_SURVIVES
from kivcontent.tables.codes import LINK_MOVES_WITH_HEAD as MOVES_WITH_HEAD
from kivcontent.tables.codes import LINK_RIGID as RIGID
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, beam, big_blast,
                                   blast_frames, boss, bullet, burning_chain, decoration, direct, enemy, flicker, glow,
                                   glowing, go_to, halo, medium_blast, part, particles, run, shows, stage_fires, steer,
                                   tumbling, turn_step, turn_to_ship, turning, wait_at)
from kivcontent.tables.kit import CHIP_SCATTER, GLOWING_SPARKS

CELL_RADIUS = 62

# --- frames -------------------------------------------------------------------------------------

FR_KITE = F.add(300, "gust kite", spr.KITE, box=(2, 2, 18, 16))
FR_RIDER = F.add(301, "storm rider", spr.RIDER, box=(4, 3, 18, 19))
FR_SKIMMER = F.add(302, "cloud skimmer", spr.SKIMMER, box=(3, 3, 33, 24))
FR_STATIC = alternating(303, (("static orb, charged", spr.STATIC, 6), ("static orb, flickered", spr.STATIC_DIM, 6)),
                        box=(3, 3, 15, 15))
FR_BOMBER = F.add(305, "thunder wing", spr.BOMBER, box=(4, 3, 52, 30))
FR_SPARK = F.add(306, "spark orb chasing its thunder wing", spr.SPARK, box=(1, 1, 9, 9))
FR_LEAD = F.add(307, "wing lead", spr.LEAD, box=(3, 2, 23, 22))
FR_WINGMAN = F.add(308, "wingman", spr.WINGMAN, box=(2, 2, 14, 14))
FR_TURRET = F.add(309, "ion turret", spr.TURRET, box=(3, 1, 13, 13))
FR_SQUALL = F.add(310, "squall carrier (mid-boss)", spr.SQUALL, box=(8, 4, 84, 52))
FR_SQUALL_WRECK = F.add(311, "squall wreck while it burns, then gone", spr.SQUALL_WRECK, duration=130)
FR_THUNDERHEAD = F.add(312, "thunderhead (boss)", spr.THUNDERHEAD, box=(18, 10, 94, 86))
FR_THUNDERHEAD_WRECK = F.add(313, "thunderhead wreck while it burns, then gone", spr.THUNDERHEAD_WRECK,
                             duration=210)
FR_CELL = alternating(314, (("storm cell orbiting the thunderhead", spr.CELL, 4),
                            ("storm cell, flickered", spr.CELL_DIM, 4)), box=(2, 2, 18, 18))
FR_BOLT = F.add(316, "lightning bolt", spr.BOLT, box=(1, 1, 5, 13))
FR_BLAST = blast_frames(317, spr.BLAST, "big blast")  # 317..320
FR_SHARD = F.add(321, "tumbling hull shard, then removed", spr.SHARD, duration=45)
FR_ARC = flicker(322, "electric arc", spr.ARC, 3)  # 322, 323

# --- row numbers of the other tables -------------------------------------------------------------

KITE, RIDER, SKIMMER, STATIC, BOMBER = range(95, 100)
LEAD, SQUALL, THUNDERHEAD = 101, 102, 103
TURRET, SPARK, WINGMAN, CELL, BOLT, BLAST, SHARD, ARC, LAUNCHED = range(340, 349)

KITE_AIMED, RIDER_FAN, SKIMMER_SPIRAL, TURRET_BURST, STATIC_RING, BOMBER_BOLTS, SPARK_SHOT, LEAD_PAIR = \
    range(150, 158)
SQUALL_VOLLEY, SQUALL_BOLTS, SQUALL_FURY, SQUALL_SWAY = 158, 159, 160, 161
THUNDER_VOLLEY, THUNDER_BOLTS, THUNDER_FURY, THUNDER_FURY_FAN, CELL_SHOT = range(162, 167)

DIVE_L, DIVE_R, KITE_HOLD, KITE_OUT_L, KITE_OUT_R = range(200, 205)
RIDER_AIM, RIDER_RUN = 205, 208  # 205..207 aim
SKIMMER_GOTO, SKIMMER_WAIT, SKIMMER_SWAY_R, SKIMMER_SWAY_L, SKIMMER_OUT = range(209, 214)
STATIC_DRIFT, TURRET_AIM = 214, 215
BOMBER_IN, BOMBER_CROSS, LEAD_IN, LEAD_BANK, LEAD_OUT = range(216, 221)
SQUALL_ENTER, SQUALL_ENGAGE, SQUALL_TRACK, SQUALL_ENRAGED, SQUALL_TRACK_FAST, SQUALL_SINK = range(221, 227)
THUNDER_ENTER, THUNDER_ENGAGE, THUNDER_TRACK, THUNDER_LAUNCH, THUNDER_FURY_MOVE, THUNDER_FURY_LAUNCH = \
    range(227, 233)
THUNDER_SINK, LAUNCHED_AIM, LAUNCHED_RUN, KITE_HOLD_R = 233, 234, 235, 236

STATIC_HALO, CORE_GLOW, BOLT_LINE, CELL_HALO = 44, 45, 46, 47

SHARD_BURST, BLAST_MEDIUM, BLAST_BIG = 87, 88, 89
SQUALL_CHAIN = 90  # 90..95
THUNDER_CHAIN = 96  # 96..102

SKIMMER_TURRET, BOMBER_SPARKS, LEAD_WINGMEN = 100, 101, 102  # 102, 103
SQUALL_TURRETS = 104  # 104, 105
THUNDER_CELLS = 106  # 106..109
ARCS, LAUNCH = 110, 111

STATIC_SPARKS, RAIN, HULL_CHIPS = 38, 39, 40

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

enemy(KITE, "gust kite: dives in, holds and fires", FR_KITE, 120)
acts(KITE, "gust kite", FR_KITE, debris=STATIC_SPARKS)
enemy(RIDER, "storm rider: turns at the ship, fans of bolts", FR_RIDER, 220, damage=8)
acts(RIDER, "storm rider", FR_RIDER, debris=STATIC_SPARKS)
enemy(SKIMMER, "cloud skimmer: hovers at a post, spirals, carries a turret", FR_SKIMMER, 420, damage=10, depth=14,
      linkRow=SKIMMER_TURRET, trackLayer=1, drawOrderOffset=-2)
acts(SKIMMER, "cloud skimmer", FR_SKIMMER, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     HULL_CHIPS, sound_slots.ARMOUR_HIT)
enemy(STATIC, "static orb: rings of sparks that sway", FR_STATIC, 260, circleRow=STATIC_HALO)
acts(STATIC, "static orb", FR_STATIC, debris=STATIC_SPARKS)
enemy(BOMBER, "thunder wing: drops bolts, spark orbs chase it", FR_BOMBER, 700, damage=12, depth=18,
      linkRow=BOMBER_SPARKS, trackLayer=1, drawOrderOffset=-2)
acts(BOMBER, "thunder wing", FR_BOMBER, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     HULL_CHIPS, sound_slots.ARMOUR_HIT)
enemy(LEAD, "wing lead: its two wingmen fly on when it falls", FR_LEAD, 360, damage=8, linkRow=LEAD_WINGMEN)
acts(LEAD, "wing lead", FR_LEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, HULL_CHIPS)
boss(SQUALL, "squall carrier, the mid-boss: two ion turrets, arcs at its damage stages", "squall carrier",
     FR_SQUALL, 12, 24, (SQUALL_CHAIN, a.BIG_BURST, FR_SQUALL_WRECK, SQUALL_ENRAGED, SQUALL_SINK, a.SHOCKWAVE),
     linkRow=SQUALL_TURRETS, stageLinkRow=ARCS, trackLayer=1, drawOrderOffset=-3)
boss(THUNDERHEAD, "thunderhead, the boss: a ring of storm cells turns about it, arcs at its damage stages",
     "thunderhead", FR_THUNDERHEAD, 16, 32,
     (THUNDER_CHAIN, a.BIG_BURST, FR_THUNDERHEAD_WRECK, THUNDER_FURY_MOVE, THUNDER_SINK, a.SHOCKWAVE),
     linkRow=THUNDER_CELLS, stageLinkRow=ARCS, circleRow=CORE_GLOW, drawOrderOffset=-3, drawingKind=2)

enemy(TURRET, "ion turret riding on a larger machine", FR_TURRET, 250, depth=8)
acts(TURRET, "ion turret", FR_TURRET, debris=STATIC_SPARKS)
enemy(SPARK, "spark orb: chases its thunder wing, hurts the ship", FR_SPARK, 100, damage=6, depth=8)
acts(SPARK, "spark orb", FR_SPARK, drop=0, debris=STATIC_SPARKS)
enemy(WINGMAN, "wingman: copies its lead's flight, and keeps it when the lead falls", FR_WINGMAN, 150)
acts(WINGMAN, "wingman", FR_WINGMAN, debris=STATIC_SPARKS)
enemy(CELL, "storm cell: orbits the thunderhead, fires bolts", FR_CELL, 400, damage=10, depth=12)
acts(CELL, "storm cell", FR_CELL, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     STATIC_SPARKS, sound_slots.BOSS_HIT)
bullet(BOLT, "lightning bolt", FR_BOLT, 6)
shows(BLAST, "big blast piece", FR_BLAST)
shows(SHARD, "hull shard piece", FR_SHARD)
shows(ARC, "electric arc crackling on a damaged boss", FR_ARC, "electric arc", drawOrderOffset=1)
enemy(LAUNCHED, "gust kite launched by the thunderhead: flies by its own steps", FR_KITE, 100, childDeath=NEVER_LED)
acts(LAUNCHED, "launched gust kite", FR_KITE, drop=0, debris=STATIC_SPARKS)

# --- shot patterns -------------------------------------------------------------------------------

aimed(KITE_AIMED, "one orb at the ship every 55 ticks", types.BULLET_ORB, 55, 90,
      soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(RIDER_FAN, "a bolt at the ship with four slower clones fanned about it, twice, then a pause", BOLT, 18, 60,
      repeats=2, reloadOrSound=160, soundOrModifier=CLONE_SLOW_FAN)
direct(SKIMMER_SPIRAL, "two orbs turned back further every volley by the repeats left", types.BULLET_ORB, 10, 14,
       turnPerBullet=128, extraBullets=1, repeats=14, reloadOrSound=60, soundOrModifier=TURN_MINUS_4R)
aimed(TURRET_BURST, "bursts of three at the ship from the turning barrel", types.BULLET_ROUND, 8, 65,
      muzzle=a.TURRET_MUZZLE, muzzleTurning=1, repeats=3, reloadOrSound=90, soundOrModifier=sound_slots.ENEMY_SHOT)
direct(STATIC_RING, "a ring of six sparks that sway as they fly", types.BULLET_ROUND, 70, 12, turnPerBullet=43,
       extraBullets=5, turnStep=13, soundOrModifier=CLONE_SWAY)
direct(BOMBER_BOLTS, "three bolts straight down, each with a faster and a slower copy", BOLT, 40, 22,
       baseTurn=-16, turnPerBullet=16, extraBullets=2, soundOrModifier=CLONE_FAST_SLOW)
aimed(SPARK_SHOT, "one round bullet at the ship every 90 ticks", types.BULLET_ROUND, 90, 85)
aimed(LEAD_PAIR, "a needle at the ship with a clone 8 to either side", types.BULLET_NEEDLE, 60, 65,
      soundOrModifier=CLONE_PAIR_8)
direct(SQUALL_VOLLEY, "squall volley part 1: a turning ring of ten orbs, then part 2 at once", types.BULLET_ORB, 0,
       11, nextRow=SQUALL_BOLTS, turnPerBullet=25, extraBullets=9, turnStep=-7)
aimed(SQUALL_BOLTS, "squall volley part 2: five bolts at the ship, a muzzle flash", BOLT, 75, 75,
      nextRow=SQUALL_VOLLEY, baseTurn=-24, turnPerBullet=12, extraBullets=4, ring=-a.MUZZLE_FLASH,
      soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(SQUALL_FURY, "squall fury: a three-way spiral turned further by the repeats left, then swaying sparks",
       types.BULLET_ROUND, 7, 16, turnPerBullet=85, extraBullets=2, repeats=36, reloadOrSound=50,
       queuedPattern=SQUALL_SWAY, soundOrModifier=TURN_PLUS_8R)
aimed(SQUALL_SWAY, "squall fury: bolts at the ship that come back as boomerangs, then the spiral", BOLT, 20, 80,
      repeats=3, reloadOrSound=40, queuedPattern=SQUALL_FURY, soundOrModifier=CLONE_BACK)
direct(THUNDER_VOLLEY, "thunderhead volley part 1: a turning ring of twelve orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=THUNDER_BOLTS, turnPerBullet=21, extraBullets=11, turnStep=5)
aimed(THUNDER_BOLTS, "thunderhead volley part 2: a bolt at the ship with six clones turned about it", BOLT, 45,
      80, nextRow=THUNDER_VOLLEY, reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_SPREAD_6)
direct(THUNDER_FURY, "thunderhead fury part 1: a two-way spiral turned back by the repeats left, a flash",
       types.BULLET_ORB, 6, 12, turnPerBullet=128, extraBullets=1, repeats=24,
       reloadOrSound=30, queuedPattern=THUNDER_FURY_FAN, ring=-a.MUZZLE_FLASH, soundOrModifier=TURN_MINUS_2R)
aimed(THUNDER_FURY_FAN, "thunderhead fury part 2: seven bolts at the ship, each with a clone pair, then the spiral",
      BOLT, 40, 70, baseTurn=-24, turnPerBullet=8, extraBullets=6, repeats=3, reloadOrSound=40,
      queuedPattern=THUNDER_FURY, soundOrModifier=CLONE_PAIR_8)
aimed(CELL_SHOT, "storm cell: a bolt at the ship every 70 ticks", BOLT, 70, 75)

# --- movement ------------------------------------------------------------------------------------

MV.add(DIVE_L, "kite from the left: dive in, braking to a stop over 50 ticks", delay=50, next=KITE_HOLD, vx=18,
       vy=24, ax=-36, ay=-48)
MV.add(DIVE_R, "kite from the right: dive in, braking to a stop over 50 ticks", delay=50, next=KITE_HOLD_R,
       vx=-18, vy=24, ax=36, ay=-48)
MV.add(KITE_HOLD, "kite from the left: hover 60 ticks firing orbs, then blown on to the right", delay=60,
       next=KITE_OUT_R, fire=KITE_AIMED)
MV.add(KITE_HOLD_R, "kite from the right: hover 60 ticks firing orbs, then blown on to the left", delay=60,
       next=KITE_OUT_L, fire=KITE_AIMED)
MV.add(KITE_OUT_L, "kite: blown away to the left, firing no more", vx=-8, vy=-4, ax=-40, maxSpeed=35,
       trigger=STOP_FIRING)
MV.add(KITE_OUT_R, "kite: blown away to the right, firing no more", vx=8, vy=-4, ax=40, maxSpeed=35,
       trigger=STOP_FIRING)
turning(RIDER_AIM, "storm rider: fly at 2.8 pixels a tick, turning toward the ship (%d of 3)", 3, 7, 28, 32,
        fire_at=1, fire=RIDER_FAN)
run(RIDER_RUN, "storm rider: hold the heading and ride the gust through", 35, 65, trigger=STOP_FIRING)
SKIMMER_POST_Y = 888  # go-to y 96 and 72 in turn
go_to(SKIMMER_GOTO, "skimmer: glide to a post at the right or the left (in turn), braking there",
      (888, SKIMMER_POST_Y), 1, speed=-60)
wait_at(SKIMMER_WAIT, "skimmer: wait until it stands at its post, then sway", 2, SKIMMER_SWAY_R, vx=888)
MV.add(SKIMMER_SWAY_R, "skimmer: sway right, firing spirals", delay=120, next=NEXT_ROW, vx=5, fire=SKIMMER_SPIRAL)
MV.add(SKIMMER_SWAY_L, "skimmer: sway left", delay=120, next=NEXT_ROW, vx=-5)
MV.add(SKIMMER_OUT, "skimmer: climb away, firing no more", vy=-5, ay=-30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(STATIC_DRIFT, "static orb: drift down with a slow wobble", vy=8, vxSpread=4, spin=20)
turn_to_ship(TURRET_AIM)
MV.add(BOMBER_IN, "thunder wing: sink in, braking over 80 ticks", delay=80, next=NEXT_ROW, vy=25, ay=-31,
       fire=BOMBER_BOLTS)
MV.add(BOMBER_CROSS, "thunder wing: cross the field slowly, dropping bolts", vx=6, vy=3, ax=4, maxSpeed=18)
MV.add(LEAD_IN, "wing lead: swoop in", delay=60, next=NEXT_ROW, vy=30, ay=-30, fire=LEAD_PAIR)
MV.add(LEAD_BANK, "wing lead: bank across the field", delay=100, next=NEXT_ROW, vx=18, vy=4)
MV.add(LEAD_OUT, "wing lead: climb away", vx=KEEP, vy=-10, ay=-30, maxSpeed=40, trigger=STOP_FIRING)
SQUALL_POST = (154, 34)
go_to(SQUALL_ENTER, "squall: come in to its post and brake to a stop there", SQUALL_POST, 96)
MV.add(SQUALL_ENGAGE, "squall: halt and open fire", delay=1, next=NEXT_ROW, fire=SQUALL_VOLLEY)
steer(SQUALL_TRACK, "squall: steer gently after the ship", 60, 850, 11, SQUALL_TRACK)
steer(SQUALL_ENRAGED, "squall at its last stage: its fury, steering harder", 45, 880, 16, NEXT_ROW, fire=SQUALL_FURY,
      shrapnelRow=STATIC_SPARKS)
steer(SQUALL_TRACK_FAST, "squall at its last stage: steer hard after the ship", 45, 880, 16, SQUALL_TRACK_FAST)
MV.add(SQUALL_SINK, "squall wreck: fall slowly", vy=3, ay=6, maxSpeed=12)
THUNDER_POST = (144, 40)
THUNDER_TURN = 8  # tenths of a 256th a tick: the ring of cells turns once in 320 ticks
go_to(THUNDER_ENTER, "thunderhead: roll in to its post and brake there, its cells turning", THUNDER_POST, 120,
      spin=THUNDER_TURN)
TURNING_ON = dict(heading=KEEP, spin=KEEP)  # the ring of cells keeps turning
MV.add(THUNDER_ENGAGE, "thunderhead: halt and open fire", delay=1, next=NEXT_ROW, fire=THUNDER_VOLLEY, **TURNING_ON)
steer(THUNDER_TRACK, "thunderhead: drift after the ship", 90, 830, 7, NEXT_ROW, **TURNING_ON)
steer(THUNDER_LAUNCH, "thunderhead: drift after the ship and loose two kites", 90, 830, 7, THUNDER_TRACK,
      linkRow=LAUNCH, **TURNING_ON)
steer(THUNDER_FURY_MOVE, "thunderhead at its last stage: its fury, the cells turning the other way faster", 70, 860,
      12, NEXT_ROW, heading=KEEP, spin=-2 * THUNDER_TURN, fire=THUNDER_FURY, shrapnelRow=STATIC_SPARKS)
steer(THUNDER_FURY_LAUNCH, "thunderhead at its last stage: steer and loose kites", 70, 860, 12, THUNDER_FURY_MOVE,
      linkRow=LAUNCH, **TURNING_ON)
MV.add(THUNDER_SINK, "thunderhead wreck: fall slowly", vy=2, ay=4, maxSpeed=9)
turn_step(LAUNCHED_AIM, "launched kite: fly at 2 pixels a tick, turning toward the ship", 16, 20, 30)
run(LAUNCHED_RUN, "launched kite: speed up along its heading", 40, 40)

# --- rings ---------------------------------------------------------------------------------------

halo(STATIC_HALO, "a crackling lime halo round a static orb", "lime5", 58, jitter=2)
THUNDER_CORE = (56, 48)
glow(CORE_GLOW, "a white-blue glow round the thunderhead's eye", THUNDER_CORE, "cyan7", 110, nextRow=BOLT_LINE)
beam(BOLT_LINE, "a turning line of lightning across the thunderhead's eye",
     (THUNDER_CORE[0] - 24, THUNDER_CORE[1], THUNDER_CORE[0] + 24, THUNDER_CORE[1]), "white", 40, inFront=IN_FRONT)
halo(CELL_HALO, "a flickering cyan halo round a storm cell", "cyan6", 66)

# --- explosions ----------------------------------------------------------------------------------

tumbling(SHARD_BURST, "four hull shards tumbling out", SHARD)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then shards", SHARD_BURST, HULL_CHIPS)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, a.SHOCKWAVE, a.BIG_BURST,
          a.BLAST_RING)
FIRE_LOOK = ((BLAST, types.FIREBALL), (a.BIG_BURST, STATIC_SPARKS))  # the chains' big and small pieces, shrapnel
burning_chain(SQUALL_CHAIN, [0, 16, 34, 54, 78, 104], ((60, 40), {0, 104}) + FIRE_LOOK, a.BLAST_RING,
              wreck="falling wreck")
burning_chain(THUNDER_CHAIN, [0, 16, 34, 56, 84, 120, 170], ((80, 70), {0, 84, 170}) + FIRE_LOOK, BLAST_BIG,
              wreck="falling wreck")

# --- links ---------------------------------------------------------------------------------------

part(SKIMMER_TURRET, "the skimmer's ion turret, moving with it", TURRET, (10, 6), last=True, hp=10,
     moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=90, fireDelay=70)
LK.add(BOMBER_SPARKS, "three spark orbs that chase the thunder wing", offsetX=CENTRE, offsetY=CENTRE, type=SPARK,
       hp=4, links=2, spreadX=40, spreadY=20, basePattern=SPARK_SHOT, reloadDelay=90, fireDelay=80, mode=CHASE)
for k, (x, side) in enumerate(((-18, "left"), (26, "right"))):
    LK.add(LEAD_WINGMEN + k, "wingman on the lead's %s: copies its flight and flies on when it falls" % side,
           offsetX=x, offsetY=-10, type=WINGMAN, hp=3, next=NEXT_ROW if k == 0 else 0, mode=COPY_SURVIVES)
for k, (x, delay) in enumerate(((16, 100), (60, 125))):
    part(SQUALL_TURRETS + k, "squall ion turret %d" % (k + 1), TURRET, (x, 24), last=k == 1, hp=16, moveRow=TURRET_AIM,
         basePattern=TURRET_BURST, reloadDelay=80, fireDelay=delay, group=GROUP_MIDBOSS_PARTS)
THUNDER_HALF = 56  # the thunderhead's half size: its picture is 112 square
CELL_HALF = 10
CELL_PLACES = ((CELL_RADIUS, 0), (0, CELL_RADIUS), (-CELL_RADIUS, 0), (0, -CELL_RADIUS))
for k, (ox, oy) in enumerate(CELL_PLACES):
    LK.add(THUNDER_CELLS + k, "storm cell %d held in a ring about the thunderhead, turning with its heading" % (k + 1),
           offsetX=THUNDER_HALF - CELL_HALF + ox, offsetY=THUNDER_HALF - CELL_HALF + oy, type=CELL, hp=55,
           basePattern=CELL_SHOT, reloadDelay=70, fireDelay=90 + 20 * k,
           next=NEXT_ROW if k < len(CELL_PLACES) - 1 else 0, mode=RIGID, group=GROUP_BOSS_PARTS)
stage_fires(ARCS, "two arcs crackling anywhere on a boss (at each damage stage)", ARC)
LK.add(LAUNCH, "two gust kites loosed from the thunderhead", offsetX=46, offsetY=86, vy=10, type=LAUNCHED, hp=3,
       links=1, moveRow=LAUNCHED_AIM, spreadX=24)

# --- shrapnel ------------------------------------------------------------------------------------

glowing(STATIC_SPARKS, "lime and white static sparks with a glow", GLOWING_SPARKS, ("white", "lime7", "lime5", "teal4"),
        "lime5", lifeRange=14, lifeBase=8)
RAIN_SPRAY = dict(xRange=10, xBase=5, yRange=20, yBase=0, zRange=4, zBase=2, shapeRange=2, lifeRange=10, lifeBase=10,
                  addScrollSpeed=1, count=8, cyclePeriod=5)
particles(RAIN, "rain spray off a hull", RAIN_SPRAY, ("ice7", "ice6", "ice5", "ice4"))
particles(HULL_CHIPS, "teal hull chips scattering from a wreck", CHIP_SCATTER, ("teal7", "teal5", "teal3", "teal1"),
          next=RAIN)


def tables():
    """Level E adds its rows to the shared tables; it writes no file of its own."""
    return []
