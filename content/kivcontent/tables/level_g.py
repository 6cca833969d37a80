"""Level G's rows of every definition table: the red fleet at sea, the Meridian Rig and the Red Dreadnought.

Rows are numbered inside level G's blocks (tables/blocks.py): frames
460..509, thing types 180..188 and 380..392, shots 210..239, movement
280..319, rings 60..67, explosions 153..168, links 140..159, shrapnel
50..55. The row helpers are level F's (tables/level_f.py). Delays are the
Expert values: the engine scales them by skill.
"""
from kivcontent.levels import level_g_sprites as spr
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AT_SHIP, CENTRE, CLONE_BOOMERANG, CLONE_PAIR_8, CLONE_SLOWER, CLONE_STRETCH,
                                     CLONE_TRIPLE, IN_FRONT, LINK_CHASE, LINK_FREE, LINK_MOVES_WITH_HEAD, LINK_ROPE,
                                     NEVER_OFF_SCREEN, ONLY_FAR_BELOW, RANDOM_ANGLE, RANDOM_IN_BOX, SCROLL, STEER_SHIP,
                                     STOP_FIRING, Z_ZERO)
from kivcontent.tables.codes import CLONE_FAN_16_32 as CLONE_FAN_32
from kivcontent.tables.codes import CLONE_SLOW_FAST as CLONE_SPEEDS
from kivcontent.tables.codes import TURN_MINUS_16R as TURN_SWING_16R
from kivcontent.tables.codes import TURN_PLUS_8R as TURN_UP_8R
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SH, SP, TD, F, Block, acts, aimed, alternating, armour, big_blast,
                                   boss, bullet, burning_chain, direct, enemy, flash, flicker, glow, glowing, halo,
                                   medium_blast, part, particles, piece_ring, round_the_circle, shock_wave, shows,
                                   stage_fires, steer, turn_to_ship)
from kivcontent.tables.kit import CHIP_SCATTER, GREAT_BURST, SMOKE_PLUME
from kivcontent.tables.level_f import GOTO_X_WIDE, GOTO_Y_HIGH, blast_frames, go_to_and_wait, train

ROPE_POINT = (9, 0)  # where the net is made fast on a tug (the float's corner at the stern bitt)

# --- frames --------------------------------------------------------------------------------------

FR_GUNBOAT = F.add(460, "gunboat", spr.GUNBOAT, box=(4, 6, 20, 38))
FR_HYDROFOIL = F.add(461, "hydrofoil", spr.HYDROFOIL, box=(3, 2, 21, 26))
FR_SEAPLANE = F.add(462, "seaplane", spr.SEAPLANE, box=(2, 2, 26, 22))
FR_GYRO = alternating(463, (("gyro, rotor crossed", spr.GYRO, 3), ("gyro, rotor blurred", spr.GYRO_SPIN, 3)),
                      box=(8, 5, 20, 24))
FR_MINE = alternating(465, (("contact mine, beacon dark", spr.MINE, 16),
                            ("contact mine, beacon lit", spr.MINE_LIT, 16)), box=(3, 3, 17, 17))
FR_SUB = F.add(467, "submarine, still half under", spr.SUB_DIVING, duration=60, next=468, box=(3, 2, 17, 50))
F.add(468, "submarine, surfaced", spr.SUB, box=(3, 2, 17, 50))
FR_TUG = F.add(469, "net tug", spr.TUG, box=(3, 2, 25, 34))
FR_NET_FLOAT = F.add(470, "float of the mine net", spr.NET_FLOAT, box=(1, 1, 9, 9))
FR_TURRET = F.add(471, "deck gun turret", spr.TURRET, box=(3, 2, 13, 14))
FR_RIG = F.add(472, "the Meridian Rig (mid-boss)", spr.RIG, box=(8, 8, 88, 80))
FR_RIG_WRECK = F.add(473, "rig wreck while it burns, then gone", spr.RIG_WRECK, duration=130)
FR_RIG_GUN = F.add(474, "rig gun deck", spr.RIG_GUN, box=(3, 2, 19, 20))
FR_DREADNOUGHT = F.add(475, "the Red Dreadnought (boss)", spr.DREADNOUGHT, box=(16, 20, 88, 160))
FR_DREADNOUGHT_WRECK = F.add(476, "dreadnought wreck while it burns, then gone", spr.DREADNOUGHT_WRECK,
                             duration=200)
