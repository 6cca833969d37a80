"""Writing the pack's images: every picture goes through here, encoded against the game palette.

Images are checked as they are written: the scratch index 255 is never
drawn (the engine uses it as a marker while cleaning some images), and the
sizes the engine implies are held by the callers' own constants.
"""
from kivcontent import palette, png


class ImageRuleError(Exception):
    pass


# (archive path, width, height) of every image written by this build, in order.
written = []


def write_image(out_dir, write, path, image):
    if palette.SCRATCH in image.indexes_used():
        raise ImageRuleError("%s uses the scratch index %d" % (path, palette.SCRATCH))
    write(out_dir, path, png.encode(image, palette.COLOURS))
    written.append((path, image.width, image.height))


def write_levels_image(out_dir, write, path, image):
    """An image whose pixel values are light levels, not colours (255 allowed)."""
    write(out_dir, path, png.encode(image, palette.COLOURS))
    written.append((path, image.width, image.height))


# Images the engine loads at start-up and keeps, with the sizes it implies
# ((width, height); None where it implies no exact size, checked then by limits below).
START_UP_IMAGES = {
    "png/system/kivfont.png": (128, 256),
    "png/system/cursor.png": None,
    "png/game/pship01.png": (24, 32),
    "png/game/pship02.png": (24, 32),
    "png/game/pship03.png": (24, 32),
    "png/game/pship04.png": (24, 32),
    "png/game/pship05.png": (24, 32),
    "png/system/begin.png": None,
    "png/system/gameover.png": None,
    "png/system/comp.png": None,
    "png/system/pause.png": None,
    "png/system/pshipicon.png": None,
    "png/system/rsicon.png": None,
    "png/system/continue.png": (160, 32),
    "png/system/warning.png": None,
    "png/system/button01.png": (28, 12),
    "png/system/menu01b.png": None,
    "png/system/menu01.png": (280, 300),
    "png/system/menu01bg.png": (280, 300),
    "png/system/kivvert.png": (60, 300),
    "png/system/endlevel.png": None,
    "png/system/endlevel2.png": (280, 14),
}
# Upper limits (width, height) where the engine implies only a bound.
SIZE_LIMITS = {
    "png/system/begin.png": (270, 26),
    "png/system/comp.png": (270, 26),
    "png/system/warning.png": (270, 26),
    "png/system/pshipicon.png": (9, 9),
    "png/system/rsicon.png": (9, 9),
    "png/system/endlevel.png": (280, 154),
}
# Exact widths where only the width is implied.
WIDTHS = {"png/system/gameover.png": 160, "png/system/pause.png": 280, "png/system/endlevel.png": 280}
MIN_CURSOR = 16


def check_start_up_images():
    """Every start-up image was written, at a size the engine's drawing implies."""
    sizes = {path: (w, h) for path, w, h in written}
    for path, exact in START_UP_IMAGES.items():
        if path not in sizes:
            raise ImageRuleError("start-up image %s was not written" % path)
        w, h = sizes[path]
        if exact and (w, h) != exact:
            raise ImageRuleError("%s is %dx%d, not %dx%d" % (path, w, h, *exact))
        if path in SIZE_LIMITS and (w > SIZE_LIMITS[path][0] or h > SIZE_LIMITS[path][1]):
            raise ImageRuleError("%s is %dx%d, larger than %dx%d" % (path, w, h, *SIZE_LIMITS[path]))
        if path in WIDTHS and w != WIDTHS[path]:
            raise ImageRuleError("%s must be %d wide" % (path, WIDTHS[path]))
    if min(sizes["png/system/cursor.png"]) < MIN_CURSOR:
        raise ImageRuleError("the cursor must be at least 16x16 (its hot spot is pixel 15, 15)")
