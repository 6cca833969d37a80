// One bullet of a volley: aim point, muzzle, travel time, speed factors, turn, gate, spawn and heading.
#include "things/bullets.h"

#include <cmath>

#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/ship.h"
#include "resources/sprites.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "shell/trig.h"
#include "things/movement.h"
#include "things/shot_def.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Computes one bullet in a local Bullet, where each step reads what the earlier ones left, then
// lets the gate decide and fills a slot of the thing table from the result. Spin, heading and
// clones are applied to the live record afterwards. The steps before the gate also advance shared
// state, namely the offset cycles and the firing thing's turn accumulator, so a bullet that is
// held back still moves its pattern on. rotateVector leaves its answer in rotationResult, which
// has to be read before the next rotation.
constexpr float kShipAimX = 11.0f;  // the ship point bullets aim at: (ship x + 11, ship y + 16)
constexpr float kShipAimY = 16.0f;
constexpr float kShipCycleX = 9.0f;  // the cycles' second step: ship x + 9, ship y + 15
constexpr float kShipCycleY = 15.0f;
constexpr float kThingPointLift = 3.0f;  // codes 702: the thing's centre less 3
constexpr float kLeadDistance = 120.0f;  // code 703
constexpr float kLeadLeftLimit = 4.0f;
constexpr float kLeadRightLimit = 369.0f;
constexpr int kAimGroup = 15;  // code 715
constexpr float kNoGroupX = 200.0f;
constexpr float kDirectTenths = 10.0f;
constexpr int kFastestTravel = 10;  // travel times below 10 count as 10
constexpr float kTravelHundredths = 0.01f;
constexpr int kScaledSpeedSkills = 5;
constexpr float kManiacSpeed = 1.4f;
constexpr float kDeathSpeedUp = 1.75f;
constexpr float kDeathSpeedCap = 1.6f;
constexpr int kCycleSteps = 3;
constexpr float kTurnAddition = 10.0f;
constexpr int kDoubledTurnSkill = 3;  // at skill 3 and below the bullet turns twice as far
constexpr float kFieldMargin = 8.0f;
constexpr float kVisibleWidth = 280.0f;
constexpr float kFieldBottom = 300.0f;
constexpr float kBearingScale = 40.74367f;  // 256ths of a turn per radian
constexpr float kQuarterTurn = 64.0f;
constexpr float kHeadingLead = 16.0f;  // code 998: the point 16 steps along the velocity
constexpr int kOwnFireReload = 8;      // bullets that fire a row of their own reload after 8 ticks

struct Bullet {
  float bw, bh;      // half size of the frame that sizes it
  float ax, ay;      // aim point, or velocity in direct mode
  float mx, my, z0;  // start
  float vx, vy, vz;
  float u;  // the turn
};

const int32_t* frameRow(int f) {
  return resources::tables.frames[f >= 0 && f < resources::kMaxFrames ? f : 0];
}

int bulletTypeRow(int type) { return type >= 0 && type < resources::kMaxThingTypes ? type : 0; }

// The frame that sizes the bullet, and the frame it starts on.
int sizingFrame(const int32_t* s) {
  // A negative cell names the frame directly, -57 meaning frame 57; zero or above leaves the
  // choice to the bullet type.
  int f = s[shotdef::bulletFrame];
  return f < 0 ? -f
               : resources::tables.thingTypes[bulletTypeRow(s[shotdef::bulletType])][tdef::referenceFrame];
}

int startFrame(const int32_t* s) {
  int f = s[shotdef::bulletFrame];
  return f < 0 ? -f
               : resources::tables.thingActions[bulletTypeRow(s[shotdef::bulletType])][tact::defaultFrame];
}

bool directMode(const int32_t* s) { return s[shotdef::directMode] == 1; }

