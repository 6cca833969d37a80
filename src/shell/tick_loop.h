// The tick-and-draw loop that the game and every menu screen run, and the bookkeeping that ends a tick.
#pragma once

#include <cstdint>

namespace shell {

// How a tick that ran takes its own pending tick off the count.
enum class TickDebt : uint8_t {
  // Always one off: a tick that reset the counters (the level script's music)
  // leaves -1 behind (runTickLoop says what that means).
  always,
  // Only while ticks are still pending: a menu step that waited may have
  // discarded the pending ticks itself.
  whilePending,
};

// What a display switched back in (render::displayState.switchInRedraw) does to the loop.
enum class SwitchIn : uint8_t {
  waitsForTick,  // the next tick's frame shows it; the flag stays raised
  redraws,       // a frame is drawn at once; the flag is lowered
};

// The end of a tick that ran: its pending tick taken off, the music polled, a
// redraw due.
void endTick(TickDebt debt);

// What one caller's loop does; the loop itself owns nothing.
struct TickLoop {
  // One tick, ended with endTick (or left early, consuming nothing).
  void (*tick)();
  // Asked after every tick: true leaves the loop at once.
  bool (*finished)();
  // Draws one frame (and shows it).
  void (*draw)();
  // Headless runs have no timer: the ticks a pass runs when none is pending
  // (none or fewer: the counters were reset). Null: one.
  int (*headlessPass)();
  SwitchIn switchIn;
};

// While ticks are pending, runs them; then draws when a redraw is due; again,
// until finished() says so after a tick. Allocates nothing.
void runTickLoop(const TickLoop& loop);

}  // namespace shell
