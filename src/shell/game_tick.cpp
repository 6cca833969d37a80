// The order of a game tick's subsystem steps; each step belongs to its subsystem.
#include "shell/game_tick.h"

#include "levels/catalogue.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/level_loader.h"
#include "levels/script.h"
#include "levels/tile_animation.h"
#include "levels/timed_events.h"
#include "player/game_start.h"
#include "player/lives.h"
#include "player/ship.h"
#include "render/frame.h"
#include "render/present.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/draw_order.h"
#include "things/particles.h"
#include "things/shots.h"
#include "things/update.h"

namespace shell {

// Advances the game by one tick in a fixed order, from layers and timed events through the player
// to things and their effects, and gives the game loop its access to those subsystems. The
// player's step is also callable alone, for ticks that skip the rest. For a new run,
// setCourseOrder has to precede loadLevelAtCoursePosition, because a whole-set run looks its level
// up in that order. Drawing is kept apart from the tick, so several ticks may pass between frames.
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

void steerShip() { player::moveShip(); }

void runPlayerState() { player::runPlayerStep(); }

player::LifeState playerLifeState() { return player::life.state; }
bool shipPresent() { return player::ship.present != 0 && player::ship.state != player::ShipState::absent; }
levels::LevelEnd levelEndState() { return levels::progress.endState; }
void setLives(int lives) { player::life.lives = lives; }

void setCourseOrder() {
  // The boss run takes precedence and ignores session.course.
  if (session.bossRushFlag == 1) {
    levels::resetCourseOrder();
  } else {
    levels::setCourseOrder(session.course);
  }
}

void resetPlayerForNewGame() {
  levels::scriptFlags.bossWait = 0;
  levels::scriptFlags.spawnSuppression = 0;
  player::resetPlayerForNewGame();
  things::setShrapnelAmount();
}

// A whole set plays the course order; a single-level run and the boss run
// name their level by the course position itself.
void loadLevelAtCoursePosition() {
  // At position 3 a single-level run loads level 3, while a whole-set run loads whatever level the
  // order holds at 3.
  const bool byPosition = session.scoreAttackFlag == 1 || session.bossRushFlag == 1;
  levels::loadLevel(byPosition ? session.coursePosition
                               : levels::levelAtCoursePosition(session.coursePosition));
}

void drawGameFrame() {
  // However many changes the ticks since the last frame made, they cost one rebuild, done before
  // the frame is drawn.
  if (loopFlags.drawOrderDirty) {
    things::rebuildDrawOrder();
    loopFlags.drawOrderDirty = 0;
  }
  render::drawGameFrame();
  render::presentFrame();
}

}  // namespace shell
