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
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, level_a, links, moves, shots, shrapnel, sound_slots
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.level_a import acts, aimed, decoration, direct, enemy

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
SH, MV, CI, EX, LK, SP = shots.TABLE, moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

# Engine codes (as level A names them).
CENTRE, Z_ZERO, KEEP, AIM, AIM_SNAP = level_a.CENTRE, level_a.Z_ZERO, level_a.KEEP, level_a.AIM, level_a.AIM_SNAP
GO_TO, BRAKE, STOP_FIRING, STEER_SHIP = level_a.GO_TO, level_a.BRAKE, level_a.STOP_FIRING, level_a.STEER_SHIP
ROTATE_ON, RANDOM_ANGLE, IN_FRONT = level_a.ROTATE_ON, level_a.RANDOM_ANGLE, level_a.IN_FRONT
WAIT = 999  # MoveDef mode: the row in waitRowOrScroll starts once the point is reached
STORED_TARGET = 888  # go-to x and y 888: alternate points, kept as the thing's target for a wait step
LINK_MOVES_WITH_HEAD, LINK_SNAKE, LINK_FREE = level_a.LINK_MOVES_WITH_HEAD, level_a.LINK_SNAKE, level_a.LINK_FREE
SCROLL, FOLLOW = explosions.SCROLL_SPEED, 1
LIFE_COMMAND = level_a.LIFE_COMMAND
# Clone modifiers and turn codes (ShotDef soundOrModifier).
CLONE_PAIR_16, CLONE_TRAIL_4, CLONE_BOOMERANGS, CLONE_STRETCH = 985, 977, 991, 988
CLONE_WIDE_REVERSED, CLONE_SIX, CLONE_FASTER = 970, 978, 973
TURN_PLUS_4R, TURN_MINUS_4R, TURN_MINUS_2R = 890, 892, 893

# --- frames --------------------------------------------------------------------------------------

FR_SHARD = F.add(580, "mirror shard drone", spr.SHARD, box=(2, 2, 14, 14))
FR_PRISM = F.add(581, "prism gunship", spr.PRISM, box=(3, 2, 25, 22))
FR_LENS = F.add(582, "lens mine, eye lit", spr.LENS, duration=16, next=583, box=(3, 3, 19, 19))
F.add(583, "lens mine, eye dim", spr.LENS_DIM, duration=16, next=FR_LENS, box=(3, 3, 19, 19))
FR_DART = F.add(584, "mirror dart", spr.DART, box=(5, 3, 15, 19))
FR_BARGE = F.add(585, "mirror barge", spr.BARGE, box=(4, 4, 48, 36))
FR_TURRET = F.add(586, "beam turret", spr.TURRET, box=(3, 1, 13, 13))
FR_SERPENT_HEAD = F.add(587, "chain of mirrors, head", spr.SERPENT_HEAD, box=(3, 2, 15, 16))
# Drawn 2 pixels in, a 14-pixel link is centred on the 18-pixel head's track.
FR_SERPENT_LINK = F.add(588, "chain of mirrors, one mirror", spr.SERPENT_LINK, box=(1, 1, 13, 13), offset=(2, 2))
FR_SPACER = F.add(589, "chain spacer: invisible, keeps the mirrors apart", spr.sprites.BLANK)
CHAIN_LIFE = 900
FR_ROOT = F.add(590, "chain root: invisible, its life ends the chain", spr.sprites.BLANK, command=LIFE_COMMAND,
                param=CHAIN_LIFE)
