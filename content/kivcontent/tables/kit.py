"""The row kit: builders of the rows every level writes in its own blocks, with its own numbers and looks.

Each level's module (tables/level_<letter>.py) holds its plan: which enemies,
bosses and effects it has, their row numbers, colours, timings and comments.
The shapes those rows share live here once: an enemy's type and actions, a
bullet, an aimed or direct shot pattern, fly-in/hold/leave steps, turning
runs, go-to and wait steps, a serpent's swim and its linked body, riding
parts, the damage-stage fires, the blast and fire frames, rings, the usual
explosions with a boss's burning chain, and the particle presets. Comments
are the caller's where levels word them differently, so every table keeps
its text. Each builder returns the first row it wrote.
"""
from kivcontent.palette import index
from kivcontent.tables import circles, explosions, frames, links, moves, shots, shrapnel, sound_slots
from kivcontent.tables import thing_actions as actions
from kivcontent.tables import thing_types as types
from kivcontent.tables.codes import (AIM, AT_SHIP, BRAKE, CENTRE, FOLLOW, FOLLOWED_Z, GO_TO, GO_TO_SPEED, IN_FRONT,
                                     KEEP, LIFE_COMMAND, LINK_FREE, LINK_MOVES_WITH_HEAD, LINK_SNAKE, NEVER_OFF_SCREEN,
                                     RANDOM_ANGLE, RANDOM_IN_BOX, ROTATE_ON, ROUND_THE_CIRCLE, SCROLL, STEER_SHIP,
                                     STOP_FIRING, TOUCHES_SHIP, WAIT, Z_ZERO)
from kivcontent.tables.common import NEXT_ROW, WHOLE_IMAGE

F, TD, TA = frames.TABLE, types.TABLE, actions.TABLE
SH, MV, CI, EX, LK, SP = shots.TABLE, moves.TABLE, circles.TABLE, explosions.TABLE, links.TABLE, shrapnel.TABLE

ENEMY_TRAVEL_TIME = 100
ARMOUR_DAMAGE = 6
ARMOUR_DEPTH = 8
ARMOUR_HP = 999
BOSS_SCORE = 999
WHOLE_BOX = (WHOLE_IMAGE, 0, 0, 0)



class Block:
    """Hands out the rows of one table block in order, so the rows of a kind stay together."""

    def __init__(self, first, last):
        self.next, self.last = first, last

    def take(self, count=1):
        first = self.next
        self.next += count
        if self.next - 1 > self.last:
            raise ValueError("block ends at %d" % self.last)
        return first if count == 1 else range(first, first + count)

    def span(self, count):
        """The first of count consecutive rows (a sequence its rows name as first + k)."""
        return self.take(count)[0]


# --- frames ---------------------------------------------------------------------------------------

BLAST_STAGES = ((4, "swelling"), (5, "full"), (6, "cooling"), (8, "smoke"))
PIECE_REMOVED = "; then the piece is removed"


def blast_frames(first, sprite, comment, stages=BLAST_STAGES, last_note=PIECE_REMOVED):
    """Four frames of a blast piece (sprite, sprite + 1, ...), each handing on; the last one removes the piece."""
    for k, (ticks, what) in enumerate(stages):
        last = k == len(stages) - 1
        F.add(first + k, "%s, %s%s" % (comment, what, last_note if last else ""), sprite + k, duration=ticks,
              next=0 if last else NEXT_ROW)
    return first


def alternating(first, looks, box=WHOLE_BOX):
    """Frames first, first + 1, ... shown in turn for ever; looks are (comment, sprite, ticks)."""
    for k, (comment, sprite, ticks) in enumerate(looks):
        F.add(first + k, comment, sprite, duration=ticks, next=first + (k + 1) % len(looks), box=box)
    return first


def flicker(first, comment, sprite, ticks=5, second=None):
    """A fire's two frames (sprite, sprite + 1) shown in turn; the second is "<comment>, flickered"."""
    return alternating(first, ((comment, sprite, ticks), (second or comment + ", flickered", sprite + 1, ticks)))


def life_frame(number, comment, sprite, life):
    """An invisible root's frame: its life in ticks ends the thing (and what it holds)."""
    return F.add(number, comment, sprite, command=LIFE_COMMAND, param=life)


# --- thing types and their actions ----------------------------------------------------------------


def enemy(number, comment, frame, score, damage=6, depth=10, **cells):
    return TD.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=depth,
                  scoreValue=score, shootable=1, travelTime=ENEMY_TRAVEL_TIME, homingTarget=1, **cells)


