// setMovePattern with its three modes, heading codes, aiming and trigger codes; the proximity trigger.
#include "things/movement.h"

#include <cmath>
#include <cstdlib>

#include "audio/samples.h"
#include "levels/script.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/trig.h"
#include "things/circles.h"
#include "things/explosions.h"
#include "things/lifecycle.h"
#include "things/links.h"
#include "things/move_def.h"
#include "things/particles.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

constexpr float kBearingScale = 40.74367f;  // 256ths of a turn per radian
// Angles run in 256ths of a turn, so a quarter is 64 and a bearing of -64 is the same direction as
// 192.
constexpr int kQuarterTurn = 64;
constexpr int kFullTurn = 256;
constexpr int kHeadingStep = 16;
constexpr int kHeadingCounterLimit = 256;  // 888 and 890: back to 0 above it
constexpr int kSlowCounterWrap = 257;      // 891: back to 0 at it
constexpr int kHighestSound = 127;
constexpr float kDodgeStep = 1.4f;
constexpr float kDodgeRange = 56.0f;
constexpr int kLimitedLife = 416;
constexpr float kFieldCentreX = 200.0f;
constexpr float kFieldCentreY = 150.0f;

// Shared by all things, not kept per thing: two things that run the same code one after the other
// get the two different values. Each alternating code has its own toggle, while the three heading
// codes move one common counter.
struct MovementToggles {
  int delayA, delayB;  // delay codes 888 and 889
  int gotoXA, gotoXB;  // go-to x codes 888 and 889
  int gotoYA, gotoYB;  // go-to y codes 888 and 889
  int vzHalf;          // the alternating vz addition, half first
  int headingCounter;  // heading codes 888, 890 and 891
};
MovementToggles toggles;
// Counts wait rows handing over to other rows within one outermost setMovePattern call, nested
// calls included.
int waitHandOvers = 0;
// Depth of setMovePattern calls: a row may spawn links, and each of those may start a movement row
// of its own.
int nesting = 0;

int alternate(int& toggle, int first, int second) {
  int value = toggle == 0 ? first : second;
  toggle = toggle == 0 ? 1 : 0;
  return value;
}

// Negative codes count in tens, so -5 is 50 ticks, and 0 means the step never times out. The
// special codes are tested before the plain return because they would otherwise pass as ordinary
// tick counts.
int stepDelay(int code) {
  if (code < 0) return -10 * code;
  if (code == 0) return kForever;
  if (code == mcode::delayLong) return kLongDelay;
  if (code == mcode::delayAlternateA) return alternate(toggles.delayA, 160, 224);
  if (code == mcode::delayAlternateB) return alternate(toggles.delayB, 96, 128);
  return code;
}

float unitScale(const int32_t* m) { return m[mdef::fineUnits] == 1 ? 0.01f : 0.1f; }

float gotoX(int code) {
  if (code == 888) return static_cast<float>(alternate(toggles.gotoXA, 350, 50));
  if (code == 889) return static_cast<float>(alternate(toggles.gotoXB, 225, 100));
  return static_cast<float>(code);
}

float gotoY(int code, float y) {
  if (code == mcode::gotoY) return y + 32.0f;
  if (code == 888) return static_cast<float>(alternate(toggles.gotoYA, 96, 72));
  if (code == 889) return static_cast<float>(alternate(toggles.gotoYB, 136, 72));
  return static_cast<float>(code);
}

