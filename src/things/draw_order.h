// The draw-order list: the ship, the particle groups, the layers and the things, sorted back to front.
#pragma once

namespace things {

constexpr int kMaxDrawOrder = 4096;
constexpr int kShipDrawId = 6000;
constexpr int kParticleGroupDrawId = 7000;  // 7000, 7001, 7002
constexpr int kLayerDrawId = 8000;          // 8000 + layer
constexpr int kShipDrawDepth = 8;
constexpr int kLayerDrawShift = -2;  // a layer is drawn at its near depth - 2

struct DrawOrderEntry {
  int key;
  int id;
};

// The draw-order list the frame draws from: rebuilt here only (tests and the ship preview fill it by hand).
struct DrawOrder {
  DrawOrderEntry entries[kMaxDrawOrder];
  int count;
};
extern DrawOrder drawList;

// Rebuilds and sorts the list (called when the draw order dirty flag is set).
void rebuildDrawOrder();

// The list's own quicksort: equal keys come out in the order it leaves them.
void sortDrawOrder(DrawOrderEntry* entries, int n);

}  // namespace things
