// The player's lives and gauges as the level code reads and resets them.
#include "player/lives.h"

namespace player {

int lives = 0;
int playerLifeState = 0;
int powerGauge = 0;

void freeAttachedEffects() {
  // The reflect shield, P.circle and absorb records are freed here.
}

}  // namespace player