void applyGoto(Thing& t, const int32_t* m) {
  float tx = gotoX(m[mdef::vx]);
  float ty = gotoY(m[mdef::vy], t.y);
  bool keepZ = m[mdef::vz] == mcode::keepZ;
  float tz = keepZ ? t.z : static_cast<float>(m[mdef::vz]);
  float dx = tx - t.x;
  float dy = ty - t.y;
  float dz = keepZ ? 0.0f : tz - t.z;
  int distance =
      std::abs(static_cast<int>(dz)) + std::abs(static_cast<int>(dy)) + std::abs(static_cast<int>(dx));
  float s = static_cast<float>(distance * -m[mdef::gotoSpeed]) * 0.01f;
  // A zero distance or a zero speed would divide by zero; with 1 the velocity becomes the whole
  // offset.
  if (s == 0.0f) s = 1.0f;
  t.vx = dx / s;
  t.vy = dy / s;
  t.vz = dz / s;
  // An x code from 888 up may have flipped a toggle, so the point is stored for waitReached, which
  // could not work it out again from the column.
  if (m[mdef::vx] >= 888) {
    t.targetX = tx;
    t.targetY = ty;
    t.targetZ = tz;
  }
  if (!keepZ) return;
  // Reached when z is kept: sets a deceleration against the velocity. For dx 60 and dy 80, k is
  // -140 and ax is 0.857 / -140, about -0.006. applyAccelerations runs next and overwrites ax and
  // ay unless their columns hold the keep code.
  float k = -(std::abs(static_cast<int>(2.0f * dy)) + std::abs(static_cast<int>(2.0f * dx))) * 0.5f;
  // Already at the point: nothing to brake (a zero here used to make the position NaN).
  t.ax = k == 0.0f ? 0.0f : t.vx / k;
  t.ay = k == 0.0f ? 0.0f : t.vy / k;
}

// Uses the same test on the x column as applyGoto, so a wait row paired with a go-to row finds the
// point stored there. All three axes must be closer than kWaitReach.
bool waitReached(const Thing& t, const int32_t* m) {
  bool stored = m[mdef::vx] >= 888;
  float px = stored ? t.targetX : static_cast<float>(m[mdef::vx]);
  float py = stored ? t.targetY : static_cast<float>(m[mdef::vy]);
  float pz = stored ? t.targetZ : static_cast<float>(m[mdef::vz]);
  return std::fabs(t.x - px) < kWaitReach && std::fabs(t.y - py) < kWaitReach &&
         std::fabs(t.z - pz) < kWaitReach;
}

// The spread is in whole units, drawn in tenths and added before scaling: code 10, spread 3 and a
// draw of 47 give 10 + (47 % 30) * 0.1 = 11.7, times 0.1 is 1.17. A negative spread subtracts
// instead. The keep and reverse codes return early, with no draw and no scaling.
float spreadVelocity(float current, int code, int spread, float scale) {
  if (code == mcode::keep) return current;
  if (code == mcode::reverse) return -current;
  float v = static_cast<float>(code);
  if (spread > 0) {
    int r = shell::nextRandomValue(shell::kFirstCursor);
    v += (r % (10 * spread)) * 0.1f;
  } else if (spread < 0) {
    int r = shell::nextRandomValue(shell::kFirstCursor);
    v -= (r % (10 * -spread)) * 0.1f;
  }
  return v * scale;
}

void applyVelocities(Thing& t, const int32_t* m) {
  float scale = unitScale(m);
  t.vx = spreadVelocity(t.vx, m[mdef::vx], m[mdef::vxSpread], scale);
  t.vy = spreadVelocity(t.vy, m[mdef::vy], m[mdef::vySpread], scale);
  int code = m[mdef::vz];
  if (code == mcode::keep) return;
  if (code == mcode::reverse) {
    t.vz = -t.vz;
    return;
  }
  float v = static_cast<float>(code);
  int alternation = m[mdef::vzAlternation];
  if (alternation != 0) {
    // Successive uses add half, then all, of alternation - 1: a column of 5 adds 2, then 4. The
    // toggle is common to all things, so things launched in turn get different depths of movement.
    v +=
        alternate(toggles.vzHalf, 0, 1) == 0 ? (alternation - 1) * 0.5f : static_cast<float>(alternation - 1);
  }
  t.vz = v * scale;
}

