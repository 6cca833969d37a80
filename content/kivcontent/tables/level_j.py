"""Level J's rows of every definition table: the relay station's defenders, the icebreaker and the silent relay.

Rows live in level J's blocks of blocks.py: frames 630.., thing types
236..243 (spawned by the script) and 440.., shots 310.., movement 400..438,
rings 84.., explosions 208..223, links 200..219, shrapnel 68... Level A's
and level I's row helpers are reused by name (level I's boss steps, turret
mounts, chains and burning chains take their rows as arguments). Delays are
the Expert values; the engine scales them.

The relay fights like the tyrant in three phases: its dish arms and turrets
first, spirals when they are gone (the script, levels/level_j.py), its fury
at a quarter of its hit points. The tender's escorts copy its velocity and
fly on when it dies (link mode 1).
"""
from kivcontent.levels import level_j_sprites as spr
from kivcontent.tables import explosions, kit, level_a, level_i, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, BRAKE, CENTRE, CLONE_BOOMERANG, CLONE_FASTER, CLONE_FIVE, CLONE_PAIR_8,
                                     CLONE_PAIR_32, CLONE_TRAIL_6, GO_TO, IN_FRONT, KEEP, LINK_COPY_SURVIVES,
                                     RANDOM_ANGLE, ROTATE_ON, SCROLL, STOP_FIRING, TURN_MINUS_16R, TURN_PLUS_2R,
                                     TURN_PLUS_8R, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_BOOMERANG_Y as CLONE_BOOMERANG_VY
from kivcontent.tables.codes import CLONE_FAN_12_4_SLOW as CLONE_FOUR_SLOW
from kivcontent.tables.codes import CLONE_FAN_16_32 as CLONE_WIDE
from kivcontent.tables.codes import CLONE_SLOW_FAST as CLONE_SPEEDS
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, big_blast,
                                   blast_frames, boss, bullet, decoration, direct, enemy, flash, flicker, glow, glowing,
                                   go_to, halo, in_hold_out, launch, life_frame, medium_blast, part, particles, root,
                                   run, shock_wave, shows, stage_fires, swim, tumbling, turn_step, turn_to_ship,
                                   wait_at)
from kivcontent.tables.kit import GLITTER, GLOWING_SPARKS, GREAT_BURST
from kivcontent.tables.level_i import boss_moves, burning_chain, turrets

ALTERNATE_POINTS = 889  # go-to x 889: 225 and 100 alternately; y 889: 136 and 72

# --- frames --------------------------------------------------------------------------------------

FR_SLEET = F.add(630, "sleet drone", spr.SLEET, box=(2, 2, 14, 14))
FR_SENTRY = F.add(631, "sentry gunship", spr.SENTRY, box=(3, 2, 25, 22))
FR_DISH = alternating(632, (("relay satellite, horn lit", spr.DISH, 12),
                            ("relay satellite, horn dark", spr.DISH_DIM, 12)), box=(3, 5, 23, 21))
FR_ICICLE = F.add(634, "icicle dart", spr.ICICLE, box=(5, 3, 15, 19))
FR_TENDER = F.add(635, "supply tender", spr.TENDER, box=(4, 3, 44, 40))
FR_TURRET = F.add(636, "gun turret", spr.TURRET, box=(3, 1, 13, 13))
FR_WORM_HEAD = F.add(637, "signal worm, head", spr.WORM_HEAD, box=(3, 2, 15, 16))
FR_WORM_LINK = F.add(638, "signal worm, an ice bead", spr.WORM_LINK, box=(1, 1, 13, 13), offset=(2, 2))
FR_SPACER = F.add(639, "worm spacer: invisible", spr.sprites.BLANK)
FR_BREAKER = F.add(641, "icebreaker (mid-boss)", spr.BREAKER, box=(6, 2, 82, 60))
FR_BREAKER_WRECK = F.add(642, "icebreaker wreck while it burns, then gone", spr.BREAKER_WRECK, duration=130)
FR_RELAY = F.add(643, "silent relay (boss)", spr.RELAY, box=(16, 4, 112, 92))
FR_RELAY_WRECK = F.add(644, "relay wreck while it burns, then gone", spr.RELAY_WRECK, duration=200)
FR_DISH_ARM = F.add(645, "relay's dish arm", spr.DISH_ARM, box=(2, 2, 28, 38))
FR_SPARK = F.add(646, "spark bullet", spr.SPARK, box=(1, 1, 7, 7))
FR_BLAST = blast_frames(647, spr.BLAST, "blast")  # 647..650
FR_CHIP = F.add(651, "tumbling ice chip, then removed", spr.CHIP, duration=45)
FR_FLAME = flicker(652, "fire on a damaged boss", spr.FLAME)  # 652, 653
FR_ESCORT = F.add(654, "tender escort", spr.ESCORT, box=(1, 1, 13, 13))

