// Ship movement: speeds, the steering tick with its bounds and banking rows, the row timer, the view offset,
// the ship rings and the engine flames.
#include "player/ship.h"

#include "input/controls.h"
#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/parameters.h"
#include "player/shields.h"
#include "player/weapons.h"
#include "resources/tables.h"
#include "scores/settings.h"
#include "things/circles.h"

namespace player {

float shipX = kStartX, shipY = kStartY, shipZ = kStartZ;
int shipState = kShipLevel;
int shipPresent = 1;
int shipTilt = 0;
int invulnerabilityTimer = 0;
int viewOffset = 0;
int playerFrame = 0;
int shipFrameTimer = 0;
int shipFrameDuration = kFrameHeld;
int shipNextFrame = 0;
int shipImage = 0;
SpeedPair shipSpeed = {0.0f, 0.0f};
SpeedPair baseSpeed = {0.0f, 0.0f};
SpeedPair fastSpeed = {0.0f, 0.0f};
int fastMode = 0;

namespace {

constexpr float kHundredths = 0.01f;
constexpr float kMediumShipSpeed = 1.13f;
constexpr float kFastShipSpeed = 1.26f;
constexpr float kDeathModeSpeed = 1.15f;
constexpr float kFastModeFactor = 1.5f;
constexpr int kMediumSetting = 1;
constexpr int kFastSetting = 2;
constexpr double kViewFollow = 0.3000300030003;
constexpr float kScrollEasing = 0.04f;
constexpr float kFlameSixths = 6.0f;
constexpr int kAutoShieldSkill = 1;  // skills at or below this launch shields by themselves

// Start values of the four rings: position, radius (sixths), outline, fill, life.
struct RingStart {
  int x, y, radius, outline, fill, life;
};
constexpr RingStart kRingStarts[4] = {
    {10, 4, 6, 3, 15, things::kFreeRing},
    {15, 23, 3, 13, 15, things::kEndlessRing},
    {11, 0, 11, 3, 15, things::kFreeRing},
    {8, 23, 3, 13, 15, things::kEndlessRing},
};
constexpr int kRingJitter = 1;

int animationRow(int column) { return playDef(pdef::shipFramesRow, column); }

bool held(int control) { return input::controlState[control] != 0; }

SpeedPair scaled(SpeedPair p, float f) { return {p.straight * f, p.diagonal * f}; }

void bankTo(int state, int row) {
  if (shipState == state) return;
  setPlayerFrame(row);
  shipState = state;
}

void steerVertically(bool sideways) {
  float step = sideways ? shipSpeed.diagonal : shipSpeed.straight;
  if (shipY > kTopBound && held(input::control::up)) {
    shipY -= step;
    shipTilt = kTiltUp;
  }
  if (shipY < kBottomBound && held(input::control::down)) {
    shipY += step;
    shipTilt = kTiltDown;
  }
}

void steerSideways(bool vertical) {
  float step = vertical ? shipSpeed.diagonal : shipSpeed.straight;
  if (held(input::control::left)) {
    if (shipX > kLeftBound) shipX -= step;
    bankTo(kShipBankingLeft, animationRow(pdef::bankLeftFrame));
  } else if (held(input::control::right)) {
    if (shipX < kRightBound) shipX += step;
    bankTo(kShipBankingRight, animationRow(pdef::bankRightFrame));
  } else {
    if (shipState == kShipBankingLeft) setPlayerFrame(animationRow(pdef::fromLeftFrame));
    if (shipState == kShipBankingRight) setPlayerFrame(animationRow(pdef::fromRightFrame));
    shipState = kShipLevel;
  }
}

// Low skills raise the shield request by themselves whenever a shield could go.
void requestAutomaticShield() {
  if (shieldWaves[0].inUse != kWaveFree || reflectShieldStock <= 0 || shieldLatch > 0) return;
  if (scores::settings.skill <= kAutoShieldSkill) input::controlState[input::control::reflectShield] = 1;
}

void switchFastMode() {
  bool wanted = held(input::control::focus);
  if (wanted && fastMode == 0) {
    shipSpeed = fastSpeed;
    fastMode = 1;
  } else if (!wanted && fastMode == 1) {
    shipSpeed = baseSpeed;
    fastMode = 0;
  }
}

}  // namespace

SpeedPair speedsForNewGame() {
  const int32_t* row = resources::playerParameters[pdef::shipRow];
  float straight = row[pdef::straightSpeed] * kHundredths;
  SpeedPair p = {straight, straight - row[pdef::diagonalSlowdown] * kHundredths};
  if (scores::settings.shipSpeed == kMediumSetting) p = scaled(p, kMediumShipSpeed);
  if (scores::settings.shipSpeed == kFastSetting) p = scaled(p, kFastShipSpeed);
  if (currentMode() == gameMode::death) p = scaled(p, kDeathModeSpeed);
  return p;
}

void resetShipRings() {
  for (int i = 0; i < 4; ++i) {
    const RingStart& s = kRingStarts[i];
    things::Circle& c = things::circleTable[i];
    c = things::Circle{};
    c.ringX = s.x;
    c.ringY = s.y;
    c.radius = s.radius;
    c.outlineColour = s.outline;
    c.fillColour = s.fill;
    c.life = s.life;
    c.jitter = kRingJitter;
    c.front = 0;
  }
}

void resetShipForNewGame() {
  baseSpeed = shipSpeed = speedsForNewGame();
  fastSpeed = scaled(baseSpeed, kFastModeFactor);
  fastMode = 0;
  resetShipRings();
  viewOffset = 0;
  setPlayerFrame(animationRow(pdef::levelFrame));
}

void resetShipForLevel() {
  shipState = kShipLevel;
  fastMode = 0;
  shipTilt = 0;
  viewOffset = kLevelViewOffset;
  setPlayerFrame(animationRow(pdef::levelFrame));
}

void setPlayerFrame(int row) {
  if (row < 0 || row >= resources::kMaxPlayerFrames) return;
  const int32_t* F = resources::playerFrames[row];
  shipImage = F[resources::frame::sprite];
  shipFrameDuration = F[resources::frame::duration];
  shipNextFrame = F[resources::frame::next];
  playerFrame = row;
  shipFrameTimer = 0;
  int32_t command = F[resources::frame::commandAndParam];
  if (resources::lowHalf(command) == kKeepRings) return;
  things::setRingOffset(shipRing::flameLeft, resources::lowHalf(command), resources::highHalf(command));
  int32_t ring1 = F[resources::frame::ring1];
  things::setRingOffset(shipRing::flameRight, resources::lowHalf(ring1), resources::highHalf(ring1));
  int32_t ring2 = F[resources::frame::ring2];
  things::setRingOffset(shipRing::muzzle, resources::lowHalf(ring2), resources::highHalf(ring2));
  things::setRingOffset(shipRing::mainGunFlash, resources::lowHalf(ring2), resources::highHalf(ring2));
}

void moveShip() {
  shipTilt = 0;
  bool sideways = held(input::control::left) || held(input::control::right);
  bool vertical = held(input::control::up) || held(input::control::down);
  steerVertically(sideways);
  steerSideways(vertical);
  requestAutomaticShield();
  weaponStep();
  switchFastMode();
}

void advanceShipAnimation() {
  if (shipFrameDuration == kFrameHeld || shipState == kShipAbsent) return;
  if (++shipFrameTimer != shipFrameDuration) return;
  if (shipNextFrame == animationRow(pdef::levelFrame) && shipState != kShipLevel) shipState = kShipLevel;
  setPlayerFrame(shipNextFrame);
}

void followWithView() {
  int v = static_cast<int>((shipX + kShipCentreX) * kViewFollow);
  viewOffset = v < 0 ? 0 : v > kViewOffsetMax ? kViewOffsetMax : v;
}

void easeScrollAndFlames() {
  float& speed = levels::scrollSpeed;
  const float target = levels::targetScrollSpeed;
  if (speed > target) speed -= kScrollEasing * target;
  if (speed < target) speed += kScrollEasing * target;
  int flame = static_cast<int>(speed * kFlameSixths + shipTilt);
  things::circleTable[shipRing::flameRight].radius = flame;
  things::circleTable[shipRing::flameLeft].radius = flame;
}

}  // namespace player
