"""Level A, "Kestrel Orbital Yard": a station in a ring of debris, its salvage fleet, the crawler and the warden.

Four layers, back to front: deep space (near depth -160), the drifting
debris ring (-96), the station (-16; it carries the script) and girders
that pass in front of the ship (64, translucent). Only the station's plan
(content/art/level_a_station.txt) is a drawn map; the other three repeat a
pattern and loop: a row near each one's end seeks back (opcode 26) to a
marker row a whole number of patterns earlier, so they never run out, not
even while a boss holds the station still. Nothing of these depth ranges
contains 0, so no layer is solid for the ship or the things.

The script: waves that fly in, pause and leave; at the mid-boss and the boss
the station halts (opcode 33, and opcode 2 for a boss run, where the halt
does nothing) while space keeps moving by the layers' own scroll rates; the
mid-boss's death releases the station and gives the "Get Ready!" banner
with the boss music queued (opcode 27), the warden's death ends the level
(opcode 250). Script byte 250 on the plan marks where a boss run begins.
"""
import os

from kivcontent import art, generators
from kivcontent.levels import formats, level_a_tiles as pictures
from kivcontent.levels.script import TRANSLUCENCY, Script, spawn, step
# MARKER_ROW, loop_rows and layer_rates stay level A's names too: the kit grew from this module.
from kivcontent.levels.stage_kit import (MARKER_ROW, Stage, clear_the_field, halt_for, layer_rates,  # noqa: F401
                                         loop_records, loop_rows, read_plan, release, waves_of)
from kivcontent.tables import level_a as rows
from kivcontent.tables import moves, shots
from kivcontent.tables import thing_types as types

FOLDER = "levelA"
INDEX = 0
TITLE = "Kestrel Orbital Yard"
# The tiles toned down under the bullets: the hull and the debris are bright (readability.py).
TILE_DIM = 0.5
SIDEBAR = "png/system/sidebar_tech6.png"  # the engine's fixed choice for level 0
MUSIC = {"stage": "mod/levelA.xm", "mid-boss": "mod/levelA1.xm", "boss": "mod/boss01.xm"}
WIDTH = 10  # tiles of 40 pixels: the 400-pixel world
PLAN_FILE = os.path.join(art.ART_DIR, "level_a_station.txt")
PLAN_COMMENT = ";"  # "#" is hull plating

STARS, DEBRIS, STATION, GIRDERS = 0, 1, 2, 3  # layer numbers: level/levelA/levelAmap<n>.dat
HEADERS = {
    STARS: formats.MapHeader(-160, -200, 40, WIDTH, thing_test=1),
    DEBRIS: formats.MapHeader(-96, -128, 40, WIDTH, thing_test=1, drift_tenths=2),
    STATION: formats.MapHeader(-16, -48, 40, WIDTH),
    GIRDERS: formats.MapHeader(64, 48, 40, WIDTH, thing_test=1),
}
# Each looping layer: the rows of its pattern, and how many patterns lie between its marker and its loop row.
LOOP_PATTERNS = {STARS: (32, 2), DEBRIS: (24, 3), GIRDERS: (20, 3)}
LOOP_LABELS = {STARS: "loop_stars", DEBRIS: "loop_debris", GIRDERS: "loop_girders"}
# While a boss holds the station still, space keeps moving: each layer's own scroll rate in tenths.
HALT_RATES = {STARS: 4, DEBRIS: 6, GIRDERS: 10}
STAGE_SPEED = 10  # speed code: 1.0 pixel a tick


# --- the station plan ----------------------------------------------------------------------------

MATERIALS = {".": (None, None), "#": ("hull", None), "w": ("hull", "windows"), "v": ("hull", "vent"),
             "b": ("hull", "beacon"), "t": ("truss", None), "p": ("panel", None), "r": ("radiator", None),
             "O": ("reactor", None), "H": ("dock", None)}
COMPOSITES = {"reactor": 4, "dock": 2}  # square, in tiles
BEACON_TICKS = 30
CORE_TICKS = 12


