// Tile animation chains: each tile record steps through the chain its next-tile characters name.
#pragma once

namespace levels {

// Per tick, right after the layers scroll.
void advanceTileAnimations();

}  // namespace levels
