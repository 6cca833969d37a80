// The ring table: attaching CircleDef rows, the six-entry limit, chained rows, ageing, growth and line turns.
#include "things/circles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "resources/tables.h"
#include "things/circle_def.h"
#include "things/fixture.h"
#include "things/thing.h"

namespace {

using things::circleTable;
using things::things;

constexpr int kType = 3;

// Frame 1 is 20 by 10, which gives the half sizes 10 and 5 that the tests expect where a row's
// position is 888. Returns the thing's slot.
int world() {
  fixture::resetWorld();
  fixture::defineFrame(1, 20, 10);
  fixture::defineType(kType, 1);
  return fixture::spawn(kType, 50.0f, 60.0f);
}

// Writes only the cells listed; a second call for the same row keeps what the first one set.
void row(int r, std::initializer_list<std::pair<int, int>> cells) {
  for (auto [c, v] : cells) resources::tables.circles[r][c] = v;
}

TEST(Rings, ACircleAndALineTakeTheirRowsCells) {
  int slot = world();
  // In this row 888 is a special value: for x and y it means the owner's half size, for lifetime a
  // ring that never runs out. nextRow makes one attachCircles call go on to row 2.
  row(1, {{cdef::x, 888},
          {cdef::y, 888},
          {cdef::outline, 14},
          {cdef::fill, 15},
          {cdef::radius, 30},
          {cdef::lifetime, 888},
          {cdef::jitter, 2},
          {cdef::inFront, 1},
          {cdef::growth, 25},
          {cdef::nextRow, 2}});
  // The line's turn is in tenths like a ring's growth but keeps its fraction: 25 becomes 2.5,
  // where the same growth becomes 2. With no nextRow set, the chain ends here.
  row(2, {{cdef::x, -3},
          {cdef::y, 4},
          {cdef::line::endX, 9},
          {cdef::line::endY, 8},
          {cdef::line::colour, 7},
          {cdef::lifetime, 12},
          {cdef::kind, 1},
          {cdef::lineAngle, 32},
          {cdef::lineTurn, 25},
          {cdef::lineTranslucent, 1}});
  things::attachCircles(1, slot);
  int c = things[slot].circles[0];
  int l = things[slot].circles[1];
  ASSERT_EQ(c, things::kFirstThingRing);
  ASSERT_EQ(l, things::kFirstThingRing + 1);
  EXPECT_EQ(circleTable[c].owner, slot);
  EXPECT_EQ(circleTable[c].ownerSlot, 0);
  EXPECT_EQ(circleTable[c].ringX, 10) << "888: the owner's half width";
  EXPECT_EQ(circleTable[c].ringY, 5);
  EXPECT_EQ(circleTable[c].outlineColour, 14);
  EXPECT_EQ(circleTable[c].fillColour, 15);
  EXPECT_EQ(circleTable[c].radius, 30);
  EXPECT_EQ(circleTable[c].life, things::kEndlessRing);
  EXPECT_EQ(circleTable[c].growth, 2) << "25 tenths truncate to 2";
  EXPECT_EQ(circleTable[c].front, 1);
  EXPECT_EQ(circleTable[c].jitter, 2);
  EXPECT_EQ(circleTable[l].kind, 1);
  EXPECT_EQ(circleTable[l].ownerSlot, 1);
  EXPECT_EQ(circleTable[l].ringX, -3);
  EXPECT_EQ(circleTable[l].endX, 9);
  EXPECT_EQ(circleTable[l].endY, 8);
  EXPECT_EQ(circleTable[l].fillColour, 7);
  EXPECT_FLOAT_EQ(circleTable[l].lineAngle, 32.0f);
  EXPECT_FLOAT_EQ(circleTable[l].lineSpin, 2.5f);
  EXPECT_EQ(circleTable[l].translucent, 1);
  EXPECT_EQ(circleTable[l].life, 12);
  // One advance adds each step once: the line's angle goes from 32 to 34.5 and the circle's radius
  // from 30 to 32.
  things::advanceCircles();
  EXPECT_FLOAT_EQ(circleTable[l].lineAngle, 34.5f);
  EXPECT_EQ(circleTable[c].radius, 32);

  // Entries 0 and 1 are taken, so a row wrongly accepted here would show up in entry 2.
  things::attachCircles(0, slot);
  things::attachCircles(128, slot);
  EXPECT_EQ(things[slot].circles[2], things::kNoSlot) << "rows outside 1..127 attach nothing";
}

// Rows 1 and 2 chain to each other without end, so only the limit of entries per thing stops the
// walk. The radii then read 1, 2, 1, 2, 1, 2.
TEST(Rings, SixEntriesAtMostAndRowsThatNameEachOtherAlternate) {
  int slot = world();
  row(1, {{cdef::radius, 1}, {cdef::lifetime, 888}, {cdef::nextRow, 2}});
  row(2, {{cdef::radius, 2}, {cdef::lifetime, 888}, {cdef::nextRow, 1}});
  things::attachCircles(1, slot);
  for (int i = 0; i < things::kThingRings; ++i) {
    ASSERT_NE(things[slot].circles[i], things::kNoSlot);
    EXPECT_EQ(circleTable[things[slot].circles[i]].radius, i % 2 + 1);
  }
  // The six records were taken one after another, so the first free one follows directly.
  EXPECT_EQ(things::firstFreeRing(), things::kFirstThingRing + things::kThingRings);

  // A full table stops the chain: only the free records are taken.
  int other = fixture::spawn(kType, 100.0f, 60.0f);
  // A non-zero life marks a record as in use. All thing records but the last are filled, so the
  // second thing gets one ring and its chain stops there.
  for (int i = things::kFirstThingRing; i < things::kMaxRings - 1; ++i) circleTable[i].life = 5;
  things::attachCircles(1, other);
  EXPECT_EQ(things[other].circles[0], things::kMaxRings - 1);
  EXPECT_EQ(things[other].circles[1], things::kNoSlot);
  // 0 is the answer for a full table; it cannot be mistaken for a thing's ring, as those start at
  // kFirstThingRing.
  EXPECT_EQ(things::firstFreeRing(), 0);
}

// Growth is in tenths and truncates toward zero before it is added: 30 takes radius 10 to 13 in
// one tick, 5 adds nothing, and -15 gives -1, so four ticks lead to 6. Lifetimes of 0 and -5
// behave like 1, because the first advance already frees the ring.
TEST(Rings, AgeingFreesRunOutRingsAndGrowsEveryRingOnItsLastTickToo) {
  struct Case {
    int lifetime, growth, ticks;
    int radius;  // after the ticks
    bool freed;
  } cases[] = {
      {1, 30, 1, 13, true},     // a one-tick ring is freed by the first advance, and grows on it
      {888, 5, 10, 10, false},  // 5 tenths never grow
      {888, -15, 4, 6, false},  // -15 shrinks by 1 a tick
      {3, 10, 2, 12, false},   {3, 10, 3, 13, true}, {0, 10, 1, 11, true},  // a lifetime of 0 lives one tick
      {-5, 10, 1, 11, true},
  };
  for (const Case& c : cases) {
    int slot = world();
    row(1, {{cdef::radius, 10}, {cdef::lifetime, c.lifetime}, {cdef::growth, c.growth}});
    things::attachCircles(1, slot);
    // The record number is kept, since the owner's entry is cleared when the ring is freed. The
    // freed record still holds its last radius, which is read below.
    int record = things[slot].circles[0];
    ASSERT_NE(record, things::kNoSlot);
    for (int t = 0; t < c.ticks; ++t) things::advanceCircles();
    EXPECT_EQ(circleTable[record].radius, c.radius) << c.lifetime << " " << c.growth;
    EXPECT_EQ(circleTable[record].life == things::kFreeRing, c.freed) << c.lifetime;
    EXPECT_EQ(things[slot].circles[0] == things::kNoSlot, c.freed) << "the owner's entry goes with it";
  }
}

// A ring that runs out may clear its owner's entry only while that entry still names it. Otherwise
// it would cut a ring loose from the thing that has taken over the slot.
TEST(Rings, ARingThatRunsOutLeavesAnotherOwnersEntryAlone) {
  int slot = world();
  row(1, {{cdef::radius, 10}, {cdef::lifetime, 2}});
  things::attachCircles(1, slot);
  int record = things[slot].circles[0];
  // The slot is taken over without its rings being detached; the new thing's entry 0 names another record.
  things[slot].circles[0] = record + 1;
  // With a lifetime of 2, the second advance is the one that frees the record.
  things::advanceCircles();
  things::advanceCircles();
  EXPECT_EQ(circleTable[record].life, things::kFreeRing);
  EXPECT_EQ(things[slot].circles[0], record + 1);
}

TEST(Rings, DetachingFreesEveryRingOfTheThing) {
  int slot = world();
  // The second call replaces only nextRow, so row 1 keeps its endless lifetime and chains to row
  // 2. Neither ring would end by itself, so detaching alone must free both.
  row(1, {{cdef::lifetime, 888}, {cdef::nextRow, 1}});
  row(1, {{cdef::nextRow, 2}});
  row(2, {{cdef::lifetime, 888}});
  things::attachCircles(1, slot);
  things::detachRings(slot);
  for (int ring : things[slot].circles) EXPECT_EQ(ring, things::kNoSlot);
  // The lowest thing record is free again, so the records were given back and not just the thing's
  // entries cleared.
  EXPECT_EQ(things::firstFreeRing(), things::kFirstThingRing);
}

}  // namespace
