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
#include "settings/settings.h"
#include "things/circles.h"

namespace player {

// Steers the ship from the controls, plays its animation rows and keeps the view, scroll and
// flames in step. moveShip is the control tick: it steers first, then raises the automatic shield
// request, runs the weapon step and last changes the speed mode. Row changes made by steering, by
// the row timer and by the resets all go through setPlayerFrame, which loads the row into the ship
// and sets the ring offsets. Steering also leaves a tilt that easeScrollAndFlames adds to the
// flame size.
Ship ship;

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
constexpr int kShipRings = things::kFirstThingRing;
// A row's index is its ring's slot in circleTable, because resetShipRings walks both with one
// counter.
constexpr RingStart kRingStarts[kShipRings] = {
    {10, 4, 6, 3, 15, things::kFreeRing},
    {15, 23, 3, 13, 15, things::kEndlessRing},
    {11, 0, 11, 3, 15, things::kFreeRing},
    {8, 23, 3, 13, 15, things::kEndlessRing},
};
constexpr int kRingJitter = 1;

int animationRow(int column) { return playDef(pdef::shipFramesRow, column); }

bool held(int control) { return input::controlState[control] != 0; }

SpeedPair scaled(SpeedPair p, float f) { return {p.straight * f, p.diagonal * f}; }

void bankTo(ShipState state, int row) {
  // Without this return a held control would load the row afresh and zero its timer every tick.
  if (ship.state == state) return;
  setPlayerFrame(row);
  ship.state = state;
}

void steerVertically(bool sideways) {
  float step = sideways ? ship.speed.diagonal : ship.speed.straight;
  // The bound is tested before the move, so the ship can pass it by less than one step. At the
  // bound the tilt is not set either.
  if (ship.y > kTopBound && held(input::control::up)) {
    ship.y -= step;
    ship.tilt = kTiltUp;
  }
  if (ship.y < kBottomBound && held(input::control::down)) {
    ship.y += step;
    ship.tilt = kTiltDown;
  }
}

void steerSideways(bool vertical) {
  float step = vertical ? ship.speed.diagonal : ship.speed.straight;
  if (held(input::control::left)) {
    // At the edge the ship stops but still banks. Left wins when both controls are held.
    if (ship.x > kLeftBound) ship.x -= step;
    bankTo(ShipState::bankingLeft, animationRow(pdef::bankLeftFrame));
  } else if (held(input::control::right)) {
    if (ship.x < kRightBound) ship.x += step;
    bankTo(ShipState::bankingRight, animationRow(pdef::bankRightFrame));
  } else {
    if (ship.state == ShipState::bankingLeft) setPlayerFrame(animationRow(pdef::fromLeftFrame));
    if (ship.state == ShipState::bankingRight) setPlayerFrame(animationRow(pdef::fromRightFrame));
    // The state is level at once, though the returning row is still playing, so a new press can
    // bank again without waiting.
    ship.state = ShipState::level;
  }
}

// Low skills raise the shield request by themselves whenever a shield could go.
void requestAutomaticShield() {
  if (shields.waves[0].inUse != WaveState::free || shields.reflectStock <= 0 || shields.latch > 0) return;
  if (settings::options.skill <= kAutoShieldSkill) input::controlState[input::control::reflectShield] = 1;
}

void switchFastMode() {
  bool wanted = held(input::control::focus);
  if (wanted && ship.fastMode == 0) {
    ship.speed = ship.fastSpeed;
    ship.fastMode = 1;
  } else if (!wanted && ship.fastMode == 1) {
    ship.speed = ship.baseSpeed;
    ship.fastMode = 0;
  }
}

}  // namespace

things::Circle& shipRing(ShipRing r) { return things::circleTable[ringIndex(r)]; }

SpeedPair speedsForNewGame() {
  const int32_t* row = resources::tables.playerParameters[pdef::shipRow];
  float straight = row[pdef::straightSpeed] * kHundredths;
  // The second cell is a reduction, not a speed: cells of 300 and 90 give 3.0 straight and 2.1
  // diagonal.
  SpeedPair p = {straight, straight - row[pdef::diagonalSlowdown] * kHundredths};
  if (settings::options.shipSpeed == kMediumSetting) p = scaled(p, kMediumShipSpeed);
  if (settings::options.shipSpeed == kFastSetting) p = scaled(p, kFastShipSpeed);
  // This factor comes on top of the speed setting: 3.0 at medium becomes 3.39 and then about 3.9.
  if (currentMode() == GameMode::death) p = scaled(p, kDeathModeSpeed);
  return p;
}

