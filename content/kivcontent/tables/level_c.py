"""Level C's rows of every definition table: the glass reef's creatures, the nautilus and the prism sentinel.

Numbered inside level C's blocks (tables/blocks.py): frames 200..249, thing
types 69..80 (script-spawned) and 300..319, shots 90..119, movement
120..159, rings 28..35, explosions 54..69, links 60..79, shrapnel 26..31.
The row builders are level B's (fly-in steps, aiming runs, boss entries,
the burning chain, the serpent, riding parts); level A's serpent spacer and
big blast are reused.

Skill scaling happens in the engine: delays are written as the Expert values.
"""
from kivcontent.levels import level_c_sprites as spr
from kivcontent.tables import explosions, kit, sound_slots
from kivcontent.tables import level_a as rows_a
from kivcontent.tables.codes import (CENTRE, CLONE_FASTER, CLONE_PAIR_32, CLONE_STEEP, CLONE_TWO_BOOMERANGS, CLONE_WIDE,
                                     IN_FRONT, KEEP, LINK_MOVES_WITH_HEAD, LINK_RIGID, ONLY_FAR_BELOW, RANDOM_ANGLE,
                                     RANDOM_IN_BOX, ROTATE_ON, SCROLL, SCROLLS_WITH_GROUND, STOP_FIRING,
                                     TRANSLUCENT_DRAWING, Z_ZERO)
from kivcontent.tables.codes import CLONE_FAN_16_32 as CLONE_SPREAD_16_32
from kivcontent.tables.codes import CLONE_SLOW_FAST, CLONE_TRAIL_6 as CLONE_TRAIL
from kivcontent.tables.codes import TURN_MINUS_4R, TURN_PLUS_8R
from kivcontent.tables.common import NEXT_ROW
from kivcontent.tables.kit import (CI, EX, LK, MV, SP, TA, TD, F, acts, aimed, armour, blast_frames, bullet, decoration,
                                   direct, enemy, flash, flicker, glow, glowing, halo, launch, life_frame, medium_blast,
                                   one_piece, particles, piece_ring, root, shock_wave, shows, stage_fires, tumbling)
from kivcontent.tables.kit import GLITTER, GREAT_BURST, SMOKE_PLUME
from kivcontent.tables.level_b import aiming_run, boss_entry, burning_chain, fly_in_hold_out, part, tracking

# --- frames -------------------------------------------------------------------------------------

FR_JELLY = F.add(200, "glass jelly", spr.JELLY, box=(2, 1, 18, 14))
FR_FISH = F.add(201, "prism fish", spr.FISH, box=(2, 2, 14, 14))
FR_URCHIN = F.add(202, "shard urchin", spr.URCHIN, box=(4, 4, 18, 18))
FR_RAY = F.add(203, "crystal ray", spr.RAY, box=(4, 6, 24, 22))
FR_SPIRE = F.add(204, "reef spire", spr.SPIRE, box=(2, 4, 22, 27))
FR_EEL_HEAD = F.add(205, "glass eel head", spr.EEL_HEAD, box=(3, 2, 17, 18))
FR_EEL_RING = F.add(206, "glass eel bead", spr.EEL_RING, box=(1, 1, 15, 15), offset=(2, 2))
FR_SPINNER = F.add(207, "spinner core", spr.SPINNER, box=(3, 3, 17, 17))
FR_ARM = F.add(208, "spinner arm shard", spr.ARM, box=(1, 1, 11, 11))
FR_NAUTILUS = F.add(209, "nautilus (mid-boss)", spr.NAUTILUS, box=(10, 6, 74, 60))
FR_NAUTILUS_WRECK = F.add(210, "nautilus wreck while it shatters, then gone", spr.NAUTILUS_WRECK, duration=130)
FR_POLYP = F.add(211, "nautilus polyp", spr.POLYP, box=(3, 2, 21, 22))
FR_SENTINEL = F.add(212, "prism sentinel (boss)", spr.SENTINEL, box=(24, 8, 100, 88))
FR_SENTINEL_WRECK = F.add(213, "sentinel wreck while it shatters, then gone", spr.SENTINEL_WRECK, duration=200)
FR_PRISM = F.add(214, "sentinel prism", spr.PRISM, box=(4, 4, 26, 26))
FR_SHARD = F.add(215, "glass shard bullet", spr.SHARD, box=(1, 1, 5, 9))
FR_PEARL = F.add(216, "pearl bullet", spr.PEARL, box=(1, 1, 7, 7))
FR_CHIP = F.add(217, "glass splinter, then removed", spr.CHIP, duration=45)
FR_MITE = F.add(218, "glass mite", spr.MITE, box=(1, 1, 11, 11))
FR_FLARE = blast_frames(219, spr.FLARE, "shatter flare",
                        ((4, "swelling"), (5, "full"), (6, "cooling"), (8, "sparkles")))  # 219..222
