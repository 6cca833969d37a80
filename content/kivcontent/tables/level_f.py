"""Level F's rows of every definition table: the fire garden's creatures, the Cinder Bloom and the Overgrowth.

Rows are numbered inside level F's blocks (tables/blocks.py): frames
350..399, thing types 123..131 and 360..379, shots 180..209, movement
240..279, rings 52..59, explosions 111..126, links 120..139, shrapnel
44..49. Each row's number is a constant here, so rows may name each other
in any order and the level script (levels/level_f.py) names them the same
way. The builders at the top (trains, go-to-and-wait steps, blast frames in
level F's words) are shared with level G's rows (tables/level_g.py); the
other shapes come from the row kit (tables/kit.py).

Delays are the Expert values: the engine scales them by skill.
"""
from kivcontent import sprites
from kivcontent.levels import level_f_sprites as spr
from kivcontent.tables import explosions, sound_slots
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AIM_SNAP, AT_SHIP, BRAKE, CENTRE, CLONE_PAIR_16, FOLLOW, GO_TO,
                                     HEADING_COPY_LEADER, IN_FRONT, KEEP, LIFE_COMMAND, LINK_COPY_LEADER, LINK_FREE,
                                     LINK_MOVES_WITH_HEAD, LINK_RIGID, LINK_SNAKE, MUZZLE_TURNS_AND_AIMS,
                                     NEVER_OFF_SCREEN, ONLY_FAR_BELOW, RANDOM_ANGLE, RANDOM_IN_BOX, ROTATE_OFF,
                                     ROTATE_ON, SCROLL, STEER_SHIP, STOP_FIRING, STORED_TARGET, UNROTATED, WAIT, Z_ZERO)
from kivcontent.tables.codes import CLONE_FAN_12_4_SLOW as CLONE_FAN4
from kivcontent.tables.codes import CLONE_SPRAY_6 as CLONE_SPRAY6
from kivcontent.tables.codes import CLONE_TRAIL_4 as CLONE_TRAIL4
from kivcontent.tables.codes import CLONE_TWO_BOOMERANGS as CLONE_BOOMERANGS
from kivcontent.tables.codes import TURN_MINUS_2R as TURN_DOWN_2R
from kivcontent.tables.codes import TURN_MINUS_4R as TURN_DOWN_4R
from kivcontent.tables.codes import TURN_PLUS_4R as TURN_UP_4R
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables import kit
from kivcontent.tables.kit import (CI, EX, LK, MV, SH, SP, TA, TD, F, Block, acts, aimed, alternating, armour,
                                   big_blast, bullet, burning_chain, direct, enemy, flash, flicker, glow, glowing, halo,
                                   launch, life_frame, medium_blast, particles, part, piece_ring, root,
                                   round_the_circle, serpent, shock_wave, stage_fires, steer, swim, tumbling,
                                   turn_to_ship)
from kivcontent.tables.kit import CHIP_SCATTER, GLOWING_SPARKS, GREAT_BURST, SMOKE_PLUME
from kivcontent.tables.kit import shows as decoration

GOTO_X_WIDE, GOTO_X_INNER = 888, 889  # go-to x codes: 350 and 50 by turns, 225 and 100 by turns
GOTO_Y_HIGH, GOTO_Y_LOW = 888, 889  # go-to y codes: 96 and 72 by turns, 136 and 72 by turns


# --- the looks of level F's and level G's steps ---------------------------------------------------

def train(first, comment, side, shot):
    """Three steps from the top corner of one side (1 left, -1 right): in and braking, a hold that fires,
    leaving up and away; returns the first row."""
    return kit.in_hold_out(first, ("%s: in down and across, braking to a stop over 60 ticks" % comment,
                                   "%s: hold for 70 ticks, firing" % comment,
                                   "%s: leave up and away, firing no more" % comment),
                           (60, dict(vx=15 * side, vy=20, ax=-25 * side, ay=-33)), (70, dict(fire=shot)),
                           dict(vx=5 * side, vy=-5, ax=40 * side, ay=-25, maxSpeed=30))


def go_to_and_wait(first, comment, point, then, speed=-50, delay=2):
    """A go-to that brakes to a stop at the point (x, y: places or the engine's alternating codes), and a wait
    step that hands over to `then` once the thing is there. A coded point is stored by the go-to, and the
    wait step then reads the stored one."""
    x, y = point
    coded = x >= GOTO_X_WIDE
    kit.go_to(first, "%s: fly to the point (%d, %d), braking to a stop there" % (comment, x, y), point, delay,
              speed=speed)
    return kit.wait_at(first + 1, "%s: wait until it is there" % comment, delay, then,
                       vx=STORED_TARGET if coded else x, vy=y)


def blast_frames(first, sprite, comment):
    """Four frames of a big blast (swelling, full, cooling, smoke), the last one removing the piece."""
    return kit.blast_frames(first, sprite, comment, last_note="")


# --- frames --------------------------------------------------------------------------------------

