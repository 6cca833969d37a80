"""The 256-colour game palette (png/system/pal01.png) and the names the art uses for its indexes.

The engine draws every image by index and hard-wires many of them, so the
palette is laid out around those roles:

- 0 transparent (black on screen), 15 white (outlines, highlights), 16 the
  opaque black fill, 121 black (the darken table's fallback), 24..31 the
  steel ramp of the pulsing sidebar border, 32 the gold of gauges and bars.
- The key colours of the sprite recolours: 112, 40, 12, 4, 252 are a red
  ramp from deep to pale; effect 2 turns them into the green ramp 114, 42,
  42, 6, 244 and effect 5 into the blue ramp 120, 48, 10, 2, 254.
- Effect 7 cools warm glows (5 -> 1, 13 -> 9, 15 -> 102, 35 -> 55, 60 -> 56),
  effect 6 tints whites light cyan (15, 102 -> 56), effect 9 turns blues and
  cyans green (1 -> 126, 9 -> 79, 56 -> 79, 54 -> 34, 100 -> 81).
- The fixed darken entries pair each index with a darker colour of its own
  hue (12/40, 15/30, 64/220, 70/46, 86/62, 96/48, 142/73, 232/20).
- A ramp of pure reds up to red 47 serves the red-tone table, and the title
  noise colours (5, 13, 17, 18, 35, 60, 84, 108, 180, 202, 236) are embers,
  smoke and sparks.

Everything else is hue ramps from near black to a pale tint, so the
translucency, light, brightening and average tables find close matches,
plus a few muted in-between colours for blends of unlike hues.
"""

# Indexes the engine names.
TRANSPARENT = 0
WHITE = 15
FILL = 16
DARKEN_FALLBACK = 121
SCRATCH = 255
BORDER_FIRST, BORDER_LAST = 24, 31
GAUGE = 32

# Colours pinned to one index each; ramps below may name them as steps.
SPECIALS = {
    0: ("black", (0, 0, 0)),
    1: ("deep_blue", (8, 8, 40)),
    2: ("blue_key_bright", (22, 38, 63)),
    3: ("flash_yellow", (63, 56, 20)),
    4: ("red_key_bright", (63, 18, 12)),
    5: ("orange", (63, 38, 8)),
    6: ("green_key_bright", (16, 58, 20)),
    7: ("magenta", (54, 14, 52)),
    8: ("violet", (32, 18, 58)),
    9: ("cyan", (12, 52, 63)),
    10: ("blue_key_mid", (11, 20, 50)),
    11: ("pale_yellow", (63, 62, 38)),
    12: ("red_key_mid", (48, 8, 6)),
    13: ("flame", (63, 46, 10)),
    14: ("missile_orange", (63, 28, 6)),
    15: ("white", (63, 63, 63)),
    35: ("ember_red", (54, 20, 4)),
    55: ("indigo", (16, 16, 52)),
    121: ("black_fallback", (0, 0, 0)),
    255: ("scratch", (63, 63, 63)),
}