FR_MAIN_TURRET = F.add(477, "main battery turret", spr.MAIN_TURRET, box=(3, 2, 21, 24))
FR_CHASER = F.add(478, "attack drone", spr.CHASER, box=(3, 3, 13, 13))
FR_SHELL = F.add(479, "shell", spr.SHELL, box=(1, 1, 6, 6))
FR_TRACER = F.add(480, "tracer", spr.TRACER, box=(0, 1, 3, 9))
FR_TORPEDO = F.add(481, "torpedo", spr.TORPEDO, box=(0, 3, 5, 14))
FR_SPARK = F.add(482, "spark", spr.SPARK, box=(1, 1, 7, 7))
FR_BLAST = blast_frames(483, spr.BLAST, "sea blast")  # 483..486
FR_FLAME = flicker(487, "fire on a burning deck", spr.FLAME)  # 487, 488
FR_SPLASH = F.add(489, "spray thrown up, then gone", spr.SPLASH, duration=24)

# --- row numbers ---------------------------------------------------------------------------------

GUNBOAT, HYDROFOIL, SEAPLANE, GYRO, MINE, SUB, TUG, RIG, DREADNOUGHT = range(180, 189)
TURRET, NET_FLOAT, FAR_TUG, RIG_GUN, MAIN_TURRET, CHASER = range(380, 386)
SHELL, TRACER, TORPEDO, SPARK, BLAST, FLAME, SPLASH = range(386, 393)

_shot, _move = Block(210, 239), Block(280, 319)
BOAT_GUN, HYDRO_FAN, SEAPLANE_SHOT, GYRO_BURST, MINE_RING, SUB_TORPEDO, TUG_SHOT = _shot.take(7)
RIG_VOLLEY, RIG_VOLLEY_FAN, RIG_GUN_BURST, RIG_FURY, RIG_FURY_RAIN = _shot.take(5)
DN_BROADSIDE, DN_BARRAGE, MAIN_SALVO, CHASER_SHOT, DN_FURY, DN_FURY_TORPEDOES = _shot.take(6)

SEAPLANE_L = _move.span(3)
SEAPLANE_R = _move.span(3)
HYDRO_IN = _move.span(2)
HYDRO_HOLD, HYDRO_OUT = _move.take(2)
GUNBOAT_SAIL_R, GUNBOAT_SAIL_L, TURRET_AIM = _move.take(3)
GYRO_IN, GYRO_HOVER, GYRO_OUT, MINE_DRIFT = _move.take(4)
SUB_RISE, SUB_FIRE, SUB_SINK = _move.take(3)
TUG_TOW, TUG_SWAY_R, TUG_SWAY_L = _move.take(3)
RIG_ENTER = _move.span(2)
RIG_ENGAGE, RIG_TRACK, RIG_ENRAGED, RIG_TRACK_FAST, RIG_SINK = _move.take(5)
DN_ENTER = _move.span(2)
DN_ENGAGE, DN_SWAY_L, DN_SWAY_R, DN_FURY_MOVE, DN_FURY_TRACK, DN_SINK = _move.take(6)

MUZZLE_FLASH, BEACON, FLARE_GLOW, STACK_GLOW, SHOCKWAVE = 60, 61, 62, 63, 64
SPLASH_BURST, BLAST_MEDIUM, BLAST_BIG, BLAST_RING = 153, 154, 155, 156
RIG_CHAIN = 157  # 157..161
DN_CHAIN = 162  # 162..167
BOAT_TURRET, NET, NET_FAR_TUG = 140, 141, 142
RIG_GUNS = 143  # 143..146
DN_PARTS = 147  # 147..151
DN_STAGE = 152  # the drones, then the fires (153)
FLAMES = 153
NET_FLOATS = 8
SPRAY, OIL_SMOKE, BIG_BURST, METAL = 50, 51, 52, 53
GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

