// Copying the player's parameters out of the player parameter table.
#include "player/parameters.h"

namespace player {

void copyPlayerParameters() {
  // Ship speeds, weapon and shield parameters are copied here once the
  // player's subsystem reads them; until then the table itself is the source.
}

}  // namespace player
