"""Level sprite catalogues built from tables: the rows of level/X/Xspr.dat and the picture sets they name.

Every level but A keeps its catalogue beside its stage (levels/level_<x>_sprites.py): the identifiers,
effects and picture names of its rows, and the functions that draw them. What each of those does the
same way lives here, so a stage's module lists only what is its own: rows come from a table (one entry
a row, or one entry for a run of animation frames) and all sit in the level's own sprite folder; a
boss's burnt wreck is derived from its picture; animation frames are drawn one call a frame.
"""
from kivcontent import hulls, sprites

FLASH, ROTATED, PLAIN = sprites.EFFECT_FLASH, sprites.EFFECT_ROTATED, sprites.EFFECT_NONE
WRECK_SUFFIX = "_wreck"
BLAST_FRAMES = 4  # every level's blast runs four frames, like the global explosion
BLAST_SIZE = 48  # level blasts are the global fireball's drawing at twice its size


def sprite_folder(level_folder):
    """Where a level's sprite pictures live in the archive."""
    return "%s/%s" % (sprites.FOLDER, level_folder)


def _entries(entry):
    """(identifier, effect, name) rows of a table entry: a single row, or (first, effect, pattern, count)."""
    if len(entry) == 3:
        return [entry]
    first, effect, pattern, count = entry
    return [(first + n, effect, pattern % n) for n in range(count)]


def rows(level_folder, table):
    """The Sprite rows of a level's catalogue in table order, each in the level's sprite folder."""
    folder = sprite_folder(level_folder)
    out = []
    for entry in table:
        for identifier, effect, name in _entries(entry):
            sprite = sprites.Sprite(identifier, effect, name)
            sprite.folder = folder
            out.append(sprite)
    return out


def frames(pattern, count, draw_frame):
    """{pattern % n: draw_frame(n)} for the count frames of an animation."""
    return {pattern % n: draw_frame(n) for n in range(count)}


def blasts(prefix, seed, count=BLAST_FRAMES, size=BLAST_SIZE):
    """A level's blast frames ("<prefix>_blast<n>"): the global explosion's drawing in the level's seed."""
    return frames(prefix + "_blast%d", count, lambda n: sprites.explosion(n, size, seed))


def with_wrecks(pictures, bosses):
    """The pictures with each named boss followed by its burnt wreck (its name + "_wreck")."""
    out = {}
    for name, image in pictures.items():
        out[name] = image
        if name in bosses:
            out[name + WRECK_SUFFIX] = hulls.darkened(image)
    return out


def picture_set(pictures, bosses=(), *animations):
    """A level's pictures: the drawn ones, the bosses' wrecks, then every animation's frames."""
    out = with_wrecks(pictures, bosses)
    for animation in animations:
        out.update(animation)
    return out
