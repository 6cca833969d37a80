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

int lives = 0;
int playerLifeState = kAlive;
int powerGauge = 0;
int hullPoints = kHullPoints;
int hitTimer = 0;
int continues = 0;
int continueDigit = 0;
int continueSubCount = 0;
int deaths = 0;
int diedThisLevel = 0;
int markerCounter = 0;
int shipShadowLayer = kNoShadowLayer;
bool neverDestroyed = false;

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

void countDownTimers() {
  if (++markerCounter > kMarkerCycle) markerCounter = 0;
  countDown(hitTimer);
  countDown(mainGun.fireCooldown);
  countDown(mainGun.homingCooldown);
  if (currentWeapon >= 0 && currentWeapon < kWeaponCount) countDown(weapons[currentWeapon].cooldown);
  countDown(invulnerabilityTimer);
  countDown(things::ceaseFireTimer);
}

void runGaugeCounters() {
  const int mode = currentMode();
  if (chainBoost > 0) {
    chainBoost -= kChainBoostStep;
    if (mode == gameMode::chain && chainBoost > kChainBoostCap) chainBoost = kChainBoostCap;
    if (chainBoost < 0) chainBoost = 0;
  }
  if (mode == gameMode::chain) {
    // The gauge drains toward 0 and stops there: a negative gauge would make
    // every later kill take points off the score.
    if (chainBoost == 0 && shell::logicTickCounter % kChainDrainPeriod == 0 && powerGauge > 0) --powerGauge;
  } else if (mode == gameMode::original) {
    if (++multiplierFlipCounter >= kMultiplierFlipSeconds * shell::kLogicRate) {
      multiplierFlipCounter = 0;
      multiplierDisplayFlag ^= 1;
    }
  } else if (mode == gameMode::absorb) {
    absorbCountdown();
  }
}

void respawn() {
  hullPoints = kHullPoints;
  invulnerabilityTimer = kInvulnerableTicks;
  playerLifeState = kAlive;
  shipState = kShipLevel;
  reflectShieldStock = kShieldStockAtStart;
  mainGun.fireCooldown = 0;
  mainGun.volleyCounter = 0;
  shipY = kStartY;
  if (currentWeapon == weapon::bots || currentWeapon == weapon::vCannon) switchWeaponOn(currentWeapon);
  for (WeaponRecord& w : weapons) w.cooldown = 0;
}

void enterEndOfGameWait() {
  shell::pausedFlag = 1;
  playerLifeState = kEndOfGameWait;
  const bool offered = continues > 0 && shell::scoreAttackFlag == 0 && shell::bossRushFlag == 0;
  continueDigit = offered ? kContinueDigitStart : 0;
  continueSubCount = offered ? kContinueSubCount : 0;
}

void drawCountdown() {
  BITMAP* picture = resources::systemImages.continuePrompt;
  if (!picture) return;
  rectfill(picture, kCountdownBox[0], kCountdownBox[1], kCountdownBox[2], kCountdownBox[3], kFillColour);
  char text[32];
  std::snprintf(text, sizeof text, "%i.%i", continueDigit, continueSubCount);
  render::drawOpaqueText(picture, text, kCountdownX, kCountdownY, kNumberVariant);
  std::snprintf(text, sizeof text, "continues:%i", continues);
  render::drawOpaqueText(picture, text, kContinuesX, kCountdownY, kNumberVariant);
}

void startGameOver() {
  shell::pausedFlag = 0;
  playerLifeState = kGameOverStart;
  if (!input::demoPlaybackFlag) scores::saveScoreTables();
  audio::startMusic(kGameOverMusic);
}

void endOfGameWait() {
  continueSubCount -= input::controlState[input::control::fire] != 0 ? kFastCountdown : 1;
  if (input::demoPlaybackFlag || input::demoRecordingState != input::recording::none) {
    input::endDemo();
    continueDigit = -1;
  }
  if (continueSubCount < 1) {
    continueDigit -= 1;
    continueSubCount = kContinueSubCount;
    if (continues > 0) audio::playSound(kCountdownBeep, audio::kCentrePan);
  }
  // At or past -1: a demo stopped in the same tick as the countdown's last
  // step would otherwise pass -1 and leave the game waiting for good.
  if (continueDigit <= -1) startGameOver();
  drawCountdown();
}

void gameOverCountdown() {
  if (--playerLifeState > kGameOverEnd) return;
  render::loadGamePalette();
  render::clearPlayArea();
  frontend::goTo(frontend::Screen::returnToFrontEnd);
}

