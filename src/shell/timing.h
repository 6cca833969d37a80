// Tick bookkeeping shared by the main loop, the menus and the display callbacks.
#pragma once

#include <cstdint>

namespace shell {

constexpr int kLogicRate = 60;
constexpr int kMinimumTickRate = 35;
constexpr int kHardwareTicksPerSecond = 1193181;

// Incremented by the tick interrupt only.
extern volatile int pendingTicks;
extern uint32_t logicTickCounter;
extern int tickParity;
extern int redrawFlag;
extern int framesDrawn;
extern int frameRateShown;
extern int installedTickRate;
extern int pausedFlag;
extern int drawOrderDirty;
// Set by the window's close button.
extern volatile int quitRequested;

// Discards ticks counted while the program was busy.
void resetTickCounters();

// Installs the tick interrupt at rate ticks per second and records the rate.
// Headless runs install nothing: the caller adds pending ticks itself.
void installTickInterrupt(int rate);

// One processed tick: counter, parity and the frame-rate sample.
void countLogicTick();

}  // namespace shell
