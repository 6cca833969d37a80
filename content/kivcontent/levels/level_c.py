"""Level C, "Glass Reef Shallows": a reef of glass crystals under water-clear light, its creatures, the nautilus
and the prism sentinel.

Three layers, back to front: the pale sea floor (near depth -144) rippling
under a wave effect, the crystal reef (-24; it carries the script) and
shafts of light with bubbles above (80, through trans 128, drifting with
the current). The floor and the light repeat a pattern and loop (opcode 26
back to a marker row); the reef is generated from a seeded noise. None of
these depth ranges holds 0: the reef never blocks the ship.

The script: schools and lines that swim in, pause and leave; a current
that speeds the scroll up and sets the light drifting, and a slow glide
through the eel garden; the nautilus (the mid-boss) to the second tune;
the prism sentinel to the boss tune. Both halt the reef while the floor
and the light keep moving. Script byte 250 marks where a boss run begins;
the sentinel's death ends the level (opcode 250).
"""
from kivcontent import generators
from kivcontent.levels import formats, level_c_tiles as pictures
from kivcontent.levels.level_b import autotile
from kivcontent.levels.script import EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (Stage, clear_the_field, halt_for, hunters_in_threes, loop_records, release,
                                         scroll_speed, timed_sequences, waves_of)
from kivcontent.tables import level_c as rows

FOLDER = "levelC"
INDEX = 2
TITLE = "Glass Reef Shallows"
# The tiles toned down under the bullets: the pale floor and its caustics are bright (readability.py).
TILE_DIM = 0.38
SIDEBAR = "png/system/sidebar_crystal1.png"  # the engine's fixed choice for level 2
MUSIC = {"stage": "mod/levelC.xm", "mid-boss": "mod/levelC1.xm", "boss": "mod/boss03.xm"}
SECOND_TUNE = (2, 1)  # opcode 3: mod/levelC1.xm
BOSS_TUNE = 3  # opcodes 27 and 31: mod/boss03.xm
WIDTH = 10

FLOOR, REEF, LIGHT = 0, 1, 2
HEADERS = {
    FLOOR: formats.MapHeader(-144, -176, 40, WIDTH, thing_test=1),
    REEF: formats.MapHeader(-24, -56, 40, WIDTH),
    LIGHT: formats.MapHeader(80, 64, 40, WIDTH, thing_test=1),
}
LOOP_PATTERNS = {FLOOR: (16, 3), LIGHT: (20, 3)}
LOOP_LABELS = {FLOOR: "loop_floor", LIGHT: "loop_light"}
HALT_RATES = {FLOOR: 3, LIGHT: 9}
STAGE_SPEED = 10
CURRENT_SPEED = 14
GLIDE_SPEED = 7
CURRENT_DRIFT = 6  # tenths a tick: the light drifts with the current
TRANSLUCENT_TILES_128 = TRANSLUCENCY["trans128"]
WAVE = EFFECT["wave"]
RIPPLE = dict(c4=0, c5=1, c6=10)  # start offset, speed, spring x 0.01: a swing of about 5 pixels
REEF_ROWS = 150


def floor_pattern(tileset):
    tiles = [tileset.tile(image, formats.NOT_SOLID, "sea floor") for image in pictures.floor_tiles()]
    rng = generators.Random(0xF10)
    return [[tiles[rng.below(len(tiles))] for _ in range(WIDTH)] for _ in range(LOOP_PATTERNS[FLOOR][0])]


