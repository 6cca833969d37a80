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
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shrapnel, sound_slots
from kivcontent.tables import level_a as a
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.level_a import acts, aimed, decoration, direct, enemy
from kivcontent.tables.level_d import BRAKE, CENTRE, FOLLOW, FOLLOWED_Z, GO_TO, KEEP, NEVER_LED, SCROLL, WAIT, Z_ZERO

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
MV, CI, EX, LK, SP = moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

AIM, STOP_FIRING, STEER_SHIP, ROTATE_ON = a.AIM, a.STOP_FIRING, a.STEER_SHIP, a.ROTATE_ON
MOVES_WITH_HEAD, IN_FRONT = a.LINK_MOVES_WITH_HEAD, a.IN_FRONT
RANDOM_IN_BOX, RANDOM_ANGLE = a.RANDOM_IN_BOX, a.RANDOM_ANGLE
COPY_SURVIVES, CHASE, RIGID = 1, 7, 9  # link modes
CELL_RADIUS = 62
# Clone modifiers and turn codes (ShotDef soundOrModifier).
CLONE_PAIR_8, CLONE_SLOW_FAN, CLONE_SPREAD_6, CLONE_FAST_SLOW, CLONE_SWAY = 980, 967, 978, 996, 982
CLONE_BACK = 984
TURN_MINUS_4R, TURN_PLUS_8R, TURN_MINUS_2R = 892, 891, 893

# --- frames -------------------------------------------------------------------------------------

FR_KITE = F.add(300, "gust kite", spr.KITE, box=(2, 2, 18, 16))
FR_RIDER = F.add(301, "storm rider", spr.RIDER, box=(4, 3, 18, 19))
FR_SKIMMER = F.add(302, "cloud skimmer", spr.SKIMMER, box=(3, 3, 33, 24))
FR_STATIC = F.add(303, "static orb, charged", spr.STATIC, duration=6, next=304, box=(3, 3, 15, 15))
F.add(304, "static orb, flickered", spr.STATIC_DIM, duration=6, next=FR_STATIC, box=(3, 3, 15, 15))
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
FR_CELL = F.add(314, "storm cell orbiting the thunderhead", spr.CELL, duration=4, next=315, box=(2, 2, 18, 18))
F.add(315, "storm cell, flickered", spr.CELL_DIM, duration=4, next=FR_CELL, box=(2, 2, 18, 18))
FR_BOLT = F.add(316, "lightning bolt", spr.BOLT, box=(1, 1, 5, 13))
FR_BLAST = F.add(317, "big blast, swelling", spr.BLAST, duration=4, next=NEXT_ROW)
F.add(318, "big blast, full", spr.BLAST + 1, duration=5, next=NEXT_ROW)
F.add(319, "big blast, cooling", spr.BLAST + 2, duration=6, next=NEXT_ROW)
F.add(320, "big blast, smoke; then the piece is removed", spr.BLAST + 3, duration=8)
FR_SHARD = F.add(321, "tumbling hull shard, then removed", spr.SHARD, duration=45)
FR_ARC = F.add(322, "electric arc", spr.ARC, duration=3, next=323)
F.add(323, "electric arc, flickered", spr.ARC + 1, duration=3, next=FR_ARC)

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
enemy(SQUALL, "squall carrier, the mid-boss: two ion turrets, arcs at its damage stages", FR_SQUALL, 999, damage=12,
      depth=24, linkRow=SQUALL_TURRETS, stageLinkRow=ARCS, trackLayer=1, drawOrderOffset=-3)
acts(SQUALL, "squall carrier", FR_SQUALL, SQUALL_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_SQUALL_WRECK, stageTwoMove=SQUALL_ENRAGED,
     dyingMove=SQUALL_SINK, deathCircle=a.SHOCKWAVE)
TD.add(THUNDERHEAD, "thunderhead, the boss: a ring of storm cells turns about it, arcs at its damage stages",
       referenceFrame=FR_THUNDERHEAD, collisionKind=a.TOUCHES_SHIP, damage=16, depth=32, scoreValue=999,
       shootable=1, travelTime=100, homingTarget=1, linkRow=THUNDER_CELLS, stageLinkRow=ARCS,
       circleRow=CORE_GLOW, drawOrderOffset=-3, drawingKind=2)
acts(THUNDERHEAD, "thunderhead", FR_THUNDERHEAD, THUNDER_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_THUNDERHEAD_WRECK, stageTwoMove=THUNDER_FURY_MOVE,
     dyingMove=THUNDER_SINK, deathCircle=a.SHOCKWAVE)

