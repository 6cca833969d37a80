// The set-up screen state and the start of every run: flags, new game reset, the first level, the game loop.
#include "frontend/runs.h"

#include "frontend/flow.h"
#include "player/lives.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"

namespace frontend {

uint32_t runScore = 0;

namespace {

Run chosenRun = Run::normalGame;
int chosenLevel = 0;

void playFromCoursePosition() {
  shell::loadLevelAtCoursePosition();
  shell::runGameLoop();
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

bool gameSetUp() {
  // Stand-in until the set-up screens exist: the questions count as
  // abandoned, which leads back to the title the way Esc does.
  goTo(Screen::returnToFrontEnd);
  return false;
}

namespace {

// The flags a run needs while its questions are asked.
void prepareRun() {
  if (chosenRun == Run::levelRun) shell::scoreAttackFlag = 1;
  if (chosenRun == Run::bossRun) {
    shell::scoreAttackFlag = 0;
    shell::coursePosition = 0;
  }
}

}  // namespace

void runGameSetUpScreen() {
  prepareRun();
  if (!gameSetUp()) return;
  runScore = 0;
  if (chosenRun == Run::normalGame) {
    shell::bossRushFlag = 0;
    shell::scoreAttackFlag = 0;
  } else if (chosenRun == Run::levelRun) {
    shell::coursePosition = chosenLevel;
  } else {
    shell::bossRushFlag = 1;
  }
  shell::newGameReset();
  if (chosenRun == Run::bossRun) player::powerGauge = 0;
  playFromCoursePosition();
}

void runDemoPlayback() {
  runScore = 0;
  shell::newGameReset();
  playFromCoursePosition();
}

}  // namespace frontend
