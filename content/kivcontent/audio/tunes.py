"""Every module the game asks for, with its title, and the track list data/tracks.dat that names them.

Module names are the engine's: mod/<level folder>.xm for each stage,
mod/level<letter><digit>.xm for a stage's second tune (level script opcode
3), mod/boss0<n>.xm for the boss tunes (opcode 31 with n), and the front
end's fixed names. The intro is an IT module, everything else XM.
"""
import hashlib

from kivcontent.audio import instruments
from kivcontent.audio.composer import compose
from kivcontent.audio.it import it_bytes
from kivcontent.audio.xm import xm_bytes

AUTHOR = "KIV Torvo"
TRACK_LIST = "data/tracks.dat"
MAX_TRACKS = 48
MAX_NAME = 31
MAX_FIELD = 64
MAX_TITLE_AND_AUTHOR = 126
MIN_SECONDS = 20.0

# Chord progressions (scale degrees, one chord a bar) for sections A (verse), B (build), C (chorus), D (bridge).
PROGRESSIONS = {
    "epic": {"A": [0, 5, 2, 6], "B": [3, 0, 4, 4], "C": [5, 6, 0, 0], "D": [3, 5, 3, 4]},
    "drive": {"A": [0, 6, 5, 6], "B": [5, 3, 0, 4], "C": [0, 3, 5, 4], "D": [3, 4, 5, 6]},
    "dark": {"A": [0, 0, 5, 4], "B": [3, 3, 0, 4], "C": [5, 3, 4, 0], "D": [1, 1, 4, 4]},
    "bright": {"A": [0, 4, 5, 3], "B": [3, 4, 0, 5], "C": [5, 3, 0, 4], "D": [1, 4, 0, 0]},
    "warm": {"A": [0, 3, 0, 4], "B": [5, 3, 1, 4], "C": [0, 5, 3, 4], "D": [3, 4, 2, 5]},
    "groove": {"A": [0, 3, 0, 3], "B": [6, 3, 0, 4], "C": [5, 6, 0, 0], "D": [3, 6, 4, 0]},
    "tense": {"A": [0, 1, 0, 6], "B": [5, 1, 0, 0], "C": [0, 5, 1, 0], "D": [3, 1, 6, 0]},
}

FORMS = {
    "stage": (["intro", "verse", "verse2", "build", "chorus", "chorus2", "break", "build", "chorus"], 1),
    # The other stage shapes: straight in with the melody, a bridge for the breakdown; or the chorus early and
    # the verses after it.
    "stage_straight": (["verse", "build", "chorus", "verse2", "bridge", "chorus2", "break", "chorus"], 0),
    "stage_early": (["intro", "build", "chorus", "chorus2", "verse", "verse2", "bridge", "build", "chorus"], 1),
    "second": (["verse", "build", "chorus", "chorus2", "bridge", "chorus"], 0),
    "boss": (["rise", "chorus", "chorus2", "build", "chorus", "bridge", "chorus2"], 1),
    "menu": (["intro", "verse", "verse2", "chorus", "chorus2", "break", "verse"], 1),
    "jingle": (["fanfare", "verse", "chorus", "verse2"], 1),
    "calm": (["intro", "calm", "calm2", "verse", "calm"], 1),
    "lament": (["calm", "calm2", "break", "calm"], 0),
    "ending": (["intro", "verse", "verse2", "build", "chorus", "chorus2", "bridge", "chorus", "fanfare"], 1),
    "overture": (["break", "calm", "rise", "chorus", "chorus2", "calm2"], 1),
}

BRIGHT_VOICES = {"lead": "lead_saw", "lead2": "lead_pulse", "bass": "bass_saw", "arp": "pluck", "pad": "pad_saw",
                 "bell": "bell"}
CHIP_VOICES = {"lead": "lead_pulse", "lead2": "lead_saw", "bass": "bass_square", "arp": "pluck",
               "pad": "pad_saw", "bell": "bell"}
SOFT_VOICES = {"lead": "lead_soft", "lead2": "bell", "bass": "bass_sub", "arp": "bell", "pad": "pad_choir",
               "bell": "bell"}
ORGAN_VOICES = {"lead": "lead_soft", "lead2": "lead_saw", "bass": "bass_saw", "arp": "pluck", "pad": "organ",
                "bell": "bell"}

# The calm front-end tunes (soft voices, half-time drums) play their notes this much louder (3 dB), so that
# they too sit within 3 dB of the effects' loudness.
QUIET_LIFT = 1.41

# Note names of the tonics.
C, CS, D, EB, E, F, FS, G, GS, A, BB, B = range(12)


