// updateThings and its steps: runThingTimers, moveThing, the damage stage and the per-tick tests.
#include "things/update.h"

#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/weapons.h"
#include "shell/timing.h"
#include "things/collisions.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/links.h"
#include "things/movement.h"
#include "things/offscreen.h"
#include "things/shots.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

constexpr double kSteeringThreshold = 0.8;
constexpr int kAngleWrap = 2048;
constexpr int kEveryTickProjectile = 2;

// Two delay values are codes, so they never count as literal ticks; any other value passes through
// unchanged.
int reloadTicks(int reloadDelay) {
  if (reloadDelay == kReloadLongCode) return kReloadLong;
  if (reloadDelay == kReloadNeverCode) return kLongDelay;
  return reloadDelay;
}

// Only a thing with no fire pattern asks for massacreHalving; the reload after a burst keeps its
// full delay. The halving is in whole ticks, so 25 becomes 12.
void startReload(Thing& t, bool massacreHalving) {
  t.fireTimer = 0;
  t.fireDelay = reloadTicks(t.reloadDelay);
  // A queued pattern serves one reload: it is taken here and cleared below, so the following
  // reload falls back to basePattern.
  t.firePattern = t.queuedPattern != 0 ? t.queuedPattern : t.basePattern;
  if (massacreHalving && currentMode() == GameMode::massacre && t.def[tdef::fixedTiming] != 0)
    t.fireDelay /= 2;
  t.patternTurn = 0.0f;
  t.patternSpin = 0;
  t.queuedPattern = 0;
}

void runFireTimer(int slot) {
  Thing& t = things[slot];
  if (t.fireDelay == kForever) return;
  // The test is for equality, so the pattern fires on the one tick where the count meets the
  // delay.
  if (++t.fireTimer != t.fireDelay) return;
  if (t.firePattern == 0) {
    startReload(t, true);
    return;
  }
  firePattern(slot, t.firePattern);
  Thing& u = things[slot];
  // With fireRepeats at 3, two firings count it down to 2 and 1, and the third reaches 0 and
  // reloads. A count already at 0 starts no reload here.
  if (u.fireRepeats != 0 && --u.fireRepeats <= 0) startReload(u, false);
}

void runMoveTimer(int slot) {
  Thing& t = things[slot];
  if (t.moveDelay == kForever) return;
  if (++t.moveTimer != t.moveDelay) return;
  // With no next move the timer is parked, and the thing keeps the motion it has.
  if (t.nextMove == 0) {
    t.moveDelay = kForever;
  } else {
    setMovePattern(slot, t.nextMove);
  }
}

// An acceleration above 0.8 is a code for homing: 1.0 pulls the speed by about 0.2 a tick towards
// the target. Any other value, negative ones included, is added as it stands.
float steer(float v, float a, float position, float target) {
  if (a > kSteeringThreshold) {
    double strength = a - kSteeringThreshold;
    return static_cast<float>(position > target ? v - strength : v + strength);
  }
  return v + a;
}

float clampSpeed(float v, float limit) {
  if (v > limit) return limit;
  if (v < -limit) return -limit;
  return v;
}

// Stages only go up, one per check. A thing with maxHp 100 that drops straight to 20 enters stage
// 1 at the next check and stage 2 six ticks later. The flash counter sits before the period test
// so that it advances on every call.
void runDamageStage(int slot) {
  Thing& t = things[slot];
  if (t.damageStage != 0) {
    ++t.flashCounter;
    if ((t.flashCounter % kStageOneFlash == 0 && t.damageStage == 1) ||
        (t.flashCounter % kStageTwoFlash == 0 && t.damageStage == 2)) {
      t.flash = 1;
    }
  }
  if (shell::clock.logicTickCounter % kDamageStagePeriod != 0) return;
  bool changed = false;
  if (t.maxHp * 0.5f >= t.hp && t.damageStage == 0) {
    t.damageStage = 1;
    changed = true;
  } else if (t.hp <= t.maxHp * 0.25f && t.damageStage == 1) {
    t.damageStage = 2;
    changed = true;
    if (t.acts[tact::stageTwoMove] > 4) setMovePattern(slot, t.acts[tact::stageTwoMove]);
  }
  // Links spawn only on the check that changes the stage, not on each check spent in it.
  if (changed && things[slot].stageLinkRow != 0) spawnLinks(slot, things[slot].stageLinkRow);
}

bool testsEveryTick(const Thing& t) {
  return t.def[tdef::bullet] != 0 || t.def[tdef::projectile] == kEveryTickProjectile;
}

