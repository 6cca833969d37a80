"""Level D's rows of every definition table: the foundry's slag drones, furnace tanks, presses, the slag worm,
the smelter (mid-boss) and the forge colossus (boss), their patterns and effects.

Rows live in level D's blocks (tables/blocks.py): frames 250..299, thing
types 83..94 (the script spawns these) and 320..339 (parts, bullets and
pieces), shots 120..149, movement 160..199, rings 36..43, explosions 70..85,
links 80..99, shrapnel 32..37. Level A's generic row helpers and its purely
global rows (the fireball ring, the steel chips and smoke particles, the
muzzle flash and the shock wave) are reused by name; everything that shows a
sprite of level D's own catalogue is defined here. Delays are the Expert values.
"""
from kivcontent.levels import level_d_sprites as spr
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shrapnel, sound_slots
from kivcontent.tables import level_a as a
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.level_a import acts, aimed, decoration, direct, enemy

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
MV, CI, EX, LK, SP = moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

CENTRE, Z_ZERO, KEEP = a.CENTRE, a.Z_ZERO, a.KEEP
AIM, GO_TO, BRAKE = a.AIM, a.GO_TO, a.BRAKE
WAIT = 999  # MoveDef mode: wait until the point is reached, then the wait row
STOP_FIRING, STEER_SHIP, ROTATE_ON = a.STOP_FIRING, a.STEER_SHIP, a.ROTATE_ON
MOVES_WITH_HEAD, SNAKE, FREE = a.LINK_MOVES_WITH_HEAD, a.LINK_SNAKE, a.LINK_FREE
RANDOM_IN_BOX, RANDOM_ANGLE, IN_FRONT = a.RANDOM_IN_BOX, a.RANDOM_ANGLE, a.IN_FRONT
NEVER_LED = 2  # ThingDef childDeath: a launched thing that moves by itself
SCROLL = explosions.SCROLL_SPEED
FOLLOW = 1
FOLLOWED_Z = a.FOLLOWED_Z
# Clone modifiers and turn codes (ShotDef soundOrModifier).
CLONE_PAIR_16, CLONE_PAIR_32, CLONE_TRAIL_4, CLONE_REVERSED = 985, 979, 977, 987
CLONE_SPLIT, CLONE_BOOMERANG, CLONE_STRETCH, CLONE_WIDE = 974, 991, 988, 968
TURN_PLUS_4R, TURN_PLUS_2R, TURN_MINUS_16R = 890, 889, 894

# --- frames -------------------------------------------------------------------------------------

FR_DRONE = F.add(250, "slag drone", spr.DRONE, box=(2, 2, 18, 16))
FR_EMBER = F.add(251, "ember fighter", spr.EMBER, box=(4, 3, 18, 19))
FR_TANK = F.add(252, "furnace tank", spr.TANK, box=(3, 3, 33, 30))
FR_TURRET = F.add(253, "tank turret", spr.TURRET, box=(3, 1, 13, 13))
FR_MINE = F.add(254, "spark mine, hot", spr.MINE, duration=10, next=255, box=(3, 3, 15, 15))
F.add(255, "spark mine, cooling", spr.MINE_DIM, duration=10, next=FR_MINE, box=(3, 3, 15, 15))
FR_PRESS = F.add(256, "hammer press", spr.PRESS, box=(4, 2, 40, 34))
FR_PLATE = F.add(257, "press armour plate", spr.PLATE, box=(1, 1, 13, 21))
FR_WORM_HEAD = F.add(258, "slag worm head", spr.WORM_HEAD, box=(3, 2, 17, 18))
FR_WORM_LINK = F.add(259, "slag worm chain link", spr.WORM_LINK, box=(1, 1, 13, 13), offset=(3, 3))
FR_WORM_SPACER = F.add(260, "worm spacer: invisible, keeps the links apart", spr.BLANK)
WORM_LIFE = 960
FR_WORM_ROOT = F.add(261, "worm root: invisible, its life ends the worm", spr.BLANK, command=a.LIFE_COMMAND,
                     param=WORM_LIFE)