// The first match in table order wins, so of several such things the one in the lowest slot is the
// target.
float group15CentreX() {
  for (const Thing& t : things) {
    if (t.state == ThingState::normal && t.group == kAimGroup) return t.x + t.halfWidth;
  }
  return kNoGroupX;
}

// The limits test the ship's own x, not the aim x. A ship at 100 banking right, with a bullet half
// width of 4, moves the aim from 107 to 227.
float shipLeadX(float x) {
  if (player::ship.state == player::ShipState::bankingLeft && player::ship.x > kLeadLeftLimit)
    return x - kLeadDistance;
  if (player::ship.state == player::ShipState::bankingRight && player::ship.x < kLeadRightLimit)
    return x + kLeadDistance;
  return x;
}

// Step 1 and the x and y codes of step 2.
void aimPoint(Bullet& b, const Thing& t, const int32_t* s) {
  int cx = s[shotdef::aimX];
  int cy = s[shotdef::aimY];
  // In direct mode the cells are a velocity in tenths, 25 giving 2.5; otherwise they are a point,
  // less half the bullet so that its centre lands there. The codes below replace either kind.
  if (directMode(s)) {
    b.ax = cx * 0.1f;
    b.ay = cy == shotcode::directScrollSpeed ? levels::scroll.speed : cy * 0.1f;
  } else {
    b.ax = cx - b.bw;
    b.ay = cy - b.bh;
  }
  float shipPointX = player::ship.x + kShipAimX - b.bw;
  switch (cx) {
    case shotcode::atShip:
    case shotcode::atShipToo:
      b.ax = shipPointX;
      break;
    case shotcode::atShipLessOffset:
      // Integer division, so an offset of 5 takes off 2. Together with cycleOffsets an offset of
      // 40 swings the aim: 20 to the left here, and 20 to the right once the cycle's first step
      // adds 40.
      b.ax = shipPointX - s[shotdef::offsetX] / 2;
      break;
    case shotcode::atThing:
      b.ax = t.x + t.halfWidth - kThingPointLift;
      break;
    case shotcode::aheadOfShip:
      b.ax = shipLeadX(shipPointX);
      break;
    case shotcode::atGroup15:
      b.ax = group15CentreX();
      break;
    default:
      break;
  }
  float shipPointY = player::ship.y + kShipAimY - b.bh;
  if (cy == shotcode::atShip || cy == shotcode::atShipToo) b.ay = shipPointY;
  if (cy == shotcode::atShipLessOffset) b.ay = shipPointY - s[shotdef::offsetY] / 2;
  if (cy == shotcode::atThing) b.ay = t.y + t.halfHeight - kThingPointLift;
}

// Step 3: the shared three-step cycles of the alternating offsets.
void cycleOffsets(Bullet& b, const int32_t* s) {
  bool direct = directMode(s);
  float d = direct ? kDirectTenths : 1.0f;
  // Step 0 adds the offset, step 1 aims at the ship (in direct mode it zeroes the component) and
  // step 2 keeps the aim point. A zero cell leaves the counter alone. Things that fire in between
  // move each other's step, because the counter is shared.
  if (s[shotdef::offsetX] != 0) {
    if (shotState.cycleX == 0) b.ax += s[shotdef::offsetX] / d;
    if (shotState.cycleX == 1) b.ax = direct ? 0.0f : player::ship.x + kShipCycleX;
    shotState.cycleX = (shotState.cycleX + 1) % kCycleSteps;
  }
  if (s[shotdef::offsetY] != 0) {
    if (shotState.cycleY == 0) b.ay += s[shotdef::offsetY] / d;
    if (shotState.cycleY == 1) b.ay = direct ? 0.0f : player::ship.y + kShipCycleY;
    shotState.cycleY = (shotState.cycleY + 1) % kCycleSteps;
  }
}