void applyAccelerations(Thing& t, const int32_t* m) {
  if (m[mdef::ax] != mcode::keep) {
    t.ax = m[mdef::ax] * 0.001f;
    // A target of 0 counts as not set, and a strong acceleration then takes the present position
    // as its target. The comparison is made in double, and 800 * 0.001f lands just above 0.8, so a
    // column of 800 already passes.
    if (t.ax > 0.8 && t.targetX == 0.0f) t.targetX = t.x;
  }
  if (m[mdef::ay] != mcode::keep) {
    t.ay = m[mdef::ay] * 0.001f;
    if (t.ay > 0.8 && t.targetY == 0.0f) t.targetY = t.y;
  }
  if (m[mdef::az] != mcode::keep) t.az = m[mdef::az] * 0.001f;
  if (m[mdef::spinAccel] != mcode::keep) t.spinAccel = m[mdef::spinAccel] * 0.001f;
}

void advanceHeadingCounter(int step, int wrapAbove) {
  toggles.headingCounter += step;
  if (toggles.headingCounter > wrapAbove) toggles.headingCounter = 0;
}

// The counter is read before it advances, so the first heading after a reset uses 0. Codes 888 and
// 890 step by 16 up to and including 256; divided by 9, that gives 890 headings from 20 to 48 and
// 891 headings from 204 to 232. Aim codes and keep pass through unchanged for applyHeading to sort
// out.
float headingFor(const Thing& t, int code) {
  int counter = toggles.headingCounter;
  switch (code) {
    case mcode::headingCounter:
      advanceHeadingCounter(kHeadingStep, kHeadingCounterLimit);
      return static_cast<float>(counter);
    case mcode::headingNegate:
      return -t.angle;
    case mcode::headingCounterLow:
      advanceHeadingCounter(kHeadingStep, kHeadingCounterLimit);
      return static_cast<float>(counter / 9 + 20);
    case mcode::headingCounterHigh:
      advanceHeadingCounter(1, kSlowCounterWrap - 1);
      return static_cast<float>(counter / 9 + 204);
    default:
      return static_cast<float>(code);
  }
}

// The point an aiming code turns towards; false when the anchor or leader it needs is missing.
bool aimPoint(const Thing& t, int code, float& tx, float& ty) {
  // Codes up to 705 aim at the ship's centre, cut to whole numbers.
  if (code <= mcode::aimWrapAll) {
    tx = static_cast<float>(static_cast<int>(player::ship.x + player::kShipCentreX));
    ty = static_cast<float>(static_cast<int>(player::ship.y + player::kShipCentreY));
    return true;
  }
  // The value -2 marks a code that names neither anchor nor leader; such a code aims at 0, 0. A
  // named but missing thing returns false instead, and aim leaves the angle alone.
  int other = -2;
  if (code == mcode::aimAnchor || code == mcode::aimAnchorSnap) other = t.anchor;
  if (code == mcode::aimLeader || code == mcode::aimLeaderAway) other = t.leader;
  if (other == -2) {
    tx = ty = 0.0f;
    return true;
  }
  if (!validSlot(other)) return false;
  const Thing& o = things[other];
  tx = static_cast<float>(static_cast<int>(o.x + o.halfWidth));
  ty = static_cast<float>(static_cast<int>(o.y + o.halfHeight));
  return true;
}

