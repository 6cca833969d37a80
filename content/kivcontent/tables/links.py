"""data/link.def: chains and attached parts (LinkDef): links of a thing type spawned around a head."""
from kivcontent.tables import headers
from kivcontent.tables import thing_types as types
from kivcontent.tables.common import NEXT_ROW, DefTable

PATH = "data/link.def"
CAPACITY = 512
COLUMNS = headers.columns("things/link_def.h", "ldef")

MOVE_WITH_LEADER = 2

TABLE = DefTable(PATH, "Links (LinkDef): rows of one head follow each other through nextRow.", COLUMNS, CAPACITY)

ESCORTS = TABLE.add(1, "escort drone on the head's left, moving with it", offsetX=-18, type=types.DRONE_BLUE,
                    hp=3, next=NEXT_ROW, mode=MOVE_WITH_LEADER)
TABLE.add(2, "escort drone on the head's right, moving with it", offsetX=26, type=types.DRONE_BLUE, hp=3,
          mode=MOVE_WITH_LEADER)


def tables():
    return [TABLE]
