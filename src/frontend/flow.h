// The front end as one state machine: every screen and the game loop are states entered afresh.
#pragma once

namespace frontend {

enum class Screen {
  none,
  intro,              // the intro sequence, the program's first screen
  returnToFrontEnd,   // after a game, a demo playback, the intro or an abandoned set-up
  title,              // the main menu
  gameSetUp,          // the set-up questions, then the run chosen before (runs.h)
  playDemo,           // new game reset with the demo file, first level, game loop
  levelSelect,        // "Select a level", browse mode
  levelSelectResult,  // "Select a level" after a single-level or BOSS run
  extras,
  options,
  controlConfig,
  highScores,       // view mode
  highScoresEntry,  // entry mode: place the finished game first
  credits,
  game,          // run the game loop
  stageTally,    // a cleared stage's tally, entered from the game loop
  restartLevel,  // new game reset, load the course position, run the game loop
  quit,          // closing wipe and shut down
};

// Asks the running screen to hand over to next; loops test leaving() after
// every tick and return, so an abandoned screen never runs on.
void goTo(Screen next);
bool leaving();
// The screen asked for and not yet entered (Screen::none when none is).
Screen requestedScreen();

// Runs screens from first until the program ends.
[[noreturn]] void runFrontEnd(Screen first);

// Runs screens from first for as long as keepGoing accepts the next one, and
// returns the one it refused (not entered): the way headless drivers play a
// run through the screens the game itself goes through.
Screen runScreens(Screen first, bool (*keepGoing)(Screen next));

}  // namespace frontend