FR_SENTINEL = F.add(591, "hull sentinel (mid-boss)", spr.SENTINEL, box=(8, 4, 80, 56))
FR_SENTINEL_WRECK = F.add(592, "sentinel wreck while it burns, then gone", spr.SENTINEL_WRECK, duration=130)
FR_TYRANT = F.add(593, "mirror tyrant (boss)", spr.TYRANT, box=(20, 4, 108, 88))
FR_TYRANT_WRECK = F.add(594, "tyrant wreck while it burns, then gone", spr.TYRANT_WRECK, duration=200)
FR_WING = F.add(595, "tyrant's mirror wing", spr.WING, box=(3, 2, 29, 44))
FR_GLINT = F.add(596, "glint bullet", spr.GLINT, box=(1, 1, 7, 7))
FR_BLAST = F.add(597, "shattering blast, swelling", spr.BLAST, duration=4, next=NEXT_ROW)
F.add(598, "shattering blast, full", spr.BLAST + 1, duration=5, next=NEXT_ROW)
F.add(599, "shattering blast, cooling", spr.BLAST + 2, duration=6, next=NEXT_ROW)
F.add(600, "shattering blast, smoke; then the piece is removed", spr.BLAST + 3, duration=8)
FR_CHIP = F.add(601, "tumbling mirror chip, then removed", spr.CHIP, duration=45)
FR_FLAME = F.add(602, "fire on a damaged boss", spr.FLAME, duration=5, next=603)
F.add(603, "fire on a damaged boss, flickered", spr.FLAME + 1, duration=5, next=FR_FLAME)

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
SERPENT_BODY = 182  # 182..192
SERPENT_MIRRORS = 5
SERPENT_SPACERS = 6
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
enemy(SERPENT_HEAD, "chain of mirrors, head: leads the chain, spits strings of bullets", FR_SERPENT_HEAD, 800,
      damage=8, offscreenRule=level_a.ONLY_FAR_BELOW)
acts(SERPENT_HEAD, "chain of mirrors, head", FR_SERPENT_HEAD, BLAST_MEDIUM, explosions.DROP_LARGE,
     sound_slots.EXPLOSION_MEDIUM, GLASS_BURST)
TD.add(SERPENT_LINK, "chain of mirrors, one mirror: armour that hurts the ship, never hit",
       referenceFrame=FR_SERPENT_LINK, collisionKind=types.TOUCHES_SHIP, damage=6, depth=8,
       offscreenRule=types.NEVER_OFF_SCREEN)
acts(SERPENT_LINK, "chain of mirrors, one mirror", FR_SERPENT_LINK, drop=0, sound=-sound_slots.EXPLOSION_SMALL,
     debris=GLASS, hit=sound_slots.ARMOUR_HIT)
decoration(SPACER, "chain spacer", FR_SPACER)
TA.add(SPACER, "chain spacer", defaultFrame=FR_SPACER)
TD.add(SERPENT_ROOT, "chain root: holds the chain's links, inert", referenceFrame=FR_ROOT, inert=1,
       linkRow=SERPENT_BODY, offscreenRule=types.NEVER_OFF_SCREEN)
TA.add(SERPENT_ROOT, "chain root", defaultFrame=FR_ROOT)
enemy(SENTINEL, "hull sentinel, the mid-boss: two turrets, burns at its damage stages", FR_SENTINEL, 999,
      damage=12, depth=24, linkRow=SENTINEL_TURRETS, stageLinkRow=BOSS_FIRES, circleRow=SENTINEL_EYE,
      trackLayer=1, drawOrderOffset=-3)
acts(SENTINEL, "hull sentinel", FR_SENTINEL, SENTINEL_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     level_a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_SENTINEL_WRECK, stageTwoMove=SENTINEL_FURY,
     dyingMove=SENTINEL_SINK, deathCircle=SHOCKWAVE)
enemy(TYRANT, "mirror tyrant, the boss: two mirror wings, two turrets, burns at its damage stages", FR_TYRANT, 999,
      damage=16, depth=32, linkRow=TYRANT_PARTS, stageLinkRow=BOSS_FIRES, circleRow=TYRANT_EYE, drawOrderOffset=-3)
acts(TYRANT, "mirror tyrant", FR_TYRANT, TYRANT_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     level_a.BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_TYRANT_WRECK, stageTwoMove=TYRANT_FURY_MOVE,
     dyingMove=TYRANT_SINK, deathCircle=SHOCKWAVE)
