// The new-game and level-start resets of the player's ship, weapons, shields, lives and scoring.
#include "player/game_start.h"

#include "player/lives.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "player/weapons.h"

namespace player {

void resetPlayerForNewGame() {
  resetShipForNewGame();
  resetWeaponsForNewGame();
  resetShieldsForNewGame();
  resetLivesForNewGame();
  scoring.score = 0;
  scoring.chainBoost = 0;
  scoring.multiplierDisplayFlag = 0;
}

void resetLevelStartState() {
  resetShipForLevel();
  resetLivesForLevel();
  resetShieldsForLevel();
  scoring.hitTargetCount = 0.0f;
  resetWeaponsForLevel();
}

}  // namespace player
