"""data/circle.def: rings and lines carried by things (CircleDef); radii in sixths of a pixel."""
from kivcontent.palette import index
from kivcontent.tables import headers
from kivcontent.tables.common import DefTable

PATH = "data/circle.def"
CAPACITY = 128
COLUMNS = headers.columns("things/circle_def.h", "cdef")

OWNER_CENTRE = 888
ENDLESS = 888

TABLE = DefTable(PATH, "Rings of things (CircleDef).", COLUMNS, CAPACITY)

ENGINE_GLOW = TABLE.add(1, "flickering cyan engine glow behind a thing", x=OWNER_CENTRE, y=OWNER_CENTRE, outline=index("cyan"),
                        radius=36, lifetime=ENDLESS, jitter=1)
SHOCK_RING = TABLE.add(2, "white shock ring that swells for 16 ticks", x=OWNER_CENTRE, y=OWNER_CENTRE, outline=index("white"),
                       radius=12, lifetime=16, inFront=1, growth=30)


def tables():
    return [TABLE]
