// The operations of the level script's opcodes (run script's dispatch).
#pragma once

#include <cstdint>

namespace levels {

// Executes record n's opcode; false when its chain must not be followed.
bool executeOpcode(int n);

// The layer opcodes 6, 7, 8, 21..26, 28, 37 on record r.
void executeLayerOpcode(const int32_t* r);

// Massacre mode: a second spawn of record n with 2/3 of the hit points, 1.125 x vy and no death
// script, when the type has no fixed timing and the record no z. Returns its slot, 0 when none.
int spawnMassacreTwin(int n);

}  // namespace levels
