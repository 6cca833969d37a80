"""Level D, "Ashfall Ironworks": a foundry over a magma sea, its slag machines, the smelter and the forge colossus.

Four layers, back to front: the magma sea (near depth -160, rippling in the
heat through a wave effect), the foundry floor (-16; it carries the script
and is drawn from content/art/level_d_foundry.txt), the crusher gantries
(8 down to -8: the only layer whose depth range holds the ship's, so its
walls are solid and hurt) and smoke drifting in front (64, translucent).
The magma and the smoke repeat a pattern and loop by seeking back to a
marker row; the gantries carry only the two crusher passages and are long
enough for the whole stage.

The script: waves that fly in, pause and leave; two conveyor rushes where
the floor speeds up (opcode 2 easing to a target) while the crushers close
in; the smelter (mid-boss, script record 37, whose hit points the engine
sets to 120 on this level) and the colossus halt the floor while the magma
keeps moving; the smelter's death brings the "Get Ready!" banner and queues
the boss music, the colossus's death ends the level. A boss run starts at
the row of record 250, which starts the boss music itself (after a mid-boss
defeat the engine turns record 250 into a sound record, so in normal play
its row only plays that sound again).

The autotiled plan (PlanTiles) serves level E too.
"""
import os

from kivcontent import art, generators
from kivcontent.levels import formats
from kivcontent.levels import level_d_tiles as pictures
from kivcontent.levels.script import BLENDING, BOSS_RUN_ENTRY, EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (Stage, clear_the_field, halt_for, loop_records, neighbours, read_plan,
                                         release, scroll_speed, waves_of)
from kivcontent.tables import headers
from kivcontent.tables import level_d as rows

FOLDER = "levelD"
INDEX = 3
TITLE = "Ashfall Ironworks"
SIDEBAR = "png/system/sidebar_tech3.png"  # the engine's fixed choice for level 3
BOSS_TUNE = 4
MUSIC = {"stage": "mod/levelD.xm", "mid-boss": "mod/levelD1.xm", "boss": "mod/boss0%d.xm" % BOSS_TUNE}
WIDTH = 10
PLAN_FILE = os.path.join(art.ART_DIR, "level_d_foundry.txt")
PLAN_COMMENT = ";"

MAGMA, FLOOR, GANTRY, SMOKE = 0, 1, 2, 3
HEADERS = {
    MAGMA: formats.MapHeader(-160, -200, 40, WIDTH, thing_test=1),
    FLOOR: formats.MapHeader(-16, -48, 40, WIDTH),
    GANTRY: formats.MapHeader(8, -8, 40, WIDTH, thing_test=1),
    SMOKE: formats.MapHeader(64, 48, 40, WIDTH, thing_test=1, drift_tenths=3),
}
LOOP_PATTERNS = {MAGMA: (16, 3), SMOKE: (20, 3)}
LOOP_LABELS = {MAGMA: "loop_magma", SMOKE: "loop_smoke"}
HALT_RATES = {MAGMA: 5, SMOKE: 8}
STAGE_SPEED = 10  # speed code: 1.0 pixel a tick (times the level's factor)
RUSH_SPEED = 17
# The record whose hit points the engine forces to 120 on this level.
MIDBOSS_RECORD = headers.constants("levels/level_loader.h", "levels")["kScriptFixRecord"]
MIDBOSS_HP = 120
BOSS_HP = 260
# The heat haze on the magma: a wave effect in slot 0 (start offset, speed, spring x 0.01), drawn masked.
TILES_128 = TRANSLUCENCY["trans128"]  # opcode 40: translucent tiles through trans 128
HAZE = dict(c2=0, c3=EFFECT["wave"], c4=0, c5=2, c6=30, c11=BLENDING["masked"])
MOLTEN_TICKS = 14
FURNACE_TICKS = 10
CONVEYOR_TICKS = 6
# Crusher passages on the gantry layer: (first row, rows) where walls close in at both edges.
CRUSHERS = [(40, 8), (97, 8)]
GANTRY_ROWS = 220
WALL_COLUMNS = (0, WIDTH - 1)

# --- the autotiled plan, shared with level E --------------------------------------------------------

