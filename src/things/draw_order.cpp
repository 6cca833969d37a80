// rebuildDrawOrder and its quicksort.
#include "things/draw_order.h"

#include <utility>

#include "levels/layers.h"
#include "player/ship.h"
#include "things/particles.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace things {

// Builds the sorted list that decides what is drawn over what. rebuildDrawOrder empties it, adds
// the ship, particle groups, active layers and used thing slots with a depth key each, then sorts
// by rising key. The ids tell the kinds apart.
DrawOrder drawList = {};

namespace {

constexpr int kParticleGroupKeys[] = {-64, 64, -12};

void add(int key, int id) { drawList.entries[drawList.count++] = {key, id}; }

}  // namespace

void sortDrawOrder(DrawOrderEntry* e, int n) {
  while (n > 1) {
    int pivot = e[0].key;
    int i = 0;
    int j = n;
    for (;;) {
      ++i;
      while (i < n && e[i].key < pivot) ++i;
      --j;
      while (e[j].key > pivot) --j;
      if (i >= j) break;
      std::swap(e[i], e[j]);
    }
    // Puts the pivot in its final place. The left part is sorted by recursion and the loop carries
    // on with the right.
    std::swap(e[0], e[i - 1]);
    sortDrawOrder(e, i - 1);
    e += i;
    n -= i;
  }
}

void rebuildDrawOrder() {
  drawList.count = 0;
  add(static_cast<int>(player::ship.z + kShipDrawDepth), kShipDrawId);
  for (int g = 0; g < kParticleGroups; ++g) add(kParticleGroupKeys[g], kParticleGroupDrawId + g);
  for (int k = 0; k < levels::kMaxLayers; ++k) {
    const levels::Layer& layer = levels::layers[k];
    if (layer.active != levels::kInactiveLayer) add(layer.nearDepth + kLayerDrawShift, kLayerDrawId + k);
  }
  // Things come last, so when the list is full the highest slots are left out.
  for (int slot = 0; slot < kMaxThings && drawList.count < kMaxDrawOrder; ++slot) {
    const Thing& t = things[slot];
    if (t.state != ThingState::free) add(static_cast<int>(t.def[tdef::drawOrderOffset] + t.z), slot);
  }
  sortDrawOrder(drawList.entries, drawList.count);
}

}  // namespace things
