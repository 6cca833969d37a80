// Collisions of things with the ship, the ship's projectiles and the terrain: the calls the update makes.
#pragma once

namespace things {

// Collision kinds 1, 3, 4: the proximity trigger, then contact with the ship.
void shipContactTest(int slot);
// Collision kinds 2, 3: the projectile in `slot` against shootable things.
void projectileTest(int slot);
// The terrain part of the off-screen and terrain test; also tracks the layer under the thing.
void terrainTest(int slot);
// The ship collects a pickup of the given kind.
void collectPickup(int slot, int kind);

}  // namespace things
