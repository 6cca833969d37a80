"""Level G's sprites: the red fleet at sea: gunboats, hydrofoils, seaplanes, gyros, mines, submarines, tugs
with their net, the Meridian Rig and the Red Dreadnought.

The fleet is painted crimson and white with steel decks, so its ships stand
out from the teal swell; their bullets are gold shells, hot white tracers and
pink sparks, colours the dusk sea never shows. Ships face down the screen;
turrets and torpedoes are drawn with heading 0 pointing down and use
pre-rotated copies; the rest flash when hit (effect 1 in this level's own
catalogue). No picture is 368x198, the size the engine recolours on this
level's course position.
"""
import math

from kivcontent import catalogues, draw, hulls, machines, sprites
from kivcontent.catalogues import FLASH, PLAIN, ROTATED
from kivcontent.draw import ix
from kivcontent.hulls import Shape
from kivcontent.levels.level_f_sprites import leaf_shape
from kivcontent.png import Image

FOLDER = "levelG"

CRIMSON = ["blood4", "red0", "red1", "red2", "red3", "red4", "red5", "red6"]
WHITE = ["steel3", "steel5", "ice5", "ice6", "ice7", "white"]
DECK = ["steel0", "steel1", "steel2", "steel3", "steel4", "steel5", "steel6"]
DARK = ["navy0", "navy1", "steel0", "steel1", "steel2", "steel3"]
TEAK = ["brown1", "brown2", "sand2", "brown3", "sand3", "sand4"]
RED_LAMP = ["red2", "red6", "red8", "white"]
GREEN_LAMP = ["green1", "green4", "green7", "white"]
HOT = ["red4", "orange6", "gold7", "pale_yellow", "white"]

GUNBOAT, HYDROFOIL, SEAPLANE, GYRO, GYRO_SPIN, MINE, MINE_LIT, SUB, SUB_DIVING = range(296, 305)
TUG, NET_FLOAT, TURRET, RIG, RIG_WRECK, RIG_GUN = range(305, 311)
DREADNOUGHT, DREADNOUGHT_WRECK, MAIN_TURRET, CHASER = range(311, 315)
SHELL, TRACER, TORPEDO, SPARK = range(315, 319)
BLAST = 319  # 319..322
BLAST_FRAMES = catalogues.BLAST_FRAMES
FLAME = 323  # 323, 324
SPLASH = 325

CATALOGUE = catalogues.rows(FOLDER, (
    (GUNBOAT, FLASH, "g_gunboat"), (HYDROFOIL, FLASH, "g_hydrofoil"), (SEAPLANE, FLASH, "g_seaplane"),
    (GYRO, FLASH, "g_gyro"), (GYRO_SPIN, FLASH, "g_gyro_spin"), (MINE, FLASH, "g_mine"),
    (MINE_LIT, FLASH, "g_mine_lit"), (SUB, FLASH, "g_sub"), (SUB_DIVING, FLASH, "g_sub_diving"),
    (TUG, FLASH, "g_tug"), (NET_FLOAT, PLAIN, "g_net_float"), (TURRET, ROTATED, "g_turret"), (RIG, FLASH, "g_rig"),
    (RIG_WRECK, PLAIN, "g_rig_wreck"), (RIG_GUN, FLASH, "g_rig_gun"), (DREADNOUGHT, FLASH, "g_dreadnought"),
    (DREADNOUGHT_WRECK, PLAIN, "g_dreadnought_wreck"), (MAIN_TURRET, ROTATED, "g_main_turret"),
    (CHASER, FLASH, "g_chaser"), (SHELL, PLAIN, "g_shell"),
    (TRACER, PLAIN, "g_tracer"),  # long: turned whole at draw time, pre-turned copies would cut it
    (TORPEDO, PLAIN, "g_torpedo"), (SPARK, PLAIN, "g_spark"), (BLAST, PLAIN, "g_blast%d", BLAST_FRAMES),
    (FLAME, PLAIN, "g_flame%d", 2), (SPLASH, PLAIN, "g_splash")))


def wake(image, cx, y0, y1, spread):
    """A white wake trailing behind (above) a ship: two foam lines widening upward."""
    for y in range(y0, y1, -1):
        d = (y0 - y) * spread
        for side in (-1, 1):
            image.set(int(cx + side * d), y, ix("ice7" if y % 3 else "white"))


