// Empty link calls until the link table's rules exist.
#include "things/links.h"

namespace things {

void spawnLinks(int, int) {
  // Creates the row's links behind the head, with their modes and offsets.
}

void linkStep(int) {
  // Moves a link after its leader by its link mode.
}

}  // namespace things