class PlanTiles:
    """Turns a plan's cells into tiles: autotiled materials (each drawn for its mask, in one or more animation
    frames) and composites drawn whole and cut into square pieces.

    legend: cell -> (material, detail); drawers: material -> (draw(mask, detail, frame), frames, ticks, flag,
    joins); composites: material -> (size in tiles, draw(frame), frames, ticks, flag)."""

    def __init__(self, tileset, plan, legend, drawers, composites, width=WIDTH):
        self.tileset, self.legend, self.drawers, self.composites = tileset, legend, drawers, composites
        self.cells = [cells for cells, _ in plan]
        self.width = width
        self.drawn = {}
        self.pieces = {m: [pictures.cut(draw(f), size, size) for f in range(frames)]
                       for m, (size, draw, frames, _, _) in composites.items()}

    def material(self, row, col):
        if 0 <= row < len(self.cells) and 0 <= col < self.width:
            return self.legend[self.cells[row][col]][0]
        return None

    def mask(self, row, col, joins):
        return tuple(self.material(r, c) in joins for r, c in neighbours(row, col))

    def tile(self, row, col):
        material, detail = self.legend[self.cells[row][col]]
        if material is None:
            return formats.EMPTY_TILE
        if material in self.composites:
            return self.composite(material, row, col)
        draw, frames, ticks, flag, joins = self.drawers[material]
        mask = self.mask(row, col, joins)
        key = (material, detail, mask)
        if key not in self.drawn:
            tiles = [self.tileset.tile(draw(mask, detail, f), flag, material) for f in range(frames)]
            if frames > 1:
                self.tileset.animate(tiles, ticks)
            self.drawn[key] = tiles[0]
        return self.drawn[key]

    def composite(self, material, row, col):
        """The piece of a composite: its square's corner is found from the cell's run of the same letter."""
        size, _, frames, ticks, flag = self.composites[material]
        left, top = col, row
        while self.material(row, left - 1) == material:
            left -= 1
        while self.material(top + 1, col) == material:
            top += 1
        dx, dy = (col - left) % size, (top - row) % size
        key = (material, dx, dy)
        if key not in self.drawn:
            tiles = [self.tileset.tile(self.pieces[material][f][dy][dx], flag, material) for f in range(frames)]
            if frames > 1 and len(set(tiles)) == frames:
                self.tileset.animate(tiles, ticks)
            self.drawn[key] = tiles[0]
        return self.drawn[key]

    def layer(self, plan, byte):
        return [([self.tile(r, c) for c in range(self.width)], byte(label)) for r, (_, label) in enumerate(plan)]


# --- level D's layers ------------------------------------------------------------------------------

LEGEND = {".": (None, None), "#": ("deck", None), "g": ("deck", "grate"), "v": ("deck", "vent"),
          "l": ("deck", "lamp"), "=": ("conveyor", None), "~": ("trough", None), "p": ("pipe", None),
          "F": ("furnace", None)}
DECKS = ("deck", "furnace")


def drawers():
    return {
        "deck": (lambda mask, detail, f: pictures.deck_tile(mask, detail), 1, 0, formats.OPAQUE,
                 DECKS + ("conveyor", "trough")),
        "conveyor": (lambda mask, detail, f: pictures.conveyor_tile(mask, f), 2, CONVEYOR_TICKS, formats.OPAQUE,
                     ("conveyor",)),
        "trough": (lambda mask, detail, f: pictures.trough_tile(mask, f), 2, MOLTEN_TICKS, formats.OPAQUE,
                   ("trough",)),
        "pipe": (lambda mask, detail, f: pictures.pipe_tile(mask), 1, 0, formats.OPAQUE, ("pipe",) + DECKS),
    }


COMPOSITES = {"furnace": (2, pictures.furnace, 2, FURNACE_TICKS, formats.OPAQUE)}


def magma_pattern(tileset):
    """Two rivers of magma winding down through the rock, repeating every pattern."""
    period = LOOP_PATTERNS[MAGMA][0]
    rng = generators.Random(0xD3A6)
    lava = [[False] * WIDTH for _ in range(period)]
    for start in (2, 7):
        col = start
        for r in range(period):
            lava[r][col] = True
            if r % 4 == 3:
                nxt = max(0, min(WIDTH - 1, col + (1 if rng.below(2) else -1)))
                lava[r][nxt] = True
                col = nxt
        if col != start:  # back to its start so the pattern joins itself
            for c in range(min(col, start), max(col, start) + 1):
                lava[period - 1][c] = True
    rocks = [tileset.tile(pictures.basalt_tile(0xBA10 + k), formats.NOT_SOLID, "basalt") for k in range(3)]
    drawn = {}
    pattern = []
    for r in range(period):
        line = []
        for c in range(WIDTH):
            if not lava[r][c]:
                line.append(rocks[(r * 7 + c * 3) % len(rocks)])
                continue
            mask = (lava[(r + 1) % period][c], c + 1 < WIDTH and lava[r][c + 1], lava[r - 1][c],
                    c > 0 and lava[r][c - 1])
            if mask not in drawn:
                tiles = [tileset.tile(pictures.magma_tile(mask, f), formats.NOT_SOLID, "magma") for f in (0, 1)]
                tileset.animate(tiles, MOLTEN_TICKS)
                drawn[mask] = tiles[0]
            line.append(drawn[mask])
        pattern.append(line)
    return pattern


