// The player's parameters copied out of data/play.def.
#pragma once

namespace player {

// Copies the cells of data/play.def rows 1..9 into the player's settings.
void copyPlayerParameters();

}  // namespace player
