#!/usr/bin/env python3
"""The content regression suite: weave demos over the built pack, replayed by kivreplay --invulnerable.

One check per call (CTest runs them in parallel):
  stage LETTER   the level alone clears ("set-complete") within STAGE_TICK_LIMIT
  boss-run       the boss run from level 0 clears levels 0..7
  set 1|2        a whole set plays its four stages and the extra stage
  mode M         game mode M (0..6) clears level A
  regressions    every demo kept under regressions/ replays cleanly
  peaks          kivreplay --peaks counts without touching the game, and at least what is live at the end
  contrast       every stage's enemy bullets stand out from the ground under them (bullet_contrast.py)
  difficulty     blind demos keep fewer lives stage by stage in each set, fewest on the extra stages
A check whose levels the pack does not hold yet exits with SKIP_EXIT and says what is missing. Any run
that prints an error message or a sanitizer report fails, with the text.
"""
import argparse
import glob
import hashlib
import json
import os
import shutil
import sys
import tempfile

import bullet_contrast
import difficulty
import kivruns
from weave_demo import weave

SKIP_EXIT = 77  # CTest's SKIP_RETURN_CODE for these tests
# A stage is meant to last two to four minutes: four minutes of 60 ticks.
STAGE_TICK_LIMIT = 4 * 60 * 60
# Demos run well past the limit, so a stage that is too long still shows how long it takes.
STAGE_DEMO_TICKS = 2 * STAGE_TICK_LIMIT
# Other modes take longer over the same stage (Massacre over level A about a quarter longer).
MODE_DEMO_TICKS = 2 * STAGE_TICK_LIMIT
# Five stages of a set (with the extra stage) and the eight levels of a boss run, each at its limit.
SET_DEMO_TICKS = 5 * STAGE_TICK_LIMIT
BOSS_RUN_DEMO_TICKS = len(kivruns.BOSS_RUN_LEVELS) * STAGE_TICK_LIMIT
MODE_LEVEL = 0
# Long enough into level A for a crowd of things and shrapnel (at the most shrapnel).
PEAKS_TICKS = 3000
PEAKS_LEVEL = 0
# Level A's frames drawn by kivreplay at these ticks of its weave demo, pinned by their SHA-1: any change in
# drawing, or in level A's content, shows up here. After a change meant to alter them, look at the frames
# (the failure names where they are kept) and pin the new sums.
RENDER_LEVEL = 0
RENDER_EVERY = 300
RENDER_TICKS = 900
RENDER_SUMS = {300: "1e9051880f6f304ed4264d9b85d3a1981cd7b474", 600: "e7d6729358e6d991dc4f09322fbf632521427dda",
               900: "876f87c39c1e3fb71cf35126939d6f4ae9726fa4"}
# The contrast ratio (1 .. 21) the hard-to-see tenth of a stage's enemy bullets must reach over the ground:
# half the figure of the best stage before the bullets and the tiles were redrawn for it (levelK, 20.0, its
# bullets over black space); the worst stage then was levelI at 2.7 (docs/CONTENT.md has every stage's).
CONTRAST_FLOOR = 10.0
CONTRAST_JOBS = 4
REGRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")
INVULNERABLE = ("--invulnerable",)


class Check:
    def __init__(self, kivreplay, build_dir):
        self.kivreplay = kivreplay
        self.build_dir = build_dir
        self.failures = []

    def skip_unless_present(self, needed, what):
        missing = kivruns.missing_folders(self.build_dir, needed)
        if missing:
            print(f"SKIP {what}: the pack has no {', '.join(missing)} yet")
            sys.exit(SKIP_EXIT)

    def run(self, name, demo, options=INVULNERABLE, files=None):
        """Replays the demo; a run with problems is a failure. Returns the end state (empty on failure)."""
        run = kivruns.replay(self.kivreplay, self.build_dir, demo, options, files=files)
        if run.problems():
            self.fail(f"{name}: {run.report()}")
            return {}
        print(f"{name}: {run.out.strip()}")
        return run.end

    def expect(self, name, end, wanted):
        wrong = [f"{key} {end.get(key)!r} (expected {value!r})"
                 for key, value in wanted.items() if end.get(key) != value]
        if wrong:
            self.fail(f"{name}: {', '.join(wrong)}; end state {end}")

    def fail(self, text):
        self.failures.append(text)

    def finish(self):
        for text in self.failures:
            print("FAIL " + text)
        return 1 if self.failures else 0


