// The tick-and-draw loop that the game and every menu screen run, and the bookkeeping that ends a tick.
#include "shell/tick_loop.h"

#include <thread>

#include "audio/music.h"
#include "platform/system.h"
#include "render/display.h"
#include "shell/timing.h"

namespace shell {
namespace {

int ticksOfHeadlessPass(const TickLoop& loop) { return loop.headlessPass ? loop.headlessPass() : 1; }

}  // namespace

void endTick(TickDebt debt) {
  if (debt == TickDebt::always || clock.pendingTicks > 0) clock.pendingTicks = clock.pendingTicks - 1;
  audio::pollMusic();
  clock.redrawFlag = 1;
}

void runTickLoop(const TickLoop& loop) {
  for (;;) {
    // A tick that reset the counters (the level script's music) leaves -1
    // behind: on a timer that is a wait of one tick; headless, the next pass.
    if (platform::headless() && clock.pendingTicks <= 0) clock.pendingTicks = ticksOfHeadlessPass(loop);
    while (clock.pendingTicks > 0) {
      loop.tick();
      if (loop.finished()) return;
    }
    if (loop.switchIn == SwitchIn::redraws && render::displayState.switchInRedraw) {
      render::displayState.switchInRedraw = 0;
      clock.redrawFlag = 1;
    }
    if (clock.redrawFlag) {
      loop.draw();
      clock.redrawFlag = 0;
    } else if (!platform::headless()) {
      std::this_thread::yield();  // nothing due until the timer's next tick
    }
  }
}

}  // namespace shell
