"""Level H's rows of every definition table: the core dwellers, the magma leech and the magma heart.

Rows are numbered inside level H's blocks (tables/blocks.py): frames
510..559, thing types 212..223 (the ones the script spawns) and 400..419,
shots 240..269, movement 320..359, rings 68..75, explosions 169..184,
links 160..179, shrapnel 56..61. A few movement steps that suit any level
(the turret's aiming, the launched drones' homing, the wrecks' sinking) are
level A's rows, taken by name. The helpers at the top (enemy, acts, aimed,
direct, burning_chain, snake_body ...) are shared with level K's rows.

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent.levels import level_h_sprites as spr
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shots, shrapnel, sound_slots
from kivcontent.tables import level_a as a_rows
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
SH, MV, CI, EX, LK, SP = shots.TABLE, moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

# Engine codes used below.
AT_SHIP = 700
CENTRE = 888
Z_ZERO = 888
RANDOM_IN_BOX = 888
KEEP = 702
AIM = 700
AIM_SNAP = 703
GO_TO = 998
WAIT = 999
BRAKE = 999
STOP_FIRING = 999
STEER_SHIP = 2
ROTATE_ON = 2
RANDOM_ANGLE = 888
ROUND_THE_CIRCLE = shots.ROUND_THE_CIRCLE
LINK_MOVES_WITH_HEAD = 2
LINK_SNAKE = 5
LINK_CHASE = 7
LINK_RIGID = 9
LINK_FREE = 3  # no rule of its own: it moves by its own steps and dies with its head
TOUCHES_SHIP = types.TOUCHES_SHIP
NEVER_OFF_SCREEN = types.NEVER_OFF_SCREEN
ONLY_FAR_BELOW = 4
IN_FRONT = 1
SCROLL = explosions.SCROLL_SPEED
FOLLOW = 1
FOLLOWED_Z = 0  # a row that follows its thing takes z as an offset from the thing's
LIFE_COMMAND = 4
# Clone modifiers and turn codes (ShotDef c31).
CLONE_FOUR = 967  # four clones turned +-12 and +-4
CLONE_TRAIL_FOUR = 977
CLONE_TRAIL = 976
CLONE_PAIR_32 = 979
CLONE_PAIR_8 = 980
CLONE_BOOMERANG = 984
CLONE_PAIR_16 = 985
CLONE_STRETCH = 988
CLONE_SLOW_FAST = 996
TURN_4R = 890
TURN_8R = 891
TURN_MINUS_2R = 893

# --- shared helpers (level K's rows use them too) -------------------------------------------------


def enemy(number, comment, frame, score, damage=6, depth=10, **cells):
    return TD.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=depth,
                  scoreValue=score, shootable=1, travelTime=100, homingTarget=1, **cells)


def decoration(number, comment, frame, **cells):
    """A thing that only shows: it touches nothing and the engine may reuse its slot when the table is full."""
    return TD.add(number, comment, referenceFrame=frame, offscreenRule=NEVER_OFF_SCREEN, **cells)


def shows(number, comment, frame, **cells):
    """A decoration type with its actions: it starts on its frame and does nothing else."""
    decoration(number, comment, frame, **cells)
    return TA.add(number, comment, defaultFrame=frame)


def acts(number, comment, frame, blast, drop=explosions.DROP_MAYBE, sound=sound_slots.EXPLOSION_SMALL,
         debris=shrapnel.SPARKS, hit=sound_slots.ENEMY_HIT, **cells):
    return TA.add(number, comment, defaultFrame=frame, firstDeathExplosion=blast, deathExplosion=drop,
                  deathShrapnel=debris, deathSound=sound, hitSound=hit, **cells)


def bullet(number, comment, frame, damage):
    types.bullet(number, comment, frame, damage)
    return TA.add(number, comment, defaultFrame=frame)


def aimed(number, comment, bullet_type, delay, travel, muzzle=(CENTRE, CENTRE), **cells):
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimX=AT_SHIP, aimY=AT_SHIP,
                  travelTime=travel, muzzleX=muzzle[0], muzzleY=muzzle[1], **cells)


def direct(number, comment, bullet_type, delay, speed_tenths, **cells):
    """Bullets fired straight down at a fixed speed, turned by the row's turns (rings, fixed fans)."""
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimY=speed_tenths, directMode=1,
                  muzzleX=CENTRE, muzzleY=CENTRE, **cells)