def decoration(number, comment, frame, **cells):
    """A thing that only shows: it touches nothing and the engine may reuse its slot when the table is full."""
    return TD.add(number, comment, referenceFrame=frame, offscreenRule=NEVER_OFF_SCREEN, **cells)


def acts(number, comment, frame, blast=explosions.SMALL, drop=explosions.DROP_MAYBE,
         sound=sound_slots.EXPLOSION_SMALL, debris=shrapnel.SPARKS, hit=sound_slots.ENEMY_HIT, **cells):
    return TA.add(number, comment, defaultFrame=frame, firstDeathExplosion=blast, deathExplosion=drop,
                  deathShrapnel=debris, deathSound=sound, hitSound=hit, **cells)


def starts_on(number, comment, frame):
    """Actions that only name the start frame."""
    return TA.add(number, comment, defaultFrame=frame)


def shows(number, comment, frame, short=None, **cells):
    """A decoration type with its actions (commented short, or as the type): it starts on its frame, no more."""
    decoration(number, comment, frame, **cells)
    return starts_on(number, short or comment, frame)


def bullet(number, comment, frame, damage, short=None):
    """A bullet type with its actions (commented short, or as the type)."""
    types.bullet(number, comment, frame, damage)
    return starts_on(number, short or comment, frame)


def armour(number, comment, short, frame, debris, sound=-sound_slots.EXPLOSION_SMALL, hit=sound_slots.ARMOUR_HIT,
           damage=ARMOUR_DAMAGE):
    """A part that hurts the ship but is never shot (a serpent's ring): it breaks silently when its head dies."""
    TD.add(number, comment, referenceFrame=frame, collisionKind=TOUCHES_SHIP, damage=damage, depth=ARMOUR_DEPTH,
           offscreenRule=NEVER_OFF_SCREEN)
    return acts(number, short, frame, drop=0, sound=sound, debris=debris, hit=hit)


def root(number, name, frame, body, holds="the body's links"):
    """A serpent's invisible root: inert, it holds the body's links, and its frame's life ends them all."""
    TD.add(number, "%s: holds %s, inert" % (name, holds), referenceFrame=frame, inert=1, linkRow=body,
           offscreenRule=NEVER_OFF_SCREEN)
    return starts_on(number, name, frame)


def boss(number, comment, short, frame, damage, depth, death, **cells):
    """A boss: its type (comment) and its actions (short); death = (chain, burst, wreck frame, stage-two move,
    dying move, death ring): it bursts into its burning chain and a shower of pickups."""
    chain, burst, wreck, stage_two, dying, ring = death
    enemy(number, comment, frame, BOSS_SCORE, damage=damage, depth=depth, **cells)
    return acts(number, short, frame, chain, explosions.DROP_SHOWER, sound_slots.EXPLOSION_LARGE, burst,
                sound_slots.BOSS_HIT, deathFrame=wreck, stageTwoMove=stage_two, dyingMove=dying, deathCircle=ring)


# --- shot patterns --------------------------------------------------------------------------------


def aimed(number, comment, bullet_type, delay, travel, muzzle=(CENTRE, CENTRE), **cells):
    """Bullets fired at the ship, reaching it after travel ticks; the row repeats itself unless told."""
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimX=AT_SHIP, aimY=AT_SHIP,
                  travelTime=travel, muzzleX=muzzle[0], muzzleY=muzzle[1], **cells)


def direct(number, comment, bullet_type, delay, speed_tenths, **cells):
    """Bullets fired straight down at a fixed speed, turned by the row's turns (rings, fixed fans)."""
    cells.setdefault("nextRow", number)
    return SH.add(number, comment, bulletType=bullet_type, volleyDelay=delay, aimY=speed_tenths, directMode=1,
                  muzzleX=CENTRE, muzzleY=CENTRE, **cells)


def round_the_circle(pattern, number, comment, *values, **cells):
    """An aimed or direct pattern whose extra bullets are spread round the full circle."""
    return pattern(number, comment, *values, offsetX=ROUND_THE_CIRCLE[0], offsetY=ROUND_THE_CIRCLE[1], **cells)


# --- movement -------------------------------------------------------------------------------------


