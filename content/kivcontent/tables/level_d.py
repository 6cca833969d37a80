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
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import level_a as a
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, BRAKE, CENTRE, CLONE_PAIR_16, CLONE_PAIR_32, CLONE_REVERSED, CLONE_STRETCH,
                                     FOLLOW, FOLLOWED_Z, GO_TO, IN_FRONT, KEEP, NEVER_LED, RANDOM_ANGLE, RANDOM_IN_BOX,
                                     ROTATE_ON, SCROLL, STEER_SHIP, STOP_FIRING, STORED_TARGET, TURN_MINUS_16R,
                                     TURN_PLUS_2R, TURN_PLUS_4R, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_FAN_16_32 as CLONE_WIDE
from kivcontent.tables.codes import CLONE_TWO_BOOMERANGS as CLONE_BOOMERANG
from kivcontent.tables.codes import CLONE_TRIPLE as CLONE_SPLIT
from kivcontent.tables.codes import CLONE_TRAIL_4
from kivcontent.tables.codes import LINK_FREE as FREE
from kivcontent.tables.codes import LINK_MOVES_WITH_HEAD as MOVES_WITH_HEAD
from kivcontent.tables.codes import LINK_SNAKE as SNAKE
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, big_blast,
                                   blast_frames, boss, bullet, burning_chain, decoration, direct, enemy, flicker, glow,
                                   glowing, go_to, halo, in_hold_out, life_frame, medium_blast, part, particles, ring,
                                   root, run, serpent, shows, stage_fires, steer, swim, tumbling, turn_step,
                                   turn_to_ship, turning, wait_at)
from kivcontent.tables.kit import CHIP_SCATTER, GLOWING_SPARKS

# --- frames -------------------------------------------------------------------------------------

FR_DRONE = F.add(250, "slag drone", spr.DRONE, box=(2, 2, 18, 16))
FR_EMBER = F.add(251, "ember fighter", spr.EMBER, box=(4, 3, 18, 19))
FR_TANK = F.add(252, "furnace tank", spr.TANK, box=(3, 3, 33, 30))
FR_TURRET = F.add(253, "tank turret", spr.TURRET, box=(3, 1, 13, 13))
FR_MINE = alternating(254, (("spark mine, hot", spr.MINE, 10), ("spark mine, cooling", spr.MINE_DIM, 10)),
                      box=(3, 3, 15, 15))
FR_PRESS = F.add(256, "hammer press", spr.PRESS, box=(4, 2, 40, 34))
FR_PLATE = F.add(257, "press armour plate", spr.PLATE, box=(1, 1, 13, 21))
FR_WORM_HEAD = F.add(258, "slag worm head", spr.WORM_HEAD, box=(3, 2, 17, 18))
FR_WORM_LINK = F.add(259, "slag worm chain link", spr.WORM_LINK, box=(1, 1, 13, 13), offset=(3, 3))
FR_WORM_SPACER = F.add(260, "worm spacer: invisible, keeps the links apart", spr.BLANK)
WORM_LIFE = 960
FR_WORM_ROOT = life_frame(261, "worm root: invisible, its life ends the worm", spr.BLANK, WORM_LIFE)
FR_SMELTER = F.add(262, "smelter (mid-boss)", spr.SMELTER, box=(8, 4, 80, 56))
FR_SMELTER_WRECK = F.add(263, "smelter wreck while it burns, then gone", spr.SMELTER_WRECK, duration=130)
FR_COLOSSUS = F.add(264, "forge colossus (boss)", spr.COLOSSUS, box=(20, 6, 100, 86))
FR_COLOSSUS_WRECK = F.add(265, "colossus wreck while it burns, then gone", spr.COLOSSUS_WRECK, duration=210)
FR_ARM = F.add(266, "colossus hammer arm", spr.ARM, box=(3, 2, 27, 30))
FR_SLAG = F.add(267, "molten slag ball", spr.SLAG, box=(2, 2, 8, 8))
FR_BLAST = blast_frames(268, spr.BLAST, "big blast")  # 268..271
FR_CINDER = F.add(272, "tumbling iron cinder, then removed", spr.CINDER, duration=45)
FR_FLAME = flicker(273, "furnace fire", spr.FLAME)  # 273, 274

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
root(WORM_ROOT, "slag worm root", FR_WORM_ROOT, WORM_BODY)
boss(SMELTER, "smelter, the mid-boss: two turrets, burns at its damage stages", "smelter", FR_SMELTER, 12, 24,
     (SMELTER_CHAIN, a.BIG_BURST, FR_SMELTER_WRECK, SMELTER_ENRAGED, SMELTER_SINK, a.SHOCKWAVE),
     linkRow=SMELTER_TURRETS, stageLinkRow=FLAMES, trackLayer=1, drawOrderOffset=-3)