def in_hold_out(first, name, enter, hold, leave):
    """Three steps "fly in, pause, leave": enter and hold are (ticks, cells), leave is cells (the last step)."""
    MV.add(first, "%s: fly in, braking" % name, delay=enter[0], next=NEXT_ROW, **enter[1])
    MV.add(first + 1, "%s: hold" % name, delay=hold[0], next=NEXT_ROW, **hold[1])
    MV.add(first + 2, "%s: leave, firing no more" % name, trigger=STOP_FIRING, **leave)
    return first


def burning_chain(first, delays, spread, big_at, blast, fireball, shrapnel_rows, last_next, sound):
    """Rows first, first + 1, ...: fireballs over the dying wreck after each delay (following it), a big
    blast at the delays named by big_at; the last row names last_next. shrapnel_rows: (big, small)."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "burning wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1],
               type=blast if big else fireball, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=shrapnel_rows[0] if big else shrapnel_rows[1],
               circleOrShake=-4 if big else 0, hpOrSound=-sound, next=last_next if last else first + k + 1)


def snake_body(first, rings, spacers, ring_type, spacer_type, head_type, head_cells, name):
    """A serpent: rings with spacers between them, tail first, then its head (which moves by its own steps).
    Every part trails the part in the next slot by one tick (link mode 5), so the spacers keep the rings
    apart; the root's first row makes the head's death kill the root, which takes the body with it."""
    row = first
    for ring in range(rings):
        LK.add(row, "%s ring %d (tail first)" % (name, ring + 1), type=ring_type, hp=999, next=NEXT_ROW,
               mode=LINK_SNAKE, headDiesToo=1 if row == first else 0)
        LK.add(row + 1, "%s spacers after ring %d" % (name, ring + 1), type=spacer_type, links=spacers - 1,
               next=NEXT_ROW, mode=LINK_SNAKE)
        row += 2
    LK.add(row, "%s head: swims by its own steps, the body trails it" % name, type=head_type, mode=LINK_FREE,
           **head_cells)
    return row


def halo(number, comment, colour, radius, **cells):
    return CI.add(number, comment, x=CENTRE, y=CENTRE, outline=index(colour), radius=radius, **cells)


# --- frames -------------------------------------------------------------------------------------

FR_WISP = F.add(510, "ember wisp, glowing", spr.WISP, duration=8, next=511, box=(3, 3, 15, 15))
F.add(511, "ember wisp, dimmer", spr.WISP_DIM, duration=8, next=FR_WISP, box=(3, 3, 15, 15))
FR_SKIMMER = F.add(512, "core skimmer", spr.SKIMMER, box=(5, 3, 19, 21))
FR_SPITTER = F.add(513, "magma spitter", spr.SPITTER, box=(3, 3, 33, 27))
FR_MINE = F.add(514, "crust mine, vent lit", spr.MINE, duration=12, next=515, box=(4, 4, 18, 18))
F.add(515, "crust mine, vent dim", spr.MINE_DIM, duration=12, next=FR_MINE, box=(4, 4, 18, 18))
FR_RAY = F.add(516, "void ray", spr.RAY, box=(4, 4, 40, 26))
FR_CARRIER = F.add(517, "basalt carrier", spr.CARRIER, box=(4, 4, 48, 40))
FR_TURRET = F.add(518, "obsidian turret", spr.TURRET, box=(3, 1, 13, 13))
FR_SNAKE_HEAD = F.add(519, "lava serpent head", spr.SNAKE_HEAD, box=(3, 2, 19, 20))
FR_SNAKE_RING = F.add(520, "lava serpent body ring", spr.SNAKE_RING, box=(1, 1, 15, 15), offset=(3, 3))
FR_SPACER = F.add(521, "serpent spacer: invisible, keeps the rings apart", spr.BLANK)
SNAKE_LIFE = 900  # the root's lifeTimer in ticks: the serpent ends after its swim
FR_SNAKE_ROOT = F.add(522, "serpent root: invisible, its life ends the serpent", spr.BLANK, command=LIFE_COMMAND,
                      param=SNAKE_LIFE)
FR_LEECH = F.add(523, "magma leech (mid-boss)", spr.LEECH, box=(10, 6, 78, 54))
FR_LEECH_WRECK = F.add(524, "leech wreck while it burns, then gone", spr.LEECH_WRECK, duration=120)
FR_PLATE = F.add(525, "leech armour plate", spr.PLATE, box=(2, 2, 22, 18))
FR_HEART = F.add(526, "magma heart (boss)", spr.HEART, box=(22, 12, 98, 84))
FR_HEART_WRECK = F.add(527, "heart wreck while it burns, then gone", spr.HEART_WRECK, duration=190)
FR_CANNON = F.add(528, "heart cannon", spr.CANNON, box=(3, 2, 23, 26))
FR_VENT = F.add(529, "heart vent gun, opened by damage", spr.VENT, box=(2, 2, 14, 14))
FR_GLOB = F.add(530, "magma glob", spr.GLOB, box=(2, 2, 8, 8))
FR_BLAST = F.add(531, "violet blast, swelling", spr.BLAST, duration=4, next=NEXT_ROW)
F.add(532, "violet blast, full", spr.BLAST + 1, duration=5, next=NEXT_ROW)
F.add(533, "violet blast, cooling", spr.BLAST + 2, duration=6, next=NEXT_ROW)
F.add(534, "violet blast, smoke; then the piece is removed", spr.BLAST + 3, duration=8)
FR_SHARD = F.add(535, "tumbling crust shard, then removed", spr.SHARD, duration=45)
FR_FLAME = F.add(536, "vent fire", spr.FLAME, duration=5, next=537)
F.add(537, "vent fire, flickered", spr.FLAME + 1, duration=5, next=FR_FLAME)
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
TD.add(SNAKE_RING, "lava serpent ring: armour that hurts the ship, never hit", referenceFrame=FR_SNAKE_RING,
       collisionKind=TOUCHES_SHIP, damage=6, depth=8, offscreenRule=NEVER_OFF_SCREEN)
acts(SNAKE_RING, "lava serpent ring", FR_SNAKE_RING, explosions.SMALL, 0, -sound_slots.EXPLOSION_SMALL, EMBERS,
     sound_slots.ARMOUR_HIT)
shows(SNAKE_SPACER, "serpent spacer", FR_SPACER)
TD.add(SNAKE_ROOT, "serpent root: holds the body's links, inert", referenceFrame=FR_SNAKE_ROOT, inert=1,
       linkRow=SNAKE_BODY, offscreenRule=NEVER_OFF_SCREEN)
TA.add(SNAKE_ROOT, "serpent root", defaultFrame=FR_SNAKE_ROOT)
enemy(LEECH, "magma leech, the mid-boss: armour plates, burns at its damage stages", FR_LEECH, 999, damage=12,
      depth=24, linkRow=LEECH_PLATES, stageLinkRow=LEECH_FLAMES, circleRow=LEECH_GLOW, drawOrderOffset=-3)
acts(LEECH, "magma leech", FR_LEECH, LEECH_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, BIG_BURST,
     sound_slots.BOSS_HIT, deathFrame=FR_LEECH_WRECK, stageTwoMove=LEECH_ENRAGED, dyingMove=a_rows.CRAWLER_SINK,
     deathCircle=SHOCKWAVE)
enemy(PLATE, "leech armour plate: soaks shots, fires back", FR_PLATE, 300, damage=8, depth=12)
acts(PLATE, "leech armour plate", FR_PLATE, *MEDIUM, CRUST, sound_slots.ARMOUR_HIT)
enemy(HEART, "magma heart, the boss: two cannons, orbiting moons, vents open at its damage stages", FR_HEART, 999,
      damage=16, depth=32, linkRow=HEART_PARTS, stageLinkRow=HEART_STAGE, circleRow=HEART_GLOW,
      drawOrderOffset=-3)
acts(HEART, "magma heart", FR_HEART, HEART_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, BIG_BURST,
     sound_slots.BOSS_HIT, deathFrame=FR_HEART_WRECK, stageTwoMove=HEART_FURY_MOVE, dyingMove=a_rows.WARDEN_SINK,
     deathCircle=SHOCKWAVE)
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
direct(RAY_RING, "a ring of twelve round bullets, turned a third further each of three volleys",
       types.BULLET_ROUND, 18, 14, offsetX=ROUND_THE_CIRCLE[0], offsetY=ROUND_THE_CIRCLE[1], extraBullets=11,
       repeats=3, reloadOrSound=90)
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

in_hold_out(WISP_L, "wisp train from the left", (60, dict(vx=15, vy=20, ax=-25, ay=-33)),
            (70, dict(fire=AIMED_GLOB)), dict(vx=5, vy=-5, ax=40, ay=-25, maxSpeed=30))
in_hold_out(WISP_R, "wisp train from the right", (60, dict(vx=-15, vy=20, ax=25, ay=-33)),
            (70, dict(fire=AIMED_GLOB)), dict(vx=-5, vy=-5, ax=-40, ay=-25, maxSpeed=30))
MV.add(SKIMMER_IN, "skimmer: dash in, braking over 40 ticks", delay=40, next=NEXT_ROW, vy=40, ay=-100)
MV.add(SKIMMER_AIM, "skimmer: snap to the ship and fire cloned needles", delay=40, next=NEXT_ROW,
       heading=AIM_SNAP, spin=1, fire=SKIMMER_SHOT)
for k in range(3):
    MV.add(SKIMMER_TURN + k, "skimmer: fly at 2.5 pixels a tick, turning after the ship (%d of 3)" % (k + 1),
           delay=8, next=NEXT_ROW, vy=25, heading=AIM, spin=40, rotateVelocity=ROTATE_ON)
MV.add(SKIMMER_RUN, "skimmer: hold its heading and speed up, firing no more", vx=KEEP, vy=KEEP, heading=KEEP,
       ay=30, maxSpeed=50, trigger=STOP_FIRING)
MV.add(SPITTER_IN, "spitter: drop in, braking over 60 ticks", delay=60, next=NEXT_ROW, vy=30, ay=-50)
MV.add(SPITTER_IN + 1, "spitter: drift sideways, firing cloned fans", delay=220, next=NEXT_ROW, vx=3,
       fire=FAN_CLONES)
MV.add(SPITTER_IN + 2, "spitter: sink away, firing no more", vy=5, ay=30, maxSpeed=30, trigger=STOP_FIRING)
MV.add(MINE_DRIFT, "mine: drift down, turning", vy=7, spin=12)
RAY_POINTS = ((200, 70), (888, 888))  # the second: 350 or 50 across, 96 or 72 down, alternately
MV.add(RAY_GO, "ray: glide to the middle (go-to)", delay=4, next=RAY_WAIT, vx=RAY_POINTS[0][0],
       vy=RAY_POINTS[0][1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-60, mode=GO_TO)
MV.add(RAY_WAIT, "ray: wait until it is there, then hover", delay=4, next=RAY_WAIT, vx=RAY_POINTS[0][0],
       vy=RAY_POINTS[0][1], waitRowOrScroll=RAY_HOVER, mode=WAIT)
MV.add(RAY_HOVER, "ray: hover and fire rings", delay=120, next=RAY_GO_2, fire=RAY_RING)
MV.add(RAY_GO_2, "ray: glide to one side (go-to)", delay=4, next=RAY_WAIT_2, vx=888, vy=888, vz=BRAKE, ax=KEEP,
       ay=KEEP, gotoSpeed=-60, mode=GO_TO)
MV.add(RAY_WAIT_2, "ray: wait until it is there, then leave", delay=4, next=RAY_WAIT_2, vx=888,
       waitRowOrScroll=RAY_OUT, mode=WAIT)
MV.add(RAY_OUT, "ray: dive away, firing rings as it goes", delay=0, vy=10, ay=40, maxSpeed=35, fire=RAY_RING)
MV.add(CARRIER_IN, "carrier: sink in slowly", delay=140, next=NEXT_ROW, vy=10)
MV.add(CARRIER_R, "carrier: cruise right", delay=150, next=NEXT_ROW, vx=4, vy=2)
MV.add(CARRIER_L, "carrier: cruise left", delay=150, next=NEXT_ROW, vx=-4, vy=2)
MV.add(CARRIER_OUT, "carrier: sink away", vy=8, ay=6, maxSpeed=20)
MV.add(SNAKE_ENTER, "serpent head: swim down, starting to swing", delay=24, next=NEXT_ROW, vy=18, spin=-10,
       rotateVelocity=ROTATE_ON)
MV.add(SNAKE_SWING_L, "serpent head: swing one way", delay=48, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=10)
MV.add(SNAKE_SWING_R, "serpent head: swing back", delay=48, next=SNAKE_SWING_L, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=-10)
LEECH_POST = (160, 44)
MV.add(LEECH_ENTER, "leech: come in to its post and brake to a stop there", delay=100, next=NEXT_ROW,
       vx=LEECH_POST[0], vy=LEECH_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(LEECH_ENGAGE, "leech: halt and open fire", delay=1, next=NEXT_ROW, fire=LEECH_VOLLEY)
MV.add(LEECH_TRACK, "leech: steer gently after the ship", delay=60, next=LEECH_TRACK, vx=KEEP, vy=KEEP, ax=840,
       maxSpeed=9, steeringTarget=STEER_SHIP)
MV.add(LEECH_ENRAGED, "leech at its last stage: its fury, steering harder", delay=45, next=NEXT_ROW, vx=KEEP,
       vy=KEEP, ax=870, maxSpeed=15, steeringTarget=STEER_SHIP, fire=LEECH_SPIRAL)
MV.add(LEECH_TRACK_FAST, "leech at its last stage: steer hard after the ship", delay=45, next=LEECH_TRACK_FAST,
       vx=KEEP, vy=KEEP, ax=870, maxSpeed=15, steeringTarget=STEER_SHIP)
HEART_POST = (140, 20)
MV.add(HEART_ENTER, "heart: rise in to its post and brake to a stop there", delay=112, next=NEXT_ROW,
       vx=HEART_POST[0], vy=HEART_POST[1], vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=-50, mode=GO_TO)
MV.add(HEART_ENGAGE, "heart: halt and open fire", delay=1, next=NEXT_ROW, fire=HEART_VOLLEY)
MV.add(HEART_TRACK, "heart: drift after the ship", delay=90, next=NEXT_ROW, vx=KEEP, vy=KEEP, ax=830, maxSpeed=7,
       steeringTarget=STEER_SHIP)
MV.add(HEART_LAUNCH, "heart: drift, switch to its wounded spiral once hurt, launch wisps", delay=90,
       next=HEART_TRACK, vx=KEEP, vy=KEEP, ax=830, maxSpeed=7, steeringTarget=STEER_SHIP, explosionRow=WISP_LAUNCH)
MV.add(HEART_FURY_MOVE, "heart at its last stage: its fury, steering harder", delay=70, next=NEXT_ROW, vx=KEEP,
       vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, fire=HEART_FURY)
MV.add(HEART_FURY_LAUNCH, "heart at its last stage: steer and launch wisps", delay=70, next=HEART_FURY_MOVE,
       vx=KEEP, vy=KEEP, ax=860, maxSpeed=12, steeringTarget=STEER_SHIP, explosionRow=WISP_LAUNCH)

# --- rings ---------------------------------------------------------------------------------------

halo(MUZZLE_FLASH, "violet flash at a muzzle, 8 ticks", "violet7", 18, lifetime=8, inFront=IN_FRONT, growth=20)
halo(SHOCKWAVE, "magenta shock wave swelling from a dying boss", "magenta7", 30, lifetime=24, inFront=IN_FRONT,
     growth=80)
halo(MINE_HALO, "orange halo flickering round a mine", "orange5", 66, lifetime=circles.ENDLESS, jitter=1)
HEART_CORE = (60, 48)
CI.add(HEART_GLOW, "molten glow round the heart's core", x=HEART_CORE[0], y=HEART_CORE[1],
       outline=index("orange6"), radius=110, lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)
RAY_SPAN = (0, 15, 44, 15)  # a bar across the ray's wings, turning about its middle
CI.add(RAY_BEAM, "a translucent beam turning across the ray", x=RAY_SPAN[0], y=RAY_SPAN[1], outline=RAY_SPAN[2],
       fill=RAY_SPAN[3], radius=index("violet7"), lifetime=circles.ENDLESS, kind=1, lineTurn=30,
       lineTranslucent=1)
halo(LEECH_GLOW, "dull red glow round the leech's maw", "red4", 120, lifetime=circles.ENDLESS, jitter=2)

# --- explosions ----------------------------------------------------------------------------------

EX.add(SHARD_BURST, "four crust shards tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8, vx=-10,
       vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=SHARD, pieces=3,
       frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then shards", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=16,
       ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL, next=SHARD_BURST,
       shrapnelRow=EMBERS, circleOrShake=-2)
EX.add(BLAST_BIG, "one violet blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE, z=Z_ZERO,
       type=BLAST, circleOrShake=SHOCKWAVE, shrapnelRow=BIG_BURST, next=BLAST_RING)
RING_PIECES = 8
EX.add(BLAST_RING, "a ring of eight fireballs flung out, a heavy shake", x=CENTRE, y=CENTRE, z=Z_ZERO, vy=16,
       type=types.FIREBALL, pieces=RING_PIECES - 1, turnStep=256 // RING_PIECES, frameSpread=4, circleOrShake=-5)
burning_chain(LEECH_CHAIN, [0, 18, 36, 60, 90], (56, 40), {0, 90}, BLAST, types.FIREBALL, (BIG_BURST, ASH),
              BLAST_RING, sound_slots.EXPLOSION_MEDIUM)
burning_chain(HEART_CHAIN, [0, 20, 42, 70, 110, 160], (90, 70), {0, 110, 160}, BLAST, types.FIREBALL,
              (BIG_BURST, ASH), BLAST_BIG, sound_slots.EXPLOSION_MEDIUM)
WISP_HP = 3
EX.add(WISP_LAUNCH, "two wisps flung from the heart's mouth, turning toward the ship", x=CENTRE, y=CENTRE,
       z=Z_ZERO, xSpread=30, vx=-15, vy=12, vxSpread=30, type=WISP, pieces=1, moveOrMirror=a_rows.MINION_AIM,
       hpOrSound=WISP_HP)

# --- links ---------------------------------------------------------------------------------------

LK.add(CARRIER_TURRET, "the carrier's turret, moving with it", offsetX=18, offsetY=12, type=TURRET, hp=10,
       moveRow=a_rows.TURRET_AIM, basePattern=TURRET_BURST, reloadDelay=80, fireDelay=60, mode=LINK_MOVES_WITH_HEAD)
for k, (x, delay) in enumerate(((-4, 90), (68, 120))):
    LK.add(LEECH_PLATES + k, "leech armour plate %d, moving with it, firing globs" % (k + 1), offsetX=x, offsetY=18,
           type=PLATE, hp=22, basePattern=PLATE_SHOT, reloadDelay=70, fireDelay=delay,
           next=NEXT_ROW if k == 0 else 0, mode=LINK_MOVES_WITH_HEAD, group=GROUP_MIDBOSS_PARTS)
LK.add(LEECH_FLAMES, "two vent fires breaking out on the leech (at each damage stage)", type=FLAME, links=1,
       spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, mode=LINK_MOVES_WITH_HEAD)
snake_body(SNAKE_BODY, SNAKE_RINGS, SNAKE_SPACERS, SNAKE_RING, SNAKE_SPACER, SNAKE_HEAD,
           dict(hp=26, moveRow=SNAKE_ENTER, basePattern=SNAKE_SPIT, reloadDelay=80, fireDelay=60), "lava serpent")
HEART_WIDTH, CANNON_SIZE = 120, 26
for k, (x, delay) in enumerate(((0, 80), (HEART_WIDTH - CANNON_SIZE, 110))):
    LK.add(HEART_PARTS + k, "heart cannon %d, moving with it" % (k + 1), offsetX=x, offsetY=56, type=CANNON, hp=50,
           basePattern=CANNON_SWEEP, reloadDelay=70, fireDelay=delay, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
           group=GROUP_BOSS_PARTS)
LK.add(HEART_MOONS, "three molten moons chasing round the heart, firing slowly", offsetX=20, offsetY=90,
       vx=18, type=MOON, hp=12, links=2, spreadX=80, basePattern=MOON_SHOT, reloadDelay=90, fireDelay=70,
       mode=LINK_CHASE, group=GROUP_BOSS_PARTS)
LK.add(HEART_STAGE, "two vent fires breaking out on the heart (at each damage stage), then vent guns",
       type=FLAME, links=1, spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD)
LK.add(HEART_STAGE + 1, "a vent gun torn open in the heart's hide (at each damage stage)", offsetX=40,
       offsetY=30, type=VENT, hp=14, spreadX=40, spreadY=20, basePattern=VENT_BURST, reloadDelay=90, fireDelay=40,
       mode=LINK_MOVES_WITH_HEAD, group=GROUP_BOSS_PARTS)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(EMBERS, "glowing embers scattering and cooling", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20,
       zBase=5, gravity=8, runs=[("firstColour", shrapnel.colours("pale_yellow", "orange6", "red6", "blood5"))],
       shapeRange=3, lifeRange=20, lifeBase=20, addScrollSpeed=1, count=12, cyclePeriod=5, drawGroup=IN_FRONT)
SP.add(VIOLET_SPARKS, "violet sparks with a glow", xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5,
       runs=[("firstColour", shrapnel.colours("white", "violet7", "magenta6", "violet3"))], shapeRange=2,
       lifeRange=15, lifeBase=10, addScrollSpeed=1, count=14, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT,
       glowRange=12, glowColour=index("violet6"), glowBase=2)
SP.add(BIG_BURST, "a great burst of magma, then crust chips", xRange=70, xBase=35, yRange=70, yBase=35, zRange=30,
       zBase=10, gravity=6, runs=[("firstColour", shrapnel.colours("white", "pale_yellow", "orange6", "red4"))],
       shapeRange=4, lifeRange=30, lifeBase=20, addScrollSpeed=1, count=40, cyclePeriod=5, sparkle=4, next=CRUST,
       drawGroup=IN_FRONT, glowRange=14, glowColour=index("orange6"), glowBase=3)
SP.add(ASH, "slow ash rising from a wreck", xRange=10, xBase=5, yRange=10, yBase=8, zRange=4, zBase=2,
       runs=[("firstColour", shrapnel.colours("dusk4", "dusk3", "dusk2", "dusk1"))], shapeRange=4, lifeRange=30,
       lifeBase=40, count=6, cyclePeriod=12)
SP.add(CRUST, "dark crust chips", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20, zBase=5, gravity=8,
       runs=[("firstColour", shrapnel.colours("warm4", "warm3", "dusk2", "dusk1"))], shapeRange=4, lifeRange=20,
       lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT)


def tables():
    """Level H adds its rows to the shared tables; it writes no file of its own."""
    return []
