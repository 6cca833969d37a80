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

// The score of the run that has just ended, for placing it in the tables:
// the player's score itself, seen unsigned as the tables compare and show it.
extern uint32_t& runScore;

// After the questions: the run's flags and course position, new game reset
// (where holding F1..F10 picks the BOSS run's first level) and the per-game
// counters; returns the level the run starts with.
int beginChosenRun();

// Screen::gameSetUp: the questions, then the chosen run.
void runGameSetUpScreen();
// Screen::playDemo: new game reset plays the requested demo file.
void runDemoPlayback();

}  // namespace frontend
