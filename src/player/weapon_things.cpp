// The per-thing steps of the current weapon's standing things: the bots trailing and firing in turn, the
// cannon turret's swing and recoil, the implosion sphere closing in on its target and letting go.
#include "audio/samples.h"
#include "input/controls.h"
#include "player/parameters.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/lifecycle.h"
#include "things/particles.h"
#include "things/thing.h"

namespace player {

namespace {

using things::Thing;

constexpr int kBotVolleyTurns = 4;  // each bot fires every 4 x reload ticks, one after the other
// Subtracted from the bot's z, so a shot lies at a slightly smaller depth than the bot that fired
// it.
constexpr float kBotShotDepth = 0.1f;
constexpr float kBotShotSpeed = -3.5f;
constexpr float kBotShotSpin = 16.0f;
constexpr float kBotSteering = 0.9f;
constexpr float kBotMaxSpeed = 2.3f;
constexpr float kTurretLimit = 25.0f;
constexpr float kTurretFastTurn = 3.5f, kTurretSlowTurn = 1.0f, kTurretReturn = 2.0f;
constexpr int kTurretRecoilDivisor = 11;
constexpr int kTurretNoseX = 6, kTurretNoseY = -21;
constexpr float kImplosionHp = 99999.0f;
constexpr int kSphereReach = 20;  // the sphere swallows shots within this of its box
constexpr int kSphereSize = 256;
constexpr double kSphereTargetShare = 0.4;
constexpr int kChargePerStep = 15;
constexpr int kSphereShrinkSteps = 6;
constexpr double kSphereBoxInset = 0.2127659574468085;
constexpr int kParkedBox = 128;
constexpr int kParkedHalfWidth = 12, kParkedHalfHeight = 16;
constexpr float kSphereParkingY = -1024.0f;
constexpr int kSphereEffectPeriod = 38;
constexpr int kSphereSoundQuieter = 72;
constexpr int kFieldWidth = 280;
constexpr int kAngleSteps = 256;

Thing& thingAt(int slot) { return things::things[slot]; }

bool held(int control) { return input::controlState[control] != 0; }

// The balance moves one step for every four pixels between the sound and the ship: a thing 40
// pixels to the right of ship.x plays at the centre value plus 10.
int panFrom(float x) { return static_cast<int>(audio::kCentrePan + (x - ship.x) / 4.0f); }

// spawnBots starts bot i with a timer of i times the reload. With a reload of 10 the limit is 40,
// so the bot starting at 30 is due after 10 steps and the one starting at 0 after 40.
void botStep(int slot, const WeaponRecord& w) {
  Thing& bot = thingAt(slot);
  // A bot never changes frame, so its frame timer counts its turn. The test
  // is "at or past" so a reload lowered after the bots were placed (Massacre)
  // cannot leave a bot counting past its turn for good.
  if (++bot.frameTimer >= kBotVolleyTurns * w.reload) {
    // The turn is used up even when fire is not held, which keeps the bots evenly staggered for
    // the next time it is.
    bot.frameTimer = 0;
    if (held(input::control::fire) && ship.state != ShipState::absent) {
      const float x = bot.x, y = bot.y, z = bot.z, pan = bot.x + bot.halfWidth;
      int shot = spawnShipShot(w.typeB, x + 3, y, 0, kBotShotSpeed);
      thingAt(shot).z = z - kBotShotDepth;
      thingAt(shot).spin = kBotShotSpin;
      // The shot leaves on either parity but is heard on even ticks only, which thins out the
      // sound.
      if (shell::clock.tickParity == 0) audio::playSound(w.sound, panFrom(pan));
    }
  }
  Thing& b = thingAt(slot);
  // Every bot gets the same target beside the ship, whatever corner it started from. The position
  // is not changed here; only the target and the steering limits are set.
  b.targetX = ship.x + 8;
  b.targetY = ship.y + 12;
  b.ax = b.ay = kBotSteering;
  b.maxSpeed = kBotMaxSpeed;
}

// Turning back towards the middle is fast and turning further out is slow: holding left from 10
// gives 6.5, 3, -0.5, then -1.5. The limit is tested before the step, so 24.5 may still become
// 25.5. Left wins when both controls are held.
void turnTurret(float& a) {
  if (held(input::control::left)) {
    if (a > -kTurretLimit) a -= a > 0 ? kTurretFastTurn : kTurretSlowTurn;
  } else if (held(input::control::right)) {
    if (a < kTurretLimit) a += a >= 0 ? kTurretSlowTurn : kTurretFastTurn;
  } else if (a > 0) {
    a -= kTurretReturn;
    // Coming back from the right stops at straight ahead: 1 less 2 would give -1 and becomes 0.
    if (a < 0) a = 0;
  } else if (a < 0) {
    a += kTurretReturn;
  }
}

// The slot number alone proves nothing, because switchWeaponOff leaves it in the record after
// removing the sphere and another thing may take the slot; hence the type test.
bool sphereAlive(const WeaponRecord& w) {
  int s = w.standingSlot;
  return things::validSlot(s) && things::isLive(s) && thingAt(s).type == w.typeB;
}

// Runs on each step without a target, so the waiting sphere keeps the ship's x while staying far
// above the field.
void parkSphere(Thing& s) {
  s.x = ship.x;
  s.y = kSphereParkingY;
  s.z = 0.0f;
  s.vx = s.vy = s.vz = 0.0f;
  s.weaponCounter = 0;
  s.boxLeft = s.boxTop = 0;
  s.boxRight = s.boxBottom = s.boxWidth = s.boxHeight = kParkedBox;
  s.halfWidth = kParkedHalfWidth;
  s.halfHeight = kParkedHalfHeight;
}

// The sphere lets go: the target settles, the shots above the sphere go, the sphere parks.
void releaseSphere(int sphereSlot, const WeaponRecord& w) {
  Thing& s = thingAt(sphereSlot);
  if (things::validSlot(s.leader)) {
    Thing& target = thingAt(s.leader);
    target.x += target.weaponCounter / 2;
    target.y += target.weaponCounter / 2;
    // Cleared once it has been added to the position, so a second release cannot shift the target
    // again.
    target.weaponCounter = 0;
  }
  // A sphere that has closed in is square, so its half width also reaches down to its middle. This
  // must be read before y is set to the parking height below.
  const float line = s.y + s.halfWidth;
  for (int slot = 0; slot < things::kMaxThings && w.typeA > 0; ++slot) {
    if (things::isLive(slot) && thingAt(slot).type == w.typeA && thingAt(slot).y < line)
      things::removeThing(slot);
  }
  // Without a leader the next sphereStep takes the parking branch and resets the remaining fields.
  s.leader = things::kNoSlot;
  s.y = kSphereParkingY;
  s.boxRight = s.boxBottom = kParkedBox;
}

// The sphere sized and centred on its target, a little smaller as the charge grows.
int closeInOnTarget(Thing& s, const Thing& target, const WeaponRecord& w) {
  // A target with a 50 by 50 box and half sizes of 25 gives 150 x 0.4 = 60. A charge of 149 takes
  // off 10, leaving a size of 50 plus a random 0 to 7.
  const int a = static_cast<int>((target.boxWidth + target.boxHeight + target.halfWidth + target.halfHeight) *
                                 kSphereTargetShare);
  const int b = (w.charge + 1) / kChargePerStep;
  int bonus = a - b - kSphereSize;
  int d = (a - b) / kSphereShrinkSteps;
  // Keeps the remainder below from dividing by zero when the target is small.
  if (d < 1) d = 1;
  const int r = shell::nextRandomValue(shell::kFirstCursor);
  bonus += r % d;
  // Zero is the counter of a parked sphere, so a size of exactly 256 becomes 255.
  if (bonus == 0) bonus = -1;
  s.weaponCounter = bonus;
  const int j = bonus + kSphereSize;
  // The counter is the size less 256, so these terms put the middle of the sized sphere on the
  // middle of the target's box.
  s.x = (target.boxRight + target.boxLeft) / 2 - bonus / 2 + target.x - kSphereSize / 2;
  s.y = (target.boxBottom + target.boxTop) / 2 - bonus / 2 + target.y - kSphereSize / 2;
  s.z = target.z;
  const int turn = shell::nextRandomValue(shell::kFirstCursor);
  s.angle = static_cast<float>(turn % kAngleSteps);
  // A size of 100 gives an inset of 21: the box runs from 21 to 79 and is 58 wide.
  const int inset = static_cast<int>(j * kSphereBoxInset);
  s.boxLeft = s.boxTop = inset;
  s.boxRight = s.boxBottom = j - inset;
  s.boxWidth = s.boxHeight = j - 2 * inset;
  s.halfWidth = s.halfHeight = j / 2;
  return j;
}

void sphereEffects(const Thing& target) {
  const WeaponRecord& w = weaponRecord(Weapon::implosion);
  audio::playSoundQuieter(w.sound, panFrom(target.x + target.halfWidth), kSphereSoundQuieter);
  things::burstShrapnel(static_cast<int>(target.x + target.halfWidth),
                        static_cast<int>(target.y + target.halfHeight), static_cast<int>(target.z),
                        playDef(pdef::shotTypesRow, pdef::implosionShrapnel), 0);
}

void sphereStep(int slot, WeaponRecord& w) {
  Thing& s = thingAt(slot);
  if (!things::validSlot(s.leader)) {
    parkSphere(s);
    return;
  }
  const Thing& target = thingAt(s.leader);
  const int size = closeInOnTarget(s, target, w);
  w.charge -= 1;
  if (shell::clock.logicTickCounter % kSphereEffectPeriod == 0) sphereEffects(target);
  // The hold ends when the charge is spent or the sphere has left the visible window. At view
  // offset 60 and size 50 that means x below 10 or above 340.
  if (w.charge <= 0 || s.x < ship.viewOffset - size || s.x > ship.viewOffset + kFieldWidth)
    releaseSphere(slot, w);
}

// An implosion shot that reaches the sphere while it holds a target feeds its charge.
void implosionShotStep(int slot, WeaponRecord& w) {
  if (shell::clock.tickParity != 0 || !sphereAlive(w)) return;
  const Thing& s = thingAt(w.standingSlot);
  // A parked sphere takes no shots, so charge is gained only during a hold.
  if (s.leader == things::kNoSlot) return;
  const Thing& shot = thingAt(slot);
  if (things::boxesOverlap(static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(shot.x),
                           static_cast<int>(shot.y), s.boxRight + kSphereReach, s.boxBottom + kSphereReach,
                           shot.boxRight, shot.boxBottom)) {
    things::removeThing(slot);
    // sphereStep spends one charge per step, so each shot swallowed prolongs the hold by the
    // weapon's reload in steps.
    w.charge += w.reload;
  }
}

void implosionStep(int slot, WeaponRecord& w) {
  thingAt(slot).hp = kImplosionHp;
  if (!sphereAlive(w)) {
    // Off then on clears leftover spheres and spawns a new parked one. That can remove the very
    // thing being stepped, hence the live test after it.
    switchWeaponOff(weaponNumber(Weapon::implosion));
    switchWeaponOn(weaponNumber(Weapon::implosion));
    if (!things::isLive(slot)) return;
  }
  if (thingAt(slot).type == w.typeA) implosionShotStep(slot, w);
  // Tested again because implosionShotStep may just have removed this slot.
  if (things::isLive(slot) && thingAt(slot).type == w.typeB) sphereStep(slot, w);
}

}  // namespace

// At angle 0 the half sizes cancel out, leaving ship.x + 6 and ship.y - 21 plus the recoil. A
// cooldown of 33 pushes the turret 3 pixels back along its own axis, and the push fades as the
// cooldown falls.
void placeTurret(int slot) {
  if (!things::validSlot(slot)) return;
  Thing& t = thingAt(slot);
  const WeaponRecord& w = weaponRecord(Weapon::vCannon);
  things::rotateVector(static_cast<float>(kTurretNoseX - t.halfWidth),
                       static_cast<float>(w.cooldown / kTurretRecoilDivisor - t.halfHeight + kTurretNoseY),
                       t.angle);
  t.x = ship.x + t.halfWidth + things::rotationResult.x;
  t.y = ship.y + t.halfHeight + things::rotationResult.y;
}

void runWeaponRoutine(int slot) {
  if (!isWeaponNumber(loadout.current)) return;
  WeaponRecord& w = loadout.weapons[loadout.current];
  const int type = thingAt(slot).type;
  // Only things of the current weapon's two types are stepped; shots left over from the other
  // weapon pass through untouched.
  if (type != w.typeA && type != w.typeB) return;
  switch (weaponAt(loadout.current)) {
    case Weapon::bots:
      if (type == w.typeA) botStep(slot, w);
      break;
    case Weapon::vCannon:
      if (type == w.typeB) {
        // The angle comes first because placeTurret derives the position from it.
        turnTurret(thingAt(slot).angle);
        placeTurret(slot);
      }
      break;
    case Weapon::implosion:
      implosionStep(slot, w);
      break;
    case Weapon::sLaser:
    case Weapon::missiles:
    case Weapon::plasma:
      break;  // their shots have no weapon routine
  }
}

void releaseImplosionTarget(int slot) {
  const WeaponRecord& w = weaponRecord(Weapon::implosion);
  // Does not ask which weapon is current: the sphere's own slot and leader decide.
  if (w.typeB <= 0 || !sphereAlive(w)) return;
  if (thingAt(w.standingSlot).leader == slot) releaseSphere(w.standingSlot, w);
}

}  // namespace player
