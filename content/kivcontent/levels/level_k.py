"""Level K, "Beyond the Galactic Rim": the extra stage, the rim's fortress walls, its sentinel and the rim eater.

Four layers, back to front: the galaxy's rim glowing behind the black
(near depth -160; it dissolves in from nothing at the start and is
swallowed again while the eater feeds), dead hulks adrift (-96), the rim
fortress (depth range -16..0; it carries the script) and violet energy
veils in front of the ship (64, translucent). The fortress's range holds
depth 0, so its walls are solid: flying over them hurts the ship. The
walls are gates: slabs one tile deep jutting from both sides; the
chambers of the two bosses, where the scroll halts, have none. The
looping layers, the boss halts and the autotiled slabs are level H's
pieces.

The script: faster, denser waves than any other stage, a rush, the rim
sentinel (the mid-boss) with its turning shields and the rim eater (the
boss) with its jaws and orbiters; the sentinel's death gives the "Get
Ready!" banner (opcode 27), the eater's death ends the level (opcode 250).
Script byte 250 marks where a boss run would begin.
"""
from kivcontent import generators
from kivcontent.levels import formats, level_h_tiles as pictures
from kivcontent.levels.level_h import autotile, plume_layer
from kivcontent.levels.script import BLENDING, DISSOLVE_RANGE, EFFECT, TRANSLUCENCY, Script, spawn, step
from kivcontent.levels.stage_kit import (SECOND_TUNE_LABEL, Stage, add_sequences, clear_the_field,
                                         defeat_then_second_tune, final_defeat, halt_for, hunters_in_threes,
                                         loop_records, scroll_speed, waves_of)
from kivcontent.tables import level_k as rows

FOLDER = "levelK"
INDEX = 10
TITLE = "Beyond the Galactic Rim"
SIDEBAR = "png/system/sidebar_menu2.png"  # the engine's fixed choice for levels 10 and above
MUSIC = {"stage": "mod/levelK.xm", "mid-boss": "mod/levelK1.xm", "boss": "mod/boss011.xm"}
SECOND_TUNE = (INDEX, 1)
BOSS_TUNE = 11
WIDTH = 10
T = pictures.T

GALAXY, HULKS, FORTRESS, VEILS = 0, 1, 2, 3
HEADERS = {
    GALAXY: formats.MapHeader(-160, -200, T, WIDTH, thing_test=1),
    HULKS: formats.MapHeader(-96, -128, T, WIDTH, thing_test=1, drift_tenths=3),
    FORTRESS: formats.MapHeader(0, -16, T, WIDTH),
    VEILS: formats.MapHeader(64, 48, T, WIDTH, thing_test=1),
}
LOOP_PATTERNS = {GALAXY: (24, 2), HULKS: (20, 3), VEILS: (18, 3)}
LOOP_LABELS = {layer: "loop_%d" % layer for layer in LOOP_PATTERNS}
HALT_RATES = {GALAXY: 5, HULKS: 8, VEILS: 14}
STAGE_SPEED = 12
RUSH_SPEED = 20
# The galaxy layer's dissolve (opcode 21 type 3): the share of blocks shown grows by the rate every tick.
DISSOLVE = EFFECT["dissolve"]
SHOWN_ALL = DISSOLVE_RANGE
FADE_IN, FADE_OUT, FADE_BACK = 2, -1, 3
MASKED = BLENDING["masked"]
TILES_128 = TRANSLUCENCY["trans128"]  # opcode 40: translucent tiles through trans 128


def dissolve(start, rate):
    return step("layerEffect", c1=GALAXY, c2=0, c3=DISSOLVE, c4=start, c5=rate, c11=MASKED)


wave = waves_of(rows.GROUP_WAVE)


def hunters(x):
    """Three rim hunters drop in side by side, hold and spit boomerangs, and dive on."""
    return hunters_in_threes(rows.EEL_ROOT, x, 12, rows.EEL_ENTER, rows.EEL_SPIT, 70, rows.GROUP_WAVE)


def shardlings(side, copies=6):
    x, move = (30, rows.SHARD_L) if side == "left" else (352, rows.SHARD_R)
    return wave(rows.SHARDLING, x, -18, 2, move, copies=copies, copySpacing=14)


def lancers(copies, spacing):
    return wave(rows.LANCER, 898, -26, 4, rows.LANCER_IN, copies=copies, copySpacing=spacing)


def eyes(copies, x, step_x):
    return wave(rows.EYE, x, -28, 12, rows.EYE_IN, copies=copies, stepX=step_x)


def weaver(x):
    return wave(rows.WEAVER, x, -32, 20, rows.WEAVER_GO)


