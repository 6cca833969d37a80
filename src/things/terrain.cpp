// Things against the scrolling layers: strikes on solid tiles with their craters, and the layer under a
// thing.
#include <climits>

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "player/scoring.h"
#include "resources/catalogues.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/collisions.h"
#include "things/explosion_def.h"
#include "things/explosions.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/movement.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Tests one thing against the scrolling layers. terrainTest first looks for a strike: the thing's
// centre is projected onto the tile map of each layer whose depth it overlaps, and the first solid
// tile leads to a crater, damage and a hit reaction or death. If the thing is still live, it then
// records in layer which layer lies under it. Calls that may free the slot are followed by a new
// liveness test.
constexpr int kFirstCalmLevel = 6;  // levels without terrain collisions for things
constexpr int kSecondCalmLevel = 7;
constexpr float kEyeDepth = 256.0f;
constexpr float kCentreX = 140.0f;
constexpr float kCentreY = 150.0f;
constexpr int kCraterSpread = 4;
constexpr int kFirstCraterRow = 3;  // terrain explosion rows from 3 on leave craters
constexpr int kChainTerrainBoost = 8;
constexpr int kTrackingPeriod = 3;  // the layer is tracked on ticks that are not a multiple of 3
constexpr int kNoTileIndex = -1;
constexpr int kUntestedLayer = 1;  // layer thing-test flags: 1 never tracked, 2 always counts
constexpr int kAlwaysUnderLayer = 2;

// Converting a float outside the int range is undefined, so such values are clamped. NaN fails
// both comparisons and gives INT_MIN.
int truncated(float v) {
  if (!(v > static_cast<float>(INT_MIN)) || !(v < static_cast<float>(INT_MAX)))
    return v > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(v);
}

int mapCells(const levels::Layer& L) { return L.width * L.rowCount; }

// The map index under the thing's centre projected at `depth`; kNoTileIndex outside the map.
int projectedIndex(const levels::Layer& L, const Thing& t, float depth) {
  float divisor = kEyeDepth - depth;
  if (divisor == 0.0f || !L.tileMap || L.tileSize <= 0 || L.width <= 0) return kNoTileIndex;
  // Perspective about the point (140, 150): depth 0 keeps positions as they are and depth 128
  // doubles the distance, so a centre at x 160 lands at 180.
  int sx = truncated(((t.x + t.halfWidth) - kCentreX) * kEyeDepth / divisor + kCentreX);
  int sy = truncated(((t.y + t.halfHeight) - kCentreY) * kEyeDepth / divisor + kCentreY - L.rowFraction);
  if (sx == 0) sx = 1;
  if (sy == 0) sy = 1;
  // Map rows count down as sy grows. With currentRow 10, visibleRows 5, width 20 and tile size 32,
  // the point (70, 40) gives (10 - 1 + 5) * 20 + 2 = 282. The 64-bit sum holds even clamped
  // coordinates.
  long long index =
      (static_cast<long long>(L.currentRow) - sy / L.tileSize + L.visibleRows) * L.width + sx / L.tileSize;
  if (index < 0 || index >= mapCells(L) || index >= L.mapSize) return kNoTileIndex;
  return static_cast<int>(index);
}

bool solidAt(const levels::Layer& L, long long index) {
  // Cells outside the map count as not solid, so ground at its first or last row never counts as
  // surrounded.
  if (index < 0 || index >= mapCells(L) || index >= L.mapSize) return false;
  return isSolidTile(L.tileMap[index]);
}

bool surrounded(const levels::Layer& L, int index) {
  return solidAt(L, index - 1LL) && solidAt(L, index + 1LL) &&
         solidAt(L, static_cast<long long>(index) - L.width) &&
         solidAt(L, static_cast<long long>(index) + L.width);
}

bool overlapsDepth(const levels::Layer& L, const Thing& t) {
  int half = t.depth / 2;
  // nearDepth is the larger bound and touching counts: at z 20 and depth 10 the layer must reach
  // into 15..25.
  return L.nearDepth >= t.z - half && L.farDepth <= t.z + half;
}

// A crater where the thing struck the middle of solid ground.
void crater(int slot, const levels::Layer& L, int index) {
  const Thing& t = things[slot];
  int row = t.terrainExplosion;
  if (row < kFirstCraterRow || row > kMaxExplosionRow || !surrounded(L, index)) return;
  int r = shell::nextRandomValue(shell::kFirstCursor);
  // Writes into the shared table row, so the value holds only for the startExplosion that follows.
  // With nearDepth 10, z 4 and r 6 it is 2 + 10 + 1 - 4 = 9.
  resources::tables.explosions[row][xdef::z] = truncated((r % kCraterSpread) + L.nearDepth + 1 - t.z);
  startExplosion(slot, row);
}