FR_MOTH = alternating(350, (("ember moth, wings spread", spr.MOTH, 6), ("ember moth, wings raised", spr.MOTH_FLAP, 6)),
                      box=(2, 2, 14, 14))
FR_POD = F.add(352, "seed pod", spr.POD, box=(2, 1, 18, 19))
FR_THORN_GUN = F.add(353, "thorn gun", spr.THORN_GUN, box=(3, 1, 15, 15))
FR_BEETLE = F.add(354, "cinder beetle", spr.BEETLE, box=(4, 1, 24, 25))
FR_WASP = F.add(355, "fire wasp", spr.WASP, box=(4, 2, 16, 18))
FR_SPITTER = alternating(356, (("lava spitter, mouth shut", spr.SPITTER, 50),
                               ("lava spitter, mouth open", spr.SPITTER_OPEN, 24)), box=(3, 3, 21, 21))
FR_VINE_HEAD = F.add(358, "vine serpent head", spr.VINE_HEAD, box=(3, 2, 17, 18))
# Vine knots copy the position of the part ahead; drawn 3 pixels in, a 14-pixel knot sits on the head's track.
FR_VINE_SEGMENT = F.add(359, "vine serpent knot", spr.VINE_SEGMENT, box=(1, 1, 13, 13), offset=(3, 3))
FR_VINE_SPACER = F.add(360, "vine spacer: invisible, keeps the knots apart", sprites.BLANK)
VINE_LIFE = 900
FR_VINE_ROOT = life_frame(361, "vine root: invisible, its life ends the serpent", sprites.BLANK, VINE_LIFE)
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
FR_FLAME = flicker(376, "fire on a wounded plant", spr.FLAME)  # 376, 377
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
root(VINE_ROOT, "vine root", FR_VINE_ROOT, VINE_BODY, "the serpent's links")
enemy(VINE_HEAD, "vine serpent head: leads its body, spits spore trails", FR_VINE_HEAD, 700, damage=8,
      offscreenRule=ONLY_FAR_BELOW)
acts(VINE_HEAD, "vine serpent head", FR_VINE_HEAD, explosions.LARGE, explosions.DROP_LARGE,
     sound_slots.EXPLOSION_MEDIUM, LEAVES)
armour(VINE_SEGMENT, "vine knot: thorny armour that hurts the ship, never hit", "vine knot", FR_VINE_SEGMENT, LEAVES)
decoration(VINE_SPACER, "vine spacer", FR_VINE_SPACER)
kit.boss(BLOOM, "Cinder Bloom, the mid-boss: two leaf guns, burns at its damage stages", "Cinder Bloom", FR_BLOOM,
         12, 24, (BLOOM_CHAIN, BIG_BURST, FR_BLOOM_WRECK, BLOOM_ENRAGED, BLOOM_SINK, SHOCKWAVE),
         linkRow=LEAF_GUNS, stageLinkRow=FLAMES, circleRow=BLOOM_HEART, drawOrderOffset=-3)
# A boss's parts are spawned with it above the field: they must not count as gone off-screen there.
enemy(LEAF_GUN, "leaf gun on the Cinder Bloom's arm", FR_LEAF_GUN, 400, depth=10, offscreenRule=NEVER_OFF_SCREEN)
acts(LEAF_GUN, "leaf gun", FR_LEAF_GUN, BLAST_MEDIUM, explosions.DROP_LARGE, sound_slots.EXPLOSION_MEDIUM, LEAVES,
     sound_slots.BOSS_HIT)
