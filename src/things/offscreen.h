// The off-screen removal rules 0..10 of the per-tick off-screen and terrain test.
#pragma once

namespace things {

constexpr int kFieldWidth = 400;
constexpr int kFieldHeight = 300;
constexpr float kDepthLimit = 208.0f;
constexpr int kWrapRightX = 398;

// Applies the thing's off-screen rule (ThingDef column 31) and the wholly-off-field test of projectiles.
void offScreenTest(int slot);

}  // namespace things
