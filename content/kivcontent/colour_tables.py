"""The engine's colour-table arithmetic redone over the game palette, to check the palette serves it.

bestfit follows the library's nearest-colour search (squared differences
weighted 30 red, 59 green, 11 blue; index 0 is never chosen), so the
darken, red-tone and brightened tables come out as the game builds them.
The translucency and average tables go through a 32-level colour cube in
the game; here they use bestfit directly, which is close enough to judge
how well the palette covers the blends.
"""
from kivcontent import palette

WEIGHT_R, WEIGHT_G, WEIGHT_B = 30 * 30, 59 * 59, 11 * 11
DARKEN_STEPS = (0.8, 0.7547169811320755, 0.7142857142857143)
DARKEN_FIXED = {0: 0, 12: 40, 15: 30, 64: 220, 70: 46, 86: 62, 96: 48, 142: 73, 232: 20}
BRIGHT_FACTORS = {"bright175": 1.75, "bright135": 1.35, "bright110": 1.1}

_cache = {}


def distance(a, b):
    return (WEIGHT_R * (a[0] - b[0]) ** 2 + WEIGHT_G * (a[1] - b[1]) ** 2 + WEIGHT_B * (a[2] - b[2]) ** 2)


def bestfit(r, g, b, colours=None):
    colours = colours or palette.COLOURS
    key = (r, g, b, id(colours))
    if key in _cache:
        return _cache[key]
    best, lowest = 0, None
    for i in range(1, 256):
        d = distance(colours[i], (r, g, b))
        if lowest is None or d < lowest:
            best, lowest = i, d
            if d == 0:
                break
    _cache[key] = best
    return best


def darken_table():
    table = []
    for i, (r, g, b) in enumerate(palette.COLOURS):
        match = bestfit(int(r * DARKEN_STEPS[0]), int(g * DARKEN_STEPS[0]), int(b * DARKEN_STEPS[0]))
        if match == i and i not in (0, 16):
            match = bestfit(*(int(c * DARKEN_STEPS[1]) for c in (r, g, b)))
        if match == i and i not in (0, 16):
            match = bestfit(*(int(c * DARKEN_STEPS[2]) for c in (r, g, b)))
        if match == i and i not in (0, 16):
            match = palette.DARKEN_FALLBACK
        table.append(match)
    for i, v in DARKEN_FIXED.items():
        table[i] = v
    return table


def red_tone_table():
    table = [bestfit(sum(rgb) // 4, 0, 0) for rgb in palette.COLOURS]
    table[0] = 0
    return table


def bright_table(factor):
    return [bestfit(*(min(63, int(c * factor)) for c in rgb)) for rgb in palette.COLOURS]


def blend(source, dest, level):
    """The colour of source drawn over dest at level/256, as a palette index."""
    s, d = palette.COLOURS[source], palette.COLOURS[dest]
    return bestfit(*((s[k] * level + d[k] * (256 - level)) // 256 for k in range(3)))


def light(level, dest, towards=(60, 60, 60)):
    """The light table's entry: level 255 keeps dest, lower levels pull it toward towards."""
    d = palette.COLOURS[dest]
    return bestfit(*((d[k] * level + towards[k] * (255 - level)) // 255 for k in range(3)))


def error(index, rgb):
    """How far a palette colour is from the colour it stands for (weighted RGB distance, 0..63 scale)."""
    return (distance(palette.COLOURS[index], rgb) / (WEIGHT_R + WEIGHT_G + WEIGHT_B)) ** 0.5