FR_SMELTER = F.add(262, "smelter (mid-boss)", spr.SMELTER, box=(8, 4, 80, 56))
FR_SMELTER_WRECK = F.add(263, "smelter wreck while it burns, then gone", spr.SMELTER_WRECK, duration=130)
FR_COLOSSUS = F.add(264, "forge colossus (boss)", spr.COLOSSUS, box=(20, 6, 100, 86))
FR_COLOSSUS_WRECK = F.add(265, "colossus wreck while it burns, then gone", spr.COLOSSUS_WRECK, duration=210)
FR_ARM = F.add(266, "colossus hammer arm", spr.ARM, box=(3, 2, 27, 30))
FR_SLAG = F.add(267, "molten slag ball", spr.SLAG, box=(2, 2, 8, 8))
FR_BLAST = F.add(268, "big blast, swelling", spr.BLAST, duration=4, next=NEXT_ROW)
F.add(269, "big blast, full", spr.BLAST + 1, duration=5, next=NEXT_ROW)
F.add(270, "big blast, cooling", spr.BLAST + 2, duration=6, next=NEXT_ROW)
F.add(271, "big blast, smoke; then the piece is removed", spr.BLAST + 3, duration=8)
FR_CINDER = F.add(272, "tumbling iron cinder, then removed", spr.CINDER, duration=45)
FR_FLAME = F.add(273, "furnace fire", spr.FLAME, duration=5, next=274)
F.add(274, "furnace fire, flickered", spr.FLAME + 1, duration=5, next=FR_FLAME)

# --- row numbers of the other tables -------------------------------------------------------------

DRONE, EMBER, TANK, MINE, PRESS, WORM_ROOT, SMELTER, COLOSSUS = range(83, 91)
TURRET, PLATE, WORM_HEAD, WORM_LINK, WORM_SPACER, ARM, SLAG, BLAST, CINDER, FLAME, LAUNCHED = range(320, 331)

AIMED_SLAG, DRONE_PAIR, EMBER_CLONES, TANK_SPIRAL, TURRET_BURST, MINE_RING, PRESS_FAN, WORM_STREAM = range(120, 128)
SMELTER_VOLLEY, SMELTER_FAN, SMELTER_FURY, SMELTER_SLAG = 128, 129, 130, 131
COLOSSUS_VOLLEY, COLOSSUS_SLAG, COLOSSUS_RAGE, COLOSSUS_RAGE_FAN, ARM_SWEEP, ARM_SPIRAL = range(132, 138)

L_IN, L_HOLD, L_OUT, R_IN, R_HOLD, R_OUT = range(160, 166)
EMBER_AIM, EMBER_RUN = 166, 170  # 166..169 aim
TANK_GOTO, TANK_WAIT, TANK_HOVER_R, TANK_HOVER_L, TANK_OUT = range(171, 176)
MINE_DRIFT, TURRET_AIM = 176, 177
PRESS_IN, PRESS_POUND, PRESS_OUT = 178, 179, 180
WORM_ENTER, WORM_SWING_L, WORM_SWING_R = 181, 182, 183
SMELTER_ENTER, SMELTER_ENGAGE, SMELTER_TRACK, SMELTER_ENRAGED, SMELTER_TRACK_FAST, SMELTER_SINK = range(184, 190)
COLOSSUS_ENTER, COLOSSUS_ENGAGE, COLOSSUS_TRACK, COLOSSUS_LAUNCH, COLOSSUS_RAGE_MOVE, COLOSSUS_RAGE_LAUNCH = \
    range(190, 196)
COLOSSUS_SINK, LAUNCHED_AIM, LAUNCHED_RUN, LINE_HOLD = 196, 197, 198, 199

MINE_HALO, FORGE_GLOW, SLAG_GLOW = 36, 37, 38

CINDER_BURST, BLAST_MEDIUM, BLAST_BIG = 70, 71, 72
SMELTER_CHAIN = 73  # 73..78
COLOSSUS_CHAIN = 79  # 79..85

