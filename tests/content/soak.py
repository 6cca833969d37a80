#!/usr/bin/env python3
"""The soak run: random-input demos of every stage the pack holds (and its boss run and sets when they are
complete) in every game mode, replayed in parallel by kivreplay until enough ticks have run.

Runs are mostly invulnerable (so they reach the bosses); some are mortal (game over and continues), and
half of them draw every frame (--frames with a period no run reaches, so nothing is saved). The settings
files carry the heavier extras. A run that exits badly, prints an error or a sanitizer report, or does not
end in time is a problem: its demo, options and output are kept under OUT/problems/.
"""
import argparse
import collections
import concurrent.futures
import itertools
import os
import shutil
import sys
import time

import kivruns
from content_suite import BOSS_RUN_DEMO_TICKS, SET_DEMO_TICKS, STAGE_DEMO_TICKS
from random_demo import random_demo

DEFAULT_TOTAL_TICKS = 1_000_000
DEFAULT_JOBS = 8
DEFAULT_TIMEOUT = 300  # seconds for one run, sanitizers included
MORTAL_EVERY = 4  # one run in four can die
DRAWN_EVERY = 2  # one run in two draws every frame
NEVER_SAVED = "1000000000"  # the largest --every: no run is that long

# kivext.dat: simulate lag, show music info and show score tags all on (more to draw).
EXTRAS = [1, 1, 1]
# The header sets explosions and skill again; the settings file says the same.
SETTINGS_FILES = {"kivopt.dat": kivruns.settings_file(explosions=kivruns.MAX_EXPLOSIONS, skill=max(kivruns.SKILLS)),
                  "kivext.dat": kivruns.encode_fields(EXTRAS)}


def targets(build_dir):
    """(name, demo ticks, header fields) of every run kind the pack can play."""
    have = kivruns.pack_levels(build_dir)
    found = [(kivruns.folder(i), STAGE_DEMO_TICKS, {"position": i, "score_attack": 1}) for i in sorted(have)]
    if set(kivruns.BOSS_RUN_LEVELS) <= have:
        found.append(("boss-run", BOSS_RUN_DEMO_TICKS, {"position": 0, "boss_run": 1}))
    for n, stages in enumerate(kivruns.SETS):
        if set(stages) | {kivruns.EXTRA_STAGE} <= have:
            found.append((f"set{n + 1}", SET_DEMO_TICKS, {"course": n}))
    return found


def planned_runs(build_dir):
    """Rounds of every target in every mode, without end; each run with its own seed and variant."""
    kinds = list(itertools.product(targets(build_dir), range(len(kivruns.MODE_NAMES))))
    for serial, ((target, ticks, fields), mode) in enumerate(itertools.cycle(kinds)):
        round_number = serial // len(kinds)
        options = ["--peaks"]
        if (serial + round_number) % MORTAL_EVERY != MORTAL_EVERY - 1:
            options.append("--invulnerable")
        if serial % DRAWN_EVERY == 0:
            # Relative to the run's own folder; nothing is saved.
            options += ["--frames", "frames", "--every", NEVER_SAVED]
        yield {"name": f"{target}-{kivruns.MODE_NAMES[mode]}-seed{serial}", "seed": serial, "ticks": ticks,
               "fields": dict(fields, mode=mode), "options": options}


def soak_one(args, plan):
    demo = random_demo(plan["ticks"], plan["seed"], **plan["fields"])
    run = kivruns.replay(args.replay, args.build, demo, plan["options"], args.timeout, SETTINGS_FILES)
    return plan, demo, plan["options"], run


def keep_problem(out, plan, demo, options, run):
    where = os.path.join(out, "problems")
    os.makedirs(where, exist_ok=True)
    base = os.path.join(where, plan["name"])
    with open(base + ".dmo", "wb") as f:
        f.write(demo)
    with open(base + ".options", "w") as f:
        f.write(" ".join(o for o in options if o != "--peaks") + "\n")
    with open(base + ".log", "w") as f:
        f.write(run.report() + "\n")
    return base


class Tally:
    def __init__(self):
        self.runs = 0
        self.ticks = 0
        self.peak_things = (0, "")
        self.peak_particles = (0, "")
        self.problems = []
        self.ends = collections.Counter()

    def add(self, out, plan, demo, options, run):
        self.runs += 1
        if run.problems():
            base = keep_problem(out, plan, demo, options, run)
            self.problems.append(base)
            print(f"PROBLEM {plan['name']}: {'; '.join(run.problems())} (kept as {base}.dmo)", flush=True)
            print("  " + run.report().replace("\n", "\n  "), flush=True)
        end = run.end
        self.ends[end.get("end", "none")] += 1
        self.ticks += end.get("ticks", 0)
        self.peak_things = max(self.peak_things, (end.get("peak_things", 0), plan["name"]))
        self.peak_particles = max(self.peak_particles, (end.get("peak_particles", 0), plan["name"]))


def soak(args):
    tally = Tally()
    plans = planned_runs(args.build)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        running = {pool.submit(soak_one, args, next(plans)) for _ in range(args.jobs)}
        while running:
            done, running = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                tally.add(args.out, *future.result())
                if tally.ticks < args.total_ticks:
                    running.add(pool.submit(soak_one, args, next(plans)))
    return tally


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True, help="the kivreplay program (a sanitizer build)")
    parser.add_argument("--build", required=True, help="the build folder holding kiv.dat and content-stage/")
    parser.add_argument("--out", required=True, help="where problems are kept")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS)
    parser.add_argument("--total-ticks", type=int, default=DEFAULT_TOTAL_TICKS)
    parser.add_argument("--timeout", type=float, default=DEFAULT_TIMEOUT, help="seconds allowed for one run")
    args = parser.parse_args()
    if not kivruns.pack_levels(args.build):
        print("soak: the pack in " + args.build + " holds no level")
        return 1
    shutil.rmtree(os.path.join(args.out, "problems"), ignore_errors=True)
    os.makedirs(args.out, exist_ok=True)
    print("soak: " + ", ".join(name for name, _, _ in targets(args.build)) + f" in {len(kivruns.MODE_NAMES)} modes",
          flush=True)
    started = time.monotonic()
    tally = soak(args)
    wall = time.monotonic() - started
    things, thing_run = tally.peak_things
    particles, particle_run = tally.peak_particles
    print(f"ticks run:      {tally.ticks} in {tally.runs} runs ({args.jobs} at a time)")
    print("runs ended:     " + ", ".join(f"{name} {n}" for name, n in sorted(tally.ends.items())))
    print(f"peak things:    {things} of {kivruns.MAX_THINGS} ({thing_run})")
    print(f"peak particles: {particles} of {kivruns.MAX_PARTICLES} ({particle_run})")
    print(f"wall time:      {wall:.1f} s")
    print(f"problems:       {len(tally.problems)}" + "".join("\n  " + p + ".dmo" for p in tally.problems))
    return 1 if tally.problems else 0


if __name__ == "__main__":
    sys.exit(main())