FR_CRACK = flicker(224, "glowing crack on a wounded crystal", spr.CRACK, 7, "glowing crack, flickered")

# --- row numbers of the other tables -------------------------------------------------------------

JELLY, FISH, URCHIN, RAY, SPIRE, EEL, SPINNER, NAUTILUS, SENTINEL = range(69, 78)
EEL_HEAD, EEL_RING, ARM, POLYP, PRISM, SHARD, PEARL, CHIP, MITE, FLARE, CRACK = range(300, 311)

SHARD_AIMED, JELLY_RING, FISH_SHOT, URCHIN_BURST, RAY_CLONES, SPIRE_SPREAD, SPINNER_SPIRAL = range(90, 97)
NAUT_VOLLEY, NAUT_FAN, NAUT_FURY, NAUT_BOOMERANGS, POLYP_SHOT = range(97, 102)
SENT_VOLLEY, SENT_LANCE, SENT_FURY, SENT_FURY_FAN, PRISM_BEAM, EEL_STREAM = range(102, 108)

SCHOOL_L, SCHOOL_R, JELLY_LINE, RAY_AIM = 120, 123, 126, 129  # three rows each; the ray's run is 132
URCHIN_DRIFT, SPINNER_DRIFT, EEL_ENTER, EEL_SWING_L, EEL_SWING_R = 133, 134, 135, 136, 137
NAUT_ENTER, NAUT_ENGAGE, NAUT_TRACK, NAUT_ENRAGED, NAUT_TRACK_FAST, WRECK_SINK = 138, 140, 141, 142, 143, 144
SENT_ENTER, SENT_ENGAGE, SENT_TRACK, SENT_LAUNCH, SENT_FURY_MOVE, SENT_FURY_LAUNCH = 145, 147, 148, 149, 150, 151
SPIRE_RISE = 152
MITE_AIM = RAY_AIM

GLASS_FLASH, URCHIN_HALO, SENTINEL_GLOW, CYAN_SHOCK, JELLY_GLOW = 28, 29, 30, 31, 32

SHATTER_SMALL, SHATTER_MEDIUM, CHIP_BURST, FLARE_RING, MITE_LAUNCH = 54, 55, 56, 57, 58
NAUT_CHAIN = 59  # 59..63
SENT_CHAIN = 64  # 64..69

SPINNER_ARMS = 71  # 71, 72
NAUT_POLYPS = 73  # 73, 74
SENT_PRISMS = 75  # 75..77
CRACKS = 78

GLASS_SPARKS, BUBBLES, BIG_SHATTER, SILT = 26, 27, 28, 29

GROUP_WAVE = rows_a.GROUP_WAVE
GROUP_MIDBOSS, GROUP_MIDBOSS_PARTS, GROUP_BOSS, GROUP_BOSS_PARTS = 10, 11, 20, 21

# --- thing types and their actions ---------------------------------------------------------------

GLASS_HIT = sound_slots.ARMOUR_HIT
SHATTER = sound_slots.SLOT["shatter"]


def creature(number, comment, frame, score, blast=SHATTER_SMALL, drop=explosions.DROP_MAYBE, sound=SHATTER,
             debris=GLASS_SPARKS, hit=sound_slots.ENEMY_HIT, actions_cells=None, **cells):
    """A creature of the reef with its actions: it shatters into a flare, sparks and maybe a pickup."""
    enemy(number, comment, frame, score, **cells)
    acts(number, comment, frame, blast, drop, sound, debris, hit, **(actions_cells or {}))


