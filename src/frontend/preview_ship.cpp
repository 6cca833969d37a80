// The set-up preview's ship: a clean play state, the game's per-tick steps without a level, the renderer's
// drawing of the ship and its shots.
#include "frontend/preview_ship.h"

#include "levels/layers.h"
#include "levels/script.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "render/bitmaps.h"
#include "render/frame_parts.h"
#include "shell/game_tick.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/draw_order.h"
#include "things/particles.h"
#include "things/thing.h"
#include "things/update.h"

namespace frontend {
namespace {

void placeShip() {
  player::ship.x = kPreviewShipX;
  player::ship.y = kPreviewShipY;
  player::ship.z = 0.0f;
}

// The entries of the game frame's draw order that the preview has: things, the ship, particle groups.
void drawEntry(int id) {
  if (id >= 0 && id < things::kMaxThings) {
    render::drawThing(id);
  } else if (id == things::kShipDrawId) {
    render::drawShip();
  } else if (id >= things::kParticleGroupDrawId &&
             id < things::kParticleGroupDrawId + things::kParticleGroups) {
    render::drawParticleGroup(id - things::kParticleGroupDrawId);
  }
}

}  // namespace

void resetPreviewPlayState() {
  things::freeAllThings();
  things::freeThingRings();
  things::freeAllParticles();
  player::freeAttachedEffects();
  shell::clock.logicTickCounter = 0;
  levels::scroll.speed = 0.0f;
  levels::scroll.target = 0.0f;
  levels::deactivateAllLayers();
  placeShip();
  player::ship.state = player::ShipState::level;
  player::ship.present = 1;
  player::life.state = player::LifeState::alive;
  player::ship.hullPoints = kPreviewHullPoints;
  player::ship.speed = {kPreviewStraightSpeed, kPreviewDiagonalSpeed};
  player::ship.viewOffset = 0;
  player::setPlayerFrame(player::playDef(pdef::shipFramesRow, pdef::levelFrame));
  player::loadout.current = 0;
  switchPreviewWeapon(0, true);
}

void switchPreviewWeapon(int weapon, bool on) {
  if (on) {
    player::switchWeaponOn(weapon);
  } else {
    player::switchWeaponOff(weapon);
  }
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
  // The renderer draws into the play-field bitmap: lend it the preview's canvas.
  BITMAP* field = render::bitmaps.playField;
  render::bitmaps.playField = target;
  things::rebuildDrawOrder();
  for (int i = 0; i < things::drawList.count; ++i) drawEntry(things::drawList.entries[i].id);
  render::bitmaps.playField = field;
}

}  // namespace frontend