def in_hold_out(first, texts, enter, hold, leave, stop_firing=True):
    """"Fly in, pause, leave": an entry that brakes to a stop, a hold (often firing), a leaving step that
    stops the firing. texts are the three comments; enter and hold are (ticks, cells), leave is cells."""
    MV.add(first, texts[0], delay=enter[0], next=NEXT_ROW, **enter[1])
    MV.add(first + 1, texts[1], delay=hold[0], next=NEXT_ROW, **hold[1])
    MV.add(first + 2, texts[2], trigger=STOP_FIRING if stop_firing else 0, **leave)
    return first


def turn_step(number, comment, ticks, speed, turn, fire=0, then=NEXT_ROW):
    """Fly at speed for ticks, turning toward the ship by turn a tick."""
    return MV.add(number, comment, delay=ticks, next=then, vy=speed, heading=AIM, spin=turn,
                  rotateVelocity=ROTATE_ON, fire=fire)


def turning(first, text, count, ticks, speed, turn, fire_at=None, fire=0):
    """count turn_steps; text has a %d for the step (from 1). The step fire_at (from 0) starts fire."""
    for k in range(count):
        turn_step(first + k, text % (k + 1), ticks, speed, turn, fire if k == fire_at else 0)
    return first


def run(number, comment, accel, top, **cells):
    """Hold the heading and speed and speed up along it."""
    return MV.add(number, comment, vx=KEEP, vy=KEEP, heading=KEEP, ay=accel, maxSpeed=top, **cells)


def turn_to_ship(number, what="turret"):
    """A turret's one step: turn 3 toward the ship every 4 ticks, for ever."""
    return MV.add(number, "%s: turn 3 toward the ship every 4 ticks" % what, delay=4, next=number, heading=AIM,
                  spin=30)


def go_to(number, comment, point, ticks, then=NEXT_ROW, speed=GO_TO_SPEED, **cells):
    """Fly to the point (places or the engine's alternating codes) and brake to a stop there, keeping the
    braking accelerations the go-to computes."""
    return MV.add(number, comment, delay=ticks, next=then, vx=point[0], vy=point[1], vz=BRAKE, ax=KEEP, ay=KEEP,
                  gotoSpeed=speed, mode=GO_TO, **cells)


def wait_at(number, comment, ticks, then, **cells):
    """Repeat this step until the point in the cells (vx, vy) is reached, then hand over to then."""
    return MV.add(number, comment, delay=ticks, next=number, waitRowOrScroll=then, mode=WAIT, **cells)


def steer(number, comment, ticks, strength, top, then, **cells):
    """Drift after the ship: steering toward it at strength (above 800 in ax), clamped to top tenths."""
    return MV.add(number, comment, delay=ticks, next=then, vx=KEEP, vy=KEEP, ax=strength, maxSpeed=top,
                  steeringTarget=STEER_SHIP, **cells)


def surfacing(first, what, hold, pattern):
    """A lone hunter's steps: it dives in from above and brakes to a stop over 36 ticks, holds for hold ticks
    firing pattern, then dives on down and away (no body trails it)."""
    texts = ("%s: dive in, braking to a stop" % what, "%s: hold %d ticks, firing" % (what, hold),
             "%s: dive on down and away, firing no more" % what)
    return in_hold_out(first, texts, (SURFACING_TICKS, dict(vy=SURFACING_SPEED, ay=SURFACING_BRAKE)),
                       (hold, dict(fire=pattern)), dict(ay=SURFACING_DIVE, maxSpeed=SURFACING_TOP))


# A surfacing hunter's entry: 3 pixels a tick, braked by 0.083 a tick (thousandths) to a stop in 36 ticks; it
# leaves accelerating by 0.06 up to 4 pixels a tick.
SURFACING_TICKS, SURFACING_SPEED, SURFACING_BRAKE, SURFACING_DIVE, SURFACING_TOP = 36, 30, -83, 60, 40


def swim(first, texts, enter, swing, enter_next=NEXT_ROW):
    """A serpent head's steps: swim in (enter = ticks, vy, spin), then swing by swing = (ticks, spin) one way
    and back for ever. texts are the three comments."""
    ticks, vy, spin = enter
    MV.add(first, texts[0], delay=ticks, next=enter_next, vy=vy, spin=spin, rotateVelocity=ROTATE_ON)
    swing_ticks, swing_spin = swing
    for k, sign in enumerate((1, -1)):
        MV.add(first + 1 + k, texts[1 + k], delay=swing_ticks, next=first + 1 if k else NEXT_ROW, vx=KEEP, vy=KEEP,
               heading=KEEP, spin=sign * swing_spin)
    return first


# --- rings ----------------------------------------------------------------------------------------