// Step 4: where the bullet starts.
void muzzle(Bullet& b, int slot, const int32_t* s) {
  const Thing& t = things[slot];
  int mxCell = s[shotdef::muzzleX];
  int myCell = s[shotdef::muzzleY];
  b.mx = t.x + (mxCell == shotcode::centre ? t.halfWidth : mxCell) - b.bw;
  b.my = t.y + (myCell == shotcode::centre ? t.halfHeight : myCell) - b.bh;
  int originX = t.acts[tact::shotOriginX];
  int originY = t.acts[tact::shotOriginY];
  // One non-zero origin cell replaces both coordinates, and the bullet's half size is not taken
  // off here.
  if (originX != 0 || originY != 0) {
    b.mx = t.x + originX;
    b.my = t.y + originY;
  }
  int turning = s[shotdef::muzzleTurning];
  // Mirrors the muzzle of a flipped thing: with a sprite 40 wide, cell 10 moves by 40 - 20 + 4 =
  // 24 and ends at 34. A centred muzzle needs no mirroring.
  if (t.flip == 1 && turning == 0 && mxCell != shotcode::centre) b.mx += spriteWidthOf(slot) - 2 * mxCell + 4;
  if (turning > 0) {
    // The bullet's centre is what turns about the thing's centre, so the half size is added before
    // the rotation and taken off after it.
    rotateVector(b.mx - t.x + b.bw - t.halfWidth, b.my - t.y + b.bh - t.halfHeight, t.angle);
    b.mx = t.x + t.halfWidth + rotationResult.x - b.bw;
    b.my = t.y + t.halfHeight + rotationResult.y - b.bh;
  }
  int zCell = s[shotdef::aimZ];
  bool atThingZ = directMode(s) ? zCell * 0.1f == shotcode::startAtThingZ : zCell == shotcode::startAtThingZ;
  b.z0 = atThingZ ? t.z : 0.0f;
}

// Steps 5 and 6: the velocity from the travel time, or the direct velocity.
void velocity(Bullet& b, const Thing& t, const Volley& v, int k) {
  const int32_t* s = v.s;
  if (directMode(s)) {
    b.vx = b.ax;
    b.vy = b.ay;
    b.vz = 0.0f;
    return;
  }
  float travel =
      static_cast<float>(s[shotdef::travelTime] != 0 ? s[shotdef::travelTime] : t.def[tdef::travelTime]);
  travel += v.speedBonus;
  travel += t.patternSpin;
  int perBullet = s[shotdef::travelTimePerBullet];
  // Above tenthsPerBullet the excess counts in tenths: 5 over it adds 0.5 per bullet, so 2 for
  // bullet 4. Otherwise the cell counts in whole units.
  if (perBullet > shotcode::tenthsPerBullet) {
    travel += (perBullet - shotcode::tenthsPerBullet) * 0.1f * k;
  } else {
    travel += static_cast<float>(perBullet * k);
  }
  float dx = b.ax - b.mx;
  float dy = b.ay - b.my;
  // Dividing by the summed distances makes |vx| + |vy| + |vz| equal 100 / travel however far the
  // target is. With dx 30, dy 40, z0 0 and travel 50, q is 35 and the velocity about (0.86, 1.14),
  // which sums to 2. A larger travel time therefore means a slower bullet.
  float q = (std::fabs(b.z0) + std::fabs(dy) + std::fabs(dx)) *
            (travel > kFastestTravel ? travel : kFastestTravel) * kTravelHundredths;
  // Happens when the bullet starts on its aim point at z 0: it gets no velocity, where a division
  // by zero would give NaN.
  if (q == 0.0f) q = 1.0f;
  b.vx = dx / q;
  b.vy = dy / q;
  b.vz = -b.z0 / q;
}

void scaleVelocity(Bullet& b, float f) {
  b.vx *= f;
  b.vy *= f;
  b.vz *= f;
}

