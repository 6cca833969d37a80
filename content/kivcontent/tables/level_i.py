"""Level I's rows of every definition table: the mirror fleet, the hull sentinel and the mirror tyrant.

Rows live in level I's blocks of blocks.py: frames 580.., thing types
224..231 (spawned by the script) and 420.. (parts, bullets, pieces), shots
280.., movement 360..399, rings 76.., explosions 191..200 and 202..207,
links 180..199, shrapnel 62... The row helpers of level A (enemy, acts,
decoration, aimed, direct) are reused by name, and so are its shared
effects that show no level-A picture (metal chips, the burning burst, smoke,
the ring of fireballs). Delays are the Expert values; the engine scales them.

The tyrant fights in three phases: its wings and turrets shield it (phase
one); when they are gone the script turns its fire into spirals (phase two,
levels/level_i.py); at a quarter of its hit points its stage-two movement
starts its fury. Damage stages also break out fires on both bosses.
"""
from kivcontent.levels import level_i_sprites as spr
from kivcontent.tables import explosions, level_a, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables import kit
from kivcontent.tables.codes import (AIM, AIM_SNAP, BRAKE, CENTRE, CLONE_FASTER, CLONE_PAIR_16, CLONE_STRETCH,
                                     CLONE_WIDE_REVERSED, FOLLOW, GO_TO, IN_FRONT, KEEP, LIFE_COMMAND, LINK_FREE,
                                     LINK_MOVES_WITH_HEAD, LINK_SNAKE, RANDOM_ANGLE, ROTATE_ON, SCROLL, STEER_SHIP,
                                     STOP_FIRING, STORED_TARGET, TURN_MINUS_2R, TURN_MINUS_4R, TURN_PLUS_4R, WAIT,
                                     Z_ZERO)
from kivcontent.tables.codes import CLONE_SPRAY_6 as CLONE_SIX
from kivcontent.tables.codes import CLONE_TRAIL_4
from kivcontent.tables.codes import CLONE_TWO_BOOMERANGS as CLONE_BOOMERANGS
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, alternating, armour, big_blast,
                                   blast_frames, boss, bullet, decoration, direct, enemy, flash, flicker, glow, glowing,
                                   go_to, halo, in_hold_out, launch, life_frame, medium_blast, part, particles, root,
                                   run, shock_wave, shows, stage_fires, steer, swim, tumbling, turn_step, turn_to_ship,
                                   wait_at)
from kivcontent.tables.kit import GLITTER, GLOWING_SPARKS, GREAT_BURST

# --- frames --------------------------------------------------------------------------------------

FR_SHARD = F.add(580, "mirror shard drone", spr.SHARD, box=(2, 2, 14, 14))
FR_PRISM = F.add(581, "prism gunship", spr.PRISM, box=(3, 2, 25, 22))
FR_LENS = alternating(582, (("lens mine, eye lit", spr.LENS, 16), ("lens mine, eye dim", spr.LENS_DIM, 16)),
                      box=(3, 3, 19, 19))
FR_DART = F.add(584, "mirror dart", spr.DART, box=(5, 3, 15, 19))
FR_BARGE = F.add(585, "mirror barge", spr.BARGE, box=(4, 4, 48, 36))
FR_TURRET = F.add(586, "beam turret", spr.TURRET, box=(3, 1, 13, 13))
FR_SERPENT_HEAD = F.add(587, "chain of mirrors, head", spr.SERPENT_HEAD, box=(3, 2, 15, 16))
# Drawn 2 pixels in, a 14-pixel link is centred on the 18-pixel head's track.
FR_SERPENT_LINK = F.add(588, "chain of mirrors, one mirror", spr.SERPENT_LINK, box=(1, 1, 13, 13), offset=(2, 2))
FR_SPACER = F.add(589, "chain spacer: invisible, keeps the mirrors apart", spr.sprites.BLANK)
CHAIN_LIFE = 900
FR_ROOT = life_frame(590, "chain root: invisible, its life ends the chain", spr.sprites.BLANK, CHAIN_LIFE)
FR_SENTINEL = F.add(591, "hull sentinel (mid-boss)", spr.SENTINEL, box=(8, 4, 80, 56))
FR_SENTINEL_WRECK = F.add(592, "sentinel wreck while it burns, then gone", spr.SENTINEL_WRECK, duration=130)
FR_TYRANT = F.add(593, "mirror tyrant (boss)", spr.TYRANT, box=(20, 4, 108, 88))
FR_TYRANT_WRECK = F.add(594, "tyrant wreck while it burns, then gone", spr.TYRANT_WRECK, duration=200)
FR_WING = F.add(595, "tyrant's mirror wing", spr.WING, box=(3, 2, 29, 44))
FR_GLINT = F.add(596, "glint bullet", spr.GLINT, box=(1, 1, 7, 7))
FR_BLAST = blast_frames(597, spr.BLAST, "shattering blast")  # 597..600
FR_CHIP = F.add(601, "tumbling mirror chip, then removed", spr.CHIP, duration=45)
FR_FLAME = flicker(602, "fire on a damaged boss", spr.FLAME)  # 602, 603