creature(JELLY, "glass jelly: drifts in lines, rings of pearls; drawn translucent", FR_JELLY, 150, depth=8,
         drawingKind=TRANSLUCENT_DRAWING, circleRow=JELLY_GLOW)
creature(FISH, "prism fish: schools that swim in, pause and leave", FR_FISH, 100, depth=6)
creature(URCHIN, "shard urchin: sinks slowly, bursts of shards with a turning ring", FR_URCHIN, 250, damage=8,
         depth=12, circleRow=URCHIN_HALO)
creature(RAY, "crystal ray: turns at the ship, spreads of cloned shards, then a dive", FR_RAY, 220, depth=8)
creature(SPIRE, "reef spire: grows on the reef floor, fans of pearls", FR_SPIRE, 320, damage=8, depth=16,
         scrollDrift=SCROLLS_WITH_GROUND, offscreenRule=ONLY_FAR_BELOW, blast=SHATTER_MEDIUM, hit=GLASS_HIT)
creature(SPINNER, "spinner: a turning core whose two shard arms stay rigid about it", FR_SPINNER, 400, damage=8,
         depth=12, linkRow=SPINNER_ARMS, blast=SHATTER_MEDIUM, hit=GLASS_HIT)
creature(NAUTILUS, "nautilus, the mid-boss: two polyps, cracks at its damage stages", FR_NAUTILUS, 999, damage=12,
         depth=24, linkRow=NAUT_POLYPS, stageLinkRow=CRACKS, trackLayer=1, drawOrderOffset=-3, blast=NAUT_CHAIN,
         drop=explosions.DROP_SHOWER, sound=sound_slots.EXPLOSION_LARGE, debris=BIG_SHATTER, hit=sound_slots.BOSS_HIT,
         actions_cells=dict(deathFrame=FR_NAUTILUS_WRECK, stageTwoMove=NAUT_ENRAGED, dyingMove=WRECK_SINK,
                            deathCircle=CYAN_SHOCK))
creature(SENTINEL, "prism sentinel, the boss: three prisms, cracks at its damage stages", FR_SENTINEL, 999,
         damage=16, depth=32, linkRow=SENT_PRISMS, stageLinkRow=CRACKS, circleRow=SENTINEL_GLOW, drawOrderOffset=-3,
         blast=SENT_CHAIN, drop=explosions.DROP_SHOWER, sound=sound_slots.EXPLOSION_LARGE, debris=BIG_SHATTER,
         hit=sound_slots.BOSS_HIT,
         actions_cells=dict(deathFrame=FR_SENTINEL_WRECK, stageTwoMove=SENT_FURY_MOVE, dyingMove=WRECK_SINK,
                            deathCircle=CYAN_SHOCK))
# The glass eel trails no beads: it glides down in threes (the script's type, so it takes the number the
# chain's root had).
creature(EEL, "glass eel: glides down in threes, strings of shards", FR_EEL_HEAD, 800, damage=8,
         blast=SHATTER_MEDIUM, drop=explosions.DROP_LARGE)
armour(ARM, "spinner arm shard: armour that hurts the ship", "spinner arm shard", FR_ARM, GLASS_SPARKS, -SHATTER,
       GLASS_HIT)
creature(POLYP, "nautilus polyp", FR_POLYP, 500, damage=10, depth=16, blast=SHATTER_MEDIUM, drop=explosions.DROP_LARGE,
         hit=GLASS_HIT)
creature(PRISM, "sentinel prism", FR_PRISM, 700, damage=10, depth=16, blast=SHATTER_MEDIUM, drop=explosions.DROP_LARGE,
         hit=sound_slots.BOSS_HIT)
