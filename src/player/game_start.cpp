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
  score = 0;
  chainBoost = 0;
  multiplierDisplayFlag = 0;
}

void resetLevelStartState() {
  resetShipForLevel();
  resetLivesForLevel();
  resetShieldsForLevel();
  hitTargetCount = 0.0f;
  resetWeaponsForLevel();
}

}  // namespace player
