// run script: the boss-rush gate, opcode dispatch and chaining; the speed code.
#include "levels/script.h"

#include "levels/catalogue.h"
#include "levels/layers.h"
#include "levels/opcodes.h"
#include "levels/script_record.h"
#include "levels/timed_events.h"
#include "shell/game_state.h"
#include "shell/timing.h"

namespace levels {

// Runs numbered script records: runScript limits nesting and total runs, then run applies the
// boss-rush gate, executes the opcode and calls runScript again for the next record. Opcodes that
// call records come back through runScript too, so they share the same limits. The table, flags
// and scroll speeds are global state that the opcodes change as they go.
resources::DefRecord levelScriptTable[kScriptRecords];
ScriptFlags scriptFlags = {};
Scroll scroll = {0.0f, 0.0f};

namespace {

constexpr int kSpeedHundredths = 900;
constexpr float kBossStartSpeed = 0.8f;
int depth = 0;
int runsLeft = 0;

bool runsWhileWaiting(int opcode) {
  return (opcode >= op::layerEffect && opcode <= op::seekBackward) || opcode == op::layerRowFraction ||
         opcode == op::layerTranslucency;
}

// Opcode 0 makes run return before it reads the chain column, so a disabled record neither acts
// nor chains.
void disable(int record) { levelScriptTable[record][scr::opcode] = 0; }

// The extra records and speeds each level's boss rush starts with.
void startBossOfLevel() {
  switch (current.index) {
    case 4:
      runScript(record::bossRun::levelE);
      disable(record::bossRun::levelE);
      scroll.speed = 9.0f;
      break;
    case 6:
      layers[0].nearDepth = 64;
      layers[1].nearDepth = -64;
      shell::loopFlags.drawOrderDirty = 1;
      runScript(record::bossRun::levelGDepths);
      runScript(record::bossRun::levelGMusic);
      disable(record::bossRun::levelGDepths);
      scroll.speed = 5.0f;
      break;
    case 7:
      // Queued events are dropped before levelH runs; afterwards this would also drop the ones
      // that record adds.
      freeTimedEvents();
      layers[0].scrollRate = 0.0f;
      layers[0].rowFraction = 0.0f;
      scroll.speed = 5.0f;
      runScript(record::bossRun::levelH);
      disable(record::bossRun::levelH);
      for (int skipped : record::bossRun::levelHSkipped) disable(skipped);
      break;
    case 8:
      runScript(record::bossRun::levelI);
      disable(record::bossRun::levelI);
      scroll.speed = 0.0f;
      break;
    case 9:
      runScript(record::bossRun::levelJ);
      disable(record::bossRun::levelJ);
      scroll.speed = 0.6f;
      break;
    default:
      break;
  }
}

// The boss-rush gate: true when record n may run now.
bool passesBossRushGate(int n) {
  if (!shell::session.bossRushFlag || !scriptFlags.bossWait) return true;
  if (n == record::bossRushStart) {
    // The wait must end before startBossOfLevel, whose own runScript calls pass through this same
    // gate and would be refused.
    scriptFlags.bossWait = 0;
    scriptFlags.spawnSuppression = 0;
    scroll.speed = kBossStartSpeed;
    startBossOfLevel();
    // The level cases set only the speed, after running their records, so the target is matched
    // here to prevent easing away from it.
    scroll.target = scroll.speed;
    return true;
  }
  return runsWhileWaiting(levelScriptTable[n][scr::opcode]);
}

void run(int n) {
  if (n < kFirstRunnableRecord || n >= kScriptRecords) return;
  if (!passesBossRushGate(n)) return;
  if (levelScriptTable[n][scr::opcode] <= 0) return;
  if (!executeOpcode(n)) return;
  // The chain column is read after the opcode ran, so an opcode that edits its own record also
  // decides what follows. From record 255 the value 888 leads to 256, which the range check drops.
  int m = levelScriptTable[n][scr::next];
  if (m == scr::nextRecord) m = n + 1;
  if (m > 0 && m != n) runScript(m);
}

}  // namespace

TileTranslucency tileTranslucency(int level) {
  switch (level) {
    case static_cast<int>(TileTranslucency::trans90):
    case static_cast<int>(TileTranslucency::trans64):
    case static_cast<int>(TileTranslucency::trans192):
      return static_cast<TileTranslucency>(level);
    default:
      return TileTranslucency::trans128;
  }
}

// For example 25 gives 2.5 and 950 gives 0.5, while 900 itself gives 0.
float speedCode(int v) {
  if (v <= 0) return 0.0f;
  if (v < kSpeedHundredths) return v * 0.1f;
  return (v - kSpeedHundredths) * 0.01f;
}

void runScript(int n) {
  if (depth == 0) runsLeft = kMaxScriptRunsPerCall;
  if (depth >= kMaxScriptDepth || runsLeft <= 0) return;
  --runsLeft;
  ++depth;
  run(n);
  --depth;
}

// bossWait is not reset here and carries over into the level.
void resetScriptState() {
  scriptFlags.spawnSuppression = 0;
  scriptFlags.bossPhase = 0;
  scriptFlags.layerTranslucency = 0;
  scroll.speed = 0.0f;
  scroll.target = 0.0f;
}

}  // namespace levels
