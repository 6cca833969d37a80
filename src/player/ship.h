// The ship's position and state as the rest of the game reads them; the ship's own step fills them in.
#pragma once

namespace player {

constexpr float kStartX = 188.0f;
constexpr float kStartY = 256.0f;
constexpr float kStartZ = 0.0f;
constexpr int kShipAbsent = -1;        // shipState: no ship on the field
constexpr float kShipCentreX = 12.0f;  // the ship's centre is (shipX + 12, shipY + 16)
constexpr float kShipCentreY = 16.0f;

extern float shipX, shipY, shipZ;
extern int shipState;
extern int shipPresent;
extern int shipTilt;
extern int invulnerabilityTimer;

// The ship, weapon and gauge values the ship's, weapons' and lives' rules
// give every level start (beyond the position, presence, life state and
// power gauge the level loader sets itself).
void resetLevelStartState();

}  // namespace player