boss(COLOSSUS, "forge colossus, the boss: two hammer arms, a furnace heart, burns at its stages", "forge colossus",
     FR_COLOSSUS, 16, 32, (COLOSSUS_CHAIN, a.BIG_BURST, FR_COLOSSUS_WRECK, COLOSSUS_RAGE_MOVE, COLOSSUS_SINK,
                           a.SHOCKWAVE),
     linkRow=COLOSSUS_ARMS, stageLinkRow=FLAMES, circleRow=FORGE_GLOW, drawOrderOffset=-3)

enemy(TURRET, "turret riding on a tank or the smelter", FR_TURRET, 250, depth=8)
acts(TURRET, "turret", FR_TURRET, debris=IRON)
enemy(PLATE, "press armour plate: soaks up shots, hurts the ship", FR_PLATE, 150, damage=8, depth=10)
acts(PLATE, "press armour plate", FR_PLATE, drop=0, debris=IRON, hit=sound_slots.ARMOUR_HIT)
enemy(WORM_HEAD, "slag worm head: leads its chain, spits trails", FR_WORM_HEAD, 800, damage=8,
      offscreenRule=a.ONLY_FAR_BELOW)
acts(WORM_HEAD, "slag worm head", FR_WORM_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     SLAG_SPLASH)
armour(WORM_LINK, "slag worm chain link: armour that hurts the ship, never hit", "slag worm chain link", FR_WORM_LINK,
       IRON)
shows(WORM_SPACER, "slag worm spacer", FR_WORM_SPACER)
enemy(ARM, "colossus hammer arm", FR_ARM, 700, damage=10, depth=16)
acts(ARM, "colossus hammer arm", FR_ARM, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, IRON,
     sound_slots.BOSS_HIT)
bullet(SLAG, "molten slag ball", FR_SLAG, 6)
shows(BLAST, "big blast piece", FR_BLAST)
shows(CINDER, "iron cinder piece", FR_CINDER)
shows(FLAME, "furnace fire riding on a damaged boss", FR_FLAME, "furnace fire", drawOrderOffset=1)
enemy(LAUNCHED, "slag drone launched by the colossus: flies by its own steps", FR_DRONE, 100, childDeath=NEVER_LED)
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

for first, side, origin, toward in ((L_IN, 1, "left", "right"), (R_IN, -1, "right", "left")):
    in_hold_out(first, ("train from the %s: in down and %s, braking to a stop over 60 ticks" % (origin, toward),
                        "train: hold 70 ticks, firing pairs", "train from the %s: leave up and %s" % (origin, toward)),
                (60, dict(vx=15 * side, vy=20, ax=-25 * side, ay=-33)), (70, dict(fire=DRONE_PAIR)),
                dict(vx=5 * side, vy=-5, ax=40 * side, ay=-25, maxSpeed=30))
turning(EMBER_AIM, "ember fighter: fly at 2.6 pixels a tick, turning toward the ship (%d of 4)", 4, 6, 26, 36,
        fire_at=1, fire=EMBER_CLONES)
run(EMBER_RUN, "ember fighter: hold the heading and burn through", 30, 60, trigger=STOP_FIRING)
TANK_POST_Y = 60
GO_TO_SIDES = 888  # go-to x 350 and 50 in turn, kept as the thing's target for the wait step
go_to(TANK_GOTO, "tank: roll in to a post at the right or the left (in turn), braking there",
      (GO_TO_SIDES, TANK_POST_Y), 1)
