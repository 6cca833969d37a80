// The replayed game's state: the FNV-1a hash of the thing table, player record, level state and random
// cursors, and the same values written out as JSON.
#pragma once

#include <cstdint>
#include <string>

namespace kivreplay {

// 64-bit FNV-1a over every value the state file holds, in the same order.
uint64_t stateHash();

// The whole state as one JSON object: every live thing with its fields, the
// player record, score and gauges, level state, scroll speed and cursors.
std::string stateJson();

}  // namespace kivreplay