def gunboat():
    """24x40: a gunboat: a crimson hull with a white bridge and a turret mount forward."""
    w, h = 24, 40
    image = Image(w, h)
    wake(image, 11.5, 10, 0, 0.9)
    hull = Shape.mirrored_polygon([(7, 6), (4, 14), (5, 30), (9, 37), (12, 40)], w, h)
    hulls.paint(image, hull, CRIMSON, rim=2, texture=0.15, seed=0x6B)
    hulls.paint(image, Shape.rect(7, 10, 16, 18), WHITE, rim=1)
    hulls.glass(image, Shape.rect(8, 16, 15, 17))
    hulls.paint(image, Shape.ellipse(12, 27, 4.5, 4.5), DECK, rim=1)
    hulls.light(image, 5, 22, RED_LAMP, 1.2)
    hulls.light(image, 18, 22, GREEN_LAMP, 1.2)
    return image


def hydrofoil():
    """24x28: a hydrofoil skimming on its foils: a white wedge, red stripes, twin guns."""
    w, h = 24, 28
    image = Image(w, h)
    foils = Shape.rect(1, 8, 22, 10) | Shape.rect(4, 21, 19, 22)
    hulls.paint(image, foils, DARK, rim=1)
    hull = Shape.mirrored_polygon([(8, 1), (5, 10), (6, 20), (12, 28)], w, h)
    hulls.paint(image, hull, WHITE, rim=2)
    hulls.stripes(image, Shape.rect(6, 12, 17, 15) & hull, "red4", "red2", width=2)
    hulls.glass(image, Shape.mirrored_polygon([(10, 17), (9, 21), (12, 23)], w, h))
    for x in (9, 14):
        draw.vline(image, x, 22, 26, "steel1")
    return image


def seaplane():
    """28x24: a red seaplane: wide wings with floats, a propeller disc at the nose."""
    w, h = 28, 24
    image = Image(w, h)
    wings = Shape.mirrored_polygon([(0, 9), (1, 14), (13, 15), (13, 8)], w, h)
    hulls.paint(image, wings, CRIMSON[2:], rim=1)
    for x in (5, 22):
        hulls.paint(image, Shape.ellipse(x, 12, 2.2, 5), WHITE, rim=1)
    body = Shape.mirrored_polygon([(12, 0), (11, 6), (11, 18), (14, 23)], w, h)
    hulls.paint(image, body, WHITE, rim=1)
    hulls.paint(image, Shape.mirrored_polygon([(9, 1), (9, 4), (14, 5)], w, h), CRIMSON[3:], rim=1)
    draw.hline(image, 8, 19, 22, "steel5")
    hulls.glass(image, Shape.ellipse(14, 13, 1.6, 2.6))
    return image


def gyro(spin):
    """28x28: a gyrocopter, its rotor blades blurred into a disc on one frame and crossed on the other."""
    w = 28
    image = Image(w, w)
    body = Shape.ellipse(14, 15, 5, 9)
    hulls.paint(image, body, CRIMSON, rim=2)
    hulls.paint(image, Shape.rect(13, 2, 15, 8), DECK, rim=1)
    hulls.glass(image, Shape.ellipse(14, 19, 3, 3.5))
    if spin:
        draw.ring(image, 14, 14, 12.5, "steel5")
        draw.ring(image, 14, 14, 10, "steel3")
    else:
        for a in (0.4, 0.4 + math.pi / 2):
            draw.line(image, int(14 + math.cos(a) * 13), int(14 + math.sin(a) * 13), int(14 - math.cos(a) * 13),
                      int(14 - math.sin(a) * 13), "steel6")
    hulls.light(image, 14, 14, ["steel2", "steel5", "white"], 1.5)
    return image


def mine(lit):
    """20x20: a floating contact mine with horns, its beacon lit on one frame."""
    w = 20
    image = Image(w, w)
    for k in range(6):
        a = k * math.pi / 3
        draw.line(image, 10, 10, int(10 + math.cos(a) * 9.5), int(10 + math.sin(a) * 9.5), "steel5")
    hulls.paint(image, Shape.ellipse(10, 10, 7, 7), DARK, rim=2, outline="navy0")
    hulls.stripes(image, Shape.rect(4, 9, 15, 10) & Shape.ellipse(10, 10, 7, 7), "red4", "red2", width=2)
    hulls.light(image, 10, 10, RED_LAMP if lit else ["red0", "red2", "red3"], 2.6 if lit else 2)
    return image


