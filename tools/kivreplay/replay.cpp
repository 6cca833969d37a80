// The headless start, the replay loop and the frames it saves.
#include "replay.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/stage_tally.h"
#include "input/demo.h"
#include "platform/system.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/frame.h"
#include "resources/archive.h"
#include "resources/png.h"
#include "settings/settings.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/startup.h"
#include "shell/timing.h"
#include "skipped_tally.h"
#include "things/draw_order.h"

namespace kivreplay {

namespace {

// Starts the game without a screen, feeds it a demo and steps it one logic tick at a time until
// the run ends. Before each tick the loop copies the settings that playback may hand back, and
// ended() restores that copy when the demo or the player's lives run out. Completing the set or
// reaching the tick limit returns without restoring. Fatal errors do not come back to the loop:
// the exit hook prints the captured message and ends the process.
constexpr int kDemoErrorExit = 3;
constexpr int kGameErrorExit = 4;

// Set while the demo is opened, so its errors leave with their own code.
bool openingDemo = false;
std::string lastMessage;

void captureMessage(const char* text) { lastMessage = text; }

// With no captured message the caller's own code is kept and nothing is printed; otherwise
// openingDemo chooses between 3 and 4.
[[noreturn]] void leaveOnFatalError(int code) {
  if (lastMessage.empty()) std::exit(code);
  std::fputs(lastMessage.c_str(), stderr);
  std::fflush(stderr);
  std::exit(openingDemo ? kDemoErrorExit : kGameErrorExit);
}

// Every tick's frame is drawn, as the game draws one per tick when it keeps
// up (the ship's muzzle flashes count drawn frames); every K-th is saved.
void drawFrame(const ReplayOptions& options, long long tick) {
  if (shell::loopFlags.drawOrderDirty) {
    things::rebuildDrawOrder();
    shell::loopFlags.drawOrderDirty = 0;
  }
  render::drawGameFrame();
  // Ticks are counted from 1 here, so with every at 60 the first saved frame is frame00000060.png.
  if (tick % options.every != 0) return;
  const std::string& dir = options.framesDir;
  char name[64];
  std::snprintf(name, sizeof name, "/frame%08lld.png", tick);
  resources::savePng((dir + name).c_str(), render::bitmaps.playField, render::colourTables.palette);
}

// The playback request and file name must be in place before newGameReset(), during which
// openingDemo is set. Invulnerability is set after the reset so that the reset cannot undo it. A
// fatal error while the level loads already counts as a game error.
void startRun(const ReplayOptions& options) {
  input::demo.recording = input::Recording::none;
  input::demo.playbackRequested = true;
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "%s", options.demo.c_str());
  frontend::progress.extraStagePlayedFlag = 0;
  openingDemo = true;
  shell::newGameReset();
  openingDemo = false;
  player::life.neverDestroyed = options.invulnerable;
  shell::loadLevelAtCoursePosition();
  shell::resetTickCounters();
}

// What a playback hands back when it ends: the ten header settings and the
// current weapon. The end state reports the run as it stood before that.
struct RunSettings {
  // All fields are ints filled by position in runSettings(), so a changed order compiles silently
  // and mixes up values. A new field also needs a line in putBack().
  int firstWeapon, secondWeapon, coursePosition, skill, explosions, scoreAttack, shipSpeed, gameMode,
      bossRush, course, currentWeapon;
};

RunSettings runSettings() {
  const settings::Settings& s = settings::options;
  return {player::loadout.first,
          player::loadout.second,
          shell::session.coursePosition,
          s.skill,
          s.explosions,
          shell::session.scoreAttackFlag,
          s.shipSpeed,
          s.gameMode,
          shell::session.bossRushFlag,
          shell::session.course,
          player::loadout.current};
}

void putBack(const RunSettings& r) {
  settings::Settings& s = settings::options;
  player::loadout.first = r.firstWeapon;
  player::loadout.second = r.secondWeapon;
  shell::session.coursePosition = r.coursePosition;
  s.skill = r.skill;
  s.explosions = r.explosions;
  shell::session.scoreAttackFlag = r.scoreAttack;
  s.shipSpeed = r.shipSpeed;
  s.gameMode = r.gameMode;
  shell::session.bossRushFlag = r.bossRush;
  shell::session.course = r.course;
  player::loadout.current = r.currentWeapon;
}

ReplayResult ended(long long ticks, RunEnd end, const RunSettings& run, const Peaks& peaks) {
  putBack(run);
  return {ticks, end, peaks};
}

}  // namespace

const char* runEndName(RunEnd end) {
  switch (end) {
    case RunEnd::demoEnd:
      return "demo-end";
    case RunEnd::gameOver:
      return "game-over";
    case RunEnd::setComplete:
      return "set-complete";
    default:
      return "max-ticks";
  }
}

void startHeadless() {
  // Both hooks go in before start-up, so that a failure during start-up is already reported
  // through them.
  platform::setMessageHook(captureMessage);
  platform::setExitHook(leaveOnFatalError);
  shell::startUpHeadless();
}

ReplayResult replay(const ReplayOptions& options) {
  startRun(options);
  long long ticks = 0;
  Peaks peaks{0, 0};
  RunSettings run = runSettings();
  for (;;) {
    // Checked before the tick, so a limit of 0 runs none and a limit of 100 returns with exactly
    // 100 counted.
    if (options.maxTicks >= 0 && ticks >= options.maxTicks) return {ticks, RunEnd::maxTicks, peaks};
    if (player::life.state == player::LifeState::gameOver) return ended(ticks, RunEnd::gameOver, run, peaks);
    // Taken before the tick because playback can end inside it, and by then the run's own values
    // would be replaced.
    run = runSettings();
    shell::clock.pendingTicks = 1;
    shell::processLogicTick();
    // The tick in which playback stops is not counted, drawn or included in the peaks: if the
    // 501st call ends it, the result says 500.
    if (!input::demo.playing) return ended(ticks, RunEnd::demoEnd, run, peaks);
    ++ticks;
    if (options.peaks) notePeaks(peaks);
    if (!options.framesDir.empty()) drawFrame(options, ticks);
    // When the skipped tally loads another stage the loop simply goes on; a false result means no
    // stage follows.
    if (tallyRequested() && !skipStageTally()) return {ticks, RunEnd::setComplete, peaks};
    // Leaving the game loop for another screen ends the run, and the life state tells a lost game
    // from a finished one.
    if (frontend::leaving()) {
      if (player::life.state == player::LifeState::gameOver)
        return ended(ticks, RunEnd::gameOver, run, peaks);
      return {ticks, RunEnd::setComplete, peaks};
    }
  }
}

}  // namespace kivreplay