TANK_TURRET, PRESS_PLATES = 80, 81  # 81, 82
WORM_BODY = 83  # 83..93
WORM_LINKS = 5
WORM_SPACERS = 6
SMELTER_TURRETS = 94  # 94, 95
COLOSSUS_ARMS = 96  # 96, 97
FLAMES, LAUNCH = 98, 99

EMBERS, SLAG_SPLASH, IRON = 32, 33, 34

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

enemy(DRONE, "slag drone: paired shots", FR_DRONE, 120)
acts(DRONE, "slag drone", FR_DRONE, debris=EMBERS)
enemy(EMBER, "ember fighter: turns at the ship, cloned needles", FR_EMBER, 220, damage=8)
acts(EMBER, "ember fighter", FR_EMBER, debris=EMBERS)
enemy(TANK, "furnace tank: spirals of orbs, carries a turret", FR_TANK, 450, damage=10, depth=14,
      linkRow=TANK_TURRET, trackLayer=1, drawOrderOffset=-2)
acts(TANK, "furnace tank", FR_TANK, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, IRON,
     sound_slots.ARMOUR_HIT)
enemy(MINE, "spark mine: rings of embers in both directions", FR_MINE, 260, circleRow=MINE_HALO)
acts(MINE, "spark mine", FR_MINE, debris=EMBERS)
enemy(PRESS, "hammer press: armoured, boomerang fans", FR_PRESS, 650, damage=12, depth=18, linkRow=PRESS_PLATES,
      trackLayer=1, drawOrderOffset=-2)
acts(PRESS, "hammer press", FR_PRESS, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, IRON,
     sound_slots.ARMOUR_HIT)
TD.add(WORM_ROOT, "slag worm root: holds the body's links, inert", referenceFrame=FR_WORM_ROOT, inert=1,
       linkRow=WORM_BODY, offscreenRule=types.NEVER_OFF_SCREEN)
TA.add(WORM_ROOT, "slag worm root", defaultFrame=FR_WORM_ROOT)
enemy(SMELTER, "smelter, the mid-boss: two turrets, burns at its damage stages", FR_SMELTER, 999, damage=12,
      depth=24, linkRow=SMELTER_TURRETS, stageLinkRow=FLAMES, trackLayer=1, drawOrderOffset=-3)
acts(SMELTER, "smelter", FR_SMELTER, SMELTER_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_SMELTER_WRECK, stageTwoMove=SMELTER_ENRAGED,
     dyingMove=SMELTER_SINK, deathCircle=a.SHOCKWAVE)
enemy(COLOSSUS, "forge colossus, the boss: two hammer arms, a furnace heart, burns at its stages", FR_COLOSSUS,
      999, damage=16, depth=32, linkRow=COLOSSUS_ARMS, stageLinkRow=FLAMES, circleRow=FORGE_GLOW,
      drawOrderOffset=-3)
acts(COLOSSUS, "forge colossus", FR_COLOSSUS, COLOSSUS_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_COLOSSUS_WRECK, stageTwoMove=COLOSSUS_RAGE_MOVE,
     dyingMove=COLOSSUS_SINK, deathCircle=a.SHOCKWAVE)

enemy(TURRET, "turret riding on a tank or the smelter", FR_TURRET, 250, depth=8)
acts(TURRET, "turret", FR_TURRET, debris=IRON)
enemy(PLATE, "press armour plate: soaks up shots, hurts the ship", FR_PLATE, 150, damage=8, depth=10)
acts(PLATE, "press armour plate", FR_PLATE, drop=0, debris=IRON, hit=sound_slots.ARMOUR_HIT)
enemy(WORM_HEAD, "slag worm head: leads its chain, spits trails", FR_WORM_HEAD, 800, damage=8,
      offscreenRule=a.ONLY_FAR_BELOW)
acts(WORM_HEAD, "slag worm head", FR_WORM_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     SLAG_SPLASH)
TD.add(WORM_LINK, "slag worm chain link: armour that hurts the ship, never hit", referenceFrame=FR_WORM_LINK,
       collisionKind=a.TOUCHES_SHIP, damage=6, depth=8, offscreenRule=types.NEVER_OFF_SCREEN)