class StationTiles:
    """Turns the plan's cells into tiles: autotiled materials, cut composites, animated beacons and core."""

    def __init__(self, tileset, plan):
        self.tileset = tileset
        self.cells = [cells for cells, _ in plan]
        self.animated = set()
        self.drawn = {}  # (material, detail, mask) -> tile
        size = COMPOSITES["reactor"]
        self.pieces = {"dock": pictures.cut(pictures.dock(), COMPOSITES["dock"], COMPOSITES["dock"]),
                       "reactor": pictures.cut(pictures.reactor(0), size, size),
                       "reactor pulse": pictures.cut(pictures.reactor(1), size, size)}

    def material(self, row, col):
        if 0 <= row < len(self.cells) and 0 <= col < WIDTH:
            return MATERIALS[self.cells[row][col]][0]
        return None

    def mask(self, row, col, joins):
        """North, east, south, west: does the neighbour join this cell? North is the next row (above)."""
        return tuple(joins(self.material(r, c)) for r, c in
                     ((row + 1, col), (row, col + 1), (row - 1, col), (row, col - 1)))

    def runs_vertically(self, row, col):
        return "truss" in (self.material(row + 1, col), self.material(row - 1, col))

    def truss_mask(self, row, col):
        """A truss joins anything built above or below, and sideways anything but a parallel truss: two
        vertical runs side by side stay two girders, while a horizontal run joins the girders it meets."""
        north, east, south, west = self.mask(row, col, lambda m: m is not None)
        vertical = self.runs_vertically(row, col)

        def joins_side(c):
            if self.material(row, c) != "truss":
                return self.material(row, c) is not None
            return not (vertical and self.runs_vertically(row, c))

        return (north, east and joins_side(col + 1), south, west and joins_side(col - 1))

    def tile(self, row, col):
        material, detail = MATERIALS[self.cells[row][col]]
        if material is None:
            return formats.EMPTY_TILE
        if material in COMPOSITES:
            return self.composite(material, row, col)
        if material == "truss":
            mask = self.truss_mask(row, col)
        else:
            mask = self.mask(row, col, lambda m: m == material)
        key = (material, detail, mask)
        if key not in self.drawn:
            self.drawn[key] = self.draw(material, detail, mask)
        return self.drawn[key]

    def draw(self, material, detail, mask):
        if material == "truss":
            return self.add(pictures.truss_tile(mask), "truss")
        if material == "hull":
            if detail == "beacon":
                return self.beacon(mask)
            return self.add(pictures.hull_tile(mask, detail), "hull %s" % (detail or "plate"))
        draw = pictures.panel_tile if material == "panel" else pictures.radiator_tile
        return self.add(draw(mask), material)

    def add(self, image, name, flag=formats.OPAQUE):
        return self.tileset.tile(image, flag, name)

    def beacon(self, mask):
        on = self.add(pictures.hull_tile(mask, "beacon", 0), "beacon lit")
        off = self.add(pictures.hull_tile(mask, "beacon", 1), "beacon dark")
        if on not in self.animated:
            self.tileset.animate([on, off], BEACON_TICKS)
            self.animated.update((on, off))
        return on

    def composite(self, material, row, col):
        """The piece of a composite: its square's corner is found from the cell's run of the same letter."""
        size = COMPOSITES[material]
        left = col
        while self.material(row, left - 1) == material:
            left -= 1
        top = row
        while self.material(top + 1, col) == material:
            top += 1
        dx, dy = (col - left) % size, (top - row) % size
        if material == "dock":
            return self.add(self.pieces["dock"][dy][dx], "dock")
        still = self.add(self.pieces["reactor"][dy][dx], "reactor")
        if 1 <= dx <= 2 and 1 <= dy <= 2 and still not in self.animated:
            bright = self.add(self.pieces["reactor pulse"][dy][dx], "reactor core pulse")
            self.tileset.animate([still, bright], CORE_TICKS)
            self.animated.update((still, bright))
        return still


# --- the looping layers --------------------------------------------------------------------------

def star_pattern(tileset):
    plain, hazy = pictures.star_tiles()
    plain = [tileset.tile(image, formats.NOT_SOLID, "stars") for image in plain]
    hazy = [tileset.tile(image, formats.NOT_SOLID, "stars and haze") for image in hazy]
    rng = generators.Random(0x51A45)
    period = LOOP_PATTERNS[STARS][0]
    return [[hazy[rng.below(len(hazy))] if rng.below(9) == 0 else plain[rng.below(len(plain))]
             for _ in range(WIDTH)] for _ in range(period)]


