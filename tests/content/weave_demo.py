#!/usr/bin/env python3
"""Writes a demo that holds Fire and weaves across the field: the content pack's regression input.

The demo starts a game the way the front end would (the ten header
characters: weapons, course position, skill, explosions, score attack, ship
speed, game mode, boss run, course) and then holds one control byte a tick:
Fire always, left and right in long sweeps, a little up and down so the
ship visits the whole lower field. A seed varies the sweeps.
"""
import argparse

VERSION = "7"
POSITION_BASE = 33  # the course position is stored as a character from "!" on
UP, DOWN, LEFT, RIGHT, FIRE = 1, 2, 4, 8, 16


def header(first_weapon=0, second_weapon=1, position=0, skill=5, explosions=2, score_attack=0, ship_speed=0,
           mode=0, boss_run=0, course=0):
    fields = [first_weapon, second_weapon, None, skill, explosions, score_attack, ship_speed, mode, boss_run, course]
    text = VERSION
    for n, value in enumerate(fields):
        text += chr(POSITION_BASE + position) if n == 2 else chr(ord("0") + value)
    return text.encode("latin-1")


def controls(ticks, seed=1):
    """Fire held; sweeps of 90..150 ticks left and right, with short climbs and drops between them."""
    out = bytearray()
    state = seed * 2654435761 % 2 ** 32
    direction = LEFT
    while len(out) < ticks:
        state = (state * 1103515245 + 12345) % 2 ** 31
        sweep = 90 + (state >> 8) % 61
        vertical = (UP, DOWN, 0)[(state >> 4) % 3]
        out += bytes([FIRE | direction]) * sweep
        out += bytes([FIRE | vertical]) * 20
        direction = RIGHT if direction == LEFT else LEFT
    return bytes(out[:ticks])


def weave(ticks, seed=1, **header_fields):
    """The whole demo: the header of the given fields (the rest at their defaults) and `ticks` control bytes."""
    return header(**header_fields) + controls(ticks, seed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="the demo file to write")
    parser.add_argument("--ticks", type=int, default=4 * 60 * 60, help="length in ticks (default: four minutes)")
    parser.add_argument("--position", type=int, default=0,
                        help="course position; in a single-level run (--score-attack) the level index")
    parser.add_argument("--course", type=int, default=0, help="0 = SET 1, 1 = SET 2")
    parser.add_argument("--mode", type=int, default=0, help="game mode (0 Original .. 6)")
    parser.add_argument("--skill", type=int, default=5, help="skill 3..6")
    parser.add_argument("--score-attack", action="store_true", help="a single level, as Select a level plays it")
    parser.add_argument("--boss-run", action="store_true", help="the BOSS run")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    data = weave(args.ticks, args.seed, position=args.position, skill=args.skill, score_attack=int(args.score_attack),
                 mode=args.mode, boss_run=int(args.boss_run), course=args.course)
    with open(args.out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