# Ramps from dark to light: (name, [(r, g, b), ...], {step: pinned index}).
# A pinned step takes that index (and for a special, its colour); the other
# steps are placed in the free indexes.
RAMPS = [
    ("grey", [(0, 0, 0), (5, 5, 6), (9, 9, 10), (14, 14, 15), (20, 20, 21), (26, 26, 27), (33, 33, 34),
              (40, 40, 41), (47, 47, 48), (54, 54, 55), (60, 60, 60)],
     {0: 16, 1: 17, 2: 18, 3: 19, 4: 20, 5: 21, 6: 22, 7: 23}),
    ("steel", [(5, 8, 14), (8, 12, 20), (12, 17, 27), (17, 23, 34), (23, 30, 41), (31, 38, 48), (40, 47, 56),
               (50, 56, 62)],
     {0: 24, 1: 25, 2: 26, 3: 27, 4: 28, 5: 29, 6: 30, 7: 31}),
    ("navy", [(0, 1, 3), (1, 2, 6), (2, 4, 9), (3, 6, 12)], {}),
    ("warm", [(6, 6, 5), (11, 10, 9), (17, 16, 14), (23, 22, 20), (30, 29, 27), (36, 34, 31), (43, 41, 37),
              (51, 49, 45), (58, 57, 53)],
     {4: 232, 6: 236}),
    ("red", [(20, 2, 3), (27, 4, 4), (34, 5, 4), (41, 6, 5), (48, 8, 6), (56, 12, 8), (63, 18, 12),
             (63, 30, 24), (63, 44, 40), (63, 54, 52)],
     {0: 112, 2: 40, 4: 12, 6: 4, 8: 252}),
    ("blood", [(3, 0, 0), (6, 0, 0), (10, 0, 0), (14, 0, 0), (19, 0, 0), (24, 0, 0), (29, 0, 0), (35, 0, 0),
               (41, 0, 0), (47, 0, 0)],
     {7: 202}),
    ("orange", [(14, 5, 1), (22, 9, 2), (30, 13, 3), (38, 18, 4), (46, 23, 5), (54, 29, 6), (63, 38, 8),
                (63, 46, 24), (63, 54, 40), (63, 60, 52)],
     {3: 46, 4: 70, 5: 84, 6: 5}),
    ("gold", [(12, 9, 1), (20, 15, 2), (28, 22, 3), (37, 29, 4), (46, 37, 6), (56, 46, 8), (63, 52, 14),
              (63, 56, 20), (63, 60, 32), (63, 62, 48)],
     {4: 108, 5: GAUGE, 7: 3, 8: 60}),
    ("brown", [(8, 5, 3), (13, 8, 5), (18, 12, 7), (24, 16, 9), (30, 20, 12), (36, 25, 15), (42, 31, 20),
               (48, 38, 26), (54, 45, 33), (60, 53, 42)],
     {2: 217, 3: 220, 5: 64, 6: 180, 8: 223}),
    ("rose", [(12, 3, 5), (20, 6, 9), (28, 10, 14), (36, 15, 20), (44, 22, 27), (52, 30, 35), (58, 40, 44),
              (62, 50, 53)],
     {6: 76}),
    ("magenta", [(8, 1, 7), (14, 2, 12), (21, 4, 18), (28, 6, 24), (35, 9, 30), (43, 12, 37), (54, 14, 52),
                 (60, 30, 58), (63, 46, 62)],
     {2: 73, 3: 142, 6: 7}),
    ("violet", [(6, 3, 14), (10, 5, 22), (15, 8, 30), (20, 11, 38), (26, 14, 47), (32, 18, 58), (40, 28, 62),
                (50, 42, 63)],
     {5: 8}),
    ("blue", [(2, 3, 18), (3, 5, 24), (5, 9, 31), (8, 14, 40), (11, 20, 50), (14, 28, 58), (22, 38, 63),
              (32, 48, 63), (46, 54, 63)],
     {0: 120, 2: 48, 3: 96, 4: 10, 5: 54, 6: 2, 7: 100, 8: 254}),
    ("cyan", [(2, 8, 14), (3, 14, 24), (5, 22, 34), (8, 30, 44), (10, 40, 54), (14, 46, 63), (12, 52, 63),
              (30, 56, 63), (46, 60, 63)],
     {5: 53, 6: 9, 7: 56, 8: 102}),
    ("teal", [(1, 8, 8), (2, 13, 13), (3, 18, 18), (5, 24, 24), (7, 32, 32), (10, 40, 40), (16, 48, 46),
              (28, 56, 52), (44, 62, 58)],
     {3: 62, 4: 86, 6: 52}),
    ("green", [(1, 12, 4), (3, 17, 6), (5, 23, 8), (8, 31, 11), (11, 40, 14), (13, 48, 16), (16, 58, 20),
               (30, 62, 34), (44, 63, 46)],
     {0: 126, 1: 114, 3: 42, 4: 34, 6: 6, 7: 81, 8: 244}),
    ("lime", [(6, 10, 1), (11, 18, 2), (17, 27, 3), (24, 36, 5), (30, 46, 8), (38, 58, 12), (48, 63, 28),
              (56, 63, 46)],
     {5: 79}),
    ("ice", [(4, 5, 7), (9, 10, 13), (15, 17, 21), (21, 24, 29), (28, 31, 37), (36, 39, 45), (45, 48, 53),
             (54, 57, 61)], {}),
    ("olive", [(6, 7, 2), (11, 12, 4), (17, 18, 6), (23, 25, 9), (30, 32, 13), (38, 40, 18), (46, 48, 26),
               (54, 56, 38)], {}),
    ("sand", [(14, 9, 6), (22, 15, 10), (30, 21, 14), (38, 28, 19), (46, 35, 25), (53, 43, 32), (58, 50, 40),
              (62, 57, 50)], {}),
    ("dusk", [(6, 4, 8), (11, 8, 14), (17, 12, 20), (24, 18, 27), (31, 24, 34), (39, 31, 42), (47, 40, 50),
              (55, 49, 58)], {}),
]

