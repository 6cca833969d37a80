// The ship record (position, state, rows, speeds, hull and timers), its steering and banking rows, the view
// offset and the ship rings.
#pragma once

namespace things {
struct Circle;
}  // namespace things

namespace player {

constexpr float kStartX = 188.0f;
constexpr float kStartY = 256.0f;
constexpr float kStartZ = 0.0f;
constexpr float kShipCentreX = 12.0f;  // the ship's centre is (shipX + 12, shipY + 16)
constexpr float kShipCentreY = 16.0f;

// What the ship is doing: its number is the state hash's "state".
enum class ShipState : int {
  absent = -1,  // destroyed or not yet placed
  level = 0,
  bankingLeft = 3,
  bankingRight = 4,
};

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
enum class ShipRing : int {
  muzzle = 0,  // recoloured by the weapons
  flameRight = 1,
  mainGunFlash = 2,
  flameLeft = 3,
};
constexpr int ringIndex(ShipRing r) { return static_cast<int>(r); }

struct SpeedPair {
  float straight;
  float diagonal;
};

constexpr int kHullPoints = 24;
constexpr int kNoShadowLayer = 888;
constexpr int kMarkerCycle = 17;  // the core marker's counter runs 0..17

// The ship on the field: where it is, what it shows, how fast it moves and what it can take. Written by
// the player code. Also written by: the level loader (x, y, z, present at a level start), the level
// housekeeping (y, tilt as the ship flies out), the collision code (hull, hit flash), the front end's
// ship preview (its own picture) and render/frame_inputs' test reset. Read by the things and the frame.
struct Ship {
  float x = kStartX, y = kStartY, z = kStartZ;
  ShipState state = ShipState::level;
  int present = 1;  // set by the level loader when it places the ship
  int tilt = 0;
  int invulnerabilityTimer = 0;
  int viewOffset = 0;  // x of the visible window in the 400-pixel world, 0..120

  // The ship's row of data/play.act and its timing.
  int frame = 0;
  int frameTimer = 0;
  int frameDuration = kFrameHeld;
  int nextFrame = 0;
  int image = 0;

  SpeedPair speed = {0.0f, 0.0f};  // in use this tick
  SpeedPair baseSpeed = {0.0f, 0.0f};
  SpeedPair fastSpeed = {0.0f, 0.0f};
  int fastMode = 0;

  int hullPoints = kHullPoints;
  int hitTimer = 0;
  int markerCounter = 0;  // the core marker's colour phase, 0..kMarkerCycle
  // The layer that receives the ship's shadow, kNoShadowLayer for none.
  int shadowLayer = kNoShadowLayer;
};

extern Ship ship;

// A ship ring's record in the ring table.
things::Circle& shipRing(ShipRing r);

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
