// Links and chains: the calls the spawning and update code make.
#pragma once

namespace things {

// A row's chain through column 22 spawns at most this many rows, and ends at
// a row it has already spawned in the call (as a row that names itself does).
constexpr int kMaxLinkRows = 64;
// Links whose own type names a link row become heads in turn; such rows nest at most this deep.
constexpr int kMaxLinkNesting = 8;

// Spawns the links of LinkDef row `row` (1..511), and of the rows it chains
// to, on the head in `slot`. Rope and curve rows without enough free slots
// above the head end the game with error 29.
void spawnLinks(int slot, int row);

// The per-tick link step: how a link follows its leader, its flash and its orientation.
void linkStep(int slot);

// Level load: the link angle counter and toggle.
void resetLinkLevelState();

}  // namespace things