# Muted colours between unlike hues, so blends of two ramps find a near match.
BLEND_LEVELS = (8, 22, 38, 54)


def _blend_colours():
    colours = []
    for r in BLEND_LEVELS:
        for g in BLEND_LEVELS:
            for b in BLEND_LEVELS:
                if len({r, g, b}) > 1:
                    colours.append((r, g, b))
    return colours


def _build():
    colours = [None] * 256
    names = {}
    for index, (name, rgb) in SPECIALS.items():
        colours[index] = rgb
        names[name] = index
    pinned = {i for ramp in RAMPS for i in ramp[2].values()}
    free = [i for i in range(256) if colours[i] is None and i not in pinned]
    ramps = {}
    for name, steps, pins in RAMPS:
        indexes = []
        for step, rgb in enumerate(steps):
            index = pins[step] if step in pins else free.pop(0)
            if colours[index] is None or index not in SPECIALS:
                colours[index] = rgb
            indexes.append(index)
            names["%s%d" % (name, step)] = index
        ramps[name] = indexes
    for n, rgb in enumerate(_blend_colours()):
        if not free:
            break
        index = free.pop(0)
        colours[index] = rgb
        names["mix%d" % n] = index
    for n, index in enumerate(free):
        colours[index] = (0, 0, 0)
        names["spare%d" % n] = index
    return colours, names, ramps


COLOURS, NAMES, RAMP_INDEXES = _build()

