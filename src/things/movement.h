// Movement steps: applying MoveDef rows (go-to, wait and normal modes, headings, aiming, triggers) and the
// proximity trigger.
#pragma once

namespace things {

constexpr int kLongDelay = 64000;  // "practically never"
constexpr int kWaitReach = 6;      // a wait step's point counts as reached strictly within 6 pixels
// Wait steps that hand on to each other at once end after this many, so two
// rows that name each other cannot hold the game in one tick.
constexpr int kMaxWaitHandOvers = 64;
// Steps started from inside other steps (through explosions, frames, deaths)
// nest at most this deep, so rows that start each other end.
constexpr int kMaxMoveNesting = 64;

// Applies MoveDef row `row` (1..511) to the thing.
void setMovePattern(int slot, int row);

// The ship's square of triggerSize pixels against the thing: starts its trigger movement.
void testProximityTrigger(int slot);

// Level load: the alternation toggles and the shared heading counter.
void resetMovementState();

}  // namespace things
