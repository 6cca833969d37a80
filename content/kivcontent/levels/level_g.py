"""Level G, "Red Meridian Sea": the ocean at red dusk, its rigs and wrecks, the red fleet, the Dreadnought.

Three layers, back to front: the sea (near depth -120: teal swell with the
red sun on its crests and a gold road of light, rolling through a wave
effect), the rigs and wrecks on it (-40; they carry the script) and the
sea mist drifting over everything (56, translucent through trans 90). The
sea and the mist repeat a pattern and loop; the rigs are a long map laid out
from the stage plan. Nothing here is solid to the ship: on this level the
engine lets no tile hurt it, so the danger is all the fleet's.

The script follows level F's (levels/level_f.py, whose fights it shares): waves that fly in, pause
and leave, the Meridian Rig halting the rigs while the sea rolls on, its
death with the "Get Ready!" banner and the second tune again, a rush of
faster scrolling, the Dreadnought's death ending the level (opcode 250).
This level's boss-run start (the engine's, at record 250) moves layers 0 and
1 to near depths 64 and -64 and runs records 50 and 76: record 50 puts the
sea and the rigs back at their depths, record 76 starts the boss tune.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_g_tiles as pictures
from kivcontent.levels.level_f import FIGHT_LABELS, fight_records, neighbours_mask
from kivcontent.levels.script import BLENDING, BLENDING_VALUE, BOSS_RUN, EFFECT, TRANSLUCENCY, Script, step
from kivcontent.levels.stage_kit import Stage, loop_records, scroll_speed, timed_sequences, waves_of
from kivcontent.tables import level_g as rows

FOLDER = "levelG"
INDEX = 6
TITLE = "Red Meridian Sea"
SIDEBAR = "png/system/sidebar_ocean1.png"  # the engine's fixed choice for level 6
MUSIC = {"stage": "mod/levelG.xm", "second": "mod/levelG1.xm", "boss": "mod/boss07.xm"}
SECOND_TUNE = 1  # mod/levelG1.xm
BOSS_TUNE = 7  # mod/boss07.xm
WIDTH = 10
T = pictures.T

SEA, RIGS, MIST = 0, 1, 2
SEA_DEPTH, RIGS_DEPTH = -120, -40
HEADERS = {
    SEA: formats.MapHeader(SEA_DEPTH, -160, T, WIDTH, thing_test=1),
    RIGS: formats.MapHeader(RIGS_DEPTH, -72, T, WIDTH),
    MIST: formats.MapHeader(56, 40, T, WIDTH, thing_test=1, drift_tenths=-4),
}
LOOP_PATTERNS = {SEA: (24, 2), MIST: (20, 3)}
LOOP_LABELS = {SEA: "loop_sea", MIST: "loop_mist"}
HALT_RATES = {SEA: 4, MIST: 8}
STAGE_SPEED, RUSH_SPEED = 10, 16
MIST_TRANSLUCENCY = TRANSLUCENCY["trans90"]
SWELL = (0, 1, 20)  # the sea's wave effect: start offset, speed, spring x 0.01 (a slow roll of about 3 pixels)
EFFECT_WAVE, BLEND_MASKED = EFFECT["wave"], BLENDING["masked"]
# The engine's boss-run start records of this level.
BOSS_RUN_DEPTHS_RECORD, BOSS_RUN_MUSIC_RECORD = BOSS_RUN["levelGDepths"], BOSS_RUN["levelGMusic"]
GAP_FILLER = "unused: keeps the sequences clear of a pinned record"

RIG_ROWS = 150
SUN_COLUMNS = (4, 5)  # where the sun's road lies on the sea


wave = waves_of(rows.GROUP_WAVE)


def seaplanes(side, copies=5):
    x, move = (40, rows.SEAPLANE_L) if side == "left" else (336, rows.SEAPLANE_R)
    return wave(rows.SEAPLANE, x, -24, 2, move, copies=copies, copySpacing=18)


def hydrofoils(copies):
    return wave(rows.HYDROFOIL, 188, -28, 4, rows.HYDRO_IN, copies=copies, copySpacing=40)


def gunboats(x, copies, step_x):
    return wave(rows.GUNBOAT, x, -40, 10, rows.GUNBOAT_SAIL_R, copies=copies, stepX=step_x)


def gyros(x, copies, step_x):
    return wave(rows.GYRO, x, -28, 5, rows.GYRO_IN, copies=copies, stepX=step_x, copySpacing=10)


def mines(x, copies, step_x):
    return wave(rows.MINE, x, -20, 6, rows.MINE_DRIFT, copies=copies, stepX=step_x, basePattern=rows.MINE_RING,
                fireDelay=50)


def subs(x, copies, step_x):
    return wave(rows.SUB, x, -52, 12, rows.SUB_RISE, copies=copies, stepX=step_x)


def net(x):
    return wave(rows.TUG, x, -36, 14, rows.TUG_TOW, linkRow=rows.NET, basePattern=rows.TUG_SHOT, fireDelay=60,
                reloadDelay=120)


def waves():
    return [
        (8, "seaplanes_left", "six seaplanes from the top left: in, hold, out", [seaplanes("left")]),
        (12, "seaplanes_right", "six seaplanes from the top right", [seaplanes("right")]),
        (16, "hydrofoils", "two hydrofoils skim to a point, fan tracers and race off", [hydrofoils(1)]),
        (21, "gunboats", "three gunboats sailing with the sea", [gunboats(60, 2, 130)]),
        (26, "gyros", "four gyros hover after the ship", [gyros(70, 3, 80)]),
        (31, "mines", "three mines drifting on the swell", [mines(60, 2, 130)]),
        (36, "net", "two tugs towing a mine net across the field", [net(60)]),
        (42, "subs", "two submarines surface and launch torpedoes", [subs(90, 1, 190)]),
        (46, "seaplanes_both", "seaplanes from both sides and a hydrofoil",
         [seaplanes("left", 3), seaplanes("right", 3), hydrofoils(0)]),
        (50, "gyros_mines", "gyros and mines", [gyros(100, 1, 160), mines(180, 0, 0)]),
        (62, "rush", "a rush: the sea and the rigs speed up", [scroll_speed(RUSH_SPEED)]),
        (64, "b_gunboats", "four gunboats", [gunboats(40, 3, 100)]),
        (68, "b_hydrofoils", "three hydrofoils", [hydrofoils(2)]),
        (72, "b_net", "another net from the right", [net(120)]),
        (76, "b_gyros", "six gyros", [gyros(40, 5, 64)]),
        (80, "b_mines_planes", "mines and seaplanes", [mines(50, 2, 140), seaplanes("right", 4)]),
        (84, "calm", "the sea slows to its pace again", [scroll_speed(STAGE_SPEED)]),
        (86, "b_subs", "three submarines", [subs(40, 2, 140)]),
        (91, "b_mixed", "gunboats and seaplanes from both sides",
         [gunboats(100, 1, 180), seaplanes("left", 3), seaplanes("right", 3)]),
        (96, "b_gyros_mines", "gyros and mines", [gyros(60, 3, 90), mines(120, 1, 160)]),
        (101, "b_hydro_subs", "hydrofoils and a submarine", [hydrofoils(1), subs(170, 0, 0)]),
        (106, "b_net_gyros", "a last net and gyros", [net(80), gyros(150, 1, 80)]),
    ]


FIGHT_ROWS = (55, 57, 112, 114, 116)  # the rows of FIGHT_LABELS
FIGHT_COMMENTS = ("the Meridian Rig comes about: stragglers destroyed, a siren, the second tune",
                  "the Meridian Rig: spawn, gauge, halt",
                  "the Rig's death script: release, the banner, the second tune again",
                  "the Dreadnought closes: stragglers destroyed, a siren, the boss tune, the pace",
                  "the Red Dreadnought: spawn, gauge, halt",
                  "the Dreadnought's death script: release for the fly-out, the final boss defeated")


def make_script():
    s = Script(FOLDER, GAP_FILLER)
    s.place(BOSS_RUN_DEPTHS_RECORD, "boss_run_depths", "boss-run start: the sea and the rigs back at their depths",
            [step("layerDepth", c1=SEA_DEPTH, c2=SEA), step("layerDepth", c1=RIGS_DEPTH, c2=RIGS)])
    s.place(BOSS_RUN_MUSIC_RECORD, "boss_run_music", "boss-run start: the boss tune",
            [step("bossMusic", c1=BOSS_TUNE)])
    s.sequence("setup", "row 0 of the rigs: stage speed 1.0, mist through trans 90, the sea rolls",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=MIST_TRANSLUCENCY),
                step("layerEffect", c1=SEA, c2=0, c3=EFFECT_WAVE, c4=SWELL[0], c5=SWELL[1], c6=SWELL[2],
                     **{"c%d" % (4 + BLENDING_VALUE): BLEND_MASKED})])
    loop_records(s, LOOP_LABELS)
    plan = timed_sequences(s, waves())
    plan[0] = "setup"
    fight_records(s, rows, (INDEX, SECOND_TUNE, BOSS_TUNE), (STAGE_SPEED, HALT_RATES), FIGHT_COMMENTS,
                  [(rows.RIG, 152, -92, 110, rows.RIG_ENTER), (rows.DREADNOUGHT, 148, -190, 220, rows.DN_ENTER)])
    plan.update(zip(FIGHT_ROWS, FIGHT_LABELS))
    return s, plan


# --- the layers ----------------------------------------------------------------------------------

GLINT_TICKS = 22


def sea_pattern(tileset):
    period = LOOP_PATTERNS[SEA][0]
    cells = {}
    for kind, draw_tile in (("swell", pictures.sea_tile), ("sun", pictures.sun_path_tile)):
        for k in range(3):
            frames = [tileset.tile(draw_tile(0x5EA0 + 7 * k, frame), formats.NOT_SOLID, "sea, %s" % kind)
                      for frame in (0, 1)]
            tileset.animate(frames, GLINT_TICKS)
            cells.setdefault(kind, []).append(frames[0])
    rng = generators.Random(0x5EA5)
    return [[cells["sun" if c in SUN_COLUMNS else "swell"][rng.below(3)] for c in range(WIDTH)]
            for _ in range(period)]


def rig_grid(count):
    """Rig decks: rectangles of deck on the open sea, every dozen rows or so, left open at the boss posts."""
    grid = [[False] * WIDTH for _ in range(count)]
    rng = generators.Random(0x816D)
    r = 6
    while r < count - 12:
        height, width = 3 + rng.below(4), 2 + rng.below(3)
        left = rng.below(WIDTH - width + 1)
        for y in range(r, r + height):
            for x in range(left, left + width):
                grid[y][x] = True
        r += height + 5 + rng.below(6)
    return grid


def rig_rows(tileset, plan, count, byte):
    grid = rig_grid(count)
    decks = {}
    inner = [tileset.tile(pictures.crane_tile(), formats.OPAQUE, "rig deck, crane"),
             tileset.tile(pictures.containers_tile(), formats.OPAQUE, "rig deck, containers")]
    flare = [tileset.tile(pictures.flare_stack(frame), formats.OPAQUE, "rig deck, flare stack") for frame in (0, 1)]
    tileset.animate(flare, 9)
    inner.append(flare[0])
    wreck = [line[0] for line in pictures.cut(pictures.wreck(), 1, 3)]
    wreck = [tileset.tile(piece, formats.OPAQUE, "half-sunk freighter") for piece in wreck]
    rng = generators.Random(0x816E)
    out = []
    for r in range(count):
        line = []
        for c in range(WIDTH):
            if not grid[r][c]:
                line.append(formats.EMPTY_TILE)
                continue
            mask = neighbours_mask(grid, r, c)
            mask = tuple(m and (0 <= c + dc < WIDTH) for m, dc in zip(mask, (0, 1, 0, -1)))
            if all(mask) and rng.below(2) == 0:
                line.append(inner[rng.below(len(inner))])
                continue
            if mask not in decks:
                decks[mask] = tileset.tile(pictures.deck_tile(mask), formats.OPAQUE, "rig deck")
            line.append(decks[mask])
        out.append((line, byte(plan.get(r))))
    _place_wrecks(out, grid, wreck)
    return out


def _place_wrecks(out, grid, wreck):
    """A half-sunk freighter (three tiles tall) in open water every forty rows or so."""
    rng = generators.Random(0x3ECC)
    for top in range(30, len(out) - 12, 38):
        c = rng.below(WIDTH)
        if any(grid[top - k][c] for k in range(3)):
            continue
        for k in range(3):
            out[top - k][0][c] = wreck[k]


def mist_pattern(tileset):
    period = LOOP_PATTERNS[MIST][0]
    wisps = [tileset.tile(pictures.mist(0x3157 + k, 0.42 + 0.08 * k), formats.TRANSLUCENT, "sea mist")
             for k in range(3)]
    rng = generators.Random(0x3158)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    for r in range(0, period, 4):
        c = rng.below(WIDTH - 2)
        for k in range(3):
            pattern[r][c + k] = wisps[rng.below(len(wisps))]
    return pattern


class Level(Stage):
    """Everything level G writes, built once."""

    def make_script(self):
        script, self.plan = make_script()
        return script

    def make_layers(self):
        # The rigs first: tile 0 may not be animated, and the sea's tiles all are.
        rigs = rig_rows(self.tileset, self.plan, RIG_ROWS, self.byte)
        return {RIGS: rigs, SEA: self.looping(SEA, sea_pattern(self.tileset)),
                MIST: self.looping(MIST, mist_pattern(self.tileset))}
