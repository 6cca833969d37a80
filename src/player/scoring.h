// The scoring record: the run's score, the power gauge and the counters of the player's share of scoring
// that the collision code and the HUD read.
#pragma once

namespace player {

constexpr int kScoreCap = 1999999990;

// The score and the gauges that multiply it. Written by the player code. Also written by: the things'
// kill scoring and collisions (score, power gauge, chain boost, hit targets, multiplier display), the
// terrain (chain boost), the level loader and the run set-up (power gauge at a start) and the stage tally
// (score bonuses, hit targets).
struct Scoring {
  int score = 0;
  // The kill multiplier and P.circle currency.
  int powerGauge = 0;
  // Bonus counter raised by kills and P.circles; falls by 2 per tick.
  int chainBoost = 0;
  // Countable things destroyed by the ship's projectiles and shields this stage.
  float hitTargetCount = 0.0f;
  // 1 while the HUD shows the Original mode multiplier instead of the gauge.
  int multiplierDisplayFlag = 0;
};

extern Scoring scoring;

// score += amount, capped at kScoreCap.
void addScore(int amount);

}  // namespace player
