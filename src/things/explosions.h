// Explosions: ExplosionDef rows placed on a thing or at a point, spawned now or queued, chained by column 21.
#pragma once

namespace things {

constexpr int kMaxExplosionRow = 255;
constexpr int kExplosionEventBase = 900;  // a timed event's value 900 + row is a delayed explosion
constexpr int kNoParent = 0;
// Explosions started from inside other explosions (pieces whose steps, frames
// or deaths explode again) nest at most this deep.
constexpr int kMaxExplosionNesting = 64;

// Places row `row` (and each row it chains to) relative to the thing and spawns or queues it.
void startExplosion(int slot, int row);

// Spawns the pieces of one row at a point; parent 0 means none.
void spawnExplosion(int x, int y, int z, int row, int parent);

// A delayed row that follows a thing comes due: spawns it where the thing is
// now (nothing when the slot is free by then).
void explodeOnThing(int slot, int row);

}  // namespace things
