"""Level A's rows of every definition table: the salvage fleet, the station's warden, their patterns and effects.

Rows are grouped by what they make (frames, thing types and actions, shot
patterns, movement steps, rings, explosions, links, shrapnel) and numbered
in blocks kept apart from the rows the engine names: frames 100..,
thing types 140..160 (and 111, level A's Chain-mode bullet), shots 30..59,
movement 20..79, rings 10.., explosions 10..36, links 10..39, shrapnel 10...
All numbers are constants here, so the rows may name each other in any
order; the level script (levels/level_a.py) names them the same way.

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent import sprites as spr
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shots, shrapnel, sound_slots
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
SH, MV, CI, EX, LK, SP = shots.TABLE, moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

# Engine codes used below.
AT_SHIP = 700
CENTRE = 888
Z_ZERO = 888
RANDOM_IN_BOX = 888  # link spreads: anywhere on the head's hit box
KEEP = 702
AIM = 700
AIM_SNAP = 703
GO_TO = 998
BRAKE = 999  # go-to c5: keep z and brake to a stop at the point
STOP_FIRING = 999
STEER_SHIP = 2
ROTATE_ON = 2
RANDOM_ANGLE = 888
LINK_MOVES_WITH_HEAD = 2
LINK_SNAKE = 5
LINK_FREE = 3  # a link mode without a rule: it moves by its own steps, and dies with its head
TOUCHES_SHIP = types.TOUCHES_SHIP
NEVER_OFF_SCREEN = types.NEVER_OFF_SCREEN
ONLY_FAR_BELOW = 4
CLONE_PAIR_12 = 969
CLONE_FASTER = 973
CLONE_TRAIL = 976
CLONE_PAIR_32 = 979
CLONE_STRETCH = 988
IN_FRONT = 1

# --- frames -------------------------------------------------------------------------------------

FR_GUNSHIP = F.add(100, "salvage gunship", spr.A_GUNSHIP, box=(3, 3, 29, 26))
FR_MINE = F.add(101, "orbital mine, eye lit", spr.A_MINE, duration=14, next=102, box=(4, 4, 16, 16))
F.add(102, "orbital mine, eye dim", spr.A_MINE_DIM, duration=14, next=FR_MINE, box=(4, 4, 16, 16))
FR_LANCER = F.add(103, "lancer", spr.A_LANCER, box=(6, 2, 18, 22))
FR_TUG = F.add(104, "salvage carrier", spr.A_TUG, box=(4, 3, 44, 38))
FR_TURRET = F.add(105, "gun turret", spr.A_TURRET, box=(3, 1, 13, 13))
FR_SNAKE_HEAD = F.add(106, "serpent head", spr.A_SNAKE_HEAD, box=(3, 2, 17, 18))
# Serpent parts copy the position of the part ahead; drawn 2 pixels in, a 16-pixel ring is centred on the
# 20-pixel head's track.
FR_SNAKE_SEGMENT = F.add(107, "serpent body ring", spr.A_SNAKE_SEGMENT, box=(1, 1, 15, 15), offset=(2, 2))
FR_SNAKE_SPACER = F.add(108, "serpent spacer: invisible, keeps the rings apart", spr.BLANK)
SNAKE_LIFE = 900
LIFE_COMMAND = 4
FR_SNAKE_ROOT = F.add(109, "serpent root: invisible, its life ends the serpent", spr.BLANK, command=LIFE_COMMAND,
                      param=SNAKE_LIFE)
FR_CRAWLER = F.add(110, "salvage crawler (mid-boss)", spr.A_CRAWLER, box=(10, 4, 70, 52))
FR_CRAWLER_WRECK = F.add(111, "crawler wreck while it burns, then gone", spr.A_CRAWLER_WRECK, duration=130)
FR_WARDEN = F.add(112, "core warden (boss)", spr.A_WARDEN, box=(24, 4, 88, 80))
FR_WARDEN_WRECK = F.add(113, "warden wreck while it burns, then gone", spr.A_WARDEN_WRECK, duration=200)
FR_POD = F.add(114, "warden cannon pod", spr.A_POD, box=(3, 1, 25, 24))
FR_PLASMA = F.add(115, "plasma ball", spr.A_PLASMA, box=(2, 2, 8, 8))
FR_BLAST = F.add(116, "big blast, swelling", spr.A_BLAST, duration=4, next=NEXT_ROW)
F.add(117, "big blast, full", spr.A_BLAST + 1, duration=5, next=NEXT_ROW)
F.add(118, "big blast, cooling", spr.A_BLAST + 2, duration=6, next=NEXT_ROW)
F.add(119, "big blast, smoke; then the piece is removed", spr.A_BLAST + 3, duration=8)
FR_DEBRIS = F.add(120, "tumbling plate fragment, then removed", spr.A_DEBRIS, duration=45)
FR_FLAME = F.add(121, "vent fire", spr.A_FLAME, duration=5, next=122)
F.add(122, "vent fire, flickered", spr.A_FLAME + 1, duration=5, next=FR_FLAME)

# --- row numbers of the other tables -------------------------------------------------------------

# Thing types.
CHAIN_BULLET = 111  # the engine's Chain-mode emitter type on level A
GUNSHIP, MINE, LANCER, TUG, TURRET = 140, 141, 142, 143, 144
SNAKE_HEAD, SNAKE_SEGMENT, SNAKE_SPACER, SNAKE_ROOT = 145, 146, 147, 148
CRAWLER, WARDEN, POD, PLASMA, BLAST, DEBRIS, FLAME = 149, 150, 151, 152, 153, 154, 160

# Shot patterns.
AIMED, AIMED_ORB, FAN3, FAN5_FIXED, RING_SPIN, CLONE_TRIPLE, SNAKE_STREAM, TURRET_BURST = range(30, 38)
CRAWLER_VOLLEY, CRAWLER_VOLLEY_FAN, CRAWLER_SPIRAL, CRAWLER_PLASMA = 40, 41, 42, 43
WARDEN_VOLLEY, WARDEN_VOLLEY_PLASMA, WARDEN_FURY, WARDEN_FURY_FAN, POD_SWEEP = 45, 46, 47, 48, 49

# Movement steps.
TRAIN_L_IN, TRAIN_L_HOLD, TRAIN_L_OUT, TRAIN_R_IN, TRAIN_R_HOLD, TRAIN_R_OUT = range(20, 26)
LINE_IN, LINE_HOLD, LINE_OUT = 26, 27, 28
BLUE_IN, BLUE_HOLD, BLUE_OUT = 29, 30, 31
FIGHTER_AIM, FIGHTER_RUN = 32, 36  # 32..35 aim, 36 runs
GUNSHIP_IN, GUNSHIP_HOVER_R, GUNSHIP_HOVER_L, GUNSHIP_OUT, GUNSHIP_HOVER_R5, GUNSHIP_IN_B = 37, 38, 39, 40, 41, 70
MINE_DRIFT = 42
LANCER_IN, LANCER_AIM, LANCER_DIVE = 43, 44, 45
TUG_IN, TUG_CRUISE_R, TUG_CRUISE_L, TUG_OUT = 46, 47, 48, 49
TURRET_AIM = 50
SNAKE_ENTER, SNAKE_SWING_L, SNAKE_SWING_R = 51, 52, 53
CRAWLER_ENTER, CRAWLER_ENGAGE, CRAWLER_TRACK, CRAWLER_ENRAGED, CRAWLER_TRACK_FAST, CRAWLER_SINK = range(54, 60)
WARDEN_ENTER, WARDEN_ENGAGE, WARDEN_TRACK, WARDEN_LAUNCH, WARDEN_FURY_MOVE, WARDEN_FURY_LAUNCH = range(60, 66)
WARDEN_SINK, MINION_AIM, MINION_AIM_2, MINION_RUN = 66, 67, 68, 69

# Rings.
MUZZLE_FLASH, SHOCKWAVE, MINE_HALO, CORE_GLOW = 10, 11, 12, 13

# Explosions.
DEBRIS_BURST, BLAST_MEDIUM, BLAST_BIG, BLAST_RING = 10, 11, 12, 13
MIDBOSS_CHAIN = 20  # 20..26
BOSS_CHAIN = 27  # 27..35
MINION_LAUNCH = 36

# Links.
TUG_TURRET = 10
CRAWLER_TURRETS = 11  # 11, 12
SNAKE_BODY = 13  # 13..25
SNAKE_RINGS = 6
SNAKE_SPACERS = 7  # spacers between rings: each part trails the next by one tick
WARDEN_PARTS = 26  # 26..29
WARDEN_FLAMES, CRAWLER_FLAMES = 30, 31

# Shrapnel.
METAL, BLUE_SPARKS, BIG_BURST, SMOKE = 10, 11, 12, 13

# Groups (spawn and link c29): the waves, and each boss with its parts.
GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------


def enemy(number, comment, frame, score, damage=6, depth=10, **cells):
    return TD.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=depth,
                  scoreValue=score, shootable=1, travelTime=100, homingTarget=1, **cells)


def decoration(number, comment, frame, **cells):
    """A thing that only shows: it touches nothing and the engine may reuse its slot when the table is full."""
    return TD.add(number, comment, referenceFrame=frame, offscreenRule=NEVER_OFF_SCREEN, **cells)


def acts(number, comment, frame, blast=explosions.SMALL, drop=explosions.DROP_MAYBE, sound=sound_slots.EXPLOSION_SMALL,
         debris=shrapnel.SPARKS, hit=sound_slots.ENEMY_HIT, **cells):
    return TA.add(number, comment, defaultFrame=frame, firstDeathExplosion=blast, deathExplosion=drop,
                  deathShrapnel=debris, deathSound=sound, hitSound=hit, **cells)


types.bullet(CHAIN_BULLET, "level A's Chain-mode emitter bullet", frames.BULLET_ROUND, 4)
TA.add(CHAIN_BULLET, "Chain-mode emitter bullet", defaultFrame=frames.BULLET_ROUND)

enemy(GUNSHIP, "salvage gunship: fans of needles", FR_GUNSHIP, 300, damage=8, depth=12, trackLayer=1)
acts(GUNSHIP, "salvage gunship", FR_GUNSHIP, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     METAL)
enemy(MINE, "orbital mine: rotating rings of orbs", FR_MINE, 250, circleRow=MINE_HALO)
acts(MINE, "orbital mine", FR_MINE, debris=BLUE_SPARKS)
enemy(LANCER, "lancer: cloned needles, then a dive", FR_LANCER, 200, depth=8)
acts(LANCER, "lancer", FR_LANCER, debris=METAL)
enemy(TUG, "salvage carrier: carries a turret", FR_TUG, 600, damage=10, depth=16, linkRow=TUG_TURRET,
      trackLayer=1, drawOrderOffset=-2)
acts(TUG, "salvage carrier", FR_TUG, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, METAL,
     sound_slots.ARMOUR_HIT)
enemy(TURRET, "gun turret riding on a larger machine", FR_TURRET, 250, depth=8)
acts(TURRET, "gun turret", FR_TURRET, debris=METAL)
enemy(SNAKE_HEAD, "serpent head: leads its body, spits streams", FR_SNAKE_HEAD, 800, damage=8,
      offscreenRule=ONLY_FAR_BELOW)
acts(SNAKE_HEAD, "serpent head", FR_SNAKE_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     METAL)
TD.add(SNAKE_SEGMENT, "serpent body ring: armour that hurts the ship, never hit", referenceFrame=FR_SNAKE_SEGMENT,
       collisionKind=TOUCHES_SHIP, damage=6, depth=8, offscreenRule=NEVER_OFF_SCREEN)
acts(SNAKE_SEGMENT, "serpent body ring", FR_SNAKE_SEGMENT, drop=0, sound=-sound_slots.EXPLOSION_SMALL, debris=METAL,
     hit=sound_slots.ARMOUR_HIT)
decoration(SNAKE_SPACER, "serpent spacer", FR_SNAKE_SPACER)
TA.add(SNAKE_SPACER, "serpent spacer", defaultFrame=FR_SNAKE_SPACER)
TD.add(SNAKE_ROOT, "serpent root: holds the body's links, inert", referenceFrame=FR_SNAKE_ROOT, inert=1,
       linkRow=SNAKE_BODY, offscreenRule=NEVER_OFF_SCREEN)
TA.add(SNAKE_ROOT, "serpent root", defaultFrame=FR_SNAKE_ROOT)
enemy(CRAWLER, "salvage crawler, the mid-boss: two turrets, burns at its damage stages", FR_CRAWLER, 999,
      damage=12, depth=24, linkRow=CRAWLER_TURRETS, stageLinkRow=CRAWLER_FLAMES, trackLayer=1, drawOrderOffset=-3)
acts(CRAWLER, "salvage crawler", FR_CRAWLER, MIDBOSS_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_CRAWLER_WRECK, stageTwoMove=CRAWLER_ENRAGED,
     dyingMove=CRAWLER_SINK, deathCircle=SHOCKWAVE)
enemy(WARDEN, "core warden, the boss: two cannon pods, two turrets, burns at its damage stages", FR_WARDEN, 999,
      damage=16, depth=32, linkRow=WARDEN_PARTS, stageLinkRow=WARDEN_FLAMES, circleRow=CORE_GLOW,
      drawOrderOffset=-3)
acts(WARDEN, "core warden", FR_WARDEN, BOSS_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, BIG_BURST,
     sound_slots.BOSS_HIT, deathFrame=FR_WARDEN_WRECK, stageTwoMove=WARDEN_FURY_MOVE, dyingMove=WARDEN_SINK,
     deathCircle=SHOCKWAVE)
enemy(POD, "warden cannon pod", FR_POD, 700, damage=10, depth=16)
acts(POD, "warden cannon pod", FR_POD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, METAL,
     sound_slots.BOSS_HIT)
types.bullet(PLASMA, "plasma ball", FR_PLASMA, 6)
TA.add(PLASMA, "plasma ball", defaultFrame=FR_PLASMA)
decoration(BLAST, "big blast piece", FR_BLAST)
TA.add(BLAST, "big blast piece", defaultFrame=FR_BLAST)
decoration(DEBRIS, "plate fragment piece", FR_DEBRIS)
TA.add(DEBRIS, "plate fragment piece", defaultFrame=FR_DEBRIS)
decoration(FLAME, "vent fire riding on a damaged boss", FR_FLAME, drawOrderOffset=1)
TA.add(FLAME, "vent fire", defaultFrame=FR_FLAME)

# --- shot patterns -------------------------------------------------------------------------------


def aimed(number, comment, bullet, delay, travel, muzzle=(CENTRE, CENTRE), **cells):
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet, volleyDelay=delay, aimX=AT_SHIP, aimY=AT_SHIP,
                  travelTime=travel, muzzleX=muzzle[0], muzzleY=muzzle[1], **cells)


def direct(number, comment, bullet, delay, speed_tenths, **cells):
    """Bullets fired straight down at a fixed speed, turned by the row's turns (rings, fixed fans)."""
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet, volleyDelay=delay, aimY=speed_tenths, directMode=1,
                  muzzleX=CENTRE, muzzleY=CENTRE, **cells)


