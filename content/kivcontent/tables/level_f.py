"""Level F's rows of every definition table: the fire garden's creatures, the Cinder Bloom and the Overgrowth.

Rows are numbered inside level F's blocks (tables/blocks.py): frames
350..399, thing types 123..131 and 360..379, shots 180..209, movement
240..279, rings 52..59, explosions 111..126, links 120..139, shrapnel
44..49. Each row's number is a constant here, so rows may name each other
in any order and the level script (levels/level_f.py) names them the same
way. The helpers at the top (enemy, acts, aimed, direct, burning_chain) are
shared with level G's rows (tables/level_g.py).

Delays are the Expert values: the engine scales them by skill.
"""
from kivcontent import sprites
from kivcontent.levels import level_f_sprites as spr
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shots, shrapnel, sound_slots
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
SH, MV, CI, EX, LK, SP = shots.TABLE, moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

# Engine codes.
AT_SHIP = 700
CENTRE = 888
Z_ZERO = 888
RANDOM_IN_BOX = 888
KEEP = 702
AIM = 700
AIM_SNAP = 703
GO_TO = 998
WAIT = 999
STORED_TARGET = 888  # wait mode: the point the go-to stored
GOTO_X_WIDE, GOTO_X_INNER = 888, 889  # go-to x codes: 350 and 50 by turns, 225 and 100 by turns
GOTO_Y_HIGH, GOTO_Y_LOW = 888, 889  # go-to y codes: 96 and 72 by turns, 136 and 72 by turns
BRAKE = 999
STOP_FIRING = 999
STEER_SHIP = 2
ROTATE_ON, ROTATE_OFF = 2, 1
RANDOM_ANGLE = 888
LINK_COPY_LEADER = 0
LINK_MOVES_WITH_HEAD = 2
LINK_FREE = 3  # no rule: the link moves by its own steps and dies with its head
LINK_SNAKE = 5
LINK_RIGID = 9  # keeps its offset from the head's centre, turned with the head's heading
HEADING_COPY_LEADER = 1
IN_FRONT = 1
FOLLOW = 1
SCROLL = explosions.SCROLL_SPEED
NEVER_OFF_SCREEN = types.NEVER_OFF_SCREEN
ONLY_FAR_BELOW = 4
UNROTATED = 2  # drawing kind: plain masked, whatever the heading
MUZZLE_TURNS_AND_AIMS = 2  # the muzzle turns with the thing and its heading turns the bullets
LIFE_COMMAND = 4
# Clone modifiers and turn codes of ShotDef c31.
CLONE_FAN4 = 967  # four clones turned +-12 and +-4, slower
CLONE_TRAIL4 = 977  # the clone and four copies along the path
CLONE_SPRAY6 = 978  # six turned +-1..+-3
CLONE_PAIR_16 = 985
CLONE_BOOMERANGS = 991  # two clones thrown back up, falling again
TURN_UP_4R = 890  # the volley turned +4 x the repeats left
TURN_DOWN_4R = 892
TURN_DOWN_2R = 893


class Block:
    """Hands out the rows of one table block in order, so the rows of a kind stay together."""

    def __init__(self, first, last):
        self.next, self.last = first, last

    def take(self, count=1):
        first = self.next
        self.next += count
        if self.next - 1 > self.last:
            raise ValueError("block ends at %d" % self.last)
        return first if count == 1 else range(first, first + count)

    def span(self, count):
        """The first of count consecutive rows (a sequence its rows name as first + k)."""
        return self.take(count)[0]


# --- helpers shared with level G -----------------------------------------------------------------

def enemy(number, comment, frame, score, damage=6, depth=10, **cells):
    return TD.add(number, comment, referenceFrame=frame, collisionKind=types.TOUCHES_SHIP, damage=damage,
                  depth=depth, scoreValue=score, shootable=1, travelTime=100, homingTarget=1, **cells)


def decoration(number, comment, frame, **cells):
    """A thing that only shows: it touches nothing and the engine may reuse its slot when the table is full."""
    TA.add(number, comment, defaultFrame=frame)
    return TD.add(number, comment, referenceFrame=frame, offscreenRule=NEVER_OFF_SCREEN, **cells)


def acts(number, comment, frame, blast=explosions.SMALL, drop=explosions.DROP_MAYBE,
         sound=sound_slots.EXPLOSION_SMALL, debris=shrapnel.SPARKS, hit=sound_slots.ENEMY_HIT, **cells):
    return TA.add(number, comment, defaultFrame=frame, firstDeathExplosion=blast, deathExplosion=drop,
                  deathShrapnel=debris, deathSound=sound, hitSound=hit, **cells)


def bullet(number, comment, frame, damage):
    TA.add(number, comment, defaultFrame=frame)
    return types.bullet(number, comment, frame, damage)


def aimed(number, comment, bullet_type, delay, travel, muzzle=(CENTRE, CENTRE), **cells):
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimX=AT_SHIP, aimY=AT_SHIP,
                  travelTime=travel, muzzleX=muzzle[0], muzzleY=muzzle[1], **cells)