// Step 7: skill and mode speed factors.
void speedFactors(Bullet& b) {
  int skill = currentSkill();
  if (skill < kScaledSpeedSkills) scaleVelocity(b, skill * 0.05f + 0.75f);
  if (currentMode() == GameMode::maniac) scaleVelocity(b, kManiacSpeed);
  if (currentMode() == GameMode::death) {
    // kDeathSpeedCap is both the threshold and the factor, not a limit on the result. A velocity
    // of (1, 1) averages 1.75 after the speed-up, so it is scaled by 1.6; (1, 0.5) averages about
    // 1.31 and gets the full 1.75.
    bool fast = (std::fabs(b.vy * kDeathSpeedUp) + std::fabs(b.vx * kDeathSpeedUp)) * 0.5f >= kDeathSpeedCap;
    scaleVelocity(b, fast ? kDeathSpeedCap : kDeathSpeedUp);
  }
}

float repeatTurn(int code, int r, Thing& t, float u) {
  switch (code) {
    case shotcode::turnPlus2R:
      return u + 2 * r;
    case shotcode::turnPlus4R:
      return u + 4 * r;
    case shotcode::turnPlus8R:
      return u + 8 * r;
    case shotcode::turnMinus4R:
      return u - 4 * r;
    case shotcode::turnMinus2R:
      return u - 2 * r;
    case shotcode::turnMinus16R:
      // u already contains the old accumulator, so this reset first shows in the next bullet.
      if (r % 2 == 0) t.patternTurn = 0.0f;
      return u - 16 * r;
    default:
      return u;
  }
}

// The turn accumulator's growth after each bullet.
void growTurn(Thing& t, int step, int extraBullets) {
  // With a single bullet the per-bullet steps divide by 1: by 0 they made the turn infinite.
  float divisor = static_cast<float>(extraBullets != 0 ? extraBullets : 1);
  // The first three codes do their work in turn() and add no growth. The divided steps share out a
  // fixed amount: -2 over 4 extra bullets is -0.5 per bullet.
  switch (step) {
    case shotcode::turnAddTen:
    case shotcode::turnNegate:
    case shotcode::turnCancel:
      return;
    case shotcode::turnOnePerBullet:
      t.patternTurn += 1.0f / divisor;
      return;
    case shotcode::turnMinusTwoPerBullet:
      t.patternTurn += -2.0f / divisor;
      return;
    case shotcode::turnMinusThreePerBullet:
      t.patternTurn += -3.0f / divisor;
      return;
    default:
      t.patternTurn += step;
  }
}

// Step 8: the bullet's turn and the accumulator.
void turn(Bullet& b, Thing& t, const int32_t* s, int k) {
  int step = s[shotdef::turnStep];
  if (step == shotcode::turnAddTen) t.patternTurn += kTurnAddition;
  if (step == shotcode::turnNegate) t.patternTurn = -t.patternTurn;
  // Accumulator 10, base 5 and 8 per bullet turn bullet 2 by 31. The step codes then adjust this
  // sum, and repeatTurn comes after them, so its term counts even under turnNone.
  float u = t.patternTurn + s[shotdef::baseTurn] + s[shotdef::turnPerBullet] * k;
  if (s[shotdef::muzzleTurning] == shotcode::turnWithThing) u += t.angle;
  if (step == shotcode::turnCancel) u -= t.patternTurn;
  if (step == shotcode::turnNone) u = 0.0f;
  if (step == shotcode::turnReversed) u = -u;
  u = repeatTurn(s[shotdef::soundOrModifier], t.fireRepeats, t, u);
  if (u != 0.0f) {
    // The doubling reaches only the velocity: b.u keeps the single turn, which headingAimPoint
    // uses later.
    rotateVector(b.vx, b.vy, currentSkill() <= kDoubledTurnSkill ? 2.0f * u : u);
    b.vx = rotationResult.x;
    b.vy = rotationResult.y;
  }
  if (step == shotcode::turnNegate) t.patternTurn = -t.patternTurn;
  growTurn(t, step, s[shotdef::extraBullets]);
  b.u = u;
}

