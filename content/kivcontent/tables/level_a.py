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
from kivcontent.tables import explosions, frames, headers, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AIM_SNAP, AT_SHIP, BRAKE, CENTRE, CLONE_FASTER, CLONE_PAIR_12, CLONE_PAIR_32,
                                     CLONE_STRETCH, FOLLOW, FOLLOWED_Z, GO_TO, IN_FRONT, KEEP, LIFE_COMMAND, LINK_FREE,
                                     LINK_MOVES_WITH_HEAD, LINK_SNAKE, NEVER_OFF_SCREEN, ONLY_FAR_BELOW, RANDOM_ANGLE,
                                     RANDOM_IN_BOX, ROTATE_ON, SCROLL, STEER_SHIP, STOP_FIRING, TOUCHES_SHIP, Z_ZERO)
from kivcontent.tables.codes import CLONE_TRAIL_6 as CLONE_TRAIL
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, big_blast,
                                   blast_frames, boss, bullet, burning_chain, decoration, direct, enemy, flash, flicker,
                                   glow, glowing, go_to, halo, in_hold_out, launch, life_frame, medium_blast, part,
                                   particles, piece_ring, root, run, serpent, shock_wave, shows, stage_fires, steer,
                                   swim, tumbling, turn_step, turn_to_ship, turning)
from kivcontent.tables.kit import CHIP_SCATTER, GREAT_BURST, GLOWING_SPARKS, SMOKE_PLUME

# --- frames -------------------------------------------------------------------------------------

FR_GUNSHIP = F.add(100, "salvage gunship", spr.A_GUNSHIP, box=(3, 3, 29, 26))
FR_MINE = alternating(101, (("orbital mine, eye lit", spr.A_MINE, 14), ("orbital mine, eye dim", spr.A_MINE_DIM, 14)),
                      box=(4, 4, 16, 16))
FR_LANCER = F.add(103, "lancer", spr.A_LANCER, box=(6, 2, 18, 22))
FR_TUG = F.add(104, "salvage carrier", spr.A_TUG, box=(4, 3, 44, 38))
FR_TURRET = F.add(105, "gun turret", spr.A_TURRET, box=(3, 1, 13, 13))
FR_SNAKE_HEAD = F.add(106, "serpent head", spr.A_SNAKE_HEAD, box=(3, 2, 17, 18))
# Serpent parts copy the position of the part ahead; drawn 2 pixels in, a 16-pixel ring is centred on the
# 20-pixel head's track.
FR_SNAKE_SEGMENT = F.add(107, "serpent body ring", spr.A_SNAKE_SEGMENT, box=(1, 1, 15, 15), offset=(2, 2))
FR_SNAKE_SPACER = F.add(108, "serpent spacer: invisible, keeps the rings apart", spr.BLANK)
SNAKE_LIFE = 900
FR_SNAKE_ROOT = life_frame(109, "serpent root: invisible, its life ends the serpent", spr.BLANK, SNAKE_LIFE)
FR_CRAWLER = F.add(110, "salvage crawler (mid-boss)", spr.A_CRAWLER, box=(10, 4, 70, 52))
FR_CRAWLER_WRECK = F.add(111, "crawler wreck while it burns, then gone", spr.A_CRAWLER_WRECK, duration=130)
FR_WARDEN = F.add(112, "core warden (boss)", spr.A_WARDEN, box=(24, 4, 88, 80))
FR_WARDEN_WRECK = F.add(113, "warden wreck while it burns, then gone", spr.A_WARDEN_WRECK, duration=200)
FR_POD = F.add(114, "warden cannon pod", spr.A_POD, box=(3, 1, 25, 24))
FR_PLASMA = F.add(115, "plasma ball", spr.A_PLASMA, box=(2, 2, 8, 8))
FR_BLAST = blast_frames(116, spr.A_BLAST, "big blast")  # 116..119
FR_DEBRIS = F.add(120, "tumbling plate fragment, then removed", spr.A_DEBRIS, duration=45)
FR_FLAME = flicker(121, "vent fire", spr.A_FLAME)  # 121, 122

# --- row numbers of the other tables -------------------------------------------------------------

# Thing types.
CHAIN_BULLET = headers.arrays("levels/chain_emitter.h", "levels")["kEmitterTypes"][0]  # the emitter's type on level A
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

bullet(CHAIN_BULLET, "level A's Chain-mode emitter bullet", frames.BULLET_ROUND, 4, "Chain-mode emitter bullet")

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
armour(SNAKE_SEGMENT, "serpent body ring: armour that hurts the ship, never hit", "serpent body ring",
       FR_SNAKE_SEGMENT, METAL)
shows(SNAKE_SPACER, "serpent spacer", FR_SNAKE_SPACER)
root(SNAKE_ROOT, "serpent root", FR_SNAKE_ROOT, SNAKE_BODY)
boss(CRAWLER, "salvage crawler, the mid-boss: two turrets, burns at its damage stages", "salvage crawler",
     FR_CRAWLER, 12, 24, (MIDBOSS_CHAIN, BIG_BURST, FR_CRAWLER_WRECK, CRAWLER_ENRAGED, CRAWLER_SINK, SHOCKWAVE),
     linkRow=CRAWLER_TURRETS, stageLinkRow=CRAWLER_FLAMES, trackLayer=1, drawOrderOffset=-3)