enemy(TURRET, "ion turret riding on a larger machine", FR_TURRET, 250, depth=8)
acts(TURRET, "ion turret", FR_TURRET, debris=STATIC_SPARKS)
enemy(SPARK, "spark orb: chases its thunder wing, hurts the ship", FR_SPARK, 100, damage=6, depth=8)
acts(SPARK, "spark orb", FR_SPARK, drop=0, debris=STATIC_SPARKS)
enemy(WINGMAN, "wingman: copies its lead's flight, and keeps it when the lead falls", FR_WINGMAN, 150)
acts(WINGMAN, "wingman", FR_WINGMAN, debris=STATIC_SPARKS)
enemy(CELL, "storm cell: orbits the thunderhead, fires bolts", FR_CELL, 400, damage=10, depth=12)
acts(CELL, "storm cell", FR_CELL, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     STATIC_SPARKS, sound_slots.BOSS_HIT)
types.bullet(BOLT, "lightning bolt", FR_BOLT, 6)
TA.add(BOLT, "lightning bolt", defaultFrame=FR_BOLT)
for number, comment, frame in ((BLAST, "big blast piece", FR_BLAST), (SHARD, "hull shard piece", FR_SHARD)):
    decoration(number, comment, frame)
    TA.add(number, comment, defaultFrame=frame)
decoration(ARC, "electric arc crackling on a damaged boss", FR_ARC, drawOrderOffset=1)
TA.add(ARC, "electric arc", defaultFrame=FR_ARC)
TD.add(LAUNCHED, "gust kite launched by the thunderhead: flies by its own steps", referenceFrame=FR_KITE,
       collisionKind=a.TOUCHES_SHIP, damage=6, depth=10, scoreValue=100, shootable=1, travelTime=100,
       homingTarget=1, childDeath=NEVER_LED)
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
for k in range(3):
    MV.add(RIDER_AIM + k, "storm rider: fly at 2.8 pixels a tick, turning toward the ship (%d of 3)" % (k + 1),
           delay=7, next=NEXT_ROW, vy=28, heading=AIM, spin=32, rotateVelocity=ROTATE_ON,
           fire=RIDER_FAN if k == 1 else 0)
MV.add(RIDER_RUN, "storm rider: hold the heading and ride the gust through", vx=KEEP, vy=KEEP, heading=KEEP,
       ay=35, maxSpeed=65, trigger=STOP_FIRING)
SKIMMER_POST_Y = 888  # go-to y 96 and 72 in turn
MV.add(SKIMMER_GOTO, "skimmer: glide to a post at the right or the left (in turn), braking there", delay=1,
       next=NEXT_ROW, vx=888, vy=SKIMMER_POST_Y, vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-60, mode=GO_TO)
MV.add(SKIMMER_WAIT, "skimmer: wait until it stands at its post, then sway", delay=2, next=SKIMMER_WAIT, vx=888,
       mode=WAIT, waitRowOrScroll=SKIMMER_SWAY_R)
