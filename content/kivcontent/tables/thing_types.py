"""data/tdef.def: the thing types (ThingDef), one record per type; type t is also record t of data/tact.def."""
from kivcontent.tables import frames, headers
from kivcontent.tables.common import DefTable

PATH = "data/tdef.def"
CAPACITY = 512
COLUMNS = headers.columns("things/thing_def.h", "tdef")

# Codes of the columns used here.
TOUCHES_SHIP = 1
HITS_SHOOTABLE = 2
SCORING_PROJECTILE = 1
PIERCING_PROJECTILE = 2
NEVER_OFF_SCREEN = 6
ONLY_BELOW = 2
SMALL_PICKUP, LARGE_PICKUP = 1, 2

TABLE = DefTable(PATH, "Thing types (ThingDef): one record per type, 0 = none.", COLUMNS, CAPACITY)


def enemy(number, comment, frame, score, damage=6, depth=8):
    return TABLE.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=depth,
                     scoreValue=score, shootable=1, travelTime=120, homingTarget=1)


def bullet(number, comment, frame, damage):
    return TABLE.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=4,
                     bullet=1)


def player_shot(number, comment, frame, **cells):
    return TABLE.add(number, comment, referenceFrame=frame, collisionKind=HITS_SHOOTABLE, depth=6,
                     projectile=SCORING_PROJECTILE, **cells)


DRONE = enemy(1, "scout drone, red", frames.DRONE, 100)
DRONE_GREEN = enemy(2, "scout drone, green", frames.DRONE_GREEN, 120)
DRONE_BLUE = enemy(3, "scout drone, blue", frames.DRONE_BLUE, 150)
# Type 4 is also a Chain emitter type and the bullet of several built-in shot rows.
BULLET_ROUND = bullet(4, "round bullet", frames.BULLET_ROUND, 4)
FIGHTER = enemy(5, "fighter", frames.FIGHTER, 200, damage=8, depth=10)
FIREBALL = TABLE.add(6, "explosion piece: decoration the engine may reuse", referenceFrame=frames.FIREBALL,
                     offscreenRule=NEVER_OFF_SCREEN)
BULLET_NEEDLE = bullet(7, "needle bullet", frames.BULLET_NEEDLE, 4)
BULLET_ORB = bullet(8, "orb bullet", frames.BULLET_ORB, 5)
SCORE_TAG = TABLE.add(12, "score tag, spawned by the engine for every scored kill", referenceFrame=frames.SCORE_TAG)

# The frames of the ship's weapon things in data/main.act (written by tables/player.py,
# which cannot be imported here without a cycle).
PLAYER_FRAMES = {"bot": 440, "turret": 441, "laser": 442, "missile": 443, "implosionShot": 444, "sphere": 445,
                 "plasma": 446, "reflected": 447, "cannonShot": 453}

# The ship's things (named in data/play.def); above 255 the level script cannot spawn them.
SHOT_CENTRE = player_shot(260, "main gun, centre shot", frames.SHOT_MAIN)
SHOT_SIDE = player_shot(261, "main gun, side and rear shots; also the bots' shot", frames.SHOT_SIDE)
SHOT_HOMING = player_shot(262, "homing shot", frames.SHOT_MAIN)
REFLECTED = player_shot(263, "enemy bullet turned by the reflect shield", PLAYER_FRAMES["reflected"])
PICKUP_SMALL = TABLE.add(264, "pickup, small gauge gain", referenceFrame=frames.PICKUP, collisionKind=TOUCHES_SHIP,
                         pickupKind=SMALL_PICKUP, offscreenRule=ONLY_BELOW)
PICKUP_LARGE = TABLE.add(265, "pickup, large gauge gain", referenceFrame=frames.PICKUP, collisionKind=TOUCHES_SHIP,
                         pickupKind=LARGE_PICKUP, offscreenRule=ONLY_BELOW)
BOT = TABLE.add(266, "Bots: the bot", referenceFrame=PLAYER_FRAMES["bot"], weaponCode=1,
                offscreenRule=NEVER_OFF_SCREEN)
CANNON_SHOT = player_shot(267, "V.Cannon: the cannon shot", PLAYER_FRAMES["cannonShot"], damage=20)
CANNON_TURRET = TABLE.add(268, "V.Cannon: the turret, parked off the field", referenceFrame=PLAYER_FRAMES["turret"],
                          weaponCode=1, offscreenRule=NEVER_OFF_SCREEN)
LASER_SHOT = player_shot(269, "S.Laser: the shot", PLAYER_FRAMES["laser"])
MISSILE = player_shot(270, "Missiles: the missile", PLAYER_FRAMES["missile"])
IMPLOSION_SHOT = player_shot(271, "Implosion: the shot", PLAYER_FRAMES["implosionShot"], weaponCode=1)
IMPLOSION_SPHERE = TABLE.add(272, "Implosion: the sphere", referenceFrame=PLAYER_FRAMES["sphere"],
                             collisionKind=HITS_SHOOTABLE, weaponCode=1,
                             projectile=PIERCING_PROJECTILE, offscreenRule=NEVER_OFF_SCREEN)
PLASMA_SHOT = player_shot(273, "Plasma S.: the shot", PLAYER_FRAMES["plasma"])


def tables():
    return [TABLE]
