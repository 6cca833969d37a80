// The set-up preview's ship: a clean play state, the game's per-tick steps without a level, the ship image.
#include "frontend/preview_ship.h"

#include <allegro.h>

#include "levels/layers.h"
#include "levels/script.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/ship.h"
#include "resources/sprites.h"
#include "shell/game_tick.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/particles.h"
#include "things/thing.h"
#include "things/update.h"

namespace frontend {
namespace {

void placeShip() {
  player::shipX = kPreviewShipX;
  player::shipY = kPreviewShipY;
  player::shipZ = 0.0f;
}

}  // namespace

void resetPreviewPlayState() {
  things::freeAllThings();
  things::freeThingRings();
  things::freeAllParticles();
  player::freeAttachedEffects();
  shell::logicTickCounter = 0;
  levels::scrollSpeed = 0.0f;
  levels::targetScrollSpeed = 0.0f;
  levels::deactivateAllLayers();
  placeShip();
  player::shipState = player::kShipLevel;
  player::shipPresent = 1;
  player::playerLifeState = 0;
  player::shipSpeed = {kPreviewStraightSpeed, kPreviewDiagonalSpeed};
  player::currentWeapon = 0;
  switchPreviewWeapon(0, true);
}

void switchPreviewWeapon(int weapon, bool on) {
  if (on) player::currentWeapon = weapon;
}

void runPreviewTick() {
  shell::runPlayerState();
  shell::steerShip();
  things::updateThings();
  things::advanceCircles();
  things::advanceParticles();
  placeShip();
}

void drawPreviewShip(BITMAP* target) {
  BITMAP* ship = resources::playerImages[kPreviewShipImage];
  if (!ship) return;
  draw_sprite(target, ship, static_cast<int>(player::shipX), static_cast<int>(player::shipY));
}

}  // namespace frontend
