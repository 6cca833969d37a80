// The per-tick pass over the thing table: timers, motion, links, damage stages, off-screen and collision
// tests.
#pragma once

namespace things {

constexpr int kDamageStagePeriod = 6;  // ticks between damage-stage checks
constexpr int kStageOneFlash = 32;
constexpr int kStageTwoFlash = 22;
constexpr int kReloadLongCode = 888;  // reloadDelay 888 = 100 ticks
constexpr int kReloadLong = 100;
constexpr int kReloadNeverCode = 999;  // reloadDelay 999 = 64000 ticks

// One pass over slots 0 .. tableScan.thingLimit - 1 (the limit re-read after every thing).
void updateThings();

// Life, frame, fire and movement timers of one thing.
void runThingTimers(int slot);

// Integrates position, velocity, spin and the steering of one thing.
void moveThing(int slot);

}  // namespace things