HIT = sound_slots.ARMOUR_HIT
enemy(GUNBOAT, "gunboat: sails with the sea, its turret turning to the ship", FR_GUNBOAT, 250, damage=8,
      depth=12, scrollDrift=1, linkRow=BOAT_TURRET, offscreenRule=ONLY_FAR_BELOW, drawOrderOffset=-2)
acts(GUNBOAT, "gunboat", FR_GUNBOAT, explosions.LARGE, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, SPRAY,
     HIT)
enemy(HYDROFOIL, "hydrofoil: skims to a point, fans tracers, races off", FR_HYDROFOIL, 180)
acts(HYDROFOIL, "hydrofoil", FR_HYDROFOIL, debris=SPRAY)
enemy(SEAPLANE, "seaplane: flies in trains, shells in threes", FR_SEAPLANE, 150)
acts(SEAPLANE, "seaplane", FR_SEAPLANE, debris=METAL)
enemy(GYRO, "gyro: drops in, hovers after the ship firing tracers, climbs away", FR_GYRO, 200)
acts(GYRO, "gyro", FR_GYRO, debris=METAL)
enemy(MINE, "contact mine: drifts with the swell, bursts of sparks round it", FR_MINE, 220, circleRow=BEACON)
acts(MINE, "contact mine", FR_MINE, explosions.LARGE, explosions.DROP_MAYBE, sound_slots.EXPLOSION_MEDIUM, SPRAY)
enemy(SUB, "submarine: surfaces, launches torpedoes, sinks", FR_SUB, 350, damage=10, depth=12, scrollDrift=1,
      offscreenRule=ONLY_FAR_BELOW, drawOrderOffset=-2)
acts(SUB, "submarine", FR_SUB, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, SPRAY, HIT)
enemy(TUG, "net tug: tows one end of a mine net across the sea", FR_TUG, 300, damage=8, depth=12,
      offscreenRule=ONLY_FAR_BELOW)
acts(TUG, "net tug", FR_TUG, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, SPRAY, HIT,
     ropeX=ROPE_POINT[0], ropeY=ROPE_POINT[1])
enemy(FAR_TUG, "net tug at the far end of the net: sinking it sinks the whole net", FR_TUG, 300, damage=8,
      depth=12, offscreenRule=ONLY_FAR_BELOW)
acts(FAR_TUG, "net tug, far end", FR_TUG, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, SPRAY,
     HIT, ropeX=ROPE_POINT[0], ropeY=ROPE_POINT[1])
armour(NET_FLOAT, "float of the mine net: hurts the ship, never hit", "float of the mine net", FR_NET_FLOAT, SPRAY,
       hit=HIT, damage=4)
# Turrets and gun decks are spawned with their ship, a boss's high above the field: they must not count as
# gone off-screen there (they go with their ship).
enemy(TURRET, "deck gun turret riding on a ship", FR_TURRET, 200, depth=8, offscreenRule=NEVER_OFF_SCREEN)
acts(TURRET, "deck gun turret", FR_TURRET, debris=METAL)
boss(RIG, "the Meridian Rig, the mid-boss: four gun decks, burns at its damage stages", "the Meridian Rig", FR_RIG,
     12, 24, (RIG_CHAIN, BIG_BURST, FR_RIG_WRECK, RIG_ENRAGED, RIG_SINK, SHOCKWAVE), linkRow=RIG_GUNS,
     stageLinkRow=FLAMES, circleRow=FLARE_GLOW, drawOrderOffset=-3)
enemy(RIG_GUN, "rig gun deck", FR_RIG_GUN, 400, depth=10, offscreenRule=NEVER_OFF_SCREEN)
acts(RIG_GUN, "rig gun deck", FR_RIG_GUN, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, METAL,
     sound_slots.BOSS_HIT)
boss(DREADNOUGHT, "the Red Dreadnought, the boss: five turrets; drones and fires at its damage stages",
     "the Red Dreadnought", FR_DREADNOUGHT, 16, 32,
     (DN_CHAIN, BIG_BURST, FR_DREADNOUGHT_WRECK, DN_FURY_MOVE, DN_SINK, SHOCKWAVE), linkRow=DN_PARTS,
     stageLinkRow=DN_STAGE, circleRow=STACK_GLOW, drawOrderOffset=-3)
