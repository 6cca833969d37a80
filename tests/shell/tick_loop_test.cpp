// The shared tick loop's rules, headless: how a tick takes its pending tick off, the passes, a reset tick,
// switch-in.
#include "shell/tick_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/display.h"
#include "shell/timing.h"

namespace {

using shell::SwitchIn;
using shell::TickDebt;

// The events of one run, 't' a tick and 'D' a frame, and when it stops.
std::string events;
int finishAfter = 0;
int resetAtTick = 0;

int ticksRun() { return static_cast<int>(std::count(events.begin(), events.end(), 't')); }

void fakeTick() {
  events += 't';
  if (ticksRun() == resetAtTick) shell::resetTickCounters();  // as the level script's music does
  shell::endTick(TickDebt::always);
}
bool fakeFinished() { return ticksRun() == finishAfter; }
void fakeDraw() { events += 'D'; }
int threeTicks() { return 3; }

std::string run(SwitchIn switchIn, int (*pass)(), int finish, int reset = 0) {
  events.clear();
  finishAfter = finish;
  resetAtTick = reset;
  shell::resetTickCounters();
  shell::runTickLoop({fakeTick, fakeFinished, fakeDraw, pass, switchIn});
  return events;
}

TEST(TickLoop, EndTickTakesItsPendingTickOffAsItsCallerSays) {
  const struct {
    TickDebt debt;
    int before, after;
  } cases[] = {
      {TickDebt::always, 2, 1},
      {TickDebt::always, 0, -1},  // the counters were reset during the tick
      {TickDebt::whilePending, 2, 1},
      {TickDebt::whilePending, 0, 0},  // the step discarded the ticks itself
  };
  for (const auto& c : cases) {
    shell::clock.pendingTicks = c.before;
    shell::clock.redrawFlag = 0;
    shell::endTick(c.debt);
    EXPECT_EQ(shell::clock.pendingTicks, c.after) << c.before;
    EXPECT_EQ(shell::clock.redrawFlag, 1);
  }
}

TEST(TickLoop, HeadlessPassesRunTheirTicksThenOneFrame) {
  EXPECT_EQ(run(SwitchIn::waitsForTick, nullptr, 3), "tDtDt");
  EXPECT_EQ(run(SwitchIn::waitsForTick, threeTicks, 7), "tttDtttDt");
  // A tick that reset the counters ends its pass (-1 left); the next pass is a whole one.
  EXPECT_EQ(run(SwitchIn::waitsForTick, threeTicks, 6, 2), "ttDtttDt");
}

TEST(TickLoop, SwitchInIsLoweredOnlyByALoopThatRedrawsForIt) {
  for (SwitchIn s : {SwitchIn::waitsForTick, SwitchIn::redraws}) {
    render::displayState.switchInRedraw = 1;
    EXPECT_EQ(run(s, nullptr, 2), "tDt");
    EXPECT_EQ(render::displayState.switchInRedraw, s == SwitchIn::redraws ? 0 : 1);
  }
  render::displayState.switchInRedraw = 0;
}

}  // namespace
