// The reflect shield, the P.circle and the absorb attack: the shield wave records, the stock, the latch and
// the gauges they spend.
#pragma once

namespace player {

constexpr int kShieldWaves = 4;  // launches use only the first
constexpr int kWaveFree = -1;
constexpr int kWaveInUse = 1;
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
  int inUse;               // kWaveFree when free
  float speed;
  float radius;
};

extern ShieldWave shieldWaves[kShieldWaves];
extern int reflectShieldStock;
// Outside Absorb: 1 from a launch until the control is released. In Absorb:
// the absorb cooldown in ticks.
extern int shieldLatch;
extern float absorbMultiplier;
extern int pCircleCost;
// Ticks the shield control was held in modes 0..3 (read by the stage tally).
extern int shieldUses;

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