def cruiser(x):
    return wave(rows.CRUISER, x, -46, 44, rows.CRUISER_IN)


WAVES_A = [
    ("wave_shards_left", "seven shardlings from the top left: in, hold and fire, out", [shardlings("left")]),
    ("wave_shards_right", "seven shardlings from the top right", [shardlings("right")]),
    ("wave_lancers", "five lancers in columns away from the ship", [lancers(4, 24)]),
    ("wave_eyes", "two void eyes spinning spirals", [eyes(1, 90, 190)]),
    ("wave_weaver", "a weaver glides in, hovers firing rings, glides aside and dives", [weaver(180)]),
    ("wave_shards_both", "shardling trains from both sides", [shardlings("left", 5), shardlings("right", 5)]),
    ("wave_cruiser", "a rim cruiser with two turrets", [cruiser(170)]),
    ("wave_eel", "rim hunters from the right", [hunters(270)]),
    ("wave_lancers_eyes", "an eye and five lancers", [eyes(0, 180, 0), lancers(4, 20)]),
    ("wave_weavers", "two weavers", [weaver(60), weaver(290)]),
]
WAVES_B = [
    ("wave_b_rush", "the walls race past: a rush of shardlings and lancers",
     [scroll_speed(RUSH_SPEED), shardlings("left", 7), lancers(3, 30)]),
    ("wave_b_eyes", "three eyes", [eyes(2, 60, 130)]),
    ("wave_b_calm", "the walls slow again: rim hunters from the left",
     [scroll_speed(STAGE_SPEED), hunters(110)]),
    ("wave_b_cruisers", "two cruisers and a shardling train",
     [cruiser(40), cruiser(300), shardlings("right", 5)]),
    ("wave_b_weavers", "a weaver and two eyes", [weaver(180), eyes(1, 50, 280)]),
    ("wave_b_lancers", "seven lancers", [lancers(6, 18)]),
    ("wave_b_mixed", "rim hunters and shardlings", [hunters(200), shardlings("left", 6)]),
]


def make_script():
    s = Script(FOLDER)
    s.sequence("setup", "row 0 of the fortress: stage speed 1.2, translucent veils, the galaxy dissolving in",
               [step("scrollSpeed", c1=STAGE_SPEED, c2=0), step("layerTranslucency", c1=TILES_128), dissolve(0, FADE_IN)])
    loop_records(s, LOOP_LABELS)
    add_sequences(s, WAVES_A)
    s.sequence("midboss_warning", "the sentinel arrives: stragglers destroyed, a siren, the second tune",
               clear_the_field(rows.GROUP_WAVE) + [step("explosionChain", c1=rows.BLAST_BIG, c2=184, c3=10, c4=0),
                                                   step("levelMusic", c1=SECOND_TUNE[0], c2=SECOND_TUNE[1])])
    s.sequence("midboss", "the rim sentinel: spawn, gauge, halt",
               halt_for(rows.SENTINEL, 160, -80, 120, "midboss_down", rows.GROUP_MIDBOSS, rows.SENTINEL_ENTER,
                        HALT_RATES))
    s.sequence("midboss_down", "the sentinel's death script: release, the banner, the second tune again",
               defeat_then_second_tune(STAGE_SPEED, HALT_RATES, BOSS_TUNE))
    s.sequence(SECOND_TUNE_LABEL, "the second tune after the banner",
               [step("levelMusic", c1=SECOND_TUNE[0], c2=SECOND_TUNE[1])])
    add_sequences(s, WAVES_B)
    s.sequence("boss_warning", "the eater feeds: the galaxy fades, stragglers destroyed, a siren, the boss tune",
               clear_the_field(rows.GROUP_WAVE) + [dissolve(SHOWN_ALL, FADE_OUT), step("bossMusic", c1=BOSS_TUNE)])
    s.sequence("boss", "the rim eater: spawn, gauge, halt",
               halt_for(rows.EATER, 136, -104, 250, "boss_down", rows.GROUP_BOSS, rows.EATER_ENTER, HALT_RATES))
    s.sequence("boss_down", "the eater's death script: the galaxy returns, release, the final boss defeated",
               [dissolve(0, FADE_BACK)] + final_defeat(STAGE_SPEED, HALT_RATES))
    s.reserve_engine_records()
    s.reserve_boss_run_entry()
    return s


PLAN_LABELS = [(0, "setup")] + [(9 + 6 * k, label) for k, (label, _, _) in enumerate(WAVES_A)] + [
    (70, "midboss_warning"), (73, "midboss")] + [(78 + 6 * k, label) for k, (label, _, _) in
                                                 enumerate(WAVES_B)] + [
    (122, "boss_run_entry"), (126, "boss_warning"), (129, "boss")]