boss(WARDEN, "core warden, the boss: two cannon pods, two turrets, burns at its damage stages", "core warden",
     FR_WARDEN, 16, 32, (BOSS_CHAIN, BIG_BURST, FR_WARDEN_WRECK, WARDEN_FURY_MOVE, WARDEN_SINK, SHOCKWAVE),
     linkRow=WARDEN_PARTS, stageLinkRow=WARDEN_FLAMES, circleRow=CORE_GLOW, drawOrderOffset=-3)
enemy(POD, "warden cannon pod", FR_POD, 700, damage=10, depth=16)
acts(POD, "warden cannon pod", FR_POD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, METAL,
     sound_slots.BOSS_HIT)
bullet(PLASMA, "plasma ball", FR_PLASMA, 6)
shows(BLAST, "big blast piece", FR_BLAST)
shows(DEBRIS, "plate fragment piece", FR_DEBRIS)
shows(FLAME, "vent fire riding on a damaged boss", FR_FLAME, "vent fire", drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------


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

for first, side, origin, toward in ((TRAIN_L_IN, 1, "left", "right"), (TRAIN_R_IN, -1, "right", "left")):
    in_hold_out(first, ("train from the %s: in down and %s, braking to a stop over 60 ticks" % (origin, toward),
                        "train: hold for 70 ticks", "train from the %s: leave up and %s" % (origin, toward)),
                (60, dict(vx=15 * side, vy=20, ax=-25 * side, ay=-33)), (70, {}),
                dict(vx=5 * side, vy=-5, ax=40 * side, ay=-25, maxSpeed=30), stop_firing=False)
in_hold_out(LINE_IN, ("line: drop in, braking to a stop over 50 ticks", "line: hold 100 ticks, firing at the ship",
                      "line: leave upward, firing no more"),
            (50, dict(vy=30, ay=-60)), (100, dict(fire=AIMED)), dict(vy=-5, ay=-40, maxSpeed=40))
in_hold_out(BLUE_IN, ("blue line: drop in, braking over 50 ticks", "blue line: hold 90 ticks, firing orbs",
                      "blue line: leave to the left, firing no more"),
            (50, dict(vy=25, ay=-50)), (90, dict(fire=AIMED_ORB)), dict(vx=-10, ax=-30, maxSpeed=30))
turning(FIGHTER_AIM, "fighter: fly at 3 pixels a tick, turning toward the ship (%d of 4)", 4, 5, 30, 40)
run(FIGHTER_RUN, "fighter: hold the heading and speed up through", 30, 60)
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
turn_to_ship(TURRET_AIM)
swim(SNAKE_ENTER, ("serpent head: swim down, starting to swing right", "serpent head: swing left",
                   "serpent head: swing right"), (20, 18, 10), (40, -10))
CRAWLER_POST = (160, 40)
go_to(CRAWLER_ENTER, "crawler: come in to its post and brake to a stop there (96 ticks from its spawn)",
      CRAWLER_POST, 96)
MV.add(CRAWLER_ENGAGE, "crawler: halt and open fire", delay=1, next=NEXT_ROW, fire=CRAWLER_VOLLEY)
steer(CRAWLER_TRACK, "crawler: steer gently after the ship", 60, 850, 10, CRAWLER_TRACK)
steer(CRAWLER_ENRAGED, "crawler at its last stage: switch to its fury and steer harder", 45, 880, 16, NEXT_ROW,
      fire=CRAWLER_SPIRAL)
steer(CRAWLER_TRACK_FAST, "crawler at its last stage: steer hard after the ship", 45, 880, 16, CRAWLER_TRACK_FAST)
MV.add(CRAWLER_SINK, "crawler wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
WARDEN_POST = (144, 24)
go_to(WARDEN_ENTER, "warden: come in to its post and brake to a stop there (112 ticks from its spawn)",
      WARDEN_POST, 112)
MV.add(WARDEN_ENGAGE, "warden: halt and open fire", delay=1, next=NEXT_ROW, fire=WARDEN_VOLLEY)
steer(WARDEN_TRACK, "warden: drift after the ship", 80, 830, 7, NEXT_ROW)
steer(WARDEN_LAUNCH, "warden: drift after the ship and launch two drones", 80, 830, 7, WARDEN_TRACK,
      explosionRow=MINION_LAUNCH)
steer(WARDEN_FURY_MOVE, "warden at its last stage: its fury, steering harder", 70, 860, 12, NEXT_ROW,
      fire=WARDEN_FURY)
steer(WARDEN_FURY_LAUNCH, "warden at its last stage: steer and launch drones", 70, 860, 12, WARDEN_FURY_MOVE,
      explosionRow=MINION_LAUNCH)
MV.add(WARDEN_SINK, "warden wreck: sink slowly", vy=2, ay=3, maxSpeed=8)
turn_step(MINION_AIM, "launched drone: fly at 2 pixels a tick, turning toward the ship", 8, 20, 30)
turn_step(MINION_AIM_2, "launched drone: keep turning toward the ship", 8, 20, 30)
run(MINION_RUN, "launched drone: speed up along its heading", 40, 40)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", "white")
shock_wave(SHOCKWAVE, "cyan shock wave swelling from a dying boss", "cyan8")
halo(MINE_HALO, "red halo flickering round a mine", "red4", 60)
WARDEN_CORE = (56, 40)
glow(CORE_GLOW, "violet glow round the warden's core", WARDEN_CORE, "violet5", 96)

# --- explosions ----------------------------------------------------------------------------------

tumbling(DEBRIS_BURST, "four plate fragments tumbling out", DEBRIS)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then fragments", DEBRIS_BURST, METAL)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, BIG_BURST,
          BLAST_RING)
RING_PIECES = 6
piece_ring(BLAST_RING, "a ring of six fireballs flung out, a heavy shake", RING_PIECES, vy=15)
FIRE_LOOK = ((BLAST, types.FIREBALL), (BIG_BURST, SMOKE))  # the chains' big and small pieces and shrapnel
burning_chain(MIDBOSS_CHAIN, [0, 15, 30, 45, 60, 80, 100], ((56, 40), {0, 100}) + FIRE_LOOK, BLAST_RING)
burning_chain(BOSS_CHAIN, [0, 14, 28, 42, 56, 74, 96, 124, 160], ((90, 70), {0, 96, 160}) + FIRE_LOOK, BLAST_BIG)
MINION_HP = 3
launch(MINION_LAUNCH, "two drones launched from the warden's bay, turning toward the ship", types.DRONE_BLUE,
       MINION_AIM, MINION_HP, spread=24, velocity=(-15, 10))

# --- links ---------------------------------------------------------------------------------------

part(TUG_TURRET, "the carrier's turret, on its turret ring, moving with it", TURRET, (16, 10), last=True, hp=10,
     moveRow=TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=60)
for k, (side, x, delay) in enumerate((("left", 10, 110), ("right", 54, 130))):
    part(CRAWLER_TURRETS + k, "crawler's %s turret" % side, TURRET, (x, 24), last=k == 1, hp=16, moveRow=TURRET_AIM,
         basePattern=TURRET_BURST, reloadDelay=80, fireDelay=delay, group=GROUP_MIDBOSS_PARTS)
# The serpent's rings trail one another through spacers; the head swims by its own steps.
serpent(SNAKE_BODY, (SNAKE_RINGS, SNAKE_SPACERS, SNAKE_SEGMENT, SNAKE_SPACER, SNAKE_HEAD),
        ("serpent ring %d (tail first)", "serpent spacers between ring %d and the part ahead",
         "serpent head: swims by its own steps, the body trails it"),
        dict(hp=24, moveRow=SNAKE_ENTER, basePattern=SNAKE_STREAM, reloadDelay=90, fireDelay=60))
POD_SIZE = 28
WARDEN_GUNS = [("warden's left cannon pod", POD, (2, 36), 60, 60, 80, 0),
               ("warden's right cannon pod", POD, (112 - 2 - POD_SIZE, 36), 60, 60, 105, 0),
               ("warden's left turret", TURRET, (28, 58), 20, 70, 90, TURRET_AIM),
               ("warden's right turret", TURRET, (68, 58), 20, 70, 120, TURRET_AIM)]
for k, (name, thing_type, offset, hp, reload, delay, aim) in enumerate(WARDEN_GUNS):
    part(WARDEN_PARTS + k, name, thing_type, offset, last=k == len(WARDEN_GUNS) - 1, hp=hp, moveRow=aim,
         basePattern=POD_SWEEP if thing_type == POD else TURRET_BURST, reloadDelay=reload, fireDelay=delay,
         group=GROUP_BOSS_PARTS)
for row, head in ((WARDEN_FLAMES, "warden"), (CRAWLER_FLAMES, "crawler")):
    stage_fires(row, "two vent fires breaking out anywhere on the %s (at each damage stage)" % head, FLAME)

# --- shrapnel ------------------------------------------------------------------------------------

particles(METAL, "steel chips scattering from a wreck", CHIP_SCATTER, ("steel6", "steel4", "steel3", "steel2"))
glowing(BLUE_SPARKS, "cyan sparks with a glow", GLOWING_SPARKS, ("cyan8", "cyan6", "blue6", "blue4"), "cyan")
glowing(BIG_BURST, "a great burst of burning debris, then steel chips", GREAT_BURST,
        ("pale_yellow", "flame", "orange", "ember_red"), "flame", next=METAL)
particles(SMOKE, "slow dark smoke rising from a wreck", SMOKE_PLUME, ("grey5", "grey4", "grey3", "grey2"))


def tables():
    """Level A adds its rows to the shared tables; it writes no file of its own."""
    return []
