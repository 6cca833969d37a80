// The ship: the movement part of the player record, the banking rows, the view offset and the ship rings.
#pragma once

namespace player {

constexpr float kStartX = 188.0f;
constexpr float kStartY = 256.0f;
constexpr float kStartZ = 0.0f;
constexpr float kShipCentreX = 12.0f;  // the ship's centre is (shipX + 12, shipY + 16)
constexpr float kShipCentreY = 16.0f;

// Values of shipState.
constexpr int kShipAbsent = -1;  // destroyed or not yet placed
constexpr int kShipLevel = 0;
constexpr int kShipBankingLeft = 3;
constexpr int kShipBankingRight = 4;

// Movement bounds: tested before a step, never clamped after it.
constexpr float kTopBound = 0.0f;
constexpr float kBottomBound = 270.0f;
constexpr float kLeftBound = 10.0f;
constexpr float kRightBound = 366.0f;

constexpr int kTiltUp = 10;
constexpr int kTiltDown = -10;
constexpr int kViewOffsetMax = 120;
constexpr int kLevelViewOffset = 60;
constexpr int kFrameHeld = 666;  // a row's duration that never runs out
constexpr int kKeepRings = 666;  // a row's ring slot that leaves the rings where they are

// The four ship rings are records 0..3 of the ring table.
namespace shipRing {
constexpr int muzzle = 0;  // recoloured by the weapons
constexpr int flameRight = 1;
constexpr int mainGunFlash = 2;
constexpr int flameLeft = 3;
}  // namespace shipRing

struct SpeedPair {
  float straight;
  float diagonal;
};

extern float shipX, shipY, shipZ;
extern int shipState;
// Set by the level loader when it places the ship.
extern int shipPresent;
extern int shipTilt;
extern int invulnerabilityTimer;
extern int viewOffset;

// The ship's row of data/play.act and its timing.
extern int playerFrame;
extern int shipFrameTimer;
extern int shipFrameDuration;
extern int shipNextFrame;
extern int shipImage;

extern SpeedPair shipSpeed;  // in use this tick
extern SpeedPair baseSpeed;
extern SpeedPair fastSpeed;
extern int fastMode;

// The speeds of a new game from data/play.def, the ship speed setting and the game mode.
SpeedPair speedsForNewGame();

// New game: speeds, ring start values, view offset 0, the level row.
void resetShipForNewGame();
// Level start: state, fast mode, tilt, view offset 60, the level row.
void resetShipForLevel();

// The ring start values of a new game.
void resetShipRings();

// Puts the ship on a row of data/play.act (rows outside the table are ignored).
void setPlayerFrame(int row);

// One tick of steering from the control state, then the weapon step and the fast-mode switch.
void moveShip();

// The player's per-tick step: the row's timer, the view, the scroll easing and the flames.
void advanceShipAnimation();
void followWithView();
void easeScrollAndFlames();

// The ship, weapon and gauge values every level start gives (beyond the
// position, presence, life state and power gauge the level loader sets itself).
void resetLevelStartState();

}  // namespace player
