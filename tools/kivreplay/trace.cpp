// The agreement trace written from the game loop's tick observer.
#include "trace.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "game_state.h"
#include "player/lives.h"
#include "player/scoring.h"
#include "player/ship.h"
#include "shell/game_loop.h"
#include "shell/random_table.h"
#include "things/thing.h"

namespace kivreplay {

namespace {

// Counts logic ticks through the observer and writes a JSON line at each interval, then a closing
// line with the totals. The state is file-wide, so one trace runs at a time, and a null traceFile
// means none is running.
constexpr int kTraceErrorExit = 1;

FILE* traceFile = nullptr;
int traceEvery = kTraceEvery;
long long tracedTicks = 0;
void (*driverTick)() = nullptr;

int liveThings() {
  int n = 0;
  for (int slot = 0; slot < things::kMaxThings; ++slot) n += things::isLive(slot) ? 1 : 0;
  return n;
}

void writeLine() {
  std::fprintf(traceFile,
               "{\"tick\":%lld,\"score\":%d,\"lives\":%d,\"ship\":[%.9g,%.9g],\"cursors\":[%d,%d,%d],"
               "\"things\":%d,\"hash\":\"%016" PRIx64 "\"}\n",
               tracedTicks, player::scoring.score, player::life.lives, static_cast<double>(player::ship.x),
               static_cast<double>(player::ship.y), shell::randomTable.cursors[shell::kFirstCursor],
               shell::randomTable.cursors[shell::kSecondCursor],
               shell::randomTable.cursors[shell::kThirdCursor], liveThings(), stateHash());
}

// The count rises first, so an interval of 60 gives its first line at tick 60. The driver's work
// runs after the line, which therefore shows the state before it.
void traceTick() {
  ++tracedTicks;
  if (tracedTicks % traceEvery == 0) writeLine();
  if (driverTick) driverTick();
}

}  // namespace

void startTrace(const std::string& path, int every, void (*alsoEachTick)()) {
  traceFile = std::fopen(path.c_str(), "w");
  if (!traceFile) {
    std::fprintf(stderr, "cannot write the trace %s\n", path.c_str());
    std::exit(kTraceErrorExit);
  }
  // The interval divides the tick count, so it must not be zero. The observer is registered last,
  // once everything it reads is set.
  traceEvery = every;
  tracedTicks = 0;
  driverTick = alsoEachTick;
  shell::setTickObserver(traceTick);
}

void finishTrace(const char* end) {
  if (!traceFile) return;
  // Removed before the file closes so that no later tick writes to it. A run of 150 ticks has
  // lines at 60 and 120, and this last line reports 150.
  shell::setTickObserver(nullptr);
  driverTick = nullptr;
  std::fprintf(traceFile, "{\"end\":\"%s\",\"ticks\":%lld,\"score\":%d,\"lives\":%d}\n", end, tracedTicks,
               player::scoring.score, player::life.lives);
  std::fclose(traceFile);
  traceFile = nullptr;
}

}  // namespace kivreplay
