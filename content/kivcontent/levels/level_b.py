"""Level B, "Rust Canyon Overgrowth": a rust-red desert canyon overgrown with living flesh, its beasts, the thorn
crab and the bloom mother.

Four layers, back to front: rust dunes far below (near depth -144, rippled
by a heat-haze wave), the canyon's mesas and growths (-24; it carries the
script), the cliff walls (0, the only solid terrain: the range -8..0 holds
the ship's depth, so its rock hurts) and spores drifting in front (72,
through trans 64). The dunes and spores repeat a pattern and loop (opcode
26 back to a marker row, as on level A); the canyon is generated from a
seeded noise, denser where the canyon narrows. The walls layer scrolls a
little faster than the canyon, so its stretches are placed by the canyon
row they meet.

The script: waves that fly in, pause and leave; a canyon run where the
scroll speeds up between the walls and eases back; the thorn crab (the
mid-boss) to the second tune; the bloom mother to the boss tune. Both halt
the canyon while the dunes and spores keep moving. Script byte 250 marks
where a boss run begins; the mother's death ends the level (opcode 250).

The canyon's autotiler here serves level C too.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_b_tiles as pictures
from kivcontent.levels.script import EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (Stage, clear_the_field, halt_for, hunters_in_threes, loop_records, neighbours,
                                         release, scroll_speed, timed_sequences, waves_of)
from kivcontent.tables import level_b as rows

FOLDER = "levelB"
INDEX = 1
TITLE = "Rust Canyon Overgrowth"
# The tiles toned down under the bullets: the dunes and the mesas are bright (readability.py).
TILE_DIM = 0.38
SIDEBAR = "png/system/sidebar_organic1.png"  # the engine's fixed choice for level 1
MUSIC = {"stage": "mod/levelB.xm", "mid-boss": "mod/levelB1.xm", "boss": "mod/boss02.xm"}
SECOND_TUNE = (1, 1)  # opcode 3: mod/levelB1.xm
BOSS_TUNE = 2  # opcodes 27 and 31: mod/boss02.xm
WIDTH = 10  # tiles of 40 pixels: the 400-pixel world

DUNES, CANYON, WALLS, SPORES = 0, 1, 2, 3
HEADERS = {
    DUNES: formats.MapHeader(-144, -176, 40, WIDTH, thing_test=1),
    CANYON: formats.MapHeader(-24, -56, 40, WIDTH),
    WALLS: formats.MapHeader(0, -8, 40, WIDTH, thing_test=1),
    SPORES: formats.MapHeader(72, 56, 40, WIDTH, thing_test=1, drift_tenths=-3),
}
LOOP_PATTERNS = {DUNES: (16, 3), SPORES: (20, 3)}  # rows of the pattern, patterns between marker and loop row
LOOP_LABELS = {DUNES: "loop_dunes", SPORES: "loop_spores"}
HALT_RATES = {DUNES: 3, SPORES: 8}  # tenths a tick: what keeps moving while a boss holds the canyon
STAGE_SPEED = 10  # speed code: 1.0 pixel a tick
RUN_SPEED = 16  # the canyon run between the walls
TRANSLUCENT_TILES_64 = TRANSLUCENCY["trans64"]  # opcode 40: translucent tiles through trans 64
WAVE = EFFECT["wave"]  # layer effect type
HEAT_HAZE = dict(c4=0, c5=1, c6=20)  # start offset, speed, spring x 0.01: a swing of about 2.5 pixels
CANYON_ROWS = 150
WALL_ROWS = 180
WALL_SPEED_RATIO = 256 / (256 - HEADERS[CANYON].near_depth)  # wall rows per canyon row


# --- the autotiler (shared with level C) ---------------------------------------------------------

def autotile(tileset, grid, row, col, draw, name, flag=formats.NOT_SOLID, joins=None, cache=None):
    """The tile of grid[row][col] drawn for its mask of joined neighbours (north is the next row)."""
    material = grid[row][col]
    if material is None:
        return formats.EMPTY_TILE
    joins = joins or (lambda m: m == material)

    def at(r, c):
        return grid[r][c] if 0 <= r < len(grid) and 0 <= c < len(grid[0]) else None

    mask = tuple(joins(at(r, c)) for r, c in neighbours(row, col))
    key = (material, mask)
    if cache is not None and key in cache:
        return cache[key]
    tile = tileset.tile(draw(material, mask), flag, name % material)
    if cache is not None:
        cache[key] = tile
    return tile


# --- level B's layers ----------------------------------------------------------------------------

def dune_pattern(tileset):
    tiles = [tileset.tile(image, formats.NOT_SOLID, "dunes") for image in pictures.dune_tiles()]
    rng = generators.Random(0xD0E)
    plain = tiles[:-1]
    return [[tiles[-1] if rng.below(23) == 0 else plain[rng.below(len(plain))] for _ in range(WIDTH)]
            for _ in range(LOOP_PATTERNS[DUNES][0])]


def spore_pattern(tileset):
    tiles = [tileset.tile(image, formats.TRANSLUCENT, "spores") for image in pictures.spore_tiles()]
    rng = generators.Random(0x5B0)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(LOOP_PATTERNS[SPORES][0])]
    for line in pattern:
        for _ in range(rng.below(2) + (1 if rng.below(3) == 0 else 0)):
            line[rng.below(WIDTH)] = tiles[rng.below(len(tiles))]
    return pattern


def canyon_density(row):
    """How much of the canyon is mesa: sparse at the mouth, dense in the narrows, open where bosses fight."""
    for first, last, level in ((60, 90, 0.42), (92, 108, 0.5), (118, CANYON_ROWS, 0.62)):
        if first <= row <= last:
            return level
    return 0.52


def canyon_grid():
    noise = generators.value_noise(WIDTH, CANYON_ROWS, 4, CANYON_ROWS // 5, 0xCA7)
    grid = []
    for r in range(CANYON_ROWS):
        line = []
        for c in range(WIDTH):
            n = noise[r][c]
            edge = 0.08 if c in (0, WIDTH - 1) else 0.0  # mesas lean on the canyon sides
            threshold = canyon_density(r) - edge
            line.append(None if n < threshold else ("growth" if n < threshold + 0.07 else "rock"))
        grid.append(line)
    return grid


def canyon_cells(tileset):
    grid = canyon_grid()
    cache, pulses = {}, {}

    def draw(material, mask):
        if material == "rock":
            return pictures.rock_tile(mask)
        return pictures.growth_tile(mask, 0)

    def joins(m):
        return m is not None

    cells = []
    for r in range(CANYON_ROWS):
        line = []
        for c in range(WIDTH):
            material = grid[r][c]
            tile = autotile(tileset, grid, r, c, draw, "canyon %s", cache=cache,
                            joins=joins if material == "rock" else None)
            if material == "growth" and tile not in pulses:
                mask = next(k[1] for k, v in cache.items() if v == tile)
                lit = tileset.tile(pictures.growth_tile(mask, 1), formats.NOT_SOLID, "canyon growth, sacs lit")
                tileset.animate([tile, lit], 36)
                pulses[tile] = lit
            line.append(tile)
        cells.append(line)
    return cells


# Stretches of cliff wall, by the canyon rows they meet: (first canyon row, rows, sides).
# Short and one-sided: a ship that keeps to the middle never touches them, one that hugs a side pays for it.
WALL_STRETCHES = [(53, 7, "left"), (63, 6, "right"), (94, 6, "left")]


def wall_cells(tileset):
    cliffs = {(side, v): tileset.tile(pictures.cliff_tile(side == "left", v), formats.OPAQUE, "cliff wall")
              for side in ("left", "right") for v in range(2)}
    cells = [[formats.EMPTY_TILE] * WIDTH for _ in range(WALL_ROWS)]
    for first, length, sides in WALL_STRETCHES:
        start = int(first * WALL_SPEED_RATIO)
        for k in range(length):
            line = cells[start + k]
            if sides in ("left", "both"):
                line[0] = cliffs[("left", k % 2)]
            if sides in ("right", "both"):
                line[WIDTH - 1] = cliffs[("right", k % 2)]
    return [(line, 0) for line in cells]


# --- the script ----------------------------------------------------------------------------------

wave = waves_of(rows.GROUP_WAVE)


def pods_left(copies=5):
    return wave(rows.POD, 40, -16, 2, rows.TRAIN_L, copies=copies, copySpacing=18)


def pods_right(copies=5):
    return wave(rows.POD, 344, -16, 2, rows.TRAIN_R, copies=copies, copySpacing=18)


def pod_line():
    return wave(rows.POD, 64, -16, 3, rows.LINE, copies=4, stepX=68)


def wasps(copies, spacing=26):
    return wave(rows.WASP, 898, -20, 3, rows.WASP_AIM, copies=copies, copySpacing=spacing, basePattern=rows.WASP_CLONES,
                fireDelay=30)


def beetles(copies, step_x=150):
    return wave(rows.BEETLE, 70, -24, 12, rows.BEETLE_IN, copies=copies, stepX=step_x)


def blooms(x, copies, step_x):
    return spawn(rows.BLOOM, x, -28, hp=10, copies=copies, stepX=step_x, basePattern=rows.BLOOM_SPIRAL, fireDelay=60,
                 group=rows.GROUP_WAVE)


def hauler(x):
    return wave(rows.HAULER, x, -40, 36, rows.HAULER_IN)


def worm(x):
    """Three sandworms burst out of the sand side by side, hold and spit, and dive on."""
    return hunters_in_threes(rows.WORM, x, 14, rows.WORM_ENTER, rows.WORM_STREAM, 80, rows.GROUP_WAVE, 60)


WAVES = [  # (canyon row, label, comment, steps)
    (9, "pods_left", "six spore pods from the top left: in, hold, out", [pods_left()]),
    (13, "pods_right", "six spore pods from the top right", [pods_right()]),
    (17, "pod_line", "five pods drop in a line and spit", [pod_line()]),
    (22, "wasps", "four wasps in columns away from the ship, turning at it", [wasps(3)]),
    (27, "beetles", "two beetles hover and fan seeds", [beetles(1, 220)]),
    (32, "blooms", "three thorn blooms on the canyon floor", [blooms(80, 2, 120)]),
    (36, "pods_both", "pod trains from both sides", [pods_left(4), pods_right(4)]),
    (41, "worm", "a sandworm from the left", [worm(110)]),
    (47, "hauler", "a bark hauler with its thorn guns", [hauler(176)]),
    (52, "run_start", "the canyon run: speed up between the walls, wasps and a pod line",
     [scroll_speed(RUN_SPEED), wasps(3, 20), pod_line()]),
    (58, "run_blooms", "blooms along the run", [blooms(60, 3, 90)]),
    (62, "run_end", "out of the run: ease back, two beetles", [scroll_speed(STAGE_SPEED), beetles(1, 200)]),
    (70, "midboss_warning", "the thorn crab breaks out: stragglers destroyed, a siren, the second tune",
     clear_the_field(rows.GROUP_WAVE) + [step("explosionChain", c1=rows.SPLAT_MEDIUM, c2=184, c3=10, c4=0),
                                         step("levelMusic", c1=SECOND_TUNE[0], c2=SECOND_TUNE[1])]),
    (72, "midboss", "the thorn crab: spawn, gauge, halt",
     halt_for(rows.CRAB, 156, -60, 110, "midboss_down", rows.GROUP_MIDBOSS, rows.CRAB_ENTER, HALT_RATES)),
    (77, "b_pods", "pod trains and a pod line", [pods_left(), pods_right(), pod_line()]),
    (81, "b_blooms", "blooms and wasps", [blooms(40, 3, 100), wasps(2)]),
    (86, "b_worm", "a sandworm from the right", [worm(270)]),
    (91, "b_haulers", "two haulers", [hauler(60), hauler(250)]),
    (97, "b_beetles", "three beetles and a pod line", [beetles(2, 120), pod_line()]),
    (102, "b_wasps", "six wasps", [wasps(5, 18)]),
    (107, "b_worm_blooms", "a sandworm among blooms", [worm(190), blooms(60, 1, 280)]),
    (112, "boss_run_marker", None, None),
    (114, "boss_warning", "the bloom mother stirs: stragglers destroyed, a siren, the boss tune",
     clear_the_field(rows.GROUP_WAVE) + [step("bossMusic", c1=BOSS_TUNE)]),
    (116, "boss", "the bloom mother: spawn, gauge, halt",
     halt_for(rows.MOTHER, 140, -92, 200, "boss_down", rows.GROUP_BOSS, rows.MOTHER_ENTER, HALT_RATES)),
]


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the canyon: stage speed, spores through trans 64, heat haze on the dunes",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANSLUCENT_TILES_64),
                step("layerEffect", c1=DUNES, c2=0, c3=WAVE, **HEAT_HAZE)])
    loop_records(s, LOOP_LABELS)
    events = timed_sequences(s, WAVES)
    s.sequence("midboss_down", "the crab's death script: release, the banner, the boss tune queued",
               release(STAGE_SPEED, HALT_RATES) + [step("bossDefeated", c1=BOSS_TUNE)])
    s.sequence("boss_down", "the mother's death script: release for the fly-out, the final boss defeated",
               release(STAGE_SPEED, HALT_RATES) + [step("finalBossDefeated")])
    s.reserve_engine_records()
    events[0] = "setup"
    return s, events


class Level(Stage):
    """Everything level B writes, built once: its script, tiles and layer rows."""

    def make_script(self):
        script, self.events = make_script()
        return script

    def make_layers(self):
        return {DUNES: self.looping(DUNES, dune_pattern(self.tileset)),
                CANYON: self.timeline(canyon_cells(self.tileset), self.events),
                WALLS: wall_cells(self.tileset),
                SPORES: self.looping(SPORES, spore_pattern(self.tileset))}