# --- row numbers of the other tables -------------------------------------------------------------

SHARD, PRISM, LENS, DART, BARGE, SERPENT_ROOT, SENTINEL, TYRANT = range(224, 232)
TURRET, SERPENT_HEAD, SERPENT_LINK, SPACER, WING, GLINT, BLAST, CHIP, FLAME = range(420, 429)

SHARD_SHOT, PRISM_FAN, LENS_RING, DART_SPLIT, TURRET_BURST, SERPENT_STREAM = range(280, 286)
SENTINEL_VOLLEY, SENTINEL_FAN, SENTINEL_SPIRAL, SENTINEL_REBOUND = range(286, 290)
TYRANT_VOLLEY, TYRANT_BEAMS, TYRANT_SPIRAL, TYRANT_SPIRAL_AIM, TYRANT_FURY, TYRANT_FURY_AIM = range(290, 296)
WING_SWEEP = 296

SHARD_L_IN, SHARD_L_HOLD, SHARD_L_OUT, SHARD_R_IN, SHARD_R_HOLD, SHARD_R_OUT = range(360, 366)
PRISM_GOTO, PRISM_WAIT, PRISM_HOLD, PRISM_OUT = range(366, 370)
LENS_DRIFT, DART_IN, DART_AIM, DART_DIVE = range(370, 374)
BARGE_IN, BARGE_CRUISE_R, BARGE_CRUISE_L, BARGE_OUT, TURRET_AIM = range(374, 379)
SERPENT_ENTER, SERPENT_SWING_L, SERPENT_SWING_R = range(379, 382)
SENTINEL_ENTER, SENTINEL_ENGAGE, SENTINEL_SWAY_R, SENTINEL_SWAY_L, SENTINEL_FURY, SENTINEL_CHASE, \
    SENTINEL_SINK = range(382, 389)
TYRANT_ENTER, TYRANT_ENGAGE, TYRANT_TRACK, TYRANT_LAUNCH, TYRANT_FURY_MOVE, TYRANT_FURY_LAUNCH, \
    TYRANT_SINK = range(389, 396)
MINION_AIM, MINION_RUN = 396, 397

MUZZLE_FLASH, SHOCKWAVE, LENS_HALO, TYRANT_EYE, SENTINEL_EYE = range(76, 81)

CHIP_BURST, BLAST_MEDIUM, BLAST_BIG, MINION_LAUNCH = 191, 192, 193, 194
SENTINEL_CHAIN = 195  # 195..200
TYRANT_CHAIN = 202  # 202..207

BARGE_TURRETS = 180  # 180, 181
SENTINEL_TURRETS = 193  # 193, 194
TYRANT_PARTS = 195  # 195..198
BOSS_FIRES = 199

GLASS, VIOLET_SPARKS, GLASS_BURST = 62, 63, 64

GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 30, 31, 40, 41
MINION_HP = 3

# --- thing types and their actions ---------------------------------------------------------------

enemy(SHARD, "mirror shard drone: in, hold and fire glints, out", FR_SHARD, 120, depth=8)
acts(SHARD, "mirror shard drone", FR_SHARD, debris=GLASS)
enemy(PRISM, "prism gunship: flies to a point, fans of cloned glints", FR_PRISM, 300, damage=8, depth=12,
      trackLayer=1)
