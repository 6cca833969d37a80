// The level script: 256 numbered records, run by number, and the flags and scroll speeds they drive.
#pragma once

#include "resources/tables.h"

namespace levels {

constexpr int kScriptRecords = resources::kMaxScriptRecords;
constexpr int kFirstRunnableRecord = 1;
// Calls nested deeper than this are dropped, and one outermost call runs at
// most so many records, so records that call each other in a circle (or call
// themselves several times over) end instead of exhausting the stack or
// holding the game.
constexpr int kMaxScriptDepth = 256;
constexpr int kMaxScriptRunsPerCall = 65536;
constexpr float kBossRushScrollSpeed = 64.0f;

extern resources::DefRecord levelScriptTable[kScriptRecords];

extern int spawnSuppressionFlag;
extern int bossWaitFlag;
extern int bossPhaseFlag;
extern int layerTranslucencyLevel;  // 0 trans 128, 1 trans 90, 2 trans 64, 3 trans 192
extern float scrollSpeed;
extern float targetScrollSpeed;

// Speed operands: v <= 0 gives 0; below 900 tenths; from 900 on hundredths above 900.
float speedCode(int v);

// Runs record n (1..255) and the records it chains to.
void runScript(int n);

// The per-level script state back to its start values (the table itself is reloaded separately).
void resetScriptState();

}  // namespace levels
