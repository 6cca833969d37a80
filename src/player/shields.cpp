// The reflect step (reflect shield, P.circle, absorb attack), the shield wave step and the ship's protection.
#include "player/shields.h"

#include <cmath>
#include <initializer_list>

#include "audio/samples.h"
#include "input/controls.h"
#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/parameters.h"
#include "player/scoring.h"
#include "player/ship.h"
#include "shell/timing.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace player {

// Turns the shield control into a ring or, in Absorb mode, an immediate attack, and runs each ring
// until it shrinks away. reflectStep decides on a launch and launchRing fills waves[0];
// shieldWaveStep then changes the radius each tick and lets the ring slow, reflect or hurt what it
// meets, until the radius reaches 0 and the record is free again. protectShip reads the same
// record to keep the hull up. The latch joins these steps: a launch needs it at 0, and what brings
// it back there depends on the mode.
Shields shields;

namespace {

using things::Thing;

constexpr int kHighestType = 511;
constexpr float kAbsorbReach = 160.0f;  // bullets within this of the ship's centre are cashed in
constexpr int kAbsorbBulletValue = 5;   // x the power gauge
constexpr int kQuarters = 4;
constexpr int kFieldHeight = 300;
constexpr float kPCircleRadius = 112.0f, kPCircleSpeed = 1.0f;
constexpr float kShieldRadius = 24.0f, kShieldSpeed = 5.0f;
constexpr int kPCircleBoost = 100;
constexpr float kPCircleSlowing = 0.02f, kPCircleLateSlowing = 0.001f;
constexpr float kShieldSlowing = 0.08f, kShieldLateSlowing = 0.02f;
constexpr int kBulletDepthRange = 512;
constexpr int kTargetDepthRange = 64;
constexpr int kUnreflectable = 3;  // ThingDef column 4 of bullets that shrink the ring instead
constexpr float kReflectedSpeed = -1.5f;
constexpr int kReflectedLifeBase = 8;  // (8 - skill) x 16 ticks
constexpr int kReflectedLifeStep = 16;
constexpr float kWaveDamage = 0.2f, kDeathModeWaveDamage = 0.3f;

bool held(int control) { return input::controlState[control] != 0; }

int sound(int column) { return playDef(pdef::shipRow, column); }

struct RingBox {
  int x, y, size;
};

// Absorb: bullets near the ship turn into points, every visible target loses a quarter.
void absorbAttack() {
  shields.latch = kAbsorbCooldownSeconds * shell::kLogicRate;
  things::fireControl.ceaseFireTicks = kAbsorbCeaseFireSeconds * shell::kLogicRate;
  audio::playSound(sound(pdef::launchSound), audio::kCentrePan);
  // The limit is tested before the step: from 1.0 the fourth attack reaches exactly 2.0 and later
  // ones leave it there.
  if (shields.absorbMultiplier < kAbsorbMultiplierLimit) shields.absorbMultiplier += kAbsorbMultiplierStep;
  const float centre = ship.x + kShipCentreX;
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    Thing& t = things::things[slot];
    if (t.type < 1 || t.type > kHighestType || t.state != things::ThingState::normal) continue;
    float x = t.x + t.halfWidth;
    if (t.def[tdef::bullet] != 0 && x > centre - kAbsorbReach && x < centre + kAbsorbReach) {
      int value = kAbsorbBulletValue * scoring.powerGauge;
      addScore(value);
      things::showScoreTag(slot, value);
      things::removeThing(slot);
    } else if (t.def[tdef::shootable] != 0 && t.y + t.boxBottom >= 0 && t.y + t.boxTop <= kFieldHeight) {
      // The quarter is of the full hit points, not of what is left: with maxHp 40 each attack
      // takes 10.
      t.hp -= t.maxHp / kQuarters;
      if (t.hp <= 0) things::killThing(slot);
    }
  }
}

