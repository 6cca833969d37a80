"""Level H, "The Deep Core Void": crust islands adrift round a planet's molten core, its dwellers, leech and heart.

Four layers, back to front: the dark violet void (near depth -160), drifting
crust and crystals shimmering in the heat (-96, a wave effect), the crust
islands (-16; they carry the script) and heat plumes that rise in front of
the ship (64, translucent). The islands are generated from a seeded plan:
ragged shores on both sides, floating islands between them, wide open
chambers where the leech and the heart wait. The other three layers repeat a
pattern and loop back to a marker row (opcode 26), as level A's do. On this
level the engine lets no terrain hurt the ship or the things, so the islands
are scenery to fly over.

The script: waves that fly in, pause and leave; a rush where the scroll
speeds up; the leech (the mid-boss) and the heart (the boss) halt the
islands while the void keeps drifting; the leech's death gives the "Get
Ready!" banner (opcode 27) and the heart's death ends the level (opcode 250).
Script byte 250 marks where a boss run begins: the engine then runs record
174 (the boss-run start of this level) and disables records 174, 1, 43, 150,
167 and 168, so record 174 holds the boss run's set-up and record 43 lies in
a wave of the first half.

The autotiled slabs and the plume layer serve level K too.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_h_tiles as pictures
from kivcontent.levels.script import BLENDING, BOSS_RUN, BOSS_RUN_SKIPPED, EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (SECOND_TUNE_LABEL, Stage, add_sequences, clear_the_field,
                                         defeat_then_second_tune, final_defeat, halt_for, layer_rates, loop_records,
                                         neighbours, scroll_speed, waves_of)
from kivcontent.tables import level_h as rows
from kivcontent.tables.common import TableError

FOLDER = "levelH"
INDEX = 7
TITLE = "The Deep Core Void"
SIDEBAR = "png/system/sidebar_void2.png"  # the engine's fixed choice for level 7
MUSIC = {"stage": "mod/levelH.xm", "mid-boss": "mod/levelH1.xm", "boss": "mod/boss08.xm"}
SECOND_TUNE = (INDEX, 1)  # opcode 3: mod/levelH1.xm
BOSS_TUNE = 8  # opcode 31: mod/boss08.xm
WIDTH = 10
T = pictures.T

VOID, DRIFT, ISLANDS, PLUMES = 0, 1, 2, 3
HEADERS = {
    VOID: formats.MapHeader(-160, -200, T, WIDTH, thing_test=1),
    DRIFT: formats.MapHeader(-96, -128, T, WIDTH, thing_test=1, drift_tenths=-2),
    ISLANDS: formats.MapHeader(-16, -48, T, WIDTH),
    PLUMES: formats.MapHeader(64, 48, T, WIDTH, thing_test=1),
}
LOOP_PATTERNS = {VOID: (24, 2), DRIFT: (20, 3), PLUMES: (16, 4)}
LOOP_LABELS = {layer: "loop_%d" % layer for layer in LOOP_PATTERNS}
HALT_RATES = {VOID: 4, DRIFT: 7, PLUMES: 12}
STAGE_SPEED = 10  # speed code: 1.0 pixel a tick
RUSH_SPEED = 17
# The heat shimmer on the drifting layer: opcode 21 wave (type 1) values p, q and spring, drawn masked.
WAVE = EFFECT["wave"]
SHIMMER = (0, 2, 35)
MASKED = BLENDING["masked"]
# The boss-run records this level's index makes the engine run and disable.
BOSS_RUN_START = BOSS_RUN["levelH"]
DISABLED_IN_BOSS_RUN = tuple(BOSS_RUN_SKIPPED["levelHSkipped"])
LAST_DISABLED_WAVE = 43  # the first half's waves end at this record


# --- the pieces level K shares ---------------------------------------------------------------------

def autotile(cells, material):
    """The (north, east, south, west) neighbours of every cell that continue its material; north is the
    next row, which lies above."""
    def is_material(r, c):
        return 0 <= r < len(cells) and 0 <= c < len(cells[r]) and cells[r][c] == material

    return lambda r, c: tuple(is_material(nr, nc) for nr, nc in neighbours(r, c))


# --- level H's script ----------------------------------------------------------------------------

wave = waves_of(rows.GROUP_WAVE)


def wisps(side, copies=5):
    x, move = (30, rows.WISP_L) if side == "left" else (352, rows.WISP_R)
    return wave(rows.WISP, x, -18, 2, move, copies=copies, copySpacing=18)


def skimmers(copies, spacing):
    return wave(rows.SKIMMER, 898, -24, 4, rows.SKIMMER_IN, copies=copies, copySpacing=spacing)


def mines(copies, x, step_x):
    return wave(rows.MINE, x, -22, 8, rows.MINE_DRIFT, copies=copies, stepX=step_x, basePattern=rows.RING_TURN,
                fireDelay=50)


def ray(x):
    return wave(rows.RAY, x, -30, 18, rows.RAY_GO)


WAVES_A = [
    ("wave_wisps_left", "six ember wisps from the top left: in, hold and fire, out", [wisps("left")]),
    ("wave_wisps_right", "six ember wisps from the top right", [wisps("right")]),
    ("wave_skimmers", "four skimmers in columns away from the ship: snap, fire, turn after it", [skimmers(3, 30)]),
    ("wave_spitters", "two magma spitters firing cloned fans",
     [wave(rows.SPITTER, 80, -30, 14, rows.SPITTER_IN, copies=1, stepX=200)]),
    ("wave_mines", "three crust mines spinning spirals of orbs", [mines(2, 60, 130)]),
    ("wave_ray", "a void ray glides in, hovers firing rings, glides aside and dives", [ray(170)]),
    ("wave_wisps_both", "wisp trains from both sides", [wisps("left", 4), wisps("right", 4)]),
    ("wave_carrier", "a basalt carrier with its turret", [wave(rows.CARRIER, 170, -44, 40, rows.CARRIER_IN)]),
    ("wave_serpent", "a lava serpent from the left", [spawn(rows.SNAKE_ROOT, 110, -24, hp=999)]),
    ("wave_skimmers_mines", "two mines and four skimmers", [mines(1, 100, 200), skimmers(3, 26)]),
    ("wave_rays", "two void rays", [ray(60), ray(280)]),
]
WAVES_B = [
    ("wave_b_rush", "the islands speed past: a rush of wisps and skimmers",
     [scroll_speed(RUSH_SPEED), wisps("left", 6), skimmers(2, 40)]),
    ("wave_b_spitters", "three spitters", [wave(rows.SPITTER, 40, -30, 14, rows.SPITTER_IN, copies=2, stepX=150)]),
    ("wave_b_calm", "the islands slow again: a serpent from the right",
     [scroll_speed(STAGE_SPEED), spawn(rows.SNAKE_ROOT, 270, -24, hp=999)]),
    ("wave_b_carriers", "two carriers and a wisp train",
     [wave(rows.CARRIER, 50, -44, 40, rows.CARRIER_IN, copies=1, stepX=240), wisps("right", 4)]),
    ("wave_b_rays", "a ray and four mines", [ray(170), mines(3, 40, 100)]),
    ("wave_b_skimmers", "six skimmers", [skimmers(5, 22)]),
    ("wave_b_mixed", "spitters and a wisp train", [wave(rows.SPITTER, 60, -30, 14, rows.SPITTER_IN, copies=1,
                                                        stepX=240), wisps("left", 5)]),
]


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the islands: stage speed 1.0, translucent plumes, the heat shimmer",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANSLUCENCY["trans128"]),
                step("layerEffect", c1=DRIFT, c2=0, c3=WAVE, c4=SHIMMER[0], c5=SHIMMER[1], c6=SHIMMER[2],
                     c11=MASKED)])
    s.place(BOSS_RUN_START, "boss_run_start", "boss run: the stage speed (the engine set 5.0) and the void's drift",
            [step("scrollSpeed", c1=STAGE_SPEED, c2=0)] + layer_rates({}, HALT_RATES))
    loop_records(s, LOOP_LABELS)
    s.skip_to(LAST_DISABLED_WAVE - sum(len(steps) for _, _, steps in WAVES_A) + 1)
    add_sequences(s, WAVES_A)
    s.sequence("midboss_warning", "the leech breaks in: stragglers destroyed, a siren, the second tune",
               clear_the_field(rows.GROUP_WAVE) + [step("explosionChain", c1=rows.BLAST_BIG, c2=184, c3=10, c4=0),
                                                   step("levelMusic", c1=SECOND_TUNE[0], c2=SECOND_TUNE[1])])
    s.sequence("midboss", "the magma leech: spawn, gauge, halt",
               halt_for(rows.LEECH, 156, -64, 110, "midboss_down", rows.GROUP_MIDBOSS, rows.LEECH_ENTER,
                        HALT_RATES))
    s.sequence("midboss_down", "the leech's death script: release, the banner, the second tune again",
               defeat_then_second_tune(STAGE_SPEED, HALT_RATES, BOSS_TUNE))
    s.sequence(SECOND_TUNE_LABEL, "the second tune after the banner", [step("levelMusic", c1=SECOND_TUNE[0],
                                                                        c2=SECOND_TUNE[1])])
    add_sequences(s, WAVES_B)
    s.sequence("boss_warning", "the heart wakes: stragglers destroyed, a siren, the boss tune",
               clear_the_field(rows.GROUP_WAVE) + [step("bossMusic", c1=BOSS_TUNE)])
    s.sequence("boss", "the magma heart: spawn, gauge, halt",
               halt_for(rows.HEART, 140, -100, 240, "boss_down", rows.GROUP_BOSS, rows.HEART_ENTER, HALT_RATES))
    s.sequence("boss_down", "the heart's death script: release for the fly-out, the final boss defeated",
               final_defeat(STAGE_SPEED, HALT_RATES))
    s.reserve_engine_records()
    s.reserve_boss_run_entry()
    check_boss_run_records(s)
    return s


def check_boss_run_records(s):
    """The records the boss-run start disables serve only the first half (or nothing)."""
    first_half = {label for label, _, _ in WAVES_A} | {"setup"}
    for number in DISABLED_IN_BOSS_RUN:
        if number in s.records and s.label_of(number) not in first_half:
            raise TableError("%s record %d (%s) is disabled by a boss run but serves later" %
                             (s.path, number, s.label_of(number)))


# --- level H's layers ----------------------------------------------------------------------------

# The islands' plan: (row, label) of the rows that run the script, and the length of the map.
PLAN_LABELS = [(0, "setup")] + [(9 + 6 * k, label) for k, (label, _, _) in enumerate(WAVES_A)] + [
    (76, "midboss_warning"), (79, "midboss")] + [(84 + 6 * k, label) for k, (label, _, _) in
                                                 enumerate(WAVES_B)] + [
    (128, "boss_run_entry"), (132, "boss_warning"), (135, "boss")]
PLAN_ROWS = 135 + 2 * 7 + 24  # the heart's row, the rows that never come in, the fly-out
CHAMBERS = ((73, 84), (129, PLAN_ROWS))  # open rows round the bosses: shores only
SLAB, POOL, VENT_CELL = 1, 2, 3


def island_plan():
    """Cells of the islands row by row: 0 void, SLAB, POOL (a magma pool), VENT_CELL."""
    rng = generators.Random(0xC0DE7)
    shore = generators.value_noise(PLAN_ROWS, 2, 12, 2, 0x5405)
    cells = []
    for r in range(PLAN_ROWS):
        left = 1 + int(shore[0][r] * 2.6)
        right = 1 + int(shore[1][r] * 2.6)
        row = [SLAB if c < left or c >= WIDTH - right else 0 for c in range(WIDTH)]
        cells.append(row)
    r = 12
    while r < PLAN_ROWS - 6:
        if not any(a <= r <= b + 2 for a, b in CHAMBERS):
            c0 = 3 + rng.below(3)
            h, w = 2 + rng.below(2), 2 + rng.below(2)
            for dr in range(h):
                for dc in range(w):
                    cells[r + dr][min(WIDTH - 1, c0 + dc)] = SLAB
        r += 7 + rng.below(6)
    for r in range(1, PLAN_ROWS - 1):
        for c in range(1, WIDTH - 1):
            around = [cells[r + dr][c + dc] for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if cells[r][c] == SLAB and all(around) and rng.below(4) == 0:
                cells[r][c] = POOL if rng.below(3) else VENT_CELL
    return cells


MAGMA_GLOW = ["blood5", "red4", "red6", "orange6", "gold7"]
MAGMA_BRIGHT = ["red4", "red6", "orange6", "gold7", "pale_yellow"]
BASALT = ["dusk0", "warm0", "dusk1", "warm1", "dusk2", "warm2", "dusk3"]
POOL_TICKS = 18


class IslandTiles:
    def __init__(self, tileset):
        self.tileset = tileset
        self.drawn = {}

    def tile(self, kind, mask):
        key = (kind, mask)
        if key not in self.drawn:
            if kind == POOL:
                still = self.add(pictures.slab_tile(mask, 0x15A, BASALT, MAGMA_GLOW, 1), "magma pool")
                bright = self.add(pictures.slab_tile(mask, 0x15A, BASALT, MAGMA_BRIGHT, 1), "magma pool, bright")
                self.tileset.animate([still, bright], POOL_TICKS)
                self.drawn[key] = still
            else:
                detail = 2 if kind == VENT_CELL else 0
                self.drawn[key] = self.add(pictures.slab_tile(mask, 0x15A, BASALT, MAGMA_GLOW, detail),
                                           "crust vent" if detail else "crust")
        return self.drawn[key]

    def add(self, image, name):
        return self.tileset.tile(image, formats.NOT_SOLID, name)


def void_pattern(tileset):
    star = ["dusk2", "violet3", "ice5", "violet7", "white"]
    base = ["navy0", "violet0", "navy1"]
    plain = [tileset.tile(pictures.space_tile(0x7100 + k, base, None, star), formats.NOT_SOLID, "void")
             for k in range(5)]
    hazy = [tileset.tile(pictures.space_tile(0x7200 + k, base, neb, star), formats.NOT_SOLID, "void haze")
            for k, neb in enumerate((["violet0", "violet1", "violet2", "magenta2"],
                                     ["violet0", "dusk2", "violet2", "violet3"],
                                     ["navy1", "magenta1", "magenta2", "violet3"]))]
    rng = generators.Random(0x701D)
    period = LOOP_PATTERNS[VOID][0]
    return [[hazy[rng.below(len(hazy))] if rng.below(5) == 0 else plain[rng.below(len(plain))]
             for _ in range(WIDTH)] for _ in range(period)]


def drift_pattern(tileset):
    rocks = [tileset.tile(pictures.rock_tile(T, 8 + 2 * k, 0xD700 + k, ["warm0", "dusk1", "warm2", "dusk3", "warm4"],
                                             MAGMA_GLOW if k % 2 else None), formats.NOT_SOLID, "crust rock")
             for k in range(4)]
    crystals = [tileset.tile(pictures.crystal_tile(0xC700 + k, ["violet1", "violet3", "magenta5", "violet6",
                                                                "violet7"]), formats.NOT_SOLID, "crystals")
                for k in range(3)]
    period = LOOP_PATTERNS[DRIFT][0]
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    rng = generators.Random(0xD71F7)
    for r in range(period):
        for _ in range(rng.below(3)):
            pool = crystals if rng.below(3) == 0 else rocks
            pattern[r][rng.below(WIDTH)] = pool[rng.below(len(pool))]
    return pattern


def plume_pattern(tileset):
    ramp = ["violet1", "magenta2", "magenta4", "orange4", "orange6"]
    return plume_layer(tileset, ramp, LOOP_PATTERNS[PLUMES][0], ((1, 1, 4), (6, 8, 5), (11, 4, 3)), 0x9100)


def plume_layer(tileset, ramp, period, plumes, seed):
    """A pattern of translucent plumes, each (first row, column, rows): a faded bottom, a middle, a faded top."""
    ends = (pictures.PLUME_BOTTOM, pictures.PLUME_MIDDLE, pictures.PLUME_TOP)
    tiles = {end: tileset.tile(pictures.plume_tile(seed, ramp, end=end), formats.TRANSLUCENT, "plume")
             for end in ends}
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    for start, column, length in plumes:
        for k in range(length):
            end = ends[0] if k == 0 else ends[2] if k == length - 1 else ends[1]
            pattern[(start + k) % period][column] = tiles[end]
    return pattern


class Level(Stage):
    """Everything level H writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        layers = {VOID: self.looping(VOID, void_pattern(self.tileset)),
                  DRIFT: self.looping(DRIFT, drift_pattern(self.tileset))}
        layers[ISLANDS] = self.islands()
        layers[PLUMES] = self.looping(PLUMES, plume_pattern(self.tileset))
        return layers

    def islands(self):
        cells = island_plan()
        joins = autotile([[1 if c else 0 for c in row] for row in cells], 1)
        tiles = IslandTiles(self.tileset)
        labels = dict(PLAN_LABELS)
        out = []
        for r, row in enumerate(cells):
            line = [tiles.tile(kind, joins(r, c)) if kind else formats.EMPTY_TILE for c, kind in enumerate(row)]
            out.append((line, self.byte(labels.get(r))))
        return out

