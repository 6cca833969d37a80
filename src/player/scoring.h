// The run's score and the counters of the player's share of scoring that the collision code and the HUD read.
#pragma once

namespace player {

constexpr int kScoreCap = 1999999990;

extern int score;
// Bonus counter raised by kills and P.circles; falls by 2 per tick.
extern int chainBoost;
// Countable things destroyed by the ship's projectiles and shields this stage.
extern float hitTargetCount;
// 1 while the HUD shows the Original mode multiplier instead of the gauge.
extern int multiplierDisplayFlag;

// score += amount, capped at kScoreCap.
void addScore(int amount);

}  // namespace player
