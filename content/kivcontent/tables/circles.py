"""data/circle.def: rings and lines carried by things (CircleDef); radii in sixths of a pixel."""
from kivcontent.palette import index
from kivcontent.tables.common import DefTable

PATH = "data/circle.def"
CAPACITY = 128
COLUMNS = [
    "x", "y", "outline", "fill", "radius", "lifetime", "jitter", "inFront", "growth", "nextRow", "kind",
    "lineAngle", "lineTurn", "lineTranslucent", "column14", "column15", "column16", "column17", "column18",
    "column19", "column20", "column21", "column22", "column23", "column24", "column25", "column26", "column27",
    "column28", "column29", "column30", "column31",
]

OWNER_CENTRE = 888
ENDLESS = 888

TABLE = DefTable(PATH, "Rings of things (CircleDef).", COLUMNS, CAPACITY)

ENGINE_GLOW = TABLE.add(1, "flickering cyan engine glow behind a thing", x=OWNER_CENTRE, y=OWNER_CENTRE, outline=index("cyan"),
                        radius=36, lifetime=ENDLESS, jitter=1)
SHOCK_RING = TABLE.add(2, "white shock ring that swells for 16 ticks", x=OWNER_CENTRE, y=OWNER_CENTRE, outline=index("white"),
                       radius=12, lifetime=16, inFront=1, growth=30)


def tables():
    return [TABLE]
