// Putting a thing on a frame of the frame table, with the frame's movement event and command.
#pragma once

namespace things {

// Frame commands (low half of a frame's command cell).
namespace frameCommand {
constexpr int none = 0;
constexpr int setHp = 1;
constexpr int lengthenIfTimed = 2;
constexpr int branch = 3;
constexpr int setLife = 4;
constexpr int lengthen = 5;
constexpr int moveRings = 666;
constexpr int kill = 777;
}  // namespace frameCommand

constexpr int kStopMovementEvent = 999;
constexpr int kNegativeFrameBase = 1000;  // a frame index f < 0 selects 1000 - f
// A run of branches within one call ends here, so frames that branch to each
// other cannot hold the game in one tick.
constexpr int kMaxFrameBranches = 64;

// Frame command 3's random branching starts only after its first use since a level load.
extern int branchArmed;

// Puts the thing on frame f (f < 0 selects 1000 - f) and runs the frame's event and command.
void setFrame(int slot, int f);

}  // namespace things
