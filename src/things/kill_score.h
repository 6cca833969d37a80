// Scoring: the Original multiplier, the effective multiplier, kills, the damage bonus and pickups.
#pragma once

namespace things {

constexpr int kMultiplierLimit = 35000;
constexpr int kShareDraws = 6400;  // damage sharing gives up after one round of the random table

// The multipliers of kills and pickups. Written here and in collisions.cpp; the drawn frame clears grazeFlash
// (render/frame_inputs.cpp).
struct Multiplier {
  // The Original mode multiplier counter, raised by bullets passing close to the ship.
  int counter;
  // Raised by a near miss in Original mode; the drawn frame that shows the ship's glow outline clears it.
  int grazeFlash;
  // The counter's ceiling; set when a level loads.
  int limit;
  // The multiplier the last kill or pickup used.
  int effective;
};
extern Multiplier multiplier;

// m = min(counter / (limit / 4) + 1, 4).
float multiplierFactor();
// trunc(power gauge x m) in Original mode, the power gauge in the others.
int currentEffectiveMultiplier();

// Adds to the score (or sets it), capped at the score cap after every change.
void addToScore(long long amount);
void setScore(long long value);

// The projectile p killed t: every mode's kill rules, the multipliers and the score tag.
void scoreKill(int p, int t);
// The bonus for damaging t without killing it; h is t's hit points before the hit.
void damageBonus(int p, int t, float h);

// Level load: the multiplier counter, its limit.
void resetScoringLevelState();

}  // namespace things
