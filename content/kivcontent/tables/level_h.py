"""Level H's rows of every definition table: the core dwellers, the magma leech and the magma heart.

Rows are numbered inside level H's blocks (tables/blocks.py): frames
510..559, thing types 212..223 (the ones the script spawns) and 400..419,
shots 240..269, movement 320..359, rings 68..75, explosions 169..184,
links 160..179, shrapnel 56..61. A few movement steps that suit any level
(the turret's aiming, the launched drones' homing, the wrecks' sinking) are
level A's rows, taken by name. The builders at the top (fly-in steps and the
serpent's links in level H's words) are shared with level K's rows; the
other shapes come from the row kit (tables/kit.py).

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent.levels import level_h_sprites as spr
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import level_a as a_rows
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AIM_SNAP, AT_SHIP, BRAKE, CENTRE, CLONE_BOOMERANG, CLONE_PAIR_8,
                                     CLONE_PAIR_16, CLONE_PAIR_32, CLONE_SLOW_FAST, CLONE_STRETCH, FOLLOW, FOLLOWED_Z,
                                     GO_TO, IN_FRONT, KEEP, LIFE_COMMAND, LINK_CHASE, LINK_FREE, LINK_MOVES_WITH_HEAD,
                                     LINK_RIGID, LINK_SNAKE, NEVER_OFF_SCREEN, ONLY_FAR_BELOW, RANDOM_ANGLE,
                                     RANDOM_IN_BOX, ROTATE_ON, ROUND_THE_CIRCLE, SCROLL, STEER_SHIP, STOP_FIRING,
                                     TOUCHES_SHIP, TURN_MINUS_2R, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_FAN_12_4_SLOW as CLONE_FOUR
from kivcontent.tables.codes import CLONE_TRAIL_4 as CLONE_TRAIL_FOUR
from kivcontent.tables.codes import CLONE_TRAIL_6 as CLONE_TRAIL
from kivcontent.tables.codes import TURN_PLUS_4R as TURN_4R
from kivcontent.tables.codes import TURN_PLUS_8R as TURN_8R
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SH, SP, TA, TD, F, acts, aimed, alternating, armour, beam, big_blast,
                                   blast_frames, boss, bullet, burning_chain, decoration, direct, enemy, flash, flicker,
                                   glow, glowing, go_to, halo, in_hold_out, launch, life_frame, medium_blast, part,
                                   particles, piece_ring, root, run, serpent, shock_wave, shows, round_the_circle,
                                   stage_fires, steer, swim, tumbling, turning, wait_at)
from kivcontent.tables.kit import CHIP_SCATTER, GLOWING_SPARKS, GREAT_BURST, SMOKE_PLUME


def in_hold_out_named(first, name, enter, hold, leave):
    """kit.in_hold_out in the words of levels H and K: "<name>: fly in, braking", "...: hold", "...: leave"."""
    return in_hold_out(first, ("%s: fly in, braking" % name, "%s: hold" % name, "%s: leave, firing no more" % name),
                       enter, hold, leave)


def snake_body(first, rings, spacers, ring_type, spacer_type, head_type, head_cells, name):
    """A serpent's links (kit.serpent) in the words of levels H and K."""
    return serpent(first, (rings, spacers, ring_type, spacer_type, head_type),
                   ("%s ring %%d (tail first)" % name, "%s spacers after ring %%d" % name,
                    "%s head: swims by its own steps, the body trails it" % name), head_cells)


# --- frames -------------------------------------------------------------------------------------

FR_WISP = alternating(510, (("ember wisp, glowing", spr.WISP, 8), ("ember wisp, dimmer", spr.WISP_DIM, 8)),
                      box=(3, 3, 15, 15))
FR_SKIMMER = F.add(512, "core skimmer", spr.SKIMMER, box=(5, 3, 19, 21))
FR_SPITTER = F.add(513, "magma spitter", spr.SPITTER, box=(3, 3, 33, 27))
FR_MINE = alternating(514, (("crust mine, vent lit", spr.MINE, 12), ("crust mine, vent dim", spr.MINE_DIM, 12)),
                      box=(4, 4, 18, 18))
