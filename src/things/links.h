// Links and chains: the calls the spawning and update code make.
#pragma once

namespace things {

// Spawns the links of LinkDef row `row` on the head in `slot`.
void spawnLinks(int slot, int row);
// The per-tick link step: how a link follows its leader.
void linkStep(int slot);

}  // namespace things
