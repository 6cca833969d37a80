#!/usr/bin/env python3
"""Same play before and after a change that must not change play: replays a fixed set of demos (every
stage invulnerable and mortal, both sets, the boss run, a mortal set, the score-attack demo of
tests/demos) with kivreplay (--state, --trace) and four of them with the game loop (kivloop --trace),
writing every output into OUT (a new folder). Run it on the build before and after the change and compare
the two folders with `diff -r`: a change that keeps behaviour leaves them byte for byte the same.

  same_play.py SOURCE_DIR BUILD_DIR OUT        (JOBS=N runs N replays at once, default 10)
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys

src, build, out = (os.path.abspath(a) for a in sys.argv[1:4])
sys.path.insert(0, os.path.join(src, "tests", "content"))
import kivruns  # noqa: E402
from random_demo import random_demo  # noqa: E402
from weave_demo import weave  # noqa: E402

TICKS = 12000
CASES = {}
for i in range(11):
    CASES[f"stage{i}"] = (weave(TICKS, seed=i + 1, position=i, score_attack=1, mode=i % 7), ["--invulnerable"])
    CASES[f"mortal{i}"] = (random_demo(TICKS, 100 + i, position=i, score_attack=1, mode=(i + 3) % 7), [])
CASES["set1"] = (weave(5 * TICKS, seed=5, course=0, mode=4), ["--invulnerable"])
CASES["set2"] = (weave(5 * TICKS, seed=7, course=1, mode=6), ["--invulnerable"])
CASES["bossrun"] = (weave(8 * TICKS, seed=3, position=0, boss_run=1), ["--invulnerable"])
CASES["mortalset"] = (random_demo(30000, 12, mode=3), [])
CASES["repro"] = (open(os.path.join(src, "tests/demos/level-a-score-attack.dmo"), "rb").read(), [])
LOOPED = {"stage3", "mortal2", "repro", "set1"}

replay = os.path.join(build, "tools/kivreplay/kivreplay")
loop = os.path.join(build, "tests/demos/kivloop")
pack = os.path.join(build, "kiv.dat")


def run(name):
    demo, options = CASES[name]
    lines = []
    for kind in ("replay", "loop") if name in LOOPED else ("replay",):
        where = os.path.join(out, "work", name + kind)
        os.makedirs(where)
        os.symlink(pack, os.path.join(where, "kiv.dat"))
        dmo = os.path.join(where, "run.dmo")
        with open(dmo, "wb") as f:
            f.write(demo)
        trace = os.path.join(out, f"{name}.{kind}.trace")
        if kind == "replay":
            cmd = [replay, "--dir", where, "--trace", trace, "--state", os.path.join(out, f"{name}.state"), *options]
            cmd.append(dmo)
        else:
            cmd = [loop, "--dir", where, "--trace", trace, "--batch", "1,4,2", *options, "--play", dmo]
        done = subprocess.run(cmd, cwd=where, capture_output=True)
        with open(os.path.join(out, f"{name}.{kind}.out"), "wb") as f:
            f.write(b"exit %d\n" % done.returncode + done.stdout + done.stderr)
        lines.append(f"{name} {kind}: exit {done.returncode} {done.stdout.decode()[:120].strip()}")
    return lines


os.makedirs(out)
with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "10"))) as pool:
    for lines in pool.map(run, sorted(CASES)):
        print("\n".join(lines))
shutil.rmtree(os.path.join(out, "work"))
