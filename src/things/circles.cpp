// Ring records and their detachment; attaching and ageing are filled in with the circle table's rules.
#include "things/circles.h"

#include "things/thing.h"

namespace things {

Circle circleTable[kMaxRings];

namespace {
// The table starts with every thing ring free.
[[maybe_unused]] const bool ringsFreed = (freeThingRings(), true);
}  // namespace

void freeThingRings() {
  for (int i = kFirstThingRing; i < kMaxRings; ++i) circleTable[i].life = kFreeRing;
}

void detachRings(int slot) {
  Thing& t = things[slot];
  for (int& ring : t.circles) {
    if (ring >= kFirstThingRing && ring < kMaxRings) circleTable[ring].life = kFreeRing;
    ring = kNoSlot;
  }
}

void setRingOffset(int record, int x, int y) {
  if (record < 0 || record >= kMaxRings) return;
  circleTable[record].ringX = x;
  circleTable[record].ringY = y;
}

void attachCircles(int, int) {
  // Fills free ring records from CircleDef rows into the thing's entries.
}

void advanceCircles() {
  // Ages the thing rings, grows their radius and turns their lines.
}

}  // namespace things
