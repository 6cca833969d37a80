// The tally screen's own steps without its screen: entry, the skip that adds the bonus, the choice of what
// follows.
#include "skipped_tally.h"

#include "frontend/flow.h"
#include "frontend/stage_tally.h"
#include "input/controls.h"
#include "levels/level_loader.h"
#include "player/scoring.h"
#include "shell/timing.h"

namespace kivreplay {

bool tallyRequested() { return frontend::requestedScreen() == frontend::Screen::stageTally; }

bool skipStageTally() {
  frontend::goTo(frontend::Screen::none);
  frontend::prepareTally();
  player::addScore(frontend::tallyState.remaining);
  frontend::tallyState.remaining = 0;
  const frontend::TallyNext next = frontend::nextAfterTally();
  if (next.kind != frontend::AfterTally::nextLevel) return false;
  levels::loadLevel(next.level);
  shell::resetTickCounters();
  input::clearControls();
  return true;
}

}  // namespace kivreplay
