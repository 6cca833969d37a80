// Columns and opcodes of the level script records (level/X/Xscr.dat), shared with the content builder.
#pragma once

namespace scr {
constexpr int opcode = 0;
constexpr int firstOperand = 1;  // c1 .. c30 are operands
constexpr int lastOperand = 30;
constexpr int next = 31;  // 888 = the record after this one
constexpr int nextRecord = 888;

// Operand columns, named c1..c30 as the opcodes use them.
constexpr int c1 = 1, c2 = 2, c3 = 3, c4 = 4, c5 = 5, c6 = 6, c7 = 7, c8 = 8, c9 = 9, c10 = 10, c11 = 11;
constexpr int c27 = 27;

// The columns of a spawn record (opcode 1).
namespace spawn {
constexpr int type = 1;
constexpr int x = 2;
constexpr int y = 3;
constexpr int z = 4;
constexpr int vx = 5;
constexpr int vy = 6;
constexpr int vz = 7;
constexpr int flip = 8;
constexpr int hp = 9;
constexpr int copies = 10;
constexpr int deathScript = 11;
constexpr int spin = 12;
constexpr int vxBonus = 13;
constexpr int vyBonus = 14;
constexpr int linkRow = 15;
constexpr int moveRow = 16;
constexpr int angle = 17;
constexpr int stepX = 18;
constexpr int stepY = 19;
constexpr int basePattern = 20;
constexpr int reloadDelay = 21;
constexpr int fireDelay = 22;
constexpr int rotateVelocity = 24;
constexpr int triggerMove = 25;
constexpr int triggerSize = 26;
constexpr int copySpacing = 27;
constexpr int frame = 28;
constexpr int group = 29;
constexpr int stepZ = 30;
}  // namespace spawn
}  // namespace scr

// Opcodes (column 0). Named ints, not an enum class: column 0 holds whatever number the script file gives,
// executeOpcode dispatches it with a default for the numbers without an operation, and the content builder
// reads these names as numbers (content/kivcontent/tables/headers.py).
namespace op {
constexpr int spawn = 1;
constexpr int scrollSpeed = 2;
constexpr int levelMusic = 3;
constexpr int bossBar = 4;
constexpr int repeatScript = 5;
constexpr int layerScrollRate = 6;
constexpr int layerDrift = 7;
constexpr int layerDepth = 8;
constexpr int screenShake = 9;
constexpr int shrapnelBurst = 10;
constexpr int call = 11;
constexpr int callMany = 12;
constexpr int typePattern = 13;
constexpr int typeKill = 14;
constexpr int groupPattern = 15;
constexpr int groupKill = 16;
constexpr int delayedCall = 17;
constexpr int sound = 19;
constexpr int levelEnd = 20;
constexpr int layerEffect = 21;
constexpr int layerVisibleRows = 22;
constexpr int layerRowForward = 23;
constexpr int layerRowBack = 24;
constexpr int seekForward = 25;
constexpr int seekBackward = 26;
constexpr int bossDefeated = 27;
constexpr int layerDepthShift = 28;
constexpr int cashIn = 29;
constexpr int groupSpawn = 30;
constexpr int bossMusic = 31;
constexpr int toggleSuppression = 32;
constexpr int bossHalt = 33;
constexpr int destroyTile = 34;
constexpr int explosionChain = 35;
constexpr int stopMusic = 36;
constexpr int layerRowFraction = 37;
constexpr int callWhenGroupGone = 38;
constexpr int groupFire = 39;
constexpr int layerTranslucency = 40;
constexpr int clearColumns = 41;
constexpr int finalBossDefeated = 250;
}  // namespace op

// Record numbers with fixed roles.
namespace record {
constexpr int bossRushStart = 250;
constexpr int finalCashIn = 255;
constexpr int bossMusic = 254;
constexpr int bossSounds[4] = {252, 251, 250, 249};

// The records a boss run runs, by level folder, when it passes the gate at bossRushStart: each level's own
// start of its boss fight; those of levelE, levelH, levelI and levelJ (and levelG's depths) are then
// disabled, on levelH with the waves a boss run skips.
namespace bossRun {
constexpr int levelE = 71;
constexpr int levelGDepths = 50;
constexpr int levelGMusic = 76;
constexpr int levelH = 174;
constexpr int levelHSkipped[5] = {1, 43, 150, 167, 168};
constexpr int levelI = 96;
constexpr int levelJ = 46;
}  // namespace bossRun
}  // namespace record

// Delays, in ticks, of the timed events the engine queues by itself (the content builder reads them).
namespace queuedDelay {
constexpr int bossMusic = 360;  // the boss tune after a mid-boss's defeat
}  // namespace queuedDelay