bullet(SHARD, "glass shard bullet", FR_SHARD, 4)
bullet(PEARL, "pearl bullet", FR_PEARL, 5)
shows(CHIP, "glass splinter piece", FR_CHIP)
creature(MITE, "glass mite shed by the sentinel", FR_MITE, 100, depth=6)
shows(FLARE, "shatter flare piece", FR_FLARE)
shows(CRACK, "glowing crack on a wounded crystal", FR_CRACK, "glowing crack", drawOrderOffset=1)

# --- shot patterns -------------------------------------------------------------------------------

aimed(SHARD_AIMED, "one shard at the ship every 50 ticks", SHARD, 50, 75, soundOrModifier=sound_slots.ENEMY_SHOT)
direct(JELLY_RING, "a ring of eight pearls that turns every volley", PEARL, 60, 12, turnPerBullet=32, extraBullets=7,
       turnStep=13)
aimed(FISH_SHOT, "a shard at the ship with a steeper clone, every 70 ticks", SHARD, 70, 70,
      soundOrModifier=CLONE_STEEP)
direct(URCHIN_BURST, "ten shards round the urchin, the turn growing as the repeats run out", SHARD, 14, 13,
       turnPerBullet=26, extraBullets=9, repeats=4, reloadOrSound=100, soundOrModifier=TURN_PLUS_8R)
aimed(RAY_CLONES, "a shard at the ship with clones 16 and 32 to either side", SHARD, 30, 60, repeats=1,
      reloadOrSound=160, soundOrModifier=CLONE_SPREAD_16_32)
aimed(SPIRE_SPREAD, "three pearls fanned at the ship, each with a slower and a faster clone", PEARL, 90, 85,
      baseTurn=-16, turnPerBullet=16, extraBullets=2, soundOrModifier=CLONE_SLOW_FAST)
direct(SPINNER_SPIRAL, "four shards from the spinner, the turn winding back as the repeats run out", SHARD, 10, 14,
       turnPerBullet=64, extraBullets=3, repeats=12, reloadOrSound=70, soundOrModifier=TURN_MINUS_4R)
direct(NAUT_VOLLEY, "nautilus volley part 1: a turning ring of twelve pearls, then part 2 at once", PEARL, 0, 11,
       nextRow=NAUT_FAN, turnPerBullet=21, extraBullets=11, turnStep=6)
aimed(NAUT_FAN, "nautilus volley part 2: five shards fanned at the ship, a flash", SHARD, 75, 65, nextRow=NAUT_VOLLEY,
      baseTurn=-20, turnPerBullet=10, extraBullets=4, ring=-GLASS_FLASH, soundOrModifier=sound_slots.ENEMY_HEAVY_SHOT)
direct(NAUT_FURY, "nautilus fury: a fast three-way spiral, 30 volleys, then the boomerangs", SHARD, 7, 16,
       turnPerBullet=85, extraBullets=2, turnStep=9, repeats=30, reloadOrSound=40, queuedPattern=NAUT_BOOMERANGS)
aimed(NAUT_BOOMERANGS, "nautilus fury: pearls at the ship whose two clones fly back, then the spiral", PEARL, 24, 80,
      repeats=4, reloadOrSound=40, queuedPattern=NAUT_FURY, soundOrModifier=CLONE_TWO_BOOMERANGS)
aimed(POLYP_SHOT, "polyp: a pair of shards at the ship", SHARD, 55, 70, baseTurn=-5, turnPerBullet=10, extraBullets=1,
      soundOrModifier=sound_slots.ENEMY_SHOT)
direct(SENT_VOLLEY, "sentinel volley part 1: a turning ring of fourteen shards, then part 2 at once", SHARD, 0, 12,
       nextRow=SENT_LANCE, turnPerBullet=18, extraBullets=13, turnStep=5)
aimed(SENT_LANCE, "sentinel volley part 2: a pearl at the ship with clones 32 to either side", PEARL, 50, 80,
      nextRow=SENT_VOLLEY, reloadOrSound=-sound_slots.ENEMY_HEAVY_SHOT, soundOrModifier=CLONE_PAIR_32)
direct(SENT_FURY, "sentinel fury part 1: a turning ring of sixteen pearls with a flash, then part 2 at once", PEARL,
       0, 10, nextRow=SENT_FURY_FAN, turnPerBullet=16, extraBullets=15, turnStep=4, ring=-GLASS_FLASH)
