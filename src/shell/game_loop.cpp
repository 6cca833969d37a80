// The fixed-step game loop and the system keys that start every tick.
#include "shell/game_loop.h"

#include <allegro.h>

#include <cstdlib>
#include <ctime>

#include "audio/music.h"
#include "audio/samples.h"
#include "frontend/flow.h"
#include "input/controls.h"
#include "input/demo.h"
#include "platform/system.h"
#include "render/display.h"
#include "render/screenshot.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/random_table.h"
#include "shell/shutdown.h"
#include "shell/tick_loop.h"
#include "shell/timing.h"

namespace shell {
namespace {

// Drives a run of the game: each logic tick handles the system keys first, then the game logic,
// then the bookkeeping that lets the shared tick loop draw. Every way out goes through
// frontend::goTo, and the tick and the loop both test for leaving, so a requested screen ends the
// run without another logic step. The pause flag shared through loopFlags stops the logic but not
// the ticks, which keep the keys and music going. A new run must be reset before its level is
// loaded, and the loop comes last.
constexpr int kKeyPollMs = 16;
constexpr int kBossRunStartKeys = 10;

void (*tickObserver)() = nullptr;
int (*headlessBatch)() = nullptr;

int headlessPass() { return headlessBatch ? headlessBatch() : 1; }

// countLogicTick samples and clears this count every 60 logic ticks, so 45 frames drawn over those
// ticks show as a rate of 45.
void drawCountedFrame() {
  drawGameFrame();
  ++clock.framesDrawn;
}

bool leftTheGame() { return frontend::leaving(); }

void waitForKeyRelease(int code) {
  // Headless runs have no keyboard to wait for: the key counts as released.
  if (platform::headless()) {
    const_cast<char*>(key)[code] = 0;
    return;
  }
  while (key[code]) {
    rest(kKeyPollMs);
    // No tick ends while this wait blocks the loop, so the music has to be polled here.
    audio::pollMusic();
  }
}

void pause() {
  input::discardTemporaryRecording();
  loopFlags.pausedFlag = 1;
  // Halves the setting rather than the current volume, so pausing twice does not make the music
  // quieter still.
  audio::setMusicVolume(settings::options.musicVolume / 2);
}

void unpause() {
  loopFlags.pausedFlag = 0;
  audio::setMusicVolume(settings::options.musicVolume);
  resetTickCounters();
}

void leaveToMainMenu() {
  input::endDemo();
  audio::stopAllSamples();
  frontend::goTo(frontend::Screen::returnToFrontEnd);
}

bool demoInvolved() { return input::demo.playing || input::demo.recording != input::Recording::none; }

// Step 3 and 4 of system keys; false when a playback ended.
bool replaceOrRecordControls() {
  if (input::demo.playing && !input::playBackControls()) {
    audio::stopAllSamples();
    frontend::goTo(frontend::Screen::returnToFrontEnd);
    return false;
  }
  if (input::demo.recording == input::Recording::named ||
      input::demo.recording == input::Recording::temporary)
    input::recordControls();
  return true;
}

void escapeKey() {
  // Without this wait the same press would pause here and then meet the paused Esc test in
  // systemKeys, leaving for the main menu at once.
  waitForKeyRelease(KEY_ESC);
  if (input::demo.playing || input::demo.recording == input::Recording::named) {
    input::endDemo();
    audio::stopAllSamples();
    setLives(0);
    frontend::goTo(frontend::Screen::returnToFrontEnd);
    return;
  }
  pause();
}

void pauseKey() {
  waitForKeyRelease(KEY_P);
  if (loopFlags.pausedFlag) {
    unpause();
  } else {
    pause();
  }
}

}  // namespace

void systemKeys() {
  input::readControls();
  // Emptied before the demo step, so a recording sees the cleared controls too.
  if (levelEndState() == levels::LevelEnd::cleared) input::clearControls();
  if (!replaceOrRecordControls()) return;
  if (shipPresent() && playerLifeState() == player::LifeState::alive && !loopFlags.pausedFlag) steerShip();
  // A paused tick skips runGameLogic, so the prompt is stepped here; the pause test keeps the
  // player from being stepped twice in a running tick.
  if (playerLifeState() == player::LifeState::endOfGameWait && loopFlags.pausedFlag) runPlayerState();
  render::takeScreenshot();
  if (loopFlags.quitRequested) shutDown();
  if (key[KEY_ESC] && !loopFlags.pausedFlag && playerLifeState() != player::LifeState::endOfGameWait) {
    escapeKey();
    if (frontend::leaving()) return;
  }
  if (key[KEY_R] && loopFlags.pausedFlag && session.scoreAttackFlag == 1 && session.bossRushFlag == 0 &&
      !demoInvolved()) {
    frontend::goTo(frontend::Screen::restartLevel);
    return;
  }
  if ((key[KEY_Y] || key[KEY_ESC]) && loopFlags.pausedFlag) {
    leaveToMainMenu();
    return;
  }
  if (key[KEY_N] && loopFlags.pausedFlag) {
    waitForKeyRelease(KEY_N);
    unpause();
  }
  if (key[KEY_P] && playerLifeState() != player::LifeState::endOfGameWait) pauseKey();
}

void processLogicTick() {
  systemKeys();
  if (frontend::leaving()) return;
  if (!loopFlags.pausedFlag) runGameLogic();
  // Paused ticks are counted and paid off as well; otherwise the pending count would never fall
  // and the loop would never reach its drawing.
  countLogicTick();
  endTick(TickDebt::always);
  if (tickObserver) tickObserver();
}

// The game's loop: it leaves as soon as a tick asked for another screen.
constexpr TickLoop kGameLoop = {processLogicTick, leftTheGame, drawCountedFrame, headlessPass,
                                SwitchIn::waitsForTick};

void setTickObserver(void (*observer)()) { tickObserver = observer; }

void setHeadlessBatch(int (*batch)()) { headlessBatch = batch; }

void runGameLoop() {
  resetTickCounters();
  runTickLoop(kGameLoop);
}

void newGameReset() {
  input::clearControls();
  input::startDemoForNewGame();
  // A single-level run keeps its position, which is how restartLevel gets the same level again.
  if (session.scoreAttackFlag == 0) session.coursePosition = 0;
  setCourseOrder();
  if (session.bossRushFlag == 1 && !platform::headless()) {
    for (int f = 0; f < kBossRunStartKeys; ++f) {
      // Holding F3 gives position 2; with several keys held, the highest one wins.
      if (key[KEY_F1 + f]) session.coursePosition = f;
    }
  }
  seedGeneralGenerator();
  // Also returns every cursor to 0, so a new run does not continue the previous run's draws.
  loadRandomTable();
  resetPlayerForNewGame();
}

void restartLevel() {
  audio::stopMusic();
  render::clearPlayArea();
  newGameReset();
  loadLevelAtCoursePosition();
  runGameLoop();
}

}  // namespace shell
