#!/usr/bin/env python3
"""The agreement table: each demo played by the game's own loop and by kivreplay gives one game.

For one case (CTest runs them in parallel) the demo is played three times over the built pack, each in a
folder of its own: by kivreplay --trace; by kivloop, which runs the game's own screens and game loop and
draws and presents a frame after every tick; and by kivloop again with frames skipped as on a slow machine
(several ticks per drawn frame). Every run writes a state line every 60 ticks (score, lives, ship position,
the three random cursors, live things, the state hash) and a last line (ticks, score, lives); the lines must
be the same. A recorded case first records its demo through the game (kivloop pressing the keys), and that
recording run's own lines must match too.

  agreement.py --replay KIVREPLAY --loop KIVLOOP --build BUILD CASE     one case
  agreement.py --list                                                    the case names
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content"))

import kivruns  # noqa: E402
from content_suite import BOSS_RUN_DEMO_TICKS, SET_DEMO_TICKS, STAGE_DEMO_TICKS  # noqa: E402
from random_demo import random_demo  # noqa: E402
from weave_demo import weave  # noqa: E402

SKIP_EXIT = 77
HERE = os.path.dirname(os.path.abspath(__file__))
REPRO_DEMO = os.path.join(HERE, "level-a-score-attack.dmo")
# Ticks per drawn frame of the slow machine, cycled: up to seven ticks between two frames.
SLOW_MACHINE = "1,4,2,7,3"
RUN_TIMEOUT = 600  # seconds for one run
RANDOM_TICKS = 20000


def stage_case(index):
    # Every stage alone to its end, each in another game mode, so the stages also cover the seven modes.
    return {"levels": [index], "invulnerable": True,
            "demo": lambda: weave(STAGE_DEMO_TICKS, position=index, score_attack=1, mode=index % 7)}


CASES = {kivruns.folder(i): stage_case(i) for i in range(len(kivruns.LEVEL_LETTERS))}
CASES.update({
    # The boss run and both sets through their tallies and stage loads, to their ends.
    "boss-run": {"levels": list(kivruns.BOSS_RUN_LEVELS), "invulnerable": True,
                 "demo": lambda: weave(BOSS_RUN_DEMO_TICKS, seed=3, position=0, boss_run=1)},
    "set-1": {"levels": list(kivruns.SETS[0]) + [kivruns.EXTRA_STAGE], "invulnerable": True,
              "demo": lambda: weave(SET_DEMO_TICKS, seed=5, course=0, mode=4)},
    "set-2": {"levels": list(kivruns.SETS[1]) + [kivruns.EXTRA_STAGE], "invulnerable": True,
              "demo": lambda: weave(SET_DEMO_TICKS, seed=7, course=1, mode=6)},
    # Mortal runs: deaths, continues and game over.
    "random-levelC": {"levels": [2], "demo": lambda: random_demo(RANDOM_TICKS, 11, position=2, score_attack=1,
                                                                 mode=5)},
    "random-set-1": {"levels": list(kivruns.SETS[0]), "demo": lambda: random_demo(RANDOM_TICKS, 12, mode=3)},
    "repro-levelA-score-attack": {"levels": [0], "file": REPRO_DEMO},
    # What the header does not carry, set otherwise for the game loop than for kivreplay: the most shrapnel,
    # another control method, the rotated and the unscaled screen modes with their shake, and every extra on
    # (simulate lag, music info, score tags).
    "own-settings-rotated": {"levels": [4], "invulnerable": True,
                             "demo": lambda: weave(STAGE_DEMO_TICKS, seed=17, position=4, score_attack=1, mode=1),
                             "loop_files": {"kivopt.dat": kivruns.settings_file(explosions=5, control=3, screen=4,
                                                                                scaling=1),
                                            "kivext.dat": kivruns.encode_fields([1, 1, 1])}},
    "own-settings-unscaled": {"levels": [8], "invulnerable": True,
                              "demo": lambda: weave(STAGE_DEMO_TICKS, seed=19, position=8, score_attack=1, mode=2),
                              "loop_files": {"kivopt.dat": kivruns.settings_file(explosions=0, control=2, screen=3),
                                             "kivext.dat": kivruns.encode_fields([0, 0, 0])}},
    # The same demo watched after two others in one session of the game: nothing of them may carry over.
    "repro-after-two-demos": {"levels": [0, 1, 2, 5, 7], "file": REPRO_DEMO,
                              "before": [lambda: weave(20000, seed=8, course=0, mode=5),
                                         lambda: random_demo(8000, 22, position=1, score_attack=1, mode=4)]},
    # Recorded through the game: the header sets the run up, the bytes are pressed as keys.
    "recorded-levelD-death": {"levels": [3], "record": lambda: weave(STAGE_DEMO_TICKS, seed=9, position=3,
                                                                     score_attack=1, mode=6, skill=6)},
    "recorded-set-2": {"levels": list(kivruns.SETS[1]), "record": lambda: random_demo(RANDOM_TICKS, 13, course=1)},
    "recorded-boss-run": {"levels": list(kivruns.BOSS_RUN_LEVELS), "invulnerable": True,
                          "record": lambda: weave(3 * STAGE_DEMO_TICKS, seed=15, boss_run=1, mode=3)},
})


class Runner:
    def __init__(self, kivreplay, kivloop, build_dir, work):
        self.kivreplay = os.path.abspath(kivreplay)
        self.kivloop = os.path.abspath(kivloop)
        self.pack = os.path.join(os.path.abspath(build_dir), "kiv.dat")
        self.work = work

    def folder(self, name, files):
        """A folder of the run's own with the pack and the files given, as the game's working folder."""
        path = os.path.join(self.work, name)
        os.makedirs(path)
        os.symlink(self.pack, os.path.join(path, "kiv.dat"))
        for file_name, data in files.items():
            with open(os.path.join(path, file_name), "wb") as f:
                f.write(data)
        return path

    def run(self, name, command, files=None):
        """Runs the command in a new folder; returns the trace lines, or fails with the output."""
        where = self.folder(name, files or {})
        trace = os.path.join(self.work, name + ".trace")
        done = subprocess.run(command(where, trace), cwd=where, capture_output=True, timeout=RUN_TIMEOUT)
        output = (done.stdout + done.stderr).decode("latin-1")
        if done.returncode != 0 or any(marker in output for marker in kivruns.PROBLEM_MARKERS):
            raise Failure(f"{name}: exit {done.returncode}\n{output}")
        with open(trace) as f:
            return [json.loads(line) for line in f]

    def replay(self, name, demo, options):
        return self.run(name, lambda where, trace: [self.kivreplay, "--dir", where, "--trace", trace, *options,
                                                    demo])

    def loop(self, name, demo, options, batch="1", before=(), files=None):
        watched = [item for path in before for item in ("--before", path)]
        return self.run(name, lambda where, trace: [self.kivloop, "--dir", where, "--trace", trace,
                                                    "--batch", batch, *options, *watched, "--play", demo], files)

    def record(self, name, controls, out, options):
        return self.run(name, lambda where, trace: [self.kivloop, "--dir", where, "--trace", trace, *options,
                                                    "--record", out, controls])


class Failure(Exception):
    pass


def compare(name, reference, other):
    """kivreplay's lines against another run's: the same state at every line kivreplay wrote, the same end
    unless kivreplay stopped at game over (the game loop goes on to its game-over screen)."""
    ref_lines, ref_end = reference[:-1], reference[-1]
    lines, end = other[:-1], other[-1]
    for i, wanted in enumerate(ref_lines):
        if i >= len(lines):
            raise Failure(f"{name}: ended at tick {end['ticks']}, kivreplay went on to {wanted['tick']}")
        if lines[i] != wanted:
            raise Failure(f"{name}: differs from kivreplay at tick {wanted['tick']}:\n"
                          f"  kivreplay {json.dumps(wanted)}\n  {name} {json.dumps(lines[i])}")
    if ref_end["end"] == "game-over":
        return
    for key in ("ticks", "score", "lives"):
        if end[key] != ref_end[key]:
            raise Failure(f"{name}: ends with {key} {end[key]}, kivreplay with {ref_end[key]} ({ref_end})")


def check(case, runner):
    entry = CASES[case]
    demo = os.path.join(runner.work, "run.dmo")
    options = ["--invulnerable"] if entry.get("invulnerable") else []
    recorded = None
    if "record" in entry:
        controls = os.path.join(runner.work, "controls.dmo")
        with open(controls, "wb") as f:
            f.write(entry["record"]())
        recorded = runner.record("recording", controls, demo, options)
    elif "file" in entry:
        demo = entry["file"]
    else:
        with open(demo, "wb") as f:
            f.write(entry["demo"]())
    reference = runner.replay("kivreplay", demo, options)
    print(f"kivreplay: {reference[-1]} ({len(reference) - 1} state lines)")
    before = []
    for n, make in enumerate(entry.get("before", [])):
        before.append(os.path.join(runner.work, f"before{n}.dmo"))
        with open(before[-1], "wb") as f:
            f.write(make())
    files = entry.get("loop_files")
    runs = [("game loop, every frame", runner.loop("loop", demo, options, before=before, files=files)),
            ("game loop, frames skipped", runner.loop("slow", demo, options, SLOW_MACHINE, before, files))]
    if recorded is not None:
        runs.append(("recording run", recorded))
    for name, lines in runs:
        compare(name, reference, lines)
        print(f"{name}: the same ({lines[-1]})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay")
    parser.add_argument("--loop")
    parser.add_argument("--build")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("case", nargs="?", choices=sorted(CASES))
    args = parser.parse_args()
    if args.list:
        print(";".join(sorted(CASES)))
        return 0
    if not (args.replay and args.loop and args.build and args.case):
        parser.error("--replay, --loop, --build and a case are needed")
    missing = kivruns.missing_folders(args.build, CASES[args.case]["levels"])
    if missing:
        print(f"SKIP {args.case}: the pack has no {', '.join(missing)} yet")
        return SKIP_EXIT
    with tempfile.TemporaryDirectory(prefix="kivagree-") as work:
        try:
            check(args.case, Runner(args.replay, args.loop, args.build, work))
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAIL {failure}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
