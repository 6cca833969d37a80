"""Level F, "Cinder Gardens of Vael": terraced gardens grown over a lava plain, their creatures, two great plants.

Four layers, back to front: the lava plain (near depth -150, rivers that
glow and shimmer through a wave effect), the garden terraces (-32; they
carry the script), the basalt crags (1 down to -16: a depth range holding
0, so their solid tiles burn the ship) and the ash that drifts overhead
(64, translucent). The plain and the ash repeat a pattern and loop, seeking
back to a marker row as level A's space does; the terraces and the crags
are long maps laid out here from the stage plan, the crags in a few
stretches at the field's edges, never where a boss holds the field.

The script: waves that fly in, pause and leave; the Cinder Bloom halts the
terraces while the lava and ash keep moving; its death releases them, gives
the "Get Ready!" banner and brings the second tune back, a stretch of
faster scrolling follows (opcode 2 easing to a new target), and the
Overgrowth's death ends the level (opcode 250). Script byte 250 marks where
a boss run begins; the rows after it start the boss music and the boss.

The grid mask (neighbours_mask) serves level G too.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_f_tiles as pictures
from kivcontent.levels.script import BLENDING, BLENDING_VALUE, EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (SECOND_TUNE_LABEL, Stage, clear_the_field, defeat_then_second_tune,
                                         final_defeat, halt_for, loop_records, neighbours, scroll_speed,
                                         timed_sequences, waves_of)
from kivcontent.tables import level_f as rows

FOLDER = "levelF"
INDEX = 5
TITLE = "Cinder Gardens of Vael"
# The tiles toned down under the bullets: the glowing lava rivers are bright (readability.py).
TILE_DIM = 0.42
SIDEBAR = "png/system/sidebar_hell1.png"  # the engine's fixed choice for level 5
MUSIC = {"stage": "mod/levelF.xm", "second": "mod/levelF1.xm", "boss": "mod/boss06.xm"}
SECOND_TUNE = 1  # mod/levelF1.xm
BOSS_TUNE = 6  # mod/boss06.xm
WIDTH = 10  # tiles of 40 pixels: the 400-pixel world
T = pictures.T

LAVA, GARDEN, CRAGS, ASH = 0, 1, 2, 3  # layer numbers: level/levelF/levelFmap<n>.dat
HEADERS = {
    LAVA: formats.MapHeader(-150, -190, T, WIDTH, thing_test=1),
    GARDEN: formats.MapHeader(-32, -64, T, WIDTH),
    CRAGS: formats.MapHeader(1, -16, T, WIDTH),
    ASH: formats.MapHeader(64, 48, T, WIDTH, thing_test=1, drift_tenths=3),
}
LOOP_PATTERNS = {LAVA: (32, 2), ASH: (24, 3)}  # rows of the pattern, patterns between marker and loop row
LOOP_LABELS = {LAVA: "loop_lava", ASH: "loop_ash"}
HALT_RATES = {LAVA: 3, ASH: 8}  # while a boss holds the terraces still: each layer's own rate in tenths
STAGE_SPEED = 10  # speed code: 1.0 pixel a tick
RAPIDS_SPEED = 17
WAVE_AMPLITUDE = (0, 2, 40)  # lava shimmer: start offset, speed, spring x 0.01 (about 5 pixels either way)
EFFECT_WAVE = EFFECT["wave"]
BLEND_MASKED = BLENDING["masked"]  # BLENDING_VALUE, the eighth effect value, chooses the blending

GARDEN_ROWS = 152
# Crag stretches in garden rows (the crags scroll faster, so their own rows are scaled); no crag is in view
# at rows 49..62 and 108..123, where the bosses hold the field.
CRAG_STRETCHES = [(19, 27), (65, 74), (98, 105)]


def depth_ratio(near, reference):
    """How many rows a layer of near depth `near` passes while one of `reference` passes one."""
    return (256.0 - reference) / (256.0 - near)


# --- level F's script ----------------------------------------------------------------------------

wave = waves_of(rows.GROUP_WAVE)


def moths(side, copies=5):
    x, move = (40, rows.MOTH_L) if side == "left" else (344, rows.MOTH_R)
    return wave(rows.MOTH, x, -16, 2, move, copies=copies, copySpacing=16)


def thorn_guns(x, copies, step_x):
    return wave(rows.THORN_GUN, x, -20, 5, rows.THORN_AIM, copies=copies, stepX=step_x,
                basePattern=rows.THORN_FAN, fireDelay=40, reloadDelay=90)


def wasps(x, copies, step_x):
    return wave(rows.WASP, x, -20, 3, rows.WASP_IN, copies=copies, stepX=step_x, copySpacing=12)


def beetles(x, copies, step_x):
    return wave(rows.BEETLE, x, -28, 14, rows.BEETLE_SWAY_L, copies=copies, stepX=step_x,
                basePattern=rows.BEETLE_FAN, fireDelay=50, reloadDelay=60)


def pods(copies):
    return wave(rows.POD, 180, -20, 8, rows.POD_IN, copies=copies, copySpacing=50)


def spitters(x, copies, step_x):
    return wave(rows.SPITTER, x, -24, 10, copies=copies, stepX=step_x, basePattern=rows.SPITTER_LOB, fireDelay=60,
                reloadDelay=100)


# (garden row, label, comment, steps) of the waves; the bosses and markers are added around them.
def waves():
    return [
        (8, "moths_left", "six ember moths from the top left: in, hold, out", [moths("left")]),
        (12, "moths_right", "six ember moths from the top right: in, hold, out", [moths("right")]),
        (16, "pods", "two seed pods drift in, swirl spores and sink away", [pods(1)]),
        (21, "thorn_guns", "three thorn guns rooted in the terraces", [thorn_guns(80, 2, 120)]),
        (26, "wasps", "four fire wasps: hover, turn, dive", [wasps(70, 3, 80)]),
        (31, "beetles", "two cinder beetles and moths from the left", [beetles(90, 1, 200), moths("left", 3)]),
        (36, "vine_left", "a vine serpent from the left", [spawn(rows.VINE_ROOT, 90, -24, hp=999)]),
        (41, "spitters", "three lava spitters and a seed pod", [spitters(60, 2, 130), pods(0)]),
        (46, "wasps_guns", "wasps and thorn guns", [wasps(100, 2, 100), thorn_guns(40, 1, 300)]),
        (50, "moths_both", "moths from both sides", [moths("left", 4), moths("right", 4)]),
        (62, "rapids", "the lava rapids: the terraces speed up", [scroll_speed(RAPIDS_SPEED)]),
        (64, "b_beetles", "beetles and thorn guns", [beetles(60, 2, 130), thorn_guns(120, 1, 160)]),
        (68, "b_wasps", "six wasps", [wasps(40, 5, 64)]),
        (72, "b_pods", "three seed pods", [pods(2)]),
        (76, "vine_right", "a vine serpent from the right", [spawn(rows.VINE_ROOT, 290, -24, hp=999)]),
        (80, "b_spitters", "spitters and moths", [spitters(100, 1, 200), moths("right", 5)]),
        (84, "calm", "the terraces slow to their pace again", [scroll_speed(STAGE_SPEED)]),
        (86, "b_guns_wasps", "four thorn guns and wasps", [thorn_guns(40, 3, 100), wasps(160, 1, 80)]),
        (90, "b_beetles_3", "three beetles", [beetles(50, 2, 140)]),
        (94, "b_mixed", "moths from both sides and pods", [moths("left", 4), moths("right", 4), pods(1)]),
        (98, "b_wasps_4", "four wasps", [wasps(60, 3, 90)]),
        (102, "b_vine", "a last vine serpent and moths", [spawn(rows.VINE_ROOT, 200, -24, hp=999),
                                                         moths("left", 3)]),
        (106, "b_spitters_guns", "spitters and thorn guns", [spitters(80, 1, 220), thorn_guns(150, 1, 90)]),
        (110, "b_beetle_pods", "beetles and seed pods", [beetles(120, 1, 150), pods(1)]),
    ]


FIGHT_ROWS = (55, 57, 114, 116, 118)  # the rows of FIGHT_LABELS
FIGHT_COMMENTS = ("the Cinder Bloom stirs: stragglers destroyed, a siren, the second tune",
                  "the Cinder Bloom: spawn, gauge, halt",
                  "the Bloom's death script: release, the banner, the second tune again",
                  "the Overgrowth wakes: stragglers destroyed, a siren, the boss tune, the pace",
                  "the Overgrowth: spawn, gauge, halt",
                  "the Overgrowth's death script: release for the fly-out, the final boss defeated")


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the terraces: stage speed 1.0, ash through trans 128, the lava shimmers",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANSLUCENCY["trans128"]),
                step("layerEffect", c1=LAVA, c2=0, c3=EFFECT_WAVE, c4=WAVE_AMPLITUDE[0], c5=WAVE_AMPLITUDE[1],
                     c6=WAVE_AMPLITUDE[2], **{"c%d" % (4 + BLENDING_VALUE): BLEND_MASKED})])
    loop_records(s, LOOP_LABELS)
    plan = timed_sequences(s, waves())
    plan[0] = "setup"
    fight_records(s, rows, (INDEX, SECOND_TUNE, BOSS_TUNE), (STAGE_SPEED, HALT_RATES), FIGHT_COMMENTS,
                  [(rows.BLOOM, 160, -64, 100, rows.BLOOM_ENTER), (rows.OVERGROWTH, 140, -100, 200, rows.BOSS_ENTER)])
    plan.update(zip(FIGHT_ROWS, FIGHT_LABELS))
    return s, plan


# The two fights (shared with level G): the mid-boss halts the main layer to the second tune, its death gives
# the banner and brings the second tune back; the boss-run entry; the boss to the boss tune at the stage pace.
FIGHT_LABELS = ("midboss_warning", "midboss", "boss_run_entry", "boss_warning", "boss")


def fight_records(s, level_rows, tunes, pace, comments, bosses):
    """The fights' records. level_rows: the level's table module (its groups); tunes: (level, second tune, boss
    tune); pace: (stage speed, halt rates); comments: the six sequences'; bosses: (thing type, x, y, hit
    points, move row) of the mid-boss and the boss."""
    index, second_tune, boss_tune = tunes
    speed, rates = pace
    (mid_type, mid_x, mid_y, mid_hp, mid_move), (boss_type, boss_x, boss_y, boss_hp, boss_move) = bosses
    s.sequence("midboss_warning", comments[0],
               clear_the_field(level_rows.GROUP_WAVE) + [step("levelMusic", c1=index, c2=second_tune)])
    s.sequence("midboss", comments[1],
               halt_for(mid_type, mid_x, mid_y, mid_hp, "midboss_down", level_rows.GROUP_MIDBOSS, mid_move, rates))
    s.sequence("midboss_down", comments[2], defeat_then_second_tune(speed, rates, boss_tune))
    s.sequence(SECOND_TUNE_LABEL, "the second tune over the engine's queued boss tune",
               [step("levelMusic", c1=index, c2=second_tune)])
    s.reserve_boss_run_entry()
    s.sequence("boss_warning", comments[3], clear_the_field(level_rows.GROUP_WAVE) + [
        step("bossMusic", c1=boss_tune), step("scrollSpeed", c1=speed, c2=0)])
    s.sequence("boss", comments[4],
               halt_for(boss_type, boss_x, boss_y, boss_hp, "boss_down", level_rows.GROUP_BOSS, boss_move, rates))
    s.sequence("boss_down", comments[5], final_defeat(speed, rates))
    s.reserve_engine_records()


# --- the layers ----------------------------------------------------------------------------------

def neighbours_mask(grid, row, col, wrap_rows=False):
    """North, east, south, west: does the neighbour hold the same material? Off the sides counts as yes."""
    count = len(grid)

    def at(r, c):
        if not 0 <= c < WIDTH:
            return True
        if wrap_rows:
            r %= count
        elif not 0 <= r < count:
            return True
        return grid[r][c]

    return tuple(at(r, c) for r, c in neighbours(row, col))


def river_grid(period):
    """Two meandering rivers over the plain, each cell joined to the next one up, repeating every period."""
    grid = [[False] * WIDTH for _ in range(period)]
    for phase, centre, swing in ((0.0, 2.5, 2.2), (0.5, 7.0, 1.8)):
        cols = [int(round(centre + swing * generators.wave(r + phase * period, period) * 2 - swing))
                for r in range(period)]
        for r in range(period):
            a, b = cols[r], cols[(r + 1) % period]
            for c in range(min(a, b), max(a, b) + 1):
                grid[r][c] = True
    return grid


def lava_pattern(tileset):
    period = LOOP_PATTERNS[LAVA][0]
    grid = river_grid(period)
    ground = [tileset.tile(pictures.basalt_ground(0xBA5A + k), formats.NOT_SOLID, "basalt") for k in range(3)]
    drawn = {}
    rng = generators.Random(0x1A7A)
    pattern = []
    for r in range(period):
        line = []
        for c in range(WIDTH):
            if not grid[r][c]:
                line.append(ground[rng.below(len(ground))])
                continue
            mask = neighbours_mask(grid, r, c, wrap_rows=True)
            if mask not in drawn:
                still = tileset.tile(pictures.lava_tile(mask, 0), formats.NOT_SOLID, "lava river")
                glow = tileset.tile(pictures.lava_tile(mask, 1), formats.NOT_SOLID, "lava river, shifted crust")
                tileset.animate([still, glow], 18)
                drawn[mask] = still
            line.append(drawn[mask])
        pattern.append(line)
    return pattern


def terrace_grid(count):
    """Where the terraces stand: islands from smooth noise, the field left open around the boss posts."""
    noise = generators.value_noise(WIDTH, count, 4, count // 6, 0x7E77)
    grid = [[noise[r][c] > 0.52 for c in range(WIDTH)] for r in range(count)]
    for r in range(count):
        if r < 3:
            grid[r] = [c in (0, 1, 8, 9) for c in range(WIDTH)]
    return grid


DETAILS = ("ferns", "teal ferns", "boulders")


def garden_rows(tileset, plan, count, byte):
    grid = terrace_grid(count)
    plain, details = {}, [tileset.tile(pictures.garden_detail(k), formats.OPAQUE, "terrace, %s" % k)
                          for k in DETAILS]
    rng = generators.Random(0x6A2D)
    dome_rows = _domes(tileset, grid)
    out = []
    for r in range(count):
        line = []
        for c in range(WIDTH):
            if (r, c) in dome_rows:
                line.append(dome_rows[(r, c)])
            elif not grid[r][c]:
                line.append(formats.EMPTY_TILE)
            else:
                mask = neighbours_mask(grid, r, c)
                if all(mask) and rng.below(4) == 0:
                    line.append(details[rng.below(len(details))])
                    continue
                if mask not in plain:
                    plain[mask] = tileset.tile(pictures.terrace_tile(mask), formats.OPAQUE, "terrace")
                line.append(plain[mask])
        out.append((line, byte(plan.get(r))))
    return out


DOME_PULSE = 40


def _domes(tileset, grid):
    """Greenhouse domes (2x2) on the first few spots where a 2x2 block of terrace has terrace all round."""
    pieces = [pictures.cut(pictures.dome(frame), 2, 2) for frame in (0, 1)]
    tiles = {}
    for dy in range(2):
        for dx in range(2):
            still = tileset.tile(pieces[0][dy][dx], formats.OPAQUE, "greenhouse dome")
            lit = tileset.tile(pieces[1][dy][dx], formats.OPAQUE, "greenhouse dome, lamps lit")
            tileset.animate([still, lit], DOME_PULSE)
            tiles[(dy, dx)] = still
    placed, last = {}, -20
    for r in range(4, len(grid) - 3):
        for c in range(1, WIDTH - 2):
            if r - last < 16:
                break
            block = all(grid[r + y][c + x] for y in range(-1, 3) for x in range(-1, 3))
            if block:
                for dy in range(2):
                    for dx in range(2):
                        placed[(r + 1 - dy, c + dx)] = tiles[(dy, dx)]
                last = r
                break
    return placed


def crag_rows(tileset, count, garden_ratio):
    """The crags: short outcrops on the field's edge columns in the stretches of CRAG_STRETCHES, with room
    between them to slip past; empty elsewhere."""
    grid = [[False] * WIDTH for _ in range(count)]
    rng = generators.Random(0xC4A9)
    for first, last in CRAG_STRETCHES:
        r = int(first * garden_ratio)
        while r < int(last * garden_ratio):
            height, side = 2 + rng.below(3), rng.below(2)
            for y in range(r, min(count, r + height)):
                grid[y][0 if side == 0 else WIDTH - 1] = True
            r += height + 3 + rng.below(4)
    drawn = {}
    out = []
    for r in range(count):
        line = []
        for c in range(WIDTH):
            if not grid[r][c]:
                line.append(formats.EMPTY_TILE)
                continue
            mask = neighbours_mask(grid, r, c)
            if mask not in drawn:
                drawn[mask] = tileset.tile(pictures.crag_tile(mask), formats.OPAQUE, "burning crag")
            line.append(drawn[mask])
        out.append((line, 0))
    return out


def ash_pattern(tileset):
    period = LOOP_PATTERNS[ASH][0]
    clouds = [tileset.tile(pictures.ash_cloud(0xA500 + k, 0.45 + 0.1 * (k % 3)), formats.TRANSLUCENT, "ash")
              for k in range(4)]
    rng = generators.Random(0xA5A5)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    for r in range(0, period, 3):
        for _ in range(1 + rng.below(2)):
            c = rng.below(WIDTH - 1)
            pattern[r][c] = clouds[rng.below(len(clouds))]
            pattern[r][c + 1] = clouds[rng.below(len(clouds))]
    return pattern


class Level(Stage):
    """Everything level F writes, built once."""

    def make_script(self):
        script, self.plan = make_script()
        return script

    def make_layers(self):
        layers = {LAVA: self.looping(LAVA, lava_pattern(self.tileset)),
                  GARDEN: garden_rows(self.tileset, self.plan, GARDEN_ROWS, self.byte)}
        ratio = depth_ratio(HEADERS[CRAGS].near_depth, HEADERS[GARDEN].near_depth)
        layers[CRAGS] = crag_rows(self.tileset, int(GARDEN_ROWS * ratio) + 1, ratio)
        layers[ASH] = self.looping(ASH, ash_pattern(self.tileset))
        return layers