def debris_pattern(tileset):
    small, wrecks, big = pictures.debris_tiles()
    small = [tileset.tile(image, formats.NOT_SOLID, "rock") for image in small]
    wrecks = [tileset.tile(image, formats.NOT_SOLID, "wreck plate") for image in wrecks]
    big = [[tileset.tile(piece, formats.NOT_SOLID, "big rock") for piece in line]
           for line in pictures.cut(big, 2, 2)]
    period = LOOP_PATTERNS[DEBRIS][0]
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    rng = generators.Random(0xDEB815)
    for r in range(period):
        for _ in range(1 + rng.below(2)):
            pool = wrecks if rng.below(4) == 0 else small
            pattern[r][rng.below(WIDTH)] = pool[rng.below(len(pool))]
    for row, col in ((6, 2), (17, 7)):
        pattern[row][col:col + 2] = big[1]
        pattern[row + 1][col:col + 2] = big[0]
    return pattern


def girder_pattern(tileset):
    def tile(image):
        return tileset.tile(image, formats.TRANSLUCENT, "girder")

    middle = tile(pictures.girder_tile(False, False))
    left_end, right_end = tile(pictures.girder_tile(True, False)), tile(pictures.girder_tile(False, True))
    strut = tile(pictures.strut_tile())
    period = LOOP_PATTERNS[GIRDERS][0]
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    pattern[4] = [middle] * WIDTH
    for row in (2, 3, 5, 6):
        pattern[row][3] = pattern[row][7] = strut
    pattern[13] = [formats.EMPTY_TILE] * 5 + [left_end] + [middle] * 4
    for row in (11, 12):
        pattern[row][8] = strut
    pattern[17] = [middle] * 3 + [right_end] + [formats.EMPTY_TILE] * 6
    return pattern


# --- the script ----------------------------------------------------------------------------------

wave = waves_of(rows.GROUP_WAVE)


def fighters(copies, spacing):
    return wave(types.FIGHTER, 890, -24, 4, rows.FIGHTER_AIM, copies=copies, copySpacing=spacing,
                basePattern=shots.PAIR, fireDelay=50, reloadDelay=60)


