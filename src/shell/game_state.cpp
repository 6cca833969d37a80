// Storage of the game flags shared across subsystems.
#include "shell/game_state.h"

namespace shell {

int course = kSet1;
int scoreAttackFlag = 0;
int bossRushFlag = 0;
int coursePosition = 0;

}  // namespace shell
