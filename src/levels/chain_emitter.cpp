// The Chain emitter: each level's period, angle step, thing type, speed and volley shape.
#include "levels/chain_emitter.h"

#include <cmath>

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace levels {

// Fires volleys of things from one fixed point, in a pattern chosen by the level being played. On
// each tick runChainEmitter looks up the level's rule, advances the phase that reverses, holds or
// rests the pattern, and on ticks that are multiples of the volley period turns the emitter and
// fires. Each volley shape builds on emit, which aims a thing through the current angle, and most
// then copy that first thing. The angle, direction and phase counter last from tick to tick, so
// resetChainEmitter is needed to start a pattern afresh.
ChainEmitter chainEmitter = {0.0f, 1, 0};

namespace {

enum class Volley { eightWays, swingingCopy, mirroredCopies, turnedCopies };

// Skill shortens the period and raises the speed. For the first rule at skill 3 the period is 1 x
// (62 - 5 x 3) = 47 ticks and the speed 3 x 0.1 + 0.6 = 0.9.
struct EmitterRule {
  int periodFactor, periodBase, periodPerSkill;  // P = factor x (base - perSkill x s)
  float angleStep;
  bool stepTurnsWithDirection;
  int type;
  float speedPerSkill, speedBase;
  Volley volley;
  int copies;
  float copyTurn;
};

constexpr int kRuleCount = kEmitterLevels;
// Indexed by level, so the order of the rows matters.
const EmitterRule kRules[kRuleCount] = {
    {1, 62, 5, 4.0f, false, kEmitterTypes[0], 0.1f, 0.6f, Volley::eightWays, 0, 0.0f},
    {1, 30, 3, 8.0f, false, kEmitterTypes[1], 0.1f, 1.0f, Volley::swingingCopy, 0, 0.0f},
    {1, 38, 3, 6.0f, false, kEmitterTypes[2], 0.1f, 1.0f, Volley::mirroredCopies, 0, 0.0f},
    {1, 40, 3, 24.0f, false, kEmitterTypes[3], 0.1f, 1.0f, Volley::turnedCopies, 8, 1.0f},
    {1, 54, 3, 24.0f, false, kEmitterTypes[4], 0.125f, 0.4f, Volley::turnedCopies, 8, 14.0f},
    {2, 14, 1, 8.0f, true, kEmitterTypes[5], 0.16666667f, 0.5f, Volley::turnedCopies, 4, 64.0f},
    {2, 24, 1, 12.0f, true, kEmitterTypes[6], 0.125f, 0.3f, Volley::turnedCopies, 6, 42.667f},
    {1, 32, 1, 12.0f, false, kEmitterTypes[7], 0.125f, 0.5f, Volley::turnedCopies, 8, 28.0f},
    {2, 32, 1, 5.0f, false, kEmitterTypes[8], 0.1f, 0.8f, Volley::eightWays, 0, 0.0f},
    {2, 32, 1, 5.0f, false, kEmitterTypes[9], 0.1f, 0.8f, Volley::eightWays, 0, 0.0f},
};

constexpr int kReversingLevel = 5;
constexpr int kHoldingLevel = 6;
constexpr int kRestingLevel = 7;
constexpr int kReversingPeriod = 2 * shell::kLogicRate;
constexpr int kPhasePeriod = shell::kLogicRate;
constexpr int kRestStart = shell::kLogicRate / 3;
constexpr float kMirroredSpin = 16.0f;
constexpr float kSwingAcceleration = 0.01f;
constexpr float kSwingReverse = -0.6f;

// Emits one thing turned through the emitter angle; its slot, or -1 when no quiet slot is left.
int emit(int type, float vx, float vy) {
  int slot = things::allocateThingQuiet();
  if (slot < 0) return -1;
  int frame = resources::tables.thingTypes[type][tdef::referenceFrame];
  things::spawnThing(slot, 0, 0, 0, 0, 0, 0, 0, type, things::ThingState::normal, frame, 0);
  things::Thing& t = things::things[slot];
  // Place, velocity and life are written after spawnThing, which was handed zeros for them.
  t.x = kEmitterX;
  t.y = kEmitterY;
  things::rotateVector(vx, vy, chainEmitter.angle);
  // rotateVector leaves its answer in a shared result, so it must be read before the next call.
  t.vx = things::rotationResult.x;
  t.vy = things::rotationResult.y;
  // Grows with skill: at skill 3 a thing gets 7 x kLogicRate.
  t.lifeTimer = (2 * currentSkill() + 1) * shell::kLogicRate;
  return slot;
}

int copyOf(int first) {
  int slot = things::allocateThingQuiet();
  if (slot < 0) return -1;
  things::copyThing(slot, first);
  return slot;
}

void eightWays(const EmitterRule& rule, float v) {
  float e = v * 2.0f / 3.0f;
  for (int k = 0; k < things::kEightWays; ++k) {
    things::RotationResult d = things::eightWays(k, v, e);
    // Running out of slots ends the volley early; the things already sent stay.
    if (emit(rule.type, d.x, d.y) < 0) return;
  }
}

void swingingCopy(const EmitterRule& rule, float v) {
  int first = emit(rule.type, v, 0.0f);
  if (first < 0) return;
  int copy = copyOf(first);
  if (copy < 0) return;
  things::Thing& c = things::things[copy];
  float vy = things::things[first].vy;
  c.ay = vy * kSwingAcceleration;
  c.vy = vy * kSwingReverse;
  // The cast drops the fraction before the sign: 1.3 and -1.3 both give 1, and 0.9 gives 0.
  c.maxSpeed = static_cast<float>(std::abs(static_cast<int>(vy)));
}

void mirroredCopies(const EmitterRule& rule, float v) {
  int first = emit(rule.type, v, 0.0f);
  if (first < 0) return;
  // Set before copying so that the copies take it over. With the first thing's own signs, the
  // three pairs below complete the four mirror images.
  things::things[first].spin = kMirroredSpin;
  const float signs[3][2] = {{-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
  for (const auto& sign : signs) {
    int copy = copyOf(first);
    if (copy < 0) return;
    things::things[copy].vx *= sign[0];
    things::things[copy].vy *= sign[1];
  }
}

void turnedCopies(const EmitterRule& rule, float v) {
  int first = emit(rule.type, v, 0.0f);
  if (first < 0) return;
  for (int k = 0; k < rule.copies; ++k) {
    int copy = copyOf(first);
    if (copy < 0) return;
    const things::Thing& f = things::things[first];
    // Turns are measured from the first thing, not from the previous copy: four copies with a turn
    // of 64 stand at 0, 64, 128 and 192.
    things::rotateVector(f.vx, f.vy, k * rule.copyTurn);
    things::things[copy].vx = things::rotationResult.x;
    things::things[copy].vy = things::rotationResult.y;
  }
}

// Runs on every tick, volley or not, so phases keep time through a cease-fire. Levels below 5 have
// none. Level 5 swaps direction between 1 and -1, level 6 between 1 and 0, level 7 between firing
// and rest, and levels 8 and 9 mirror the angle. The tests are for equality, so the counter must
// rise by one at a time.
void advancePhase(int level) {
  if (level < kReversingLevel) return;
  ++chainEmitter.phaseCounter;
  if (level == kReversingLevel) {
    if (chainEmitter.phaseCounter != kReversingPeriod) return;
    chainEmitter.phaseCounter = 0;
    chainEmitter.direction = chainEmitter.direction == 1 ? -1 : 1;
  } else if (chainEmitter.phaseCounter == kPhasePeriod) {
    if (level == kHoldingLevel) {
      chainEmitter.phaseCounter = 0;
      chainEmitter.direction = chainEmitter.direction == 1 ? 0 : 1;
    } else if (level == kRestingLevel) {
      bool firing = chainEmitter.direction == 1;
      chainEmitter.direction = firing ? 0 : 1;
      // A rest starts with a third of the period already counted, so it is shorter than the firing
      // phase.
      chainEmitter.phaseCounter = firing ? kRestStart : 0;
    } else {
      chainEmitter.phaseCounter = 0;
      chainEmitter.angle = -chainEmitter.angle;
    }
  }
}

int volleyPeriod(const EmitterRule& rule, int skill) {
  int v = rule.periodFactor * (rule.periodBase - rule.periodPerSkill * skill);
  // Whole-number division: a period of 47 loses 15 and becomes 32. The minimum is applied
  // afterwards and must stay above zero, because runChainEmitter divides by the result.
  if (skill == skillLevel::master) v -= v / 3;
  return v < kMinimumEmitterPeriod ? kMinimumEmitterPeriod : v;
}

void fireVolley(int level, const EmitterRule& rule, float v) {
  // The angle has already moved on by now, so after a rest level 7 resumes at a new angle.
  if (level == kRestingLevel && chainEmitter.direction != 1) return;
  switch (rule.volley) {
    case Volley::eightWays:
      eightWays(rule, v);
      break;
    case Volley::swingingCopy:
      swingingCopy(rule, v);
      break;
    case Volley::mirroredCopies:
      mirroredCopies(rule, v);
      break;
    case Volley::turnedCopies:
      turnedCopies(rule, v);
      break;
  }
}

}  // namespace

void resetChainEmitter() {
  chainEmitter.angle = 0.0f;
  chainEmitter.direction = 1;
  chainEmitter.phaseCounter = 0;
}

void runChainEmitter(int t) {
  int level = current.index;
  if (level < 0 || level >= kRuleCount) return;
  const EmitterRule& rule = kRules[level];
  advancePhase(level);
  int skill = currentSkill();
  if (t % volleyPeriod(rule, skill) != 0 || things::fireControl.ceaseFireTicks != 0) return;
  // The step comes before the volley, so after a reset level 0 first fires at angle 4. On level 6
  // a direction of 0 adds nothing, and the volleys go on at the same angle.
  chainEmitter.angle += rule.stepTurnsWithDirection ? rule.angleStep * chainEmitter.direction : rule.angleStep;
  fireVolley(level, rule, skill * rule.speedPerSkill + rule.speedBase);
}

}  // namespace levels