def lancers(copies, spacing):
    return wave(rows.LANCER, 898, -24, 4, rows.LANCER_IN, copies=copies, copySpacing=spacing)


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the station: stage speed 1.0, translucent girders through trans 128",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANSLUCENCY["trans128"])])
    loop_records(s, LOOP_LABELS)
    s.sequence("wave_drones_left", "six red drones from the top left: in, hold, out",
               [wave(types.DRONE, 40, -16, 2, rows.TRAIN_L_IN, copies=5, copySpacing=18)])
    s.sequence("wave_drones_right", "six red drones from the top right: in, hold, out",
               [wave(types.DRONE, 344, -16, 2, rows.TRAIN_R_IN, copies=5, copySpacing=18)])
    s.sequence("wave_green_line", "five green drones in a line: drop in, hold and fire, leave upward",
               [wave(types.DRONE_GREEN, 72, -16, 3, rows.LINE_IN, copies=4, stepX=64)])
    s.sequence("wave_fighters", "four fighters from alternate sides, turning at the ship",
               [fighters(3, 40)])
    s.sequence("wave_gunships", "two gunships: in, drift firing needle fans, fall away",
               [wave(rows.GUNSHIP, 96, -28, 14, rows.GUNSHIP_IN, copies=1, stepX=176)])
    s.sequence("wave_mines", "three mines drifting down with rotating rings",
               [wave(rows.MINE, 60, -20, 8, rows.MINE_DRIFT, copies=2, stepX=120, basePattern=rows.RING_SPIN,
                     fireDelay=40)])
    s.sequence("wave_blue_line", "five blue drones: drop in, hold and fire orbs, leave left",
               [wave(types.DRONE_BLUE, 40, -16, 4, rows.BLUE_IN, copies=4, stepX=80)])
    s.sequence("wave_lancers", "four lancers in columns away from the ship: clone shots, then dives",
               [lancers(3, 30)])
    s.sequence("wave_tug", "a carrier with its turret", [wave(rows.TUG, 176, -40, 40, rows.TUG_IN)])
    s.sequence("wave_mixed", "a weaving file of green drones and two gunships at the sides",
               [wave(types.DRONE_GREEN, 184, -16, 3, moves.WEAVE, copies=6, copySpacing=14),
                wave(rows.GUNSHIP, 40, -28, 14, rows.GUNSHIP_IN, copies=1, stepX=288)])
    s.sequence("wave_snake", "a serpent from the left", [spawn(rows.SNAKE_ROOT, 100, -24, hp=999)])
    s.sequence("wave_mines_lancers", "two mines and four lancers",
               [wave(rows.MINE, 100, -20, 8, rows.MINE_DRIFT, copies=1, stepX=200, basePattern=rows.RING_SPIN,
                     fireDelay=60), lancers(3, 30)])
    s.sequence("wave_tugs", "two carriers", [wave(rows.TUG, 60, -40, 40, rows.TUG_IN, copies=1, stepX=232)])
    s.reserve_boss_run_entry()
    s.sequence("midboss_warning", "the crawler breaks in: stragglers destroyed, a siren, its own music",
               clear_the_field(rows.GROUP_WAVE) + [step("explosionChain", c1=rows.BLAST_BIG, c2=184, c3=10, c4=0),
                                    step("levelMusic", c1=0, c2=1)])
    s.sequence("midboss", "the crawler: spawn, gauge, halt",
               halt_for(rows.CRAWLER, 160, -56, 100, "midboss_down", rows.GROUP_MIDBOSS,
                        rows.CRAWLER_ENTER, HALT_RATES))
    s.sequence("midboss_down", "the crawler's death script: release, the banner, the boss music queued",
               release(STAGE_SPEED, HALT_RATES) + [step("bossDefeated", c1=1)])
    s.sequence("wave_b_drones", "red drone trains from both sides",
               [wave(types.DRONE, 40, -16, 2, rows.TRAIN_L_IN, copies=5, copySpacing=16),
                wave(types.DRONE, 344, -16, 2, rows.TRAIN_R_IN, copies=5, copySpacing=16)])
    s.sequence("wave_b_gunships", "three gunships firing fixed fans",
               [wave(rows.GUNSHIP, 40, -28, 14, rows.GUNSHIP_IN_B, copies=2, stepX=144)])
    s.sequence("wave_b_snake", "a serpent from the right", [spawn(rows.SNAKE_ROOT, 280, -24, hp=999)])
    s.sequence("wave_b_mines", "four mines and a green line",
               [wave(rows.MINE, 40, -20, 8, rows.MINE_DRIFT, copies=3, stepX=100, basePattern=rows.RING_SPIN,
                     fireDelay=40),
                wave(types.DRONE_GREEN, 72, -16, 3, rows.LINE_IN, copies=4, stepX=64)])
    s.sequence("wave_b_tug", "a carrier and two lancers",
               [wave(rows.TUG, 176, -40, 40, rows.TUG_IN), lancers(1, 40)])
    s.sequence("wave_b_fighters", "six fighters and a blue line",
               [fighters(5, 30), wave(types.DRONE_BLUE, 40, -16, 4, rows.BLUE_IN, copies=4, stepX=80)])
    s.sequence("wave_b_lancers", "four lancers", [lancers(3, 24)])
    s.sequence("boss_warning", "the warden wakes: stragglers destroyed, a siren", clear_the_field(rows.GROUP_WAVE))
    s.sequence("boss", "the warden: spawn, gauge, halt",
               halt_for(rows.WARDEN, 144, -88, 110, "boss_down", rows.GROUP_BOSS, rows.WARDEN_ENTER, HALT_RATES))
    s.sequence("boss_down", "the warden's death script: release for the fly-out, the final boss defeated",
               release(STAGE_SPEED, HALT_RATES) + [step("finalBossDefeated")])
    s.reserve_engine_records()
    return s


# --- the level -----------------------------------------------------------------------------------

class Level(Stage):
    """Everything level A writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        plan = read_plan(PLAN_FILE, MATERIALS, WIDTH, PLAN_COMMENT)
        layers = {STARS: self.looping(STARS, star_pattern(self.tileset)),
                  DEBRIS: self.looping(DEBRIS, debris_pattern(self.tileset))}
        station = StationTiles(self.tileset, plan)
        layers[STATION] = [([station.tile(r, c) for c in range(WIDTH)], self.byte(label))
                           for r, (_, label) in enumerate(plan)]
        layers[GIRDERS] = self.looping(GIRDERS, girder_pattern(self.tileset))
        return layers
