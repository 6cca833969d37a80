// One headless replay: the game started as "Play a Demo" starts it, logic ticks until the run ends.
#pragma once

#include <string>

#include "peaks.h"

namespace kivreplay {

enum class RunEnd { demoEnd, gameOver, setComplete, maxTicks };

struct ReplayOptions {
  std::string demo;       // the demo file, as given
  long long maxTicks;     // -1: no limit
  std::string framesDir;  // empty: no frames
  int every;              // every K-th drawn frame is saved
  bool invulnerable;
  bool peaks;         // count the records in use after every tick (costs a walk of both tables)
  std::string trace;  // empty: no agreement trace
};

struct ReplayResult {
  long long ticks;
  RunEnd end;
  Peaks peaks;  // zero unless asked for
};

// The text kivreplay prints for an end.
const char* runEndName(RunEnd end);

// Allegro without a display or sound, the settings of the working directory,
// both archives and the game's data, as start-up loads them. A fatal error
// ends the process with its message on stderr (exit 3 while the demo is
// opened, 4 otherwise).
void startHeadless();

// New game reset with the demo as playback, the run's first level, then
// logic ticks through the game loop's own tick until the run ends.
ReplayResult replay(const ReplayOptions& options);

}  // namespace kivreplay