enemy(MAIN_TURRET, "main battery turret of the Dreadnought", FR_MAIN_TURRET, 600, damage=10, depth=16,
      offscreenRule=NEVER_OFF_SCREEN)
acts(MAIN_TURRET, "main battery turret", FR_MAIN_TURRET, BLAST_MEDIUM, explosions.DROP_LARGE,
     sound_slots.EXPLOSION_MEDIUM, METAL, sound_slots.BOSS_HIT)
enemy(CHASER, "attack drone: chases round the Dreadnought firing sparks", FR_CHASER, 150, depth=6,
      offscreenRule=NEVER_OFF_SCREEN)
acts(CHASER, "attack drone", FR_CHASER, drop=0, debris=METAL)
bullet(SHELL, "shell", FR_SHELL, 5)
bullet(TRACER, "tracer", FR_TRACER, 4)
bullet(TORPEDO, "torpedo", FR_TORPEDO, 6)
bullet(SPARK, "spark", FR_SPARK, 4)
shows(BLAST, "sea blast piece", FR_BLAST)
shows(FLAME, "fire on a burning deck", FR_FLAME, drawOrderOffset=1)
shows(SPLASH, "spray thrown up", FR_SPLASH)

# --- shot patterns -------------------------------------------------------------------------------

ENEMY_SHOT, HEAVY = sound_slots.ENEMY_SHOT, sound_slots.ENEMY_HEAVY_SHOT
TURRET_MUZZLE = (8, 15)  # the barrels' tip at heading 0; the muzzle turns with the turret
aimed(BOAT_GUN, "pairs of shells at the ship from the turning gun", SHELL, 10, 70, muzzle=TURRET_MUZZLE,
      muzzleTurning=1, repeats=2, reloadOrSound=90, soundOrModifier=ENEMY_SHOT)
aimed(HYDRO_FAN, "a fan of five tracers at the ship", TRACER, 45, 60, baseTurn=-24, turnPerBullet=12,
      extraBullets=4, soundOrModifier=ENEMY_SHOT)
aimed(SEAPLANE_SHOT, "a shell at the ship with a copy and two turned a hair apart", SHELL, 60, 80,
      soundOrModifier=CLONE_TRIPLE)
aimed(GYRO_BURST, "bursts of four tracers at the ship, each with clones 8 to either side", TRACER, 8, 60,
      repeats=3, reloadOrSound=90, soundOrModifier=CLONE_PAIR_8)
round_the_circle(aimed, MINE_RING, "twelve sparks round the circle every 110 ticks", SPARK, 110, 140, extraBullets=11,
                 soundOrModifier=HEAVY)
aimed(SUB_TORPEDO, "a torpedo at the ship and one thrown back that comes round again", TORPEDO, 90, 120,
      soundOrModifier=CLONE_BOOMERANG)
aimed(TUG_SHOT, "a shell at the ship every 120 ticks", SHELL, 120, 80, soundOrModifier=ENEMY_SHOT)
direct(RIG_VOLLEY, "Rig volley part 1: a turning ring of twelve sparks, then part 2 at once", SPARK, 0, 11,
       nextRow=RIG_VOLLEY_FAN, turnPerBullet=21, extraBullets=11, turnStep=6)
aimed(RIG_VOLLEY_FAN, "Rig volley part 2: a shell at the ship with clones at 16 and 32 either side", SHELL, 80, 75,
      nextRow=RIG_VOLLEY, ring=-MUZZLE_FLASH, soundOrModifier=CLONE_FAN_32)
aimed(RIG_GUN_BURST, "bursts of three shells at the ship", SHELL, 9, 70, repeats=3, reloadOrSound=90,
      soundOrModifier=ENEMY_SHOT)