def direct(number, comment, bullet_type, delay, speed_tenths, **cells):
    """Bullets fired straight down at a fixed speed, turned by the row's turns (rings, fans, spirals)."""
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimY=speed_tenths, directMode=1,
                  muzzleX=CENTRE, muzzleY=CENTRE, **cells)


def train(first, comment, side, shot):
    """Three steps from the top corner of one side (1 left, -1 right): in and braking, a hold that fires,
    leaving up and away; returns the first row."""
    MV.add(first, "%s: in down and across, braking to a stop over 60 ticks" % comment, delay=60, next=NEXT_ROW,
           vx=15 * side, vy=20, ax=-25 * side, ay=-33)
    MV.add(first + 1, "%s: hold for 70 ticks, firing" % comment, delay=70, next=NEXT_ROW, fire=shot)
    MV.add(first + 2, "%s: leave up and away, firing no more" % comment, vx=5 * side, vy=-5, ax=40 * side, ay=-25,
           maxSpeed=30, trigger=STOP_FIRING)
    return first


def go_to_and_wait(first, comment, point, then, speed=-50, delay=2):
    """A go-to that brakes to a stop at the point (x, y: places or the engine's alternating codes), and a wait
    step that hands over to `then` once the thing is there. A coded point is stored by the go-to, and the
    wait step then reads the stored one."""
    x, y = point
    coded = x >= GOTO_X_WIDE
    MV.add(first, "%s: fly to the point (%d, %d), braking to a stop there" % (comment, x, y), delay=delay,
           next=NEXT_ROW, vx=x, vy=y, vz=BRAKE, ax=KEEP, ay=KEEP, gotoSpeed=speed, mode=GO_TO)
    MV.add(first + 1, "%s: wait until it is there" % comment, delay=delay, next=first + 1,
           vx=STORED_TARGET if coded else x, vy=y, mode=WAIT, waitRowOrScroll=then)
    return first


def steer(number, comment, delay, strength, top_speed, next_row, **cells):
    """Drift after the ship: steering toward it at strength (above 800 in ax), clamped to top_speed tenths."""
    return MV.add(number, comment, delay=delay, next=next_row, vx=KEEP, vy=KEEP, ax=strength, maxSpeed=top_speed,
                  steeringTarget=STEER_SHIP, **cells)


def burning_chain(first, delays, spread, big_at, blast_type, big_burst, smoke, last_next):
    """Rows first, first + 1, ...: fireballs over the dying wreck after each delay (following it), a big
    blast at the delays in big_at; the last row names last_next, which bursts at the moment of death.
    The engine queues every row of a chain at once, each after its own delay."""
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "burning wreck: %s after %d ticks" % ("a big blast" if big else "fireballs", delay),
               x=CENTRE, y=CENTRE, z=0, xSpread=spread[0], ySpread=spread[1],
               type=blast_type if big else types.FIREBALL, pieces=0 if big else 2, delay=delay, follow=FOLLOW,
               frameSpread=3, shrapnelRow=big_burst if big else smoke, circleOrShake=-4 if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)


def blast_frames(first, sprite, comment):
    """Four frames of a big blast (swelling, full, cooling, smoke), the last one removing the piece."""
    for k, (ticks, what) in enumerate(((4, "swelling"), (5, "full"), (6, "cooling"), (8, "smoke"))):
        F.add(first + k, "%s, %s" % (comment, what), sprite + k, duration=ticks, next=NEXT_ROW if k < 3 else 0)
    return first


# --- frames --------------------------------------------------------------------------------------

FR_MOTH = F.add(350, "ember moth, wings spread", spr.MOTH, duration=6, next=351, box=(2, 2, 14, 14))
F.add(351, "ember moth, wings raised", spr.MOTH_FLAP, duration=6, next=FR_MOTH, box=(2, 2, 14, 14))
FR_POD = F.add(352, "seed pod", spr.POD, box=(2, 1, 18, 19))
FR_THORN_GUN = F.add(353, "thorn gun", spr.THORN_GUN, box=(3, 1, 15, 15))
FR_BEETLE = F.add(354, "cinder beetle", spr.BEETLE, box=(4, 1, 24, 25))
FR_WASP = F.add(355, "fire wasp", spr.WASP, box=(4, 2, 16, 18))
FR_SPITTER = F.add(356, "lava spitter, mouth shut", spr.SPITTER, duration=50, next=357, box=(3, 3, 21, 21))
F.add(357, "lava spitter, mouth open", spr.SPITTER_OPEN, duration=24, next=FR_SPITTER, box=(3, 3, 21, 21))
FR_VINE_HEAD = F.add(358, "vine serpent head", spr.VINE_HEAD, box=(3, 2, 17, 18))
# Vine knots copy the position of the part ahead; drawn 3 pixels in, a 14-pixel knot sits on the head's track.
FR_VINE_SEGMENT = F.add(359, "vine serpent knot", spr.VINE_SEGMENT, box=(1, 1, 13, 13), offset=(3, 3))
FR_VINE_SPACER = F.add(360, "vine spacer: invisible, keeps the knots apart", sprites.BLANK)
VINE_LIFE = 900
FR_VINE_ROOT = F.add(361, "vine root: invisible, its life ends the serpent", sprites.BLANK, command=LIFE_COMMAND,
                     param=VINE_LIFE)
