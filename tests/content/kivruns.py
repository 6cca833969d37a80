"""What the content checks share: the level catalogue and its runs, and one kivreplay run in a folder of its own.

Every run gets a fresh temporary folder holding a link to the built kiv.dat, so runs in parallel never
share the high-score, settings or demo files kivreplay reads and writes there.
"""
import json
import os
import re
import subprocess
import tempfile
from dataclasses import dataclass, field

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Catalogue index -> folder letter: levelA is index 0 .. levelK (the extra stage) index 10.
LEVEL_LETTERS = "ABCDEFGHIJK"
EXTRA_STAGE = 10
# The stages each set plays at course positions 0..3; the extra stage follows a set played without deaths.
SETS = ((0, 2, 5, 7), (1, 3, 4, 6))
# A boss run from level 0 plays the catalogue in order and ends after level 7.
BOSS_RUN_LEVELS = tuple(range(8))
BOSS_RUN_END_POSITION = 8
# After the extra stage the course position has moved one past it.
SET_END_POSITION = 5
MODE_NAMES = ("Original", "Sludge", "Maniac", "Massacre", "Absorb", "Chain", "Death")
WEAPON_COUNT = 6
SKILLS = (3, 4, 5, 6)
MAX_EXPLOSIONS = 5  # "Ludicrous"

# Text that no clean run prints: the game's fatal error box ("Ack!  Error N: ...") and the sanitizers.
PROBLEM_MARKERS = ("Error", "Sanitizer", "runtime error:")


# kivopt.dat's 25 fields at their defaults: explosions, control method, skill, sound and music volume,
# screen mode, ship speed, scaling effect, game mode, the eight key bindings and the eight joystick bindings.
SETTINGS_ORDER = ("explosions", "control", "skill", "sound", "music", "screen", "ship_speed", "scaling", "mode")
DEFAULT_SETTINGS = {"explosions": 2, "control": 1, "skill": 3, "sound": 255, "music": 192, "screen": 0,
                    "ship_speed": 1, "scaling": 0, "mode": 0}
DEFAULT_BINDINGS = (84, 85, 82, 83, 26, 24, 3, 22, -1, -1, -1, -1, 0, 1, 2, 3)


def encode_fields(values):
    """The settings files' encoding: per value "[" and its hundreds, tens and units, each truncated toward
    zero (so -1 is "[00/")."""
    text = ""
    for v in values:
        hundreds = int(v / 100)
        tens = int((v - 100 * hundreds) / 10)
        units = v - 100 * hundreds - 10 * tens
        text += "[" + "".join(chr(ord("0") + d) for d in (hundreds, tens, units))
    return text.encode("latin-1")


def settings_file(**changed):
    """kivopt.dat with the defaults, some changed (e.g. mode=1)."""
    values = dict(DEFAULT_SETTINGS, **changed)
    return encode_fields([values[name] for name in SETTINGS_ORDER] + list(DEFAULT_BINDINGS))


def table_capacity(header, name):
    """A capacity as the engine's header under src/things/ names it."""
    with open(os.path.join(SOURCE_DIR, "src", "things", header)) as f:
        return int(re.search(r"constexpr int " + name + r" = (\d+);", f.read()).group(1))


MAX_THINGS = table_capacity("thing.h", "kMaxThings")
MAX_PARTICLES = table_capacity("particles.h", "kMaxParticles")


def folder(index):
    return "level" + LEVEL_LETTERS[index]


def index_of(letter):
    return LEVEL_LETTERS.index(letter)


def pack_levels(build_dir):
    """The catalogue indexes whose level folders the built pack holds."""
    level_dir = os.path.join(build_dir, "content-stage", "level")
    return {i for i in range(len(LEVEL_LETTERS)) if os.path.isdir(os.path.join(level_dir, folder(i)))}


def missing_folders(build_dir, needed):
    have = pack_levels(build_dir)
    return [folder(i) for i in needed if i not in have]


@dataclass
class Run:
    """One kivreplay run: its exit status (None after a timeout), output and the parsed end state."""
    exit: object
    out: str
    err: str
    end: dict = field(default_factory=dict)

    def problems(self):
        found = []
        if self.exit is None:
            found.append("no end within the time allowed (a hang?)")
        elif self.exit != 0:
            found.append(f"kivreplay exited with {self.exit}")
        for marker in PROBLEM_MARKERS:
            if marker in self.out or marker in self.err:
                found.append(f"printed {marker!r}")
                break
        if self.exit == 0 and not self.end:
            found.append("printed no end state")
        return found

    def report(self):
        return "\n".join(self.problems() + [self.out.strip(), self.err.strip()]).strip()


def replay(kivreplay, build_dir, demo, options=(), timeout=None, files=None):
    """Plays the demo bytes over the built pack in a fresh folder; files maps more file names to bytes."""
    with tempfile.TemporaryDirectory(prefix="kivcontent-") as work:
        os.symlink(os.path.join(os.path.abspath(build_dir), "kiv.dat"), os.path.join(work, "kiv.dat"))
        for name, data in (files or {}).items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(data)
        demo_path = os.path.join(work, "run.dmo")
        with open(demo_path, "wb") as f:
            f.write(demo)
        command = [os.path.abspath(kivreplay), "--dir", work, *options, demo_path]
        try:
            done = subprocess.run(command, cwd=work, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired as timed_out:
            return Run(None, (timed_out.stdout or b"").decode("latin-1"), (timed_out.stderr or b"").decode("latin-1"))
    out, err = done.stdout.decode("latin-1"), done.stderr.decode("latin-1")
    run = Run(done.returncode, out, err)
    if done.returncode == 0:
        try:
            run.end = json.loads(out.strip().splitlines()[-1])
        except (ValueError, IndexError):
            pass
    return run
