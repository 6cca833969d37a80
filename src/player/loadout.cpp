// Storage of the weapons chosen for a game, their records and the main gun.
#include "player/loadout.h"

namespace player {

Loadout loadout;

}  // namespace player
