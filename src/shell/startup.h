// The program's entry: start-up and the loading of game data.
#pragma once

namespace shell {

// Starts Allegro and the devices, reads the settings, opens the archives,
// loads the game data and hands control to the front end. Never returns.
[[noreturn]] void startUp();

// Loads the tables the game needs before the first screen.
void initialiseGameData();

}  // namespace shell