aimed(SENT_FURY_FAN, "sentinel fury part 2: seven shards at the ship, each with a faster clone", SHARD, 50, 65,
      nextRow=SENT_FURY, baseTurn=-24, turnPerBullet=8, extraBullets=6, soundOrModifier=CLONE_FASTER)
direct(PRISM_BEAM, "prism: a fixed fan of three shards, each with a wide clone", SHARD, 70, 20, baseTurn=-12,
       turnPerBullet=12, extraBullets=2, soundOrModifier=CLONE_WIDE)
aimed(EEL_STREAM, "glass eel: a shard at the ship with six clones strung out along its path", SHARD, 85, 75,
      soundOrModifier=CLONE_TRAIL)

# --- movement ------------------------------------------------------------------------------------

fly_in_hold_out(SCHOOL_L, "fish school from the left", (50, 20, 22, -40, -44), 60, (10, 6, 50, 20, 35), fire=FISH_SHOT)
fly_in_hold_out(SCHOOL_R, "fish school from the right", (50, -20, 22, 40, -44), 60, (-10, 6, -50, 20, 35),
                fire=FISH_SHOT)
fly_in_hold_out(JELLY_LINE, "jelly line", (80, 0, 16, 0, -20), 130, (0, -3, 0, -20, 20), fire=JELLY_RING)
aiming_run(RAY_AIM, "ray", 3, 25, 40, 35, 55, ticks=8)
MV.add(URCHIN_DRIFT, "urchin: sink slowly, turning", vy=5, spin=12)
MV.add(SPINNER_DRIFT, "spinner: sink slowly, its arms wheeling", vy=6, spin=30)
kit.surfacing(EEL_ENTER, "glass eel", 140, EEL_STREAM)
boss_entry(NAUT_ENTER, "nautilus", (158, 40), 100)
MV.add(NAUT_ENGAGE, "nautilus: open fire", delay=1, next=NEXT_ROW, fire=NAUT_VOLLEY)
tracking(NAUT_TRACK, "nautilus", 60, 850, 10, NAUT_TRACK)
tracking(NAUT_ENRAGED, "nautilus at its last stage: its fury, steering harder", 45, 880, 16, NEXT_ROW, fire=NAUT_FURY)
tracking(NAUT_TRACK_FAST, "nautilus at its last stage", 45, 880, 16, NAUT_TRACK_FAST)
MV.add(WRECK_SINK, "wreck: sink slowly", vy=3, ay=5, maxSpeed=10)
boss_entry(SENT_ENTER, "prism sentinel", (138, 20), 120)
MV.add(SENT_ENGAGE, "prism sentinel: open fire", delay=1, next=NEXT_ROW, fire=SENT_VOLLEY)
tracking(SENT_TRACK, "prism sentinel", 90, 830, 7, NEXT_ROW)
tracking(SENT_LAUNCH, "prism sentinel, shedding two mites", 90, 830, 7, SENT_TRACK, explosionRow=MITE_LAUNCH)
tracking(SENT_FURY_MOVE, "prism sentinel at its last stage: its fury, steering harder", 70, 860, 12, NEXT_ROW,
         fire=SENT_FURY)
tracking(SENT_FURY_LAUNCH, "prism sentinel at its last stage, shedding mites", 70, 860, 12, SENT_FURY_MOVE,
         explosionRow=MITE_LAUNCH)
MV.add(SPIRE_RISE, "spire: take root and start its fans of pearls", fire=SPIRE_SPREAD)

# --- rings ---------------------------------------------------------------------------------------

flash(GLASS_FLASH, "white-cyan flash at a muzzle, 8 ticks", "cyan8")
halo(URCHIN_HALO, "violet halo flickering round an urchin", "violet5", 66)
SENTINEL_HEART = (62, 44)
glow(SENTINEL_GLOW, "rose glow round the sentinel's heart", SENTINEL_HEART, "rose6", 110)
shock_wave(CYAN_SHOCK, "cyan shock wave swelling from a shattering beast", "cyan8")
halo(JELLY_GLOW, "soft cyan glow round a jelly", "cyan6", 54, jitter=2)

