// The ship's shared state; its movement, weapons and lives fill in the level-start rules.
#include "player/ship.h"

namespace player {

float shipX = kStartX, shipY = kStartY, shipZ = kStartZ;
int shipState = 0;
int shipPresent = 1;
int shipTilt = 0;
int invulnerabilityTimer = 0;

void resetLevelStartState() {
  // The ship's step, the weapons and the lives reset their own level-start
  // values here (speeds, hull points, hit and invulnerability timers, rings).
}

}  // namespace player