kit.boss(OVERGROWTH, "the Overgrowth, the boss: turns slowly (drawn unturned), four thorn crowns circle it",
         "the Overgrowth", FR_OVERGROWTH, 16, 32,
         (BOSS_CHAIN, BIG_BURST, FR_OVERGROWTH_WRECK, BOSS_FURY_MOVE, BOSS_SINK, SHOCKWAVE),
         linkRow=THORN_CROWNS, stageLinkRow=FLAMES, circleRow=BOSS_HALO, drawingKind=UNROTATED, drawOrderOffset=-3)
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
round_the_circle(aimed, BOSS_ROSE, "Overgrowth: a rose of sixteen embers round the circle, four times, then the spiral",
                 EMBER, 30, 130, extraBullets=15, repeats=4, reloadOrSound=40, queuedPattern=BOSS_SPIRAL,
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
turn_to_ship(THORN_AIM, "thorn gun")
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
swim(VINE_ENTER, ("vine head: swim down, starting to swing right", "vine head: swing left", "vine head: swing right"),
     (20, 17, 10), (40, -10))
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

flash(LAVA_FLASH, "orange flash at a mouth, 8 ticks", "orange6", 16)
halo(HEAT_HALO, "red heat flickering round a burning plant", "red4", 70, jitter=3)
halo(SPORE_GLOW, "lime glow round a seed pod", "lime4", 64)
# Centred rings stay put while their owner turns (an offset ring would circle with it).
glow(BOSS_HALO, "magenta halo round the Overgrowth's eye", (CENTRE, CENTRE), "magenta6", 90)
BLOOM_CORE = (40, 30)
glow(BLOOM_HEART, "fire flickering round the Cinder Bloom's heart", BLOOM_CORE, "orange6", 66, jitter=2)
shock_wave(SHOCKWAVE, "gold shock wave swelling from a dying giant", "gold8")

# --- explosions ----------------------------------------------------------------------------------

tumbling(LEAF_BURST, "four burning leaf scraps tumbling out", LEAF_BIT)
medium_blast(BLAST_MEDIUM, "three fireballs and a light shake, then leaf scraps", LEAF_BURST, EMBERS)
big_blast(BLAST_BIG, "one big blast with a shock wave, then a ring of fireballs", BLAST, SHOCKWAVE, BIG_BURST,
          BLAST_RING)
RING_PIECES = 8
piece_ring(BLAST_RING, "a ring of eight fireballs flung out, a heavy shake", RING_PIECES)
FIRE_LOOK = ((BLAST, types.FIREBALL), (BIG_BURST, ASH_SMOKE))  # the chains' big and small pieces and shrapnel
burning_chain(BLOOM_CHAIN, [0, 20, 40, 65, 100], ((50, 40), {0, 100}) + FIRE_LOOK, BLAST_RING)
burning_chain(BOSS_CHAIN, [0, 18, 40, 66, 110, 160], ((90, 70), {0, 110, 160}) + FIRE_LOOK, BLAST_BIG)
SEEDLING_HP = 2
launch(SEEDLING_LAUNCH, "two seedlings cast off from the Overgrowth's roots, diving at the ship", SEEDLING,
       SEEDLING_DIVE, SEEDLING_HP, spread=60, velocity=(-12, 12), vx_spread=24)

# --- links ---------------------------------------------------------------------------------------

for k, (side, x, delay) in enumerate((("left", 4, 110), ("right", 56, 140))):
    part(LEAF_GUNS + k, "the Bloom's %s leaf gun, on its arm" % side, LEAF_GUN, (x, 30), last=k == 1, hp=30,
         basePattern=LEAF_GUN_BURST, reloadDelay=70, fireDelay=delay, group=GROUP_MIDBOSS_PARTS)
# The serpent: knots with spacers between them, tail first, then the head that leads it.
serpent(VINE_BODY, (VINE_KNOTS, VINE_SPACERS, VINE_SEGMENT, VINE_SPACER, VINE_HEAD),
        ("vine knot %d (tail first)", "vine spacers between knot %d and the part ahead",
         "vine head: swims by its own steps, the body trails it"),
        dict(hp=22, moveRow=VINE_ENTER, basePattern=VINE_STREAM, reloadDelay=80, fireDelay=60))
# The thorn crowns sit round the Overgrowth's centre (60, 48) at 62 pixels and turn with it (rigid links).
CROWN_HALF = 13
CROWN_RADIUS = 62
for k, (dx, dy, name) in enumerate(((0, -1, "top"), (1, 0, "right"), (0, 1, "bottom"), (-1, 0, "left"))):
    LK.add(THORN_CROWNS + k, "thorn crown at the %s, circling as the Overgrowth turns" % name,
           offsetX=60 + dx * CROWN_RADIUS - CROWN_HALF, offsetY=48 + dy * CROWN_RADIUS - CROWN_HALF,
           type=THORN_POD, hp=30, basePattern=POD_THORNS, reloadDelay=100, fireDelay=90 + 25 * k,
           next=NEXT_ROW if k < 3 else 0, mode=LINK_RIGID, group=GROUP_BOSS_PARTS)
stage_fires(FLAMES, "two fires breaking out anywhere on a wounded great plant (at each damage stage)", FLAME)

# --- shrapnel ------------------------------------------------------------------------------------

particles(EMBERS, "embers scattering, cooling from gold to red", CHIP_SCATTER, ("gold8", "orange6", "red5", "blood5"),
          gravity=6, shapeRange=3, lifeBase=20, cyclePeriod=5)
particles(LEAVES, "green chips of leaf and bark", CHIP_SCATTER, ("lime5", "green4", "olive3", "brown2"), xRange=36,
          xBase=18, yRange=36, yBase=18, cyclePeriod=7)
glowing(BIG_BURST, "a great burst of burning sap, then leaf chips", GREAT_BURST,
        ("pale_yellow", "lime6", "orange6", "ember_red"), "flame", next=LEAVES)
particles(ASH_SMOKE, "slow ash smoke rising from a burning wreck", SMOKE_PLUME, ("warm5", "warm4", "warm3", "warm2"))
glowing(SPORE_DUST, "a puff of glowing spores", GLOWING_SPARKS, ("lime7", "lime5", "green4", "green2"), "lime5",
        lifeBase=15, count=16, cyclePeriod=4)


def tables():
    """Level F adds its rows to the shared tables; it writes no file of its own."""
    return []