void strike(int slot, const levels::Layer& L, int index) {
  crater(slot, L, index);
  if (!isLive(slot)) return;
  Thing& t = things[slot];
  t.hp -= kTerrainDamage;
  if (t.hp > 0) {
    if (shell::clock.tickParity == 0) t.flash = 1;
    int frame = t.acts[tact::hitFrame];
    if (frame > 0) {
      setFrame(slot, frame);
      setLiveState(slot, ThingState::hit);
    }
    // The record is read again and tested for life, because the frame change above may have ended
    // the thing.
    int move = things[slot].acts[tact::hitMove];
    if (move > 0 && isLive(slot)) setMovePattern(slot, move);
    return;
  }
  // Counted before killThing, while the record still describes the projectile that struck.
  if (currentMode() == GameMode::chain && t.def[tdef::projectile] == 1)
    player::scoring.chainBoost += kChainTerrainBoost;
  killThing(slot);
  Thing& u = things[slot];
  // If the slot is still in use after the kill, it takes on the scroll speed and so moves along
  // with the ground.
  if (isLive(slot) && u.rotateVelocity == 0 && u.def[tdef::scrollDrift] == 0) u.vy += levels::scroll.speed;
}

bool collidesWithTerrain(const Thing& t) {
  int level = levels::current.index;
  // The hit point and state tests keep a thing that is already dying from being struck and killed
  // again.
  return t.hp > 0 && t.state != ThingState::dying && t.terrainExplosion != 0 && level != kFirstCalmLevel &&
         level != kSecondCalmLevel;
}

void terrainCollision(int slot) {
  for (int i = 0; i < levels::layerOrder.count; ++i) {
    const levels::Layer& L = levels::layers[levels::layerOrder.entries[i].layer];
    const Thing& t = things[slot];
    if (L.active == levels::kInactiveLayer || !overlapsDepth(L, t)) continue;
    int index = projectedIndex(L, t, t.z);
    if (index == kNoTileIndex || !isSolidTile(L.tileMap[index])) continue;
    strike(slot, L, index);
    // One strike per call at most: the remaining layers are not tested, and the slot may be free
    // by now.
    return;
  }
}

void trackLayer(int slot) {
  Thing& t = things[slot];
  t.layer = kNoLayerFound;
  for (int i = 0; i < levels::layerOrder.count; ++i) {
    int k = levels::layerOrder.entries[i].layer;
    const levels::Layer& L = levels::layers[k];
    if (L.active == levels::kInactiveLayer || L.thingTestFlag == kUntestedLayer || L.nearDepth > t.z)
      continue;
    // Projected at the layer's depth, not the thing's own as in terrainCollision, to find the tile
    // seen beneath it.
    int index = projectedIndex(L, t, static_cast<float>(L.nearDepth));
    if (index == kNoTileIndex) index = 0;
    bool under = L.tileMap && L.mapSize > 0 && isSolidTile(L.tileMap[index]);
    // There is no break, so the last matching layer in layerOrder wins.
    if (under || L.thingTestFlag == kAlwaysUnderLayer) t.layer = k;
  }
}

}  // namespace

bool isSolidTile(int n) {
  if (n < 0 || n >= resources::kMaxTiles) return false;
  const resources::TileRecord& r = resources::tiles.records[n];
  // The flag overrides everything, even for kSolidTileImage, which otherwise needs no loaded
  // image. Other tiles are solid only while their current image exists, so a change of
  // currentImage can change the answer.
  if (r.tileFlag == kNotSolidFlag) return false;
  if (n == resources::kSolidTileImage) return true;
  return r.currentImage >= 0 && r.currentImage < resources::kMaxTiles &&
         resources::tiles.images[r.currentImage];
}

void terrainTest(int slot) {
  if (collidesWithTerrain(things[slot])) terrainCollision(slot);
  if (!isLive(slot)) return;
  // On the skipped ticks layer keeps its previous value.
  if (shell::clock.logicTickCounter % kTrackingPeriod == 0 || things[slot].layer == kLayerUntracked) return;
  trackLayer(slot);
}

}  // namespace things
