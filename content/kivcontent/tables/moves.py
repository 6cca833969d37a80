"""data/move.def: movement steps (MoveDef); velocities in tenths of a pixel per tick, accelerations in thousandths."""
from kivcontent.tables import headers
from kivcontent.tables.common import NEXT_ROW, DefTable

PATH = "data/move.def"
CAPACITY = 512
COLUMNS = headers.columns("things/move_def.h", "mdef")

STEER_TO_SHIP = 2
STEERING = 850  # above 800 in ax / ay: steer toward the target with strength 0.05

TABLE = DefTable(PATH, "Movement steps (MoveDef): each row sets the motion, then hands on to its next step.",
                 COLUMNS, CAPACITY)

DRIFT = TABLE.add(1, "drift straight down at 1 pixel a tick", vy=10)
WEAVE = TABLE.add(2, "weave: down and to the right for 40 ticks", delay=40, next=NEXT_ROW, vx=8, vy=8)
TABLE.add(3, "weave: down and to the left for 40 ticks", delay=40, next=WEAVE, vx=-8, vy=8)
DIVE = TABLE.add(4, "dive, turning toward the ship", vy=20, heading=700, spin=4, maxSpeed=30)
SWOOP = TABLE.add(5, "fighter swoop: enter fast, brake, then leave", delay=120, next=NEXT_ROW, vy=30,
                  ay=-25, maxSpeed=30)
TABLE.add(6, "fighter swoop: fall away downward", ay=40, maxSpeed=40)
TO_SHIP = TABLE.add(7, "pickup drawn to the ship", ax=STEERING, ay=STEERING, maxSpeed=60,
                    steeringTarget=STEER_TO_SHIP)


def tables():
    return [TABLE]
