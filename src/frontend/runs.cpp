// The set-up screen state and the start of every run: flags, new game reset, the first level, the game loop.
#include "frontend/runs.h"

#include "frontend/flow.h"
#include "frontend/game_setup.h"
#include "frontend/menu.h"
#include "frontend/stage_tally.h"
#include "levels/catalogue.h"
#include "levels/level_loader.h"
#include "player/lives.h"
#include "player/scoring.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"

namespace frontend {

// An int and its unsigned variant may name the same object.
uint32_t& runScore = reinterpret_cast<uint32_t&>(player::scoring.score);

namespace {

Run chosenRun = Run::normalGame;
int chosenLevel = 0;

// A whole course plays its course order; a single level or the BOSS run
// plays the level numbered by the course position itself.
int firstLevel() {
  if (shell::session.scoreAttackFlag || shell::session.bossRushFlag) return shell::session.coursePosition;
  // A demo header may hold any position: the catalogue guards the order's edges.
  return levels::levelAtCoursePosition(shell::session.coursePosition);
}

void resetGameCounters() { progress.extraStagePlayedFlag = 0; }

void play(int level) {
  levels::loadLevel(level);
  shell::runGameLoop();
}

// The flags a run needs while its questions are asked.
void prepareRun() {
  if (chosenRun == Run::levelRun) shell::session.scoreAttackFlag = 1;
  if (chosenRun == Run::bossRun) {
    shell::session.scoreAttackFlag = 0;
    shell::session.coursePosition = 0;
  }
}

}  // namespace

void chooseRun(Run run, int level) {
  chosenRun = run;
  chosenLevel = level;
}

void startGameSetUp(Run run, int level) {
  chooseRun(run, level);
  goTo(Screen::gameSetUp);
}

int beginChosenRun() {
  prepareRun();
  resetGameCounters();
  if (chosenRun == Run::normalGame) {
    shell::session.bossRushFlag = 0;
    shell::session.scoreAttackFlag = 0;
  } else if (chosenRun == Run::levelRun) {
    shell::session.coursePosition = chosenLevel;
  } else {
    shell::session.bossRushFlag = 1;
  }
  shell::newGameReset();
  if (chosenRun == Run::bossRun) player::scoring.powerGauge = 0;
  return firstLevel();
}

void runGameSetUpScreen() {
  prepareRun();
  if (!gameSetUp()) return;
  play(beginChosenRun());
}

void runDemoPlayback() {
  resetGameCounters();
  shell::newGameReset();
  play(firstLevel());
}

}  // namespace frontend