FR_BLOOM = F.add(362, "Cinder Bloom (mid-boss)", spr.BLOOM, box=(12, 4, 68, 58))
FR_BLOOM_WRECK = F.add(363, "Cinder Bloom wreck while it burns, then gone", spr.BLOOM_WRECK, duration=130)
FR_LEAF_GUN = F.add(364, "leaf gun", spr.LEAF_GUN, box=(3, 1, 17, 19))
FR_OVERGROWTH = F.add(365, "the Overgrowth (boss)", spr.OVERGROWTH, box=(30, 4, 90, 90))
FR_OVERGROWTH_WRECK = F.add(366, "Overgrowth wreck while it burns, then gone", spr.OVERGROWTH_WRECK, duration=200)
FR_THORN_POD = F.add(367, "thorn crown circling the Overgrowth", spr.THORN_POD, box=(4, 4, 22, 22))
FR_SEEDLING = F.add(368, "winged seedling", spr.SEEDLING, box=(2, 2, 10, 10))
FR_SPORE = F.add(369, "spore", spr.SPORE, box=(1, 1, 7, 7))
FR_THORN = F.add(370, "thorn", spr.THORN, box=(0, 1, 3, 9))
FR_EMBER = F.add(371, "ember", spr.EMBER, box=(1, 1, 6, 6))
FR_BLAST = blast_frames(372, spr.BLAST, "garden blast")  # 372..375
FR_FLAME = F.add(376, "fire on a wounded plant", spr.FLAME, duration=5, next=377)
F.add(377, "fire on a wounded plant, flickered", spr.FLAME + 1, duration=5, next=FR_FLAME)
FR_LEAF_BIT = F.add(378, "burning leaf scrap, then removed", spr.LEAF_BIT, duration=45)

# --- row numbers of the other tables -------------------------------------------------------------

# Thing types (123..131 can be spawned by the script).
MOTH, POD, THORN_GUN, BEETLE, WASP, SPITTER, VINE_ROOT, BLOOM, OVERGROWTH = range(123, 132)
VINE_HEAD, VINE_SEGMENT, VINE_SPACER, LEAF_GUN, THORN_POD, SEEDLING = range(360, 366)
SPORE, THORN, EMBER, BLAST, LEAF_BIT, FLAME = range(366, 372)

_shot, _move = Block(180, 209), Block(240, 279)
# Shot patterns.
MOTH_SHOT, POD_SWIRL, THORN_FAN, BEETLE_FAN, WASP_DART, SPITTER_LOB, VINE_STREAM, LEAF_GUN_BURST = _shot.take(8)
BLOOM_VOLLEY, BLOOM_VOLLEY_FAN, BLOOM_FURY, BLOOM_SEED_RAIN = _shot.take(4)
BOSS_SPIRAL, BOSS_ROSE, POD_THORNS, BOSS_FURY, BOSS_FURY_SEEDS = _shot.take(5)
# Movement steps.
MOTH_L = _move.span(3)
MOTH_R = _move.span(3)
POD_IN = _move.span(2)  # the go-to and its wait
POD_HOLD, POD_OUT = _move.take(2)
THORN_AIM, BEETLE_SWAY_L, BEETLE_SWAY_R = _move.take(3)
WASP_IN = _move.span(4)  # in, two aims, the last aim firing
WASP_DIVE = _move.take()
VINE_ENTER, VINE_SWING_L, VINE_SWING_R = _move.take(3)
BLOOM_ENTER = _move.span(2)
BLOOM_ENGAGE, BLOOM_TRACK, BLOOM_ENRAGED, BLOOM_TRACK_FAST, BLOOM_SINK = _move.take(5)
BOSS_ENTER = _move.span(2)
BOSS_ENGAGE, BOSS_SWAY_L, BOSS_SWAY_R, BOSS_SWAY_BACK, BOSS_LAUNCH = _move.take(5)
BOSS_FURY_MOVE, BOSS_FURY_TRACK, BOSS_SINK, SEEDLING_DIVE = _move.take(4)

# Rings.
LAVA_FLASH, HEAT_HALO, SPORE_GLOW, BOSS_HALO, SHOCKWAVE, BLOOM_HEART = 52, 53, 54, 55, 56, 57
# Explosions.
BLAST_BIG, BLAST_RING, LEAF_BURST, BLAST_MEDIUM = 111, 112, 113, 114
BLOOM_CHAIN = 115  # 115..119
BOSS_CHAIN = 120  # 120..125
SEEDLING_LAUNCH = 126
# Links.
LEAF_GUNS = 120  # 120, 121
VINE_BODY = 122  # 122..132
VINE_KNOTS = 5
VINE_SPACERS = 7  # spacers between knots: each part trails the next by one tick
THORN_CROWNS = 133  # 133..136
FLAMES = 137
# Shrapnel.
EMBERS, LEAVES, BIG_BURST, ASH_SMOKE, SPORE_DUST = 44, 45, 46, 47, 48
# Groups: the waves, each boss and its parts.
GROUP_WAVE = 1
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