FR_RAY = F.add(516, "void ray", spr.RAY, box=(4, 4, 40, 26))
FR_CARRIER = F.add(517, "basalt carrier", spr.CARRIER, box=(4, 4, 48, 40))
FR_TURRET = F.add(518, "obsidian turret", spr.TURRET, box=(3, 1, 13, 13))
FR_SNAKE_HEAD = F.add(519, "lava serpent head", spr.SNAKE_HEAD, box=(3, 2, 19, 20))
FR_SNAKE_RING = F.add(520, "lava serpent body ring", spr.SNAKE_RING, box=(1, 1, 15, 15), offset=(3, 3))
FR_SPACER = F.add(521, "serpent spacer: invisible, keeps the rings apart", spr.BLANK)
SNAKE_LIFE = 900  # the root's lifeTimer in ticks: the serpent ends after its swim
FR_SNAKE_ROOT = life_frame(522, "serpent root: invisible, its life ends the serpent", spr.BLANK, SNAKE_LIFE)
FR_LEECH = F.add(523, "magma leech (mid-boss)", spr.LEECH, box=(10, 6, 78, 54))
FR_LEECH_WRECK = F.add(524, "leech wreck while it burns, then gone", spr.LEECH_WRECK, duration=120)
FR_PLATE = F.add(525, "leech armour plate", spr.PLATE, box=(2, 2, 22, 18))
FR_HEART = F.add(526, "magma heart (boss)", spr.HEART, box=(22, 12, 98, 84))
FR_HEART_WRECK = F.add(527, "heart wreck while it burns, then gone", spr.HEART_WRECK, duration=190)
FR_CANNON = F.add(528, "heart cannon", spr.CANNON, box=(3, 2, 23, 26))
FR_VENT = F.add(529, "heart vent gun, opened by damage", spr.VENT, box=(2, 2, 14, 14))
FR_GLOB = F.add(530, "magma glob", spr.GLOB, box=(2, 2, 8, 8))
FR_BLAST = blast_frames(531, spr.BLAST, "violet blast")  # 531..534
FR_SHARD = F.add(535, "tumbling crust shard, then removed", spr.SHARD, duration=45)
FR_FLAME = flicker(536, "vent fire", spr.FLAME)  # 536, 537
FR_MOON = F.add(538, "heart moon: a molten satellite", spr.MOON, box=(2, 2, 12, 12))

# --- row numbers of the other tables -------------------------------------------------------------

WISP, SKIMMER, SPITTER, MINE, RAY, CARRIER, SNAKE_ROOT, LEECH, HEART = 212, 213, 214, 215, 216, 217, 218, 219, 220
TURRET, SNAKE_HEAD, SNAKE_RING, SNAKE_SPACER, GLOB, BLAST, SHARD, PLATE, CANNON, VENT, FLAME, MOON = range(400, 412)

AIMED_GLOB, NEEDLE_PAIR, FAN_CLONES, RING_TURN, RAY_RING, TURRET_BURST, SNAKE_SPIT, SKIMMER_SHOT = range(240, 248)
LEECH_VOLLEY, LEECH_VOLLEY_FAN, LEECH_SPIRAL, LEECH_PLASMA = 248, 249, 250, 251
HEART_VOLLEY, HEART_VOLLEY_FAN, HEART_SPIRAL, HEART_SPIRAL_FAN, HEART_FURY, HEART_FURY_FAN = range(252, 258)
CANNON_SWEEP, VENT_BURST, MOON_SHOT, PLATE_SHOT = 258, 259, 260, 261

WISP_L, WISP_R = 320, 323  # 320..322 and 323..325
SKIMMER_IN, SKIMMER_AIM, SKIMMER_TURN, SKIMMER_RUN = 326, 327, 328, 331  # 328..330 turning
SPITTER_IN = 332  # 332..334
MINE_DRIFT = 335
RAY_GO, RAY_WAIT, RAY_HOVER, RAY_GO_2, RAY_WAIT_2, RAY_OUT = range(336, 342)
CARRIER_IN, CARRIER_R, CARRIER_L, CARRIER_OUT = 342, 343, 344, 345
SNAKE_ENTER, SNAKE_SWING_L, SNAKE_SWING_R = 346, 347, 348
LEECH_ENTER, LEECH_ENGAGE, LEECH_TRACK, LEECH_ENRAGED, LEECH_TRACK_FAST = 349, 350, 351, 352, 353
HEART_ENTER, HEART_ENGAGE, HEART_TRACK, HEART_LAUNCH, HEART_FURY_MOVE, HEART_FURY_LAUNCH = range(354, 360)

