// The tick interrupt and the tick counters.
#include "shell/timing.h"

#include <allegro.h>

#include "platform/system.h"

namespace shell {

Clock clock = {0, 0, 0, 0, 0, 0, kLogicRate};
LoopFlags loopFlags = {0, 0, 0};

namespace {
bool interruptLocked = false;

void tickInterrupt() { clock.pendingTicks = clock.pendingTicks + 1; }
END_OF_FUNCTION(tickInterrupt)
}  // namespace

void resetTickCounters() {
  clock.pendingTicks = 0;
  clock.redrawFlag = 0;
}

void installTickInterrupt(int rate) {
  clock.installedTickRate = rate;
  if (platform::headless() || system_driver == nullptr) return;
  if (!interruptLocked) {
    // The member alone: the interrupt touches no other part of the clock.
    LOCK_VARIABLE(clock.pendingTicks);
    LOCK_FUNCTION(tickInterrupt);
    interruptLocked = true;
  }
  install_int_ex(tickInterrupt, kHardwareTicksPerSecond / rate);
}

void countLogicTick() {
  ++clock.logicTickCounter;
  clock.tickParity = static_cast<int>(clock.logicTickCounter % 2);
  if (clock.logicTickCounter % kLogicRate == 0) {
    clock.frameRateShown = clock.framesDrawn;
    clock.framesDrawn = 0;
  }
}

}  // namespace shell