def light_pattern(tileset):
    shafts, bubbles = pictures.light_tiles()
    shafts = [tileset.tile(image, formats.TRANSLUCENT, "light shaft") for image in shafts]
    bubbles = [tileset.tile(image, formats.TRANSLUCENT, "bubbles") for image in bubbles]
    rng = generators.Random(0x119)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(LOOP_PATTERNS[LIGHT][0])]
    for r, line in enumerate(pattern):
        if r % 7 < 2:
            column = (r // 7 * 3 + 2) % (WIDTH - 1)
            line[column] = line[column + 1] = shafts[r % len(shafts)]
        if rng.below(2):
            line[rng.below(WIDTH)] = bubbles[rng.below(len(bubbles))]
    return pattern


def reef_density(row):
    """How much of the reef is crystal: thinner in the current, open where bosses fight."""
    for first, last, level in ((50, 64, 0.58), (70, 78, 0.6), (84, 96, 0.46), (108, REEF_ROWS, 0.72)):
        if first <= row <= last:
            return level
    return 0.52


def reef_grid():
    noise = generators.value_noise(WIDTH, REEF_ROWS, 5, REEF_ROWS // 4, 0x6EEF)
    grain = generators.value_noise(WIDTH, REEF_ROWS, 10, REEF_ROWS // 2, 0x6A1)
    grid = []
    for r in range(REEF_ROWS):
        line = []
        for c in range(WIDTH):
            n = noise[r][c]
            threshold = reef_density(r)
            if n < threshold:
                line.append("coral" if n > threshold - 0.03 and grain[r][c] > 0.6 else None)
            else:
                line.append("glass" if grain[r][c] > 0.55 else "amethyst")
        grid.append(line)
    return grid


def reef_cells(tileset):
    grid = reef_grid()
    cache = {}
    closed = tileset.tile(pictures.coral_tile(0), formats.NOT_SOLID, "coral")
    opened = tileset.tile(pictures.coral_tile(1), formats.NOT_SOLID, "coral, polyps open")
    tileset.animate([closed, opened], 48)

    def joins(m):
        return m in ("amethyst", "glass")

    cells = []
    for r in range(REEF_ROWS):
        line = []
        for c in range(WIDTH):
            if grid[r][c] == "coral":
                line.append(closed)
            else:
                line.append(autotile(tileset, grid, r, c, pictures.crystal_tile, "reef %s", cache=cache, joins=joins))
        cells.append(line)
    return cells


# --- the script ----------------------------------------------------------------------------------

wave = waves_of(rows.GROUP_WAVE)


def school_left(copies=5):
    return wave(rows.FISH, 30, -16, 2, rows.SCHOOL_L, copies=copies, copySpacing=14)


def school_right(copies=5):
    return wave(rows.FISH, 354, -16, 2, rows.SCHOOL_R, copies=copies, copySpacing=14)


def jelly_line(copies=4):
    return wave(rows.JELLY, 60, -20, 4, rows.JELLY_LINE, copies=copies, stepX=280 // copies)


def rays(copies, spacing=28):
    return wave(rows.RAY, 898, -24, 4, rows.RAY_AIM, copies=copies, copySpacing=spacing, basePattern=rows.RAY_CLONES,
                fireDelay=24)


def urchins(x, copies, step_x):
    return wave(rows.URCHIN, x, -22, 10, rows.URCHIN_DRIFT, copies=copies, stepX=step_x,
                basePattern=rows.URCHIN_BURST, fireDelay=50)


def spires(x, copies, step_x):
    return spawn(rows.SPIRE, x, -28, hp=10, copies=copies, stepX=step_x, moveRow=rows.SPIRE_RISE, fireDelay=40,
                 group=rows.GROUP_WAVE)


def spinners(x, copies, step_x):
    return wave(rows.SPINNER, x, -20, 14, rows.SPINNER_DRIFT, copies=copies, stepX=step_x,
                basePattern=rows.SPINNER_SPIRAL, fireDelay=40)


def eel(x):
    """Three glass eels glide down side by side, hold and string shards at the ship, and glide on."""
    return hunters_in_threes(rows.EEL, x, 13, rows.EEL_ENTER, rows.EEL_STREAM, 85, rows.GROUP_WAVE)


def current(drift):
    return step("layerDrift", c1=drift, c2=LIGHT)


WAVES = [  # (reef row, label, comment, steps)
    (9, "school_left", "six prism fish from the top left: in, pause and shoot, out", [school_left()]),
    (13, "school_right", "six prism fish from the top right", [school_right()]),
    (17, "jellies", "five glass jellies sink in a line and ring the water with pearls", [jelly_line()]),
    (22, "rays", "four rays in columns away from the ship, turning at it", [rays(3)]),
    (27, "urchins", "two urchins sinking with their bursts", [urchins(100, 1, 200)]),
    (32, "spires", "three spires on the reef", [spires(70, 2, 130)]),
    (37, "schools", "fish from both sides", [school_left(4), school_right(4)]),
    (42, "eel", "a glass eel from the left", [eel(110)]),
    (47, "spinners", "two spinners wheeling their arms", [spinners(90, 1, 200)]),
    (52, "current_start", "a current takes the ship: faster, the light drifts; rays",
     [scroll_speed(CURRENT_SPEED), current(CURRENT_DRIFT), rays(3, 22)]),
    (57, "current_jellies", "jellies and an urchin in the current", [jelly_line(5), urchins(180, 0, 0)]),
    (62, "current_end", "out of the current: ease back, fish", [scroll_speed(STAGE_SPEED), current(0), school_right()]),
    (70, "midboss_warning", "the nautilus rises: stragglers destroyed, a siren, the second tune",
     clear_the_field(rows.GROUP_WAVE) + [step("explosionChain", c1=rows.SHATTER_MEDIUM, c2=184, c3=10, c4=0),
                                         step("levelMusic", c1=SECOND_TUNE[0], c2=SECOND_TUNE[1])]),
    (72, "midboss", "the nautilus: spawn, gauge, halt",
     halt_for(rows.NAUTILUS, 158, -56, 110, "midboss_down", rows.GROUP_MIDBOSS, rows.NAUT_ENTER, HALT_RATES)),
    (77, "b_schools", "fish from both sides and a jelly line", [school_left(), school_right(), jelly_line()]),
    (81, "b_spires", "spires and rays", [spires(50, 3, 100), rays(2)]),
    (85, "b_eel", "the eel garden: a slow glide, a glass eel from the right", [scroll_speed(GLIDE_SPEED), eel(270)]),
    (90, "b_spinners", "three spinners", [spinners(60, 2, 130)]),
    (96, "b_urchins", "out of the garden: urchins and fish", [scroll_speed(STAGE_SPEED), urchins(60, 2, 130),
                                                              school_left()]),
    (101, "b_rays", "six rays", [rays(5, 20)]),
    (107, "b_eel_spires", "a glass eel among spires", [eel(190), spires(60, 1, 280)]),
    (112, "boss_run_marker", None, None),
    (114, "boss_warning", "the prism sentinel wakes: stragglers destroyed, a siren, the boss tune",
     clear_the_field(rows.GROUP_WAVE) + [step("bossMusic", c1=BOSS_TUNE)]),
    (116, "boss", "the prism sentinel: spawn, gauge, halt",
     halt_for(rows.SENTINEL, 138, -96, 200, "boss_down", rows.GROUP_BOSS, rows.SENT_ENTER, HALT_RATES)),
]


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the reef: stage speed, light through trans 128, ripples on the sea floor",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANSLUCENT_TILES_128),
                step("layerEffect", c1=FLOOR, c2=0, c3=WAVE, **RIPPLE)])
    loop_records(s, LOOP_LABELS)
    events = timed_sequences(s, WAVES)
    s.sequence("midboss_down", "the nautilus's death script: release, the banner, the boss tune queued",
               release(STAGE_SPEED, HALT_RATES) + [step("bossDefeated", c1=BOSS_TUNE)])
    s.sequence("boss_down", "the sentinel's death script: release for the fly-out, the final boss defeated",
               release(STAGE_SPEED, HALT_RATES) + [step("finalBossDefeated")])
    s.reserve_engine_records()
    events[0] = "setup"
    return s, events


class Level(Stage):
    """Everything level C writes, built once: its script, tiles and layer rows."""

    def make_script(self):
        script, self.events = make_script()
        return script

    def make_layers(self):
        return {FLOOR: self.looping(FLOOR, floor_pattern(self.tileset)),
                REEF: self.timeline(reef_cells(self.tileset), self.events),
                LIGHT: self.looping(LIGHT, light_pattern(self.tileset))}