def smoke_pattern(tileset):
    puffs = [tileset.tile(pictures.smoke_tile(0x5A0 + k, 1.0 + 0.3 * k), formats.TRANSLUCENT, "smoke")
             for k in range(3)]
    chain = tileset.tile(pictures.chain_tile(), formats.TRANSLUCENT, "chain")
    period = LOOP_PATTERNS[SMOKE][0]
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    rng = generators.Random(0x5307)
    for r in range(0, period, 3):
        pattern[r][rng.below(WIDTH)] = puffs[rng.below(len(puffs))]
    for r in range(6, 12):
        pattern[r][3] = chain
    for r in range(14, 18):
        pattern[r][8] = chain
    return pattern


def gantry_rows(tileset):
    """The crusher passages: walls at both edges for each passage's rows, a beam overhead at each end."""
    def wall(side, top, bottom):
        return tileset.tile(pictures.wall_tile(side, top, bottom), formats.OPAQUE, "crusher wall")

    beams = [tileset.tile(pictures.beam_tile(c == 1, c == WIDTH - 2), formats.NOT_SOLID, "gantry beam")
             for c in range(WIDTH)]
    out = [([formats.EMPTY_TILE] * WIDTH, 0) for _ in range(GANTRY_ROWS)]
    for first, count in CRUSHERS:
        for k in range(count):
            line = [formats.EMPTY_TILE] * WIDTH
            line[WALL_COLUMNS[0]] = wall("left", k == count - 1, k == 0)
            line[WALL_COLUMNS[1]] = wall("right", k == count - 1, k == 0)
            out[first + k] = (line, 0)
        for r in (first - 1, first + count):
            out[r] = ([beams[c] if 0 < c < WIDTH - 1 else formats.EMPTY_TILE for c in range(WIDTH)], 0)
    return out


# --- level D's script ------------------------------------------------------------------------------

FAR_LAYERS = (MAGMA, SMOKE)
W = rows.GROUP_WAVE


wave = waves_of(W)


def drones(x, move, copies=5, spacing=18):
    return wave(rows.DRONE, x, -18, 3, move, copies=copies, copySpacing=spacing)


def embers(copies, spacing):
    return wave(rows.EMBER, 890, -22, 4, rows.EMBER_AIM, copies=copies, copySpacing=spacing)


def tanks():
    """Two tanks that roll in at the right and the left and wait there (go-to, then wait mode)."""
    return wave(rows.TANK, 300, -34, 30, rows.TANK_GOTO, copies=1, stepX=-240)


def mines(copies, x=50, step_x=100):
    return wave(rows.MINE, x, -20, 8, rows.MINE_DRIFT, copies=copies, stepX=step_x, basePattern=rows.MINE_RING,
                fireDelay=50)


def presses(copies=1, x=80, step_x=200):
    return wave(rows.PRESS, x, -38, 34, rows.PRESS_IN, copies=copies, stepX=step_x)


def drone_line():
    return wave(rows.DRONE, 60, -18, 3, rows.LINE_HOLD, copies=4, stepX=70)


def worm(x):
    return spawn(rows.WORM_ROOT, x, -24, hp=999)