MV.add(SKIMMER_SWAY_R, "skimmer: sway right, firing spirals", delay=120, next=NEXT_ROW, vx=5, fire=SKIMMER_SPIRAL)
MV.add(SKIMMER_SWAY_L, "skimmer: sway left", delay=120, next=NEXT_ROW, vx=-5)
MV.add(SKIMMER_OUT, "skimmer: climb away, firing no more", vy=-5, ay=-30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(STATIC_DRIFT, "static orb: drift down with a slow wobble", vy=8, vxSpread=4, spin=20)
MV.add(TURRET_AIM, "turret: turn 3 toward the ship every 4 ticks", delay=4, next=TURRET_AIM, heading=AIM, spin=30)
MV.add(BOMBER_IN, "thunder wing: sink in, braking over 80 ticks", delay=80, next=NEXT_ROW, vy=25, ay=-31,
       fire=BOMBER_BOLTS)
MV.add(BOMBER_CROSS, "thunder wing: cross the field slowly, dropping bolts", vx=6, vy=3, ax=4, maxSpeed=18)
MV.add(LEAD_IN, "wing lead: swoop in", delay=60, next=NEXT_ROW, vy=30, ay=-30, fire=LEAD_PAIR)
MV.add(LEAD_BANK, "wing lead: bank across the field", delay=100, next=NEXT_ROW, vx=18, vy=4)
MV.add(LEAD_OUT, "wing lead: climb away", vx=KEEP, vy=-10, ay=-30, maxSpeed=40, trigger=STOP_FIRING)
SQUALL_POST = (154, 34)
MV.add(SQUALL_ENTER, "squall: come in to its post and brake to a stop there", delay=96, next=NEXT_ROW,
       vx=SQUALL_POST[0], vy=SQUALL_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(SQUALL_ENGAGE, "squall: halt and open fire", delay=1, next=NEXT_ROW, fire=SQUALL_VOLLEY)
MV.add(SQUALL_TRACK, "squall: steer gently after the ship", delay=60, next=SQUALL_TRACK, vx=KEEP, vy=KEEP, ax=850,
       maxSpeed=11, steeringTarget=STEER_SHIP)
MV.add(SQUALL_ENRAGED, "squall at its last stage: its fury, steering harder", delay=45, next=NEXT_ROW, vx=KEEP,
       vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP, fire=SQUALL_FURY, shrapnelRow=STATIC_SPARKS)
MV.add(SQUALL_TRACK_FAST, "squall at its last stage: steer hard after the ship", delay=45, next=SQUALL_TRACK_FAST,
       vx=KEEP, vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP)
MV.add(SQUALL_SINK, "squall wreck: fall slowly", vy=3, ay=6, maxSpeed=12)
THUNDER_POST = (144, 40)
THUNDER_TURN = 8  # tenths of a 256th a tick: the ring of cells turns once in 320 ticks
MV.add(THUNDER_ENTER, "thunderhead: roll in to its post and brake there, its cells turning", delay=120,
       next=NEXT_ROW, vx=THUNDER_POST[0], vy=THUNDER_POST[1], vz=BRAKE, spin=THUNDER_TURN, ax=KEEP, ay=KEEP,
       gotoSpeed=-50, mode=GO_TO)
MV.add(THUNDER_ENGAGE, "thunderhead: halt and open fire", delay=1, next=NEXT_ROW, heading=KEEP, spin=KEEP,
       fire=THUNDER_VOLLEY)
MV.add(THUNDER_TRACK, "thunderhead: drift after the ship", delay=90, next=NEXT_ROW, vx=KEEP, vy=KEEP,
       heading=KEEP, spin=KEEP, ax=830,
       maxSpeed=7, steeringTarget=STEER_SHIP)
MV.add(THUNDER_LAUNCH, "thunderhead: drift after the ship and loose two kites", delay=90, next=THUNDER_TRACK,
       vx=KEEP, vy=KEEP, heading=KEEP, spin=KEEP, ax=830, maxSpeed=7, steeringTarget=STEER_SHIP,
       linkRow=LAUNCH)
MV.add(THUNDER_FURY_MOVE, "thunderhead at its last stage: its fury, the cells turning the other way faster",
       delay=70, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP, spin=-2 * THUNDER_TURN, ax=860, maxSpeed=12,
       steeringTarget=STEER_SHIP, fire=THUNDER_FURY, shrapnelRow=STATIC_SPARKS)
MV.add(THUNDER_FURY_LAUNCH, "thunderhead at its last stage: steer and loose kites", delay=70,
       next=THUNDER_FURY_MOVE, vx=KEEP, vy=KEEP, heading=KEEP, spin=KEEP, ax=860, maxSpeed=12,
       steeringTarget=STEER_SHIP, linkRow=LAUNCH)
MV.add(THUNDER_SINK, "thunderhead wreck: fall slowly", vy=2, ay=4, maxSpeed=9)
MV.add(LAUNCHED_AIM, "launched kite: fly at 2 pixels a tick, turning toward the ship", delay=16, next=NEXT_ROW,
       vy=20, heading=AIM, spin=30, rotateVelocity=ROTATE_ON)
MV.add(LAUNCHED_RUN, "launched kite: speed up along its heading", vx=KEEP, vy=KEEP, heading=KEEP, ay=40,
       maxSpeed=40)

# --- rings ---------------------------------------------------------------------------------------

CI.add(STATIC_HALO, "a crackling lime halo round a static orb", x=CENTRE, y=CENTRE, outline=index("lime5"),
       radius=58, lifetime=circles.ENDLESS, jitter=2)
THUNDER_CORE = (56, 48)
CI.add(CORE_GLOW, "a white-blue glow round the thunderhead's eye", x=THUNDER_CORE[0], y=THUNDER_CORE[1],
       outline=index("cyan7"), radius=110, lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT,
       nextRow=BOLT_LINE)
CI.add(BOLT_LINE, "a turning line of lightning across the thunderhead's eye", x=THUNDER_CORE[0] - 24,
       y=THUNDER_CORE[1], outline=THUNDER_CORE[0] + 24, fill=THUNDER_CORE[1], radius=index("white"),
       lifetime=circles.ENDLESS, inFront=IN_FRONT, kind=1, lineTurn=40, lineTranslucent=1)
CI.add(CELL_HALO, "a flickering cyan halo round a storm cell", x=CENTRE, y=CENTRE, outline=index("cyan6"),
       radius=66, lifetime=circles.ENDLESS, jitter=1)

# --- explosions ----------------------------------------------------------------------------------

EX.add(SHARD_BURST, "four hull shards tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8, vx=-10,
       vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=SHARD, pieces=3,
       frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then shards", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=16,
       ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL, next=SHARD_BURST,
       shrapnelRow=HULL_CHIPS, circleOrShake=-2)
EX.add(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE, z=Z_ZERO,
       type=BLAST, circleOrShake=a.SHOCKWAVE, shrapnelRow=a.BIG_BURST, next=a.BLAST_RING)


def burning_chain(first, delays, spread, big_at, last_next):
    """Rows first.. : fireballs or big blasts over the falling wreck after each delay, following it; the last
    row names last_next, which bursts at the moment of death. The wreck's frames outlast the longest delay."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "falling wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1],
               type=BLAST if big else types.FIREBALL, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=a.BIG_BURST if big else STATIC_SPARKS, circleOrShake=-4 if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)


burning_chain(SQUALL_CHAIN, [0, 16, 34, 54, 78, 104], (60, 40), {0, 104}, a.BLAST_RING)
burning_chain(THUNDER_CHAIN, [0, 16, 34, 56, 84, 120, 170], (80, 70), {0, 84, 170}, BLAST_BIG)

# --- links ---------------------------------------------------------------------------------------

LK.add(SKIMMER_TURRET, "the skimmer's ion turret, moving with it", offsetX=10, offsetY=6, type=TURRET, hp=10,
       moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=90, fireDelay=70, mode=MOVES_WITH_HEAD)
LK.add(BOMBER_SPARKS, "three spark orbs that chase the thunder wing", offsetX=CENTRE, offsetY=CENTRE, type=SPARK,
       hp=4, links=2, spreadX=40, spreadY=20, basePattern=SPARK_SHOT, reloadDelay=90, fireDelay=80, mode=CHASE)
for k, (x, side) in enumerate(((-18, "left"), (26, "right"))):
    LK.add(LEAD_WINGMEN + k, "wingman on the lead's %s: copies its flight and flies on when it falls" % side,
           offsetX=x, offsetY=-10, type=WINGMAN, hp=3, next=NEXT_ROW if k == 0 else 0, mode=COPY_SURVIVES)
for k, (x, delay) in enumerate(((16, 100), (60, 125))):
    LK.add(SQUALL_TURRETS + k, "squall ion turret %d" % (k + 1), offsetX=x, offsetY=24, type=TURRET, hp=16,
           moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=delay,
           next=NEXT_ROW if k == 0 else 0, mode=MOVES_WITH_HEAD, group=GROUP_MIDBOSS_PARTS)
THUNDER_HALF = 56  # the thunderhead's half size: its picture is 112 square
CELL_HALF = 10
CELL_PLACES = ((CELL_RADIUS, 0), (0, CELL_RADIUS), (-CELL_RADIUS, 0), (0, -CELL_RADIUS))
for k, (ox, oy) in enumerate(CELL_PLACES):
    LK.add(THUNDER_CELLS + k, "storm cell %d held in a ring about the thunderhead, turning with its heading" % (k + 1),
           offsetX=THUNDER_HALF - CELL_HALF + ox, offsetY=THUNDER_HALF - CELL_HALF + oy, type=CELL, hp=55,
           basePattern=CELL_SHOT, reloadDelay=70, fireDelay=90 + 20 * k,
           next=NEXT_ROW if k < len(CELL_PLACES) - 1 else 0, mode=RIGID, group=GROUP_BOSS_PARTS)
LK.add(ARCS, "two arcs crackling anywhere on a boss (at each damage stage)", type=ARC, links=1,
       spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, mode=MOVES_WITH_HEAD)
LK.add(LAUNCH, "two gust kites loosed from the thunderhead", offsetX=46, offsetY=86, vy=10, type=LAUNCHED, hp=3,
       links=1, moveRow=LAUNCHED_AIM, spreadX=24)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(STATIC_SPARKS, "lime and white static sparks with a glow", xRange=50, xBase=25, yRange=50, yBase=25,
       zRange=10, zBase=5, runs=[("firstColour", shrapnel.colours("white", "lime7", "lime5", "teal4"))],
       shapeRange=2, lifeRange=14, lifeBase=8, addScrollSpeed=1, count=14, cyclePeriod=3, sparkle=3,
       drawGroup=IN_FRONT, glowRange=12, glowColour=index("lime5"), glowBase=2)
SP.add(RAIN, "rain spray off a hull", xRange=10, xBase=5, yRange=20, yBase=0, zRange=4, zBase=2,
       runs=[("firstColour", shrapnel.colours("ice7", "ice6", "ice5", "ice4"))], shapeRange=2, lifeRange=10,
       lifeBase=10, addScrollSpeed=1, count=8, cyclePeriod=5)
SP.add(HULL_CHIPS, "teal hull chips scattering from a wreck", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20,
       zBase=5, gravity=8, runs=[("firstColour", shrapnel.colours("teal7", "teal5", "teal3", "teal1"))],
       shapeRange=4, lifeRange=20, lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT,
       next=RAIN)


def tables():
    """Level E adds its rows to the shared tables; it writes no file of its own."""
    return []
