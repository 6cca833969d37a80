// The collision calls; until the collision rules exist only the proximity trigger runs.
#include "things/collisions.h"

#include "things/movement.h"

namespace things {

void shipContactTest(int slot) {
  testProximityTrigger(slot);
  // Pickups, near misses and contact damage with the ship follow here.
}

void projectileTest(int) {
  // Damage to shootable things, kill scoring and damage sharing.
}

void terrainTest(int) {
  // Solid-tile strikes, craters and layer tracking.
}

void collectPickup(int, int) {
  // Score, gauge, shield stock or absorb readiness by pickup kind.
}

}  // namespace things
