// firePattern: delays scaled by skill and mode, repeats, reloads, side effects of a row, and zero-delay
// chains.
#include "things/shots.h"

#include <cmath>

#include "audio/samples.h"
#include "levels/game_mode.h"
#include "player/shields.h"
#include "resources/tables.h"
#include "things/bullets.h"
#include "things/circles.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/links.h"
#include "things/movement.h"
#include "things/particles.h"
#include "things/shot_def.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

// Fires rows of the shot table from a thing. firePattern guards the entry and fireChain calls
// fireRow until a row leaves a delay other than 0. fireRow writes the row's timing into the Thing
// record, then runs side effects, then spawns bullets. A side effect can remove the thing, or fire
// other things by re-entering firePattern through triggerGroup, so slots are tested again between
// steps, and firing and nesting bound the recursion.
FireControl fireControl = {0, 0};
ShotState shotState;

namespace {

constexpr int kScaledSkills = 5;  // skills 0..4 scale delays, repeats and reloads
constexpr int kDelayScale[kScaledSkills] = {10, 8, 6, 4, 2};
constexpr float kBulletDelayScale[kScaledSkills] = {8.0f, 6.0f, 4.0f, 2.0f, 1.5f};
constexpr int kReloadScale[kScaledSkills] = {10, 8, 6, 4, 2};
constexpr int kRepeatDivisor[kScaledSkills] = {10, 8, 6, 4, 2};
constexpr float kManiacFactor = 0.6f;
constexpr float kMassacreFactor = 0.5f;
constexpr float kAbsorbBulletFactor = 0.5f;
constexpr float kMasterFactorCut = 0.15f;
constexpr float kLowestFactor = 0.25f;
constexpr float kHighestFactor = 3.75f;
constexpr float kRepeatRoundUp = 0.625f;
constexpr int kFewRepeats = 6;  // fixed-timing rows of at most 6 repeats keep at least 2
constexpr int kGroupFireLimit = 800;
constexpr int kGroupFireIdleBase = 800;  // 801..899: group g - 800, only when idle
constexpr int kGroupFireIdleLimit = 899;
constexpr int kGroupStopBase = 900;  // 901..999: group g - 900 stops firing
constexpr int kGroupStopLimit = 999;

// Set while a firePattern call for the slot is in progress; nesting counts how many such calls are
// open. Both are back at rest once the outermost call returns.
bool firing[kMaxThings];
int nesting = 0;

// Gives -1 for a skill outside 0..4. Callers then leave the value unscaled instead of indexing
// past the scale tables.
int scaledSkill() {
  int skill = currentSkill();
  return skill >= 0 && skill < kScaledSkills ? skill : -1;
}

int skillScaledDelay(const Thing& t, int delay) {
  int skill = scaledSkill();
  if (skill < 0) return delay;
  // At skill 2 a delay of 5 becomes 30 for a non-bullet and 20 for a bullet. At skill 4 a bullet's
  // 7.5 is cut to 7; that fraction is not carried in fireRemainder.
  if (t.def[tdef::bullet] == 0) return delay * kDelayScale[skill];
  return static_cast<int>(delay * kBulletDelayScale[skill]);
}

// The result divides delays and multiplies repeats, so below 1 it means slower and fewer volleys.
// Massacre at master skill gives 0.5 - 0.15 = 0.35.
float modeFactor(const Thing& t) {
  float f = 1.0f;
  switch (currentMode()) {
    case GameMode::maniac:
      f = kManiacFactor;
      break;
    case GameMode::massacre:
      if (t.def[tdef::fixedTiming] == 0) f = kMassacreFactor;
      break;
    case GameMode::absorb:
      if (t.def[tdef::bullet] == 0) f = player::shields.absorbMultiplier - 1.0f;
      if (t.def[tdef::bullet] == 1) f = kAbsorbBulletFactor;
      break;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::chain:
    case GameMode::death:
      break;
  }
  if (currentSkill() == skillLevel::master) f -= kMasterFactorCut;
  // The floor also keeps scaleDelay from dividing by zero: in absorb mode a multiplier of 1 would
  // otherwise give a factor of 0.
  if (f < kLowestFactor) f = kLowestFactor;
  if (f > kHighestFactor) f = kHighestFactor;
  return f;
}

// The delay divided by the mode factor, the fractions carried from volley to volley.
void scaleDelay(Thing& t, float f) {
  // Factor 1 keeps a delay of 0, which fireChain needs to go on. Any other factor ends below with
  // at least 1 tick.
  if (f == 1.0f) return;
  float b = t.fireDelay / f;
  // A delay of 10 at factor 0.6 is 16.67: the first volley waits 16 ticks and leaves 0.67, the
  // second reaches 1.33 and waits 17.
  t.fireRemainder += b - std::trunc(b);
  while (t.fireRemainder >= 1.0f) {
    t.fireRemainder -= 1.0f;
    b += 1.0f;
  }
  int delay = static_cast<int>(b);
  t.fireDelay = delay > 1 ? delay : 1;
}

void setRepeats(Thing& t, const int32_t* s, float f) {
  int repeats = s[shotdef::repeats];
  // A count still running is not restarted; only a thing with none left takes the row's number.
  if (t.fireRepeats == 0 && repeats != 0) {
    int r = repeats;
    if (t.def[tdef::fixedTiming] == 1) {
      int skill = scaledSkill();
      // At skill 2, 30 repeats become 5, while 4 repeats drop to 0, then 1, and are raised to 2.
      // The mode factor below may still bring that back to 1.
      if (skill >= 0) r /= kRepeatDivisor[skill];
      if (r <= 0) r = 1;
      if (r == 1 && repeats <= kFewRepeats) r = 2;
    }
    if (currentMode() != GameMode::absorb && f != 1.0f) {
      float b = r * f;
      // Rounds up only from 0.625: 3 repeats at 0.6 give 1.8 and become 2, but 5 at 0.5 give 2.5
      // and stay 2.
      if (b - std::trunc(b) >= kRepeatRoundUp) b += 1.0f;
      r = static_cast<int>(b);
      if (r < 1) r = 1;
    }
    t.fireRepeats = r;
  }
  if (t.fireRepeats <= 0 && repeats != 0) t.fireRepeats = 1;
}

void setQueueAndReload(Thing& t, const int32_t* s) {
  // basePattern changes too, so a later group trigger fires the queued row.
  if (s[shotdef::queuedPattern] > 0) t.queuedPattern = t.basePattern = s[shotdef::queuedPattern];
  int reload = s[shotdef::reloadOrSound];
  if (reload <= 0) return;
  int skill = scaledSkill();
  // Reloads are scaled only for things without fixed timing, the reverse of the repeat divisor in
  // setRepeats.
  t.reloadDelay = skill >= 0 && t.def[tdef::fixedTiming] == 0 ? reload * kReloadScale[skill] : reload;
}

void playFiringFrame(int slot) {
  Thing& t = things[slot];
  int frame = t.acts[tact::firingFrame];
  if (frame <= 0 || t.state == ThingState::firing) return;
  setFrame(slot, frame);
  setLiveState(slot, ThingState::firing);
}

void triggerGroup(int slot, int g) {
  // Only the plain number of the thing's own group is skipped. From group 5, trigger 905 stops the
  // thing itself as well and -5 removes it.
  if (g == 0 || g == things[slot].group) return;
  for (int i = 0; i < tableScan.thingLimit && i < kMaxThings; ++i) {
    if (!isLive(i)) continue;
    Thing& o = things[i];
    if (g >= 1 && g <= kGroupFireLimit) {
      if (o.group == g) firePattern(i, o.basePattern);
    } else if (g > kGroupFireIdleBase && g <= kGroupFireIdleLimit) {
      if (o.group == g - kGroupFireIdleBase && o.fireRepeats == 0) firePattern(i, o.basePattern);
    } else if (g > kGroupStopBase && g <= kGroupStopLimit) {
      if (o.group == g - kGroupStopBase) o.fireDelay = kForever;
    } else if (g < 0 && o.group == -g) {
      removeThing(i);
    }
  }
}

void sideEffect(int slot, int effect) {
  const Thing& t = things[slot];
  if (effect > 0) {
    burstShrapnel(static_cast<int>(t.x + t.halfWidth), static_cast<int>(t.y + t.halfHeight),
                  static_cast<int>(t.z), effect, slot);
  } else if (effect < 0) {
    spawnLinks(slot, -effect);
  }
}

// Column 15: a ring on the thing; a negative row puts the ring at the muzzle offset.
void attachRing(int slot, const int32_t* s) {
  int row = s[shotdef::ring];
  if (row > 0) attachCircles(row, slot);
  if (row >= 0) return;
  int record = firstFreeRing();
  attachCircles(-row, slot);
  // Only the record this call attached is placed: with no free record (0, a
  // ship ring) or no free entry on the thing nothing is written.
  if (record == 0 || circleTable[record].life == kFreeRing || circleTable[record].owner != slot) return;
  const Thing& t = things[slot];
  int x = s[shotdef::muzzleX] == shotcode::centre ? t.halfWidth : s[shotdef::muzzleX];
  // A flipped sprite measures from its other edge: at width 40 an offset of 10 becomes 30.
  if (t.flip == 1) x = spriteWidthOf(slot) - x;
  int y = s[shotdef::muzzleY] == shotcode::centre ? t.halfHeight : s[shotdef::muzzleY];
  setRingOffset(record, x, y);
}

void playSounds(int slot, const int32_t* s) {
  int pan = panAt(slot);
  int sound = s[shotdef::soundOrModifier];
  if (sound >= 1 && sound <= shotcode::highestSound) audio::playSound(sound, pan);
  // The reload column doubles as a sound number when negative: -7 plays sound 7, and
  // setQueueAndReload ignores it.
  sound = -s[shotdef::reloadOrSound];
  if (sound >= 1 && sound <= shotcode::highestSound) audio::playSound(sound, pan);
}

int speedBonus(const int32_t* s) {
  int bonus = s[shotdef::speedAlternation];
  if (bonus <= 0) return 0;
  // The toggle is shared by all things, so a bonus of 5 adds 5 for one volley and 2 for the next
  // one with a bonus, whoever fires it.
  int value = shotState.speedToggle == 0 ? bonus : bonus / 2;
  shotState.speedToggle = shotState.speedToggle == 0 ? 1 : 0;
  return value;
}

// Steps 1 to 14 of one row: timing, side effects and the bullets.
void fireRow(int slot, int row) {
  const int32_t* s = resources::tables.shots[row];
  Thing& t = things[slot];
  // Timing is written before the side effects, so a stop trigger that reaches this thing can still
  // replace fireDelay with kForever.
  t.fireTimer = 0;
  t.fireDelay = skillScaledDelay(t, s[shotdef::volleyDelay]);
  t.firePattern = s[shotdef::nextRow] == shotcode::nextRow ? row + 1 : s[shotdef::nextRow];
  float f = modeFactor(t);
  scaleDelay(t, f);
  setRepeats(t, s, f);
  setQueueAndReload(t, s);
  playFiringFrame(slot);
  if (!isLive(slot)) return;
  triggerGroup(slot, s[shotdef::groupTrigger]);
  if (!isLive(slot)) return;
  sideEffect(slot, s[shotdef::sideEffect]);
  if (!isLive(slot)) return;
  attachRing(slot, s);
  playSounds(slot, s);
  if (s[shotdef::movement] < 0) setMovePattern(slot, -s[shotdef::movement]);
  if (!isLive(slot)) return;
  things[slot].patternSpin += s[shotdef::travelTimeStep];
  // 0 fires one bullet and 3 fires four; a negative value fires none and leaves the speed toggle
  // unchanged.
  if (s[shotdef::extraBullets] < 0) return;
  Volley v{slot, row, s, speedBonus(s)};
  for (int k = 0; k <= s[shotdef::extraBullets] && isLive(slot); ++k) fireBullet(v, k);
}

bool validRow(int row) { return row >= kLowestShotRow && row <= kHighestShotRow; }

bool firedAlready(const int* fired, int count, int row) {
  for (int i = 0; i < count; ++i) {
    if (fired[i] == row) return true;
  }
  return false;
}

bool canFire(int slot) { return isLive(slot) && things[slot].state != ThingState::dying; }

// Step 15: rows with no delay chain at once to their next row, within bounds.
void fireChain(int slot, int row) {
  int fired[kMaxChainedVolleys];
  int count = 0;
  for (;;) {
    fired[count++] = row;
    fireRow(slot, row);
    if (!canFire(slot)) return;
    Thing& t = things[slot];
    if (t.fireDelay != 0) return;
    int next = t.firePattern;
    bool repeats = next == 0 || next == row || firedAlready(fired, count, next);
    // Stopping at the full count keeps the next pass from writing beyond fired. With rows 10, 11
    // and back to 10, the third volley waits, and firePattern already names row 10.
    if (repeats || count == kMaxChainedVolleys || !validRow(next)) {
      t.fireDelay = 1;
      return;
    }
    row = next;
  }
}

}  // namespace

void firePattern(int slot, int row) {
  // The slot's range must be tested first, because canFire indexes the table with it.
  if (!validSlot(slot) || !validRow(row) || !canFire(slot)) return;
  // If A's trigger fires B and B's trigger names A's group, the inner call for A ends here.
  if (firing[slot] || nesting >= kMaxFireNesting) return;
  firing[slot] = true;
  ++nesting;
  fireChain(slot, row);
  --nesting;
  firing[slot] = false;
}

void resetShotLevelState() {
  // ceaseFireTicks is left as it is.
  fireControl.thinningCount = 0;
  shotState = ShotState{};
}

}  // namespace things