def check_stage(c, letter):
    index = kivruns.index_of(letter)
    name = kivruns.folder(index)
    c.skip_unless_present([index], name)
    end = c.run(name, weave(STAGE_DEMO_TICKS, position=index, score_attack=1))
    if not end:
        return
    c.expect(name, end, {"end": "set-complete", "level": index})
    if end.get("end") == "set-complete" and end["ticks"] > STAGE_TICK_LIMIT:
        c.fail(f"{name}: cleared after {end['ticks']} ticks; a stage must clear within {STAGE_TICK_LIMIT}")


def check_boss_run(c):
    c.skip_unless_present(kivruns.BOSS_RUN_LEVELS, "the boss run")
    end = c.run("boss run", weave(BOSS_RUN_DEMO_TICKS, position=0, boss_run=1))
    if end:
        last = kivruns.BOSS_RUN_LEVELS[-1]
        c.expect("boss run", end, {"end": "set-complete", "level": last, "position": kivruns.BOSS_RUN_END_POSITION})


def check_set(c, number):
    stages = kivruns.SETS[number - 1]
    name = f"SET {number}"
    # Without deaths the extra stage always follows the fourth stage.
    c.skip_unless_present(stages + (kivruns.EXTRA_STAGE,), name)
    # Every game mode plays through the whole set; Sludge and Maniac are set through kivopt.dat as well.
    for mode, mode_name in enumerate(kivruns.MODE_NAMES):
        settings = {"kivopt.dat": kivruns.settings_file(mode=mode)}
        run_name = f"{name}, {mode_name} mode"
        end = c.run(run_name, weave(SET_DEMO_TICKS, course=number - 1, mode=mode), files=settings)
        if end:
            c.expect(run_name, end, {"end": "set-complete", "level": kivruns.EXTRA_STAGE,
                                     "position": kivruns.SET_END_POSITION})


def check_mode(c, mode):
    name = f"{kivruns.MODE_NAMES[mode]} mode, {kivruns.folder(MODE_LEVEL)}"
    c.skip_unless_present([MODE_LEVEL], name)
    # Sludge and Maniac are chosen only through kivopt.dat, so each run's settings file holds its mode, as
    # for a game set up from it; the demo header carries the mode into the playback.
    settings = {"kivopt.dat": kivruns.settings_file(mode=mode)}
    end = c.run(name, weave(MODE_DEMO_TICKS, position=MODE_LEVEL, score_attack=1, mode=mode), files=settings)
    if end:
        c.expect(name, end, {"end": "set-complete", "level": MODE_LEVEL})


def regression_cases():
    """Each kept demo NAME.dmo, with the kivreplay options on the first line of NAME.options if any."""
    for demo_path in sorted(glob.glob(os.path.join(REGRESSIONS, "*.dmo"))):
        options_path = demo_path[: -len(".dmo")] + ".options"
        options = ()
        if os.path.exists(options_path):
            with open(options_path) as f:
                options = tuple(f.readline().split())
        yield os.path.basename(demo_path), demo_path, options


def check_regressions(c):
    cases = list(regression_cases())
    if not cases:
        print("SKIP regressions: no demos kept under " + REGRESSIONS)
        sys.exit(SKIP_EXIT)
    for name, demo_path, options in cases:
        with open(demo_path, "rb") as f:
            c.run(name, f.read(), options)