def ring(number, comment, colour, radius, at=(CENTRE, CENTRE), **cells):
    return CI.add(number, comment, x=at[0], y=at[1], outline=index(colour), radius=radius, **cells)


def flash(number, comment, colour, radius=18):
    """A flash at a muzzle, 8 ticks."""
    return ring(number, comment, colour, radius, lifetime=8, inFront=IN_FRONT, growth=20)


def shock_wave(number, comment, colour, lifetime=24, growth=80):
    return ring(number, comment, colour, 30, lifetime=lifetime, inFront=IN_FRONT, growth=growth)


def halo(number, comment, colour, radius, jitter=1):
    """An endless flickering ring round the thing, behind it."""
    return ring(number, comment, colour, radius, lifetime=circles.ENDLESS, jitter=jitter)


def glow(number, comment, at, colour, radius, jitter=3, **cells):
    """An endless glow in front of the thing, at a point of it."""
    return ring(number, comment, colour, radius, at, lifetime=circles.ENDLESS, jitter=jitter, inFront=IN_FRONT,
                **cells)


def beam(number, comment, span, colour, turn, **cells):
    """An endless translucent line (x1, y1, x2, y2 of the thing) turning about its middle."""
    return CI.add(number, comment, x=span[0], y=span[1], outline=span[2], fill=span[3], radius=index(colour),
                  lifetime=circles.ENDLESS, kind=1, lineTurn=turn, lineTranslucent=1, **cells)


# --- explosions -----------------------------------------------------------------------------------

CENTRED = dict(x=CENTRE, y=CENTRE, z=Z_ZERO)
LIGHT_SHAKE, HEAVY_SHAKE, CHAIN_SHAKE = -2, -5, -4
FULL_TURN = 256


def one_piece(number, comment, piece):
    """One piece with the white shock ring."""
    return EX.add(number, comment, type=piece, inheritMotion=SCROLL, circleOrShake=circles.SHOCK_RING, **CENTRED)


def tumbling(number, comment, piece):
    """Four pieces tumbling out of the wreck."""
    return EX.add(number, comment, xSpread=8, ySpread=8, vx=-10, vy=-10, vxSpread=20, vySpread=20,
                  angle=RANDOM_ANGLE, spin=20, spinSpread=40, type=piece, pieces=3, frameSpread=12,
                  inheritMotion=SCROLL, **CENTRED)


def medium_blast(number, comment, then, debris, piece=types.FIREBALL):
    """Three pieces and a light shake, with a spray of debris; then the row then."""
    return EX.add(number, comment, xSpread=16, ySpread=16, type=piece, pieces=2, frameSpread=3,
                  inheritMotion=SCROLL, next=then, shrapnelRow=debris, circleOrShake=LIGHT_SHAKE, **CENTRED)


def big_blast(number, comment, blast, shock, burst, then):
    """One big blast with a shock wave and a great burst; then the row then (a ring of fireballs)."""
    return EX.add(number, comment, type=blast, circleOrShake=shock, shrapnelRow=burst, next=then, **CENTRED)


def piece_ring(number, comment, count, piece=types.FIREBALL, vy=16, shake=HEAVY_SHAKE, extra_turn=0):
    """count pieces flung out in a ring, a heavy shake."""
    return EX.add(number, comment, vy=vy, type=piece, pieces=count - 1, turnStep=FULL_TURN // count + extra_turn,
                  frameSpread=4, circleOrShake=shake, **CENTRED)


def launch(number, comment, thing_type, move, hp, spread=30, velocity=(-15, 12), vx_spread=30):
    """Two things launched from a boss (they fly by the move row), each with hp hit points."""
    return EX.add(number, comment, xSpread=spread, vx=velocity[0], vy=velocity[1], vxSpread=vx_spread,
                  type=thing_type, pieces=1, moveOrMirror=move, hpOrSound=hp, **CENTRED)


def burning_chain(first, delays, look, last_next, what="fireballs", wreck="burning wreck"):
    """Rows first, first + 1, ...: pieces over the dying wreck after each delay (following it), big blasts at
    the delays named by look's big_at; the last row names last_next, which (with no delay of its own) bursts
    at the moment of death with the first row. startExplosion queues every row of a chain at once, each
    after its own delay, so the wreck's frames outlast the longest delay. look = (spread, big_at, (big
    type, small type), (big shrapnel, small shrapnel))."""
    spread, big_at, kinds, debris = look
    for k, delay in enumerate(delays):
        big = delay in big_at
        last = k == len(delays) - 1
        EX.add(first + k, "%s: %s after %d ticks" % (wreck, "a big blast" if big else what, delay), x=CENTRE,
               y=CENTRE, z=FOLLOWED_Z, xSpread=spread[0], ySpread=spread[1], type=kinds[0] if big else kinds[1],
               pieces=0 if big else 2, delay=delay, follow=FOLLOW, frameSpread=3,
               shrapnelRow=debris[0] if big else debris[1], circleOrShake=CHAIN_SHAKE if big else 0,
               hpOrSound=-sound_slots.EXPLOSION_MEDIUM, next=last_next if last else first + k + 1)
    return first


