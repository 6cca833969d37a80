// Scoring kills and damage: multipliers, chain boost, the mode rules and the 26x and 11x multiplications.
#include "things/kill_score.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/play_def.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace things {

// Kills and hits become points here. scoreKill remembers the score, lets each bonus add to it, and
// finally multiplies the difference, so a bonus added after that last step would escape the Chain
// and Death multiplications. damageBonus works from the effective multiplier that was stored
// earlier, not from a fresh one. Every change passes through setScore, which keeps the total
// within its limits.
Multiplier multiplier = {0, 0, kMultiplierLimit, 0};

namespace {

constexpr float kMostFactor = 4.0f;
constexpr int kDamageReach = 300;  // the damage bonus fades out 300 pixels from the ship
constexpr int kKillReach = 120;    // the closeness bonus of a kill, 120 pixels
constexpr int kBonusMultiplierStep = 200;
constexpr int kKillMultiplierStep = 100;
constexpr int kValueMultiplierStep = 50;
constexpr int kValueBase = 100;
constexpr float kMostBonusHp = 2000.0f;
constexpr float kToughTarget = 150.0f;  // damage bonus doubled from 150 hit points
constexpr int kBonusDivisor = 200;
constexpr int kDamageTenths = 10;
constexpr int kMassacreBoost = 40;
constexpr int kKillBoost = 20;
constexpr int kChainBoostPerHp = 10;
constexpr int kChainBoostBase = 80;
constexpr int kGaugeScore = 100;
constexpr float kChainWaveReach = 14.0f;
constexpr int kChainWaveTimes = 26;
constexpr int kDeathTimes = 11;

bool anyShieldWaveInUse() {
  for (const player::ShieldWave& w : player::shields.waves) {
    if (w.inUse != player::WaveState::free) return true;
  }
  return false;
}

bool sludgeOrManiac() { return currentMode() == GameMode::sludge || currentMode() == GameMode::maniac; }

// The mode's share of a bonus: all of it, three quarters in Sludge and Maniac, half in Massacre.
void addWithModeShare(long long amount) {
  // The share is made by adding everything and taking a part back, with truncating division: 103
  // in Sludge gives 103 - 25 = 78, in Massacre 103 - 51 = 52.
  addToScore(amount);
  if (sludgeOrManiac()) addToScore(-(amount / 4));
  if (currentMode() == GameMode::massacre) addToScore(-(amount / 2));
}

// |trunc(ship centre - thing centre)| on both axes, summed.
long long distanceToShip(const Thing& t) {
  int dy = static_cast<int>((player::ship.y + player::kShipCentreY) - (t.y + t.halfHeight));
  int dx = static_cast<int>((player::ship.x + player::kShipCentreX) - (t.x + t.halfWidth));
  return std::llabs(dy) + std::llabs(dx);
}

bool sphereHolds(int t) {
  // The hold is read from the leader link: the weapon's standing thing must be live and led by t.
  if (!player::isWeapon(player::loadout.current, player::Weapon::implosion)) return false;
  int sphere = player::weaponRecord(player::Weapon::implosion).standingSlot;
  return validSlot(sphere) && isLive(sphere) && things[sphere].leader == t;
}

// Step 5 of a kill: the chain boost and gauge by mode.
void modeBoost(const Thing& t) {
  switch (currentMode()) {
    case GameMode::massacre:
      player::scoring.chainBoost += kMassacreBoost;
      return;
    case GameMode::chain: {
      // Hit points below 1 count as 1, so even the weakest target adds 90 to the boost; one with
      // 30 adds 10 * 30 + 80 = 380.
      int n = t.maxHp < 1.0f ? 1 : static_cast<int>(t.maxHp);
      player::scoring.chainBoost += kChainBoostPerHp * n + kChainBoostBase;
      int cap = 2 * player::shields.pCircleCost;
      player::scoring.powerGauge =
          player::scoring.powerGauge + n > cap ? cap : player::scoring.powerGauge + n;
      // Paid from the gauge after this kill has filled it, so a full gauge still pays on each
      // kill.
      addToScore(static_cast<long long>(player::scoring.powerGauge) * kGaugeScore);
      return;
    }
    case GameMode::death:
      return;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::maniac:
    case GameMode::absorb:
      break;
  }
  player::scoring.chainBoost += kKillBoost;  // a damaged mode number too
}

// Chain mode: the ship's centre strictly inside the first wave's ring, widened by 14.
bool insideChainWave() {
  const player::ShieldWave& w = player::shields.waves[0];
  if (w.inUse == player::WaveState::free) return false;
  float dx = static_cast<int>(player::ship.x + player::kShipCentreX) - w.launchX;
  float dy = static_cast<int>(player::ship.y + player::kShipCentreY) - w.launchY;
  return std::sqrt(dx * dx + dy * dy) < w.radius + kChainWaveReach;
}

void multiplyGain(long long before) {
  // The gain is taken once, before either multiplication. A gain of 50 becomes 1300 inside the
  // Chain wave and 550 in Death mode.
  long long gain = player::scoring.score - before;
  if (currentMode() == GameMode::chain && insideChainWave()) setScore(before + kChainWaveTimes * gain);
  if (currentMode() == GameMode::death) setScore(before + kDeathTimes * gain);
}

}  // namespace

