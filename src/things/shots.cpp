// The shared firing state; the bullet patterns themselves are filled in with the shot table's rules.
#include "things/shots.h"

namespace things {

int ceaseFireTimer = 0;
int thinningCounter = 0;

void firePattern(int, int) {
  // Volleys, reloads, group triggers, rings, sounds and bullets come here.
}

void resetShotLevelState() {
  thinningCounter = 0;
  // The patterns' alternation counters and toggles are reset here too.
}

}  // namespace things