# What each index the engine names stands for here: index -> (colour name, role).
ROLES = {
    0: ("black", "transparent; black where copied opaque"),
    1: ("deep_blue", "effect 7 target of 5; effect 9 turns it into 126"),
    2: ("blue6", "Chain-mode marker outline; effect 5 alternate of 4"),
    3: ("gold7", "muzzle-flash rings 0 and 2, core marker outline"),
    4: ("red6", "key colour (bright)"),
    5: ("orange6", "title noise; effect 7 turns it into 1"),
    6: ("green6", "effect 2 alternate of 4"),
    9: ("cyan6", "shield-wave rings; effect 7 target of 13; effect 9 turns it into 79"),
    10: ("blue4", "Plasma S. muzzle flash; effect 5 alternate of 12"),
    11: ("pale_yellow", "hit flash, shield-wave rings, core marker"),
    12: ("red4", "key colour (mid); darkens to 40"),
    13: ("flame", "engine flame rings, S.Laser flash, title noise; effect 7 turns it into 9"),
    14: ("missile_orange", "Missiles muzzle flash"),
    15: ("white", "outlines, highlights, curtains, glows; darkens to 30"),
    16: ("grey0", "the opaque black fill"),
    17: ("grey1", "title noise"),
    18: ("grey2", "title noise"),
    20: ("grey4", "darker partner of 232"),
    24: ("steel0", "sidebar border ramp 24..31; Implosion flash; set-up preview background"),
    25: ("steel1", "outer outline of the title and Get Ready boxes"),
    26: ("steel2", "choice-box and volume-bar outline"),
    30: ("steel6", "title item hover outline; darker partner of 15"),
    31: ("steel7", "top of the border ramp"),
    32: ("gold5", "gauges and bars"),
    34: ("green4", "effect 9 target of 54"),
    35: ("ember_red", "title noise; effect 7 turns it into 55"),
    40: ("red2", "key colour (dark); darker partner of 12"),
    42: ("green3", "effect 2 alternate of 12 and 40"),
    46: ("orange3", "darker partner of 70"),
    48: ("blue2", "effect 5 alternate of 40; darker partner of 96"),
    52: ("teal6", "core marker"),
    53: ("cyan5", "shield-wave fill, carousel outline, tally lines"),
    54: ("blue5", "effect 9 turns it into 34"),
    55: ("indigo", "effect 7 target of 35"),
    56: ("cyan7", "effect 6 target of 15 and 102, effect 7 target of 60; effect 9 turns it into 79"),
    60: ("gold8", "title noise; effect 7 turns it into 56"),
    62: ("teal3", "darker partner of 86"),
    64: ("brown5", "darkens to 220"),
    70: ("orange4", "darkens to 46"),
    73: ("magenta2", "darker partner of 142"),
    76: ("rose6", "core marker"),
    79: ("lime5", "effect 9 target of 9 and 56"),
    81: ("green7", "effect 9 target of 100"),
    84: ("orange5", "title noise"),
    86: ("teal4", "darkens to 62"),
    96: ("blue3", "darkens to 48"),
    100: ("blue7", "core marker; effect 9 turns it into 81"),
    102: ("cyan8", "effect 7 target of 15; effect 6 turns it into 56"),
    108: ("gold4", "title noise"),
    112: ("red0", "key colour (deepest)"),
    114: ("green1", "effect 2 alternate of 112"),
    120: ("blue0", "effect 5 alternate of 112"),
    121: ("black_fallback", "darken table fallback: black"),
    126: ("green0", "effect 9 target of 1"),
    142: ("magenta3", "darkens to 73"),
    180: ("brown6", "title noise"),
    202: ("blood7", "title noise"),
    217: ("brown2", "turned into 40 in 368x198 sprites at course position 6"),
    220: ("brown3", "darker partner of 64"),
    223: ("brown8", "core marker"),
    232: ("warm4", "darkens to 20"),
    236: ("warm6", "title noise"),
    244: ("green8", "effect 2 alternate of 252"),
    252: ("red8", "key colour (pale)"),
    254: ("blue8", "effect 5 alternate of 252"),
    255: ("scratch", "never drawn in images (the engine's marker value)"),
}


def check_roles():
    """Every index the engine names holds the colour meant for it."""
    for i, (name, _) in ROLES.items():
        if NAMES[name] != i:
            raise ValueError("palette index %d should be %s, which is at %d" % (i, name, NAMES[name]))


check_roles()


def index(name):
    """The palette index of a colour name: a special ("white") or a ramp step ("steel3")."""
    return NAMES[name]


def ramp(name):
    """The indexes of a ramp from dark to light."""
    return RAMP_INDEXES[name]


def rgb(i):
    return COLOURS[i]


def spare_indexes():
    """Indexes that no special, ramp or blend colour took (black)."""
    return sorted(i for name, i in NAMES.items() if name.startswith("spare"))


PATH = "png/system/pal01.png"
SWATCH = 8  # pixels per colour in the palette picture


def palette_image():
    """A 16 x 16 grid of swatches, index i at column i mod 16, row i / 16; only its palette is read."""
    from kivcontent.png import Image
    image = Image(16 * SWATCH, 16 * SWATCH)
    for i in range(256):
        x, y = (i % 16) * SWATCH, (i // 16) * SWATCH
        image.fill_rect(x, y, x + SWATCH - 1, y + SWATCH - 1, i if i != SCRATCH else WHITE)
    return image


def build(out_dir, write):
    from kivcontent import images
    images.write_image(out_dir, write, PATH, palette_image())