void launchRing(GameMode mode) {
  ShieldWave& w = shields.waves[0];
  const bool chain = mode == GameMode::chain;
  // A refusal leaves the latch at 0, so holding the control tries again each tick until the gauge
  // covers the cost.
  if (chain && (scoring.powerGauge < shields.pCircleCost || w.inUse != WaveState::free)) return;
  if (mode <= GameMode::massacre) ++shields.uses;
  if (w.inUse != WaveState::free) return;
  audio::playSound(sound(pdef::launchSound), audio::kCentrePan);
  w.launchX = ship.x + kShipCentreX;
  w.launchY = ship.y + kShipCentreY;
  w.inUse = WaveState::launched;
  if (chain) {
    w.radius = kPCircleRadius;
    w.speed = kPCircleSpeed;
    scoring.powerGauge -= shields.pCircleCost;
    scoring.chainBoost += kPCircleBoost;
  } else {
    w.radius = kShieldRadius;
    w.speed = kShieldSpeed;
    shields.reflectStock -= 1;
    // Integer division rounds the loss down in Death mode: a gauge of 7 drops to 6 there and to 3
    // in the other modes.
    scoring.powerGauge = mode == GameMode::death ? scoring.powerGauge - scoring.powerGauge / kQuarters
                                                 : scoring.powerGauge / 2;
  }
  shields.latch = 1;
}

// An enemy bullet turned into a player shot flying back faster.
void reflectBullet(int slot) {
  Thing& t = things::things[slot];
  t.z = 0.0f;
  for (float* v : {&t.vx, &t.vy, &t.vz, &t.ax, &t.ay, &t.az}) *v *= kReflectedSpeed;
  t.lifeTimer = (kReflectedLifeBase - currentSkill()) * kReflectedLifeStep;
  int type = playDef(pdef::shotTypesRow, pdef::reflectedType);
  things::bindType(t, type);
  if (t.rotateVelocity == 0) {
    t.angle = -t.angle;
    t.spin = -t.spin;
  }
  // A bullet with a predecessor in a linked row is stopped and given a life of 1 instead of flying
  // back. The test has to come before the links are cleared below.
  if (t.linkPrev != things::kNoSlot) {
    t.vx = t.vy = t.ax = t.ay = 0.0f;
    t.lifeTimer = 1;
  }
  t.leader = t.linkPrev = t.linkNext = things::kNoSlot;
  t.fireDelay = things::kForever;
  t.moveDelay = things::kForever;
  things::setFrame(slot, t.def[tdef::referenceFrame]);
}

bool hitBoxMeetsRing(const Thing& t, const RingBox& r, int depthRange) {
  return things::boxesOverlap3D(r.x, r.y, 0, static_cast<int>(t.x + t.boxLeft),
                                static_cast<int>(t.y + t.boxTop), static_cast<int>(t.z), r.size, r.size, 0,
                                t.boxWidth, t.boxHeight, depthRange);
}

// A P.circle slows every bullet inside it to three quarters of its speed.
void slowBullet(Thing& t, const ShieldWave& w) {
  float dx = t.x + t.halfWidth - w.launchX;
  float dy = t.y + t.halfHeight - w.launchY;
  if (std::sqrt(dx * dx + dy * dy) < (t.halfWidth + t.halfHeight) / 2 + w.radius) {
    // The velocity itself stays as it was, so full speed returns outside the ring: with vx 2 the
    // position is pulled back 0.5 each tick, for a net 1.5.
    t.x -= t.vx / 4.0f;
    t.y -= t.vy / 4.0f;
  }
}

void hurtTarget(int slot) {
  Thing& t = things::things[slot];
  if (shell::clock.tickParity == 1) t.flash = 1;
  t.hp -= currentMode() == GameMode::death ? kDeathModeWaveDamage : kWaveDamage;
  if (t.hp > 0) return;
  things::killThing(slot);
  if (t.def[tdef::notCounted] == 0) scoring.hitTargetCount += 1.0f;
}

void actOnThing(int slot, ShieldWave& w, const RingBox& r, bool chain) {
  Thing& t = things::things[slot];
  if (t.def[tdef::bullet] != 0) {
    if (chain) {
      slowBullet(t, w);
    } else if (hitBoxMeetsRing(t, r, kBulletDepthRange)) {
      if (t.def[tdef::fixedTiming] == kUnreflectable) {
        // Each such bullet costs the ring 1 per tick of contact. The box r was made before this
        // and keeps its size until the next tick.
        w.radius -= 1.0f;
      } else {
        reflectBullet(slot);
      }
    }
  }
  const Thing& u = things::things[slot];
  if (u.state == things::ThingState::normal && u.def[tdef::shootable] != 0 &&
      hitBoxMeetsRing(u, r, kTargetDepthRange))
    hurtTarget(slot);
}