def tune(name, title, form, bpm, tonic, mode, progression, voices, drums, bass, arp, rhythms, fmt="xm", **extra):
    order, loop = FORMS[form]
    recipe = dict(name=name, title=title, bpm=bpm, tonic=tonic, mode=mode, progressions=PROGRESSIONS[progression],
                voices=voices, drums=drums, bass=bass, arp=arp, rhythms=rhythms, form=order, loop=loop, fmt=fmt)
    recipe.update(extra)
    return recipe


# Stage tunes: (folder, title, second-tune title, bpm, tonic, mode, progression, voices, drums, bass, arp)
STAGES = [
    ("levelA", "Launch Vector", "Burn Phase", 140, A, "minor", "epic", BRIGHT_VOICES, "rock", "pump", "up16"),
    ("levelB", "Rust Canyon", "Dust Devils", 136, E, "phrygian", "tense", CHIP_VOICES, "break", "synco", "broken"),
    ("levelC", "Glass Reef", "Coral Static", 144, FS, "dorian", "groove", CHIP_VOICES, "four", "octaves", "updown"),
    ("levelD", "Ironworks", "Foundry Heart", 148, D, "harmonic", "dark", BRIGHT_VOICES, "march", "gallop", "eighths"),
    ("levelE", "Storm Front", "Eye of the Gale", 150, C, "minor", "drive", BRIGHT_VOICES, "break", "drive", "up16"),
    ("levelF", "Orbital Garden", "Hydroponic Dawn", 138, G, "dorian", "groove", ORGAN_VOICES, "shuffle", "walk",
     "synco"),
    ("levelG", "Red Meridian", "Crimson Wake", 152, B, "minor", "epic", CHIP_VOICES, "rock", "pump", "broken"),
    ("levelH", "Deep Core", "Magma Pulse", 146, CS, "harmonic", "dark", BRIGHT_VOICES, "dnb", "gallop", "updown"),
    ("levelI", "Mirror Lattice", "Refraction Index", 156, EB, "dorian", "drive", CHIP_VOICES, "four", "octaves",
     "up16"),
    ("levelJ", "Last Signal", "Final Relay", 160, GS, "minor", "drive", BRIGHT_VOICES, "break", "drive", "broken"),
    ("levelK", "Beyond the Rim", "Edge of Nothing", 164, F, "harmonic", "epic", CHIP_VOICES, "dnb", "gallop",
     "updown"),
]

BOSS_TITLES = ["Steel Leviathan", "Sandworm Engine", "Prism Sentinel", "Forge Colossus", "Thunderhead Cell",
               "Overgrowth", "Red Dreadnought", "Core Warden", "Mirror Tyrant", "Silent Relay", "The Rim Eater"]
BOSS_STYLES = [("dnb", "gallop"), ("break", "drive"), ("four", "octaves"), ("march", "gallop"), ("dnb", "drive"),
               ("shuffle", "synco"), ("rock", "gallop"), ("dnb", "octaves"), ("four", "drive"), ("break", "gallop"),
               ("dnb", "drive")]


STAGE_FORMS = ("stage", "stage_straight", "stage_early")
# The boss tunes' kits: one for SET 1's bosses, one for SET 2's, one for the extra stages' (catalogue indexes).
BOSS_KITS = {0: "S1", 2: "S1", 5: "S1", 7: "S1", 1: "S2", 3: "S2", 4: "S2", 6: "S2", 8: "EX", 9: "EX", 10: "EX"}


def stage_tunes():
    out = []
    for index, (folder, title, second, bpm, tonic, mode, prog, voices, drums, bass, arp) in enumerate(STAGES):
        kit = instruments.kit_for(folder[len("level"):])
        out.append(tune(folder, title, STAGE_FORMS[index % len(STAGE_FORMS)], bpm, tonic, mode, prog, voices,
                        drums, bass, arp, ["drive", "lilt", "three", "run", "pickup", "tresillo"], kit=kit))
        other = CHIP_VOICES if voices is BRIGHT_VOICES else BRIGHT_VOICES
        out.append(tune(folder + "1", second, "second", bpm + 6, tonic, mode, prog, other, drums, bass, arp,
                        ["run", "three", "tresillo", "drive"], seed=0x1F00 + index, kit=kit))
        boss_drums, boss_bass = BOSS_STYLES[index]
        boss_mode = "phrygian" if index % 3 == 1 else "harmonic"
        out.append(tune("boss0%d" % (index + 1), BOSS_TITLES[index], "boss", 158 + 2 * index % 14, (tonic + 5) % 12,
                        boss_mode, "tense" if boss_mode == "phrygian" else "dark", BRIGHT_VOICES, boss_drums,
                        boss_bass, "up16", ["busy", "run", "tresillo"], half_drums="dnb",
                        kit=instruments.kit_for(BOSS_KITS[index])))
    return out