MUZZLE_FLASH, SHOCKWAVE, MINE_HALO, HEART_GLOW, RAY_BEAM, LEECH_GLOW = 68, 69, 70, 71, 72, 73

SHARD_BURST, BLAST_MEDIUM, BLAST_BIG, BLAST_RING = 169, 170, 171, 172
LEECH_CHAIN = 173  # 173..177
HEART_CHAIN = 178  # 178..183
WISP_LAUNCH = 184

CARRIER_TURRET, LEECH_PLATES, LEECH_FLAMES = 160, 161, 163  # plates 161, 162
SNAKE_BODY = 164  # 164..174
SNAKE_RINGS, SNAKE_SPACERS = 5, 7
HEART_PARTS = 175  # 175, 176: the cannons; 177 the moons
HEART_MOONS = 177
HEART_STAGE = 178  # 178: flames, 179: vent guns

EMBERS, VIOLET_SPARKS, BIG_BURST, ASH, CRUST = 56, 57, 58, 59, 60

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

MEDIUM = (BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM)
enemy(WISP, "ember wisp: trains that stop and fire", FR_WISP, 120)
acts(WISP, "ember wisp", FR_WISP, explosions.SMALL, debris=EMBERS)
enemy(SKIMMER, "core skimmer: snaps to the ship, fires, turns after it", FR_SKIMMER, 220, depth=8)
acts(SKIMMER, "core skimmer", FR_SKIMMER, explosions.SMALL, debris=VIOLET_SPARKS)
enemy(SPITTER, "magma spitter: cloned needle fans", FR_SPITTER, 320, damage=8, depth=12)
acts(SPITTER, "magma spitter", FR_SPITTER, *MEDIUM, CRUST)
enemy(MINE, "crust mine: spirals of orbs", FR_MINE, 260, circleRow=MINE_HALO)
acts(MINE, "crust mine", FR_MINE, explosions.SMALL, debris=EMBERS)
enemy(RAY, "void ray: glides from point to point, firing rings", FR_RAY, 450, damage=8, depth=12,
      circleRow=RAY_BEAM)
acts(RAY, "void ray", FR_RAY, *MEDIUM, VIOLET_SPARKS)
enemy(CARRIER, "basalt carrier: carries a turret", FR_CARRIER, 600, damage=10, depth=16, linkRow=CARRIER_TURRET,
      drawOrderOffset=-2)
acts(CARRIER, "basalt carrier", FR_CARRIER, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     CRUST, sound_slots.ARMOUR_HIT)
enemy(TURRET, "obsidian turret riding on a carrier", FR_TURRET, 250, depth=8)
acts(TURRET, "obsidian turret", FR_TURRET, explosions.SMALL, debris=CRUST)
enemy(SNAKE_HEAD, "lava serpent head: leads its body, spits trails", FR_SNAKE_HEAD, 800, damage=8,
      offscreenRule=ONLY_FAR_BELOW)
acts(SNAKE_HEAD, "lava serpent head", FR_SNAKE_HEAD, *MEDIUM, EMBERS)
armour(SNAKE_RING, "lava serpent ring: armour that hurts the ship, never hit", "lava serpent ring", FR_SNAKE_RING,
       EMBERS)
shows(SNAKE_SPACER, "serpent spacer", FR_SPACER)
root(SNAKE_ROOT, "serpent root", FR_SNAKE_ROOT, SNAKE_BODY)
boss(LEECH, "magma leech, the mid-boss: armour plates, burns at its damage stages", "magma leech", FR_LEECH, 12, 24,
     (LEECH_CHAIN, BIG_BURST, FR_LEECH_WRECK, LEECH_ENRAGED, a_rows.CRAWLER_SINK, SHOCKWAVE), linkRow=LEECH_PLATES,
     stageLinkRow=LEECH_FLAMES, circleRow=LEECH_GLOW, drawOrderOffset=-3)
enemy(PLATE, "leech armour plate: soaks shots, fires back", FR_PLATE, 300, damage=8, depth=12)
acts(PLATE, "leech armour plate", FR_PLATE, *MEDIUM, CRUST, sound_slots.ARMOUR_HIT)
boss(HEART, "magma heart, the boss: two cannons, orbiting moons, vents open at its damage stages", "magma heart",
     FR_HEART, 16, 32, (HEART_CHAIN, BIG_BURST, FR_HEART_WRECK, HEART_FURY_MOVE, a_rows.WARDEN_SINK, SHOCKWAVE),
     linkRow=HEART_PARTS, stageLinkRow=HEART_STAGE, circleRow=HEART_GLOW, drawOrderOffset=-3)
