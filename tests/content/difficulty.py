#!/usr/bin/env python3
"""The difficulty curve: how many lives a blind player keeps on each stage.

Every stage is played alone (a single-level run, five lives) by the weave demo, which holds Fire and weaves
without looking, for several seeds at Medium and at Expert, and the lives left at the end are counted (0 when
the game is over). In each set the mean falls from its first stage to its fourth, and the extra stages keep
fewer than any stage of either set.
"""
import argparse
import json
import sys
from concurrent.futures import ThreadPoolExecutor

import kivruns
from weave_demo import weave

SEEDS = (1, 2, 3, 4, 5, 6, 7, 8)
SKILLS = {"Medium": 3, "Expert": 5}
DEMO_TICKS = 2 * 4 * 60 * 60
EXTRA_STAGES = (8, 9, 10)  # EX1, EX2 and the extra stage after a set


def lives_kept(args, index, skill, seed):
    demo = weave(DEMO_TICKS, seed=seed, position=index, score_attack=1, skill=skill)
    run = kivruns.replay(args.replay, args.build, demo)
    if run.problems():
        raise RuntimeError("%s, skill %d, seed %d: %s" % (kivruns.folder(index), skill, seed, run.report()))
    return 0 if run.end.get("end") == "game-over" else run.end["lives"]


def table(args, levels):
    """{skill name: {level index: mean lives kept}}."""
    cases = [(name, skill, i, seed) for name, skill in SKILLS.items() for i in levels for seed in SEEDS]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        kept = list(pool.map(lambda c: lives_kept(args, c[2], c[1], c[3]), cases))
    out = {name: {} for name in SKILLS}
    for (name, _, index, _), lives in zip(cases, kept):
        out[name].setdefault(index, []).append(lives)
    return {name: {i: sum(v) / len(v) for i, v in sorted(rows.items())} for name, rows in out.items()}


def out_of_order(means):
    """Where the curve breaks: each set falls stage by stage, and every extra stage keeps fewer lives than
    every stage of both sets."""
    problems = []
    for name, rows in means.items():
        for number, stages in enumerate(kivruns.SETS, 1):
            for a, b in zip(stages, stages[1:]):
                if not rows[b] < rows[a]:
                    problems.append("%s, SET %d: %s keeps %.2f lives, %s %.2f (it should keep fewer)" %
                                    (name, number, kivruns.folder(b), rows[b], kivruns.folder(a), rows[a]))
        easiest_extra = max(rows[i] for i in EXTRA_STAGES)
        hardest_set = min(rows[s] for stages in kivruns.SETS for s in stages)
        if not easiest_extra < hardest_set:
            problems.append("%s: an extra stage keeps %.2f lives, a set's stage as few as %.2f" %
                            (name, easiest_extra, hardest_set))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    means = table(args, range(len(kivruns.LEVEL_LETTERS)))
    for name, rows in means.items():
        print(name, json.dumps({kivruns.folder(i): v for i, v in rows.items()}))
    for p in out_of_order(means):
        print("OUT OF ORDER " + p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