void advanceWave(ShieldWave& w) {
  const bool chain = currentMode() == GameMode::chain;
  // Growth turns into shrinking once the speed falls below 0: a reflect ring goes from 24 to about
  // 183 in some 63 ticks and a P.circle from 112 to about 137 in some 50, then both close in at a
  // slowly rising pace.
  w.radius += w.speed;
  if (chain) {
    w.speed -= w.speed > 0 ? kPCircleSlowing : kPCircleLateSlowing;
  } else {
    w.speed -= w.speed > 0 ? kShieldSlowing : kShieldLateSlowing;
  }
  // Leaving here also keeps a box of zero or negative size from being built below.
  if (w.radius <= 0) {
    w.inUse = WaveState::free;
    return;
  }
  // A P.circle stays where it was launched; the other rings move with the ship.
  float cx = chain ? w.launchX : ship.x + kShipCentreX;
  float cy = chain ? w.launchY : ship.y + kShipCentreY;
  RingBox r = {static_cast<int>(cx - w.radius), static_cast<int>(cy - w.radius),
               static_cast<int>(2 * w.radius)};
  for (int slot = 0; slot < things::tableScan.thingLimit && slot < things::kMaxThings; ++slot) {
    if (things::things[slot].state == things::ThingState::normal) actOnThing(slot, w, r, chain);
  }
}

}  // namespace

void reflectStep() {
  const bool pressed = held(input::control::reflectShield);
  const GameMode mode = currentMode();
  // Every mode needs a shield in stock, but only a reflect ring takes one from it: Chain pays from
  // the power gauge and Absorb with the cooldown.
  if (pressed && shields.latch == 0 && shields.reflectStock > 0) {
    if (mode == GameMode::absorb) {
      absorbAttack();
    } else {
      launchRing(mode);
    }
  }
  // Letting go must not clear the latch in Absorb mode, where it holds the cooldown.
  if (mode != GameMode::absorb && !pressed) shields.latch = 0;
}

void shieldWaveStep() {
  for (ShieldWave& w : shields.waves) {
    if (w.inUse != WaveState::free) advanceWave(w);
  }
}

void protectShip() {
  if (ship.hullPoints > 0) return;
  // In Chain mode a ring that is out gives no protection, and it also rules out the stock branch
  // below. That branch restores the hull without spending a shield.
  if (shields.waves[0].inUse != WaveState::free) {
    if (currentMode() != GameMode::chain) ship.hullPoints = kProtectedHull;
  } else if (shields.reflectStock > 0 && currentSkill() <= 1) {
    ship.hullPoints = kProtectedHull;
  }
}

void absorbCountdown() {
  // There is no mode test here, so call it in Absorb mode only: elsewhere it would count down the
  // 1 that marks a launch and allow another while the control is still held.
  if (shields.latch <= 0) return;
  if (--shields.latch == 0) audio::playSound(sound(pdef::absorbReadySound), audio::kCentrePan);
}

void freeShieldWaves() {
  for (ShieldWave& w : shields.waves) w = ShieldWave{0.0f, 0.0f, WaveState::free, 0.0f, 0.0f};
}

bool pCircleActive() { return currentMode() == GameMode::chain && shields.waves[0].inUse != WaveState::free; }

void resetShieldsForNewGame() {
  shields.reflectStock = kShieldStockAtStart;
  shields.uses = 0;
  freeShieldWaves();
}

void resetShieldsForLevel() {
  // An Absorb level opens with the full cooldown, so the mode must be set before this runs. Stock
  // and uses carry over from the level before.
  shields.latch = currentMode() == GameMode::absorb ? kAbsorbCooldownSeconds * shell::kLogicRate : 0;
  shields.pCircleCost = kPCircleCost;
  shields.absorbMultiplier = 1.0f;
  scoring.chainBoost = 0;
  things::fireControl.ceaseFireTicks = 0;
  freeShieldWaves();
}

}  // namespace player