enemy(CANNON, "heart cannon", FR_CANNON, 700, damage=10, depth=16)
acts(CANNON, "heart cannon", FR_CANNON, *MEDIUM, CRUST, sound_slots.BOSS_HIT)
enemy(VENT, "heart vent gun", FR_VENT, 300, depth=8)
acts(VENT, "heart vent gun", FR_VENT, explosions.SMALL, debris=EMBERS)
enemy(MOON, "heart moon: circles its heart, fires slowly", FR_MOON, 200, depth=8)
acts(MOON, "heart moon", FR_MOON, explosions.SMALL, debris=EMBERS)
bullet(GLOB, "magma glob", FR_GLOB, 6)
shows(BLAST, "violet blast piece", FR_BLAST)
shows(SHARD, "crust shard piece", FR_SHARD)
shows(FLAME, "vent fire riding on a damaged boss", FR_FLAME, drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

SHOT = sound_slots.ENEMY_SHOT
HEAVY = sound_slots.ENEMY_HEAVY_SHOT
aimed(AIMED_GLOB, "one magma glob at the ship every 50 ticks", GLOB, 50, 80, soundOrModifier=SHOT)
aimed(NEEDLE_PAIR, "two needles at the ship every 40 ticks", types.BULLET_NEEDLE, 40, 70, baseTurn=-4,
      turnPerBullet=8, extraBullets=1, soundOrModifier=SHOT)
aimed(FAN_CLONES, "a needle at the ship with four clones fanned round it, three times, then a pause",
      types.BULLET_NEEDLE, 16, 65, repeats=3, reloadOrSound=110, soundOrModifier=CLONE_FOUR)
direct(RING_TURN, "six orbs round the mine, the ring turning further with every volley of twelve",
       types.BULLET_ORB, 10, 13, turnPerBullet=43, extraBullets=5, repeats=12, reloadOrSound=70,
       soundOrModifier=TURN_4R)
round_the_circle(direct, RAY_RING, "a ring of twelve round bullets, turned a third further each of three volleys",
                 types.BULLET_ROUND, 18, 14, extraBullets=11, repeats=3, reloadOrSound=90)
TURRET_MUZZLE = (8, 15)
aimed(TURRET_BURST, "bursts of three at the ship from the turning barrel", types.BULLET_ROUND, 8, 65,
      muzzle=TURRET_MUZZLE, muzzleTurning=1, repeats=3, reloadOrSound=80, soundOrModifier=SHOT)
aimed(SNAKE_SPIT, "a glob at the ship with four copies strung out along its path", GLOB, 80, 85,
      soundOrModifier=CLONE_TRAIL_FOUR)
aimed(SKIMMER_SHOT, "a needle at the ship with clones 8 to either side", types.BULLET_NEEDLE, 60, 55,
      soundOrModifier=CLONE_PAIR_8)
direct(LEECH_VOLLEY, "leech volley part 1: a turning ring of ten orbs, then part 2 at once", types.BULLET_ORB, 0,
       11, nextRow=LEECH_VOLLEY_FAN, turnPerBullet=26, extraBullets=9, turnStep=6)
aimed(LEECH_VOLLEY_FAN, "leech volley part 2: a fan of three globs at the ship, a muzzle flash", GLOB, 75, 75,
      nextRow=LEECH_VOLLEY, baseTurn=-16, turnPerBullet=16, extraBullets=2, ring=-MUZZLE_FLASH,
      soundOrModifier=HEAVY)
direct(LEECH_SPIRAL, "leech fury: a three-way spiral for 36 volleys, then the plasma row", types.BULLET_ROUND, 8,
       15, turnPerBullet=85, extraBullets=2, turnStep=9, repeats=36, reloadOrSound=50, queuedPattern=LEECH_PLASMA)
aimed(LEECH_PLASMA, "leech fury: globs at the ship with clones 32 to either side, then the spiral", GLOB, 22, 85,
      repeats=3, reloadOrSound=40, queuedPattern=LEECH_SPIRAL, soundOrModifier=CLONE_PAIR_32)
direct(HEART_VOLLEY, "heart volley part 1: a turning ring of ten orbs, then part 2 at once", types.BULLET_ORB, 0,
       12, nextRow=HEART_VOLLEY_FAN, turnPerBullet=26, extraBullets=9, turnStep=5)
aimed(HEART_VOLLEY_FAN, "heart volley part 2: three globs at the ship, each with a boomerang clone", GLOB, 55, 80,
      nextRow=HEART_VOLLEY, baseTurn=-14, turnPerBullet=14, extraBullets=2, reloadOrSound=-HEAVY,
      soundOrModifier=CLONE_BOOMERANG)
direct(HEART_SPIRAL, "heart wounded: a four-way spiral whose turn grows as its 40 volleys run out",
       types.BULLET_ROUND, 7, 15, turnPerBullet=64, extraBullets=3, repeats=40, reloadOrSound=40,
       queuedPattern=HEART_SPIRAL_FAN, soundOrModifier=TURN_MINUS_2R)
aimed(HEART_SPIRAL_FAN, "heart wounded: five needles at the ship strung out in trails, then the spiral",
      types.BULLET_NEEDLE, 30, 70, baseTurn=-20, turnPerBullet=10, extraBullets=4, repeats=2, reloadOrSound=40,
      queuedPattern=HEART_SPIRAL, soundOrModifier=CLONE_TRAIL_FOUR)
direct(HEART_FURY, "heart fury part 1: a ring of sixteen orbs with a flash, then part 2 at once",
       types.BULLET_ORB, 0, 11, nextRow=HEART_FURY_FAN, turnPerBullet=16, extraBullets=15, turnStep=4,
       ring=-MUZZLE_FLASH)
aimed(HEART_FURY_FAN, "heart fury part 2: seven globs at the ship, each with a stretched clone pair", GLOB, 48,
      75, nextRow=HEART_FURY, baseTurn=-24, turnPerBullet=8, extraBullets=6, soundOrModifier=CLONE_STRETCH)
direct(CANNON_SWEEP, "cannon: a fixed fan of three needles, each with clones 16 to either side",
       types.BULLET_NEEDLE, 70, 20, baseTurn=-12, turnPerBullet=12, extraBullets=2, soundOrModifier=CLONE_PAIR_16)
aimed(VENT_BURST, "vent gun: bursts of four orbs at the ship, slower and faster", types.BULLET_ORB, 10, 80,
      repeats=4, reloadOrSound=90, soundOrModifier=CLONE_SLOW_FAST)
aimed(MOON_SHOT, "moon: one round bullet at the ship every 90 ticks", types.BULLET_ROUND, 90, 90,
      soundOrModifier=SHOT)
aimed(PLATE_SHOT, "plate: a glob at the ship every 70 ticks", GLOB, 70, 80, soundOrModifier=SHOT)

# --- movement ------------------------------------------------------------------------------------

in_hold_out_named(WISP_L, "wisp train from the left", (60, dict(vx=15, vy=20, ax=-25, ay=-33)),
                  (70, dict(fire=AIMED_GLOB)), dict(vx=5, vy=-5, ax=40, ay=-25, maxSpeed=30))
in_hold_out_named(WISP_R, "wisp train from the right", (60, dict(vx=-15, vy=20, ax=25, ay=-33)),
                  (70, dict(fire=AIMED_GLOB)), dict(vx=-5, vy=-5, ax=-40, ay=-25, maxSpeed=30))
MV.add(SKIMMER_IN, "skimmer: dash in, braking over 40 ticks", delay=40, next=NEXT_ROW, vy=40, ay=-100)
MV.add(SKIMMER_AIM, "skimmer: snap to the ship and fire cloned needles", delay=40, next=NEXT_ROW,
       heading=AIM_SNAP, spin=1, fire=SKIMMER_SHOT)
turning(SKIMMER_TURN, "skimmer: fly at 2.5 pixels a tick, turning after the ship (%d of 3)", 3, 8, 25, 40)
run(SKIMMER_RUN, "skimmer: hold its heading and speed up, firing no more", 30, 50, trigger=STOP_FIRING)
in_hold_out(SPITTER_IN, ("spitter: drop in, braking over 60 ticks", "spitter: drift sideways, firing cloned fans",
                         "spitter: sink away, firing no more"),
            (60, dict(vy=30, ay=-50)), (220, dict(vx=3, fire=FAN_CLONES)), dict(vy=5, ay=30, maxSpeed=30))
MV.add(MINE_DRIFT, "mine: drift down, turning", vy=7, spin=12)
RAY_POINTS = ((200, 70), (888, 888))  # the second: 350 or 50 across, 96 or 72 down, alternately
go_to(RAY_GO, "ray: glide to the middle (go-to)", RAY_POINTS[0], 4, RAY_WAIT, speed=-60)
wait_at(RAY_WAIT, "ray: wait until it is there, then hover", 4, RAY_HOVER, vx=RAY_POINTS[0][0], vy=RAY_POINTS[0][1])
MV.add(RAY_HOVER, "ray: hover and fire rings", delay=120, next=RAY_GO_2, fire=RAY_RING)
go_to(RAY_GO_2, "ray: glide to one side (go-to)", RAY_POINTS[1], 4, RAY_WAIT_2, speed=-60)
wait_at(RAY_WAIT_2, "ray: wait until it is there, then leave", 4, RAY_OUT, vx=RAY_POINTS[1][0])
MV.add(RAY_OUT, "ray: dive away, firing rings as it goes", delay=0, vy=10, ay=40, maxSpeed=35, fire=RAY_RING)
MV.add(CARRIER_IN, "carrier: sink in slowly", delay=140, next=NEXT_ROW, vy=10)
MV.add(CARRIER_R, "carrier: cruise right", delay=150, next=NEXT_ROW, vx=4, vy=2)
MV.add(CARRIER_L, "carrier: cruise left", delay=150, next=NEXT_ROW, vx=-4, vy=2)
MV.add(CARRIER_OUT, "carrier: sink away", vy=8, ay=6, maxSpeed=20)
swim(SNAKE_ENTER, ("serpent head: swim down, starting to swing", "serpent head: swing one way",
                   "serpent head: swing back"), (24, 18, -10), (48, 10))
LEECH_POST = (160, 44)
go_to(LEECH_ENTER, "leech: come in to its post and brake to a stop there", LEECH_POST, 100)
MV.add(LEECH_ENGAGE, "leech: halt and open fire", delay=1, next=NEXT_ROW, fire=LEECH_VOLLEY)
steer(LEECH_TRACK, "leech: steer gently after the ship", 60, 840, 9, LEECH_TRACK)
steer(LEECH_ENRAGED, "leech at its last stage: its fury, steering harder", 45, 870, 15, NEXT_ROW, fire=LEECH_SPIRAL)
steer(LEECH_TRACK_FAST, "leech at its last stage: steer hard after the ship", 45, 870, 15, LEECH_TRACK_FAST)
HEART_POST = (140, 20)
go_to(HEART_ENTER, "heart: rise in to its post and brake to a stop there", HEART_POST, 112)
MV.add(HEART_ENGAGE, "heart: halt and open fire", delay=1, next=NEXT_ROW, fire=HEART_VOLLEY)
steer(HEART_TRACK, "heart: drift after the ship", 90, 830, 7, NEXT_ROW)
steer(HEART_LAUNCH, "heart: drift, switch to its wounded spiral once hurt, launch wisps", 90, 830, 7, HEART_TRACK,
      explosionRow=WISP_LAUNCH)
steer(HEART_FURY_MOVE, "heart at its last stage: its fury, steering harder", 70, 860, 12, NEXT_ROW, fire=HEART_FURY)
steer(HEART_FURY_LAUNCH, "heart at its last stage: steer and launch wisps", 70, 860, 12, HEART_FURY_MOVE,
      explosionRow=WISP_LAUNCH)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "violet flash at a muzzle, 8 ticks", "violet7")
