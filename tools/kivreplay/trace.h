// The agreement trace: a state line every N logic ticks of whatever loop runs the game, and a last line at
// the end, so that two ways of playing one demo can be compared line by line.
#pragma once

#include <string>

namespace kivreplay {

constexpr int kTraceEvery = 60;

// Starts watching the logic ticks (through the game loop's tick observer):
// every `every`-th writes one JSON line of the tick, score, lives, ship
// position, random cursors, live things and state hash to path. Exits with
// an error message when the file cannot be made. alsoEachTick, when given,
// runs after every tick (a driver's own per-tick work).
void startTrace(const std::string& path, int every, void (*alsoEachTick)() = nullptr);

// The last line ({"end":...} with the ticks watched, score and lives), then
// the file is closed and the observer removed. Nothing when no trace runs.
void finishTrace(const char* end);

}  // namespace kivreplay
