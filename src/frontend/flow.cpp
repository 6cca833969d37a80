// The screen state machine: one entry function per screen, run until the screen asks for another.
#include "frontend/flow.h"

#include <cstdlib>

#include "frontend/control_config.h"
#include "frontend/credits.h"
#include "frontend/extras.h"
#include "frontend/high_scores.h"
#include "frontend/intro.h"
#include "frontend/level_select.h"
#include "frontend/menu.h"
#include "frontend/options.h"
#include "frontend/return_to_front_end.h"
#include "frontend/runs.h"
#include "frontend/stage_tally.h"
#include "frontend/title.h"
#include "shell/game_loop.h"

namespace frontend {
namespace {
Screen requested = Screen::none;

void runScreen(Screen screen) {
  switch (screen) {
    case Screen::intro:
      runIntro();
      break;
    case Screen::returnToFrontEnd:
      returnToFrontEnd();
      break;
    case Screen::title:
      runTitleScreen();
      break;
    case Screen::gameSetUp:
      runGameSetUpScreen();
      break;
    case Screen::playDemo:
      runDemoPlayback();
      break;
    case Screen::levelSelect:
      runLevelSelectScreen(false);
      break;
    case Screen::levelSelectResult:
      runLevelSelectScreen(true);
      break;
    case Screen::extras:
      runExtrasScreen();
      break;
    case Screen::options:
      runOptionsScreen();
      break;
    case Screen::controlConfig:
      runControlConfigScreen();
      break;
    case Screen::highScores:
      runHighScoreScreen(false);
      break;
    case Screen::highScoresEntry:
      runHighScoreScreen(true);
      break;
    case Screen::credits:
      runCreditsScreen();
      break;
    case Screen::game:
      shell::runGameLoop();
      break;
    case Screen::stageTally:
      runStageTallyScreen();
      break;
    case Screen::restartLevel:
      shell::restartLevel();
      break;
    case Screen::quit:
      quitFromMenu();
      break;
    case Screen::none:
      break;
  }
}
}  // namespace

void goTo(Screen next) { requested = next; }
bool leaving() { return requested != Screen::none; }
Screen requestedScreen() { return requested; }

Screen runScreens(Screen first, bool (*keepGoing)(Screen next)) {
  Screen current = first;
  for (;;) {
    requested = Screen::none;
    runScreen(current);
    // A screen that ends without naming the next one goes back to the title.
    current = requested == Screen::none ? Screen::title : requested;
    if (keepGoing && !keepGoing(current)) return current;
  }
}

void runFrontEnd(Screen first) {
  runScreens(first, nullptr);
  std::abort();  // not reached: with nothing to refuse a screen, the screens run until shut down
}

}  // namespace frontend