shock_wave(SHOCKWAVE, "magenta shock wave swelling from a dying boss", "magenta7")
halo(MINE_HALO, "orange halo flickering round a mine", "orange5", 66)
HEART_CORE = (60, 48)
glow(HEART_GLOW, "molten glow round the heart's core", HEART_CORE, "orange6", 110)
RAY_SPAN = (0, 15, 44, 15)  # a bar across the ray's wings, turning about its middle
beam(RAY_BEAM, "a translucent beam turning across the ray", RAY_SPAN, "violet7", 30)
halo(LEECH_GLOW, "dull red glow round the leech's maw", "red4", 120, jitter=2)

# --- explosions ----------------------------------------------------------------------------------

tumbling(SHARD_BURST, "four crust shards tumbling out", SHARD)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then shards", SHARD_BURST, EMBERS)
big_blast(BLAST_BIG, "one violet blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, BIG_BURST,
          BLAST_RING)
RING_PIECES = 8
piece_ring(BLAST_RING, "a ring of eight fireballs flung out, a heavy shake", RING_PIECES)
FIRE_LOOK = ((BLAST, types.FIREBALL), (BIG_BURST, ASH))  # the chains' big and small pieces and shrapnel
burning_chain(LEECH_CHAIN, [0, 18, 36, 60, 90], ((56, 40), {0, 90}) + FIRE_LOOK, BLAST_RING)
burning_chain(HEART_CHAIN, [0, 20, 42, 70, 110, 160], ((90, 70), {0, 110, 160}) + FIRE_LOOK, BLAST_BIG)
WISP_HP = 3
launch(WISP_LAUNCH, "two wisps flung from the heart's mouth, turning toward the ship", WISP, a_rows.MINION_AIM,
       WISP_HP)