enemy(MOTH, "ember moth: flies in trains, spits embers", FR_MOTH, 120, depth=8)
acts(MOTH, "ember moth", FR_MOTH, debris=EMBERS)
enemy(POD, "seed pod: floats in, swirls spores round itself", FR_POD, 250, circleRow=SPORE_GLOW)
acts(POD, "seed pod", FR_POD, explosions.LARGE, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, SPORE_DUST)
enemy(THORN_GUN, "thorn gun rooted in the terraces: turns and fires fans of thorns", FR_THORN_GUN, 200,
      depth=8, scrollDrift=1, offscreenRule=ONLY_FAR_BELOW)
acts(THORN_GUN, "thorn gun", FR_THORN_GUN, debris=LEAVES)
enemy(BEETLE, "cinder beetle: a hot shell crawling over the terraces", FR_BEETLE, 300, damage=8, depth=12,
      scrollDrift=1, trackLayer=1, offscreenRule=ONLY_FAR_BELOW)
acts(BEETLE, "cinder beetle", FR_BEETLE, explosions.LARGE, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     EMBERS, sound_slots.ARMOUR_HIT)
enemy(WASP, "fire wasp: hovers, turns to the ship and dives", FR_WASP, 180, depth=8)
acts(WASP, "fire wasp", FR_WASP, debris=EMBERS)
enemy(SPITTER, "lava spitter: a flower in the lava that lobs burning blobs", FR_SPITTER, 260, depth=12,
      scrollDrift=1, circleRow=HEAT_HALO, offscreenRule=ONLY_FAR_BELOW)
acts(SPITTER, "lava spitter", FR_SPITTER, explosions.LARGE, explosions.DROP_MAYBE, sound_slots.EXPLOSION_MEDIUM,
     EMBERS)
TD.add(VINE_ROOT, "vine root: holds the serpent's links, inert", referenceFrame=FR_VINE_ROOT, inert=1,
       linkRow=VINE_BODY, offscreenRule=NEVER_OFF_SCREEN)
TA.add(VINE_ROOT, "vine root", defaultFrame=FR_VINE_ROOT)
enemy(VINE_HEAD, "vine serpent head: leads its body, spits spore trails", FR_VINE_HEAD, 700, damage=8,
      offscreenRule=ONLY_FAR_BELOW)
acts(VINE_HEAD, "vine serpent head", FR_VINE_HEAD, explosions.LARGE, explosions.DROP_LARGE,
     sound_slots.EXPLOSION_MEDIUM, LEAVES)
TD.add(VINE_SEGMENT, "vine knot: thorny armour that hurts the ship, never hit", referenceFrame=FR_VINE_SEGMENT,
       collisionKind=types.TOUCHES_SHIP, damage=6, depth=8, offscreenRule=NEVER_OFF_SCREEN)
acts(VINE_SEGMENT, "vine knot", FR_VINE_SEGMENT, drop=0, sound=-sound_slots.EXPLOSION_SMALL, debris=LEAVES,
     hit=sound_slots.ARMOUR_HIT)
decoration(VINE_SPACER, "vine spacer", FR_VINE_SPACER)
enemy(BLOOM, "Cinder Bloom, the mid-boss: two leaf guns, burns at its damage stages", FR_BLOOM, 999, damage=12,
      depth=24, linkRow=LEAF_GUNS, stageLinkRow=FLAMES, circleRow=BLOOM_HEART, drawOrderOffset=-3)
acts(BLOOM, "Cinder Bloom", FR_BLOOM, BLOOM_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, BIG_BURST,
     sound_slots.BOSS_HIT, deathFrame=FR_BLOOM_WRECK, stageTwoMove=BLOOM_ENRAGED, dyingMove=BLOOM_SINK,
     deathCircle=SHOCKWAVE)
# A boss's parts are spawned with it above the field: they must not count as gone off-screen there.
enemy(LEAF_GUN, "leaf gun on the Cinder Bloom's arm", FR_LEAF_GUN, 400, depth=10, offscreenRule=NEVER_OFF_SCREEN)
acts(LEAF_GUN, "leaf gun", FR_LEAF_GUN, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, LEAVES,
     sound_slots.BOSS_HIT)
enemy(OVERGROWTH, "the Overgrowth, the boss: turns slowly (drawn unturned), four thorn crowns circle it",
      FR_OVERGROWTH, 999, damage=16, depth=32, linkRow=THORN_CROWNS, stageLinkRow=FLAMES, circleRow=BOSS_HALO,
      drawingKind=UNROTATED, drawOrderOffset=-3)
acts(OVERGROWTH, "the Overgrowth", FR_OVERGROWTH, BOSS_CHAIN, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE,
     BIG_BURST, sound_slots.BOSS_HIT, deathFrame=FR_OVERGROWTH_WRECK, stageTwoMove=BOSS_FURY_MOVE,
     dyingMove=BOSS_SINK, deathCircle=SHOCKWAVE)
enemy(THORN_POD, "thorn crown: circles the Overgrowth as it turns, firing thorns", FR_THORN_POD, 600, damage=10,
      depth=16, offscreenRule=NEVER_OFF_SCREEN)