def make_script():
    s = Script(FOLDER)
    # The engine's own numbers first.
    s.place(MIDBOSS_RECORD, "midboss", "the smelter: spawn (hit points set to 120 by the engine), gauge, halt",
            halt_for(rows.SMELTER, 156, -64, MIDBOSS_HP, "midboss_down", rows.GROUP_MIDBOSS, rows.SMELTER_ENTER,
                     HALT_RATES))
    s.reserve(BOSS_RUN_ENTRY, "boss-run entry: the boss music (a boss run starts no level music)",
              "boss_run_entry", step("bossMusic", c1=BOSS_TUNE))
    s.sequence("setup", "row 0 of the floor: stage speed, heat haze on the magma, smoke through trans 128",
               [scroll_speed(STAGE_SPEED, 0), step("layerEffect", c1=MAGMA, **HAZE), step("layerTranslucency", c1=TILES_128)])
    loop_records(s, LOOP_LABELS)
    s.sequence("wave_drones_left", "six slag drones from the top left: in, hold and fire, out",
               [drones(40, rows.L_IN)])
    s.sequence("wave_drones_right", "six slag drones from the top right", [drones(340, rows.R_IN)])
    s.sequence("wave_embers", "four ember fighters from alternate sides, turning at the ship", [embers(3, 40)])
    s.sequence("wave_tanks", "two furnace tanks roll to their posts and fire spirals", [tanks()])
    s.sequence("wave_mines", "three spark mines drifting down", [mines(2, 60, 120)])
    s.sequence("rush", "a conveyor rush: the floor speeds up as the crushers close in", [scroll_speed(RUSH_SPEED)])
    s.sequence("wave_drone_line", "five drones drop in a line and fire slag", [drone_line()])
    s.sequence("wave_embers_b", "six ember fighters through the crushers", [embers(5, 30)])
    s.sequence("slow", "the floor back to its pace", [scroll_speed(STAGE_SPEED)])
    s.sequence("wave_presses", "two hammer presses with their armour", [presses(1, 60, 220)])
    s.sequence("wave_worm", "a slag worm from the left", [worm(90)])
    s.sequence("midboss_warning", "the smelter breaks in: stragglers destroyed, a siren, its own music",
               clear_the_field(W) + [step("explosionChain", c1=rows.BLAST_BIG, c2=184, c3=10, c4=0),
                                     step("levelMusic", c1=INDEX, c2=1)])
    s.sequence("midboss_down", "the smelter's death script: release, the banner, the boss music queued",
               release(STAGE_SPEED, FAR_LAYERS) + [step("bossDefeated", c1=BOSS_TUNE)])
    s.sequence("wave_b_drones", "drone trains from both sides", [drones(40, rows.L_IN, 5, 16),
                                                                 drones(340, rows.R_IN, 5, 16)])
    s.sequence("wave_b_tanks", "two tanks and a mine", [tanks(), mines(0, 184)])
    s.sequence("wave_b_worm", "a slag worm from the right", [worm(280)])
    s.sequence("wave_b_mines", "four spark mines and a drone line", [mines(3, 40, 100), drone_line()])
    s.sequence("rush_b", "the second conveyor rush", [scroll_speed(RUSH_SPEED)])
    s.sequence("wave_b_embers", "eight ember fighters through the crushers", [embers(7, 26)])
    s.sequence("slow_b", "the floor back to its pace", [scroll_speed(STAGE_SPEED)])
    s.sequence("wave_b_presses", "a press in the middle and drones at the sides",
               [presses(0, 178), drones(40, rows.L_IN, 3, 20), drones(340, rows.R_IN, 3, 20)])
    s.sequence("wave_b_line", "a drone line and two ember fighters", [drone_line(), embers(1, 40)])
    s.sequence("wave_b_mixed", "two tanks and two mines", [tanks(), mines(1, 100, 200)])
    s.sequence("wave_b_embers_2", "six ember fighters", [embers(5, 28)])
    s.sequence("wave_c_drones", "drone trains from both sides and a line",
               [drones(40, rows.L_IN, 4, 16), drones(340, rows.R_IN, 4, 16), drone_line()])
    s.sequence("wave_c_presses", "two presses and four ember fighters", [presses(1, 60, 220), embers(3, 34)])
    s.sequence("wave_c_worm", "a slag worm from the left and a mine", [worm(120), mines(0, 300)])
    s.sequence("wave_c_tanks", "two tanks and six ember fighters", [tanks(), embers(5, 30)])
    s.sequence("boss_warning", "the colossus wakes: stragglers destroyed, a siren", clear_the_field(W))
    s.sequence("boss", "the colossus: spawn, gauge, halt",
               halt_for(rows.COLOSSUS, 140, -96, BOSS_HP, "boss_down", rows.GROUP_BOSS, rows.COLOSSUS_ENTER,
                        HALT_RATES))
    s.sequence("boss_down", "the colossus's death script: release for the fly-out, the final boss defeated",
               release(STAGE_SPEED, FAR_LAYERS) + [step("finalBossDefeated")])
    s.reserve_engine_records()
    return s


class Level(Stage):
    """Everything level D writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        plan = read_plan(PLAN_FILE, LEGEND, WIDTH, PLAN_COMMENT)
        layers = {MAGMA: self.looping(MAGMA, magma_pattern(self.tileset))}
        layers[FLOOR] = PlanTiles(self.tileset, plan, LEGEND, drawers(), COMPOSITES).layer(plan, self.byte)
        layers[GANTRY] = gantry_rows(self.tileset)
        layers[SMOKE] = self.looping(SMOKE, smoke_pattern(self.tileset))
        return layers
