// The player's values at a new game and at every level start.
#pragma once

namespace player {

// New game: speeds and rings, weapons, shields, lives, score and counters.
void resetPlayerForNewGame();

// Level start (declared for the level loader in ship.h as well): the ship's
// state and row, hull and timers, shields and gauges, the first weapon on.
void resetLevelStartState();

}  // namespace player
