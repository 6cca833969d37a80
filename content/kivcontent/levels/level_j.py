"""Level J, "Rimefall Relay: The Last Signal": a frozen relay station, its last defenders, icebreaker and relay.

Five layers, back to front: a polar sky with aurora (near depth -160), ice
floes far below (-96, drifting), the station (-16; it carries the script),
ice-sheathed pylons that reach in from the sides at the ship's own depth
(8 down to -8: the range holds 0, so their tiles are solid and hurt the
ship) and snow drifting in front (64, translucent through trans 128). The
station is laid out from blocks of material cells with level I's plan
machinery; the other layers loop back to a marker row.

The script: waves that fly in, pause and leave; a whiteout where the scroll
speeds up among the pylons; the icebreaker (the mid-boss) holds the station
still while the sky keeps moving, and its death brings in the second tune;
the station slows as it nears the relay; the boss tune starts a few rows
before the 250 row, the relay holds the station, and while it fights the
sky pulses with its signal (a checkerboard layer effect in rose); its death
dissolves the sky to black and ends the level (opcode 250). In a boss run
the engine runs record 46 when the gate opens and scrolls on at 0.6: it
starts the boss tune, and the relay's rows come in a few rows later.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_j_tiles as pictures
from kivcontent.levels.level_i import EMPTY, PlanTiles, check_timeline, composite_pieces, plan_cells
from kivcontent.levels.script import BLENDING, BOSS_RUN, CHECKER_STEPS, DISSOLVE_RANGE, EFFECT, TRANSLUCENCY, Ref, Script, spawn, step
from kivcontent.levels.stage_kit import (Stage, add_sequences, clear_the_field, defeat_with_tune, halt_for,
                                         hunters_in_threes, layer_rates, loop_records, parts_watch, phase_two,
                                         scroll_speed, waves_of)
from kivcontent.tables import level_j as rows

FOLDER = "levelJ"
INDEX = 9
TITLE = "Rimefall Relay: The Last Signal"
# The tiles toned down under the bullets: the frosted panels are bright (readability.py).
TILE_DIM = 0.45
SIDEBAR = "png/system/sidebar_tech7.png"  # the engine's fixed choice for level 9
MUSIC = {"stage": "mod/levelJ.xm", "mid-boss": "mod/levelJ1.xm", "boss": "mod/boss010.xm"}
SECOND_TUNE = 1
BOSS_TUNE = 10  # mod/boss010.xm
BOSS_RUN_START = BOSS_RUN["levelJ"]  # the engine runs this record when a boss run opens the gate on level 9
WIDTH = 10

SKY, FLOES, STATION, PYLONS, SNOW = 0, 1, 2, 3, 4
HEADERS = {
    SKY: formats.MapHeader(-160, -200, 40, WIDTH, thing_test=1),
    FLOES: formats.MapHeader(-96, -128, 40, WIDTH, thing_test=1, drift_tenths=3),
    STATION: formats.MapHeader(-16, -48, 40, WIDTH),
    PYLONS: formats.MapHeader(8, -8, 40, WIDTH, thing_test=1),
    SNOW: formats.MapHeader(64, 48, 40, WIDTH, thing_test=1, drift_tenths=-4),
}
LOOP_PATTERNS = {SKY: (32, 2), FLOES: (24, 3), PYLONS: (24, 3), SNOW: (8, 8)}
LOOP_LABELS = {SKY: "loop_sky", FLOES: "loop_floes", PYLONS: "loop_pylons", SNOW: "loop_snow"}
HALT_RATES = {SKY: 4, FLOES: 6, SNOW: 14}  # the pylons stand still with the station
FAR_LAYERS = (SKY, FLOES, PYLONS, SNOW)
STAGE_SPEED, WHITEOUT_SPEED, APPROACH_SPEED = 10, 16, 7
TRANS_128 = TRANSLUCENCY["trans128"]
CHECKERBOARD, DISSOLVE, MASKED = EFFECT["checkerboard"], EFFECT["dissolve"], BLENDING["masked"]
SIGNAL_COLOURS = (104, 107)  # rose2..rose5, neighbouring indexes: the checkerboard's colour swings between them
SIGNAL_FADE = -2  # the dissolve's threshold falls by 2 of 250 a tick: the sky is gone in about two seconds
DISSOLVE_NONE = DISSOLVE_RANGE

MATERIALS = {".": (None, None), "#": ("plate", None), "l": ("plate", "lamps"), "r": ("plate", "hazard"),
             "v": ("plate", "vent"), "i": ("ice", None), "a": ("lattice", None), "D": ("dish", None)}
LAMP_TICKS = 30
STATION_BLOCKS = {
    "gate": ["..######..", "..#llll#..", "..######..", "....aa....", "....aa....", "....aa....", "....aa...."],
    "deck": ["##########", "#l######l#", "##v####v##", "##########"],
    "floe": [".iii##iii.", ".iii##iii.", ".iiirriii.", ".iii##iii.", ".iii##iii."],
    "dishes": [".########.", ".#DD##DD#.", ".#DD##DD#.", ".##l##l##.", ".########."],
    "mast": ["....aa....", "....aa....", "...#aa#...", "...laal...", "...#aa#...", "....aa....", "....aa...."],
    "wings": ["ii..aa..ii", "ii..aa..ii", "i##.aa.##i", "i#l.aa.l#i", "i##.aa.##i", "ii..aa..ii"],
    "band": ["##########", "rrrrrrrrrr", "##########"],
    "gap": ["....aa....", "....aa....", "....aa...."],
    "yard": ["#ii#aa#ii#", "#ii#aa#ii#", "#vv#aa#vv#", "#ii#aa#ii#"],
}
STATION_SEQUENCE = ["gate", "mast", "floe", "band", "wings", "gap", "dishes", "mast", "yard", "deck", "floe", "gap",
                    "wings", "band", "mast", "dishes", "yard", "floe", "deck", "gap", "wings", "mast", "band",
                    "dishes", "yard", "floe", "gap", "mast", "deck", "wings", "band", "dishes", "floe", "mast",
                    "yard", "gap", "deck", "mast", "yard", "deck", "mast", "gap", "mast"]
TIMELINE = {
    0: "setup", 9: "sleet_left", 15: "sleet_right", 21: "sentries", 28: "dishes", 35: "icicles", 42: "tender",
    49: "sleet_both", 56: "worm", 63: "dish_icicles", 70: "sentries_2", 77: "whiteout", 83: "whiteout_icicles",
    90: "whiteout_end", 94: "tenders", 101: "midboss_warning", 104: "midboss", 109: "b_sleet", 115: "b_worm",
    121: "b_sentries", 128: "b_tender_dish", 135: "b_icicles", 141: "b_dishes", 147: "b_sentries_sleet",
    153: "b_worms", 160: "b_tenders", 167: "approach", 170: "b_mixed", 175: "boss_music", 177: "boss_run_entry",
    180: "boss_warning", 183: "boss",
}
W = rows.GROUP_WAVE


def station_draws():
    return {"plate": lambda mask, detail: ([pictures.plate_tile(mask, detail, f) for f in (0, 1)]
                                           if detail == "lamps" else [pictures.plate_tile(mask, detail)]),
            "ice": lambda mask, _: [pictures.ice_tile(mask)],
            "lattice": lambda mask, _: [pictures.lattice_tile(mask[0], mask[2])]}


# --- the script ----------------------------------------------------------------------------------

wave = waves_of(W)


def sleet(side, copies=4):
    x, move = (30, rows.SLEET_L) if side == "left" else (260, rows.SLEET_R)
    return wave(rows.SLEET, x, -16, 2, move, copies=copies, stepX=28, copySpacing=10)


def sentries(copies=1):
    return wave(rows.SENTRY, 889, -26, 10, rows.SENTRY_GOTO, copies=copies, copySpacing=50)


def dishes(x, copies, step_x):
    return wave(rows.DISH, x, -26, 7, rows.DISH_DRIFT, copies=copies, stepX=step_x, basePattern=rows.DISH_RING,
                fireDelay=50)


def icicles(copies, spacing):
    return wave(rows.ICICLE, 898, -22, 4, rows.ICICLE_IN, copies=copies, copySpacing=spacing)


def tender(x):
    return wave(rows.TENDER, x, -44, 34, rows.TENDER_IN)


def worm(x):
    """Three signal hunters drop in side by side, hold and spit strings of orbs, and dive on."""
    return hunters_in_threes(rows.WORM_ROOT, x, 12, rows.WORM_ENTER, rows.WORM_STREAM, 90, rows.GROUP_WAVE)


def wave_records(s):
    sequences = [
        ("sleet_left", "four sleet drones drop in on the left, hold and fire, leave left", [sleet("left")]),
        ("sleet_right", "four sleet drones drop in on the right, hold and fire, leave right", [sleet("right")]),
        ("sentries", "two sentries fly to their points, hold firing wide fans, climb away", [sentries()]),
        ("dishes", "three relay satellites drifting with rings of boomerang sparks", [dishes(50, 2, 110)]),
        ("icicles", "four icicles turn toward the ship, fire clones and dive", [icicles(3, 30)]),
        ("tender", "a tender with its two escorts", [tender(176)]),
        ("sleet_both", "sleet from both sides", [sleet("left", 3), sleet("right", 3)]),
        ("worm", "a signal worm from the left", [worm(100)]),
        ("dish_icicles", "two satellites and three icicles", [dishes(80, 1, 180), icicles(2, 36)]),
        ("sentries_2", "four sentries at the alternate points", [sentries(3)]),
        ("whiteout", "the whiteout: the scroll speeds up among the pylons, sleet rushes in",
         [scroll_speed(WHITEOUT_SPEED), sleet("left", 5), sleet("right", 5)]),
        ("whiteout_icicles", "icicles in the whiteout", [icicles(5, 24)]),
        ("whiteout_end", "the whiteout passes: back to the stage speed", [scroll_speed(STAGE_SPEED)]),
        ("tenders", "two tenders", [tender(40), tender(300)]),
        ("b_sleet", "sleet from both sides", [sleet("left"), sleet("right")]),
        ("b_worm", "a signal worm from the right", [worm(280)]),
        ("b_sentries", "four sentries and sleet", [sentries(3), sleet("left", 3)]),
        ("b_tender_dish", "a tender between two satellites", [tender(176), dishes(30, 1, 300)]),
        ("b_icicles", "six icicles", [icicles(5, 26)]),
        ("b_dishes", "four satellites", [dishes(30, 3, 100)]),
        ("b_sentries_sleet", "two sentries and sleet", [sentries(), sleet("left", 3), sleet("right", 3)]),
        ("b_worms", "two signal worms", [worm(70), worm(310)]),
        ("b_tenders", "two tenders and icicles", [tender(40), tender(300), icicles(2, 40)]),
        ("approach", "the station slows as the relay nears", [scroll_speed(APPROACH_SPEED)]),
        ("b_mixed", "sentries, sleet and a satellite", [sentries(1), sleet("right", 4), dishes(180, 0, 0)]),
    ]
    add_sequences(s, sequences)


def sky_effect(effect, first, second, third=0):
    return step("layerEffect", c1=SKY, c2=0, c3=effect, c4=first, c5=second, c6=third, c11=MASKED)


def boss_records(s):
    low, high = SIGNAL_COLOURS
    s.sequence("midboss_warning", "the icebreaker breaks through: stragglers destroyed, a siren",
               clear_the_field(W) + [step("explosionChain", c1=rows.BLAST_BIG, c2=200, c3=10, c4=0)])
    s.sequence("midboss", "the icebreaker: spawn, gauge, halt",
               halt_for(rows.BREAKER, 156, -64, 75, "midboss_down", rows.GROUP_MIDBOSS, rows.BREAKER_ENTER,
                        HALT_RATES))
    s.sequence("midboss_down", "the icebreaker's death script: release, the boss-defeated sound, the second tune",
               defeat_with_tune(STAGE_SPEED, FAR_LAYERS, INDEX, SECOND_TUNE))
    s.sequence("boss_music", "the relay's tune begins (a boss run starts it from record 46)",
               [step("bossMusic", c1=BOSS_TUNE)])
    s.sequence("boss_warning", "the relay wakes: stragglers destroyed, a siren", clear_the_field(W))
    s.sequence("boss", "the relay: spawn, gauge, halt, its signal in the sky, the watch on its arms",
               halt_for(rows.RELAY, 136, -100, 160, "boss_down", rows.GROUP_BOSS, rows.RELAY_ENTER, HALT_RATES) +
               [sky_effect(CHECKERBOARD, low, high, low * CHECKER_STEPS), step("call", c1=Ref("boss_arms_watch"))])
    s.sequence("boss_arms_watch", "every 30 ticks: are the dish arms and turrets gone? then phase two",
               parts_watch("boss_arms_watch", rows.GROUP_BOSS_PARTS, "boss_phase_two"))
    s.sequence("boss_phase_two", "the relay unshielded: spirals, and a shudder",
               phase_two(rows.RELAY_SPIRAL, rows.GROUP_BOSS))
    s.sequence("boss_down", "the relay's death script: its signal dies, the sky dissolves, the final boss defeated",
               [sky_effect(DISSOLVE, DISSOLVE_NONE, SIGNAL_FADE)] + layer_rates(HALT_RATES, sorted(HALT_RATES)) +
               [step("finalBossDefeated")])
    s.sequence("boss_run_start", "boss run (record 46): the relay's tune; the station scrolls on to it",
               [step("bossMusic", c1=BOSS_TUNE)])


def make_script():
    s = Script(FOLDER)
    s.place(BOSS_RUN_START, None, "boss-run start on level 9: the relay's tune",
            [step("call", c1=Ref("boss_run_start"))])
    s.sequence("setup", "row 0 of the station: stage speed, snow through trans 128",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TRANS_128)])
    loop_records(s, LOOP_LABELS)
    wave_records(s)
    boss_records(s)
    s.reserve_engine_records("a mid-boss")
    s.reserve_boss_run_entry()
    return s


# --- the looping layers --------------------------------------------------------------------------

def sky_pattern(tileset):
    plain, aurora = pictures.sky_tiles()
    plain = [tileset.tile(image, formats.NOT_SOLID, "polar sky") for image in plain]
    aurora = [tileset.tile(image, formats.NOT_SOLID, "aurora") for image in aurora]
    rng = generators.Random(0x1D5A)
    return [[aurora[rng.below(len(aurora))] if rng.below(5) == 0 else plain[rng.below(len(plain))]
             for _ in range(WIDTH)] for _ in range(LOOP_PATTERNS[SKY][0])]


def floe_pattern(tileset):
    small, big = pictures.floe_tiles()
    small = [tileset.tile(image, formats.NOT_SOLID, "ice floe") for image in small]
    big = [[tileset.tile(piece, formats.NOT_SOLID, "great floe") for piece in line] for line in big]
    period = LOOP_PATTERNS[FLOES][0]
    pattern = [[EMPTY] * WIDTH for _ in range(period)]
    rng = generators.Random(0xF10E)
    for r in range(0, period, 2):
        pattern[r][rng.below(WIDTH)] = small[rng.below(len(small))]
    for row, col in ((5, 6), (16, 1)):
        pattern[row + 1][col:col + 2] = big[0]
        pattern[row][col:col + 2] = big[1]
    return pattern


PYLON_ROWS = {5: "left", 17: "right"}  # pattern row -> the side a pylon reaches in from


def pylon_pattern(tileset):
    period = LOOP_PATTERNS[PYLONS][0]
    pattern = [[EMPTY] * WIDTH for _ in range(period)]
    for row, side in PYLON_ROWS.items():
        cap = tileset.tile(pictures.pylon_tile(side), formats.OPAQUE, "ice pylon end")
        pattern[row][0 if side == "left" else WIDTH - 1] = cap
    return pattern


def snow_pattern(tileset):
    flakes = [tileset.tile(pictures.snow_tile(0x5A0 + k), formats.TRANSLUCENT, "snow") for k in range(4)]
    rng = generators.Random(0x5A0F)
    return [[flakes[rng.below(len(flakes))] if rng.below(3) == 0 else EMPTY for _ in range(WIDTH)]
            for _ in range(LOOP_PATTERNS[SNOW][0])]


class Level(Stage):
    """Everything level J writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        layers = {SKY: self.looping(SKY, sky_pattern(self.tileset)),
                  FLOES: self.looping(FLOES, floe_pattern(self.tileset))}
        cells = plan_cells(STATION_BLOCKS, STATION_SEQUENCE, WIDTH)
        plan = PlanTiles(self.tileset, cells, MATERIALS, station_draws(),
                         composites={"dish": composite_pieces(pictures.dish())}, durations={"plate": LAMP_TICKS})
        check_timeline(FOLDER, TIMELINE, cells, HEADERS[STATION])
        layers[STATION] = plan.rows(TIMELINE, self.byte)
        layers[PYLONS] = self.looping(PYLONS, pylon_pattern(self.tileset))
        layers[SNOW] = self.looping(SNOW, snow_pattern(self.tileset))
        return layers