def front_end_tunes():
    return [
        tune("menu", "Torvo Horizon", "menu", 124, A, "minor", "epic", BRIGHT_VOICES, "rock", "synco", "broken",
             ["lilt", "three", "drive", "pickup"]),
        tune("menu2", "Horizon Regained", "menu", 124, C, "major", "bright", BRIGHT_VOICES, "rock", "synco",
             "broken", ["lilt", "three", "drive", "pickup"]),
        tune("select", "Hangar Checklist", "menu", 132, E, "dorian", "groove", CHIP_VOICES, "four", "octaves",
             "up16", ["run", "tresillo", "drive"]),
        tune("input", "Quiet Console", "calm", 96, D, "dorian", "groove", SOFT_VOICES, "half", "long", "syncopated",
             ["slow", "long", "lilt"], level=QUIET_LIFT),
        tune("hiscore", "Names in Neon", "menu", 128, G, "major", "warm", CHIP_VOICES, "four", "pump", "updown",
             ["pickup", "lilt", "run"]),
        tune("intro", "Calm over Kestrel Bay", "overture", 92, D, "minor", "epic", SOFT_VOICES, "half", "walk",
             "eighths", ["slow", "hymn", "long"], fmt="it"),
        tune("endlevel", "Sector Clear", "jingle", 138, F, "major", "bright", BRIGHT_VOICES, "rock", "pump", "up16",
             ["drive", "run"]),
        tune("endlevel2", "Tally of the Brave", "calm", 116, BB, "major", "warm", SOFT_VOICES, "half", "walk",
             "eighths", ["lilt", "slow"], level=QUIET_LIFT),
        tune("gameover", "Fallen Wing", "lament", 76, E, "minor", "dark", SOFT_VOICES, "half", "long", "syncopated",
             ["hymn", "slow", "long"], level=QUIET_LIFT),
        tune("endgame1", "Sky Unbroken", "ending", 112, D, "major", "bright", BRIGHT_VOICES, "rock", "walk",
             "broken", ["hymn", "lilt", "drive", "slow"]),
        tune("endgame2", "Homeward Vapour Trails", "ending", 104, G, "mixolydian", "warm", ORGAN_VOICES, "shuffle",
             "walk", "eighths", ["lilt", "slow", "pickup"]),
    ]


def all_tunes():
    return front_end_tunes() + stage_tunes()


def module_name(recipe):
    return "%s.%s" % (recipe["name"], recipe["fmt"])


def sample_set(song):
    """The module's instrument set as its sample data: one digest of every sample."""
    return frozenset(hashlib.sha1(repr(i.data).encode("ascii")).hexdigest() for i in song.instruments)


def check_own_sounds(tunes, songs):
    """Every stage tune plays an instrument set no other stage tune plays, and the sets' boss tunes differ."""
    sets = {t["name"]: sample_set(s) for t, s in zip(tunes, songs)}
    stages = [folder for folder, *_ in STAGES]
    for k, a in enumerate(stages):
        for b in stages[k + 1:]:
            if sets[a] & sets[b]:
                raise ValueError("%s and %s share %d samples: each stage needs its own instruments" %
                                 (a, b, len(sets[a] & sets[b])))
    bosses = {}
    for index, kit in BOSS_KITS.items():
        bosses.setdefault(kit, sets["boss0%d" % (index + 1)])
    for kit, own in bosses.items():
        for other, theirs in bosses.items():
            if kit < other and own & theirs:
                raise ValueError("the boss tunes of %s and %s share samples" % (kit, other))


def check(tunes, songs):
    check_own_sounds(tunes, songs)
    names = [module_name(t) for t in tunes]
    if len(tunes) > MAX_TRACKS or len(set(names)) != len(names):
        raise ValueError("the track list holds at most %d distinct modules" % MAX_TRACKS)
    for recipe, song in zip(tunes, songs):
        name, title = module_name(recipe), recipe["title"]
        if len(name) > MAX_NAME or len(title) > MAX_FIELD or len(title) + len(AUTHOR) > MAX_TITLE_AND_AUTHOR:
            raise ValueError("%s: name or title too long for the track list" % name)
        if any(c in title for c in "[]|"):
            raise ValueError("%s: the title may not hold the track list's separators" % name)
        if song.seconds_before_loop() < MIN_SECONDS:
            raise ValueError("%s: shorter than %d seconds before it loops" % (name, MIN_SECONDS))


def tracks_dat(tunes):
    return "".join("[%s]%s|%s]\n" % (module_name(t), t["title"], AUTHOR) for t in tunes)


def build(out_dir, write):
    tunes = all_tunes()
    songs = [compose(recipe) for recipe in tunes]
    check(tunes, songs)
    for recipe, song in zip(tunes, songs):
        data = it_bytes(song) if recipe["fmt"] == "it" else xm_bytes(song)
        write(out_dir, "mod/" + module_name(recipe), data)
    write(out_dir, TRACK_LIST, tracks_dat(tunes))
