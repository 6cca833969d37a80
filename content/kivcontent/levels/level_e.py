"""Level E, "Stormwall Sky Docks": teal platforms adrift in a storm front, the storm fleet, the squall carrier
and the thunderhead.

Four layers, back to front: the storm sky (near depth -160) where lightning
forks now and then, the cloud banks drifting sideways (-96, translucent),
the sky platforms (-16; they carry the script and are drawn from
content/art/level_e_skydocks.txt) and rain in front (64), drawn through the
layer effect path: a wave that makes it sway, blended translucent. The sky,
the clouds and the rain repeat a pattern and loop. No layer's depth range
holds the ship's: the platforms lie below it.

The script: waves that fly in, pause and leave; gusts where the platforms
race by (opcode 2 easing to a target); at the squall carrier (mid-boss) the
eye of the storm opens, the clouds thin (trans 64, opcode 40) and its own
tune plays; the carrier's death brings the "Get Ready!" banner and queues
the boss music, the thunderhead's death ends the level. In a boss run the
engine runs record 71 when the run reaches record 250's row (then sets the
scroll speed to 9.0 until the boss's rows stop it): it starts the boss music
and sounds the siren.
"""
import os

from kivcontent import art, generators
from kivcontent.levels import formats
from kivcontent.levels import level_e_tiles as pictures
from kivcontent.levels.level_d import PLAN_COMMENT, PlanTiles
from kivcontent.levels.script import BLENDING, BOSS_RUN, EFFECT, TRANSLUCENCY, Script, step
from kivcontent.levels.stage_kit import (SIREN_PAN, Stage, clear_the_field, halt_for, loop_records, read_plan, release,
                                         scroll_speed, waves_of)
from kivcontent.tables import level_e as rows
from kivcontent.tables import sound_slots

FOLDER = "levelE"
INDEX = 4
TITLE = "Stormwall Sky Docks"
# The tiles toned down under the bullets: the storm clouds and the rain are bright (readability.py).
TILE_DIM = 0.42
SIDEBAR = "png/system/sidebar_tech2.png"  # the engine's fixed choice for level 4
BOSS_TUNE = 5
MUSIC = {"stage": "mod/levelE.xm", "eye of the storm": "mod/levelE1.xm", "boss": "mod/boss0%d.xm" % BOSS_TUNE}
WIDTH = 10
PLAN_FILE = os.path.join(art.ART_DIR, "level_e_skydocks.txt")

SKY, CLOUDS, PLATFORMS, RAIN = 0, 1, 2, 3
HEADERS = {
    SKY: formats.MapHeader(-160, -200, 40, WIDTH, thing_test=1),
    CLOUDS: formats.MapHeader(-96, -128, 40, WIDTH, thing_test=1, drift_tenths=-4),
    PLATFORMS: formats.MapHeader(-16, -48, 40, WIDTH),
    RAIN: formats.MapHeader(64, 48, 40, WIDTH, thing_test=1, drift_tenths=-6),
}
LOOP_PATTERNS = {SKY: (16, 3), CLOUDS: (18, 3), RAIN: (12, 4)}
LOOP_LABELS = {SKY: "loop_sky", CLOUDS: "loop_clouds", RAIN: "loop_rain"}
HALT_RATES = {SKY: 4, CLOUDS: 8, RAIN: 14}
FAR_LAYERS = (SKY, CLOUDS, RAIN)
STAGE_SPEED = 10
GUST_SPEED = 19
BOSS_RUN_RECORD = BOSS_RUN["levelE"]  # run by the engine when a boss run reaches record 250 on level 4
# The rain's sway: a wave effect in slot 0 (start offset, speed, spring x 0.01), blended translucent.
RAIN_SWAY = dict(c2=0, c3=EFFECT["wave"], c4=0, c5=3, c6=12, c11=BLENDING["translucent"])
CLOUDS_THIN, CLOUDS_NORMAL = TRANSLUCENCY["trans64"], TRANSLUCENCY["trans128"]  # opcode 40
LIGHTNING_DARK_TICKS, LIGHTNING_LIT_TICKS = 150, 5
MAST_TICKS = 24
PAD_TICKS = 12

LEGEND = {".": (None, None), "P": ("deck", None), "l": ("deck", "lights"), "f": ("deck", "fan"),
          "w": ("walkway", None), "m": ("mast", None), "H": ("pad", None)}


def drawers():
    return {
        "deck": (lambda mask, detail, f: pictures.deck_tile(mask, detail), 1, 0, formats.OPAQUE, ("deck", "pad")),
        "walkway": (lambda mask, detail, f: pictures.walkway_tile(mask), 1, 0, formats.OPAQUE,
                    ("walkway", "deck")),
        "mast": (lambda mask, detail, f: pictures.mast_tile(f), 2, MAST_TICKS, formats.OPAQUE, ()),
    }


