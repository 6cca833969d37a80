#!/usr/bin/env python3
"""Writes a random-input demo for soak runs: control bytes that change every few ticks, Fire mostly held.

The header takes the most effects-heavy settings unless told otherwise (explosions "Ludicrous", skill
Master), and random weapons and ship speed. A seed makes the demo repeatable.
"""
import argparse
import random

import kivruns
from weave_demo import FIRE, header

SHIELD, SWITCH, FOCUS = 32, 64, 128
DIRECTION_BITS = 15  # Up, Down, Left, Right
SHIP_SPEEDS = 3
# A control byte is held for 1..12 ticks; Fire is held in nine spans of ten.
SHORTEST_SPAN, LONGEST_SPAN = 1, 12
FIRE_CHANCE = 0.9
SHIELD_CHANCE = 0.03
SWITCH_CHANCE = 0.05
FOCUS_CHANCE = 0.25


def control_byte(rng):
    """One span's control byte; the draws happen in a fixed order so a seed gives one demo."""
    byte = rng.randrange(DIRECTION_BITS + 1)
    for bit, chance in ((FIRE, FIRE_CHANCE), (SHIELD, SHIELD_CHANCE), (SWITCH, SWITCH_CHANCE),
                        (FOCUS, FOCUS_CHANCE)):
        if rng.random() < chance:
            byte |= bit
    return byte


def controls(rng, ticks):
    out = bytearray()
    while len(out) < ticks:
        out += bytes([control_byte(rng)]) * rng.randint(SHORTEST_SPAN, LONGEST_SPAN)
    return bytes(out[:ticks])


def random_demo(ticks, seed, skill=max(kivruns.SKILLS), explosions=kivruns.MAX_EXPLOSIONS, **header_fields):
    """A header with random weapons (two different ones) and ship speed, then the random controls."""
    rng = random.Random(seed)
    first, second = rng.sample(range(kivruns.WEAPON_COUNT), 2)
    ship_speed = rng.randrange(SHIP_SPEEDS)
    return header(first_weapon=first, second_weapon=second, skill=skill, explosions=explosions,
                  ship_speed=ship_speed, **header_fields) + controls(rng, ticks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="the demo file to write")
    parser.add_argument("--ticks", type=int, default=4 * 60 * 60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--position", type=int, default=0, help="course position; with --score-attack the level")
    parser.add_argument("--mode", type=int, default=0, help="game mode 0..6")
    parser.add_argument("--skill", type=int, default=max(kivruns.SKILLS))
    parser.add_argument("--score-attack", action="store_true", help="a single level")
    args = parser.parse_args()
    data = random_demo(args.ticks, args.seed, skill=args.skill, position=args.position, mode=args.mode,
                       score_attack=int(args.score_attack))
    with open(args.out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
