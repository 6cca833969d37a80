// The off-screen removal rules 0..10 of the per-tick off-screen and terrain test.
#pragma once

#include <cstdint>

namespace things {

constexpr int kFieldWidth = 400;
constexpr int kFieldHeight = 300;
constexpr float kDepthLimit = 208.0f;
constexpr int kWrapRightX = 398;

// When a thing leaves the play: the off-screen rule column (ThingDef column 31). A size is twice the half
// width across and twice the half height down; rules 0 to 5 also remove a thing too deep.
enum class OffscreenRule : int32_t {
  twoSizesOut = 0,      // two sizes outside the field
  farOut = 1,           // 64 sizes outside
  belowField = 2,       // six heights below the field
  aboveField = 3,       // six heights above the field
  farBelowField = 4,    // twelve heights below the field
  sixSizesOut = 5,      // six sizes outside
  never = 6,            // never removed off screen: decoration the full table may overwrite
  narrow = 7,           // one and a half sizes outside, and a shallower depth
  bounceUntilEnds = 8,  // turned back at the side walls, removed above or below the field
  bounce = 9,           // turned back at the side walls, never removed
  wrapRound = 10,       // wraps round the field, removed when it leaves over the top
  unlisted,             // any other number (a damaged table): never removed by the rule
};

// The rule a column's number names: unlisted for a number no rule has.
OffscreenRule offscreenRuleOf(int32_t column);

// Applies the thing's off-screen rule (ThingDef column 31) and the wholly-off-field test of projectiles.
void offScreenTest(int slot);

}  // namespace things