// Terrain and off-screen tests run even for kind none. Each test may end the thing, so its state
// is looked at again before the next one.
void runCollisions(int slot) {
  terrainTest(slot);
  if (!isLive(slot)) return;
  offScreenTest(slot);
  const Thing& t = things[slot];
  const CollisionKind kind = collisionKindOf(t.def[tdef::collisionKind]);
  if (kind == CollisionKind::none || t.hp <= 0 || t.state == ThingState::dying || t.state == ThingState::free)
    return;
  const CollisionTests tests = collisionTestsOf(kind);
  if (tests.shipContact) shipContactTest(slot);
  if (tests.projectiles && isLive(slot)) projectileTest(slot);
}

// Nearly every step can free the slot, so isLive is asked again before the next step touches it.
// Bullets and projectile value 2 are tested each tick, other things only when tickParity is 1.
void updateThing(int slot) {
  if (things[slot].def[tdef::weaponCode] == 1) player::runWeaponRoutine(slot);
  if (!isLive(slot)) return;
  runThingTimers(slot);
  if (!isLive(slot)) return;
  moveThing(slot);
  linkStep(slot);
  if (!isLive(slot)) return;
  runDamageStage(slot);
  if (!isLive(slot)) return;
  if (shell::clock.tickParity == 1 || testsEveryTick(things[slot])) runCollisions(slot);
}

}  // namespace

void updateThings() {
  // A thing spawned during the pass into a higher slot is updated in this same pass if the limit
  // covers it; one in a lower slot waits for the next pass.
  for (int slot = 0; slot < tableScan.thingLimit && slot < kMaxThings; ++slot) {
    if (isLive(slot)) updateThing(slot);
  }
}

void runThingTimers(int slot) {
  Thing& t = things[slot];
  t.flash = 0;
  if (t.lifeTimer != kNoLifeLimit && --t.lifeTimer == 0) {
    // Running out of life kills a thing first; if it is already dying, the slot is removed. A
    // killed thing that is still live goes on to its frame timer.
    if (t.state == ThingState::dying) {
      removeThing(slot);
    } else {
      killThing(slot);
    }
    if (!isLive(slot)) return;
  }
  if (t.frameDuration != kForever && ++t.frameTimer == t.frameDuration) {
    if (t.nextFrame == t.acts[tact::defaultFrame]) t.state = ThingState::normal;
    // Next frame 0 ends the animation and the thing with it, so nothing after this may use the
    // slot.
    if (t.nextFrame == 0) {
      removeThing(slot);
      return;
    }
    setFrame(slot, t.nextFrame);
  }
  if (things[slot].def[tdef::inert] != 0) return;
  runFireTimer(slot);
  Thing& u = things[slot];
  int line = u.acts[tact::stopFiringLine];
  // This comes after the fire timer, so a shot due on this tick still goes out, and any delay a
  // reload has just set is overridden.
  if (line != 0 && line < u.y) u.fireDelay = kForever;
  runMoveTimer(slot);
}

void moveThing(int slot) {
  Thing& t = things[slot];
  // With rotateVelocity set, vx and vy are relative to the thing's angle. Only the rotated copy
  // moves it; the stored pair is what steering and the speed limit work on.
  if (t.rotateVelocity == 0) {
    t.x += t.vx;
    t.y += t.vy;
  } else {
    rotateVector(t.vx, t.vy, t.angle);
    t.x += rotationResult.x;
    t.y += rotationResult.y;
  }
  t.z += t.vz;
  t.angle += t.spin;
  if (t.def[tdef::inert] != 0) return;
  // Position has already moved with the old velocity, so acceleration shows one tick later: vx 2
  // with ax 0.5 moves 2 now and 2.5 next time.
  t.vx = steer(t.vx, t.ax, t.x, t.targetX);
  t.vy = steer(t.vy, t.ay, t.y, t.targetY);
  t.vz += t.az;
  t.spin += t.spinAccel;
  // A maxSpeed of 0 means no limit. Each axis is clamped on its own, so a limit of 3 still allows
  // about 4.24 along a diagonal.
  if (t.maxSpeed != 0.0f) {
    t.vx = clampSpeed(t.vx, t.maxSpeed);
    t.vy = clampSpeed(t.vy, t.maxSpeed);
  }
  if (t.def[tdef::scrollDrift] == 1) t.y += levels::scroll.speed;
  // 2050 becomes 2, while 2048 itself stays.
  if (t.angle > kAngleWrap) t.angle -= kAngleWrap;
}

}  // namespace things