def sub(diving):
    """20x52: a submarine, surfaced with its conning tower (or half under, a dark shape with spray)."""
    w, h = 20, 52
    image = Image(w, h)
    hull = Shape.mirrored_polygon([(7, 1), (3, 12), (3, 40), (8, 50), (10, 52)], w, h)
    hulls.paint(image, hull, DARK if diving else ["navy1", "steel0", "steel1", "red1", "red2", "red3"], rim=2)
    if diving:
        for y in range(4, 48, 5):
            image.set(2 + y % 3, y, ix("ice7"))
            image.set(17 - y % 3, y + 2, ix("ice7"))
        return image
    hulls.paint(image, Shape.ellipse(10, 24, 4, 7), CRIMSON[2:], rim=1)
    draw.vline(image, 10, 18, 22, "steel6")
    for y in (36, 42):
        hulls.light(image, 10, y, ["blood5", "red4", "orange6"], 1.5)
    return image


def tug():
    """28x36: a harbour tug towing the mine net: a red hull, a white wheelhouse, a towing bitt aft."""
    w, h = 28, 36
    image = Image(w, h)
    hull = Shape.mirrored_polygon([(8, 1), (3, 8), (3, 28), (9, 34), (14, 36)], w, h)
    hulls.paint(image, hull, CRIMSON, rim=2, texture=0.15, seed=0x7C6)
    for x in (4, 23):
        for y in range(8, 28, 5):
            hulls.light(image, x, y, ["warm0", "warm2", "warm3"], 1.5)
    hulls.paint(image, Shape.rect(9, 14, 18, 24), WHITE, rim=1)
    hulls.glass(image, Shape.rect(10, 21, 17, 23))
    hulls.paint(image, Shape.ellipse(14, 6, 3, 3), DECK, rim=1)
    return image


def net_float():
    """10x10: a cork float of the mine net, strung with cable."""
    w = 10
    image = Image(w, w)
    draw.hline(image, 0, 9, 5, "warm3")
    hulls.paint(image, Shape.ellipse(5, 5, 3.6, 3.6), ["orange2", "orange4", "orange6", "gold7"], rim=1)
    return image


def turret():
    """16x16: a deck gun turret, twin barrels pointing down (heading 0)."""
    w = 16
    image = Image(w, w)
    hulls.paint(image, Shape.rect(5, 8, 6, 15) | Shape.rect(9, 8, 10, 15), DECK[2:], rim=1, outline="navy0")
    hulls.paint(image, Shape.ellipse(8, 7, 5.5, 5.5), WHITE, rim=2)
    hulls.light(image, 8, 6, RED_LAMP, 1.5)
    return image


def rig():
    """96x88: the Meridian Rig: a floating platform on four pontoons, a derrick in the middle, gun decks
    at its corners and a flare boom to the side."""
    w, h = 96, 88
    image = Image(w, h)
    for x, y in ((16, 14), (80, 14), (16, 74), (80, 74)):
        hulls.paint(image, Shape.ellipse(x, y, 13, 13), CRIMSON, rim=2, texture=0.2, seed=0x816)
    deck = Shape.rect(10, 14, 85, 74)
    hulls.paint(image, deck, DECK, rim=3, texture=0.2, seed=0x817)
    hulls.stripes(image, deck - Shape.rect(14, 18, 81, 70), "gold6", "grey1", width=3)
    for y in (30, 44, 58):
        hulls.seam(image, deck, 14, y, 81, y)
    derrick = Shape.mirrored_polygon([(38, 26), (32, 60), (48, 60)], w, h)
    hulls.paint(image, derrick, ["brown1", "gold3", "gold5", "gold7"], rim=1, outline="warm0")
    for y in range(30, 60, 6):
        draw.line(image, 36, y, 60, y + 5, "warm1")
    hulls.light(image, 48, 40, HOT, 4)
    return image


def rig_gun():
    """22x22: a gun deck at a corner of the rig: an armoured drum, a hot muzzle facing down."""
    w = 22
    image = Image(w, w)
    hulls.paint(image, Shape.rect(9, 12, 12, 21), DECK[2:], rim=1, outline="navy0")
    hulls.paint(image, Shape.ellipse(11, 10, 8, 8), WHITE, rim=2, texture=0.1, seed=0x46)
    hulls.paint(image, Shape.ellipse(11, 10, 4, 4), CRIMSON[3:], rim=1)
    hulls.light(image, 11, 19, HOT, 2)
    return image


