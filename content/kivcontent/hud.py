"""In-game banners and HUD icons: begin, comp, warning, gameover, pause and continue, pshipicon and rsicon.

The banners are lettering painted from the shared letter shapes (three
times enlarged), each in a finish of its own: chrome for the stage start,
gold for the stage clear and the continue prompt, red for the warning and
game over. All of them are drawn masked by the engine, so around the
letters everything is index 0.
"""
from kivcontent import art, images, lettering, palette
from kivcontent.png import Image

BANNER_WIDTH = 270  # begin, comp and warning at (5, 32); at most 270x26
BANNER_HEIGHT = 26
GAMEOVER_SIZE = (160, 28)  # at (60, 120), centred like the continue prompt
PAUSE_SIZE = (280, 36)  # at (0, 120), over the dimmed field
CONTINUE_SIZE = (160, 32)  # the engine writes the countdown at (11, 19) and (59, 19)
COUNTDOWN_BOX = (11, 19, 96, 27)  # filled with index 16 by the engine
ICON_SIZE = 9  # lives and shield icons, at most 9x9

OUTLINE = "navy1"
SHADOW = "navy0"

# Finishes: colour names from the top of the letters to the bottom; the
# sharp turn in the middle is the "horizon" of polished metal.
CHROME = ["white", "white", "steel7", "steel7", "steel7", "steel6", "steel6", "steel5", "steel5", "steel4",
          "steel3", "steel1", "steel2", "steel3", "steel4", "steel4", "steel5", "steel6", "steel6", "steel7",
          "steel7"]
GOLD = ["gold9", "gold9", "gold8", "gold8", "gold7", "gold7", "gold6", "gold6", "gold5", "gold5", "gold4",
        "brown2", "brown3", "gold3", "gold4", "gold4", "gold5", "gold5", "gold6", "gold6", "gold7"]
RED = ["red9", "red8", "red8", "red7", "red6", "red6", "red5", "red5", "red4", "red4", "red3", "blood4",
       "red1", "red2", "red3", "red3", "red4", "red4", "red5", "red5", "red6"]