def check_peaks(c):
    c.skip_unless_present([PEAKS_LEVEL], "the peak counts")
    demo = weave(PEAKS_TICKS, position=PEAKS_LEVEL, score_attack=1, explosions=kivruns.MAX_EXPLOSIONS)
    plain = c.run("without --peaks", demo)
    with tempfile.TemporaryDirectory(prefix="kivpeaks-") as where:
        state_path = os.path.join(where, "state.json")
        counted = c.run("with --peaks", demo, INVULNERABLE + ("--peaks", "--state", state_path))
        if not counted:
            return
        with open(state_path) as f:
            live = len(json.load(f)["things"])
    c.expect("--peaks", counted, {"hash": plain.get("hash"), "ticks": PEAKS_TICKS})
    things, particles = counted.get("peak_things", -1), counted.get("peak_particles", -1)
    if not live <= things <= kivruns.MAX_THINGS:
        c.fail(f"peak_things {things}: {live} things are live at the end, the table holds {kivruns.MAX_THINGS}")
    if not 0 < particles <= kivruns.MAX_PARTICLES:
        c.fail(f"peak_particles {particles}: expected some shrapnel, at most {kivruns.MAX_PARTICLES}")


def check_render(c):
    c.skip_unless_present([RENDER_LEVEL], "the render hashes")
    demo = weave(RENDER_TICKS, position=RENDER_LEVEL, score_attack=1)
    where = tempfile.mkdtemp(prefix="kivrender-")
    frames = os.path.join(where, "frames")
    if not c.run("frames", demo, INVULNERABLE + ("--frames", frames, "--every", str(RENDER_EVERY))):
        return
    sums = {}
    for tick in range(RENDER_EVERY, RENDER_TICKS + 1, RENDER_EVERY):
        with open(os.path.join(frames, "frame%08d.png" % tick), "rb") as f:
            sums[tick] = hashlib.sha1(f.read()).hexdigest()
    print("frame sums: %r" % sums)
    if sums != RENDER_SUMS:
        c.fail(f"level A's frames differ from the pinned ones (kept in {frames}): {sums}")
    else:
        shutil.rmtree(where)


def check_contrast(c):
    levels = sorted(kivruns.pack_levels(c.build_dir))
    if not levels:
        print("SKIP contrast: the pack holds no level yet")
        sys.exit(SKIP_EXIT)
    options = argparse.Namespace(replay=c.kivreplay, build=c.build_dir, jobs=CONTRAST_JOBS, keep=None)
    try:
        results = bullet_contrast.measure_all(options, levels)
    except RuntimeError as problem:
        c.fail("contrast: %s" % problem)
        return
    for result in results:
        print("contrast: %s" % json.dumps(result))
        if result["figure"] is None or result["figure"] < CONTRAST_FLOOR:
            c.fail("%s: bullet contrast %s (at %s), below the floor %.1f" %
                   (result["stage"], result["figure"], result["ticks"], CONTRAST_FLOOR))


def check_difficulty(c):
    c.skip_unless_present(range(len(kivruns.LEVEL_LETTERS)), "the difficulty curve")
    options = argparse.Namespace(replay=c.kivreplay, build=c.build_dir, jobs=CONTRAST_JOBS)
    try:
        means = difficulty.table(options, range(len(kivruns.LEVEL_LETTERS)))
    except RuntimeError as problem:
        c.fail("difficulty: %s" % problem)
        return
    for name, rows in means.items():
        print("lives kept, %s: %s" % (name, json.dumps({kivruns.folder(i): v for i, v in rows.items()})))
    for problem in difficulty.out_of_order(means):
        c.fail("difficulty curve: " + problem)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True, help="the kivreplay program")
    parser.add_argument("--build", required=True, help="the build folder holding kiv.dat and content-stage/")
    parser.add_argument("check", choices=("stage", "boss-run", "set", "mode", "regressions", "peaks", "render",
                                          "contrast", "difficulty"))
    parser.add_argument("value", nargs="?")
    args = parser.parse_args()
    c = Check(args.replay, args.build)
    if args.check == "stage":
        check_stage(c, args.value)
    elif args.check == "boss-run":
        check_boss_run(c)
    elif args.check == "set":
        check_set(c, int(args.value))
    elif args.check == "mode":
        check_mode(c, int(args.value))
    elif args.check == "peaks":
        check_peaks(c)
    elif args.check == "render":
        check_render(c)
    elif args.check == "contrast":
        check_contrast(c)
    elif args.check == "difficulty":
        check_difficulty(c)
    else:
        check_regressions(c)
    return c.finish()


if __name__ == "__main__":
    sys.exit(main())
