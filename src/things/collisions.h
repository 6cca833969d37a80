// Collisions of things with the ship, the ship's projectiles and the terrain: the calls the update makes.
#pragma once

#include "things/thing_def.h"

namespace things {

constexpr int kTerrainDamage = 16;  // hit points a thing loses per strike of solid terrain
constexpr int kNotSolidFlag = 2;    // a tile flag that makes any tile passable

// Collision kinds ship, both and touch: the proximity trigger, then contact with the ship
// (pickups, near misses, hull damage).
void shipContactTest(int slot);
// Collision kinds projectiles and both: the projectile in `slot` against shootable things.
void projectileTest(int slot);
// The terrain part of the off-screen and terrain test: strikes on solid tiles
// of the layers at the thing's depth, then the tracking of the layer under it.
void terrainTest(int slot);
// The ship collects a pickup of the given kind (the multiplier is taken and the gauge clamped for any kind).
void collectPickup(int slot, PickupKind kind);

// Whether tile number n of a layer map is solid: its current image exists or
// it is tile 92, and its tile flag is not 2.
bool isSolidTile(int n);

}  // namespace things
