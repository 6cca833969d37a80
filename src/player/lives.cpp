// The player's per-tick step: timers, gauges, the view, respawn, the end-of-game wait, the game-over
// countdown, the solid-tile test and the ship's destruction.
#include "player/lives.h"

#include <allegro.h>

#include <cstdio>

#include "audio/music.h"
#include "audio/samples.h"
#include "frontend/flow.h"
#include "input/controls.h"
#include "input/demo.h"
#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "player/parameters.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/text.h"
#include "resources/catalogues.h"
#include "resources/system_images.h"
#include "scores/highscores.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "things/explosions.h"
#include "things/particles.h"
#include "things/shots.h"

namespace player {

// Runs the player's part of one logic tick and keeps the life state that decides what that tick
// does. The state goes from alive to destroyed, then back to alive, or, with no lives left,
// through the end-of-game wait to game over. While destroyed or in game over, `life.stateTicks`
// counts the ticks spent there. Damage only lowers `ship.hullPoints`; a later test in the same
// tick turns an empty hull into a destruction. The new-game reset must be followed by the level
// reset, which sets the state and the hull.
Lives life;

namespace {

constexpr int kExtraRunLives = 5;
constexpr int kNormalLives = 3;
constexpr int kAutoShieldSkill = 1;
constexpr int kChainBoostStep = 2;
constexpr int kChainBoostCap = 250;
constexpr int kChainDrainPeriod = 4;
constexpr int kMultiplierFlipSeconds = 2;
constexpr int kContinueDigitStart = 9;
constexpr int kContinueSubCount = 80;
constexpr int kFastCountdown = 3;
constexpr int kCountdownBeep = 6;  // the move sound
constexpr char kGameOverMusic[] = "mod/gameover.xm";
constexpr int kTileDamage = 2;
constexpr int kNotSolidFlag = 2;
constexpr int kFirstCalmLevel = 6, kSecondCalmLevel = 7;  // levels whose tiles never hurt
constexpr float kProjectionCentreX = 140.0f, kProjectionCentreY = 150.0f, kEyeDepth = 256.0f;
constexpr float kExplosionOffsetX = -6.0f, kExplosionOffsetY = -1.0f;
constexpr int kExplosionsAtDestruction = 2;

// The continue picture's countdown box and texts.
constexpr int kCountdownBox[4] = {11, 19, 96, 27};
constexpr int kCountdownX = 11, kContinuesX = 59, kCountdownY = 19;
constexpr int kFillColour = 16;
constexpr int kNumberVariant = 64;

int multiplierFlipCounter = 0;

int parameterSound(int column) { return playDef(pdef::shipRow, column); }

void countDown(int& timer) {
  if (timer > 0) --timer;
}

// Timers stop at 0, while the marker counter wraps, running 0 to kMarkerCycle inclusive. Of the
// numbered weapons only the selected one cools down here, and the number is checked first because
// it indexes the weapon array.
void countDownTimers() {
  if (++ship.markerCounter > kMarkerCycle) ship.markerCounter = 0;
  countDown(ship.hitTimer);
  countDown(loadout.mainGun.fireCooldown);
  countDown(loadout.mainGun.homingCooldown);
  if (isWeaponNumber(loadout.current)) countDown(loadout.weapons[loadout.current].cooldown);
  countDown(ship.invulnerabilityTimer);
  countDown(things::fireControl.ceaseFireTicks);
}

void runGaugeCounters() {
  const GameMode mode = currentMode();
  if (scoring.chainBoost > 0) {
    // The step comes before the cap and the clamp: in chain mode 300 becomes 298 and then 250, and
    // a boost of 1 becomes -1 and then 0. The gauge below can start draining in the very tick the
    // boost reaches 0.
    scoring.chainBoost -= kChainBoostStep;
    if (mode == GameMode::chain && scoring.chainBoost > kChainBoostCap) scoring.chainBoost = kChainBoostCap;
    if (scoring.chainBoost < 0) scoring.chainBoost = 0;
  }
  if (mode == GameMode::chain) {
    // The gauge drains toward 0 and stops there: a negative gauge would make
    // every later kill take points off the score.
    if (scoring.chainBoost == 0 && shell::clock.logicTickCounter % kChainDrainPeriod == 0 &&
        scoring.powerGauge > 0)
      --scoring.powerGauge;
  } else if (mode == GameMode::original) {
    if (++multiplierFlipCounter >= kMultiplierFlipSeconds * shell::kLogicRate) {
      multiplierFlipCounter = 0;
      scoring.multiplierDisplayFlag ^= 1;
    }
  } else if (mode == GameMode::absorb) {
    absorbCountdown();
  }
}

void respawn() {
  ship.hullPoints = kHullPoints;
  ship.invulnerabilityTimer = kInvulnerableTicks;
  life.state = LifeState::alive;
  ship.state = ShipState::level;
  shields.reflectStock = kShieldStockAtStart;
  loadout.mainGun.fireCooldown = 0;
  loadout.mainGun.volleyCounter = 0;
  ship.y = kStartY;
  // These two weapons are switched off in destroyShip, so they have to be switched on again here
  // if still selected.
  if (isWeapon(loadout.current, Weapon::bots) || isWeapon(loadout.current, Weapon::vCannon))
    switchWeaponOn(loadout.current);
  for (WeaponRecord& w : loadout.weapons) w.cooldown = 0;
}

void enterEndOfGameWait() {
  shell::loopFlags.pausedFlag = 1;
  life.state = LifeState::endOfGameWait;
  // Without an offer both counters start at 0. runPlayerStep calls endOfGameWait in the same tick,
  // which takes the sub-count to -1 and the digit to -1, so game over starts at once.
  const bool offered =
      life.continues > 0 && shell::session.scoreAttackFlag == 0 && shell::session.bossRushFlag == 0;
  life.continueDigit = offered ? kContinueDigitStart : 0;
  life.continueSubCount = offered ? kContinueSubCount : 0;
}

void drawCountdown() {
  BITMAP* picture = resources::systemImages.continuePrompt;
  if (!picture) return;
  // The texts are drawn into the shared picture itself, so the previous tick's figures must be
  // wiped first.
  rectfill(picture, kCountdownBox[0], kCountdownBox[1], kCountdownBox[2], kCountdownBox[3], kFillColour);
  char text[32];
  std::snprintf(text, sizeof text, "%i.%i", life.continueDigit, life.continueSubCount);
  render::drawOpaqueText(picture, text, kCountdownX, kCountdownY, kNumberVariant);
  std::snprintf(text, sizeof text, "continues:%i", life.continues);
  render::drawOpaqueText(picture, text, kContinuesX, kCountdownY, kNumberVariant);
}

void startGameOver() {
  // Undoes the pause set by enterEndOfGameWait.
  shell::loopFlags.pausedFlag = 0;
  setLifeState(LifeState::gameOver);
  if (!input::demo.playing) scores::saveScoreTables();
  audio::startMusic(kGameOverMusic);
}

// One tick of the wait. A digit lasts 80 ticks, or 27 with fire held (80 - 27 x 3 = -1), so the
// ten steps from 9 to -1 take 800 or 270 ticks.
void endOfGameWait() {
  life.continueSubCount -= input::controlState[input::control::fire] != 0 ? kFastCountdown : 1;
  if (input::demo.playing || input::demo.recording != input::Recording::none) {
    input::endDemo();
    life.continueDigit = -1;
  }
  if (life.continueSubCount < 1) {
    life.continueDigit -= 1;
    life.continueSubCount = kContinueSubCount;
    if (life.continues > 0) audio::playSound(kCountdownBeep, audio::kCentrePan);
  }
  // At or past -1: a demo stopped in the same tick as the countdown's last
  // step would otherwise pass -1 and leave the game waiting for good.
  if (life.continueDigit <= -1) startGameOver();
  drawCountdown();
}

void gameOverCountdown() {
  if (++life.stateTicks < kGameOverTicks) return;
  render::loadGamePalette();
  render::clearPlayArea();
  frontend::goTo(frontend::Screen::returnToFrontEnd);
}

// The tile of layer L under the ship's centre, projected at the ship's depth; -1 outside the map.
int tileUnderShip(const levels::Layer& L) {
  if (!L.tileMap || L.tileSize <= 0 || L.width <= 0) return -1;
  // Perspective about the projection centre: the scale is 1 at depth 0 and 2 at depth 128, where a
  // ship centre at x 150 lands at (150 - 140) x 2 + 140 = 160. The formula needs `ship.z` below
  // kEyeDepth.
  const float scale = kEyeDepth / (kEyeDepth - ship.z);
  int sx = static_cast<int>((ship.x + kShipCentreX - kProjectionCentreX) * scale + kProjectionCentreX);
  int sy = static_cast<int>((ship.y + kShipCentreY - kProjectionCentreY) * scale + kProjectionCentreY -
                            L.rowFraction);
  if (sx == 0) sx = 1;
  if (sy == 0) sy = 1;
  // Map rows grow up the screen, so the screen row is subtracted. With currentRow 100, visibleRows
  // 7, width 10, tile size 32, sx 160 and sy 150, the row is 100 - 4 + 7 = 103, the column 5 and
  // the index 1035.
  const int index = (L.currentRow - sy / L.tileSize + L.visibleRows) * L.width + sx / L.tileSize;
  if (index < 0 || index >= L.width * L.rowCount) return -1;
  return L.tileMap[index];
}

bool solidTile(int n) {
  if (n < 0 || n >= resources::kMaxTiles) return n == resources::kSolidTileImage;
  const resources::TileRecord& r = resources::tiles.records[n];
  // Tested before the solid tile number, so the flag wins even for that tile. Other tiles count as
  // solid when their current image is loaded.
  if (r.tileFlag == kNotSolidFlag) return false;
  if (n == resources::kSolidTileImage) return true;
  return r.currentImage >= 0 && r.currentImage < resources::kMaxTiles &&
         resources::tiles.images[r.currentImage];
}

bool tilesHurt() {
  const int level = levels::current.index;
  return shell::session.bossRushFlag == 0 && level != kFirstCalmLevel && level != kSecondCalmLevel;
}

void strikeTile() {
  ship.hullPoints -= kTileDamage;
  // An emptied hull gets no hit timer or sound; destructionTest picks it up later in the tick.
  if (ship.hullPoints <= 0) return;
  ship.hitTimer = kHitTicks;
  audio::playSound(parameterSound(pdef::hitSound), audio::kCentrePan);
}

void destroyShip() {
  ship.frameDuration = kFrameHeld;
  // The absent state keeps solidTileTest and destructionTest from acting on the ship again until
  // it is brought back.
  ship.state = ShipState::absent;
  ship.hullPoints = -1;
  if (currentMode() != GameMode::absorb) shields.latch = 0;
  freeShieldWaves();
  shields.absorbMultiplier = 1.0f;
  const int row = playDef(pdef::shotTypesRow, pdef::destructionExplosion);
  for (int i = 0; i < kExplosionsAtDestruction; ++i) {
    things::spawnExplosion(static_cast<int>(ship.x + kExplosionOffsetX),
                           static_cast<int>(ship.y + kExplosionOffsetY), static_cast<int>(ship.z), row,
                           things::kNoParent);
  }
  things::burstShrapnel(static_cast<int>(ship.x + kShipCentreX), static_cast<int>(ship.y + kShipCentreY),
                        static_cast<int>(ship.z), playDef(pdef::shotTypesRow, pdef::destructionShrapnel), 0);
  audio::playSound(parameterSound(pdef::destructionSound), audio::kCentrePan);
  // Counting starts at 1, so runPlayerStep reaches kRespawnAt after kRespawnAt - 1 further ticks.
  setLifeState(LifeState::destroyed, 1);
  // The life is taken now but judged only at kRespawnAt: of three lives, the third destruction
  // leaves 0 and leads to the end-of-game wait.
  if (life.lives != kUnlimitedLives) life.lives -= 1;
  life.deaths += 1;
  scoring.powerGauge = currentMode() == GameMode::chain ? 0 : scoring.powerGauge / 4;
  life.diedThisLevel = 1;
  scoring.chainBoost = 0;
  if (isWeapon(loadout.current, Weapon::bots) || isWeapon(loadout.current, Weapon::vCannon))
    switchWeaponOff(loadout.current);
  setPlayerFrame(kDestructionRow);
}

}  // namespace

// Checks each active layer whose depth range holds the ship. Every solid tile found strikes
// separately, so two layers cost 4 hull points in one tick. While the ship is absent or
// invulnerable, the shadow layer keeps its last value.
void solidTileTest() {
  if (ship.state == ShipState::absent || ship.invulnerabilityTimer > 0) return;
  const bool hurts = tilesHurt();
  int shadow = kNoShadowLayer;
  for (int k = 0; k < levels::kMaxLayers; ++k) {
    const levels::Layer& L = levels::layers[k];
    if (L.active != levels::kActiveLayer || L.farDepth > ship.z || ship.z > L.nearDepth) continue;
    if (!solidTile(tileUnderShip(L))) continue;
    if (hurts) strikeTile();
    // The shadow falls on the solid layer with the greatest nearDepth; on a tie the lower index
    // stays. This also runs on levels whose tiles do not hurt.
    if (shadow == kNoShadowLayer || L.nearDepth > levels::layers[shadow].nearDepth) shadow = k;
  }
  ship.shadowLayer = shadow;
}

void destructionTest() {
  if (ship.hullPoints >= 1 || ship.state == ShipState::absent) return;
  if (life.neverDestroyed) {
    ship.hullPoints = kHullPoints;
    return;
  }
  destroyShip();
}

void runPlayerStep() {
  advanceShipAnimation();
  countDownTimers();
  runGaugeCounters();
  followWithView();
  laserSwing();
  easeScrollAndFlames();
  // The counter advances only while destroyed, and the exact match makes the branch run once per
  // destruction.
  if (life.state == LifeState::destroyed && ++life.stateTicks == kRespawnAt) {
    if (life.lives != 0) {
      respawn();
    } else {
      enterEndOfGameWait();
    }
  } else if (life.state == LifeState::gameOver) {
    gameOverCountdown();
  }
  // Reads the state afresh, so a wait entered just above starts in this tick. Otherwise the order
  // matters: tile damage comes first, protectShip runs on the result, and only then is the hull
  // judged.
  if (life.state != LifeState::endOfGameWait) {
    solidTileTest();
    protectShip();
    destructionTest();
    shieldWaveStep();
    return;
  }
  endOfGameWait();
}

void freeAttachedEffects() { freeShieldWaves(); }

// Packs state and progress into one number: the tick count while destroyed, and a value falling by
// one per tick from LifeState::gameOver during game over.
int lifeStateNumber() {
  switch (life.state) {
    case LifeState::destroyed:
      return life.stateTicks;
    case LifeState::gameOver:
      return static_cast<int>(LifeState::gameOver) - life.stateTicks;
    case LifeState::alive:
    case LifeState::endOfGameWait:
      return static_cast<int>(life.state);
  }
  return static_cast<int>(life.state);
}

// Sets state and counter together, since destroyed and gameOver both count up from the value given
// here.
void setLifeState(LifeState s, int ticks) {
  life.state = s;
  life.stateTicks = ticks;
}

bool gameOverEnded() { return life.state == LifeState::gameOver && life.stateTicks >= kGameOverTicks; }

// Puts the counter at its limit, so gameOverEnded is true at once and the next gameOverCountdown
// goes straight to the front end.
void endGameOver() { setLifeState(LifeState::gameOver, kGameOverTicks); }

void resetLivesForNewGame() {
  life.lives =
      shell::session.scoreAttackFlag == 1 || shell::session.bossRushFlag == 1 ? kExtraRunLives : kNormalLives;
  life.continues = 0;
  // Set on entering the end-of-game wait and read only there; cleared so no game carries the last one's.
  life.continueDigit = life.continueSubCount = 0;
  life.deaths = 0;
  ship.hitTimer = 0;
  multiplierFlipCounter = 0;
}

void resetLivesForLevel() {
  // `stateTicks` can stay as it is: it is read only in destroyed and gameOver, which are entered
  // through setLifeState.
  life.state = LifeState::alive;
  // Skills up to 1 start a level with their own hull value; respawn gives kHullPoints at every
  // skill.
  ship.hullPoints = currentSkill() <= kAutoShieldSkill ? kLowSkillHullPoints : kHullPoints;
  ship.invulnerabilityTimer = 0;
  life.diedThisLevel = 0;
  ship.shadowLayer = kNoShadowLayer;
}

}  // namespace player
