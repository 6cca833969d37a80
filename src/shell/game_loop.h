// The game loop: one logic tick per pending timer tick, one drawn frame per batch, the system keys.
#pragma once

namespace shell {

// Runs the game until a screen change is requested (the main menu, a
// restarted level, the tally); the abandoned loop never runs again.
void runGameLoop();

// The first step of every tick: controls, demos, steering, F12, quit, Esc, R, Y, N, P.
void systemKeys();

// Prepares a new run: controls, demo start, course order, random table,
// player and scoring values.
void newGameReset();

// R on the pause screen of a single-level run: the level again from the start.
void restartLevel();

// One logic tick of the game loop (exposed for headless drivers).
void processLogicTick();

}  // namespace shell