acts(PRISM, "prism gunship", FR_PRISM, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, GLASS)
enemy(LENS, "lens mine: turning rings of orbs", FR_LENS, 250, circleRow=LENS_HALO)
acts(LENS, "lens mine", FR_LENS, debris=VIOLET_SPARKS)
enemy(DART, "mirror dart: boomerang needles, then a dive", FR_DART, 200, depth=8)
acts(DART, "mirror dart", FR_DART, debris=GLASS)
enemy(BARGE, "mirror barge: carries two beam turrets", FR_BARGE, 600, damage=10, depth=16, linkRow=BARGE_TURRETS,
      trackLayer=1, drawOrderOffset=-2)
acts(BARGE, "mirror barge", FR_BARGE, BLAST_MEDIUM, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, GLASS_BURST,
     sound_slots.ARMOUR_HIT)
enemy(TURRET, "beam turret riding on a larger machine", FR_TURRET, 250, depth=8)
acts(TURRET, "beam turret", FR_TURRET, debris=GLASS)
# The mirror hunters trail no chain: they drop in threes (the script's type, so they take the number the
# chain's root had).
enemy(SERPENT_ROOT, "mirror hunter: drops in in threes, spits strings of bullets", FR_SERPENT_HEAD, 800, damage=8)
acts(SERPENT_ROOT, "mirror hunter", FR_SERPENT_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     GLASS_BURST)
boss(SENTINEL, "hull sentinel, the mid-boss: two turrets, burns at its damage stages", "hull sentinel", FR_SENTINEL,
     12, 24, (SENTINEL_CHAIN, level_a.BIG_BURST, FR_SENTINEL_WRECK, SENTINEL_FURY, SENTINEL_SINK, SHOCKWAVE),
     linkRow=SENTINEL_TURRETS, stageLinkRow=BOSS_FIRES, circleRow=SENTINEL_EYE, trackLayer=1, drawOrderOffset=-3)
boss(TYRANT, "mirror tyrant, the boss: two mirror wings, two turrets, burns at its damage stages", "mirror tyrant",
     FR_TYRANT, 16, 32, (TYRANT_CHAIN, level_a.BIG_BURST, FR_TYRANT_WRECK, TYRANT_FURY_MOVE, TYRANT_SINK, SHOCKWAVE),
     linkRow=TYRANT_PARTS, stageLinkRow=BOSS_FIRES, circleRow=TYRANT_EYE, drawOrderOffset=-3)