direct(RIG_FURY, "Rig fury: a six-way spiral of sparks for 24 volleys, turning on by the repeats left", SPARK,
       8, 14, turnPerBullet=43, extraBullets=5, turnStep=4, repeats=24, reloadOrSound=40,
       queuedPattern=RIG_FURY_RAIN, soundOrModifier=TURN_UP_8R)
direct(RIG_FURY_RAIN, "Rig fury: a fixed fan of seven tracers downward, each with a slower copy", TRACER, 30, 20,
       baseTurn=-36, turnPerBullet=12, extraBullets=6, repeats=3, reloadOrSound=40, queuedPattern=RIG_FURY,
       soundOrModifier=CLONE_SLOWER)
direct(DN_BROADSIDE, "Dreadnought broadside: nine shells fanned wide, twice, then the barrage", SHELL, 45, 14,
       baseTurn=-64, turnPerBullet=16, extraBullets=8, repeats=2, reloadOrSound=60, queuedPattern=DN_BARRAGE,
       soundOrModifier=HEAVY)
aimed(DN_BARRAGE, "Dreadnought barrage: sparks at the ship, each with a wide and a tall copy, then the broadside",
      SPARK, 20, 80, repeats=4, reloadOrSound=60, queuedPattern=DN_BROADSIDE, soundOrModifier=CLONE_STRETCH)
aimed(MAIN_SALVO, "a salvo of three shells at the ship from the turning barrels", SHELL, 110, 75,
      muzzle=(12, 27), muzzleTurning=1, baseTurn=-6, turnPerBullet=6, extraBullets=2, soundOrModifier=HEAVY)
aimed(CHASER_SHOT, "one spark at the ship every 90 ticks", SPARK, 90, 80, soundOrModifier=ENEMY_SHOT)
direct(DN_FURY, "Dreadnought fury: a four-way spiral swinging back and forth by the repeats left", SPARK, 7, 15,
       turnPerBullet=64, extraBullets=3, turnStep=3, repeats=30, reloadOrSound=30, queuedPattern=DN_FURY_TORPEDOES,
       soundOrModifier=TURN_SWING_16R)
aimed(DN_FURY_TORPEDOES, "Dreadnought fury: a fan of torpedoes at the ship, slower and faster copies", TORPEDO, 30,
      100, baseTurn=-20, turnPerBullet=20, extraBullets=2, repeats=3, reloadOrSound=30, queuedPattern=DN_FURY,
      soundOrModifier=CLONE_SPEEDS)

# --- movement ------------------------------------------------------------------------------------

train(SEAPLANE_L, "seaplanes from the left", 1, SEAPLANE_SHOT)
train(SEAPLANE_R, "seaplanes from the right", -1, SEAPLANE_SHOT)
go_to_and_wait(HYDRO_IN, "hydrofoil", (GOTO_X_WIDE, GOTO_Y_HIGH), HYDRO_HOLD, speed=-40)
MV.add(HYDRO_HOLD, "hydrofoil: stop and fan tracers for 100 ticks", delay=100, next=HYDRO_OUT, ax=0, ay=0,
       fire=HYDRO_FAN)
MV.add(HYDRO_OUT, "hydrofoil: race off down the field, firing no more", vy=10, ay=60, maxSpeed=70,
       trigger=STOP_FIRING)
MV.add(GUNBOAT_SAIL_R, "gunboat: sail down and right with the swell", delay=80, next=GUNBOAT_SAIL_L, vx=4, vy=2)
MV.add(GUNBOAT_SAIL_L, "gunboat: sail down and left with the swell", delay=80, next=GUNBOAT_SAIL_R, vx=-4, vy=2)
turn_to_ship(TURRET_AIM)
MV.add(GYRO_IN, "gyro: drop in, braking to a hover over 40 ticks", delay=40, next=GYRO_HOVER, vy=25, ay=-62)
MV.add(GYRO_HOVER, "gyro: hover after the ship for 160 ticks, firing", delay=160, next=GYRO_OUT, ax=840,
       maxSpeed=12, steeringTarget=STEER_SHIP, fire=GYRO_BURST)
