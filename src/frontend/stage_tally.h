// The end-of-level tally as the level's housekeeping hands over to it.
#pragma once

namespace frontend {

// Called when a cleared stage's fly-out has finished: adds the bonuses and
// either continues with the next stage loaded or leaves for the front end.
void stageTally();

}  // namespace frontend