void resetShipRings() {
  for (int i = 0; i < kShipRings; ++i) {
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
  ship.baseSpeed = ship.speed = speedsForNewGame();
  ship.fastSpeed = scaled(ship.baseSpeed, kFastModeFactor);
  ship.fastMode = 0;
  resetShipRings();
  ship.viewOffset = 0;
  // Has to follow resetShipRings, whose start positions would otherwise replace the ring offsets
  // this row sets.
  setPlayerFrame(animationRow(pdef::levelFrame));
}

void resetShipForLevel() {
  ship.state = ShipState::level;
  ship.fastMode = 0;
  ship.tilt = 0;
  ship.viewOffset = kLevelViewOffset;
  setPlayerFrame(animationRow(pdef::levelFrame));
}

void setPlayerFrame(int row) {
  // A row outside the table changes nothing, and the current one plays on.
  if (row < 0 || row >= resources::kMaxPlayerFrames) return;
  const int32_t* F = resources::tables.playerFrames[row];
  ship.image = F[resources::frame::sprite];
  ship.frameDuration = F[resources::frame::duration];
  ship.nextFrame = F[resources::frame::next];
  ship.frame = row;
  ship.frameTimer = 0;
  int32_t command = F[resources::frame::commandAndParam];
  // Such a row leaves the ring offsets as an earlier row set them. Otherwise each cell packs a
  // pair of offsets in its two halves, and the muzzle and main gun flash share one cell.
  if (resources::lowHalf(command) == kKeepRings) return;
  things::setRingOffset(ringIndex(ShipRing::flameLeft), resources::lowHalf(command),
                        resources::highHalf(command));
  int32_t ring1 = F[resources::frame::ring1];
  things::setRingOffset(ringIndex(ShipRing::flameRight), resources::lowHalf(ring1),
                        resources::highHalf(ring1));
  int32_t ring2 = F[resources::frame::ring2];
  things::setRingOffset(ringIndex(ShipRing::muzzle), resources::lowHalf(ring2), resources::highHalf(ring2));
  things::setRingOffset(ringIndex(ShipRing::mainGunFlash), resources::lowHalf(ring2),
                        resources::highHalf(ring2));
}

void moveShip() {
  ship.tilt = 0;
  bool sideways = held(input::control::left) || held(input::control::right);
  bool vertical = held(input::control::up) || held(input::control::down);
  steerVertically(sideways);
  steerSideways(vertical);
  // Has to come before weaponStep, whose shield part reads the control this may set.
  requestAutomaticShield();
  weaponStep();
  // Coming last, a change of speed first counts in the next tick's steering.
  switchFastMode();
}

void advanceShipAnimation() {
  if (ship.frameDuration == kFrameHeld || ship.state == ShipState::absent) return;
  if (++ship.frameTimer != ship.frameDuration) return;
  // Tested before setPlayerFrame, which overwrites nextFrame with the new row's successor.
  if (ship.nextFrame == animationRow(pdef::levelFrame) && ship.state != ShipState::level)
    ship.state = ShipState::level;
  setPlayerFrame(ship.nextFrame);
}

void followWithView() {
  // The cast cuts to a whole number before the clamp: a ship centre of 160 gives 48.
  int v = static_cast<int>((ship.x + kShipCentreX) * kViewFollow);
  ship.viewOffset = v < 0 ? 0 : v > kViewOffsetMax ? kViewOffsetMax : v;
}

void easeScrollAndFlames() {
  float& speed = levels::scroll.speed;
  const float target = levels::scroll.target;
  // Each tick moves the speed by 4% of the target, 0.08 for a target of 2, so it settles within
  // one step of the target rather than exactly on it.
  if (speed > target) speed -= kScrollEasing * target;
  if (speed < target) speed += kScrollEasing * target;
  int flame = static_cast<int>(speed * kFlameSixths + ship.tilt);
  shipRing(ShipRing::flameRight).radius = flame;
  shipRing(ShipRing::flameLeft).radius = flame;
}

}  // namespace player
