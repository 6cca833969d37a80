#!/usr/bin/env python3
"""Saves three play-field frames of every stage of the pack, for a look: the start, the middle and the boss.

Each stage is first played alone by the weave demo (kivreplay --invulnerable) to learn its clear time T;
then one run per frame saves the frame at tick START_TICK, at T / 2 and BOSS_LEAD ticks before T (the
boss fight, before the level-end fly-out and banner), as OUT/<folder>/<start|middle|boss>-<tick>.png.
"""
import argparse
import os
import shutil
import sys
import tempfile

import kivruns
from content_suite import STAGE_DEMO_TICKS
from weave_demo import weave

START_TICK = 300
# 20 s before the clear: after the boss's defeat the level end waits 480 ticks, then the fly-out and banner.
BOSS_LEAD = 1200


def stage_ticks(args, demo):
    run = kivruns.replay(args.replay, args.build, demo, ("--invulnerable",))
    if run.problems():
        return None, run.report()
    if run.end.get("end") != "set-complete":
        return None, f"not cleared ({run.out.strip()})"
    return run.end["ticks"], ""


def save_frame(args, demo, tick, path):
    """One run to the tick that saves exactly that frame, moved to `path`."""
    with tempfile.TemporaryDirectory(prefix="kivframes-") as frames:
        options = ("--invulnerable", "--max-ticks", str(tick), "--frames", frames, "--every", str(tick))
        run = kivruns.replay(args.replay, args.build, demo, options)
        saved = os.path.join(frames, f"frame{tick:08d}.png")
        if run.problems() or not os.path.exists(saved):
            return run.report() or "no frame saved"
        shutil.move(saved, path)
    return ""


def frames_of(args, index):
    name = kivruns.folder(index)
    demo = weave(STAGE_DEMO_TICKS, position=index, score_attack=1)
    ticks, problem = stage_ticks(args, demo)
    if ticks is None:
        return f"{name}: {problem}"
    where = os.path.join(args.out, name)
    os.makedirs(where, exist_ok=True)
    picks = (("start", min(START_TICK, ticks)), ("middle", ticks // 2), ("boss", max(1, ticks - BOSS_LEAD)))
    for label, tick in picks:
        problem = save_frame(args, demo, tick, os.path.join(where, f"{label}-{tick:05d}.png"))
        if problem:
            return f"{name} at tick {tick}: {problem}"
    print(f"{where}/: start, middle and boss of a {ticks}-tick clear")
    return ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True, help="the kivreplay program")
    parser.add_argument("--build", required=True, help="the build folder holding kiv.dat and content-stage/")
    parser.add_argument("--out", required=True, help="the folder for the frames")
    args = parser.parse_args()
    levels = sorted(kivruns.pack_levels(args.build))
    if not levels:
        print("stage frames: the pack in " + args.build + " holds no level")
        return 1
    shutil.rmtree(args.out, ignore_errors=True)
    problems = [p for p in (frames_of(args, i) for i in levels) if p]
    for p in problems:
        print("FAIL " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
