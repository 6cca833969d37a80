"""Level I, "Along the Mirror Leviathan": the hull of a vast ship of mirrors, its mirror fleet, sentinel and tyrant.

Four layers, back to front: a violet sky (near depth -160), the mirror sails
of the armada's other ships (-96, rippled by a wave effect, drawn masked),
the great ship's hull (-16; it carries the script) and shafts of reflected
light that pass in front of the ship (64, translucent through trans 64). The
hull is laid out from blocks of material cells (HULL_BLOCKS, listed top line
first as they scroll into view) in the order of HULL_SEQUENCE; the other
layers repeat a pattern and loop back to a marker row (level A's loop_rows),
so they never run out. No depth range holds 0: nothing here is solid.

The script: waves that fly in, pause and leave; a dash along the keel where
the scroll speeds up and eases back; the hull sentinel (the mid-boss) holds
the hull still (opcode 33) while the sky keeps moving, and its death brings
in the stage's second tune (opcode 3); the boss tune starts a few rows
before the 250 row (so a boss run, whose gate drops it, starts it from its
own start record instead), the tyrant holds the hull again, its death ends
the level (opcode 250). In a boss run the engine stops the scroll at the 250
row and runs record 96: it starts the tune, keeps the sky moving and calls
in the tyrant at once.

The parts shared with level J live here: the block plan, its autotiler and
the check that every scripted row of it runs.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_i_tiles as pictures
from kivcontent.levels.script import BLENDING, BOSS_RUN, EFFECT, TRANSLUCENCY, Ref, Script, spawn, step
from kivcontent.levels.stage_kit import (MARKER_ROW, Stage, add_sequences, clear_the_field, defeat_with_tune, halt_for,
                                         hunters_in_threes, layer_rates, loop_records, neighbours, parts_watch,
                                         phase_two, scroll_speed, waves_of)
from kivcontent.tables import level_i as rows
from kivcontent.tables.common import TableError

FOLDER = "levelI"
INDEX = 8
TITLE = "Along the Mirror Leviathan"
# The tiles toned down under the bullets: the mirror plates are bright (readability.py).
TILE_DIM = 0.36
SIDEBAR = "png/system/sidebar_kivship.png"  # the engine's fixed choice for level 8
MUSIC = {"stage": "mod/levelI.xm", "mid-boss": "mod/levelI1.xm", "boss": "mod/boss09.xm"}
SECOND_TUNE = 1  # mod/levelI1.xm
BOSS_TUNE = 9  # mod/boss09.xm
BOSS_RUN_START = BOSS_RUN["levelI"]  # the engine runs this record when a boss run opens the gate on level 8
WIDTH = 10
EMPTY = formats.EMPTY_TILE

SKY, SAILS, HULL, SHAFTS = 0, 1, 2, 3
HEADERS = {
    SKY: formats.MapHeader(-160, -200, 40, WIDTH, thing_test=1),
    SAILS: formats.MapHeader(-96, -128, 40, WIDTH, thing_test=1, drift_tenths=-2),
    HULL: formats.MapHeader(-16, -48, 40, WIDTH),
    SHAFTS: formats.MapHeader(64, 48, 40, WIDTH, thing_test=1),
}
LOOP_PATTERNS = {SKY: (32, 2), SAILS: (24, 3), SHAFTS: (16, 4)}
LOOP_LABELS = {SKY: "loop_sky", SAILS: "loop_sails", SHAFTS: "loop_shafts"}
HALT_RATES = {SKY: 4, SAILS: 7, SHAFTS: 12}  # tenths: the sky keeps moving while a boss holds the hull
STAGE_SPEED = 10
DASH_SPEED = 18
TRANS_64 = TRANSLUCENCY["trans64"]  # opcode 40: translucent tiles through trans 64
WAVE, MASKED = EFFECT["wave"], BLENDING["masked"]  # layer effect type and blending of the effect path
RIPPLE_ROWS = 4  # every fourth row of the sail pattern flips the ripple
RIPPLES = [(0, 1, 20), (0, -1, 20)]  # start offset, speed, spring x 100 of the two ripple phases


# --- shared machinery ----------------------------------------------------------------------------

def plan_cells(blocks, sequence, width):
    """The rows of a block plan, row 0 first: each block is listed top line first, as it scrolls in."""
    cells = []
    for name in sequence:
        for line in reversed(blocks[name]):
            if len(line) != width:
                raise TableError("block %s: line %r is not %d cells" % (name, line, width))
            cells.append(line)
    return cells


class PlanTiles:
    """Turns plan cells into tiles: each material drawn by its function of the joined sides, composites cut
    from one picture, animated materials as chains of frames.

    materials: cell -> (material, detail); draws: material -> f(mask, detail) giving a list of frames;
    composites: material -> {(dx, dy): picture} over a square; flags and durations per material."""

    def __init__(self, tileset, cells, materials, draws, composites=None, flags=None, durations=None):
        self.tileset = tileset
        self.cells = cells
        self.materials = materials
        self.draws = draws
        self.composites = composites or {}
        self.flags = flags or {}
        self.durations = durations or {}
        self.drawn = {}

    def material(self, row, col):
        if 0 <= row < len(self.cells) and 0 <= col < len(self.cells[row]):
            return self.materials[self.cells[row][col]][0]
        return None

    def mask(self, row, col):
        """North, east, south, west: does the neighbour continue this material? North is the row above."""
        here = self.material(row, col)
        return tuple(self.material(r, c) == here for r, c in neighbours(row, col))

    def tile(self, row, col):
        material, detail = self.materials[self.cells[row][col]]
        if material is None:
            return EMPTY
        if material in self.composites:
            return self.composite(material, row, col)
        key = (material, detail, self.mask(row, col))
        if key not in self.drawn:
            frames = self.draws[material](key[2], detail)
            self.drawn[key] = self.add(frames, material)
        return self.drawn[key]

    def add(self, frames, material):
        flag = self.flags.get(material, formats.OPAQUE)
        tiles = [self.tileset.tile(image, flag, material) for image in frames]
        if len(tiles) > 1 and tiles[0] not in self.tileset.animation:
            self.tileset.animate(tiles, self.durations[material])
        return tiles[0]

    def composite(self, material, row, col):
        pieces = self.composites[material]
        size = max(dx for dx, _ in pieces) + 1
        left, top = col, row
        while self.material(row, left - 1) == material:
            left -= 1
        while self.material(top + 1, col) == material:
            top += 1
        return self.add([pieces[((col - left) % size, (top - row) % size)]], material)

    def rows(self, labels, byte):
        return [([self.tile(r, c) for c in range(len(self.cells[r]))], byte(labels.get(r)))
                for r in range(len(self.cells))]


def check_timeline(folder, timeline, cells, header):
    """Every scripted row runs, and the layer still shows a screen above the last one: a layer stops once its
    bottom row is two screens from its end, and a boss holds it still near its last scripted row."""
    last = len(cells) - 2 * header.visible_rows - 1
    for row, label in timeline.items():
        if row > last:
            raise TableError("%s: %s's row %d lies past row %d, too near the plan's end" % (folder, label, row, last))


def composite_pieces(grid):
    """{(dx, dy): picture} of a composite cut into a [row][column] grid of tiles."""
    return {(dx, dy): piece for dy, line in enumerate(grid) for dx, piece in enumerate(line)}


# --- level I's hull ------------------------------------------------------------------------------

MATERIALS = {".": (None, None), "#": ("plate", None), "w": ("plate", "windows"), "l": ("plate", "light"),
             "v": ("plate", "vent"), "g": ("plate", "gold"), "m": ("mirror", None), "c": ("conduit", None),
             "E": ("emblem", None)}
LIGHT_TICKS = 26
SHEEN_TICKS = 9

HULL_BLOCKS = {
    "launch": ["..######..", "..#wwww#..", "..######..", "....cc....", "....cc....", "....cc....", "....cc....",
               "....cc...."],
    "mirrors": [".mmm##mmm.", ".mmm##mmm.", ".mmmwwmmm.", ".mmm##mmm.", ".mmm##mmm.", ".mmmllmmm.",
                ".mmm##mmm.", ".mmm##mmm."],
    "band": ["##########", "gggggggggg", "##wwwwww##", "##########"],
    "keel": ["....cc....", "....cc....", "...#cc#...", "...lccl...", "...#cc#...", "....cc....", "....cc....",
             "....cc...."],
    "wings": ["mm..cc..mm", "mm..cc..mm", "mm##cc##mm", "mmwwccwwmm", "mm##cc##mm", "mm..cc..mm",
              "mm..cc..mm", "....cc...."],
    "emblem": ["....cc....", ".########.", ".#EE##EE#.", ".#EE##EE#.", ".##v##v##.", ".########.",
               "....cc...."],
    "deck": ["##v####v##", "##########", "mmmmmmmmmm", "mmmmmmmmmm", "##l####l##", "##########"],
    "gallery": ["#mm#cc#mm#", "#mm#cc#mm#", "#mm#cc#mm#", "#ww#cc#ww#", "#mm#cc#mm#", "#mm#cc#mm#"],
    "gap": ["....cc....", "....cc....", "....cc....", "....cc...."],
}
HULL_SEQUENCE = ["launch", "keel", "mirrors", "band", "wings", "gap", "emblem", "keel", "mirrors", "deck",
                 "gallery", "band", "gap", "wings", "keel", "mirrors", "band", "emblem", "gallery", "keel", "deck",
                 "mirrors", "gap", "wings", "band", "gallery", "keel", "emblem", "mirrors", "deck", "wings", "keel",
                 "band", "gallery", "gap", "mirrors", "keel", "keel"]
# Map row -> the script record its row runs.
TIMELINE = {
    0: "setup", 9: "shards_left", 15: "shards_right", 21: "prisms", 28: "lenses", 34: "darts", 41: "barge",
    48: "shards_both", 55: "serpent", 62: "lens_darts", 68: "prisms_2", 74: "dash", 80: "dash_darts",
    88: "dash_end", 92: "barges", 100: "midboss_warning", 103: "midboss", 108: "b_shards", 114: "b_serpent",
    120: "b_prisms", 127: "b_barge_lens", 134: "b_darts", 140: "b_lenses", 146: "b_prisms_shards",
    152: "b_serpent_2", 159: "b_barges", 166: "b_darts_2", 172: "b_mixed", 177: "boss_music",
    179: "boss_run_entry", 182: "boss_warning", 185: "boss",
}


def hull_draws():
    return {"plate": lambda mask, detail: ([pictures.plate_tile(mask, detail, f) for f in (0, 1)]
                                           if detail == "light" else [pictures.plate_tile(mask, detail)]),
            "mirror": lambda mask, _: [pictures.mirror_tile(mask, f) for f in range(pictures.SHEEN_FRAMES)],
            "conduit": lambda mask, _: [pictures.conduit_tile(mask[0], mask[2])]}


# --- level I's script ----------------------------------------------------------------------------

FAR_LAYERS = (SKY, SAILS, SHAFTS)
W = rows.GROUP_WAVE


wave = waves_of(W)


def shards(side, copies=5):
    x, move = (24, rows.SHARD_L_IN) if side == "left" else (360, rows.SHARD_R_IN)
    return wave(rows.SHARD, x, -16, 2, move, copies=copies, copySpacing=16)


def prisms(copies=1):
    return wave(rows.PRISM, 890, -26, 10, rows.PRISM_GOTO, copies=copies, copySpacing=50)


def lenses(x, copies, step_x):
    return wave(rows.LENS, x, -22, 7, rows.LENS_DRIFT, copies=copies, stepX=step_x, basePattern=rows.LENS_RING,
                fireDelay=40)


def darts(copies, spacing):
    return wave(rows.DART, 898, -22, 4, rows.DART_IN, copies=copies, copySpacing=spacing)


def barge(x):
    return wave(rows.BARGE, x, -40, 36, rows.BARGE_IN)


def serpent(x):
    """Three mirror hunters drop in side by side, hold and spit strings of bullets, and dive on."""
    return hunters_in_threes(rows.SERPENT_ROOT, x, 12, rows.SERPENT_ENTER, rows.SERPENT_STREAM, 80, rows.GROUP_WAVE)


def wave_records(s):
    sequences = [
        ("shards_left", "six shards from the top left: in, hold and fire, out", [shards("left")]),
        ("shards_right", "six shards from the top right: in, hold and fire, out", [shards("right")]),
        ("prisms", "two prisms fly to their points, hold firing cloned fans, fall away", [prisms()]),
        ("lenses", "three lens mines drifting down with turning rings", [lenses(70, 2, 120)]),
        ("darts", "four darts in columns away from the ship: boomerang needles, then dives", [darts(3, 30)]),
        ("barge", "a mirror barge with its two turrets", [barge(174)]),
        ("shards_both", "shard trains from both sides", [shards("left", 4), shards("right", 4)]),
        ("serpent", "a chain of mirrors from the left", [serpent(90)]),
        ("lens_darts", "two lens mines and three darts", [lenses(110, 1, 170), darts(2, 36)]),
        ("prisms_2", "four prisms at the alternate points", [prisms(3)]),
        ("dash", "the dash along the keel: the scroll speeds up, shard trains rush in",
         [scroll_speed(DASH_SPEED), shards("left", 6), shards("right", 6)]),
        ("dash_darts", "darts in the dash", [darts(5, 22)]),
        ("dash_end", "the dash eases back to the stage speed", [scroll_speed(STAGE_SPEED)]),
        ("barges", "two barges", [barge(40), barge(300)]),
        ("b_shards", "shard trains from both sides", [shards("left"), shards("right")]),
        ("b_serpent", "a chain of mirrors from the right", [serpent(270)]),
        ("b_prisms", "four prisms and a line of shards", [prisms(3), shards("left", 3)]),
        ("b_barge_lens", "a barge between two lens mines", [barge(174), lenses(40, 1, 300)]),
        ("b_darts", "six darts", [darts(5, 26)]),
        ("b_lenses", "four lens mines", [lenses(40, 3, 100)]),
        ("b_prisms_shards", "two prisms and shard trains", [prisms(), shards("left", 4), shards("right", 4)]),
        ("b_serpent_2", "two chains of mirrors", [serpent(80), serpent(300)]),
        ("b_barges", "two barges and darts", [barge(40), barge(300), darts(2, 40)]),
        ("b_darts_2", "darts and a lens", [darts(5, 20), lenses(180, 0, 0)]),
        ("b_mixed", "prisms, shards and lenses", [prisms(1), shards("right", 5), lenses(60, 1, 260)]),
    ]
    add_sequences(s, sequences)


def boss_records(s):
    s.sequence("midboss_warning", "the sentinel rises: stragglers destroyed, a siren",
               clear_the_field(W) + [step("explosionChain", c1=rows.BLAST_BIG, c2=200, c3=10, c4=0)])
    s.sequence("midboss", "the sentinel: spawn, gauge, halt",
               halt_for(rows.SENTINEL, 156, -64, 75, "midboss_down", rows.GROUP_MIDBOSS, rows.SENTINEL_ENTER,
                        HALT_RATES))
    s.sequence("midboss_down", "the sentinel's death script: release, the boss-defeated sound, the second tune",
               defeat_with_tune(STAGE_SPEED, FAR_LAYERS, INDEX, SECOND_TUNE))
    s.sequence("boss_music", "the tyrant's tune begins (a boss run starts it from record 96)",
               [step("bossMusic", c1=BOSS_TUNE)])
    s.sequence("boss_warning", "the tyrant wakes: stragglers destroyed, a siren", clear_the_field(W))
    s.sequence("boss", "the tyrant: spawn, gauge, halt, and the watch on its wings",
               halt_for(rows.TYRANT, 136, -96, 160, "boss_down", rows.GROUP_BOSS, rows.TYRANT_ENTER, HALT_RATES) +
               [step("call", c1=Ref("boss_shield_watch"))])
    s.sequence("boss_shield_watch", "every 30 ticks: are the wings and turrets gone? then phase two",
               parts_watch("boss_shield_watch", rows.GROUP_BOSS_PARTS, "boss_phase_two"))
    s.sequence("boss_phase_two", "the tyrant unshielded: spirals, and a shudder",
               phase_two(rows.TYRANT_SPIRAL, rows.GROUP_BOSS))
    s.sequence("boss_down", "the tyrant's death script: the final boss defeated (the hull stays still)",
               layer_rates(HALT_RATES, FAR_LAYERS) + [step("finalBossDefeated")])
    s.sequence("boss_run_start", "boss run (record 96): the tune, the sky moving, the tyrant at once",
               [step("bossMusic", c1=BOSS_TUNE), step("call", c1=Ref("boss"))])


def ripple_records(s):
    for k, (start, speed, spring) in enumerate(RIPPLES):
        s.sequence("ripple_%d" % k, "the sails' ripple, phase %d" % k,
                   [step("layerEffect", c1=SAILS, c2=0, c3=WAVE, c4=start, c5=speed, c6=spring,
                         c11=MASKED)])


def make_script():
    s = Script(FOLDER)
    s.place(BOSS_RUN_START, None, "boss-run start on level 8: the tune and the tyrant",
            [step("call", c1=Ref("boss_run_start"))])
    s.sequence("setup", "row 0 of the hull: stage speed, light shafts through trans 64, the sails' ripple",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANS_64),
                step("call", c1=Ref("ripple_0"))])
    ripple_records(s)
    loop_records(s, LOOP_LABELS)
    wave_records(s)
    boss_records(s)
    s.reserve_engine_records("a mid-boss")
    s.reserve_boss_run_entry()
    return s


# --- level I's other layers ----------------------------------------------------------------------

def sky_pattern(tileset):
    plain, hazy = pictures.sky_tiles()
    plain = [tileset.tile(image, formats.NOT_SOLID, "sky") for image in plain]
    hazy = [tileset.tile(image, formats.NOT_SOLID, "sky and haze") for image in hazy]
    rng = generators.Random(0x1C5A)
    return [[hazy[rng.below(len(hazy))] if rng.below(8) == 0 else plain[rng.below(len(plain))]
             for _ in range(WIDTH)] for _ in range(LOOP_PATTERNS[SKY][0])]


def sail_pattern(tileset):
    small, big = pictures.sail_tiles()
    small = [tileset.tile(image, formats.NOT_SOLID, "sail") for image in small]
    big = [[tileset.tile(piece, formats.NOT_SOLID, "great sail") for piece in line] for line in big]
    period = LOOP_PATTERNS[SAILS][0]
    pattern = [[EMPTY] * WIDTH for _ in range(period)]
    rng = generators.Random(0x5A11)
    for r in range(0, period, 3):
        pattern[r][rng.below(WIDTH)] = small[rng.below(len(small))]
    for row, col in ((7, 1), (18, 6)):
        pattern[row + 1][col:col + 2] = big[0]
        pattern[row][col:col + 2] = big[1]
    return pattern


def shaft_pattern(tileset):
    pieces = [tileset.tile(pictures.shaft_tile(offset), formats.TRANSLUCENT, "light shaft") for offset in (0,)]
    period = LOOP_PATTERNS[SHAFTS][0]
    pattern = [[EMPTY] * WIDTH for _ in range(period)]
    for k in range(5):  # one long beam climbing to the right, repeating with the pattern
        pattern[(3 + k) % period][1 + k] = pieces[0]
        pattern[(10 + k) % period][(6 + k) % WIDTH] = pieces[0]
    return pattern


class Level(Stage):
    """Everything level I writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        layers = {SKY: self.looping(SKY, sky_pattern(self.tileset)),
                  SAILS: self.looping(SAILS, sail_pattern(self.tileset), self.ripple_label)}
        cells = plan_cells(HULL_BLOCKS, HULL_SEQUENCE, WIDTH)
        hull = PlanTiles(self.tileset, cells, MATERIALS, hull_draws(),
                         composites={"emblem": composite_pieces(pictures.emblem())},
                         durations={"plate": LIGHT_TICKS, "mirror": SHEEN_TICKS})
        check_timeline(FOLDER, TIMELINE, cells, HEADERS[HULL])
        layers[HULL] = hull.rows(TIMELINE, self.byte)
        layers[SHAFTS] = self.looping(SHAFTS, shaft_pattern(self.tileset))
        return layers

    @staticmethod
    def ripple_label(row, loop_row):
        visible = formats.FIELD_HEIGHT // pictures.T
        if visible + MARKER_ROW <= row < loop_row and row % RIPPLE_ROWS == 0:
            return "ripple_%d" % (row // RIPPLE_ROWS % len(RIPPLES))
        return None