aimed(AIMED, "one round bullet at the ship every 40 ticks", types.BULLET_ROUND, 40, 75,
      soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(AIMED_ORB, "one orb at the ship every 60 ticks", types.BULLET_ORB, 60, 90, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(FAN3, "bursts of three fans of three needles at the ship, then a pause", types.BULLET_NEEDLE, 14, 70,
      baseTurn=-12, turnPerBullet=12, extraBullets=2, repeats=3, reloadOrSound=70,
      soundOrModifier=sound_slots.ENEMY_SHOT)
direct(FAN5_FIXED, "a fixed downward fan of five, four times, then a pause", types.BULLET_ROUND, 20, 18,
       baseTurn=-32, turnPerBullet=16, extraBullets=4, repeats=4, reloadOrSound=60,
       soundOrModifier=sound_slots.ENEMY_SHOT)
direct(RING_SPIN, "a ring of eight orbs that turns a little every volley", types.BULLET_ORB, 48, 14,
       turnPerBullet=32, extraBullets=7, turnStep=9)
aimed(CLONE_TRIPLE, "a needle at the ship with two clones turned 12 to either side, twice", types.BULLET_NEEDLE,
      20, 55, repeats=2, reloadOrSound=200, soundOrModifier=CLONE_PAIR_12)
aimed(SNAKE_STREAM, "a round bullet at the ship with six clones strung out along its path", types.BULLET_ROUND,
      90, 80, soundOrModifier=CLONE_TRAIL)
TURRET_MUZZLE = (8, 15)  # the barrel's tip at heading 0; the muzzle turns with the turret
aimed(TURRET_BURST, "bursts of three at the ship from the turning barrel", types.BULLET_ROUND, 8, 65,
      muzzle=TURRET_MUZZLE, muzzleTurning=1, repeats=3, reloadOrSound=80, soundOrModifier=sound_slots.ENEMY_SHOT)

# The crawler: a compound volley (a ring and a fan in the same tick, the ring row chaining at once), and at
# its second damage stage a spiral that hands over to plasma and back through the queued pattern.
direct(CRAWLER_VOLLEY, "crawler volley part 1: a turning ring of twelve orbs, then part 2 at once",
       types.BULLET_ORB, 0, 11, nextRow=CRAWLER_VOLLEY_FAN, turnPerBullet=21, extraBullets=11, turnStep=5)
aimed(CRAWLER_VOLLEY_FAN, "crawler volley part 2: a fan of five needles at the ship, a muzzle flash",
      types.BULLET_NEEDLE, 70, 70, nextRow=CRAWLER_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4,
      ring=-MUZZLE_FLASH, soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(CRAWLER_SPIRAL, "crawler fury: a fast four-way spiral for 40 volleys, then the plasma row",
       types.BULLET_ROUND, 7, 16, turnPerBullet=64, extraBullets=3, turnStep=7, repeats=40, reloadOrSound=50,
       queuedPattern=CRAWLER_PLASMA)
aimed(CRAWLER_PLASMA, "crawler fury: plasma at the ship with clones 32 to either side, then the spiral",
      PLASMA, 20, 85, repeats=3, reloadOrSound=40, queuedPattern=CRAWLER_SPIRAL, soundOrModifier=CLONE_PAIR_32)

# The warden and its parts.
direct(WARDEN_VOLLEY, "warden volley part 1: a turning ring of eight orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=WARDEN_VOLLEY_PLASMA, turnPerBullet=32, extraBullets=7, turnStep=6)
aimed(WARDEN_VOLLEY_PLASMA, "warden volley part 2: plasma at the ship with clones 32 to either side",
      PLASMA, 40, 85, nextRow=WARDEN_VOLLEY, reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT,
      soundOrModifier=CLONE_PAIR_32)
direct(WARDEN_FURY, "warden fury part 1: a turning ring of sixteen orbs with a flash, then part 2 at once",
       types.BULLET_ORB, 0, 10, nextRow=WARDEN_FURY_FAN, turnPerBullet=16, extraBullets=15, turnStep=4,
       ring=-MUZZLE_FLASH)
aimed(WARDEN_FURY_FAN, "warden fury part 2: seven needles at the ship, each with a faster clone",
      types.BULLET_NEEDLE, 45, 70, nextRow=WARDEN_FURY, baseTurn=-24, turnPerBullet=8, extraBullets=6,
      soundOrModifier=CLONE_FASTER)
direct(POD_SWEEP, "pod: a fixed fan of three needles, each with a stretched clone pair", types.BULLET_NEEDLE, 60,
       20, baseTurn=-12, turnPerBullet=12, extraBullets=2, soundOrModifier=CLONE_STRETCH)

# --- movement ------------------------------------------------------------------------------------
# "Fly in, pause, leave": an entry step that brakes to a stop (velocity and deceleration reach zero
# together), a hold that often starts firing, and a leaving step that stops the firing. The go-to entries
# of the bosses keep the braking accelerations the go-to computes (ax, ay 702), and a go-to speed of -50
# makes the brake end exactly at the point after |dx| + |dy| ticks.

MV.add(TRAIN_L_IN, "train from the left: in down and right, braking to a stop over 60 ticks", delay=60,
       next=NEXT_ROW, vx=15, vy=20, ax=-25, ay=-33)
MV.add(TRAIN_L_HOLD, "train: hold for 70 ticks", delay=70, next=NEXT_ROW)
MV.add(TRAIN_L_OUT, "train from the left: leave up and right", vx=5, vy=-5, ax=40, ay=-25, maxSpeed=30)
MV.add(TRAIN_R_IN, "train from the right: in down and left, braking to a stop over 60 ticks", delay=60,
       next=NEXT_ROW, vx=-15, vy=20, ax=25, ay=-33)
MV.add(TRAIN_R_HOLD, "train: hold for 70 ticks", delay=70, next=NEXT_ROW)
MV.add(TRAIN_R_OUT, "train from the right: leave up and left", vx=-5, vy=-5, ax=-40, ay=-25, maxSpeed=30)
MV.add(LINE_IN, "line: drop in, braking to a stop over 50 ticks", delay=50, next=NEXT_ROW, vy=30, ay=-60)
MV.add(LINE_HOLD, "line: hold 100 ticks, firing at the ship", delay=100, next=NEXT_ROW, fire=AIMED)
MV.add(LINE_OUT, "line: leave upward, firing no more", vy=-5, ay=-40, maxSpeed=40, trigger=STOP_FIRING)
MV.add(BLUE_IN, "blue line: drop in, braking over 50 ticks", delay=50, next=NEXT_ROW, vy=25, ay=-50)
MV.add(BLUE_HOLD, "blue line: hold 90 ticks, firing orbs", delay=90, next=NEXT_ROW, fire=AIMED_ORB)
MV.add(BLUE_OUT, "blue line: leave to the left, firing no more", vx=-10, ax=-30, maxSpeed=30, trigger=STOP_FIRING)
for k in range(4):
    MV.add(FIGHTER_AIM + k, "fighter: fly at 3 pixels a tick, turning toward the ship (%d of 4)" % (k + 1),
           delay=5, next=NEXT_ROW, vy=30, heading=AIM, spin=40, rotateVelocity=ROTATE_ON)
MV.add(FIGHTER_RUN, "fighter: hold the heading and speed up through", vx=KEEP, vy=KEEP, heading=KEEP, ay=30,
       maxSpeed=60)
MV.add(GUNSHIP_IN, "gunship: drop in, braking over 60 ticks", delay=60, next=NEXT_ROW, vy=30, ay=-50)
MV.add(GUNSHIP_HOVER_R, "gunship: drift right, firing needle fans", delay=150, next=NEXT_ROW, vx=4, fire=FAN3)
MV.add(GUNSHIP_HOVER_L, "gunship: drift left", delay=150, next=NEXT_ROW, vx=-4)
MV.add(GUNSHIP_OUT, "gunship: fall away downward, firing no more", vy=5, ay=30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(GUNSHIP_HOVER_R5, "gunship B: drift right, firing fixed fans", delay=150, next=GUNSHIP_HOVER_L, vx=4,
       fire=FAN5_FIXED)
MV.add(GUNSHIP_IN_B, "gunship B: drop in, braking over 60 ticks", delay=60, next=GUNSHIP_HOVER_R5, vy=30, ay=-50)
MV.add(MINE_DRIFT, "mine: drift down with the debris, turning", vy=6, spin=16)
MV.add(LANCER_IN, "lancer: dash in, braking over 40 ticks", delay=40, next=NEXT_ROW, vy=40, ay=-100)
MV.add(LANCER_AIM, "lancer: face the ship and fire cloned needles", delay=50, next=NEXT_ROW, heading=AIM_SNAP, spin=1,
       fire=CLONE_TRIPLE)
MV.add(LANCER_DIVE, "lancer: dive where the ship is, speeding up", vy=35, heading=AIM_SNAP, spin=1, ay=25,
       maxSpeed=55, rotateVelocity=ROTATE_ON, trigger=STOP_FIRING)
MV.add(TUG_IN, "carrier: sink in slowly", delay=140, next=NEXT_ROW, vy=10)
MV.add(TUG_CRUISE_R, "carrier: cruise right", delay=160, next=NEXT_ROW, vx=4, vy=2)
MV.add(TUG_CRUISE_L, "carrier: cruise left", delay=160, next=NEXT_ROW, vx=-4, vy=2)
MV.add(TUG_OUT, "carrier: sink away", vy=8, ay=6, maxSpeed=20)
MV.add(TURRET_AIM, "turret: turn 3 toward the ship every 4 ticks", delay=4, next=TURRET_AIM, heading=AIM, spin=30)
MV.add(SNAKE_ENTER, "serpent head: swim down, starting to swing right", delay=20, next=NEXT_ROW, vy=18, spin=10,
       rotateVelocity=ROTATE_ON)
MV.add(SNAKE_SWING_L, "serpent head: swing left", delay=40, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP, spin=-10)
MV.add(SNAKE_SWING_R, "serpent head: swing right", delay=40, next=SNAKE_SWING_L, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=10)
CRAWLER_POST = (160, 40)
MV.add(CRAWLER_ENTER, "crawler: come in to its post and brake to a stop there (96 ticks from its spawn)",
       delay=96, next=NEXT_ROW, vx=CRAWLER_POST[0], vy=CRAWLER_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50,
       mode=GO_TO)
MV.add(CRAWLER_ENGAGE, "crawler: halt and open fire", delay=1, next=NEXT_ROW, fire=CRAWLER_VOLLEY)
MV.add(CRAWLER_TRACK, "crawler: steer gently after the ship", delay=60, next=CRAWLER_TRACK, vx=KEEP, vy=KEEP,
       ax=850, maxSpeed=10, steeringTarget=STEER_SHIP)
MV.add(CRAWLER_ENRAGED, "crawler at its last stage: switch to its fury and steer harder", delay=45, next=NEXT_ROW,
       vx=KEEP, vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP, fire=CRAWLER_SPIRAL)
MV.add(CRAWLER_TRACK_FAST, "crawler at its last stage: steer hard after the ship", delay=45,
       next=CRAWLER_TRACK_FAST, vx=KEEP, vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP)
MV.add(CRAWLER_SINK, "crawler wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
WARDEN_POST = (144, 24)
MV.add(WARDEN_ENTER, "warden: come in to its post and brake to a stop there (112 ticks from its spawn)",
       delay=112, next=NEXT_ROW, vx=WARDEN_POST[0], vy=WARDEN_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50,
       mode=GO_TO)
MV.add(WARDEN_ENGAGE, "warden: halt and open fire", delay=1, next=NEXT_ROW, fire=WARDEN_VOLLEY)
MV.add(WARDEN_TRACK, "warden: drift after the ship", delay=80, next=NEXT_ROW, vx=KEEP, vy=KEEP, ax=830,
       maxSpeed=7, steeringTarget=STEER_SHIP)
MV.add(WARDEN_LAUNCH, "warden: drift after the ship and launch two drones", delay=80, next=WARDEN_TRACK, vx=KEEP,
       vy=KEEP, ax=830, maxSpeed=7, steeringTarget=STEER_SHIP, explosionRow=MINION_LAUNCH)
MV.add(WARDEN_FURY_MOVE, "warden at its last stage: its fury, steering harder", delay=70, next=NEXT_ROW, vx=KEEP,
       vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, fire=WARDEN_FURY)
MV.add(WARDEN_FURY_LAUNCH, "warden at its last stage: steer and launch drones", delay=70, next=WARDEN_FURY_MOVE,
       vx=KEEP, vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, explosionRow=MINION_LAUNCH)
MV.add(WARDEN_SINK, "warden wreck: sink slowly", vy=2, ay=3, maxSpeed=8)
MV.add(MINION_AIM, "launched drone: fly at 2 pixels a tick, turning toward the ship", delay=8, next=NEXT_ROW, vy=20,
       heading=AIM, spin=30, rotateVelocity=ROTATE_ON)
MV.add(MINION_AIM_2, "launched drone: keep turning toward the ship", delay=8, next=NEXT_ROW, vy=20, heading=AIM,
       spin=30, rotateVelocity=ROTATE_ON)
MV.add(MINION_RUN, "launched drone: speed up along its heading", vx=KEEP, vy=KEEP, heading=KEEP, ay=40, maxSpeed=40)

# --- rings ---------------------------------------------------------------------------------------

CI.add(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", x=CENTRE, y=CENTRE, outline=index("white"), radius=18,
       lifetime=8, inFront=IN_FRONT, growth=20)
CI.add(SHOCKWAVE, "cyan shock wave swelling from a dying boss", x=CENTRE, y=CENTRE, outline=index("cyan8"),
       radius=30, lifetime=24, inFront=IN_FRONT, growth=80)
CI.add(MINE_HALO, "red halo flickering round a mine", x=CENTRE, y=CENTRE, outline=index("red4"), radius=60,
       lifetime=circles.ENDLESS, jitter=1)
WARDEN_CORE = (56, 40)
CI.add(CORE_GLOW, "violet glow round the warden's core", x=WARDEN_CORE[0], y=WARDEN_CORE[1],
       outline=index("violet5"), radius=96, lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)

# --- explosions ----------------------------------------------------------------------------------

SCROLL = explosions.SCROLL_SPEED
FOLLOW = 1

EX.add(DEBRIS_BURST, "four plate fragments tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8,
       vx=-10, vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=DEBRIS, pieces=3,
       frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then fragments", x=CENTRE, y=CENTRE, z=Z_ZERO,
       xSpread=16, ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL,
       next=DEBRIS_BURST, shrapnelRow=METAL, circleOrShake=-2)
EX.add(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE, z=Z_ZERO,
       type=BLAST, circleOrShake=SHOCKWAVE, shrapnelRow=BIG_BURST, next=BLAST_RING)
RING_PIECES = 6
EX.add(BLAST_RING, "a ring of six fireballs flung out, a heavy shake", x=CENTRE, y=CENTRE, z=Z_ZERO, vy=15,
       type=types.FIREBALL, pieces=RING_PIECES - 1, turnStep=256 // RING_PIECES, frameSpread=4, circleOrShake=-5)


FOLLOWED_Z = 0  # a row that follows its thing takes z as an offset from the thing's, with no 888 rule


def burning_chain(first, delays, spread, big_at, last_next):
    """Rows first, first + 1, ... : fireballs over the dying wreck after each delay (following it), the big
    blasts at the delays named by big_at; the last row names last_next, which (with no delay of its own)
    bursts at the moment of death with the first row. startExplosion queues every row of a chain at once,
    each after its own delay, so the wreck's frames outlast the longest delay."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "burning wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1],
               type=BLAST if big else types.FIREBALL, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=BIG_BURST if big else SMOKE, circleOrShake=-4 if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)


burning_chain(MIDBOSS_CHAIN, [0, 15, 30, 45, 60, 80, 100], (56, 40), {0, 100}, BLAST_RING)
burning_chain(BOSS_CHAIN, [0, 14, 28, 42, 56, 74, 96, 124, 160], (90, 70), {0, 96, 160}, BLAST_BIG)
MINION_HP = 3
EX.add(MINION_LAUNCH, "two drones launched from the warden's bay, turning toward the ship", x=CENTRE, y=CENTRE,
       z=Z_ZERO, xSpread=24, vx=-15, vy=10, vxSpread=30, type=types.DRONE_BLUE, pieces=1, moveOrMirror=MINION_AIM,
       hpOrSound=MINION_HP)

# --- links ---------------------------------------------------------------------------------------

LK.add(TUG_TURRET, "the carrier's turret, on its turret ring, moving with it", offsetX=16, offsetY=10,
       type=TURRET, hp=10, moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=60,
       mode=LINK_MOVES_WITH_HEAD)
LK.add(CRAWLER_TURRETS, "crawler's left turret", offsetX=10, offsetY=24, type=TURRET, hp=16, moveRow=TURRET_AIM,
       basePattern=TURRET_BURST, reloadDelay=80, fireDelay=110, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_MIDBOSS_PARTS)
LK.add(CRAWLER_TURRETS + 1, "crawler's right turret", offsetX=54, offsetY=24, type=TURRET, hp=16,
       moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=130, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_MIDBOSS_PARTS)


def snake_body():
    """The serpent: rings with spacers between them, tail first, then the head that leads it. Every part
    trails the part in the next slot by one tick (link mode 5), so the spacers keep the rings apart; killing
    the head kills the root (headDiesToo on the root's first row), and the root takes the whole body with it."""
    row = SNAKE_BODY
    for ring in range(SNAKE_RINGS):
        LK.add(row, "serpent ring %d (tail first)" % (ring + 1), type=SNAKE_SEGMENT, hp=999, next=NEXT_ROW,
               mode=LINK_SNAKE, headDiesToo=1 if row == SNAKE_BODY else 0)
        LK.add(row + 1, "serpent spacers between ring %d and the part ahead" % (ring + 1),
               type=SNAKE_SPACER, links=SNAKE_SPACERS - 1, next=NEXT_ROW, mode=LINK_SNAKE)
        row += 2
    LK.add(row, "serpent head: swims by its own steps, the body trails it", type=SNAKE_HEAD, hp=24,
           moveRow=SNAKE_ENTER, basePattern=SNAKE_STREAM, reloadDelay=90, fireDelay=60, mode=LINK_FREE)
    return row


snake_body()
POD_SIZE = 28
LK.add(WARDEN_PARTS, "warden's left cannon pod", offsetX=2, offsetY=36, type=POD, hp=60, basePattern=POD_SWEEP,
       reloadDelay=60, fireDelay=80, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD, group=GROUP_BOSS_PARTS)
LK.add(WARDEN_PARTS + 1, "warden's right cannon pod", offsetX=112 - 2 - POD_SIZE, offsetY=36, type=POD, hp=60,
       basePattern=POD_SWEEP, reloadDelay=60, fireDelay=105, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_BOSS_PARTS)
LK.add(WARDEN_PARTS + 2, "warden's left turret", offsetX=28, offsetY=58, type=TURRET, hp=20, moveRow=TURRET_AIM,
       basePattern=TURRET_BURST, reloadDelay=70, fireDelay=90, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_BOSS_PARTS)
LK.add(WARDEN_PARTS + 3, "warden's right turret", offsetX=68, offsetY=58, type=TURRET, hp=20, moveRow=TURRET_AIM,
       basePattern=TURRET_BURST, reloadDelay=70, fireDelay=120, mode=LINK_MOVES_WITH_HEAD, group=GROUP_BOSS_PARTS)
for row, head in ((WARDEN_FLAMES, "warden"), (CRAWLER_FLAMES, "crawler")):
    LK.add(row, "two vent fires breaking out anywhere on the %s (at each damage stage)" % head, type=FLAME, links=1,
           spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, mode=LINK_MOVES_WITH_HEAD)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(METAL, "steel chips scattering from a wreck", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20, zBase=5,
       gravity=8, runs=[("firstColour", shrapnel.colours("steel6", "steel4", "steel3", "steel2"))], shapeRange=4,
       lifeRange=20, lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT)
SP.add(BLUE_SPARKS, "cyan sparks with a glow", xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5,
       runs=[("firstColour", shrapnel.colours("cyan8", "cyan6", "blue6", "blue4"))], shapeRange=2, lifeRange=15,
       lifeBase=10, addScrollSpeed=1, count=14, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT, glowRange=12,
       glowColour=index("cyan"), glowBase=2)
SP.add(BIG_BURST, "a great burst of burning debris, then steel chips", xRange=70, xBase=35, yRange=70, yBase=35,
       zRange=30, zBase=10, gravity=6,
       runs=[("firstColour", shrapnel.colours("pale_yellow", "flame", "orange", "ember_red"))], shapeRange=4,
       lifeRange=30, lifeBase=20, addScrollSpeed=1, count=40, cyclePeriod=5, sparkle=4, next=METAL,
       drawGroup=IN_FRONT, glowRange=14, glowColour=index("flame"), glowBase=3)
SP.add(SMOKE, "slow dark smoke rising from a wreck", xRange=10, xBase=5, yRange=10, yBase=8, zRange=4, zBase=2,
       runs=[("firstColour", shrapnel.colours("grey5", "grey4", "grey3", "grey2"))], shapeRange=4, lifeRange=30,
       lifeBase=40, count=6, cyclePeriod=12)


def tables():
    """Level A adds its rows to the shared tables; it writes no file of its own."""
    return []
