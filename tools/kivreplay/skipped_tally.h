// The end-of-stage tally as a player who skips it at once: the whole bonus added, then the next stage or the
// end of the run.
#pragma once

namespace kivreplay {

// The game loop handed over to the tally screen in the last tick.
bool tallyRequested();

// Runs the tally's entry, adds its bonus, and loads the stage the tally
// chooses; false when the run is over instead (the single stage, the boss
// run, or the set with its extra stage).
bool skipStageTally();

}  // namespace kivreplay
