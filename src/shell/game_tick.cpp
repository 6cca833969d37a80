// The order of a game tick's subsystem steps; each step belongs to its subsystem.
#include "shell/game_tick.h"

#include "levels/catalogue.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/level_loader.h"
#include "levels/script.h"
#include "levels/tile_animation.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/ship.h"
#include "render/present.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/draw_order.h"
#include "things/particles.h"
#include "things/shots.h"
#include "things/update.h"

namespace shell {

void runGameLogic() {
  levels::scrollLayers();
  levels::advanceTileAnimations();
  levels::runTimedEvents();
  levels::levelHousekeeping();
  runPlayerState();
  things::updateThings();
  things::advanceCircles();
  things::advanceParticles();
}

void steerShip() {
  // The ship's movement of the player's subsystem goes here.
}

void runPlayerState() {
  // The player's per-tick step (shields, weapons, death and respawn) goes
  // here; until it exists, the two shared duties of that step run alone.
  constexpr float kScrollEasing = 0.04f;
  if (levels::scrollSpeed > levels::targetScrollSpeed)
    levels::scrollSpeed -= kScrollEasing * levels::targetScrollSpeed;
  if (levels::scrollSpeed < levels::targetScrollSpeed)
    levels::scrollSpeed += kScrollEasing * levels::targetScrollSpeed;
  if (things::ceaseFireTimer > 0) --things::ceaseFireTimer;
}

int playerLifeState() { return player::playerLifeState; }
bool shipPresent() { return player::shipPresent != 0; }
int levelEndState() { return levels::levelEndState; }
void setLives(int lives) { player::lives = lives; }

void setCourseOrder() {
  if (bossRushFlag == 1) {
    levels::resetCourseOrder();
  } else {
    levels::setCourseOrder(course);
  }
}

void resetPlayerForNewGame() {
  levels::bossWaitFlag = 0;
  levels::spawnSuppressionFlag = 0;
  player::lives = scoreAttackFlag == 1 || bossRushFlag == 1 ? 5 : 3;
  things::setShrapnelAmount();
}

void loadLevelAtCoursePosition() { levels::loadLevel(levels::courseOrder[coursePosition]); }

void drawGameFrame() {
  if (drawOrderDirty) {
    things::rebuildDrawOrder();
    drawOrderDirty = 0;
  }
  // The composed frame of the render subsystem is drawn here.
  render::presentFrame();
}

}  // namespace shell
