"""Pixel art written as text grids with a palette legend (content/art/*.txt).

File syntax, line by line:

    # a comment                       (ignored, as are blank lines between sections)
    legend:                           (starts a legend; entries follow, one a line)
    o steel0                          (character, palette colour name; "." is always transparent)
    grid NAME:                        (starts a grid; its rows follow until a blank line)
    grid NAME mirror:                 (rows are left halves; the right half is the mirror image)

A legend holds for every grid after it until the next legend, which replaces
it. All rows of a grid must have the same length; a character missing from
the legend is an error, so a typing slip never turns into a stray colour.
"""
import os

from kivcontent import palette
from kivcontent.png import Image

ART_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art")
TRANSPARENT_CHAR = "."


class ArtError(Exception):
    pass


def _grid_image(name, rows, legend, mirror, where):
    if mirror:
        rows = [row + row[::-1] for row in rows]
    widths = {len(row) for row in rows}
    if len(widths) != 1:
        raise ArtError("%s: grid %s has rows of different lengths %s" % (where, name, sorted(widths)))
    image = Image(widths.pop(), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in legend:
                raise ArtError("%s: grid %s uses %r, which the legend does not name" % (where, name, ch))
            image.set(x, y, legend[ch])
    return image


def parse(text, where="art"):
    """Every grid of an art text, as {name: Image}."""
    grids = {}
    legend = {TRANSPARENT_CHAR: palette.TRANSPARENT}
    mode = None
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if mode == "grid":
            if stripped:
                current[2].append(stripped)
                continue
            grids[current[0]] = _grid_image(current[0], current[2], legend, current[1], where)
            mode = None
            continue
        if not stripped or stripped.startswith("#"):
            continue
        if stripped == "legend:":
            legend = {TRANSPARENT_CHAR: palette.TRANSPARENT}
            mode = "legend"
        elif stripped.startswith("grid ") and stripped.endswith(":"):
            words = stripped[5:-1].split()
            if not words or words[0] in grids:
                raise ArtError("%s:%d: grid without a name or named twice" % (where, number))
            current = (words[0], "mirror" in words[1:], [])
            mode = "grid"
        elif mode == "legend":
            ch, name = stripped.split(None, 1)
            if len(ch) != 1 or name not in palette.NAMES:
                raise ArtError("%s:%d: bad legend entry %r" % (where, number, stripped))
            legend[ch] = palette.index(name)
        else:
            raise ArtError("%s:%d: unexpected line %r" % (where, number, stripped))
    if mode == "grid":
        grids[current[0]] = _grid_image(current[0], current[2], legend, current[1], where)
    return grids


def load(file_name):
    """The grids of content/art/file_name."""
    path = os.path.join(ART_DIR, file_name)
    with open(path, encoding="ascii") as f:
        return parse(f.read(), file_name)
