// Putting a thing on a frame of the frame table, with the frame's movement event and command.
#pragma once

#include <cstdint>

namespace things {

// What a frame does when a thing is put on it: the low half of the frame's command cell (the high half is
// the parameter).
enum class FrameCommand : int32_t {
  none = 0,
  setHp = 1,
  lengthenIfTimed = 2,
  branch = 3,
  setLife = 4,
  lengthen = 5,
  moveRings = 666,
  kill = 777,
  unlisted,  // any other number (a damaged table): does nothing, as none
};

// The command a cell's low half names: unlisted for a number no command has.
FrameCommand frameCommandOf(int32_t lowHalf);

constexpr int kStopMovementEvent = 999;
constexpr int kNegativeFrameBase = 1000;  // a frame index f < 0 selects 1000 - f
// A run of branches within one call ends here, so frames that branch to each
// other cannot hold the game in one tick.
constexpr int kMaxFrameBranches = 64;

// Frame command 3's random branching starts only after its first use since a level load (the level loader
// in levels/ clears it).
extern int branchArmed;

// Puts the thing on frame f (f < 0 selects 1000 - f) and runs the frame's event and command.
void setFrame(int slot, int f);

}  // namespace things