// Finds the bearing from centre to centre, then turns the angle by one step. A target straight
// towards larger y has bearing 0, one to the right -64 and one to the left 64.
void aim(Thing& t, int code, float turn) {
  float tx = 0, ty = 0;
  if (!aimPoint(t, code, tx, ty)) return;
  float cx = t.x + t.halfWidth;
  float cy = t.y + t.halfHeight;
  float dx = tx - cx;
  float dy = ty - cy;
  float d = std::sqrt(dx * dx + dy * dy);
  // When both centres coincide, d is 0 and so is dy; passing dy avoids the division and gives a
  // bearing of 64.
  float a = shell::asinFloat(d == 0.0f ? dy : dy / d) * kBearingScale;
  float bearing = tx > cx ? a - kQuarterTurn : kQuarterTurn - a;
  // The turning below compares plain numbers, so the range matters: aimWrapAll lifts each negative
  // bearing by a full turn (-64 becomes 192), while aimWrapAbove does so when the target is no
  // lower than the thing's y.
  if (bearing < 0 && (code == mcode::aimWrapAll || (code == mcode::aimWrapAbove && ty <= t.y))) {
    bearing += kFullTurn;
  }
  if (code == mcode::aimTurnAway || code == mcode::aimLeaderAway) {
    if (t.angle < bearing) t.angle -= turn;
    if (t.angle > bearing) t.angle += turn;
  } else {
    // The second test sees the angle the first has changed, so an overshoot is taken back: at
    // angle 60 with bearing 58 and turn 4, it goes to 56 and returns to 60.
    if (t.angle > bearing) t.angle -= turn;
    if (t.angle < bearing) t.angle += turn;
  }
  bool snaps = code == mcode::aimSnap || code == mcode::aimAnchorSnap;
  // While the ship's invulnerability timer runs, the snapping codes turn step by step like the
  // others.
  if (snaps && player::ship.invulnerabilityTimer <= 0) t.angle = bearing;
}

void applyHeading(Thing& t, const int32_t* m) {
  float h = headingFor(t, m[mdef::heading]);
  int spinCode = m[mdef::spin];
  float spin = spinCode * unitScale(m);
  if (h == mcode::keep) {
    if (spinCode != mcode::keep) t.spin = spin;
  } else if (h >= mcode::aimFirst && spinCode != mcode::keep && spinCode != 0) {
    aim(t, static_cast<int>(h), spin);
    t.spin = 0.0f;
  } else {
    t.angle = h;
    if (spinCode != mcode::keep) t.spin = spin;
  }
}

void applyEffects(int slot, const int32_t* m) {
  Thing& t = things[slot];
  // The shift comes first because links, circles and shrapnel are placed from the thing's
  // position.
  t.x += m[mdef::offsetX];
  t.y += m[mdef::offsetY];
  t.z += m[mdef::offsetZ];
  if (m[mdef::linkRow] != 0) spawnLinks(slot, m[mdef::linkRow]);
  if (m[mdef::circleRow] != 0) attachCircles(m[mdef::circleRow], slot);
  if (m[mdef::shrapnelRow] != 0) {
    const Thing& u = things[slot];
    burstShrapnel(static_cast<int>(u.x + u.halfWidth), static_cast<int>(u.y + u.halfHeight),
                  static_cast<int>(u.z), m[mdef::shrapnelRow], slot);
  }
  if (m[mdef::explosionRow] != 0) startExplosion(slot, m[mdef::explosionRow]);
}

void applyFiring(int slot, int fire) {
  Thing& t = things[slot];
  // A positive column fires at once and restarts the timing. A negative one only changes the
  // pattern: -7 selects pattern 7 and leaves the timers running.
  if (fire > 0) {
    t.basePattern = fire;
    t.fireTimer = 0;
    t.fireDelay = 1;
    t.firePattern = fire;
    t.fireRepeats = 0;
    firePattern(slot, fire);
  } else if (fire < 0) {
    t.basePattern = t.firePattern = -fire;
  }
}

