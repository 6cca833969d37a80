// The player's parameters copied out of data/play.def into the six weapon records, and reads of the other
// cells.
#pragma once

#include "player/loadout.h"
#include "player/play_def.h"
#include "resources/tables.h"

namespace player {

// A cell of data/play.def.
inline int playDef(int record, int column) { return resources::tables.playerParameters[record][column]; }

// Copies the cells of the weapon records (4..9) into the weapon records;
// the runtime values stay.
void copyPlayerParameters();

}  // namespace player