PLAN_ROWS = 129 + 2 * 7 + 24  # the eater's row, the rows that never come in, the fly-out
CHAMBERS = ((66, 78), (122, PLAN_ROWS))  # the scroll halts round the bosses: no walls to be pinned against
GATE_EVERY, GATE_ROWS, GATE_DEPTH = 19, 2, 1
WALL, RIBBED = 1, 2


def fortress_plan():
    """Cells of the fortress row by row: 0 open, WALL or RIBBED; the walls are gates jutting from both sides."""
    rng = generators.Random(0x21A7)
    cells = []
    for r in range(PLAN_ROWS):
        in_chamber = any(a <= r <= b for a, b in CHAMBERS)
        gate = not in_chamber and r > 10 and r % GATE_EVERY < GATE_ROWS
        depth = GATE_DEPTH if gate else 0
        cells.append([(RIBBED if rng.below(3) == 0 else WALL) if c < depth or c >= WIDTH - depth else 0
                      for c in range(WIDTH)])
    return cells


STEEL = ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5", "steel6"]
VIOLET_GLOW = ["violet2", "violet4", "violet5", "violet6", "violet7"]
VEIL_RAMP = ["navy1", "violet2", "violet4", "cyan4", "cyan6"]


class Level(Stage):
    """Everything level K writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        layers = {GALAXY: self.looping(GALAXY, self.galaxy_pattern()),
                  HULKS: self.looping(HULKS, self.hulk_pattern())}
        layers[FORTRESS] = self.fortress()
        layers[VEILS] = self.looping(VEILS, self.veil_pattern())
        return layers

    def veil_pattern(self):
        return plume_layer(self.tileset, VEIL_RAMP, LOOP_PATTERNS[VEILS][0], ((2, 2, 5), (9, 7, 4), (14, 5, 3)), 0x9A00)

    def galaxy_pattern(self):
        star = ["steel2", "blue5", "ice5", "ice7", "white"]
        base = ["navy0", "navy0", "navy1"]
        plain = [self.tile(pictures.space_tile(0xA100 + k, base, None, star, stars=9), "beyond the rim")
                 for k in range(5)]
        glow = [self.tile(pictures.space_tile(0xA200 + k, base, neb, star, stars=14, strength=1.8), "the rim's glow")
                for k, neb in enumerate((["navy1", "blue1", "violet2", "violet4", "ice5"],
                                         ["navy1", "violet1", "violet3", "magenta4", "violet6"],
                                         ["navy1", "blue2", "blue4", "cyan5", "ice6"]))]
        rng = generators.Random(0xA1D)
        period = LOOP_PATTERNS[GALAXY][0]
        return [[glow[rng.below(len(glow))] if rng.below(3) == 0 else plain[rng.below(len(plain))]
                 for _ in range(WIDTH)] for _ in range(period)]

    def hulk_pattern(self):
        ice = ["steel0", "ice1", "ice3", "ice5", "ice6"]
        hulks = [self.tile(pictures.rock_tile(T, 9 + 2 * k, 0xA700 + k, ice, VIOLET_GLOW if k % 2 else None,
                                              edge="navy0"), "dead hulk") for k in range(4)]
        shards = [self.tile(pictures.crystal_tile(0xA800 + k, ["blue1", "ice3", "ice5", "ice7", "white"]), "ice")
                  for k in range(2)]
        period = LOOP_PATTERNS[HULKS][0]
        pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
        rng = generators.Random(0xA71F)
        for r in range(period):
            for _ in range(rng.below(3)):
                pool = shards if rng.below(3) == 0 else hulks
                pattern[r][rng.below(WIDTH)] = pool[rng.below(len(pool))]
        return pattern

    def tile(self, image, name, flag=formats.NOT_SOLID):
        return self.tileset.tile(image, flag, name)

    def fortress(self):
        cells = fortress_plan()
        joins = autotile([[1 if c else 0 for c in row] for row in cells], 1)
        drawn = {}
        labels = dict(PLAN_LABELS)
        out = []
        for r, row in enumerate(cells):
            line = []
            for c, kind in enumerate(row):
                if not kind:
                    line.append(formats.EMPTY_TILE)
                    continue
                key = (kind, joins(r, c))
                if key not in drawn:
                    detail = pictures.RIBS if kind == RIBBED else 0
                    drawn[key] = self.tile(pictures.slab_tile(key[1], 0x21A9, STEEL, VIOLET_GLOW, detail),
                                           "fortress wall", formats.OPAQUE)
                line.append(drawn[key])
            out.append((line, self.byte(labels.get(r))))
        return out

