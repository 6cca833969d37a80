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

// The colour table translucent tiles are drawn through, classified from the operand of opcode 40 (any
// number: those not named here draw through trans 128, as 0 does).
enum class TileTranslucency : int {
  trans128 = 0,
  trans90 = 1,
  trans64 = 2,
  trans192 = 3,
};
TileTranslucency tileTranslucency(int level);

// The flags the script's opcodes set: written by the opcodes, the boss-rush gate and the script's reset
// (levels/), and for a new game by the shell (shell/game_tick.cpp), which clears the boss wait and the
// spawn suppression.
struct ScriptFlags {
  int spawnSuppression;   // spawn records and delayed spawn copies place nothing
  int bossWait;           // a boss holds the stage (boss halt, a boss run's start): some opcodes are skipped
  int bossPhase;          // the final boss is defeated: the Chain emitter and its marker stop
  int layerTranslucency;  // the raw operand of opcode 40: read through tileTranslucency
};
extern ScriptFlags scriptFlags;

// The scroll speed and the speed it eases toward: set by the script (levels/), eased each tick by the
// ship's step (player/ship.cpp), and stopped by the front end's ship preview (frontend/preview_ship.cpp).
struct Scroll {
  float speed;
  float target;
};
extern Scroll scroll;

// Speed operands: v <= 0 gives 0; below 900 tenths; from 900 on hundredths above 900.
float speedCode(int v);

// Runs record n (1..255) and the records it chains to.
void runScript(int n);

// The per-level script state back to its start values (the table itself is reloaded separately).
void resetScriptState();

}  // namespace levels