COMPOSITES = {"pad": (2, pictures.pad, 2, PAD_TICKS, formats.OPAQUE)}


def animate_timed(tileset, steps):
    """Tiles shown in turn, each for its own ticks (the catalogue's rows hold a duration each)."""
    for k, (tile, ticks) in enumerate(steps):
        tileset.animation[tile] = (steps[(k + 1) % len(steps)][0], ticks)


def sky_pattern(tileset):
    """Storm cloud, with a few tiles where lightning forks for a moment now and then."""
    plain = [tileset.tile(pictures.sky_tile(0x5C00 + k), formats.NOT_SOLID, "storm sky") for k in range(3)]
    flashes = []
    for k in range(3):
        dark = tileset.tile(pictures.sky_tile(0x5C10 + k), formats.NOT_SOLID, "storm sky before a flash")
        lit = tileset.tile(pictures.sky_tile(0x5C20 + k, bolt=True), formats.NOT_SOLID, "lightning")
        animate_timed(tileset, [(dark, LIGHTNING_DARK_TICKS + 40 * k), (lit, LIGHTNING_LIT_TICKS)])
        flashes.append(dark)
    period = LOOP_PATTERNS[SKY][0]
    rng = generators.Random(0x5C1E)
    pattern = [[plain[rng.below(len(plain))] for _ in range(WIDTH)] for _ in range(period)]
    for r in range(0, period, 4):
        pattern[r][rng.below(WIDTH)] = flashes[(r // 4) % len(flashes)]
    return pattern


def cloud_pattern(tileset):
    banks = [tileset.tile(pictures.cloud_tile(0xC10 + k, 1.0 + 0.25 * k), formats.TRANSLUCENT, "cloud bank")
             for k in range(4)]
    period = LOOP_PATTERNS[CLOUDS][0]
    rng = generators.Random(0xC10D)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    for r in range(period):
        for _ in range(2 + rng.below(3)):
            pattern[r][rng.below(WIDTH)] = banks[rng.below(len(banks))]
    return pattern


def rain_pattern(tileset):
    streaks = [tileset.tile(pictures.rain_tile(0x4A1 + k), formats.NOT_SOLID, "rain") for k in range(3)]
    period = LOOP_PATTERNS[RAIN][0]
    rng = generators.Random(0x4A1E)
    pattern = [[formats.EMPTY_TILE] * WIDTH for _ in range(period)]
    for r in range(period):
        for _ in range(3):
            pattern[r][rng.below(WIDTH)] = streaks[rng.below(len(streaks))]
    return pattern


# --- the script ------------------------------------------------------------------------------------

W = rows.GROUP_WAVE


wave = waves_of(W)


def kites(x, move, copies=5, spacing=16):
    return wave(rows.KITE, x, -18, 3, move, copies=copies, copySpacing=spacing)


def riders(copies, spacing):
    return wave(rows.RIDER, 890, -22, 4, rows.RIDER_AIM, copies=copies, copySpacing=spacing)


def skimmers():
    """Two skimmers that glide to posts at the right and the left and wait there (go-to, then wait mode)."""
    return wave(rows.SKIMMER, 300, -30, 28, rows.SKIMMER_GOTO, copies=1, stepX=-240)


def statics(copies, x=50, step_x=100):
    return wave(rows.STATIC, x, -20, 8, rows.STATIC_DRIFT, copies=copies, stepX=step_x,
                basePattern=rows.STATIC_RING, fireDelay=50)


def bomber(x=40):
    return wave(rows.BOMBER, x, -36, 40, rows.BOMBER_IN)


def leads(copies=1, x=60, step_x=200):
    return wave(rows.LEAD, x, -26, 12, rows.LEAD_IN, copies=copies, stepX=step_x)


def make_script():
    s = Script(FOLDER)
    s.place(BOSS_RUN_RECORD, "boss_run_start", "boss-run start (run by the engine): the boss music and a siren",
            [step("bossMusic", c1=BOSS_TUNE), step("sound", c1=sound_slots.WARNING_SIREN, c2=SIREN_PAN)])
    s.reserve_boss_run_entry()
    s.sequence("setup", "row 0 of the platforms: stage speed, the rain's sway, clouds through trans 128",
               [scroll_speed(STAGE_SPEED, 0), step("layerEffect", c1=RAIN, **RAIN_SWAY),
                step("layerTranslucency", c1=CLOUDS_NORMAL)])
    loop_records(s, LOOP_LABELS)
    s.sequence("wave_kites_left", "six kites dive in from the left, hover and fire, blow away",
               [kites(40, rows.DIVE_L)])
    s.sequence("wave_kites_right", "six kites from the right", [kites(340, rows.DIVE_R)])
    s.sequence("wave_riders", "four storm riders from alternate sides, turning at the ship", [riders(3, 40)])
    s.sequence("wave_skimmers", "two skimmers glide to their posts and fire spirals", [skimmers()])
    s.sequence("wave_static", "three static orbs drifting down", [statics(2, 60, 120)])
    s.sequence("gust", "a gust: the platforms race by", [scroll_speed(GUST_SPEED)])
    s.sequence("wave_leads", "two wing leads with their wingmen", [leads(1, 60, 220)])
    s.sequence("wave_riders_b", "six storm riders in the gust", [riders(5, 30)])
    s.sequence("calm", "the gust dies down", [scroll_speed(STAGE_SPEED)])
    s.sequence("wave_bomber", "a thunder wing and its spark orbs", [bomber(40)])
    s.sequence("wave_kites_both", "kites from both sides",
               [kites(40, rows.DIVE_L, 3, 18), kites(340, rows.DIVE_R, 3, 18)])
    s.sequence("midboss_warning", "the eye of the storm: stragglers destroyed, a siren, the clouds thin, its tune",
               clear_the_field(W) + [step("layerTranslucency", c1=CLOUDS_THIN), step("levelMusic", c1=INDEX, c2=1)])
    s.sequence("midboss", "the squall carrier: spawn, gauge, halt",
               halt_for(rows.SQUALL, 154, -60, 130, "midboss_down", rows.GROUP_MIDBOSS, rows.SQUALL_ENTER,
                        HALT_RATES))
    s.sequence("midboss_down", "the carrier's death script: release, the storm closes in, the boss music queued",
               release(STAGE_SPEED, FAR_LAYERS) + [step("layerTranslucency", c1=CLOUDS_NORMAL),
                                                   step("bossDefeated", c1=BOSS_TUNE)])
    s.sequence("wave_b_kites", "kite trains from both sides",
               [kites(40, rows.DIVE_L, 5, 14), kites(340, rows.DIVE_R, 5, 14)])
    s.sequence("wave_b_skimmers", "two skimmers and a static orb", [skimmers(), statics(0, 184)])
    s.sequence("wave_b_bomber", "a thunder wing from the left", [bomber(20)])
    s.sequence("wave_b_static", "four static orbs and two wing leads", [statics(3, 40, 100), leads(1, 80, 180)])
    s.sequence("gust_b", "the second gust", [scroll_speed(GUST_SPEED)])
    s.sequence("wave_b_riders", "eight storm riders in the gust", [riders(7, 26)])
    s.sequence("calm_b", "the gust dies down", [scroll_speed(STAGE_SPEED)])
    s.sequence("wave_b_leads", "three wing leads", [leads(2, 40, 140)])
    s.sequence("wave_b_kites_2", "kites from the left and two riders",
               [kites(40, rows.DIVE_L, 4, 16), riders(1, 40)])
    s.sequence("wave_b_mixed", "two skimmers and two static orbs", [skimmers(), statics(1, 100, 200)])
    s.sequence("wave_b_riders_2", "six storm riders", [riders(5, 28)])
    s.sequence("wave_c_bomber", "a thunder wing and kites from the right",
               [bomber(120), kites(340, rows.DIVE_R, 3, 18)])
    s.sequence("wave_c_leads", "two wing leads and four riders", [leads(1, 60, 220), riders(3, 34)])
    s.sequence("wave_c_static", "three static orbs", [statics(2, 80, 110)])
    s.sequence("wave_c_skimmers", "two skimmers and six riders", [skimmers(), riders(5, 30)])
    s.sequence("boss_warning", "the thunderhead gathers: stragglers destroyed, a siren", clear_the_field(W))
    s.sequence("boss", "the thunderhead: spawn, gauge, halt",
               halt_for(rows.THUNDERHEAD, 144, -112, 250, "boss_down", rows.GROUP_BOSS, rows.THUNDER_ENTER,
                        HALT_RATES))
    s.sequence("boss_down", "the thunderhead's death script: release for the fly-out, the final boss defeated",
               release(STAGE_SPEED, FAR_LAYERS) + [step("finalBossDefeated")])
    s.reserve_engine_records()
    return s


class Level(Stage):
    """Everything level E writes, built once: its script, tiles and layer rows."""

    def make_layers(self):
        plan = read_plan(PLAN_FILE, LEGEND, WIDTH, PLAN_COMMENT)
        return {SKY: self.looping(SKY, sky_pattern(self.tileset)),
                CLOUDS: self.looping(CLOUDS, cloud_pattern(self.tileset)),
                PLATFORMS: PlanTiles(self.tileset, plan, LEGEND, drawers(), COMPOSITES).layer(plan, self.byte),
                RAIN: self.looping(RAIN, rain_pattern(self.tileset))}
