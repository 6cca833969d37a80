"""data/main.act: the frame table of things. A frame's number is its row; the sprite is a sprite identifier."""
from kivcontent import sprites as spr
from kivcontent.tables.common import NEXT_ROW, WHOLE_IMAGE, FrameTable, TableError

PATH = "data/main.act"
CAPACITY = 1024

TABLE = FrameTable(PATH, "Frames of things: sprite identifier, ticks, next frame, hit box, command, offsets, event.",
                   CAPACITY)

PLACEHOLDER = TABLE.add(0, "placeholder, never used as a start frame", spr.BLANK)
DRONE = TABLE.add(1, "scout drone, red", spr.DRONE, box=(2, 2, 14, 14))
DRONE_GREEN = TABLE.add(2, "scout drone, green", spr.DRONE_GREEN, box=(2, 2, 14, 14))
DRONE_BLUE = TABLE.add(3, "scout drone, blue", spr.DRONE_BLUE, box=(2, 2, 14, 14))
FIGHTER = TABLE.add(4, "fighter", spr.FIGHTER, box=(5, 4, 19, 20))
BULLET_ROUND = TABLE.add(5, "round bullet", spr.BULLET_ROUND, box=(1, 1, 5, 5))
BULLET_ORB = TABLE.add(6, "orb bullet", spr.BULLET_ORB, box=(1, 1, 7, 7))
# Frame 7 is where the engine puts the first clone of clone modifiers 963..966.
BULLET_NEEDLE = TABLE.add(7, "needle bullet", spr.BULLET_NEEDLE, box=(0, 1, 3, 8))
FIREBALL = TABLE.add(8, "fireball, swelling", spr.EXPLOSION, duration=4, next=NEXT_ROW)
TABLE.add(9, "fireball, full", spr.EXPLOSION + 1, duration=4, next=NEXT_ROW)
TABLE.add(10, "fireball, cooling", spr.EXPLOSION + 2, duration=5, next=NEXT_ROW)
TABLE.add(11, "fireball, smoke; then the piece is removed", spr.EXPLOSION + 3, duration=6, next=0)
SCORE_TAG = TABLE.add(12, "score tag: a blank sprite, the engine draws the number", spr.BLANK)
SHOT_MAIN = TABLE.add(13, "ship's main shot", spr.SHOT_MAIN, box=(0, 0, 4, 12))
SHOT_SIDE = TABLE.add(14, "ship's side shot", spr.SHOT_SIDE, box=(0, 0, 3, 8))
PICKUP = TABLE.add(15, "pickup capsule", spr.PICKUP, box=(1, 1, 11, 11))


def check_sprites():
    """Every frame names a sprite of the catalogue, and its hit box lies inside that sprite's picture."""
    sizes = spr.sizes()
    for number, (comment, values) in TABLE.rows.items():
        sprite, box = values[0], values[3:7]
        if sprite not in sizes:
            raise TableError("frame %d (%s) names sprite %d, which no catalogue row holds" % (number, comment, sprite))
        w, h = sizes[sprite]
        if box[0] != WHOLE_IMAGE and (box[2] > w or box[3] > h or box[0] > box[2] or box[1] > box[3]):
            raise TableError("frame %d (%s): box %s does not fit a %dx%d picture" % (number, comment, box, w, h))


def tables():
    check_sprites()
    return [TABLE]