void applyTargets(int slot, const int32_t* m) {
  Thing& t = things[slot];
  if (m[mdef::waitRowOrScroll] == 1) t.vy += levels::scroll.speed;
  // One column serves several uses: 1 to 127 plays a sound, a negative number runs that script,
  // and the go-to and wait codes lie above the sound range, so they are silent.
  int sound = m[mdef::mode];
  if (sound >= 1 && sound <= kHighestSound) audio::playSound(sound, panAt(slot));
  if (sound < 0) levels::runScript(-sound);
  Thing& u = things[slot];
  if (m[mdef::steeringTarget] == mcode::targetShip) {
    // Targets are positions of the thing's corner, so half its size is taken off to bring its
    // centre onto the ship's.
    u.targetX = player::ship.x + player::kShipCentreX - u.halfWidth;
    u.targetY = player::ship.y + player::kShipCentreY - u.halfHeight;
  } else if (m[mdef::steeringTarget] == mcode::targetCentre) {
    u.targetX = kFieldCentreX;
    u.targetY = kFieldCentreY;
  }
  if (m[mdef::rotateVelocity] == 1) u.rotateVelocity = 0;
  if (m[mdef::rotateVelocity] == 2) u.rotateVelocity = 1;
  int group = m[mdef::anchorGroup];
  // An anchor is looked for while the thing has none, and the lowest slot in the group wins; dying
  // things are passed over.
  if (group > 0 && u.anchor == kNoSlot) {
    for (int i = 0; i < kMaxThings; ++i) {
      const Thing& o = things[i];
      if (o.state != ThingState::free && o.state != ThingState::dying && o.group == group) {
        u.anchor = i;
        break;
      }
    }
  }
}

void stopFiring(Thing& t) {
  t.fireDelay = kForever;
  t.firePattern = t.basePattern;
}

void applyGroupTrigger(int code) {
  for (int i = 0; i < kMaxThings; ++i) {
    if (things[i].group == code) firePattern(i, things[i].firePattern);
  }
  // Negative codes go on to stop a group: -12 stops the things in group 12.
  if (code >= 0) return;
  for (Thing& t : things) {
    if (t.group == -code) stopFiring(t);
  }
}

void applyTrigger(int slot, int code) {
  Thing& t = things[slot];
  if (code == 0) return;
  if (code < mcode::triggerGroupLimit) {
    applyGroupTrigger(code);
    return;
  }
  switch (triggerActionOf(code)) {
    case TriggerAction::stopFiring:
      stopFiring(t);
      break;
    case TriggerAction::kill:
      // A thing already dying is removed outright instead of being killed a second time.
      if (t.state == ThingState::dying) {
        removeThing(slot);
      } else {
        killThing(slot);
      }
      break;
    case TriggerAction::terrainOff:
      t.terrainExplosion = 0;
      break;
    case TriggerAction::terrainOn:
      t.terrainExplosion = t.acts[tact::terrainExplosion];
      break;
    case TriggerAction::killInPlane:
      if (t.z > -1.0f && t.z < 1.0f) killThing(slot);
      break;
    case TriggerAction::dodgeShip:
      // Within 56 of the ship in x, each run pushes the thing 1.4 further away on the side it is
      // already on; at exactly the ship's x it stays put.
      if (t.x > player::ship.x - kDodgeRange && t.x < player::ship.x + kDodgeRange) {
        if (t.x > player::ship.x) t.x += kDodgeStep;
        if (t.x < player::ship.x) t.x -= kDodgeStep;
      }
      break;
    case TriggerAction::limitLife:
      t.lifeTimer = kLimitedLife;
      break;
    case TriggerAction::headingOnly:  // the step has ended before its trigger
    case TriggerAction::unlisted:
      break;
  }
}

