"""data/shrap.def: decorative particles (ShrapnelDef); speeds are (random mod span - offset) tenths."""
from kivcontent.palette import index
from kivcontent.tables import headers
from kivcontent.tables.common import DefTable

PATH = "data/shrap.def"
CAPACITY = 128
COLUMNS = headers.columns("things/shrapnel_def.h", "sdef")

IN_FRONT = 1


def colours(*names):
    """The four colours of a particle's cycle, from its first to its last."""
    return [index(n) for n in names]


TABLE = DefTable(PATH, "Shrapnel (ShrapnelDef): rows 1..127; spans must be positive in rows that are used.",
                 COLUMNS, CAPACITY)

SPARKS = TABLE.add(1, "hot sparks cooling from pale yellow to ember red", xRange=40, xBase=20, yRange=40,
                   yBase=20, zRange=30, gravity=10,
                   runs=[("firstColour", colours("pale_yellow", "flame", "orange", "ember_red"))], shapeRange=3,
                   lifeRange=20, lifeBase=10, addScrollSpeed=1, count=12, cyclePeriod=4, drawGroup=IN_FRONT)
DEBRIS = TABLE.add(2, "grey debris tumbling out of a wreck", xRange=30, xBase=15, yRange=30, yBase=15, zRange=20,
                   gravity=6, runs=[("firstColour", colours("grey7", "grey6", "grey5", "grey4"))], shapeRange=4,
                   lifeRange=30,
                   lifeBase=20, addScrollSpeed=1, count=8, cyclePeriod=8)


def tables():
    return [TABLE]