acts(WORM_LINK, "slag worm chain link", FR_WORM_LINK, drop=0, sound=-sound_slots.EXPLOSION_SMALL, debris=IRON,
     hit=sound_slots.ARMOUR_HIT)
decoration(WORM_SPACER, "slag worm spacer", FR_WORM_SPACER)
TA.add(WORM_SPACER, "slag worm spacer", defaultFrame=FR_WORM_SPACER)
enemy(ARM, "colossus hammer arm", FR_ARM, 700, damage=10, depth=16)
acts(ARM, "colossus hammer arm", FR_ARM, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, IRON,
     sound_slots.BOSS_HIT)
types.bullet(SLAG, "molten slag ball", FR_SLAG, 6)
TA.add(SLAG, "molten slag ball", defaultFrame=FR_SLAG)
for number, comment, frame in ((BLAST, "big blast piece", FR_BLAST), (CINDER, "iron cinder piece", FR_CINDER)):
    decoration(number, comment, frame)
    TA.add(number, comment, defaultFrame=frame)
decoration(FLAME, "furnace fire riding on a damaged boss", FR_FLAME, drawOrderOffset=1)
TA.add(FLAME, "furnace fire", defaultFrame=FR_FLAME)
TD.add(LAUNCHED, "slag drone launched by the colossus: flies by its own steps", referenceFrame=FR_DRONE,
       collisionKind=a.TOUCHES_SHIP, damage=6, depth=10, scoreValue=100, shootable=1, travelTime=100,
       homingTarget=1, childDeath=NEVER_LED)
acts(LAUNCHED, "launched slag drone", FR_DRONE, drop=0, debris=EMBERS)

# --- shot patterns -------------------------------------------------------------------------------