// Runs one row in a fixed order: timing, velocity, acceleration, heading, effects, firing,
// targets, trigger. The trigger comes last because it may kill or remove the thing the earlier
// parts work on.
void applyStep(int slot, int row) {
  Thing& t = things[slot];
  const int32_t* m = resources::tables.moves[row];
  // A row with keepTimer set changes the motion without disturbing the delay and next row already
  // running.
  if (m[mdef::keepTimer] == 0) {
    t.moveTimer = 0;
    t.moveDelay = stepDelay(m[mdef::delay]);
    t.nextMove = m[mdef::next] == mcode::nextRow ? row + 1 : m[mdef::next];
  }
  if (m[mdef::maxSpeed] != mcode::keep) t.maxSpeed = m[mdef::maxSpeed] * 0.1f;
  int mode = m[mdef::mode];
  if (mode == mcode::gotoMode) {
    applyGoto(t, m);
  } else if (mode == mcode::waitMode) {
    // Until the point is reached, the rest of the row still applies but the velocity is left
    // alone. Once reached, the row named in the column takes over and the remainder of this one is
    // skipped.
    if (waitReached(t, m)) {
      int reached = m[mdef::waitRowOrScroll];
      // The hand-over calls applyStep directly, so nesting does not rise; this separate count is
      // what ends wait rows that hand over to each other.
      if (reached > 0 && reached < resources::kMaxMoves && waitHandOvers < kMaxWaitHandOvers) {
        ++waitHandOvers;
        applyStep(slot, reached);
      }
      return;
    }
  } else {
    applyVelocities(t, m);
  }
  applyAccelerations(t, m);
  applyHeading(t, m);
  if (triggerActionOf(m[mdef::trigger]) == TriggerAction::headingOnly) return;
  applyEffects(slot, m);
  applyFiring(slot, m[mdef::fire]);
  applyTargets(slot, m);
  applyTrigger(slot, m[mdef::trigger]);
}

}  // namespace

// Row 0, rows outside the table and calls nested too deeply are ignored, and the thing keeps its
// current movement.
void setMovePattern(int slot, int row) {
  if (!validSlot(slot) || row < 1 || row >= resources::kMaxMoves || nesting >= kMaxMoveNesting) return;
  // Reset at the outermost call only, so nested calls share one allowance of hand-overs.
  if (nesting == 0) waitHandOvers = 0;
  ++nesting;
  applyStep(slot, row);
  --nesting;
}

void testProximityTrigger(int slot) {
  Thing& t = things[slot];
  if (t.triggerMove == 0) return;
  if (player::ship.state == player::ShipState::absent) {
    // With no ship present, pickups are halted on their current step, upright and without spin;
    // other things are left as they are.
    if (!isPickupType(t.type)) return;
    t.moveTimer = 0;
    t.moveDelay = kForever;
    t.angle = 0.0f;
    t.spin = 0.0f;
    return;
  }
  int size = t.triggerSize;
  // The trigger area is a square of triggerSize centred on the ship: a size of 40 starts 20 before
  // its centre on each axis.
  int x = static_cast<int>(player::ship.x + player::kShipCentreX) - size / 2;
  int y = static_cast<int>(player::ship.y + player::kShipCentreY) - size / 2;
  if (!boxesOverlap(x, y, static_cast<int>(t.x), static_cast<int>(t.y), size, size, 2 * t.halfWidth,
                    2 * t.halfHeight)) {
    return;
  }
  setMovePattern(slot, t.triggerMove);
  // Clearing triggerMove makes the test at the top end later calls; without the one-shot flag the
  // row starts again on each call while the boxes overlap.
  if (things[slot].def[tdef::oneShotTrigger] == 1) things[slot].triggerMove = 0;
}

// Zeroed toggles make each alternating code begin with its first value and the heading counter
// with 0.
void resetMovementState() { toggles = MovementToggles{}; }

// applyStep calls this before group triggers are told apart, so ordinary group numbers such as 12
// arrive here too and come back as unlisted.
TriggerAction triggerActionOf(int32_t column) {
  const TriggerAction action = static_cast<TriggerAction>(column);
  switch (action) {
    case TriggerAction::limitLife:
    case TriggerAction::dodgeShip:
    case TriggerAction::killInPlane:
    case TriggerAction::headingOnly:
    case TriggerAction::terrainOn:
    case TriggerAction::terrainOff:
    case TriggerAction::kill:
    case TriggerAction::stopFiring:
      return action;
    case TriggerAction::unlisted:
      break;
  }
  return TriggerAction::unlisted;
}

}  // namespace things
