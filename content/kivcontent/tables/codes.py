"""The engine's rule codes in cells of the row tables: numbers it reads as "do this", not as a value.

Every level's rows (tables/level_<letter>.py) write these, so they are named
once here and imported by name; a level that calls one differently imports
it under its own name. Grouped by the table whose cells read them.
"""
from kivcontent.tables import explosions, shots
from kivcontent.tables import thing_types as types

# Positions: "the thing's centre" in x and y (rings, shots, explosions, link spreads) and "z = 0" in explosions.
CENTRE = 888
Z_ZERO = 888
RANDOM_IN_BOX = 888  # link spreads: anywhere on the head's hit box
RANDOM_ANGLE = 888  # explosion angle: a random one per piece
SCROLL = explosions.SCROLL_SPEED  # explosion inheritMotion: the pieces drift with the scrolling
FOLLOW = 1  # explosion follow: the pieces follow the dying thing
FOLLOWED_Z = 0  # a row that follows its thing takes z as an offset from the thing's, with no 888 rule
IN_FRONT = 1  # rings and shrapnel drawn in front of the things

# Thing types (ThingDef).
TOUCHES_SHIP = types.TOUCHES_SHIP
NEVER_OFF_SCREEN = types.NEVER_OFF_SCREEN
ONLY_FAR_BELOW = 4  # offscreenRule: gone only once far below the field
SCROLLS_WITH_GROUND = 1  # scrollDrift: moves with the ground layer
TRANSLUCENT_DRAWING = 1  # drawingKind
UNROTATED = 2  # drawingKind: plain masked, whatever the heading
NEVER_LED = 2  # childDeath: a launched thing that moves by itself
LIFE_COMMAND = 4  # frame command: the thing's life in ticks is the frame's param

# Movement steps (MoveDef).
KEEP = 702  # velocity, heading, acceleration: keep the current value
AIM = 700  # heading: turn toward the ship by spin each tick
AIM_SNAP = 703  # heading: face the ship at once
GO_TO = 998  # mode: fly to the point (vx, vy)
WAIT = 999  # mode: wait until the point is reached, then the row in waitRowOrScroll
BRAKE = 999  # go-to vz: keep z and brake to a stop at the point
STORED_TARGET = 888  # wait x and y: the point the go-to stored (its alternating codes)
STOP_FIRING = 999  # trigger: the thing's pattern stops
STEER_SHIP = 2  # steeringTarget: the ship
ROTATE_ON, ROTATE_OFF = 2, 1  # rotateVelocity: the velocity turns with the heading
GO_TO_SPEED = -50  # gotoSpeed: the brake ends exactly at the point after |dx| + |dy| ticks

# Shot patterns (ShotDef).
AT_SHIP = shots.AT_SHIP
ROUND_THE_CIRCLE = shots.ROUND_THE_CIRCLE
MUZZLE_TURNS_AND_AIMS = 2  # muzzleTurning: the muzzle turns with the thing and its heading turns the bullets

# Link modes (LinkDef).
LINK_COPY_LEADER = 0
LINK_COPY_SURVIVES = 1  # copies its leader's velocity and flies on when the leader dies
LINK_MOVES_WITH_HEAD = 2
LINK_FREE = 3  # a link mode without a rule: it moves by its own steps, and dies with its head
LINK_ROPE = 4  # hangs between the head's and the far end's rope points
LINK_SNAKE = 5  # trails the part in the next slot by one tick
LINK_CHASE = 7  # accelerates toward the head's centre
LINK_RIGID = 9  # keeps its offset from the head's centre, turned with the head's heading
HEADING_COPY_LEADER = 1

# Clone modifiers (ShotDef soundOrModifier above 960): every bullet of a volley brings copies.
CLONE_TURNED_BACK = 962
CLONE_FAN_12_4_SLOW = 967  # four clones turned +-12 and +-4, slower
CLONE_FAN_16_32 = 968  # four clones turned +-16 and +-32
CLONE_PAIR_12 = 969
CLONE_WIDE_REVERSED = 970  # clones turned 26 and 10 the other way
CLONE_FASTER = 973
CLONE_TRIPLE = 974  # a plain copy and two turned +-1
CLONE_FIVE = 975  # a plain copy and four turned ones
CLONE_TRAIL_6 = 976  # six copies strung out along the bullet's path
CLONE_TRAIL_4 = 977  # four copies strung out along the bullet's path
CLONE_SPRAY_6 = 978  # six clones turned +-1..+-3
CLONE_PAIR_32 = 979
CLONE_PAIR_8 = 980
CLONE_BOOMERANG_Y = 981  # a clone whose vertical speed swings back
CLONE_SWAY = 982
CLONE_MIRRORED = 983
CLONE_BOOMERANG = 984  # a clone thrown back up at 0.6, falling again
CLONE_PAIR_16 = 985
CLONE_SLOW = 986
CLONE_REVERSED = 987
CLONE_STRETCH = 988  # vx x 0.6 / vy x 1.4 and the opposite
CLONE_WIDE = 989
CLONE_STEEP = 990
CLONE_TWO_BOOMERANGS = 991  # two clones thrown back up, falling again
CLONE_SLOW_FAST = 996  # x 0.8 and x 1.2
CLONE_SLOWER = 999

# Turn codes (ShotDef soundOrModifier 889..894): the volley turned by a multiple of the repeats left.
TURN_PLUS_2R = 889
TURN_PLUS_4R = 890
TURN_PLUS_8R = 891
TURN_MINUS_4R = 892
TURN_MINUS_2R = 893
TURN_MINUS_16R = 894  # -16 x the repeats left, reset on even repeats
TURN_PLUS_10 = 888  # ShotDef turnStep: +10 every volley