enemy(WING, "tyrant's mirror wing: armour that fires stretched fans", FR_WING, 700, damage=10, depth=16)
acts(WING, "tyrant's mirror wing", FR_WING, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     GLASS_BURST, sound_slots.BOSS_HIT)
types.bullet(GLINT, "glint bullet", FR_GLINT, 5)
TA.add(GLINT, "glint bullet", defaultFrame=FR_GLINT)
decoration(BLAST, "shattering blast piece", FR_BLAST)
TA.add(BLAST, "shattering blast piece", defaultFrame=FR_BLAST)
decoration(CHIP, "mirror chip piece", FR_CHIP)
TA.add(CHIP, "mirror chip piece", defaultFrame=FR_CHIP)
decoration(FLAME, "fire riding on a damaged boss", FR_FLAME, drawOrderOffset=1)
TA.add(FLAME, "fire on a damaged boss", defaultFrame=FR_FLAME)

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
    MV.add(first, "shards from the %s: in and across, braking to a stop over 50 ticks" % name, delay=50,
           next=NEXT_ROW, vx=18 * side, vy=18, ax=-36 * side, ay=-36)
    MV.add(first + 1, "shards: hold 70 ticks, firing glints", delay=70, next=NEXT_ROW, fire=SHARD_SHOT)
    MV.add(first + 2, "shards from the %s: sweep on across and away, firing no more" % name, vx=6 * side, vy=6,
           ax=45 * side, ay=15, maxSpeed=35, trigger=STOP_FIRING)