wait_at(TANK_WAIT, "tank: wait until it stands at its post, then hover", 2, TANK_HOVER_R, vx=STORED_TARGET)
MV.add(TANK_HOVER_R, "tank: edge right, firing spirals", delay=150, next=NEXT_ROW, vx=4, fire=TANK_SPIRAL)
MV.add(TANK_HOVER_L, "tank: edge left", delay=150, next=NEXT_ROW, vx=-4)
MV.add(TANK_OUT, "tank: roll away downward, firing no more", vy=5, ay=30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(MINE_DRIFT, "spark mine: drift down, turning", vy=7, spin=18)
turn_to_ship(TURRET_AIM)
in_hold_out(PRESS_IN, ("press: sink in, braking over 70 ticks", "press: hold 220 ticks, pounding out boomerang fans",
                       "press: sink away, firing no more"),
            (70, dict(vy=25, ay=-36)), (220, dict(fire=PRESS_FAN, shrapnelRow=SLAG_SPLASH, circleRow=SLAG_GLOW)),
            dict(vy=5, ay=25, maxSpeed=25))
swim(WORM_ENTER, ("worm head: crawl down, starting to swing left", "worm head: swing right", "worm head: swing left"),
     (20, 17, -10), (40, 10))
SMELTER_POST = (156, 36)
go_to(SMELTER_ENTER, "smelter: come in to its post and brake to a stop there", SMELTER_POST, 96)
MV.add(SMELTER_ENGAGE, "smelter: halt and open fire", delay=1, next=NEXT_ROW, fire=SMELTER_VOLLEY)
steer(SMELTER_TRACK, "smelter: steer gently after the ship", 60, 850, 10, SMELTER_TRACK)
steer(SMELTER_ENRAGED, "smelter at its last stage: its fury, steering harder", 45, 880, 16, NEXT_ROW,
      fire=SMELTER_FURY, shrapnelRow=SLAG_SPLASH)
steer(SMELTER_TRACK_FAST, "smelter at its last stage: steer hard after the ship", 45, 880, 16, SMELTER_TRACK_FAST)
MV.add(SMELTER_SINK, "smelter wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
COLOSSUS_POST = (140, 20)
go_to(COLOSSUS_ENTER, "colossus: stride in to its post and brake to a stop there", COLOSSUS_POST, 120)
MV.add(COLOSSUS_ENGAGE, "colossus: halt and open fire", delay=1, next=NEXT_ROW, fire=COLOSSUS_VOLLEY)
steer(COLOSSUS_TRACK, "colossus: lumber after the ship", 90, 830, 7, NEXT_ROW)
steer(COLOSSUS_LAUNCH, "colossus: lumber after the ship and launch two slag drones", 90, 830, 7, COLOSSUS_TRACK,
      linkRow=LAUNCH)
steer(COLOSSUS_RAGE_MOVE, "colossus at its last stage: its rage, striding harder", 70, 860, 12, NEXT_ROW,
      fire=COLOSSUS_RAGE, shrapnelRow=SLAG_SPLASH)
steer(COLOSSUS_RAGE_LAUNCH, "colossus at its last stage: stride and launch drones", 70, 860, 12, COLOSSUS_RAGE_MOVE,
      linkRow=LAUNCH)
MV.add(COLOSSUS_SINK, "colossus wreck: sink slowly", vy=2, ay=3, maxSpeed=8)
turn_step(LAUNCHED_AIM, "launched drone: fly at 2 pixels a tick, turning toward the ship", 16, 20, 30)
run(LAUNCHED_RUN, "launched drone: speed up along its heading", 40, 40)
MV.add(LINE_HOLD, "line: drop in braking over 50 ticks, then hold firing slag", delay=50, next=L_OUT, vy=30,
       ay=-60, fire=AIMED_SLAG)

# --- rings ---------------------------------------------------------------------------------------

halo(MINE_HALO, "orange halo flickering round a spark mine", "orange6", 56)
FORGE_HEART = (60, 46)
glow(FORGE_GLOW, "red-hot glow round the colossus's furnace heart", FORGE_HEART, "orange5", 100)
ring(SLAG_GLOW, "a hot ring that swells round a pounding press", "gold7", 40, lifetime=20, inFront=IN_FRONT,
     growth=60)

# --- explosions ----------------------------------------------------------------------------------

tumbling(CINDER_BURST, "four iron cinders tumbling out", CINDER)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then cinders", CINDER_BURST, IRON)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, a.SHOCKWAVE, a.BIG_BURST,
          a.BLAST_RING)
FIRE_LOOK = ((BLAST, types.FIREBALL), (a.BIG_BURST, SLAG_SPLASH))  # the chains' big and small pieces and shrapnel
burning_chain(SMELTER_CHAIN, [0, 18, 36, 56, 80, 104], ((60, 40), {0, 104}) + FIRE_LOOK, a.BLAST_RING)
burning_chain(COLOSSUS_CHAIN, [0, 16, 34, 56, 84, 120, 170], ((86, 70), {0, 84, 170}) + FIRE_LOOK, BLAST_BIG)

# --- links ---------------------------------------------------------------------------------------

part(TANK_TURRET, "the tank's turret, moving with it", TURRET, (10, 8), last=True, hp=10, moveRow=TURRET_AIM,
     basePattern=TURRET_BURST, reloadDelay=90, fireDelay=70)
for k, (x, side) in enumerate(((-10, "left"), (40, "right"))):
    part(PRESS_PLATES + k, "press armour plate on the %s, moving with it" % side, PLATE, (x, 8), last=k == 1, hp=14)
# The slag worm: chain links with spacers between them, tail first, then the head that leads it.
serpent(WORM_BODY, (WORM_LINKS, WORM_SPACERS, WORM_LINK, WORM_SPACER, WORM_HEAD),
        ("worm chain link %d (tail first)", "worm spacers between link %d and the part ahead",
         "worm head: crawls by its own steps, the chain trails it"),
        dict(hp=26, moveRow=WORM_ENTER, basePattern=WORM_STREAM, reloadDelay=80, fireDelay=50))
for k, (x, delay) in enumerate(((14, 100), (58, 125))):
    part(SMELTER_TURRETS + k, "smelter turret %d" % (k + 1), TURRET, (x, 26), last=k == 1, hp=16, moveRow=TURRET_AIM,
         basePattern=TURRET_BURST, reloadDelay=80, fireDelay=delay, group=GROUP_MIDBOSS_PARTS)
ARM_SIZE = 30
for k, (x, delay) in enumerate(((-6, 80), (120 + 6 - ARM_SIZE, 110))):
    part(COLOSSUS_ARMS + k, "colossus hammer arm %d" % (k + 1), ARM, (x, 44), last=k == 1, hp=50,
         basePattern=ARM_SWEEP, reloadDelay=60, fireDelay=delay, group=GROUP_BOSS_PARTS)
stage_fires(FLAMES, "two furnace fires breaking out anywhere on a boss (at each damage stage)", FLAME)
LK.add(LAUNCH, "two slag drones launched from the colossus's hatch", offsetX=48, offsetY=70, vy=10, type=LAUNCHED,
       hp=3, links=1, moveRow=LAUNCHED_AIM, spreadX=24)

# --- shrapnel ------------------------------------------------------------------------------------

glowing(EMBERS, "glowing embers with a glow", GLOWING_SPARKS, ("pale_yellow", "gold7", "orange6", "ember_red"),
        "orange6", gravity=4, lifeRange=18, cyclePeriod=4)
particles(SLAG_SPLASH, "drops of molten slag splashing and cooling", CHIP_SCATTER,
          ("gold8", "orange6", "red4", "brown2"), xRange=30, xBase=15, yRange=20, yBase=18, zBase=2, gravity=12,
          lifeBase=14)
particles(IRON, "dark iron chips scattering from a wreck", CHIP_SCATTER, ("brown5", "brown3", "brown2", "warm1"),
          next=EMBERS)


def tables():
    """Level D adds its rows to the shared tables; it writes no file of its own."""
    return []
