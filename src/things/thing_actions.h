// Columns of the thing-actions table (data/tact.def), shared with the content builder.
#pragma once

namespace tact {
// When the next frame equals this column, runThingTimers puts the thing back to the normal state.
constexpr int defaultFrame = 0;
constexpr int deathExplosion = 1;
// Values 0 to 4 start no move in runDamageStage.
constexpr int stageTwoMove = 2;
constexpr int firstDeathExplosion = 4;
constexpr int removalExplosion = 5;
constexpr int deathFrame = 9;
constexpr int deathShrapnel = 11;
constexpr int deathSound = 12;
constexpr int terrainExplosion = 15;
constexpr int ropeX = 19;
constexpr int ropeY = 20;
// 0 means no line; otherwise firing stops once y is greater than this.
constexpr int stopFiringLine = 21;
constexpr int firingFrame = 24;
constexpr int hitFrame = 25;
constexpr int hitSound = 26;
constexpr int shotOriginX = 27;
constexpr int shotOriginY = 28;
constexpr int hitMove = 29;
constexpr int dyingMove = 30;
constexpr int deathCircle = 31;
}  // namespace tact
