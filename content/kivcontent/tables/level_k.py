"""Level K's rows of every definition table: the rim's sentries, the rim sentinel and the rim eater.

Rows are numbered inside level K's blocks (tables/blocks.py): frames
680..729, thing types 163..168 and 170..175 (the ones the script spawns) and
460..479, shots 500..529, movement 440..479, rings 92..99, explosions
224..239, links 220..239, shrapnel 74..79. The row helpers are level H's
(tables/level_h.py); the turret's aiming and the wrecks' sinking are level
A's steps, taken by name. This is the extra stage, the hardest of all: its
volleys come faster and denser than those of the other stages.

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent.levels import level_k_sprites as spr
from kivcontent.tables import explosions, kit, sound_slots
from kivcontent.tables import level_a as a_rows
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AIM_SNAP, BRAKE, CENTRE, CLONE_MIRRORED, CLONE_PAIR_12, CLONE_PAIR_16,
                                     CLONE_SLOW, CLONE_STEEP, CLONE_TURNED_BACK, CLONE_TWO_BOOMERANGS, FOLLOW, GO_TO,
                                     IN_FRONT, KEEP, LIFE_COMMAND, LINK_FREE, LINK_MOVES_WITH_HEAD, LINK_RIGID,
                                     ONLY_FAR_BELOW, RANDOM_ANGLE, RANDOM_IN_BOX, ROTATE_ON, ROUND_THE_CIRCLE, SCROLL,
                                     STEER_SHIP, STOP_FIRING, TOUCHES_SHIP, TURN_MINUS_16R, TURN_MINUS_4R, TURN_PLUS_10,
                                     WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_BOOMERANG_Y
from kivcontent.tables.codes import CLONE_FAN_16_32 as CLONE_WIDE
from kivcontent.tables.codes import CLONE_TRAIL_6 as CLONE_TRAIL
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, beam, big_blast,
                                   blast_frames, boss, bullet, burning_chain, decoration, direct, enemy, flash, flicker,
                                   glow, glowing, go_to, halo, launch, life_frame, medium_blast, part, particles,
                                   piece_ring, root, round_the_circle, run, shock_wave, shows, stage_fires, steer, swim,
                                   tumbling, turning, wait_at)
from kivcontent.tables.kit import CHIP_SCATTER, GLITTER, GLOWING_SPARKS, GREAT_BURST, SMOKE_PLUME
from kivcontent.tables.level_h import in_hold_out_named

# --- frames -------------------------------------------------------------------------------------

FR_SHARDLING = alternating(680, (("rim shardling, lit", spr.SHARDLING, 6),
                                 ("rim shardling, dim", spr.SHARDLING_DIM, 6)), box=(3, 3, 15, 15))
FR_LANCER = F.add(682, "rim lancer", spr.LANCER, box=(5, 2, 21, 24))
FR_EYE = alternating(683, (("void eye, open", spr.EYE, 90), ("void eye, blinking", spr.EYE_SHUT, 6)),
                     box=(4, 4, 24, 24))
FR_WEAVER = F.add(685, "rim weaver", spr.WEAVER, box=(4, 4, 44, 28))
FR_CRUISER = F.add(686, "rim cruiser", spr.CRUISER, box=(4, 4, 52, 42))
FR_TURRET = F.add(687, "cruiser turret", spr.TURRET, box=(3, 1, 13, 13))
FR_EEL_HEAD = F.add(688, "rim eel head", spr.EEL_HEAD, box=(3, 2, 17, 18))
FR_EEL_RING = F.add(689, "rim eel body ring", spr.EEL_RING, box=(1, 1, 13, 13), offset=(3, 3))
FR_SPACER = F.add(690, "eel spacer: invisible, keeps the rings apart", spr.BLANK)
FR_SENTINEL = F.add(692, "rim sentinel (mid-boss)", spr.SENTINEL, box=(12, 10, 68, 62))
FR_SENTINEL_WRECK = F.add(693, "sentinel wreck while it burns, then gone", spr.SENTINEL_WRECK, duration=120)
FR_SHIELD = F.add(694, "sentinel shield plate", spr.SHIELD, box=(2, 2, 16, 16))
FR_HUB = F.add(695, "turning hub: invisible, its links turn with it", spr.BLANK)
FR_EATER = F.add(696, "the rim eater (boss)", spr.EATER, box=(20, 14, 108, 84))
FR_EATER_WRECK = F.add(697, "eater wreck while it burns, then gone", spr.EATER_WRECK, duration=190)
FR_JAW = F.add(698, "eater jaw", spr.JAW, box=(2, 2, 26, 34))
FR_ORBITER = F.add(700, "eater orbiter", spr.ORBITER, box=(2, 2, 12, 12))
FR_BOLT = F.add(701, "rim bolt", spr.BOLT, box=(1, 1, 6, 9))
FR_BLAST = blast_frames(702, spr.BLAST, "white-hot blast")  # 702..705
FR_DEBRIS = F.add(706, "tumbling hull splinter, then removed", spr.DEBRIS, duration=45)
FR_FLAME = flicker(707, "violet fire", spr.FLAME)  # 707, 708

# --- row numbers of the other tables -------------------------------------------------------------

SHARDLING, LANCER, EYE, WEAVER, CRUISER, EEL_ROOT = 163, 164, 165, 166, 167, 168
SENTINEL, EATER = 170, 171
TURRET, EEL_HEAD, EEL_RING, SPACER, SHIELD, HUB, JAW, ORBITER, BOLT, BLAST, DEBRIS, FLAME, ORBIT_HUB = range(460, 473)

AIMED_BOLT, SHARD_FAN, LANCER_SHOT, EYE_SPIRAL, WEAVER_RING, TURRET_BURST, EEL_SPIT = range(500, 507)
SENTINEL_VOLLEY, SENTINEL_FAN, SENTINEL_FURY, SENTINEL_FURY_FAN, SHIELD_SHOT = range(507, 512)
EATER_VOLLEY, EATER_FAN, EATER_SWEEP, EATER_SWEEP_FAN, EATER_FURY, EATER_FURY_FAN, JAW_SHOT, ORBITER_SHOT = \
    range(512, 520)

SHARD_L, SHARD_R = 440, 443
LANCER_IN, LANCER_AIM, LANCER_TURN, LANCER_RUN = 446, 447, 448, 451
EYE_IN = 452  # 452..454
WEAVER_GO, WEAVER_WAIT, WEAVER_HOVER, WEAVER_GO_2, WEAVER_WAIT_2, WEAVER_OUT = range(455, 461)
CRUISER_IN, CRUISER_R, CRUISER_L, CRUISER_OUT = 461, 462, 463, 464
HUB_TURN = 465
EEL_ENTER, EEL_SWING_L, EEL_SWING_R = 466, 467, 468
SENTINEL_ENTER, SENTINEL_ENGAGE, SENTINEL_TRACK, SENTINEL_ENRAGED, SENTINEL_TRACK_FAST = range(469, 474)
EATER_ENTER, EATER_ENGAGE, EATER_TRACK, EATER_LAUNCH, EATER_FURY_MOVE, EATER_FURY_LAUNCH = range(474, 480)

MUZZLE_FLASH, SHOCKWAVE, EYE_HALO, EATER_GLOW, WEAVER_BEAM, SENTINEL_HALO = 92, 93, 94, 95, 96, 97

DEBRIS_BURST, BLAST_MEDIUM, BLAST_BIG, BLAST_RING = 224, 225, 226, 227
SENTINEL_CHAIN = 228  # 228..232
EATER_CHAIN = 233  # 233..238
SHARD_LAUNCH = 239

CRUISER_TURRETS, SENTINEL_HUB, SENTINEL_SHIELDS, FLAMES = 220, 222, 223, 224
EATER_JAWS, EATER_HUB, ORBITERS = 236, 238, 239

ICE_SPARKS, VIOLET_GLOW, BIG_BURST, SMOKE, CHIPS = 74, 75, 76, 77, 78

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

MEDIUM = (BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM)
enemy(SHARDLING, "rim shardling: trains that stop and fire", FR_SHARDLING, 140)
acts(SHARDLING, "rim shardling", FR_SHARDLING, explosions.SMALL, debris=ICE_SPARKS)
enemy(LANCER, "rim lancer: snaps to the ship, fires wide clones, turns after it", FR_LANCER, 240, depth=8)
acts(LANCER, "rim lancer", FR_LANCER, explosions.SMALL, debris=CHIPS)
enemy(EYE, "void eye: spirals whose turn jumps as they run out", FR_EYE, 380, damage=8, depth=12,
      circleRow=EYE_HALO)
acts(EYE, "void eye", FR_EYE, *MEDIUM, VIOLET_GLOW)
enemy(WEAVER, "rim weaver: glides from point to point, firing rings", FR_WEAVER, 480, damage=8, depth=12,
      circleRow=WEAVER_BEAM)
acts(WEAVER, "rim weaver", FR_WEAVER, *MEDIUM, ICE_SPARKS)
enemy(CRUISER, "rim cruiser: two turrets", FR_CRUISER, 700, damage=10, depth=16, linkRow=CRUISER_TURRETS,
      drawOrderOffset=-2)
acts(CRUISER, "rim cruiser", FR_CRUISER, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, CHIPS,
     sound_slots.ARMOUR_HIT)
enemy(TURRET, "cruiser turret", FR_TURRET, 250, depth=8)
acts(TURRET, "cruiser turret", FR_TURRET, explosions.SMALL, debris=CHIPS)
# The rim hunters trail no body: they drop in threes (the script's type, so they take the number the eel's
# root had).
enemy(EEL_ROOT, "rim hunter: drops in in threes, spits boomerangs", FR_EEL_HEAD, 800, damage=8)
acts(EEL_ROOT, "rim hunter", FR_EEL_HEAD, *MEDIUM, VIOLET_GLOW)
boss(SENTINEL, "rim sentinel, the mid-boss: two shields turning round it, burns at its damage stages",
     "rim sentinel", FR_SENTINEL, 12, 24,
     (SENTINEL_CHAIN, BIG_BURST, FR_SENTINEL_WRECK, SENTINEL_ENRAGED, a_rows.CRAWLER_SINK, SHOCKWAVE),
     linkRow=SENTINEL_HUB, stageLinkRow=FLAMES, circleRow=SENTINEL_HALO, drawOrderOffset=-3)
shows(HUB, "sentinel's turning hub: its shields turn with it", FR_HUB, "turning hub", linkRow=SENTINEL_SHIELDS)
shows(ORBIT_HUB, "eater's turning hub: its orbiters turn with it", FR_HUB, "turning hub", linkRow=ORBITERS)
# The turning parts start where their hub puts them, half of them above the field while their boss comes
# in from the top: they are never removed off screen, they go with their hub.
enemy(SHIELD, "sentinel shield plate: turns round it, fires back", FR_SHIELD, 300, damage=8, depth=12,
      offscreenRule=types.NEVER_OFF_SCREEN)
acts(SHIELD, "sentinel shield plate", FR_SHIELD, *MEDIUM, CHIPS, sound_slots.ARMOUR_HIT)
boss(EATER, "the rim eater, the boss: two jaws, two orbiters, fires harder at each damage stage", "the rim eater",
     FR_EATER, 16, 32, (EATER_CHAIN, BIG_BURST, FR_EATER_WRECK, EATER_FURY_MOVE, a_rows.WARDEN_SINK, SHOCKWAVE),
     linkRow=EATER_JAWS, stageLinkRow=FLAMES, circleRow=EATER_GLOW, drawOrderOffset=-3)
enemy(JAW, "eater jaw", FR_JAW, 700, damage=10, depth=16)
acts(JAW, "eater jaw", FR_JAW, *MEDIUM, CHIPS, sound_slots.BOSS_HIT)
enemy(ORBITER, "eater orbiter: circles the eater, fires at the ship", FR_ORBITER, 200, depth=8,
      offscreenRule=types.NEVER_OFF_SCREEN)
acts(ORBITER, "eater orbiter", FR_ORBITER, explosions.SMALL, debris=VIOLET_GLOW)
bullet(BOLT, "rim bolt", FR_BOLT, 5)
shows(BLAST, "white-hot blast piece", FR_BLAST)
shows(DEBRIS, "hull splinter piece", FR_DEBRIS)
shows(FLAME, "violet fire riding on a damaged boss", FR_FLAME, drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

SHOT = sound_slots.ENEMY_SHOT
HEAVY = sound_slots.ENEMY_HEAVY_SHOT
aimed(AIMED_BOLT, "one bolt at the ship every 36 ticks", BOLT, 36, 70, soundOrModifier=SHOT)
aimed(SHARD_FAN, "a bolt at the ship with clones 12 to either side", BOLT, 45, 70, soundOrModifier=CLONE_PAIR_12)
aimed(LANCER_SHOT, "a needle at the ship with clones 16 and 32 to either side", types.BULLET_NEEDLE, 50, 55,
      soundOrModifier=CLONE_WIDE)
direct(EYE_SPIRAL, "five orbs round the eye, their turn jumping as the sixteen volleys run out",
       types.BULLET_ORB, 9, 13, turnPerBullet=51, extraBullets=4, repeats=16, reloadOrSound=60,
       soundOrModifier=TURN_MINUS_16R)
round_the_circle(direct, WEAVER_RING, "fifteen bolts round the circle, each with a clone turned back, four volleys",
                 BOLT, 16, 14, extraBullets=14, repeats=4, reloadOrSound=80, soundOrModifier=CLONE_TURNED_BACK)
TURRET_MUZZLE = (8, 15)
aimed(TURRET_BURST, "bursts of four at the ship from the turning barrel", types.BULLET_ROUND, 7, 60,
      muzzle=TURRET_MUZZLE, muzzleTurning=1, repeats=4, reloadOrSound=70, soundOrModifier=SHOT)
aimed(EEL_SPIT, "a bolt at the ship with a clone that swings back", BOLT, 70, 80, soundOrModifier=CLONE_BOOMERANG_Y)
direct(SENTINEL_VOLLEY, "sentinel volley part 1: a turning ring of twelve orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=SENTINEL_FAN, turnPerBullet=21, extraBullets=11, turnStep=7)
aimed(SENTINEL_FAN, "sentinel volley part 2: five bolts at the ship, each with a steep clone, a flash", BOLT, 60,
      70, nextRow=SENTINEL_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4, ring=-MUZZLE_FLASH,
      soundOrModifier=CLONE_STEEP)
direct(SENTINEL_FURY, "sentinel fury: a six-way spiral turning back as its 36 volleys run out",
       types.BULLET_ROUND, 7, 15, turnPerBullet=43, extraBullets=5, repeats=36, reloadOrSound=40,
       queuedPattern=SENTINEL_FURY_FAN, soundOrModifier=TURN_MINUS_4R)
aimed(SENTINEL_FURY_FAN, "sentinel fury: seven bolts at the ship with clones 16 to either side", BOLT, 24, 75,
      baseTurn=-24, turnPerBullet=8, extraBullets=6, repeats=2, reloadOrSound=40, queuedPattern=SENTINEL_FURY,
      soundOrModifier=CLONE_PAIR_16)
aimed(SHIELD_SHOT, "shield: a bolt at the ship every 80 ticks", BOLT, 80, 80, soundOrModifier=SHOT)
direct(EATER_VOLLEY, "eater volley part 1: a turning ring of fourteen orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=EATER_FAN, turnPerBullet=18, extraBullets=13, turnStep=5)
aimed(EATER_FAN, "eater volley part 2: three bolts at the ship, each with two boomerang clones", BOLT, 55, 80,
      nextRow=EATER_VOLLEY, baseTurn=-14, turnPerBullet=14, extraBullets=2, reloadOrSound=-HEAVY,
      soundOrModifier=CLONE_TWO_BOOMERANGS)
direct(EATER_SWEEP, "eater wounded: a fan of five sweeping round, ten further each volley, twenty volleys",
       types.BULLET_ROUND, 8, 16, baseTurn=-32, turnPerBullet=16, extraBullets=4, repeats=20, reloadOrSound=30,
       turnStep=TURN_PLUS_10, queuedPattern=EATER_SWEEP_FAN)
aimed(EATER_SWEEP_FAN, "eater wounded: three bolts at the ship with mirrored clones, then the sweep", BOLT, 26, 75,
      baseTurn=-12, turnPerBullet=12, extraBullets=2, repeats=3, reloadOrSound=30, queuedPattern=EATER_SWEEP,
      soundOrModifier=CLONE_MIRRORED)
direct(EATER_FURY, "eater fury part 1: a ring of twenty orbs with a flash, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=EATER_FURY_FAN, turnPerBullet=13, extraBullets=19, turnStep=4,
       ring=-MUZZLE_FLASH)
aimed(EATER_FURY_FAN, "eater fury part 2: nine bolts at the ship strung out in trails", BOLT, 44, 70,
      nextRow=EATER_FURY, baseTurn=-32, turnPerBullet=8, extraBullets=8, soundOrModifier=CLONE_TRAIL)
direct(JAW_SHOT, "jaw: a fixed fan of three needles, each with a slow clone", types.BULLET_NEEDLE, 60, 22,
       baseTurn=-14, turnPerBullet=14, extraBullets=2, soundOrModifier=CLONE_SLOW)
aimed(ORBITER_SHOT, "orbiter: a bolt at the ship every 100 ticks", BOLT, 100, 85, soundOrModifier=SHOT)

# --- movement ------------------------------------------------------------------------------------

for first, side, origin in ((SHARD_L, 1, "left"), (SHARD_R, -1, "right")):
    in_hold_out_named(first, "shardling train from the %s" % origin,
                      (50, dict(vx=18 * side, vy=24, ax=-36 * side, ay=-48)), (60, dict(fire=SHARD_FAN)),
                      dict(vx=6 * side, vy=-6, ax=50 * side, ay=-30, maxSpeed=36))
MV.add(LANCER_IN, "lancer: dash in, braking over 36 ticks", delay=36, next=NEXT_ROW, vy=44, ay=-122)
MV.add(LANCER_AIM, "lancer: snap to the ship and fire wide clones", delay=36, next=NEXT_ROW, heading=AIM_SNAP,
       spin=1, fire=LANCER_SHOT)
turning(LANCER_TURN, "lancer: fly at 3 pixels a tick, turning after the ship (%d of 3)", 3, 7, 30, 45)
run(LANCER_RUN, "lancer: hold its heading and speed up, firing no more", 35, 60, trigger=STOP_FIRING)
in_hold_out_named(EYE_IN, "void eye", (60, dict(vy=28, ay=-46)), (240, dict(vx=2, fire=EYE_SPIRAL)),
                  dict(vy=4, ay=25, maxSpeed=25))
WEAVER_POINT = (200, 90)
WEAVER_SIDES = (889, 889)  # 225 or 100 across, 136 or 72 down, alternately
go_to(WEAVER_GO, "weaver: glide to the middle (go-to)", WEAVER_POINT, 4, WEAVER_WAIT)
wait_at(WEAVER_WAIT, "weaver: wait until it is there, then hover", 4, WEAVER_HOVER, vx=WEAVER_POINT[0],
        vy=WEAVER_POINT[1])
MV.add(WEAVER_HOVER, "weaver: hover and fire rings", delay=110, next=WEAVER_GO_2, fire=WEAVER_RING)
go_to(WEAVER_GO_2, "weaver: glide to one side (go-to)", WEAVER_SIDES, 4, WEAVER_WAIT_2)
wait_at(WEAVER_WAIT_2, "weaver: wait until it is there, then leave", 4, WEAVER_OUT, vx=WEAVER_SIDES[0])
MV.add(WEAVER_OUT, "weaver: dive away, firing rings as it goes", vy=10, ay=45, maxSpeed=40, fire=WEAVER_RING)
MV.add(CRUISER_IN, "cruiser: sink in slowly", delay=130, next=NEXT_ROW, vy=11)
MV.add(CRUISER_R, "cruiser: cruise right", delay=140, next=NEXT_ROW, vx=5, vy=2)
MV.add(CRUISER_L, "cruiser: cruise left", delay=140, next=NEXT_ROW, vx=-5, vy=2)
MV.add(CRUISER_OUT, "cruiser: sink away", vy=8, ay=6, maxSpeed=22)
MV.add(HUB_TURN, "hub: turn steadily, so its rigid links circle round it", spin=16)
kit.surfacing(EEL_ENTER, "rim hunter", 120, EEL_SPIT)
SENTINEL_POST = (160, 40)
go_to(SENTINEL_ENTER, "sentinel: come in to its post and brake to a stop there", SENTINEL_POST, 100)
MV.add(SENTINEL_ENGAGE, "sentinel: halt and open fire", delay=1, next=NEXT_ROW, fire=SENTINEL_VOLLEY)
steer(SENTINEL_TRACK, "sentinel: steer after the ship", 60, 845, 10, SENTINEL_TRACK)
steer(SENTINEL_ENRAGED, "sentinel at its last stage: its fury, steering harder", 45, 875, 16, NEXT_ROW,
      fire=SENTINEL_FURY)
steer(SENTINEL_TRACK_FAST, "sentinel at its last stage: steer hard after the ship", 45, 875, 16,
      SENTINEL_TRACK_FAST)
EATER_POST = (136, 18)
go_to(EATER_ENTER, "eater: come in to its post and brake to a stop there", EATER_POST, 112)
MV.add(EATER_ENGAGE, "eater: halt and open fire", delay=1, next=NEXT_ROW, fire=EATER_VOLLEY)
steer(EATER_TRACK, "eater: drift after the ship", 80, 835, 8, NEXT_ROW)
steer(EATER_LAUNCH, "eater: drift and spit out shardlings", 80, 835, 8, EATER_TRACK, explosionRow=SHARD_LAUNCH)
steer(EATER_FURY_MOVE, "eater at its last stage: its fury, steering harder", 65, 865, 13, NEXT_ROW, fire=EATER_FURY)
steer(EATER_FURY_LAUNCH, "eater at its last stage: steer and spit shardlings", 65, 865, 13, EATER_FURY_MOVE,
      explosionRow=SHARD_LAUNCH)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", "white")
shock_wave(SHOCKWAVE, "ice-blue shock wave swelling from a dying boss", "ice7", growth=90)
halo(EYE_HALO, "violet halo flickering round a void eye", "violet6", 96)
EATER_MAW = (64, 56)
glow(EATER_GLOW, "cold glow in the eater's maw", EATER_MAW, "cyan7", 100)
WEAVER_SPAN = (0, 16, 48, 16)
beam(WEAVER_BEAM, "a translucent beam turning across the weaver", WEAVER_SPAN, "ice7", -40)
halo(SENTINEL_HALO, "violet ring round the sentinel", "violet5", 200, jitter=4)

# --- explosions ----------------------------------------------------------------------------------

tumbling(DEBRIS_BURST, "four hull splinters tumbling out", DEBRIS)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then splinters", DEBRIS_BURST, ICE_SPARKS)
big_blast(BLAST_BIG, "one white-hot blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, BIG_BURST,
          BLAST_RING)
RING_PIECES = 10
piece_ring(BLAST_RING, "a ring of ten fireballs flung out, a heavy shake", RING_PIECES, vy=18, shake=-6, extra_turn=1)
FIRE_LOOK = ((BLAST, types.FIREBALL), (BIG_BURST, SMOKE))  # the chains' big and small pieces and shrapnel
burning_chain(SENTINEL_CHAIN, [0, 16, 34, 56, 84], ((52, 44), {0, 84}) + FIRE_LOOK, BLAST_RING)
burning_chain(EATER_CHAIN, [0, 18, 40, 66, 104, 150], ((90, 66), {0, 104, 150}) + FIRE_LOOK, BLAST_BIG)
SHARDLING_HP = 3
launch(SHARD_LAUNCH, "two shardlings spat from the eater's maw, turning toward the ship", SHARDLING,
       a_rows.MINION_AIM, SHARDLING_HP, velocity=(-15, 14))

# --- links ---------------------------------------------------------------------------------------

for k, (x, delay) in enumerate(((8, 50), (32, 75))):
    part(CRUISER_TURRETS + k, "cruiser turret %d, moving with it" % (k + 1), TURRET, (x, 14), last=k == 1, hp=10,
         moveRow=a_rows.TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=70, fireDelay=delay)
SENTINEL_SIZE, SHIELD_SIZE, SHIELD_REACH = 80, 18, 50
part(SENTINEL_HUB, "the sentinel's turning hub at its centre, moving with it", HUB,
     (SENTINEL_SIZE // 2, SENTINEL_SIZE // 2 - 4), last=True, moveRow=HUB_TURN)
LK.add(SENTINEL_SHIELDS, "two shield plates held either side of the hub, turning with it",
       offsetX=-SHIELD_SIZE // 2, offsetY=SHIELD_REACH - SHIELD_SIZE // 2, type=SHIELD, hp=20, links=1,
       stepY=-2 * SHIELD_REACH,
       basePattern=SHIELD_SHOT, reloadDelay=80, fireDelay=90, mode=LINK_RIGID, group=GROUP_MIDBOSS_PARTS)
stage_fires(FLAMES, "two violet fires breaking out on a damaged boss (at each damage stage)", FLAME)
EATER_WIDTH, JAW_WIDTH = 128, 28
for k, (x, delay) in enumerate(((-6, 70), (EATER_WIDTH - JAW_WIDTH + 6, 95))):
    part(EATER_JAWS + k, "eater jaw %d, moving with it" % (k + 1), JAW, (x, 52), hp=46, flip=k, basePattern=JAW_SHOT,
         reloadDelay=60, fireDelay=delay, group=GROUP_BOSS_PARTS)
ORBIT_REACH, ORBITER_SIZE = 74, 14
part(EATER_HUB, "the eater's turning hub at its maw, moving with it", ORBIT_HUB, EATER_MAW, last=True,
     moveRow=HUB_TURN)
LK.add(ORBITERS, "two orbiters held either side of the hub, turning with it, firing bolts",
       offsetX=-ORBITER_SIZE // 2, offsetY=ORBIT_REACH - ORBITER_SIZE // 2, type=ORBITER, hp=16, links=1,
       stepY=-2 * ORBIT_REACH,
       basePattern=ORBITER_SHOT, reloadDelay=100, fireDelay=60, mode=LINK_RIGID, group=GROUP_BOSS_PARTS)

# --- shrapnel ------------------------------------------------------------------------------------

particles(ICE_SPARKS, "ice-white sparks", GLITTER, ("white", "ice7", "ice5", "ice3"), gravity=8, lifeBase=15,
          cyclePeriod=4, sparkle=0)
glowing(VIOLET_GLOW, "violet sparks with a glow", GLOWING_SPARKS, ("white", "violet7", "violet5", "violet3"),
        "violet6")
glowing(BIG_BURST, "a great white-hot burst, then ice sparks", GREAT_BURST, ("white", "ice7", "cyan7", "violet5"),
        "cyan7", xRange=74, xBase=37, yRange=74, yBase=37, count=44, next=ICE_SPARKS)
particles(SMOKE, "slow grey smoke from a wreck", SMOKE_PLUME, ("grey5", "grey4", "grey3", "grey2"))
particles(CHIPS, "steel chips", CHIP_SCATTER, ("steel7", "steel5", "steel3", "steel1"))


def tables():
    """Level K adds its rows to the shared tables; it writes no file of its own."""
    return []
