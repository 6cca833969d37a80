// Rows and columns of the player's parameter table (data/play.def) that the engine names, shared with the
// content builder.
#pragma once

namespace pdef {
constexpr int shipRow = 0;
constexpr int bossDefeatedSound = 10;

constexpr int shotTypesRow = 1;
constexpr int centreShotType = 0;
constexpr int sideShotType = 1;
constexpr int homingShotType = 2;
constexpr int reflectedType = 3;
constexpr int pickupType1 = 4;
constexpr int pickupType2 = 7;
constexpr int pickupTriggerMove = 15;
constexpr int pickupTriggerSize = 16;
constexpr int pickupMaxSpeed = 17;
constexpr int pickupFall = 18;
constexpr int cashInFrame = 20;
}  // namespace pdef