// Step 9: whether the bullet is made at all.
bool passesGate(const Bullet& b, const Thing& t, const int32_t* s) {
  ++fireControl.thinningCount;
  if (s[shotdef::bulletType] == 0) return false;
  // The window follows the sideways view: with a viewOffset of 40, a muzzle x from 32 to 320
  // passes.
  float view = static_cast<float>(player::ship.viewOffset);
  if (b.mx < view - kFieldMargin || b.mx > view + kVisibleWidth || b.my < -kFieldMargin ||
      b.my > kFieldBottom)
    return false;
  if (player::ship.state == player::ShipState::absent || player::ship.invulnerabilityTimer > 0) return false;
  int thinning = s[shotdef::speedAlternation];
  // Only negative cells thin the fire: -3 lets repeats 0, 3, 6 and so on through. Testing the sign
  // first keeps a zero cell out of the remainder.
  if (thinning < 0 && t.fireRepeats % thinning != 0) return false;
  return fireControl.ceaseFireTicks <= 0;
}

float alternateSpin() {
  float spin = shotState.spinToggle == 0 ? -kAlternateSpin : kAlternateSpin;
  shotState.spinToggle = shotState.spinToggle == 0 ? 1 : 0;
  return spin;
}

// Hands out the value before stepping it, and the limit is still used: 0, 8 and so on to 256, then
// 0 again.
float headingCounter() {
  int value = shotState.headingCounter;
  shotState.headingCounter += kHeadingCounterStep;
  if (shotState.headingCounter > kHeadingCounterLimit) shotState.headingCounter = 0;
  return static_cast<float>(value);
}

// Heading code 892: the centre of the first live thing of the group other than the firing thing.
bool groupCentre(int group, int firer, float& px, float& py) {
  // px and py stay untouched when nothing matches; heading relies on that for its fallback.
  for (int i = 0; i < kMaxThings; ++i) {
    const Thing& o = things[i];
    if (i == firer || o.state == ThingState::free || o.group != group) continue;
    px = o.x + o.halfWidth;
    py = o.y + o.halfHeight;
    return true;
  }
  return false;
}

// The arc sine spans -64 to 64, and the quarter turn shifts it so that straight down is 0. A point
// level with the bullet gives -64 when the ship is to the right and 64 when it is to the left. At
// distance 0, dy is 0 too and replaces the quotient, which would be NaN.
float headingTowards(const Thing& bullet, float px, float py) {
  float dx = px - bullet.x;
  float dy = py - bullet.y;
  float d = std::sqrt(dx * dx + dy * dy);
  float a = shell::asinFloat(d == 0.0f ? dy : dy / d) * kBearingScale;
  // The side is taken from the ship, whatever the point: kept as the game has always turned its bullets.
  return player::ship.x >= bullet.x ? a - kQuarterTurn : kQuarterTurn - a;
}

// Step 12.
float heading(const Bullet& b, const Thing& t, const Volley& v, const Thing& bullet) {
  int code = v.s[shotdef::bulletHeading];
  // Set before the switch because headingVelocity uses it unchanged. It reads the spawned record,
  // so a flipped direct shot points the way it flies.
  float px = bullet.x + kHeadingLead * bullet.vx;
  float py = bullet.y + kHeadingLead * bullet.vy;
  switch (code) {
    case shotcode::headingCounter:
      return headingCounter();
    case shotcode::headingThing:
      return t.angle;
    case shotcode::headingThingLeft:
      return t.angle - kQuarterTurn;
    case shotcode::headingThingRight:
      return t.angle + kQuarterTurn;
    case shotcode::headingShip:
      px = player::ship.x + player::kShipCentreX;
      py = player::ship.y + player::kShipCentreY;
      break;
    case shotcode::headingAimPoint:
      rotateVector(b.ax, b.ay, b.u);
      px = rotationResult.x;
      py = rotationResult.y;
      break;
    // The group number is the negated muzzleTurning cell, the same negative cell that spawnBullet
    // takes as the bullet's own fire pattern.
    case shotcode::headingGroup:
      // No thing of the group: the bullet points along its velocity, as code 998 does.
      groupCentre(-v.s[shotdef::muzzleTurning], v.slot, px, py);
      break;
    case shotcode::headingVelocity:
      break;
    default:
      return static_cast<float>(code);
  }
  return headingTowards(bullet, px, py);
}