enemy(WING, "tyrant's mirror wing: armour that fires stretched fans", FR_WING, 700, damage=10, depth=16)
acts(WING, "tyrant's mirror wing", FR_WING, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     GLASS_BURST, sound_slots.BOSS_HIT)
bullet(GLINT, "glint bullet", FR_GLINT, 5)
shows(BLAST, "shattering blast piece", FR_BLAST)
shows(CHIP, "mirror chip piece", FR_CHIP)
shows(FLAME, "fire riding on a damaged boss", FR_FLAME, "fire on a damaged boss", drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

aimed(SHARD_SHOT, "one glint at the ship every 60 ticks", GLINT, 60, 80, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(PRISM_FAN, "bursts of three glints fanned at the ship, each with a pair turned 16 aside, then a pause",
      GLINT, 18, 80, baseTurn=-10, turnPerBullet=10, extraBullets=2, repeats=3, reloadOrSound=90,
      soundOrModifier=CLONE_PAIR_16)
direct(LENS_RING, "a ring of eight orbs that turns a little every volley", types.BULLET_ORB, 56, 13,
       turnPerBullet=32, extraBullets=7, turnStep=11)
aimed(DART_SPLIT, "a needle at the ship with two clones that fly back, twice", types.BULLET_NEEDLE, 24, 60,
      repeats=2, reloadOrSound=200, soundOrModifier=CLONE_BOOMERANGS)
TURRET_MUZZLE = (8, 15)
aimed(TURRET_BURST, "bursts of three glints from the turning emitter", GLINT, 8, 70, muzzle=TURRET_MUZZLE,
      muzzleTurning=1, repeats=3, reloadOrSound=90, soundOrModifier=sound_slots.ENEMY_SHOT)
aimed(SERPENT_STREAM, "a round bullet at the ship with four copies strung out along its path",
      types.BULLET_ROUND, 80, 80, soundOrModifier=CLONE_TRAIL_4)

# The sentinel: a ring and a fan in the same tick (the ring row chains at once), and at its last stage a
# spiral whose turn grows as its repeats run out, handing over to rebounding glints and back.
direct(SENTINEL_VOLLEY, "sentinel volley part 1: a turning ring of ten orbs, then part 2 at once",
       types.BULLET_ORB, 0, 11, nextRow=SENTINEL_FAN, turnPerBullet=25, extraBullets=9, turnStep=7)
aimed(SENTINEL_FAN, "sentinel volley part 2: five needles at the ship, a muzzle flash", types.BULLET_NEEDLE, 75,
      70, nextRow=SENTINEL_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4, ring=-MUZZLE_FLASH,
      soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(SENTINEL_SPIRAL, "sentinel fury: a three-way spiral whose turn grows with its repeats, then rebounds",
       GLINT, 8, 15, turnPerBullet=85, extraBullets=2, turnStep=3, repeats=30, reloadOrSound=40,
       queuedPattern=SENTINEL_REBOUND, soundOrModifier=TURN_PLUS_4R)
aimed(SENTINEL_REBOUND, "sentinel fury: glints at the ship with two clones that fly back, then the spiral",
      GLINT, 24, 70, baseTurn=-12, turnPerBullet=12, extraBullets=2, repeats=3, reloadOrSound=40,
      queuedPattern=SENTINEL_SPIRAL, soundOrModifier=CLONE_BOOMERANGS)

# The tyrant and its wings.
direct(TYRANT_VOLLEY, "tyrant volley part 1: a turning ring of twelve orbs, then part 2 at once",
       types.BULLET_ORB, 0, 12, nextRow=TYRANT_BEAMS, turnPerBullet=21, extraBullets=11, turnStep=5)
aimed(TYRANT_BEAMS, "tyrant volley part 2: three glints at the ship, clones turned 26 and 10 the other way",
      GLINT, 70, 75, nextRow=TYRANT_VOLLEY, baseTurn=-8, turnPerBullet=8, extraBullets=2,
      reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_WIDE_REVERSED)
direct(TYRANT_SPIRAL, "tyrant unshielded: a five-way spiral that turns back as its repeats run out",
       GLINT, 9, 14, turnPerBullet=51, extraBullets=4, turnStep=6, repeats=24, reloadOrSound=40,
       queuedPattern=TYRANT_SPIRAL_AIM, soundOrModifier=TURN_MINUS_4R)
aimed(TYRANT_SPIRAL_AIM, "tyrant unshielded: a needle at the ship with six turned clones, three times",
      types.BULLET_NEEDLE, 30, 65, repeats=3, reloadOrSound=40, queuedPattern=TYRANT_SPIRAL,
      soundOrModifier=CLONE_SIX)
direct(TYRANT_FURY, "tyrant fury: a ring of sixteen orbs with a flash, twisting as it repeats",
       types.BULLET_ORB, 22, 11, turnPerBullet=16, extraBullets=15, turnStep=4, repeats=12, reloadOrSound=30,
       ring=-MUZZLE_FLASH, queuedPattern=TYRANT_FURY_AIM, soundOrModifier=TURN_MINUS_2R)
aimed(TYRANT_FURY_AIM, "tyrant fury: seven glints at the ship, each with a faster clone, twice", GLINT, 40, 70,
      baseTurn=-24, turnPerBullet=8, extraBullets=6, repeats=2, reloadOrSound=30, queuedPattern=TYRANT_FURY,
      soundOrModifier=CLONE_FASTER)
direct(WING_SWEEP, "wing: a fixed fan of three needles, each with a stretched clone pair", types.BULLET_NEEDLE,
       70, 20, baseTurn=-12, turnPerBullet=12, extraBullets=2, soundOrModifier=CLONE_STRETCH)

# --- movement ------------------------------------------------------------------------------------

for first, side in ((SHARD_L_IN, 1), (SHARD_R_IN, -1)):
    name = "left" if side == 1 else "right"
    in_hold_out(first, ("shards from the %s: in and across, braking to a stop over 50 ticks" % name,
                        "shards: hold 70 ticks, firing glints",
                        "shards from the %s: sweep on across and away, firing no more" % name),
                (50, dict(vx=18 * side, vy=18, ax=-36 * side, ay=-36)), (70, dict(fire=SHARD_SHOT)),
                dict(vx=6 * side, vy=6, ax=45 * side, ay=15, maxSpeed=35))
ALTERNATE_POINTS = (STORED_TARGET, STORED_TARGET)  # go-to x and y 888: alternate points, kept for the wait
go_to(PRISM_GOTO, "prism: fly to one of the alternate points, braking there", ALTERNATE_POINTS, 4, PRISM_WAIT)
wait_at(PRISM_WAIT, "prism: keep braking until the point is reached, then hold", 4, PRISM_HOLD, vx=STORED_TARGET,
        ax=KEEP, ay=KEEP, heading=KEEP, spin=KEEP)
MV.add(PRISM_HOLD, "prism: hold 170 ticks, firing cloned fans", delay=170, next=NEXT_ROW, fire=PRISM_FAN)
MV.add(PRISM_OUT, "prism: fall away downward, firing no more", vy=5, ay=35, maxSpeed=35, trigger=STOP_FIRING)
MV.add(LENS_DRIFT, "lens: drift down over the hull, turning", vy=7, spin=14)
MV.add(DART_IN, "dart: dash in, braking over 40 ticks", delay=40, next=NEXT_ROW, vy=40, ay=-100)
MV.add(DART_AIM, "dart: face the ship and fire boomerang needles", delay=55, next=NEXT_ROW, heading=AIM_SNAP,
       spin=1, fire=DART_SPLIT)
MV.add(DART_DIVE, "dart: dive where the ship is, speeding up", vy=35, heading=AIM_SNAP, spin=1, ay=25,
       maxSpeed=55, rotateVelocity=ROTATE_ON, trigger=STOP_FIRING)
MV.add(BARGE_IN, "barge: sink in slowly", delay=130, next=NEXT_ROW, vy=10)
MV.add(BARGE_CRUISE_R, "barge: cruise right", delay=150, next=NEXT_ROW, vx=4, vy=2)
MV.add(BARGE_CRUISE_L, "barge: cruise left", delay=150, next=NEXT_ROW, vx=-4, vy=2)
MV.add(BARGE_OUT, "barge: sink away", vy=8, ay=6, maxSpeed=20)
turn_to_ship(TURRET_AIM)
kit.surfacing(SERPENT_ENTER, "mirror hunter", 130, SERPENT_STREAM)

def boss_moves(first, post, enter_ticks, track, fury, volley, fury_pattern, launch_row):
    """A boss's steps from first on: come in to its post, open fire, sway or steer, its fury, its sinking."""
    launching = " and launch shards" if launch_row else ""
    go_to(first, "come in to the post and brake to a stop there (%d ticks from the spawn)" % enter_ticks, post,
          enter_ticks)
    MV.add(first + 1, "halt and open fire", delay=1, next=NEXT_ROW, fire=volley)
    steer(first + 2, "drift after the ship", 90, track[0], track[1], NEXT_ROW)
    steer(first + 3, "drift after the ship" + launching, 90, track[0], track[1], first + 2, explosionRow=launch_row)
    steer(first + 4, "at its last stage: its fury, steering harder", 70, fury[0], fury[1], NEXT_ROW,
          fire=fury_pattern)
    steer(first + 5, "at its last stage: steer hard after the ship" + launching, 110, fury[0], fury[1], first + 5,
          explosionRow=launch_row)
    MV.add(first + 6, "wreck: sink slowly", vy=2, ay=4, maxSpeed=9)


SENTINEL_POST = (156, 30)
boss_moves(SENTINEL_ENTER, SENTINEL_POST, 96, (840, 8), (870, 14), SENTINEL_VOLLEY, SENTINEL_SPIRAL, 0)
TYRANT_POST = (136, 20)
boss_moves(TYRANT_ENTER, TYRANT_POST, 120, (830, 7), (860, 12), TYRANT_VOLLEY, TYRANT_FURY, MINION_LAUNCH)
turn_step(MINION_AIM, "launched shard: fly at 2 pixels a tick, turning toward the ship", 16, 20, 30)
run(MINION_RUN, "launched shard: speed up along its heading", 40, 40)

# --- rings ---------------------------------------------------------------------------------------

flash(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", "white")
shock_wave(SHOCKWAVE, "pale shock wave swelling from a dying boss", "ice7", lifetime=26)
halo(LENS_HALO, "cyan halo flickering round a lens", "cyan6", 66)
glow(TYRANT_EYE, "magenta glow round the tyrant's eye", (64, 38), "magenta6", 100)
glow(SENTINEL_EYE, "magenta glow round the sentinel's eye", (44, 28), "magenta6", 72)

# --- explosions ----------------------------------------------------------------------------------

tumbling(CHIP_BURST, "four mirror chips tumbling out", CHIP)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then mirror chips", CHIP_BURST, GLASS)
big_blast(BLAST_BIG, "one shattering blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE,
          GLASS_BURST, level_a.BLAST_RING)
launch(MINION_LAUNCH, "two shards launched from the tyrant, turning toward the ship", SHARD, MINION_AIM, MINION_HP,
       velocity=(-15, 10))


def burning_chain(first, delays, spread, big_at, last_next, big_type, big_shrapnel, small_shrapnel):
    """A boss's burning chain of fireballs (kit.burning_chain), for levels I and J."""
    return kit.burning_chain(first, delays, (spread, big_at, (big_type, types.FIREBALL),
                                             (big_shrapnel, small_shrapnel)), last_next)


burning_chain(SENTINEL_CHAIN, [0, 18, 36, 56, 80, 110], (56, 40), {0, 110}, level_a.BLAST_RING, BLAST,
              GLASS_BURST, level_a.SMOKE)
burning_chain(TYRANT_CHAIN, [0, 20, 44, 72, 110, 170], (90, 70), {0, 72, 170}, BLAST_BIG, BLAST, GLASS_BURST,
              level_a.SMOKE)

# --- links ---------------------------------------------------------------------------------------


def turrets(first, comment, spots, hp, fire_delays, group=0, pattern=TURRET_BURST, thing_type=TURRET,
            aim_move=TURRET_AIM):
    """Parts riding on a head (link mode 2), one row each, chained; aim_move turns them toward the ship."""
    for k, ((x, y), delay) in enumerate(zip(spots, fire_delays)):
        part(first + k, "%s %d of %d" % (comment, k + 1, len(spots)), thing_type, (x, y), last=k == len(spots) - 1,
             hp=hp, moveRow=aim_move, basePattern=pattern, reloadDelay=90, fireDelay=delay, group=group)


turrets(BARGE_TURRETS, "barge turret", [(10, 16), (26, 16)], 10, [60, 100])
turrets(SENTINEL_TURRETS, "sentinel emitter turret", [(16, 36), (56, 36)], 16, [110, 140], GROUP_MIDBOSS_PARTS)


WING_SIZE = (32, 48)
for k, (side, x, delay) in enumerate((("left", -14, 80), ("right", 128 + 14 - WING_SIZE[0], 115))):
    part(TYRANT_PARTS + k, "tyrant's %s mirror wing" % side, WING, (x, 26), hp=40, basePattern=WING_SWEEP,
         reloadDelay=70, fireDelay=delay, group=GROUP_BOSS_PARTS)
turrets(TYRANT_PARTS + 2, "tyrant turret", [(36, 62), (76, 62)], 20, [90, 120], GROUP_BOSS_PARTS)
stage_fires(BOSS_FIRES, "two fires breaking out anywhere on a boss (at each damage stage)", FLAME)

# --- shrapnel ------------------------------------------------------------------------------------

particles(GLASS, "glittering splinters of mirror", GLITTER, ("white", "ice7", "cyan8", "ice5"))
glowing(VIOLET_SPARKS, "violet sparks with a glow", GLOWING_SPARKS, ("rose7", "magenta6", "violet5", "violet3"),
        "magenta6")
glowing(GLASS_BURST, "a great burst of burning splinters, then glittering mirror", GREAT_BURST,
        ("white", "pale_yellow", "rose7", "magenta6"), "magenta6", count=36, next=GLASS)


def tables():
    """Level I adds its rows to the shared tables; it writes no file of its own."""
    return []
