// Test support for the player: a clean world with a small data/play.def and data/play.act, the ship placed at
// its level start, and helpers that run ticks the way the game loop runs them.
#pragma once

#include <gtest/gtest.h>

#include "input/controls.h"
#include "player/game_start.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/play_def.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "things/fixture.h"
#include "things/thing.h"
#include "things/thing_def.h"
#include "things/update.h"

namespace playerfixture {

// data/play.act rows in the layout the content pack uses.
constexpr int kLevelRow = 0, kBankLeft = 2, kBankedLeft = 3, kBankRight = 4, kBankedRight = 5, kFromLeft = 6,
              kFromRight = 7;
constexpr int kBankTicks = 6;
constexpr int kRespawnRowTicks = 30;

// Thing types and frames of the ship's shots in the fixture.
constexpr int kShotFrame = 1;
constexpr int kCentreShot = 260, kSideShot = 261, kHomingShot = 262, kReflected = 263;
constexpr int kBot = 266, kBotShot = 267, kTurret = 268, kLaser = 269, kMissile = 270, kPlasma = 273;
constexpr int kGunReload = 3;
constexpr int kHomingReload = 10;
constexpr int kWeaponReload = 5;

inline void setControl(int control, bool held) { input::controlState[control] = held ? 1 : 0; }

inline void actRow(int row, int image, int duration, int next) {
  int32_t* F = resources::tables.playerFrames[row];
  F[resources::frame::sprite] = image;
  F[resources::frame::duration] = duration;
  F[resources::frame::next] = next;
  F[resources::frame::commandAndParam] = resources::packHalves(player::kKeepRings, 0);
}

inline void defineShipTables() {
  int32_t(*P)[resources::kDefColumns] = resources::tables.playerParameters;
  P[pdef::shipRow][pdef::straightSpeed] = 200;
  P[pdef::shipRow][pdef::diagonalSlowdown] = 50;
  P[pdef::shotTypesRow][pdef::centreShotType] = kCentreShot;
  P[pdef::shotTypesRow][pdef::sideShotType] = kSideShot;
  P[pdef::shotTypesRow][pdef::homingShotType] = kHomingShot;
  P[pdef::shotTypesRow][pdef::reflectedType] = kReflected;
  P[pdef::shotTypesRow][pdef::laserSwingStep] = 20;
  P[pdef::shotTypesRow][pdef::laserSwingLimit] = 5;
  const int rows[5] = {kLevelRow, kBankLeft, kBankRight, kFromLeft, kFromRight};
  for (int c = 0; c < 5; ++c) P[pdef::shipFramesRow][c] = rows[c];
  P[pdef::gunRow][pdef::gunReload] = kGunReload;
  P[pdef::gunRow][pdef::homingReload] = kHomingReload;
  const int weaponTypes[player::kWeaponCount][2] = {{kBot, kBotShot}, {0, kTurret}, {0, kLaser},
                                                    {0, kMissile},    {0, 0},       {0, kPlasma}};
  for (int k = 0; k < player::kWeaponCount; ++k) {
    int32_t* w = P[pdef::firstWeaponRow + k];
    w[pdef::weaponTypeA] = weaponTypes[k][0];
    w[pdef::weaponTypeB] = weaponTypes[k][1];
    w[pdef::weaponEnabled] = 1;
    w[pdef::weaponFactor] = 100;
    w[pdef::weaponReload] = kWeaponReload;
  }
  actRow(kLevelRow, 1, player::kFrameHeld, kLevelRow);
  actRow(player::kDestructionRow, 1, kRespawnRowTicks, kLevelRow);
  actRow(kBankLeft, 2, kBankTicks, kBankedLeft);
  actRow(kBankedLeft, 3, player::kFrameHeld, kBankedLeft);
  actRow(kBankRight, 4, kBankTicks, kBankedRight);
  actRow(kBankedRight, 5, player::kFrameHeld, kBankedRight);
  actRow(kFromLeft, 2, kBankTicks, kLevelRow);
  actRow(kFromRight, 4, kBankTicks, kLevelRow);
  fixture::defineFrame(kShotFrame, 4, 8);
  for (int type : {kCentreShot, kSideShot, kHomingShot, kReflected, kBot, kBotShot, kTurret, kLaser, kMissile,
                   kPlasma}) {
    fixture::defineType(type, kShotFrame);
    resources::tables.thingTypes[type][tdef::offscreenRule] = 6;
  }
  for (int type : {kBot, kTurret}) resources::tables.thingTypes[type][tdef::weaponCode] = 1;
}

// A new game and a level start with the given weapons, the ship at (188, 256).
inline void newGame(int first = player::weaponNumber(player::Weapon::sLaser),
                    int second = player::weaponNumber(player::Weapon::missiles)) {
  fixture::resetWorld();
  input::clearControls();
  defineShipTables();
  settings::options.shipSpeed = 0;
  player::loadout.first = first;
  player::loadout.second = second;
  player::copyPlayerParameters();
  player::resetPlayerForNewGame();
  player::ship.x = player::kStartX;
  player::ship.y = player::kStartY;
  player::ship.z = 0.0f;
  player::ship.present = 1;
  player::life.state = player::LifeState::alive;
  player::scoring.powerGauge = 0;
  player::resetLevelStartState();
}

// One tick as the game loop runs it: steering while the ship is alive, the
// player's step, then the thing pass and the counters.
inline void tick(bool things = false) {
  if (player::ship.state != player::ShipState::absent && player::life.state == player::LifeState::alive &&
      !shell::loopFlags.pausedFlag)
    player::moveShip();
  player::runPlayerStep();
  if (things) things::updateThings();
  shell::countLogicTick();
}

inline int countType(int type) {
  int n = 0;
  for (const things::Thing& t : things::things)
    n += t.state != things::ThingState::free && t.type == type ? 1 : 0;
  return n;
}

// A live thing of `type` with a w x h box at (x, y).
inline int place(int type, float x, float y, int w = 8, int h = 8, float hp = 10.0f) {
  static int nextFrame = 100;
  int frame = nextFrame++;
  if (nextFrame >= resources::kMaxFrames) nextFrame = 100;
  fixture::defineFrame(frame, w, h);
  fixture::defineType(type, frame);
  return fixture::spawn(type, x, y, hp);
}

}  // namespace playerfixture
