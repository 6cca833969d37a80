// The tick interrupt and the tick counters.
#include "shell/timing.h"

#include <allegro.h>

#include "platform/system.h"

namespace shell {

volatile int pendingTicks = 0;
uint32_t logicTickCounter = 0;
int tickParity = 0;
int redrawFlag = 0;
int framesDrawn = 0;
int frameRateShown = 0;
int installedTickRate = kLogicRate;
int pausedFlag = 0;
int drawOrderDirty = 0;
volatile int quitRequested = 0;

namespace {
bool interruptLocked = false;

void tickInterrupt() { pendingTicks = pendingTicks + 1; }
END_OF_FUNCTION(tickInterrupt)
}  // namespace

void resetTickCounters() {
  pendingTicks = 0;
  redrawFlag = 0;
}

void installTickInterrupt(int rate) {
  installedTickRate = rate;
  if (platform::headless() || system_driver == nullptr) return;
  if (!interruptLocked) {
    LOCK_VARIABLE(pendingTicks);
    LOCK_FUNCTION(tickInterrupt);
    interruptLocked = true;
  }
  install_int_ex(tickInterrupt, kHardwareTicksPerSecond / rate);
}

void countLogicTick() {
  ++logicTickCounter;
  tickParity = static_cast<int>(logicTickCounter % 2);
  if (logicTickCounter % kLogicRate == 0) {
    frameRateShown = framesDrawn;
    framesDrawn = 0;
  }
}

}  // namespace shell