def dreadnought():
    """104x168: the Red Dreadnought: a long crimson battleship, turret rings fore and aft, a tall white
    superstructure amidships with its funnels, a red glow in the stacks."""
    w, h = 104, 168
    image = Image(w, h)
    wake(image, 51.5, 26, 0, 1.3)
    hull = Shape.mirrored_polygon([(36, 14), (18, 34), (12, 112), (24, 148), (44, 164), (52, 167)], w, h)
    hulls.paint(image, hull, CRIMSON, rim=3, texture=0.2, seed=0xD4E)
    decking = Shape.mirrored_polygon([(38, 22), (24, 38), (20, 110), (30, 140), (52, 156)], w, h)
    hulls.paint(image, decking, TEAK, rim=1, texture=0.15, seed=0xD4F)
    for y in range(44, 140, 12):
        hulls.seam(image, decking, 22, y, 81, y)
    tower = Shape.mirrored_polygon([(38, 62), (34, 74), (36, 100), (44, 108)], w, h)
    hulls.paint(image, tower, WHITE, rim=2)
    hulls.glass(image, Shape.rect(40, 96, 63, 99))
    for cy in (72, 86):
        hulls.paint(image, Shape.ellipse(52, cy, 6, 5), DARK, rim=1)
        hulls.light(image, 52, cy, ["blood5", "red4", "orange5"], 3)
    for cx, cy in ((52, 128), (52, 44), (30, 84), (74, 84)):
        hulls.paint(image, Shape.ellipse(cx, cy, 10, 10), DARK, rim=2)
    for x, y in ((16, 60), (87, 60), (18, 130), (85, 130)):
        hulls.light(image, x, y, RED_LAMP, 1.6)
    return image


def main_turret():
    """24x28: a main battery turret, three barrels pointing down (heading 0)."""
    w, h = 24, 28
    image = Image(w, h)
    barrels = Shape.rect(6, 12, 8, 27) | Shape.rect(11, 12, 13, 27) | Shape.rect(16, 12, 18, 27)
    hulls.paint(image, barrels, DECK[2:], rim=1, outline="navy0")
    hulls.paint(image, Shape.mirrored_polygon([(5, 2), (2, 8), (4, 16), (12, 17)], w, h), CRIMSON[1:], rim=2)
    hulls.light(image, 12, 8, RED_LAMP, 1.8)
    return image


def chaser():
    """16x16: a small attack drone launched from the Dreadnought, circling it and firing."""
    w = 16
    image = Image(w, w)
    for side in (-1, 1):
        hulls.paint(image, leaf_shape(8, 8, 7.5, 2.5, side * 2.0, w, w), WHITE, rim=1, outline="navy0")
    hulls.paint(image, Shape.ellipse(8, 8, 4, 4.5), CRIMSON, rim=1)
    hulls.light(image, 8, 9, ["magenta4", "magenta6", "white"], 1.6)
    return image


def splash():
    """14x14: a burst of white spray where a wreck meets the sea."""
    w = 14
    image = Image(w, w)
    for k in range(10):
        a = k * math.pi / 5
        for r in range(2, 7):
            image.set(int(7 + math.cos(a) * r), int(7 + math.sin(a) * r), ix("white" if r < 5 else "ice6"))
    draw.disc(image, 7, 7, 2, "ice7")
    return image


def pictures():
    """{picture name: Image} of level G's sprites."""
    return catalogues.picture_set({
        "g_gunboat": gunboat(), "g_hydrofoil": hydrofoil(), "g_seaplane": seaplane(), "g_gyro": gyro(False),
        "g_gyro_spin": gyro(True), "g_mine": mine(False), "g_mine_lit": mine(True), "g_sub": sub(False),
        "g_sub_diving": sub(True), "g_tug": tug(), "g_net_float": net_float(), "g_turret": turret(),
        "g_rig": rig(), "g_rig_gun": rig_gun(), "g_dreadnought": dreadnought(), "g_main_turret": main_turret(),
        "g_chaser": chaser(),
        # Cyan against the red dusk: the rigs' flames and the sun's path are gold.
        "g_shell": sprites.glow_disc(7, ["teal3", "cyan5", "cyan7", "cyan8"], "white"),
        "g_tracer": sprites.bolt(3, 10, ["rose5", "rose7", "white", "white"]),
        "g_torpedo": torpedo(),
        "g_spark": sprites.glow_disc(8, ["magenta4", "magenta6", "rose7", "white"], "white"),
        "g_flame0": machines.flame(0), "g_flame1": machines.flame(1), "g_splash": splash(),
    }, ("g_rig", "g_dreadnought"), catalogues.blasts("g", 0x6B1A))


def torpedo():
    """5x14: a torpedo, nose down (heading 0), a bubbling trail behind it."""
    w, h = 5, 14
    image = Image(w, h)
    hulls.paint(image, Shape.ellipse(2.5, 9, 2.2, 5), ["steel3", "steel5", "ice6", "white"], rim=1,
                outline="navy0")
    for y in (1, 3):
        image.set(2, y, ix("ice7"))
    image.set(2, 13, ix("red6"))
    return image