MV.add(PRISM_GOTO, "prism: fly to one of the alternate points, braking there", delay=4, next=PRISM_WAIT,
       vx=STORED_TARGET, vy=STORED_TARGET, vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(PRISM_WAIT, "prism: keep braking until the point is reached, then hold", delay=4, next=PRISM_WAIT,
       vx=STORED_TARGET, ax=KEEP, ay=KEEP, heading=KEEP, spin=KEEP, waitRowOrScroll=PRISM_HOLD, mode=WAIT)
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
MV.add(TURRET_AIM, "turret: turn 3 toward the ship every 4 ticks", delay=4, next=TURRET_AIM, heading=AIM, spin=30)
MV.add(SERPENT_ENTER, "chain head: swim down, starting to swing left", delay=24, next=NEXT_ROW, vy=16, spin=-10,
       rotateVelocity=ROTATE_ON)
MV.add(SERPENT_SWING_L, "chain head: swing right", delay=44, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=10)
MV.add(SERPENT_SWING_R, "chain head: swing left", delay=44, next=SERPENT_SWING_L, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=-10)


def boss_moves(first, post, enter_ticks, track, fury, volley, fury_pattern, launch):
    """A boss's steps from first on: come in to its post, open fire, sway or steer, its fury, its sinking."""
    MV.add(first, "come in to the post and brake to a stop there (%d ticks from the spawn)" % enter_ticks,
           delay=enter_ticks, next=NEXT_ROW, vx=post[0], vy=post[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50,
           mode=GO_TO)
    MV.add(first + 1, "halt and open fire", delay=1, next=NEXT_ROW, fire=volley)
    MV.add(first + 2, "drift after the ship", delay=90, next=NEXT_ROW, vx=KEEP, vy=KEEP, ax=track[0],
           maxSpeed=track[1], steeringTarget=STEER_SHIP)
    MV.add(first + 3, "drift after the ship%s" % (" and launch shards" if launch else ""), delay=90,
           next=first + 2, vx=KEEP, vy=KEEP, ax=track[0], maxSpeed=track[1], steeringTarget=STEER_SHIP,
           explosionRow=launch)
    MV.add(first + 4, "at its last stage: its fury, steering harder", delay=70, next=NEXT_ROW, vx=KEEP, vy=KEEP,
           ax=fury[0], maxSpeed=fury[1], steeringTarget=STEER_SHIP, fire=fury_pattern)
    MV.add(first + 5, "at its last stage: steer hard after the ship%s" % (" and launch shards" if launch else ""),
           delay=110, next=first + 5, vx=KEEP, vy=KEEP, ax=fury[0], maxSpeed=fury[1],
           steeringTarget=STEER_SHIP, explosionRow=launch)
    MV.add(first + 6, "wreck: sink slowly", vy=2, ay=4, maxSpeed=9)


SENTINEL_POST = (156, 30)
boss_moves(SENTINEL_ENTER, SENTINEL_POST, 96, (840, 8), (870, 14), SENTINEL_VOLLEY, SENTINEL_SPIRAL, 0)
TYRANT_POST = (136, 20)
boss_moves(TYRANT_ENTER, TYRANT_POST, 120, (830, 7), (860, 12), TYRANT_VOLLEY, TYRANT_FURY, MINION_LAUNCH)
MV.add(MINION_AIM, "launched shard: fly at 2 pixels a tick, turning toward the ship", delay=16, next=NEXT_ROW,
       vy=20, heading=AIM, spin=30, rotateVelocity=ROTATE_ON)
MV.add(MINION_RUN, "launched shard: speed up along its heading", vx=KEEP, vy=KEEP, heading=KEEP, ay=40,
       maxSpeed=40)

# --- rings ---------------------------------------------------------------------------------------

CI.add(MUZZLE_FLASH, "white flash at a muzzle, 8 ticks", x=CENTRE, y=CENTRE, outline=index("white"), radius=18,
       lifetime=8, inFront=IN_FRONT, growth=20)
CI.add(SHOCKWAVE, "pale shock wave swelling from a dying boss", x=CENTRE, y=CENTRE, outline=index("ice7"),
       radius=30, lifetime=26, inFront=IN_FRONT, growth=80)
CI.add(LENS_HALO, "cyan halo flickering round a lens", x=CENTRE, y=CENTRE, outline=index("cyan6"), radius=66,
       lifetime=circles.ENDLESS, jitter=1)
CI.add(TYRANT_EYE, "magenta glow round the tyrant's eye", x=64, y=38, outline=index("magenta6"), radius=100,
       lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)
CI.add(SENTINEL_EYE, "magenta glow round the sentinel's eye", x=44, y=28, outline=index("magenta6"), radius=72,
       lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)

# --- explosions ----------------------------------------------------------------------------------

EX.add(CHIP_BURST, "four mirror chips tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8, vx=-10,
       vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=CHIP, pieces=3,
       frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then mirror chips", x=CENTRE, y=CENTRE, z=Z_ZERO,
       xSpread=16, ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL, next=CHIP_BURST,
       shrapnelRow=GLASS, circleOrShake=-2)
EX.add(BLAST_BIG, "one shattering blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE,
       z=Z_ZERO, type=BLAST, circleOrShake=SHOCKWAVE, shrapnelRow=GLASS_BURST, next=level_a.BLAST_RING)
EX.add(MINION_LAUNCH, "two shards launched from the tyrant, turning toward the ship", x=CENTRE, y=CENTRE,
       z=Z_ZERO, xSpread=30, vx=-15, vy=10, vxSpread=30, type=SHARD, pieces=1, moveOrMirror=MINION_AIM,
       hpOrSound=MINION_HP)


def burning_chain(first, delays, spread, big_at, last_next, big_type, big_shrapnel, small_shrapnel):
    """Rows first, first + 1, ...: fireballs over the dying wreck after each delay (following it), the big
    blasts at the delays named by big_at; the last row names last_next, which (with no delay of its own)
    bursts at the moment of death with the first row. The engine queues every row of a chain at once, each
    after its own delay, so the wreck's frames outlast the longest delay."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "burning wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=level_a.FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1],
               type=big_type if big else types.FIREBALL, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=big_shrapnel if big else small_shrapnel, circleOrShake=-4 if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)


burning_chain(SENTINEL_CHAIN, [0, 18, 36, 56, 80, 110], (56, 40), {0, 110}, level_a.BLAST_RING, BLAST,
              GLASS_BURST, level_a.SMOKE)
burning_chain(TYRANT_CHAIN, [0, 20, 44, 72, 110, 170], (90, 70), {0, 72, 170}, BLAST_BIG, BLAST, GLASS_BURST,
              level_a.SMOKE)

# --- links ---------------------------------------------------------------------------------------


def turrets(first, comment, spots, hp, fire_delays, group=0, pattern=TURRET_BURST, thing_type=TURRET,
            aim_move=TURRET_AIM):
    """Parts riding on a head (link mode 2), one row each, chained; aim_move turns them toward the ship."""
    for k, ((x, y), delay) in enumerate(zip(spots, fire_delays)):
        last = k == len(spots) - 1
        LK.add(first + k, "%s %d of %d" % (comment, k + 1, len(spots)), offsetX=x, offsetY=y, type=thing_type,
               hp=hp, moveRow=aim_move, basePattern=pattern, reloadDelay=90,
               fireDelay=delay, next=0 if last else NEXT_ROW, mode=LINK_MOVES_WITH_HEAD, group=group)


turrets(BARGE_TURRETS, "barge turret", [(10, 16), (26, 16)], 10, [60, 100])
turrets(SENTINEL_TURRETS, "sentinel emitter turret", [(16, 36), (56, 36)], 16, [110, 140], GROUP_MIDBOSS_PARTS)


def serpent(first, rings, spacers, link_type, spacer_type, head_type, head_hp, head_move, head_pattern):
    """A chain: rings with spacers, tail first, then the head that leads it. Every part trails the part in the
    next slot by one tick (link mode 5), so the spacers keep the rings apart; killing the head kills the
    root (headDiesToo on the root's first row), and the root takes the whole body with it."""
    row = first
    for ring in range(rings):
        LK.add(row, "chain link %d (tail first)" % (ring + 1), type=link_type, hp=999, next=NEXT_ROW,
               mode=LINK_SNAKE, headDiesToo=1 if row == first else 0)
        LK.add(row + 1, "chain spacers ahead of link %d" % (ring + 1), type=spacer_type, links=spacers - 1,
               next=NEXT_ROW, mode=LINK_SNAKE)
        row += 2
    LK.add(row, "chain head: swims by its own steps, the body trails it", type=head_type, hp=head_hp,
           moveRow=head_move, basePattern=head_pattern, reloadDelay=80, fireDelay=60, mode=LINK_FREE)
    return row


serpent(SERPENT_BODY, SERPENT_MIRRORS, SERPENT_SPACERS, SERPENT_LINK, SPACER, SERPENT_HEAD, 24, SERPENT_ENTER,
        SERPENT_STREAM)
WING_SIZE = (32, 48)
LK.add(TYRANT_PARTS, "tyrant's left mirror wing", offsetX=-14, offsetY=26, type=WING, hp=40, basePattern=WING_SWEEP,
       reloadDelay=70, fireDelay=80, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD, group=GROUP_BOSS_PARTS)
LK.add(TYRANT_PARTS + 1, "tyrant's right mirror wing", offsetX=128 + 14 - WING_SIZE[0], offsetY=26, type=WING,
       hp=40, basePattern=WING_SWEEP, reloadDelay=70, fireDelay=115, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_BOSS_PARTS)
turrets(TYRANT_PARTS + 2, "tyrant turret", [(36, 62), (76, 62)], 20, [90, 120], GROUP_BOSS_PARTS)
LK.add(BOSS_FIRES, "two fires breaking out anywhere on a boss (at each damage stage)", type=FLAME, links=1,
       spreadX=level_a.RANDOM_IN_BOX, spreadY=level_a.RANDOM_IN_BOX, mode=LINK_MOVES_WITH_HEAD)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(GLASS, "glittering splinters of mirror", xRange=44, xBase=22, yRange=44, yBase=22, zRange=20, zBase=5,
       gravity=6, runs=[("firstColour", shrapnel.colours("white", "ice7", "cyan8", "ice5"))], shapeRange=3,
       lifeRange=20, lifeBase=18, addScrollSpeed=1, count=12, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT)
SP.add(VIOLET_SPARKS, "violet sparks with a glow", xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5,
       runs=[("firstColour", shrapnel.colours("rose7", "magenta6", "violet5", "violet3"))], shapeRange=2,
       lifeRange=15, lifeBase=10, addScrollSpeed=1, count=14, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT,
       glowRange=12, glowColour=index("magenta6"), glowBase=2)
SP.add(GLASS_BURST, "a great burst of burning splinters, then glittering mirror", xRange=70, xBase=35,
       yRange=70, yBase=35, zRange=30, zBase=10, gravity=6,
       runs=[("firstColour", shrapnel.colours("white", "pale_yellow", "rose7", "magenta6"))], shapeRange=4,
       lifeRange=30, lifeBase=20, addScrollSpeed=1, count=36, cyclePeriod=5, sparkle=4, next=GLASS,
       drawGroup=IN_FRONT, glowRange=14, glowColour=index("magenta6"), glowBase=3)


def tables():
    """Level I adds its rows to the shared tables; it writes no file of its own."""
    return []
