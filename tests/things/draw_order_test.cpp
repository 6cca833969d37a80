// The draw order: its fixed entries, layers and things, and the quicksort's order of equal keys.
#include "things/draw_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "levels/layers.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "things/fixture.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

// Each entry's id is its place in the input, so the result shows where equal keys ended up, which
// the keys alone could not.
std::vector<int> sortedIds(const std::vector<int>& keys) {
  std::vector<things::DrawOrderEntry> entries;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) entries.push_back({keys[i], i});
  things::sortDrawOrder(entries.data(), static_cast<int>(entries.size()));
  std::vector<int> ids;
  for (const things::DrawOrderEntry& e : entries) ids.push_back(e.id);
  return ids;
}

// Things with equal keys are drawn in the order this sort leaves them. A stable sort would give 0,
// 1, 2 for three equal keys and fail here, so the sort cannot be swapped for another without
// changing the picture.
TEST(DrawOrder, TheQuicksortLeavesEqualKeysInItsOwnOrder) {
  EXPECT_EQ(sortedIds({5, 5, 5}), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(sortedIds({3, 1, 3, 2, 3, 1, 2, 3, 0, 3}), (std::vector<int>{8, 1, 5, 6, 3, 9, 0, 2, 7, 4}));
  EXPECT_EQ(sortedIds({}), (std::vector<int>{}));
  EXPECT_EQ(sortedIds({4, 3, 2, 1}), (std::vector<int>{3, 2, 1, 0}));
}

// One thing sorts below entry 6000 with key 4 and one above it with key 10. The active layer 2
// appears as id 8002, its near depth of 40 giving key 38.
TEST(DrawOrder, TheShipSitsBetweenTheParticleGroupsAndTheThings) {
  fixture::resetWorld();
  fixture::defineFrame(1, 8, 8);
  fixture::defineType(3, 1);
  resources::tables.thingTypes[3][tdef::drawOrderOffset] = 10;
  int below = fixture::spawn(3, 0, 0);
  things::things[below].z = -5.5f;      // key trunc(10 - 5.5) = 4
  int above = fixture::spawn(3, 0, 0);  // key 10
  levels::layers[2].active = levels::kActiveLayer;
  levels::layers[2].nearDepth = 40;
  things::rebuildDrawOrder();
  std::vector<int> ids;
  for (int i = 0; i < things::drawList.count; ++i) ids.push_back(things::drawList.entries[i].id);
  EXPECT_EQ(ids, (std::vector<int>{7000, 7002, below, 6000, above, 8002, 7001}));
  EXPECT_EQ(things::drawList.entries[5].key, 38);
}

TEST(DrawOrder, TheListHoldsAtMost4096Entries) {
  fixture::resetWorld();
  // Fills the slots directly, so that the things and the fixed entries together press against the
  // limit.
  for (things::Thing& t : things::things) {
    t.state = things::ThingState::normal;
    things::bindType(t, 0);
  }
  things::rebuildDrawOrder();
  EXPECT_EQ(things::drawList.count, things::kMaxDrawOrder);
}

}  // namespace