MV.add(GYRO_OUT, "gyro: climb away, firing no more", vy=-10, ay=-30, maxSpeed=40, trigger=STOP_FIRING)
MV.add(MINE_DRIFT, "mine: drift down with the swell, turning", vy=6, spin=12)
MV.add(SUB_RISE, "submarine: rise, holding against the sea", delay=60, next=SUB_FIRE, vy=-3)
MV.add(SUB_FIRE, "submarine: launch torpedoes for 200 ticks", delay=200, next=SUB_SINK, vy=-2, fire=SUB_TORPEDO)
MV.add(SUB_SINK, "submarine: fall behind, firing no more", vy=4, trigger=STOP_FIRING)
MV.add(TUG_TOW, "net tug: steam down into the field", delay=100, next=TUG_SWAY_R, vy=8)
MV.add(TUG_SWAY_R, "net tug: tow to the right", delay=90, next=TUG_SWAY_L, vx=4, vy=4)
MV.add(TUG_SWAY_L, "net tug: tow to the left", delay=90, next=TUG_SWAY_R, vx=-4, vy=4)
RIG_POST = (152, 20)
go_to_and_wait(RIG_ENTER, "Meridian Rig", RIG_POST, RIG_ENGAGE)
MV.add(RIG_ENGAGE, "Meridian Rig: halt and open fire", delay=1, next=RIG_TRACK, ax=0, ay=0, fire=RIG_VOLLEY)
steer(RIG_TRACK, "Meridian Rig: drift gently after the ship", 60, 845, 8, RIG_TRACK)
steer(RIG_ENRAGED, "Meridian Rig at its last stage: its fury, drifting harder", 45, 870, 14, RIG_TRACK_FAST,
      fire=RIG_FURY)
steer(RIG_TRACK_FAST, "Meridian Rig at its last stage: drift hard after the ship", 45, 870, 14, RIG_TRACK_FAST)
MV.add(RIG_SINK, "rig wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
DN_POST = (148, -24)
go_to_and_wait(DN_ENTER, "Red Dreadnought", DN_POST, DN_ENGAGE, speed=-70)
MV.add(DN_ENGAGE, "Red Dreadnought: halt and open fire", delay=1, next=DN_SWAY_L, ax=0, ay=0, fire=DN_BROADSIDE)
MV.add(DN_SWAY_L, "Red Dreadnought: steam slowly left", delay=120, next=DN_SWAY_R, vx=-4)
MV.add(DN_SWAY_R, "Red Dreadnought: steam slowly right", delay=120, next=DN_SWAY_L, vx=4)
steer(DN_FURY_MOVE, "Red Dreadnought at its last stage: its fury, coming after the ship", 80, 850, 10,
      DN_FURY_TRACK, fire=DN_FURY)
steer(DN_FURY_TRACK, "Red Dreadnought at its last stage: come after the ship", 80, 850, 10, DN_FURY_TRACK)
MV.add(DN_SINK, "dreadnought wreck: sink slowly", vy=2, ay=3, maxSpeed=8)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "gold flash at a muzzle, 8 ticks", "gold8")
halo(BEACON, "red beacon light flickering round a mine", "red6", 60)
glow(FLARE_GLOW, "the flare's orange glow over the rig's derrick", (48, 40), "orange6", 80, jitter=2)
glow(STACK_GLOW, "red glow over the Dreadnought's funnels", (52, 79), "red6", 96)
shock_wave(SHOCKWAVE, "white shock wave swelling from a dying ship", "white")

# --- explosions ----------------------------------------------------------------------------------

EX.add(SPLASH_BURST, "four bursts of spray thrown up round a wreck", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=20,
       ySpread=20, vx=-8, vy=-8, vxSpread=16, vySpread=16, angle=RANDOM_ANGLE, type=SPLASH, pieces=3,
       frameSpread=10, inheritMotion=SCROLL)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then spray", SPLASH_BURST, METAL)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, BIG_BURST,
          BLAST_RING)
