// The subsystem steps a game tick and a game frame are made of, in their fixed order.
#pragma once

#include "levels/housekeeping.h"
#include "player/lives.h"

namespace shell {

// Layers, tile animations, timed events, level housekeeping, the player's
// state, things, circle effects, shrapnel particles.
void runGameLogic();

// The ship's movement for this tick (system keys step 5).
void steerShip();
// The player's state step, run during the paused continue prompt.
void runPlayerState();
// The player life state (0 alive, -1 continue prompt).
player::LifeState playerLifeState();
bool shipPresent();
// Cleared while the ship flies out of a cleared level.
levels::LevelEnd levelEndState();
void setLives(int lives);

// New game reset steps 4, 7 and 8: course order, player values, shrapnel amount.
void setCourseOrder();
void resetPlayerForNewGame();
// Loads the level the course order holds at the course position.
void loadLevelAtCoursePosition();

// Rebuilds the draw order when dirty, draws and presents the game frame.
void drawGameFrame();

}  // namespace shell