# --- explosions ----------------------------------------------------------------------------------

one_piece(SHATTER_SMALL, "one shatter flare", FLARE)
medium_blast(SHATTER_MEDIUM, "three flares and a light shake, then splinters", CHIP_BURST, BUBBLES, FLARE)
tumbling(CHIP_BURST, "four glass splinters tumbling out", CHIP)
FLARE_RING_PIECES = 8
piece_ring(FLARE_RING, "a ring of eight flares flung out, a heavy shake", FLARE_RING_PIECES, FLARE)
MITE_HP = 3
launch(MITE_LAUNCH, "two mites shed by the sentinel, turning toward the ship", MITE, MITE_AIM, MITE_HP)
burning_chain(NAUT_CHAIN, [0, 16, 34, 54, 78], (56, 42), {0, 78}, FLARE_RING, rows_a.BLAST, FLARE, SILT, BIG_SHATTER)
burning_chain(SENT_CHAIN, [0, 18, 38, 62, 94, 150], (92, 72), {0, 94, 150}, FLARE_RING, rows_a.BLAST, FLARE, SILT,
              BIG_SHATTER)

# --- links ---------------------------------------------------------------------------------------

ARM_REACH = 18
for k, side in enumerate((-1, 1)):
    LK.add(SPINNER_ARMS + k, "spinner's %s arm, rigid about the core as it turns" % ("left" if side < 0 else "right"),
           offsetX=4 + side * ARM_REACH, offsetY=4, type=ARM, hp=999, next=NEXT_ROW if k == 0 else 0, mode=LINK_RIGID,
           orientation=1)
part(NAUT_POLYPS, "the nautilus's left polyp", POLYP, (-8, 34), 30, POLYP_SHOT, 60, 90, GROUP_MIDBOSS_PARTS)
part(NAUT_POLYPS + 1, "the nautilus's right polyp", POLYP, (68, 34), 30, POLYP_SHOT, 60, 120, GROUP_MIDBOSS_PARTS,
     last=True)
PRISM_SIZE = 30
part(SENT_PRISMS, "the sentinel's left prism", PRISM, (-4, 40), 36, PRISM_BEAM, 60, 80, GROUP_BOSS_PARTS)
part(SENT_PRISMS + 1, "the sentinel's right prism", PRISM, (124 + 4 - PRISM_SIZE, 40), 36, PRISM_BEAM, 60, 105,
     GROUP_BOSS_PARTS)
part(SENT_PRISMS + 2, "the sentinel's lower prism", PRISM, (62 - PRISM_SIZE // 2, 70), 48, PRISM_BEAM, 70, 130,
     GROUP_BOSS_PARTS, last=True)
stage_fires(CRACKS, "two glowing cracks opening anywhere on the crystal (at each damage stage)", CRACK)

# --- shrapnel ------------------------------------------------------------------------------------

particles(GLASS_SPARKS, "glittering glass dust", GLITTER, ("white", "cyan8", "cyan6", "violet4"), lifeBase=14,
          cyclePeriod=4)
BUBBLE_RISE = dict(xRange=20, xBase=10, yRange=20, yBase=24, zRange=10, zBase=5, shapeRange=4, lifeRange=20,
                   lifeBase=20, count=10, cyclePeriod=6, drawGroup=IN_FRONT)
particles(BUBBLES, "a rush of bubbles rising", BUBBLE_RISE, ("ice7", "cyan7", "ice6", "cyan5"))
glowing(BIG_SHATTER, "a great burst of glass and light, then bubbles", GREAT_BURST,
        ("white", "cyan8", "violet6", "violet3"), "cyan8", gravity=5, next=BUBBLES)
particles(SILT, "slow silt stirred up by a wreck", SMOKE_PLUME, ("ice5", "ice4", "dusk4", "dusk3"))


def tables():
    """Level C adds its rows to the shared tables; it writes no file of its own."""
    return []
