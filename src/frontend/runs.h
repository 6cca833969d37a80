// Starting runs from the front end: the game set-up, then a normal game, a single-level run or the BOSS run;
// demo playback.
#pragma once

#include <cstdint>

namespace frontend {

enum class Run { normalGame, levelRun, bossRun };

// The run that Screen::gameSetUp starts once the questions are answered;
// level is the level a single-level run plays.
void chooseRun(Run run, int level);
// chooseRun, then the set-up screen.
void startGameSetUp(Run run, int level);

// The score of the run that has just ended, for placing it in the tables.
// The game's scoring keeps it here.
extern uint32_t runScore;

// The game set-up questions. Returns true when they were answered; false when
// they were abandoned, after asking for Screen::returnToFrontEnd.
bool gameSetUp();

// Screen::gameSetUp: the questions, then the chosen run.
void runGameSetUpScreen();
// Screen::playDemo: new game reset plays the requested demo file.
void runDemoPlayback();

}  // namespace frontend