# --- row numbers ---------------------------------------------------------------------------------

SLEET, SENTRY, DISH, ICICLE, TENDER, WORM_ROOT, BREAKER, RELAY = range(236, 244)
TURRET, WORM_HEAD, WORM_LINK, SPACER, DISH_ARM, SPARK, BLAST, CHIP, FLAME, ESCORT = range(440, 450)

SLEET_SHOT, SENTRY_FAN, DISH_RING, ICICLE_SHOT, TURRET_BURST, WORM_STREAM, ESCORT_SHOT = range(310, 317)
BREAKER_VOLLEY, BREAKER_FAN, BREAKER_FURY, BREAKER_FURY_AIM = range(317, 321)
RELAY_VOLLEY, RELAY_PULSE, RELAY_SPIRAL, RELAY_SPIRAL_AIM, RELAY_FURY, RELAY_FURY_AIM, ARM_SWEEP = range(321, 328)

SLEET_L, SLEET_R = 400, 403  # drop, hold, leave
SENTRY_GOTO, SENTRY_WAIT, SENTRY_HOLD, SENTRY_OUT = range(406, 410)
DISH_DRIFT = 410
ICICLE_IN, ICICLE_AIM, ICICLE_AIM_2, ICICLE_DIVE = range(411, 415)
TENDER_IN, TENDER_CRUISE_R, TENDER_CRUISE_L, TENDER_OUT, TURRET_AIM = range(415, 420)
WORM_ENTER = 420  # 420..422
BREAKER_ENTER = 423  # 423..429
RELAY_ENTER = 430  # 430..436
MINION_AIM, MINION_RUN = 437, 438

MUZZLE_FLASH, SHOCKWAVE, DISH_HALO, RELAY_HEART, BREAKER_GLOW = range(84, 89)

CHIP_BURST, BLAST_MEDIUM, BLAST_BIG, MINION_LAUNCH = 208, 209, 210, 211
BREAKER_CHAIN, RELAY_CHAIN = 212, 218  # six rows each

TENDER_ESCORTS = 200  # 200, 201
BREAKER_TURRETS = 213  # 213, 214
RELAY_PARTS = 215  # 215..218
BOSS_FIRES = 219

FROST, RED_SPARKS, FROST_BURST = 68, 69, 70

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 30, 31, 40, 41

# --- thing types and their actions ---------------------------------------------------------------

enemy(SLEET, "sleet drone: drops in, holds firing sparks, leaves sideways", FR_SLEET, 120, depth=8)
acts(SLEET, "sleet drone", FR_SLEET, debris=FROST)
enemy(SENTRY, "sentry gunship: flies to a point, wide cloned fans", FR_SENTRY, 300, damage=8, depth=12, trackLayer=1)
acts(SENTRY, "sentry gunship", FR_SENTRY, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     RED_SPARKS)
enemy(DISH, "relay satellite: turning rings of sparks that fly back", FR_DISH, 250, circleRow=DISH_HALO)
acts(DISH, "relay satellite", FR_DISH, debris=FROST)
enemy(ICICLE, "icicle dart: turns toward the ship, fires four clones, dives", FR_ICICLE, 200, depth=8)
acts(ICICLE, "icicle dart", FR_ICICLE, debris=FROST)
enemy(TENDER, "supply tender: two escorts fly with it and on without it", FR_TENDER, 600, damage=10, depth=16,
      linkRow=TENDER_ESCORTS, trackLayer=1, drawOrderOffset=-2)
acts(TENDER, "supply tender", FR_TENDER, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     FROST_BURST, sound_slots.ARMOUR_HIT)
enemy(ESCORT, "tender escort", FR_ESCORT, 150, depth=8)
acts(ESCORT, "tender escort", FR_ESCORT, debris=RED_SPARKS)
enemy(TURRET, "gun turret riding on a larger machine", FR_TURRET, 250, depth=8)
acts(TURRET, "gun turret", FR_TURRET, debris=RED_SPARKS)
# The signal hunters trail no beads: they drop in threes (the script's type, so they take the number the
# worm's root had).
enemy(WORM_ROOT, "signal hunter: drops in in threes, spits strings of orbs", FR_WORM_HEAD, 800, damage=8)
acts(WORM_ROOT, "signal hunter", FR_WORM_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     FROST_BURST)
boss(BREAKER, "icebreaker, the mid-boss: two turrets, burns at its damage stages", "icebreaker", FR_BREAKER, 12, 24,
     (BREAKER_CHAIN, level_a.BIG_BURST, FR_BREAKER_WRECK, BREAKER_ENTER + 4, BREAKER_ENTER + 6, SHOCKWAVE),
     linkRow=BREAKER_TURRETS, stageLinkRow=BOSS_FIRES, circleRow=BREAKER_GLOW, trackLayer=1, drawOrderOffset=-3)