RING_PIECES = 8
piece_ring(BLAST_RING, "a ring of eight fireballs flung out, a heavy shake", RING_PIECES)
FIRE_LOOK = ((BLAST, types.FIREBALL), (BIG_BURST, OIL_SMOKE))  # the chains' big and small pieces and shrapnel
burning_chain(RIG_CHAIN, [0, 20, 40, 65, 100], ((60, 50), {0, 100}) + FIRE_LOOK, BLAST_RING)
burning_chain(DN_CHAIN, [0, 18, 40, 66, 110, 160], ((70, 120), {0, 110, 160}) + FIRE_LOOK, BLAST_BIG)

# --- links ---------------------------------------------------------------------------------------

part(BOAT_TURRET, "the gunboat's turret, on its mount, moving with it", TURRET, (4, 20), last=True, hp=6,
     moveRow=TURRET_AIM, basePattern=BOAT_GUN, reloadDelay=90, fireDelay=50)
LK.add(NET, "the mine net: floats strung between this tug and the far one; sinking the far tug sinks this one",
       type=NET_FLOAT, hp=999, links=NET_FLOATS - 1, next=NET_FAR_TUG, mode=LINK_ROPE, headDiesToo=1)
NET_SPAN = 200
LK.add(NET_FAR_TUG, "the far tug, the net's far end: tows by its own steps", offsetX=NET_SPAN, type=FAR_TUG, hp=14,
       moveRow=TUG_TOW, basePattern=TUG_SHOT, reloadDelay=120, fireDelay=80, mode=LINK_FREE)
for k, (x, y) in enumerate(((2, 4), (72, 4), (2, 62), (72, 62))):
    part(RIG_GUNS + k, "rig gun deck %d of 4, moving with the rig" % (k + 1), RIG_GUN, (x, y), last=k == 3, hp=26,
         basePattern=RIG_GUN_BURST, reloadDelay=90, fireDelay=100 + 20 * k, group=GROUP_MIDBOSS_PARTS)
DN_GUNS = [("fore main turret", MAIN_TURRET, (40, 30), 40, MAIN_SALVO, 110),
           ("aft main turret", MAIN_TURRET, (40, 114), 40, MAIN_SALVO, 110),
           ("port deck gun", TURRET, (22, 76), 20, BOAT_GUN, 90),
           ("starboard deck gun", TURRET, (66, 76), 20, BOAT_GUN, 90),
           ("stern deck gun", TURRET, (44, 146), 20, BOAT_GUN, 90)]
for k, (name, thing_type, (x, y), hp, pattern, reload) in enumerate(DN_GUNS):
    part(DN_PARTS + k, "the Dreadnought's %s, turning to the ship" % name, thing_type, (x, y),
         last=k == len(DN_GUNS) - 1, hp=hp, moveRow=TURRET_AIM, basePattern=pattern, reloadDelay=reload,
         fireDelay=90 + 30 * k, group=GROUP_BOSS_PARTS)
LK.add(DN_STAGE, "three attack drones launched at each damage stage, chasing round the Dreadnought", offsetX=CENTRE,
       offsetY=CENTRE, type=CHASER, hp=4, links=2, spreadX=60, spreadY=40, vx=-20, vy=20, basePattern=CHASER_SHOT,
       reloadDelay=90, fireDelay=60, next=FLAMES, mode=LINK_CHASE, group=GROUP_BOSS_PARTS)
stage_fires(FLAMES, "two fires breaking out anywhere on a wounded ship (at each damage stage)", FLAME)

# --- shrapnel ------------------------------------------------------------------------------------

particles(SPRAY, "white spray falling back into the sea", CHIP_SCATTER, ("white", "ice7", "ice6", "teal4"), zRange=30,
          gravity=10, shapeRange=3, lifeBase=15, count=12)
particles(OIL_SMOKE, "black oil smoke from a burning wreck", SMOKE_PLUME, ("grey4", "grey3", "grey2", "grey1"))
glowing(BIG_BURST, "a great burst of burning fuel, then spray", GREAT_BURST,
        ("pale_yellow", "flame", "orange", "ember_red"), "flame", next=SPRAY)
particles(METAL, "hot steel chips", CHIP_SCATTER, ("gold8", "steel6", "steel4", "red4"), lifeBase=20)


def tables():
    """Level G adds its rows to the shared tables; it writes no file of its own."""
    return []
