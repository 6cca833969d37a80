// Tick bookkeeping shared by the main loop, the menus and the display callbacks.
#pragma once

#include <cstdint>

namespace shell {

constexpr int kLogicRate = 60;
constexpr int kMinimumTickRate = 35;
constexpr int kHardwareTicksPerSecond = 1193181;

// The tick clock. Written by the shared tick loop (shell/tick_loop.cpp, which spends the ticks and counts
// them), by the screens that wait or discard ticks of their own or step the counter for their animations
// (frontend's ending, stage tally, initials, title, intro, options, the menus' parity; render/text.cpp's
// wait for a key), by the level loader (the counter restarts with a level) and by kivreplay and the
// benchmarks, which drive the clock themselves.
struct Clock {
  // Incremented by the tick interrupt on the library's timer thread (locked with LOCK_VARIABLE), spent
  // by the loops on the main thread.
  volatile int pendingTicks;
  uint32_t logicTickCounter;
  int tickParity;
  int redrawFlag;
  int framesDrawn;
  int frameRateShown;
  int installedTickRate;
};

// The flags the game loop steps by. Besides the shell: the pause is raised and cleared by the continue
// prompt (player/lives.cpp), the screenshot key (render/screenshot.cpp), the level loader and the return
// to the front end; the draw order is marked dirty wherever things or layers are added or removed
// (levels/, things/, kivreplay, the benchmarks and fuzzers).
struct LoopFlags {
  int pausedFlag;
  int drawOrderDirty;
  // Set by the window's close button (render/display.cpp's callback, on the library's thread) and by
  // the quit signals (platform/process.h).
  volatile int quitRequested;
};

extern Clock clock;
extern LoopFlags loopFlags;

// Discards ticks counted while the program was busy.
void resetTickCounters();

// Installs the tick interrupt at rate ticks per second and records the rate.
// Headless runs install nothing: the caller adds pending ticks itself.
void installTickInterrupt(int rate);

// One processed tick: counter, parity and the frame-rate sample.
void countLogicTick();

}  // namespace shell
