// The reflect shield, the P.circle and the absorb attack: the shields record (wave records, stock, latch)
// and the gauges they spend.
#pragma once

namespace player {

constexpr int kShieldWaves = 4;  // launches use only the first
// A shield wave record's use: its number is the state hash's "in_use".
enum class WaveState : int {
  free = -1,
  launched = 1,
};
constexpr int kShieldStockAtStart = 3;
constexpr int kMaxReflectShields = 6;  // a shield pickup beyond this pays points instead
constexpr int kPCircleCost = 70;
constexpr int kAbsorbCooldownSeconds = 12;
constexpr int kAbsorbCeaseFireSeconds = 2;
constexpr float kAbsorbMultiplierStep = 0.25f;
constexpr float kAbsorbMultiplierLimit = 2.0f;
constexpr int kProtectedHull = 24;

// A reflect shield or P.circle ring.
struct ShieldWave {
  float launchX, launchY;  // world coordinates of the launch point
  WaveState inUse;
  float speed;
  float radius;
};

constexpr ShieldWave kFreeWave = {0.0f, 0.0f, WaveState::free, 0.0f, 0.0f};

// The shields: the rings out, the stock and the latch. Written by the player code. Also written by the
// collision code (a shield pickup adds to the stock, or in Absorb ends the cooldown) and render/frame_inputs'
// test reset. Read by the things, the HUD and the stage tally (uses).
struct Shields {
  ShieldWave waves[kShieldWaves] = {kFreeWave, kFreeWave, kFreeWave, kFreeWave};
  int reflectStock = kShieldStockAtStart;
  // Outside Absorb: 1 from a launch until the control is released. In Absorb:
  // the absorb cooldown in ticks.
  int latch = 0;
  float absorbMultiplier = 1.0f;
  int pCircleCost = kPCircleCost;
  // Ticks the shield control was held in modes 0..3 (read by the stage tally).
  int uses = 0;
};

extern Shields shields;

// The weapon step's shield part: launches on the Reflect Shield control.
void reflectStep();
// The player's per-tick step: grows, moves and shrinks the rings and lets them act on things.
void shieldWaveStep();
// Before the destruction test: a ring (or a shield in stock at low skill) keeps the hull above 0.
void protectShip();
// Absorb mode: the cooldown runs down; the ready sound marks its end.
void absorbCountdown();

// Every ring free (level loads and destructions).
void freeShieldWaves();
// A P.circle is out (Chain mode's ring).
bool pCircleActive();

void resetShieldsForNewGame();
void resetShieldsForLevel();

}  // namespace player