aimed(AIMED_SLAG, "one slag ball at the ship every 50 ticks", SLAG, 50, 85, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(DRONE_PAIR, "two round bullets at the ship every 45 ticks", types.BULLET_ROUND, 45, 80, baseTurn=-4,
      turnPerBullet=8, extraBullets=1, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(EMBER_CLONES, "a needle at the ship with clones 16 to either side, twice, then a long pause",
      types.BULLET_NEEDLE, 18, 60, repeats=2, reloadOrSound=180, soundOrModifier=CLONE_PAIR_16)
direct(TANK_SPIRAL, "three orbs that turn further every volley by the repeats left (a widening spiral)",
       types.BULLET_ORB, 12, 14, turnPerBullet=85, extraBullets=2, repeats=12, reloadOrSound=70,
       soundOrModifier=TURN_PLUS_4R)
aimed(TURRET_BURST, "bursts of three at the ship from the turning barrel", types.BULLET_ROUND, 8, 65,
      muzzle=a.TURRET_MUZZLE, muzzleTurning=1, repeats=3, reloadOrSound=90, soundOrModifier=sound_slots.ENEMY_SHOT)
direct(MINE_RING, "a ring of six embers, each with a reversed clone, turning a little every volley",
       types.BULLET_ROUND, 75, 12, turnPerBullet=43, extraBullets=5, turnStep=11, soundOrModifier=CLONE_REVERSED)
direct(PRESS_FAN, "a downward fan of five that falls back up as boomerang clones", types.BULLET_NEEDLE, 70, 20,
       baseTurn=-32, turnPerBullet=16, extraBullets=4, soundOrModifier=CLONE_BOOMERANG)
aimed(WORM_STREAM, "a slag ball at the ship with four clones strung out along its path", SLAG, 80, 80,
      soundOrModifier=CLONE_TRAIL_4)
direct(SMELTER_VOLLEY, "smelter volley part 1: a turning ring of ten orbs, then part 2 at once",
       types.BULLET_ORB, 0, 11, nextRow=SMELTER_FAN, turnPerBullet=25, extraBullets=9, turnStep=7)
aimed(SMELTER_FAN, "smelter volley part 2: a fan of five slag balls at the ship, a muzzle flash", SLAG, 75, 80,
      nextRow=SMELTER_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4, ring=-a.MUZZLE_FLASH,
      soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(SMELTER_FURY, "smelter fury: a four-way spiral turned further by the repeats left, then slag",
       types.BULLET_ROUND, 7, 16, turnPerBullet=64, extraBullets=3, repeats=36, reloadOrSound=50,
       queuedPattern=SMELTER_SLAG, soundOrModifier=TURN_PLUS_2R)
aimed(SMELTER_SLAG, "smelter fury: slag at the ship with a split of clones, then the spiral", SLAG, 20, 85,
      repeats=3, reloadOrSound=40, queuedPattern=SMELTER_FURY, soundOrModifier=CLONE_SPLIT)
direct(COLOSSUS_VOLLEY, "colossus volley part 1: a turning ring of twelve orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=COLOSSUS_SLAG, turnPerBullet=21, extraBullets=11, turnStep=5)
aimed(COLOSSUS_SLAG, "colossus volley part 2: slag at the ship with clones 32 to either side", SLAG, 45, 85,
      nextRow=COLOSSUS_VOLLEY, reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_PAIR_32)
direct(COLOSSUS_RAGE, "colossus rage part 1: sixteen orbs with a flash, each with a reversed clone",
       types.BULLET_ORB, 0, 10, nextRow=COLOSSUS_RAGE_FAN, turnPerBullet=16, extraBullets=15, turnStep=4,
       ring=-a.MUZZLE_FLASH, soundOrModifier=CLONE_REVERSED)
aimed(COLOSSUS_RAGE_FAN, "colossus rage part 2: five needles at the ship, each with a wide clone spread",
      types.BULLET_NEEDLE, 55, 70, nextRow=COLOSSUS_RAGE, baseTurn=-24, turnPerBullet=12, extraBullets=4,
      soundOrModifier=CLONE_WIDE)
direct(ARM_SWEEP, "hammer arm: a fixed fan of three, each with a stretched clone pair, four times; then the spiral",
       types.BULLET_NEEDLE, 60, 20, baseTurn=-12, turnPerBullet=12, extraBullets=2, repeats=4, reloadOrSound=30,
       queuedPattern=ARM_SPIRAL, soundOrModifier=CLONE_STRETCH)
direct(ARM_SPIRAL, "hammer arm: a two-way spiral turned back by 16 per repeat left; then the fans again",
       types.BULLET_ROUND, 9, 15, turnPerBullet=128, extraBullets=1, repeats=16, reloadOrSound=40,
       queuedPattern=ARM_SWEEP, soundOrModifier=TURN_MINUS_16R)

# --- movement ------------------------------------------------------------------------------------

MV.add(L_IN, "train from the left: in down and right, braking to a stop over 60 ticks", delay=60, next=NEXT_ROW,
       vx=15, vy=20, ax=-25, ay=-33)
MV.add(L_HOLD, "train: hold 70 ticks, firing pairs", delay=70, next=NEXT_ROW, fire=DRONE_PAIR)
MV.add(L_OUT, "train from the left: leave up and right", vx=5, vy=-5, ax=40, ay=-25, maxSpeed=30,
       trigger=STOP_FIRING)
MV.add(R_IN, "train from the right: in down and left, braking to a stop over 60 ticks", delay=60, next=NEXT_ROW,
       vx=-15, vy=20, ax=25, ay=-33)
MV.add(R_HOLD, "train: hold 70 ticks, firing pairs", delay=70, next=NEXT_ROW, fire=DRONE_PAIR)
MV.add(R_OUT, "train from the right: leave up and left", vx=-5, vy=-5, ax=-40, ay=-25, maxSpeed=30,
       trigger=STOP_FIRING)
for k in range(4):
    MV.add(EMBER_AIM + k, "ember fighter: fly at 2.6 pixels a tick, turning toward the ship (%d of 4)" % (k + 1),
           delay=6, next=NEXT_ROW, vy=26, heading=AIM, spin=36, rotateVelocity=ROTATE_ON,
           fire=EMBER_CLONES if k == 1 else 0)
MV.add(EMBER_RUN, "ember fighter: hold the heading and burn through", vx=KEEP, vy=KEEP, heading=KEEP, ay=30,
       maxSpeed=60, trigger=STOP_FIRING)
TANK_POST_Y = 60
GO_TO_SIDES = 888  # go-to x 350 and 50 in turn, kept as the thing's target for the wait step
STORED_TARGET = 888
MV.add(TANK_GOTO, "tank: roll in to a post at the right or the left (in turn), braking there", delay=1,
       next=NEXT_ROW, vx=GO_TO_SIDES, vy=TANK_POST_Y, vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(TANK_WAIT, "tank: wait until it stands at its post, then hover", delay=2, next=TANK_WAIT,
       vx=STORED_TARGET, mode=WAIT, waitRowOrScroll=TANK_HOVER_R)
MV.add(TANK_HOVER_R, "tank: edge right, firing spirals", delay=150, next=NEXT_ROW, vx=4, fire=TANK_SPIRAL)
MV.add(TANK_HOVER_L, "tank: edge left", delay=150, next=NEXT_ROW, vx=-4)
MV.add(TANK_OUT, "tank: roll away downward, firing no more", vy=5, ay=30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(MINE_DRIFT, "spark mine: drift down, turning", vy=7, spin=18)
MV.add(TURRET_AIM, "turret: turn 3 toward the ship every 4 ticks", delay=4, next=TURRET_AIM, heading=AIM, spin=30)
MV.add(PRESS_IN, "press: sink in, braking over 70 ticks", delay=70, next=NEXT_ROW, vy=25, ay=-36)
MV.add(PRESS_POUND, "press: hold 220 ticks, pounding out boomerang fans", delay=220, next=NEXT_ROW, fire=PRESS_FAN,
       shrapnelRow=SLAG_SPLASH, circleRow=SLAG_GLOW)
MV.add(PRESS_OUT, "press: sink away, firing no more", vy=5, ay=25, maxSpeed=25, trigger=STOP_FIRING)
MV.add(WORM_ENTER, "worm head: crawl down, starting to swing left", delay=20, next=NEXT_ROW, vy=17, spin=-10,
       rotateVelocity=ROTATE_ON)
MV.add(WORM_SWING_L, "worm head: swing right", delay=40, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP, spin=10)
MV.add(WORM_SWING_R, "worm head: swing left", delay=40, next=WORM_SWING_L, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=-10)
SMELTER_POST = (156, 36)
MV.add(SMELTER_ENTER, "smelter: come in to its post and brake to a stop there", delay=96, next=NEXT_ROW,
       vx=SMELTER_POST[0], vy=SMELTER_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(SMELTER_ENGAGE, "smelter: halt and open fire", delay=1, next=NEXT_ROW, fire=SMELTER_VOLLEY)
MV.add(SMELTER_TRACK, "smelter: steer gently after the ship", delay=60, next=SMELTER_TRACK, vx=KEEP, vy=KEEP,
       ax=850, maxSpeed=10, steeringTarget=STEER_SHIP)
MV.add(SMELTER_ENRAGED, "smelter at its last stage: its fury, steering harder", delay=45, next=NEXT_ROW, vx=KEEP,
       vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP, fire=SMELTER_FURY, shrapnelRow=SLAG_SPLASH)
MV.add(SMELTER_TRACK_FAST, "smelter at its last stage: steer hard after the ship", delay=45,
       next=SMELTER_TRACK_FAST, vx=KEEP, vy=KEEP, ax=880, maxSpeed=16, steeringTarget=STEER_SHIP)
MV.add(SMELTER_SINK, "smelter wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
COLOSSUS_POST = (140, 20)
MV.add(COLOSSUS_ENTER, "colossus: stride in to its post and brake to a stop there", delay=120, next=NEXT_ROW,
       vx=COLOSSUS_POST[0], vy=COLOSSUS_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(COLOSSUS_ENGAGE, "colossus: halt and open fire", delay=1, next=NEXT_ROW, fire=COLOSSUS_VOLLEY)
MV.add(COLOSSUS_TRACK, "colossus: lumber after the ship", delay=90, next=NEXT_ROW, vx=KEEP, vy=KEEP, ax=830,
       maxSpeed=7, steeringTarget=STEER_SHIP)
MV.add(COLOSSUS_LAUNCH, "colossus: lumber after the ship and launch two slag drones", delay=90,
       next=COLOSSUS_TRACK, vx=KEEP, vy=KEEP, ax=830, maxSpeed=7, steeringTarget=STEER_SHIP, linkRow=LAUNCH)
MV.add(COLOSSUS_RAGE_MOVE, "colossus at its last stage: its rage, striding harder", delay=70, next=NEXT_ROW,
       vx=KEEP, vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, fire=COLOSSUS_RAGE,
       shrapnelRow=SLAG_SPLASH)
MV.add(COLOSSUS_RAGE_LAUNCH, "colossus at its last stage: stride and launch drones", delay=70,
       next=COLOSSUS_RAGE_MOVE, vx=KEEP, vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, linkRow=LAUNCH)
MV.add(COLOSSUS_SINK, "colossus wreck: sink slowly", vy=2, ay=3, maxSpeed=8)
MV.add(LAUNCHED_AIM, "launched drone: fly at 2 pixels a tick, turning toward the ship", delay=16, next=NEXT_ROW,
       vy=20, heading=AIM, spin=30, rotateVelocity=ROTATE_ON)
MV.add(LAUNCHED_RUN, "launched drone: speed up along its heading", vx=KEEP, vy=KEEP, heading=KEEP, ay=40,
       maxSpeed=40)
MV.add(LINE_HOLD, "line: drop in braking over 50 ticks, then hold firing slag", delay=50, next=L_OUT, vy=30,
       ay=-60, fire=AIMED_SLAG)

# --- rings ---------------------------------------------------------------------------------------

CI.add(MINE_HALO, "orange halo flickering round a spark mine", x=CENTRE, y=CENTRE, outline=index("orange6"),
       radius=56, lifetime=circles.ENDLESS, jitter=1)
FORGE_HEART = (60, 46)
CI.add(FORGE_GLOW, "red-hot glow round the colossus's furnace heart", x=FORGE_HEART[0], y=FORGE_HEART[1],
       outline=index("orange5"), radius=100, lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)
CI.add(SLAG_GLOW, "a hot ring that swells round a pounding press", x=CENTRE, y=CENTRE, outline=index("gold7"),
       radius=40, lifetime=20, inFront=IN_FRONT, growth=60)

# --- explosions ----------------------------------------------------------------------------------

EX.add(CINDER_BURST, "four iron cinders tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8,
       vx=-10, vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=CINDER, pieces=3,
       frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then cinders", x=CENTRE, y=CENTRE, z=Z_ZERO,
       xSpread=16, ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL,
       next=CINDER_BURST, shrapnelRow=IRON, circleOrShake=-2)
EX.add(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE, z=Z_ZERO,
       type=BLAST, circleOrShake=a.SHOCKWAVE, shrapnelRow=a.BIG_BURST, next=a.BLAST_RING)


def burning_chain(first, delays, spread, big_at, last_next):
    """Rows first.. : fireballs or big blasts over the dying wreck after each delay, following it; the last
    row names last_next, which bursts at the moment of death. The wreck's frames outlast the longest delay."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "burning wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1],
               type=BLAST if big else types.FIREBALL, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=a.BIG_BURST if big else SLAG_SPLASH, circleOrShake=-4 if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)


burning_chain(SMELTER_CHAIN, [0, 18, 36, 56, 80, 104], (60, 40), {0, 104}, a.BLAST_RING)
burning_chain(COLOSSUS_CHAIN, [0, 16, 34, 56, 84, 120, 170], (86, 70), {0, 84, 170}, BLAST_BIG)

# --- links ---------------------------------------------------------------------------------------

LK.add(TANK_TURRET, "the tank's turret, moving with it", offsetX=10, offsetY=8, type=TURRET, hp=10,
       moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=90, fireDelay=70, mode=MOVES_WITH_HEAD)
for k, (x, side) in enumerate(((-10, "left"), (40, "right"))):
    LK.add(PRESS_PLATES + k, "press armour plate on the %s, moving with it" % side, offsetX=x, offsetY=8,
           type=PLATE, hp=14, next=NEXT_ROW if k == 0 else 0, mode=MOVES_WITH_HEAD)


def worm_body():
    """The slag worm: chain links with spacers between them, tail first, then the head that leads it. Every
    part trails the part in the next slot by one tick (link mode 5); killing the head kills the root, and the
    root takes the whole chain with it."""
    row = WORM_BODY
    for link in range(WORM_LINKS):
        LK.add(row, "worm chain link %d (tail first)" % (link + 1), type=WORM_LINK, hp=999, next=NEXT_ROW,
               mode=SNAKE, headDiesToo=1 if row == WORM_BODY else 0)
        LK.add(row + 1, "worm spacers between link %d and the part ahead" % (link + 1), type=WORM_SPACER,
               links=WORM_SPACERS - 1, next=NEXT_ROW, mode=SNAKE)
        row += 2
    LK.add(row, "worm head: crawls by its own steps, the chain trails it", type=WORM_HEAD, hp=26,
           moveRow=WORM_ENTER, basePattern=WORM_STREAM, reloadDelay=80, fireDelay=50, mode=FREE)


worm_body()
for k, (x, delay) in enumerate(((14, 100), (58, 125))):
    LK.add(SMELTER_TURRETS + k, "smelter turret %d" % (k + 1), offsetX=x, offsetY=26, type=TURRET, hp=16,
           moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=delay,
           next=NEXT_ROW if k == 0 else 0, mode=MOVES_WITH_HEAD, group=GROUP_MIDBOSS_PARTS)
ARM_SIZE = 30
for k, (x, delay) in enumerate(((-6, 80), (120 + 6 - ARM_SIZE, 110))):
    LK.add(COLOSSUS_ARMS + k, "colossus hammer arm %d" % (k + 1), offsetX=x, offsetY=44, type=ARM, hp=50,
           basePattern=ARM_SWEEP, reloadDelay=60, fireDelay=delay, next=NEXT_ROW if k == 0 else 0,
           mode=MOVES_WITH_HEAD, group=GROUP_BOSS_PARTS)
LK.add(FLAMES, "two furnace fires breaking out anywhere on a boss (at each damage stage)", type=FLAME, links=1,
       spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, mode=MOVES_WITH_HEAD)
LK.add(LAUNCH, "two slag drones launched from the colossus's hatch", offsetX=48, offsetY=70, vy=10, type=LAUNCHED,
       hp=3, links=1, moveRow=LAUNCHED_AIM, spreadX=24)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(EMBERS, "glowing embers with a glow", xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5,
       gravity=4, runs=[("firstColour", shrapnel.colours("pale_yellow", "gold7", "orange6", "ember_red"))],
       shapeRange=2, lifeRange=18, lifeBase=10, addScrollSpeed=1, count=14, cyclePeriod=4, sparkle=3,
       drawGroup=IN_FRONT, glowRange=12, glowColour=index("orange6"), glowBase=2)
SP.add(SLAG_SPLASH, "drops of molten slag splashing and cooling", xRange=30, xBase=15, yRange=20, yBase=18,
       zRange=20, zBase=2, gravity=12, runs=[("firstColour", shrapnel.colours("gold8", "orange6", "red4", "brown2"))],
       shapeRange=4, lifeRange=20, lifeBase=14, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT)
SP.add(IRON, "dark iron chips scattering from a wreck", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20,
       zBase=5, gravity=8, runs=[("firstColour", shrapnel.colours("brown5", "brown3", "brown2", "warm1"))],
       shapeRange=4, lifeRange=20, lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT,
       next=EMBERS)


def tables():
    """Level D adds its rows to the shared tables; it writes no file of its own."""
    return []
