#!/usr/bin/env python3
"""Swapped tables: every data/ text entry of the built pack replaced by each other one's text, played.

The archive's offsets count from the byte after its directory, so pointing one item at another entry's
offset gives that entry's text under the first name, with every other byte of the pack unchanged. Each
such pack plays a random demo for a few hundred ticks (invulnerable, so the level runs on). A numbered
error box or a finished run passes; a sanitizer report, a crash, any other exit or a hang fails.

Usage: swap_entries.py --replay KIVREPLAY --build BUILD_DIR [--ticks N] [--jobs N]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content"))
from random_demo import random_demo  # noqa: E402

DATA_DIR = "data"
ITEM = re.compile(rb"\[([^\]]*)\]([^\]]*)\]")
FATAL_BOX = re.compile(r"Ack!  Error \d+: ")
GAME_ERROR_EXIT = 4  # kivreplay's exit after a numbered error while playing
# kivreplay plays 300 ticks in a fraction of a second, a few seconds under the sanitizers.
TIMEOUT_SECONDS = 120
DEMO_SEED = 19


def data_entries(build_dir):
    return sorted(os.listdir(os.path.join(build_dir, "content-stage", DATA_DIR)))


def swapped_pack(pack, target, source):
    """The pack's bytes with the item named target pointing at source's offset."""
    end = pack.index(b"*")
    directory = pack[:end]
    offsets = {m.group(1): m.group(2) for m in ITEM.finditer(directory)}
    new = ITEM.sub(lambda m: b"[" + m.group(1) + b"]" + (offsets[source] if m.group(1) == target else m.group(2))
                   + b"]", directory)
    return new + pack[end:]


def play(replay, pack, demo, ticks):
    with tempfile.TemporaryDirectory(prefix="kivswap-") as work:
        with open(os.path.join(work, "kiv.dat"), "wb") as f:
            f.write(pack)
        demo_path = os.path.join(work, "run.dmo")
        with open(demo_path, "wb") as f:
            f.write(demo)
        command = [replay, "--dir", work, "--invulnerable", "--max-ticks", str(ticks), demo_path]
        try:
            done = subprocess.run(command, cwd=work, capture_output=True, timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return "no end within %d s (a hang?)" % TIMEOUT_SECONDS
    err = done.stderr.decode("latin-1")
    if done.returncode == 0 and not err.strip():
        return None
    if done.returncode == GAME_ERROR_EXIT and FATAL_BOX.search(err) and "Sanitizer" not in err:
        return None
    return "exit %d: %s" % (done.returncode, err.strip()[:2000])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--replay", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--ticks", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", help="a target entry to swap (all when absent)")
    args = parser.parse_args()
    with open(os.path.join(args.build, "kiv.dat"), "rb") as f:
        pack = f.read()
    names = data_entries(args.build)
    demo = random_demo(args.ticks, DEMO_SEED)
    pairs = [(t, s) for t in names for s in names if t != s and (args.only is None or t == args.only)]
    replay = os.path.abspath(args.replay)

    def run(pair):
        target, source = pair
        return pair, play(replay, swapped_pack(pack, target.encode(), source.encode()), demo, args.ticks)

    failures = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for (target, source), problem in pool.map(run, pairs):
            if problem:
                failures += 1
                print("%s holding %s's text: %s" % (target, source, problem))
    print("%d of %d swapped packs failed" % (failures, len(pairs)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