def finish(names, height):
    """A row fill that stretches the finish over height rows."""
    indexes = [palette.index(n) for n in names]
    return lambda x, y: indexes[min(len(indexes) - 1, y * len(indexes) // height)]


def banner_text(text, names, scale=3):
    height = lettering.CAP_HEIGHT * scale
    return lettering.lettering(text, scale, finish(names, height), outline=palette.index(OUTLINE),
                               shadow=palette.index(SHADOW), spacing=2)


def centred(canvas, picture, y=None):
    x = (canvas.width - picture.width) // 2
    y = (canvas.height - picture.height) // 2 if y is None else y
    canvas.blit(picture, x, y)


def hazard_stripes(canvas, x0, x1, y0, y1, colours, period=8):
    """Diagonal warning stripes in the rectangle, alternating the two colours, with a dark frame."""
    a, b = (palette.index(c) for c in colours)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            canvas.set(x, y, a if ((x + y) // (period // 2)) % 2 == 0 else b)
    frame = palette.index(OUTLINE)
    for x in range(x0, x1 + 1):
        canvas.set(x, y0, frame)
        canvas.set(x, y1, frame)
    for y in range(y0, y1 + 1):
        canvas.set(x0, y, frame)
        canvas.set(x1, y, frame)


def strip_banner(text, names):
    canvas = Image(BANNER_WIDTH, BANNER_HEIGHT)
    centred(canvas, banner_text(text, names))
    return canvas


def warning_banner():
    canvas = Image(BANNER_WIDTH, BANNER_HEIGHT)
    word = banner_text("WARNING", RED)
    left = (canvas.width - word.width) // 2
    hazard_stripes(canvas, 2, left - 8, 6, 19, ("gold6", "grey1"))
    hazard_stripes(canvas, left + word.width + 6, canvas.width - 3, 6, 19, ("gold6", "grey1"))
    canvas.blit(word, left, (canvas.height - word.height) // 2)
    return canvas


def gameover_banner():
    canvas = Image(*GAMEOVER_SIZE)
    centred(canvas, banner_text("GAME OVER", RED))
    return canvas


def pause_banner():
    canvas = Image(*PAUSE_SIZE)
    top, bottom = palette.index("steel5"), palette.index("steel3")
    for x in range(canvas.width):
        canvas.set(x, 2, top)
        canvas.set(x, canvas.height - 3, bottom)
        if x % 4 < 2:
            canvas.set(x, 4, bottom)
            canvas.set(x, canvas.height - 5, bottom)
    centred(canvas, banner_text("PAUSED", CHROME))
    return canvas


def panel(canvas, fill, edge, light):
    """A bevelled box over the whole canvas with cut corners."""
    w, h = canvas.width, canvas.height
    canvas.fill_rect(1, 1, w - 2, h - 2, palette.index(fill))
    e, l = palette.index(edge), palette.index(light)
    for x in range(2, w - 2):
        canvas.set(x, 0, e)
        canvas.set(x, h - 1, e)
        canvas.set(x, 1, l)
    for y in range(2, h - 2):
        canvas.set(0, y, e)
        canvas.set(w - 1, y, e)
        canvas.set(1, y, l)
    for x, y in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        canvas.set(x, y, e)
    for x, y in ((0, 0), (1, 0), (0, 1), (w - 1, 0), (w - 2, 0), (w - 1, 1), (0, h - 1), (1, h - 1),
                 (0, h - 2), (w - 1, h - 1), (w - 2, h - 1), (w - 1, h - 2)):
        canvas.set(x, y, 0)


def continue_prompt():
    canvas = Image(*CONTINUE_SIZE)
    panel(canvas, "navy1", "steel4", "steel2")
    word = lettering.lettering("CONTINUE?", 2, finish(GOLD, 14), outline=palette.index(OUTLINE), spacing=2)
    canvas.blit(word, (canvas.width - word.width) // 2, 1)
    x0, y0, x1, y1 = COUNTDOWN_BOX
    slot = palette.index("steel2")
    for x in range(x0 - 1, x1 + 2):
        canvas.set(x, y0 - 1, slot)
        canvas.set(x, y1 + 1, slot)
    lamp = [palette.index(n) for n in ("red2", "red4", "red6", "red4", "red2")]
    for n in range(5):
        for x in range(103 + 10 * n, 110 + 10 * n):
            for y in range(21, 26):
                canvas.set(x, y, lamp[n] if y not in (21, 25) else palette.index("steel1"))
    return canvas


def shield_icon():
    """The reflect-shield icon: a lit cyan orb with a bright rim."""
    icon = Image(ICON_SIZE, ICON_SIZE)
    ramp = [palette.index("cyan%d" % n) for n in (2, 3, 4, 5, 6, 7, 8)]
    centre = (ICON_SIZE - 1) / 2
    for y in range(ICON_SIZE):
        for x in range(ICON_SIZE):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d > 4.4:
                continue
            if d > 3.5:
                icon.set(x, y, palette.index("navy2"))
                continue
            light = ((x - 2.5) ** 2 + (y - 2.2) ** 2) ** 0.5
            step = max(0, min(len(ramp) - 1, int(len(ramp) - 1 - light * 1.1)))
            icon.set(x, y, ramp[step])
    icon.set(3, 2, palette.index("white"))
    return icon


def hud_images():
    lives = art.load("icons.txt")["pshipicon"]
    return {
        "png/system/begin.png": strip_banner("MISSION START", CHROME),
        "png/system/comp.png": strip_banner("MISSION CLEAR", GOLD),
        "png/system/warning.png": warning_banner(),
        "png/system/gameover.png": gameover_banner(),
        "png/system/pause.png": pause_banner(),
        "png/system/continue.png": continue_prompt(),
        "png/system/pshipicon.png": lives,
        "png/system/rsicon.png": shield_icon(),
    }


def build(out_dir, write):
    for path, image in hud_images().items():
        images.write_image(out_dir, write, path, image)