# --- links ----------------------------------------------------------------------------------------


def part(row, comment, thing_type, offset, last=False, **cells):
    """A part riding on its head (link mode 2): turrets, claws, petals; all but the last chain to the next."""
    return LK.add(row, comment, offsetX=offset[0], offsetY=offset[1], type=thing_type, next=0 if last else NEXT_ROW,
                  mode=LINK_MOVES_WITH_HEAD, **cells)


def stage_fires(number, comment, flame, then=0):
    """Two fires breaking out anywhere on a damaged boss, riding on it (a damage stage's links)."""
    return LK.add(number, comment, type=flame, links=1, spreadX=RANDOM_IN_BOX, spreadY=RANDOM_IN_BOX, next=then,
                  mode=LINK_MOVES_WITH_HEAD)


def serpent(first, body, texts, head_cells):
    """A serpent's links: rings with spacers between them, tail first, then the head that leads it. Every
    part trails the part in the next slot by one tick (link mode 5), so the spacers keep the rings apart;
    killing the head kills the root (headDiesToo on the root's first row), and the root takes the whole body
    with it. body = (rings, spacers per gap, ring type, spacer type, head type); texts = (ring comment and
    spacer comment, each with a %d for the ring, head comment). Returns the head's row."""
    rings, spacers, ring_type, spacer_type, head_type = body
    row = first
    for k in range(rings):
        LK.add(row, texts[0] % (k + 1), type=ring_type, hp=ARMOUR_HP, next=NEXT_ROW, mode=LINK_SNAKE,
               headDiesToo=1 if row == first else 0)
        LK.add(row + 1, texts[1] % (k + 1), type=spacer_type, links=spacers - 1, next=NEXT_ROW, mode=LINK_SNAKE)
        row += 2
    LK.add(row, texts[2], type=head_type, mode=LINK_FREE, **head_cells)
    return row


# --- shrapnel -------------------------------------------------------------------------------------

CHIP_SCATTER = dict(xRange=40, xBase=20, yRange=40, yBase=20, zRange=20, zBase=5, gravity=8, shapeRange=4,
                    lifeRange=20, lifeBase=25, addScrollSpeed=1, count=10, cyclePeriod=6, drawGroup=IN_FRONT)
GLOWING_SPARKS = dict(xRange=50, xBase=25, yRange=50, yBase=25, zRange=10, zBase=5, shapeRange=2, lifeRange=15,
                      lifeBase=10, addScrollSpeed=1, count=14, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT,
                      glowRange=12, glowBase=2)
GLITTER = dict(xRange=44, xBase=22, yRange=44, yBase=22, zRange=20, zBase=5, gravity=6, shapeRange=3, lifeRange=20,
               lifeBase=18, addScrollSpeed=1, count=12, cyclePeriod=3, sparkle=3, drawGroup=IN_FRONT)
GREAT_BURST = dict(xRange=70, xBase=35, yRange=70, yBase=35, zRange=30, zBase=10, gravity=6, shapeRange=4,
                   lifeRange=30, lifeBase=20, addScrollSpeed=1, count=40, cyclePeriod=5, sparkle=4,
                   drawGroup=IN_FRONT, glowRange=14, glowBase=3)
SMOKE_PLUME = dict(xRange=10, xBase=5, yRange=10, yBase=8, zRange=4, zBase=2, shapeRange=4, lifeRange=30,
                   lifeBase=40, count=6, cyclePeriod=12)


def particles(number, comment, preset, colours, **cells):
    """A shrapnel row of a preset (its cells changed by cells) in four colours, from first to last."""
    values = dict(preset, **cells)
    return SP.add(number, comment, runs=[("firstColour", shrapnel.colours(*colours))], **values)


def glowing(number, comment, preset, colours, glow_colour, **cells):
    """particles with a glow of glow_colour."""
    return particles(number, comment, preset, colours, glowColour=index(glow_colour), **cells)