// The tile of layer L under the ship's centre, projected at the ship's depth; -1 outside the map.
int tileUnderShip(const levels::Layer& L) {
  if (!L.tileMap || L.tileSize <= 0 || L.width <= 0) return -1;
  const float scale = kEyeDepth / (kEyeDepth - shipZ);
  int sx = static_cast<int>((shipX + kShipCentreX - kProjectionCentreX) * scale + kProjectionCentreX);
  int sy = static_cast<int>((shipY + kShipCentreY - kProjectionCentreY) * scale + kProjectionCentreY -
                            L.rowFraction);
  if (sx == 0) sx = 1;
  if (sy == 0) sy = 1;
  const int index = (L.currentRow - sy / L.tileSize + L.visibleRows) * L.width + sx / L.tileSize;
  if (index < 0 || index >= L.width * L.rowCount) return -1;
  return L.tileMap[index];
}

bool solidTile(int n) {
  if (n < 0 || n >= resources::kMaxTiles) return n == resources::kSolidTileImage;
  const resources::TileRecord& r = resources::tileRecords[n];
  if (r.tileFlag == kNotSolidFlag) return false;
  if (n == resources::kSolidTileImage) return true;
  return r.currentImage >= 0 && r.currentImage < resources::kMaxTiles && resources::tiles[r.currentImage];
}

bool tilesHurt() {
  const int level = levels::currentLevel;
  return shell::bossRushFlag == 0 && level != kFirstCalmLevel && level != kSecondCalmLevel;
}

void strikeTile() {
  hullPoints -= kTileDamage;
  if (hullPoints <= 0) return;
  hitTimer = kHitTicks;
  audio::playSound(parameterSound(pdef::hitSound), audio::kCentrePan);
}

void destroyShip() {
  shipFrameDuration = kFrameHeld;
  shipState = kShipAbsent;
  hullPoints = -1;
  if (currentMode() != gameMode::absorb) shieldLatch = 0;
  freeShieldWaves();
  absorbMultiplier = 1.0f;
  const int row = playDef(pdef::shotTypesRow, pdef::destructionExplosion);
  for (int i = 0; i < kExplosionsAtDestruction; ++i) {
    things::spawnExplosion(static_cast<int>(shipX + kExplosionOffsetX),
                           static_cast<int>(shipY + kExplosionOffsetY), static_cast<int>(shipZ), row,
                           things::kNoParent);
  }
  things::burstShrapnel(static_cast<int>(shipX + kShipCentreX), static_cast<int>(shipY + kShipCentreY),
                        static_cast<int>(shipZ), playDef(pdef::shotTypesRow, pdef::destructionShrapnel), 0);
  audio::playSound(parameterSound(pdef::destructionSound), audio::kCentrePan);
  playerLifeState = 1;
  if (lives != kUnlimitedLives) lives -= 1;
  deaths += 1;
  powerGauge = currentMode() == gameMode::chain ? 0 : powerGauge / 4;
  diedThisLevel = 1;
  chainBoost = 0;
  if (currentWeapon == weapon::bots || currentWeapon == weapon::vCannon) switchWeaponOff(currentWeapon);
  setPlayerFrame(kDestructionRow);
}

}  // namespace

void solidTileTest() {
  if (shipState == kShipAbsent || invulnerabilityTimer > 0) return;
  const bool hurts = tilesHurt();
  int shadow = kNoShadowLayer;
  for (int k = 0; k < levels::kMaxLayers; ++k) {
    const levels::Layer& L = levels::layers[k];
    if (L.active != levels::kActiveLayer || L.farDepth > shipZ || shipZ > L.nearDepth) continue;
    if (!solidTile(tileUnderShip(L))) continue;
    if (hurts) strikeTile();
    if (shadow == kNoShadowLayer || L.nearDepth > levels::layers[shadow].nearDepth) shadow = k;
  }
  shipShadowLayer = shadow;
}

void destructionTest() {
  if (hullPoints >= 1 || shipState == kShipAbsent) return;
  if (neverDestroyed) {
    hullPoints = kHullPoints;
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
  if (playerLifeState >= 1 && playerLifeState < kRespawnAt && ++playerLifeState == kRespawnAt) {
    if (lives != 0) {
      respawn();
    } else {
      enterEndOfGameWait();
    }
  } else if (playerLifeState <= kGameOverStart) {
    gameOverCountdown();
  }
  if (playerLifeState != kEndOfGameWait) {
    solidTileTest();
    protectShip();
    destructionTest();
    shieldWaveStep();
    return;
  }
  endOfGameWait();
}

void freeAttachedEffects() { freeShieldWaves(); }

void resetLivesForNewGame() {
  lives = shell::scoreAttackFlag == 1 || shell::bossRushFlag == 1 ? kExtraRunLives : kNormalLives;
  continues = 0;
  // Set on entering the end-of-game wait and read only there; cleared so no game carries the last one's.
  continueDigit = continueSubCount = 0;
  deaths = 0;
  hitTimer = 0;
  multiplierFlipCounter = 0;
}

void resetLivesForLevel() {
  playerLifeState = kAlive;
  hullPoints = currentSkill() <= kAutoShieldSkill ? kLowSkillHullPoints : kHullPoints;
  invulnerabilityTimer = 0;
  diedThisLevel = 0;
  shipShadowLayer = kNoShadowLayer;
}

}  // namespace player