# --- links ---------------------------------------------------------------------------------------

part(CARRIER_TURRET, "the carrier's turret, moving with it", TURRET, (18, 12), last=True, hp=10,
     moveRow=a_rows.TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=60)
for k, (x, delay) in enumerate(((-4, 90), (68, 120))):
    part(LEECH_PLATES + k, "leech armour plate %d, moving with it, firing globs" % (k + 1), PLATE, (x, 18),
         last=k == 1, hp=22, basePattern=PLATE_SHOT, reloadDelay=70, fireDelay=delay, group=GROUP_MIDBOSS_PARTS)
stage_fires(LEECH_FLAMES, "two vent fires breaking out on the leech (at each damage stage)", FLAME)
snake_body(SNAKE_BODY, SNAKE_RINGS, SNAKE_SPACERS, SNAKE_RING, SNAKE_SPACER, SNAKE_HEAD,
           dict(hp=26, moveRow=SNAKE_ENTER, basePattern=SNAKE_SPIT, reloadDelay=80, fireDelay=60), "lava serpent")
HEART_WIDTH, CANNON_SIZE = 120, 26
for k, (x, delay) in enumerate(((0, 80), (HEART_WIDTH - CANNON_SIZE, 110))):
    part(HEART_PARTS + k, "heart cannon %d, moving with it" % (k + 1), CANNON, (x, 56), hp=50,
         basePattern=CANNON_SWEEP, reloadDelay=70, fireDelay=delay, group=GROUP_BOSS_PARTS)
