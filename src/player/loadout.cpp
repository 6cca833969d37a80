// Storage of the weapons chosen for a game.
#include "player/loadout.h"

namespace player {

int firstWeapon = 0;
int secondWeapon = 1;
int currentWeapon = 0;

}  // namespace player