boss(RELAY, "silent relay, the boss: two dish arms, two turrets, burns at its damage stages", "silent relay",
     FR_RELAY, 16, 32, (RELAY_CHAIN, level_a.BIG_BURST, FR_RELAY_WRECK, RELAY_ENTER + 4, RELAY_ENTER + 6, SHOCKWAVE),
     linkRow=RELAY_PARTS, stageLinkRow=BOSS_FIRES, circleRow=RELAY_HEART, drawOrderOffset=-3)
enemy(DISH_ARM, "relay's dish arm: armour that fires boomerang fans", FR_DISH_ARM, 700, damage=10, depth=16)
acts(DISH_ARM, "relay's dish arm", FR_DISH_ARM, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     FROST_BURST, sound_slots.BOSS_HIT)
bullet(SPARK, "spark bullet", FR_SPARK, 5)
shows(BLAST, "blast piece", FR_BLAST)
shows(CHIP, "ice chip piece", FR_CHIP)
shows(FLAME, "fire riding on a damaged boss", FR_FLAME, "fire on a damaged boss", drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

aimed(SLEET_SHOT, "one spark at the ship every 55 ticks", SPARK, 55, 80, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(SENTRY_FAN, "a fan of three sparks at the ship with clones 32 to either side, twice, then a pause", SPARK,
      22, 85, baseTurn=-8, turnPerBullet=8, extraBullets=2, repeats=2, reloadOrSound=100,
      soundOrModifier=CLONE_PAIR_32)
direct(DISH_RING, "a ring of six sparks, each with a clone that flies back up, turning every volley", SPARK, 64,
       13, turnPerBullet=43, extraBullets=5, turnStep=16, soundOrModifier=CLONE_BOOMERANG_VY)
aimed(ICICLE_SHOT, "a needle at the ship with four slower clones turned 12 and 4 aside", types.BULLET_NEEDLE, 30,
      60, repeats=1, reloadOrSound=240, soundOrModifier=CLONE_FOUR_SLOW)
aimed(TURRET_BURST, "bursts of three sparks from the turning barrel", SPARK, 8, 70, muzzle=level_i.TURRET_MUZZLE,
      muzzleTurning=1, repeats=3, reloadOrSound=90, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(WORM_STREAM, "an orb at the ship with six copies strung out along its path", types.BULLET_ORB, 90, 85,
      soundOrModifier=CLONE_TRAIL_6)
aimed(ESCORT_SHOT, "one round bullet at the ship every 70 ticks", types.BULLET_ROUND, 70, 80,
      soundOrModifier=sound_slots.ENEMY_SHOT)
direct(BREAKER_VOLLEY, "icebreaker volley part 1: a turning ring of fourteen round bullets, then part 2 at once",
       types.BULLET_ROUND, 0, 12, nextRow=BREAKER_FAN, turnPerBullet=18, extraBullets=13, turnStep=6)
aimed(BREAKER_FAN, "icebreaker volley part 2: three needles at the ship with clones 8 aside, a flash",
      types.BULLET_NEEDLE, 70, 70, nextRow=BREAKER_VOLLEY, baseTurn=-14, turnPerBullet=14, extraBullets=2,
      ring=-MUZZLE_FLASH, soundOrModifier=CLONE_PAIR_8)
direct(BREAKER_FURY, "icebreaker fury: a four-way spiral that turns faster as its repeats run out", SPARK, 8, 15,
       turnPerBullet=64, extraBullets=3, turnStep=2, repeats=24, reloadOrSound=40, queuedPattern=BREAKER_FURY_AIM,
       soundOrModifier=TURN_PLUS_8R)
aimed(BREAKER_FURY_AIM, "icebreaker fury: sparks at the ship with a plain copy and four turned ones", SPARK, 26,
      70, repeats=3, reloadOrSound=40, queuedPattern=BREAKER_FURY, soundOrModifier=CLONE_FIVE)
direct(RELAY_VOLLEY, "relay volley part 1: a turning ring of ten orbs, then part 2 at once", types.BULLET_ORB, 0,
       12, nextRow=RELAY_PULSE, turnPerBullet=25, extraBullets=9, turnStep=7)
aimed(RELAY_PULSE, "relay volley part 2: five sparks at the ship, slower and faster clones", SPARK, 72, 75,
      nextRow=RELAY_VOLLEY, baseTurn=-16, turnPerBullet=8, extraBullets=4,
      reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_SPEEDS)
direct(RELAY_SPIRAL, "relay unshielded: a six-way spiral whose turn swings with its repeats", SPARK, 9, 14,
       turnPerBullet=43, extraBullets=5, turnStep=5, repeats=20, reloadOrSound=40, queuedPattern=RELAY_SPIRAL_AIM,
       soundOrModifier=TURN_MINUS_16R)
aimed(RELAY_SPIRAL_AIM, "relay unshielded: a needle at the ship with clones 16 and 32 aside, three times",
      types.BULLET_NEEDLE, 30, 65, repeats=3, reloadOrSound=40, queuedPattern=RELAY_SPIRAL,
      soundOrModifier=CLONE_WIDE)
direct(RELAY_FURY, "relay fury: a ring of twenty orbs with a flash, twisting as it repeats", types.BULLET_ORB, 24,
       11, turnPerBullet=13, extraBullets=19, turnStep=3, repeats=12, reloadOrSound=30, ring=-MUZZLE_FLASH,
       queuedPattern=RELAY_FURY_AIM, soundOrModifier=TURN_PLUS_2R)
aimed(RELAY_FURY_AIM, "relay fury: five sparks at the ship, each with a faster clone, twice", SPARK, 40, 70,
      baseTurn=-16, turnPerBullet=8, extraBullets=4, repeats=2, reloadOrSound=30, queuedPattern=RELAY_FURY,
      soundOrModifier=CLONE_FASTER)
direct(ARM_SWEEP, "dish arm: a fixed fan of three orbs, each with a clone that flies back", types.BULLET_ORB, 72,
       18, baseTurn=-14, turnPerBullet=14, extraBullets=2, soundOrModifier=CLONE_BOOMERANG)

# --- movement ------------------------------------------------------------------------------------

for first, side, name in ((SLEET_L, -1, "left"), (SLEET_R, 1, "right")):
    in_hold_out(first, ("sleet: drop straight in, braking to a stop over 45 ticks",
                        "sleet: hold 70 ticks, firing sparks",
                        "sleet: leave to the %s, climbing, firing no more" % name),
                (45, dict(vy=27, ay=-60)), (70, dict(fire=SLEET_SHOT)),
                dict(vx=4 * side, vy=-3, ax=45 * side, ay=-10, maxSpeed=35))
go_to(SENTRY_GOTO, "sentry: fly to one of the alternate points, braking there", (ALTERNATE_POINTS, ALTERNATE_POINTS),
      4, SENTRY_WAIT)
wait_at(SENTRY_WAIT, "sentry: keep braking until the point is reached, then hold", 4, SENTRY_HOLD, vx=ALTERNATE_POINTS,
        ax=KEEP, ay=KEEP, heading=KEEP, spin=KEEP)
MV.add(SENTRY_HOLD, "sentry: hold 150 ticks, firing wide fans", delay=150, next=NEXT_ROW, fire=SENTRY_FAN)
MV.add(SENTRY_OUT, "sentry: climb away, firing no more", vy=-5, ay=-30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(DISH_DRIFT, "satellite: drift down and across, turning slowly", vx=3, vy=6, spin=-20)
MV.add(ICICLE_IN, "icicle: dash in, braking over 36 ticks", delay=36, next=NEXT_ROW, vy=36, ay=-100)
MV.add(ICICLE_AIM, "icicle: turn toward the ship, 6 a tick", delay=10, next=NEXT_ROW, heading=AIM, spin=60)
MV.add(ICICLE_AIM_2, "icicle: keep turning toward the ship, and fire", delay=40, next=NEXT_ROW, heading=AIM,
       spin=60, fire=ICICLE_SHOT)
MV.add(ICICLE_DIVE, "icicle: dive along its heading, speeding up", vy=30, heading=KEEP, ay=30, maxSpeed=55,
       rotateVelocity=ROTATE_ON, trigger=STOP_FIRING)
MV.add(TENDER_IN, "tender: sink in slowly", delay=120, next=NEXT_ROW, vy=10)
MV.add(TENDER_CRUISE_R, "tender: cruise right", delay=140, next=NEXT_ROW, vx=5, vy=2)
MV.add(TENDER_CRUISE_L, "tender: cruise left", delay=140, next=NEXT_ROW, vx=-5, vy=2)
MV.add(TENDER_OUT, "tender: sink away", vy=8, ay=6, maxSpeed=20)
turn_to_ship(TURRET_AIM)
kit.surfacing(WORM_ENTER, "signal hunter", 130, WORM_STREAM)
boss_moves(BREAKER_ENTER, (156, 34), 96, (840, 9), (870, 14), BREAKER_VOLLEY, BREAKER_FURY, 0)
boss_moves(RELAY_ENTER, (136, 16), 120, (830, 6), (860, 11), RELAY_VOLLEY, RELAY_FURY, MINION_LAUNCH)
turn_step(MINION_AIM, "launched sleet: fly at 2 pixels a tick, turning toward the ship", 16, 20, 30)
run(MINION_RUN, "launched sleet: speed up along its heading", 40, 40)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", "white")
shock_wave(SHOCKWAVE, "cyan shock wave swelling from a dying boss", "cyan8", lifetime=26)
halo(DISH_HALO, "red halo flickering round a satellite", "red4", 72)
glow(RELAY_HEART, "red glow round the relay's heart", (64, 48), "red6", 90)
glow(BREAKER_GLOW, "pale glow on the icebreaker's bridge", (44, 17), "cyan6", 60, jitter=2)

# --- explosions ----------------------------------------------------------------------------------

tumbling(CHIP_BURST, "four ice chips tumbling out", CHIP)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then ice chips", CHIP_BURST, RED_SPARKS)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, FROST_BURST,
          level_a.BLAST_RING)
launch(MINION_LAUNCH, "two sleet drones launched from the relay, turning toward the ship", SLEET, MINION_AIM,
       level_i.MINION_HP, spread=40, velocity=(-15, 10))
burning_chain(BREAKER_CHAIN, [0, 16, 34, 54, 78, 108], (56, 40), {0, 108}, level_a.BLAST_RING, BLAST, FROST_BURST,
              level_a.SMOKE)
burning_chain(RELAY_CHAIN, [0, 22, 46, 76, 116, 176], (90, 70), {0, 76, 176}, BLAST_BIG, BLAST, FROST_BURST,
              level_a.SMOKE)

# --- links ---------------------------------------------------------------------------------------

for k, x in enumerate((-18, 52)):
    LK.add(TENDER_ESCORTS + k, "tender escort %d: copies the tender's velocity, flies on without it" % (k + 1),
           offsetX=x, offsetY=14, type=ESCORT, hp=3, basePattern=ESCORT_SHOT, reloadDelay=70, fireDelay=40 + 30 * k,
           next=NEXT_ROW if k == 0 else 0, mode=LINK_COPY_SURVIVES, group=GROUP_WAVE)
turrets(BREAKER_TURRETS, "icebreaker gun turret", [(14, 28), (58, 28)], 16, [110, 140], GROUP_MIDBOSS_PARTS,
        TURRET_BURST, TURRET, TURRET_AIM)
ARM_WIDTH = 30
for k, x in enumerate((-10, 128 + 10 - ARM_WIDTH)):
    part(RELAY_PARTS + k, "relay's dish arm %d" % (k + 1), DISH_ARM, (x, 40), hp=40, basePattern=ARM_SWEEP,
         reloadDelay=72, fireDelay=80 + 35 * k, group=GROUP_BOSS_PARTS)
turrets(RELAY_PARTS + 2, "relay gun turret", [(22, 58), (90, 58)], 20, [90, 120], GROUP_BOSS_PARTS, TURRET_BURST,
        TURRET, TURRET_AIM)
stage_fires(BOSS_FIRES, "two fires breaking out anywhere on a boss (at each damage stage)", FLAME)

# --- shrapnel ------------------------------------------------------------------------------------

particles(FROST, "glittering frost", GLITTER, ("white", "ice7", "ice6", "ice4"))
glowing(RED_SPARKS, "red sparks with a glow", GLOWING_SPARKS, ("pale_yellow", "orange6", "red6", "red4"), "red6")
glowing(FROST_BURST, "a great burst of burning debris, then glittering frost", GREAT_BURST,
        ("pale_yellow", "flame", "orange", "ember_red"), "flame", count=36, next=FROST)


def tables():
    """Level J adds its rows to the shared tables; it writes no file of its own."""
    return []
