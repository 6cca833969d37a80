// The game loop (the shared tick loop with the game's tick and frame), the system keys.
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

// Called at the end of every logic tick that ran (not one that left at its
// system keys), in the game loop and in every headless driver alike; null:
// none. Headless drivers use it to watch the game tick by tick.
void setTickObserver(void (*observer)());

// The ticks a headless pass of the game loop runs before it draws its frame,
// asked once per pass (null: one, a frame for every tick); a driver returns
// more to play a machine too slow to draw every tick.
void setHeadlessBatch(int (*batch)());

}  // namespace shell