float multiplierFactor() {
  int quarter = multiplier.limit / 4;
  // Without a limit there is nothing to divide by: the factor stays 1.
  if (quarter <= 0) return 1.0f;
  // With the limit at 35000 a quarter is 8750: a counter of 8750 gives 2.0, and from 26250 on the
  // factor stays at 4.0.
  float m = static_cast<float>(multiplier.counter) / quarter + 1.0f;
  return m < kMostFactor ? m : kMostFactor;
}

int currentEffectiveMultiplier() {
  if (currentMode() != GameMode::original) return player::scoring.powerGauge;
  return static_cast<int>(player::scoring.powerGauge * multiplierFactor());
}

// Widened before the addition, so a large bonus cannot overflow int before setScore clamps it.
void addToScore(long long amount) { setScore(static_cast<long long>(player::scoring.score) + amount); }

void setScore(long long value) {
  if (value > player::kScoreCap) value = player::kScoreCap;
  if (value < INT_MIN) value = INT_MIN;
  player::scoring.score = static_cast<int>(value);
}

void scoreKill(int p, int t) {
  const Thing& target = things[t];
  long long before = player::scoring.score;
  // Read before modeBoost, which raises the gauge in Chain mode; the value and closeness bonuses
  // below use the gauge as it stood before this kill.
  int e = currentEffectiveMultiplier();
  multiplier.effective = e;
  if (target.def[tdef::notCounted] == 0) player::scoring.hitTargetCount += 1.0f;
  if (currentMode() == GameMode::death && sphereHolds(t) && target.maxHp > 2.0f)
    addToScore(static_cast<long long>(player::scoring.powerGauge) * kGaugeScore);
  // A kill by the reflected shot type breaks the chain: the boost pays nothing on the next line,
  // and modeBoost then starts it again.
  if (things[p].type == player::playDef(pdef::shotTypesRow, pdef::reflectedType))
    player::scoring.chainBoost = 0;
  // Paid before modeBoost adds to it, so a kill earns the chain built by earlier kills, not its
  // own share.
  addToScore(static_cast<long long>(currentSkill()) * player::scoring.chainBoost);
  modeBoost(target);
  // The multiplier's effect is small and stepped: a score value of 10 with e = 120 gives 10 * (2 +
  // 100) = 1020.
  long long v =
      static_cast<long long>(target.def[tdef::scoreValue]) * (e / kValueMultiplierStep + kValueBase);
  if (v > 0) addWithModeShare(v);
  // At distance 40 and skill 2 this is 80 * 2 = 160, and e = 250 doubles it to 320. Beyond 120
  // pixels it turns negative and the test below drops it.
  long long q = (kKillReach - distanceToShip(target)) * currentSkill();
  if (e > kKillMultiplierStep) q *= e / kKillMultiplierStep;
  // Relies on the order of the GameMode values: absorb and whatever follows it get no closeness
  // bonus.
  if (q > 0 && currentMode() < GameMode::absorb) {
    if (target.maxHp > 1.0f) q *= 2;
    addWithModeShare(q);
  }
  multiplyGain(before);
  long long gain = player::scoring.score - before;
  showScoreTag(t, gain > INT_MAX ? INT_MAX : static_cast<int>(gain));
}

void damageBonus(int p, int t, float h) {
  const Thing& target = things[t];
  if (!(target.hp < h) || anyShieldWaveInUse()) return;
  if (target.maxHp < 1.0f || target.maxHp > kMostBonusHp) return;
  // Only a projectile with negative vy earns the bonus, and only while the ship is not
  // invulnerable.
  if (!(things[p].vy < 0.0f) || player::ship.invulnerabilityTimer != 0) return;
  long long e = (kDamageReach - distanceToShip(target)) * currentSkill();
  if (multiplier.effective > kBonusMultiplierStep) e *= multiplier.effective / kBonusMultiplierStep;
  // Losing 5 hit points at distance 100 and skill 2: 50 * 400 / 200 * 2 = 200, or 400 for a tough
  // target. The division truncates before the doubling.
  long long bonus = static_cast<long long>((h - target.hp) * kDamageTenths) * e / kBonusDivisor * 2;
  if (target.maxHp >= kToughTarget) bonus *= 2;
  if (bonus > 0 && currentMode() < GameMode::absorb) addWithModeShare(bonus);
}

void resetScoringLevelState() {
  // Only these two fields are reset; the effective multiplier keeps its value until the next kill
  // or pickup writes it.
  multiplier.counter = 0;
  multiplier.limit = kMultiplierLimit;
}

}  // namespace things
