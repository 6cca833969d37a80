// The program's entry: start-up and the loading of game data.
#pragma once

namespace shell {

// Starts Allegro and the devices, reads the settings, opens the archives,
// loads the game data and hands control to the front end. Never returns.
[[noreturn]] void startUp();

// The same start-up without a display, devices or sound (the library's system is SYSTEM_NONE), up to the
// loaded game data: the path of kivreplay and of every headless run of the game's loop.
void startUpHeadless();

// Loads the tables the game needs before the first screen.
void initialiseGameData();

}  // namespace shell