acts(THORN_POD, "thorn crown", FR_THORN_POD, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM,
     LEAVES, sound_slots.BOSS_HIT)
enemy(SEEDLING, "winged seedling cast off by the Overgrowth", FR_SEEDLING, 80, depth=6)
acts(SEEDLING, "winged seedling", FR_SEEDLING, drop=0, debris=LEAVES)
bullet(SPORE, "spore", FR_SPORE, 4)
bullet(THORN, "thorn", FR_THORN, 4)
bullet(EMBER, "ember", FR_EMBER, 5)
decoration(BLAST, "garden blast piece", FR_BLAST)
decoration(LEAF_BIT, "burning leaf scrap", FR_LEAF_BIT)
decoration(FLAME, "fire on a wounded plant", FR_FLAME, drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

ENEMY_SHOT = sound_slots.ENEMY_SHOT
aimed(MOTH_SHOT, "one ember at the ship every 70 ticks", EMBER, 70, 90, soundOrModifier=ENEMY_SHOT)
direct(POD_SWIRL, "a swirl: three spores a third of a turn apart, twelve quick volleys turning by the repeats left",
       SPORE, 7, 12, turnPerBullet=85, extraBullets=2, repeats=12, reloadOrSound=100, soundOrModifier=TURN_UP_4R)
THORN_MUZZLE = (9, 17)  # the barrel's tip at heading 0; the muzzle turns with the gun
aimed(THORN_FAN, "a thorn at the ship with four clones fanned round it, every 90 ticks", THORN, 90, 70,
      muzzle=THORN_MUZZLE, muzzleTurning=1, soundOrModifier=CLONE_FAN4)
direct(BEETLE_FAN, "a fixed fan of three embers downward, faster and slower by turns", EMBER, 60, 16,
       baseTurn=-16, turnPerBullet=16, extraBullets=2, speedAlternation=6, soundOrModifier=ENEMY_SHOT)
aimed(WASP_DART, "one thorn at the ship as the wasp dives", THORN, 200, 55, soundOrModifier=ENEMY_SHOT)
aimed(SPITTER_LOB, "a burning blob at the ship and two thrown back up that fall again", EMBER, 100, 110,
      soundOrModifier=CLONE_BOOMERANGS)
aimed(VINE_STREAM, "a spore at the ship with four copies strung along its path", SPORE, 80, 80,
      soundOrModifier=CLONE_TRAIL4)
aimed(LEAF_GUN_BURST, "bursts of three spores at the ship with a flash at the mouth", SPORE, 9, 70, repeats=3,
      reloadOrSound=80, ring=-LAVA_FLASH, soundOrModifier=ENEMY_SHOT)

# The Cinder Bloom: a compound volley (a ring and a fan in the same tick), and at its last stage a spiral
# turning back by the repeats left, handing over to a spray of embers and back through the queued pattern.
direct(BLOOM_VOLLEY, "Bloom volley part 1: a turning ring of ten embers, then part 2 at once", EMBER, 0, 11,
       nextRow=BLOOM_VOLLEY_FAN, turnPerBullet=25, extraBullets=9, turnStep=7)
aimed(BLOOM_VOLLEY_FAN, "Bloom volley part 2: a fan of five thorns at the ship", THORN, 75, 70,
      nextRow=BLOOM_VOLLEY, baseTurn=-20, turnPerBullet=10, extraBullets=4,
      soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(BLOOM_FURY, "Bloom fury: a four-way spiral of spores for 30 volleys, turning back as it runs out",
       SPORE, 8, 15, turnPerBullet=64, extraBullets=3, turnStep=5, repeats=30, reloadOrSound=40,
       queuedPattern=BLOOM_SEED_RAIN, soundOrModifier=TURN_DOWN_4R)
aimed(BLOOM_SEED_RAIN, "Bloom fury: embers at the ship, each with six clones turned a little, then the spiral",
      EMBER, 24, 85, repeats=3, reloadOrSound=40, queuedPattern=BLOOM_FURY, soundOrModifier=CLONE_SPRAY6)

# The Overgrowth turns all the time, so patterns whose muzzle turns with it become spirals.
direct(BOSS_SPIRAL, "Overgrowth: two spores from its turning eye, 24 volleys, then the rose", SPORE, 6, 14,
       turnPerBullet=128, extraBullets=1, muzzleTurning=MUZZLE_TURNS_AND_AIMS, repeats=24, reloadOrSound=40,
       queuedPattern=BOSS_ROSE)
SH.add(BOSS_ROSE, "Overgrowth: a rose of sixteen embers round the circle, four times, then the spiral",
       bulletType=EMBER, volleyDelay=30, nextRow=BOSS_ROSE, aimX=AT_SHIP, aimY=AT_SHIP,
       offsetX=shots.ROUND_THE_CIRCLE[0], offsetY=shots.ROUND_THE_CIRCLE[1], travelTime=130, muzzleX=CENTRE,
       muzzleY=CENTRE, extraBullets=15, repeats=4, reloadOrSound=40, queuedPattern=BOSS_SPIRAL,
       soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
aimed(POD_THORNS, "a thorn at the ship with clones 16 to either side, every 100 ticks", THORN, 100, 75,
      soundOrModifier=CLONE_PAIR_16)
direct(BOSS_FURY, "Overgrowth fury: a five-way spiral from its spinning eye, turning back as it runs out",
       SPORE, 6, 17, turnPerBullet=51, extraBullets=4, muzzleTurning=MUZZLE_TURNS_AND_AIMS, repeats=40,
       reloadOrSound=30, queuedPattern=BOSS_FURY_SEEDS, soundOrModifier=TURN_DOWN_2R)
aimed(BOSS_FURY_SEEDS, "Overgrowth fury: ember sprays at the ship, then the spiral again", EMBER, 20, 80,
      repeats=4, reloadOrSound=30, queuedPattern=BOSS_FURY, soundOrModifier=CLONE_SPRAY6)

# --- movement ------------------------------------------------------------------------------------

train(MOTH_L, "moths from the left", 1, MOTH_SHOT)
train(MOTH_R, "moths from the right", -1, MOTH_SHOT)
go_to_and_wait(POD_IN, "seed pod", (GOTO_X_INNER, GOTO_Y_HIGH), POD_HOLD, speed=-70)
MV.add(POD_HOLD, "seed pod: stop and swirl spores for 150 ticks", delay=150, next=POD_OUT, ax=0, ay=0,
       fire=POD_SWIRL)
MV.add(POD_OUT, "seed pod: sink away, firing no more", vy=5, ay=25, maxSpeed=25, trigger=STOP_FIRING)
MV.add(THORN_AIM, "thorn gun: turn 3 toward the ship every 4 ticks", delay=4, next=THORN_AIM, heading=AIM, spin=30)
MV.add(BEETLE_SWAY_L, "cinder beetle: crawl down and left", delay=50, next=BEETLE_SWAY_R, vx=-5, vy=4)
MV.add(BEETLE_SWAY_R, "cinder beetle: crawl down and right", delay=50, next=BEETLE_SWAY_L, vx=5, vy=4)
MV.add(WASP_IN, "fire wasp: drop in and brake to a hover over 38 ticks", delay=38, next=NEXT_ROW, vy=30, ay=-80)
MV.add(WASP_IN + 1, "fire wasp: hover, turning toward the ship", delay=8, next=NEXT_ROW, vy=0, ay=0, heading=AIM,
       spin=50)
MV.add(WASP_IN + 2, "fire wasp: hover, turning toward the ship", delay=8, next=NEXT_ROW, heading=AIM, spin=50)
MV.add(WASP_IN + 3, "fire wasp: face the ship and fire a dart", delay=10, next=WASP_DIVE, heading=AIM_SNAP, spin=1,
       fire=WASP_DART)
MV.add(WASP_DIVE, "fire wasp: dive along its heading, speeding up", vy=35, heading=KEEP, ay=30, maxSpeed=60,
       rotateVelocity=ROTATE_ON, trigger=STOP_FIRING)
MV.add(VINE_ENTER, "vine head: swim down, starting to swing right", delay=20, next=NEXT_ROW, vy=17, spin=10,
       rotateVelocity=ROTATE_ON)
MV.add(VINE_SWING_L, "vine head: swing left", delay=40, next=NEXT_ROW, vx=KEEP, vy=KEEP, heading=KEEP, spin=-10)
MV.add(VINE_SWING_R, "vine head: swing right", delay=40, next=VINE_SWING_L, vx=KEEP, vy=KEEP, heading=KEEP,
       spin=10)
BLOOM_POST = (160, 36)
go_to_and_wait(BLOOM_ENTER, "Cinder Bloom", BLOOM_POST, BLOOM_ENGAGE)
MV.add(BLOOM_ENGAGE, "Cinder Bloom: halt and open fire", delay=1, next=BLOOM_TRACK, ax=0, ay=0, fire=BLOOM_VOLLEY)
steer(BLOOM_TRACK, "Cinder Bloom: steer gently after the ship", 60, 850, 10, BLOOM_TRACK)
steer(BLOOM_ENRAGED, "Cinder Bloom at its last stage: its fury, steering harder", 45, 880, 16, BLOOM_TRACK_FAST,
      fire=BLOOM_FURY)
steer(BLOOM_TRACK_FAST, "Cinder Bloom at its last stage: steer hard after the ship", 45, 880, 16,
      BLOOM_TRACK_FAST)
MV.add(BLOOM_SINK, "Cinder Bloom wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
BOSS_POST = (140, 24)
go_to_and_wait(BOSS_ENTER, "Overgrowth", BOSS_POST, BOSS_ENGAGE)
MV.add(BOSS_ENGAGE, "Overgrowth: halt, start turning and open fire", delay=1, next=BOSS_SWAY_L, ax=0, ay=0,
       spin=8, fire=BOSS_SPIRAL)
SWAY = dict(vy=0, heading=KEEP, spin=KEEP)
MV.add(BOSS_SWAY_L, "Overgrowth: drift left", delay=90, next=BOSS_SWAY_R, vx=-5, **SWAY)
MV.add(BOSS_SWAY_R, "Overgrowth: drift right", delay=180, next=BOSS_SWAY_BACK, vx=5, **SWAY)
MV.add(BOSS_SWAY_BACK, "Overgrowth: drift back to the middle", delay=90, next=BOSS_LAUNCH, vx=-5, **SWAY)
MV.add(BOSS_LAUNCH, "Overgrowth: hold and cast off two seedlings", delay=60, next=BOSS_SWAY_L, vx=0,
       explosionRow=SEEDLING_LAUNCH, **SWAY)
steer(BOSS_FURY_MOVE, "Overgrowth at its last stage: spin faster, its fury, steer after the ship", 80, 860, 12,
      BOSS_FURY_TRACK, heading=KEEP, spin=16, fire=BOSS_FURY)
steer(BOSS_FURY_TRACK, "Overgrowth at its last stage: steer and cast off seedlings", 80, 860, 12,
      BOSS_FURY_TRACK, heading=KEEP, spin=KEEP, explosionRow=SEEDLING_LAUNCH)
MV.add(BOSS_SINK, "Overgrowth wreck: sink slowly", vy=2, ay=3, maxSpeed=8, heading=KEEP, spin=2)
MV.add(SEEDLING_DIVE, "seedling: face the ship and dive at it", vy=30, heading=AIM_SNAP, spin=1, ay=20,
       maxSpeed=45, rotateVelocity=ROTATE_ON)

# --- rings ---------------------------------------------------------------------------------------

CI.add(LAVA_FLASH, "orange flash at a mouth, 8 ticks", x=CENTRE, y=CENTRE, outline=index("orange6"), radius=16,
       lifetime=8, inFront=IN_FRONT, growth=20)
CI.add(HEAT_HALO, "red heat flickering round a burning plant", x=CENTRE, y=CENTRE, outline=index("red4"),
       radius=70, lifetime=circles.ENDLESS, jitter=3)
CI.add(SPORE_GLOW, "lime glow round a seed pod", x=CENTRE, y=CENTRE, outline=index("lime4"), radius=64,
       lifetime=circles.ENDLESS, jitter=1)
# Centred rings stay put while their owner turns (an offset ring would circle with it).
CI.add(BOSS_HALO, "magenta halo round the Overgrowth's eye", x=CENTRE, y=CENTRE, outline=index("magenta6"),
       radius=90, lifetime=circles.ENDLESS, jitter=3, inFront=IN_FRONT)
BLOOM_CORE = (40, 30)
CI.add(BLOOM_HEART, "fire flickering round the Cinder Bloom's heart", x=BLOOM_CORE[0], y=BLOOM_CORE[1],
       outline=index("orange6"), radius=66, lifetime=circles.ENDLESS, jitter=2, inFront=IN_FRONT)
CI.add(SHOCKWAVE, "gold shock wave swelling from a dying giant", x=CENTRE, y=CENTRE, outline=index("gold8"),
       radius=30, lifetime=24, inFront=IN_FRONT, growth=80)

# --- explosions ----------------------------------------------------------------------------------

EX.add(LEAF_BURST, "four burning leaf scraps tumbling out", x=CENTRE, y=CENTRE, z=Z_ZERO, xSpread=8, ySpread=8,
       vx=-10, vy=-10, vxSpread=20, vySpread=20, angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=LEAF_BIT,
       pieces=3, frameSpread=12, inheritMotion=SCROLL)
EX.add(BLAST_MEDIUM, "three fireballs and a light shake, then leaf scraps", x=CENTRE, y=CENTRE, z=Z_ZERO,
       xSpread=16, ySpread=16, type=types.FIREBALL, pieces=2, frameSpread=3, inheritMotion=SCROLL, next=LEAF_BURST,
       shrapnelRow=EMBERS, circleOrShake=-2)
EX.add(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", x=CENTRE, y=CENTRE, z=Z_ZERO,
       type=BLAST, circleOrShake=SHOCKWAVE, shrapnelRow=BIG_BURST, next=BLAST_RING)
RING_PIECES = 8
EX.add(BLAST_RING, "a ring of eight fireballs flung out, a heavy shake", x=CENTRE, y=CENTRE, z=Z_ZERO, vy=16,
       type=types.FIREBALL, pieces=RING_PIECES - 1, turnStep=256 // RING_PIECES, frameSpread=4, circleOrShake=-5)
burning_chain(BLOOM_CHAIN, [0, 20, 40, 65, 100], (50, 40), {0, 100}, BLAST, BIG_BURST, ASH_SMOKE, BLAST_RING)
burning_chain(BOSS_CHAIN, [0, 18, 40, 66, 110, 160], (90, 70), {0, 110, 160}, BLAST, BIG_BURST, ASH_SMOKE,
              BLAST_BIG)
SEEDLING_HP = 2
EX.add(SEEDLING_LAUNCH, "two seedlings cast off from the Overgrowth's roots, diving at the ship", x=CENTRE,
       y=CENTRE, z=Z_ZERO, xSpread=60, vx=-12, vy=12, vxSpread=24, type=SEEDLING, pieces=1,
       moveOrMirror=SEEDLING_DIVE, hpOrSound=SEEDLING_HP)

# --- links ---------------------------------------------------------------------------------------

LK.add(LEAF_GUNS, "the Bloom's left leaf gun, on its arm", offsetX=4, offsetY=30, type=LEAF_GUN, hp=30,
       basePattern=LEAF_GUN_BURST, reloadDelay=70, fireDelay=110, next=NEXT_ROW, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_MIDBOSS_PARTS)
LK.add(LEAF_GUNS + 1, "the Bloom's right leaf gun, on its arm", offsetX=56, offsetY=30, type=LEAF_GUN, hp=30,
       basePattern=LEAF_GUN_BURST, reloadDelay=70, fireDelay=140, mode=LINK_MOVES_WITH_HEAD,
       group=GROUP_MIDBOSS_PARTS)


def vine_body():
    """The serpent: knots with spacers between them, tail first, then the head that leads it. Every part
    trails the part in the next slot by one tick (link mode 5); killing the head kills the root (headDiesToo
    on the root's first row), and the root takes the whole body with it."""
    row = VINE_BODY
    for knot in range(VINE_KNOTS):
        LK.add(row, "vine knot %d (tail first)" % (knot + 1), type=VINE_SEGMENT, hp=999, next=NEXT_ROW,
               mode=LINK_SNAKE, headDiesToo=1 if row == VINE_BODY else 0)
        LK.add(row + 1, "vine spacers between knot %d and the part ahead" % (knot + 1), type=VINE_SPACER,
               links=VINE_SPACERS - 1, next=NEXT_ROW, mode=LINK_SNAKE)
        row += 2
    LK.add(row, "vine head: swims by its own steps, the body trails it", type=VINE_HEAD, hp=22, moveRow=VINE_ENTER,
           basePattern=VINE_STREAM, reloadDelay=80, fireDelay=60, mode=LINK_FREE)
    return row


vine_body()
# The thorn crowns sit round the Overgrowth's centre (60, 48) at 62 pixels and turn with it (rigid links).
CROWN_HALF = 13
CROWN_RADIUS = 62
for k, (dx, dy, name) in enumerate(((0, -1, "top"), (1, 0, "right"), (0, 1, "bottom"), (-1, 0, "left"))):
    LK.add(THORN_CROWNS + k, "thorn crown at the %s, circling as the Overgrowth turns" % name,
           offsetX=60 + dx * CROWN_RADIUS - CROWN_HALF, offsetY=48 + dy * CROWN_RADIUS - CROWN_HALF,
           type=THORN_POD, hp=30, basePattern=POD_THORNS, reloadDelay=100, fireDelay=90 + 25 * k,
           next=NEXT_ROW if k < 3 else 0, mode=LINK_RIGID, group=GROUP_BOSS_PARTS)
LK.add(FLAMES, "two fires breaking out anywhere on a wounded great plant (at each damage stage)", type=FLAME,
       links=1, spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, mode=LINK_MOVES_WITH_HEAD)

# --- shrapnel ------------------------------------------------------------------------------------

SP.add(EMBERS, "embers scattering, cooling from gold to red", xRange=40, xBase=20, yRange=40, yBase=20, zRange=20,
       zBase=5, gravity=6, runs=[("firstColour", shrapnel.colours("gold8", "orange6", "red5", "blood5"))],
       shapeRange=3, lifeRange=20, lifeBase=20, addScrollSpeed=1, count=10, cyclePeriod=5, drawGroup=IN_FRONT)
SP.add(LEAVES, "green chips of leaf and bark", xRange=36, xBase=18, yRange=36, yBase=18, zRange=20, zBase=5,
       gravity=8, runs=[("firstColour", shrapnel.colours("lime5", "green4", "olive3", "brown2"))], shapeRange=4,
       lifeRange=20, lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=7, drawGroup=IN_FRONT)
SP.add(BIG_BURST, "a great burst of burning sap, then leaf chips", xRange=70, xBase=35, yRange=70, yBase=35,
       zRange=30, zBase=10, gravity=6,
       runs=[("firstColour", shrapnel.colours("pale_yellow", "lime6", "orange6", "ember_red"))], shapeRange=4,
       lifeRange=30, lifeBase=20, addScrollSpeed=1, count=40, cyclePeriod=5, sparkle=4, next=LEAVES,
       drawGroup=IN_FRONT, glowRange=14, glowColour=index("flame"), glowBase=3)
SP.add(ASH_SMOKE, "slow ash smoke rising from a burning wreck", xRange=10, xBase=5, yRange=10, yBase=8, zRange=4,
       zBase=2, runs=[("firstColour", shrapnel.colours("warm5", "warm4", "warm3", "warm2"))], shapeRange=4,
       lifeRange=30, lifeBase=40, count=6, cyclePeriod=12)
SP.add(SPORE_DUST, "a puff of glowing spores", xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5,
       runs=[("firstColour", shrapnel.colours("lime7", "lime5", "green4", "green2"))], shapeRange=2, lifeRange=15,
       lifeBase=15, addScrollSpeed=1, count=16, cyclePeriod=4, sparkle=3, drawGroup=IN_FRONT, glowRange=12,
       glowColour=index("lime5"), glowBase=2)


def tables():
    """Level F adds its rows to the shared tables; it writes no file of its own."""
    return []