LK.add(HEART_MOONS, "three molten moons chasing round the heart, firing slowly", offsetX=20, offsetY=90,
       vx=18, type=MOON, hp=12, links=2, spreadX=80, basePattern=MOON_SHOT, reloadDelay=90, fireDelay=70,
       mode=LINK_CHASE, group=GROUP_BOSS_PARTS)
stage_fires(HEART_STAGE, "two vent fires breaking out on the heart (at each damage stage), then vent guns", FLAME,
            then=NEXT_ROW)
part(HEART_STAGE + 1, "a vent gun torn open in the heart's hide (at each damage stage)", VENT, (40, 30), last=True,
     hp=14, spreadX=40, spreadY=20, basePattern=VENT_BURST, reloadDelay=90, fireDelay=40, group=GROUP_BOSS_PARTS)

# --- shrapnel ------------------------------------------------------------------------------------

particles(EMBERS, "glowing embers scattering and cooling", CHIP_SCATTER, ("pale_yellow", "orange6", "red6", "blood5"),
          shapeRange=3, lifeBase=20, count=12, cyclePeriod=5)
glowing(VIOLET_SPARKS, "violet sparks with a glow", GLOWING_SPARKS, ("white", "violet7", "magenta6", "violet3"),
        "violet6")
glowing(BIG_BURST, "a great burst of magma, then crust chips", GREAT_BURST, ("white", "pale_yellow", "orange6", "red4"),
        "orange6", next=CRUST)
particles(ASH, "slow ash rising from a wreck", SMOKE_PLUME, ("dusk4", "dusk3", "dusk2", "dusk1"))
particles(CRUST, "dark crust chips", CHIP_SCATTER, ("warm4", "warm3", "dusk2", "dusk1"))


def tables():
    """Level H adds its rows to the shared tables; it writes no file of its own."""
    return []