// Step 10, the spawn and the bullet's own firing, life, hit points and movement.
void spawnBullet(int slot, const Bullet& b, const Volley& v) {
  const int32_t* s = v.s;
  spawnThing(slot, b.mx, b.my, b.z0, b.vx, b.vy, b.vz, 0, s[shotdef::bulletType], ThingState::normal,
             startFrame(s), 1);
  Thing& n = things[slot];
  // Aimed bullets need no mirroring, as their velocity already runs from the mirrored muzzle to
  // the target.
  if (directMode(s) && things[v.slot].flip == 1) n.vx = -n.vx;
  int own = s[shotdef::muzzleTurning];
  if (own < 0) {
    n.basePattern = n.firePattern = -own;
    n.reloadDelay = kOwnFireReload;
    n.fireTimer = 0;
    n.fireDelay = 1;
    n.fireRepeats = 0;
  }
  int life = s[shotdef::bulletLife];
  // One column with two meanings: -200 is a life of 200, while zero or above goes to
  // rotateVelocity.
  if (life < 0) {
    n.lifeTimer = -life;
  } else {
    n.rotateVelocity = life;
  }
  if (s[shotdef::soundOrModifier] < 0) n.hp = static_cast<float>(-s[shotdef::soundOrModifier]);
  if (s[shotdef::movement] > 0) setMovePattern(slot, s[shotdef::movement]);
}

}  // namespace

int spriteWidthOf(int slot) {
  const Thing& t = things[slot];
  int width = 0;
  int height = 0;
  if (resources::spriteSize(t.sprite, &width, &height)) return width;
  return 2 * t.halfWidth;
}

void fireBullet(const Volley& v, int k) {
  const int32_t* s = v.s;
  Thing& t = things[v.slot];
  Bullet b{};
  const int32_t* f = frameRow(sizingFrame(s));
  b.bw = static_cast<float>(f[resources::frame::halfWidth]);
  b.bh = static_cast<float>(f[resources::frame::halfHeight]);
  aimPoint(b, t, s);
  cycleOffsets(b, s);
  muzzle(b, v.slot, s);
  velocity(b, t, v, k);
  speedFactors(b);
  turn(b, t, s, k);
  if (!passesGate(b, t, s)) return;
  int slot = allocateThingQuiet();
  // The quiet allocator may offer the firing thing itself when the table is full.
  if (slot == kNoSlot || slot == v.slot) return;
  spawnBullet(slot, b, v);
  if (!isLive(slot)) return;
  Thing& n = things[slot];
  // Any other cell is in tenths. The spin toggle and the heading counter advance only for spawned
  // bullets, unlike the offset cycles.
  n.spin =
      s[shotdef::bulletSpin] == shotcode::alternateSpin ? alternateSpin() : s[shotdef::bulletSpin] * 0.1f;
  n.angle = heading(b, things[v.slot], v, n);
  if (n.spin != 0.0f && n.rotateVelocity != 0) n.lifeTimer = kBulletLife;
  // Clones come last because they copy the whole record, spin and heading included. Both calls
  // start from this same bullet, so mode clones do not multiply the modifier's clones.
  if (s[shotdef::soundOrModifier] >= shotcode::firstModifier)
    applyCloneModifier(v, slot, s[shotdef::soundOrModifier]);
  makeModeClones(v, slot);
}

}  // namespace things
