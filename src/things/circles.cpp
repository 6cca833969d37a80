// The ring table: attaching CircleDef rows to things, detaching, ageing and growing the rings.
#include "things/circles.h"

#include "resources/tables.h"
#include "things/circle_def.h"
#include "things/thing.h"

namespace things {

Circle circleTable[kMaxRings];

namespace {

constexpr int kLowestCircleRow = 1;
constexpr int kHighestCircleRow = resources::kMaxCircles - 1;
constexpr int kOwnerSpriteKept = 888;  // a thing whose sprite field holds 888 keeps the 888 offsets

// The table starts with every thing ring free.
[[maybe_unused]] const bool ringsFreed = (freeThingRings(), true);

bool validRow(int row) { return row >= kLowestCircleRow && row <= kHighestCircleRow; }

int freeEntry(const Thing& t) {
  for (int i = 0; i < kThingRings; ++i) {
    if (t.circles[i] == kNoSlot) return i;
  }
  return kNoSlot;
}

int ownerOffset(int cell, int half, const Thing& t) {
  if (cell != ccode::ownerHalf || t.sprite == kOwnerSpriteKept) return cell;
  return half;
}

void fillRing(Circle& e, const int32_t* c, const Thing& t) {
  e.kind = c[cdef::kind];
  e.ringX = ownerOffset(c[cdef::x], t.halfWidth, t);
  e.ringY = ownerOffset(c[cdef::y], t.halfHeight, t);
  const RingKind kind = ringKindOf(e.kind);
  if (kind == RingKind::circle) {
    e.outlineColour = c[cdef::outline];
    e.fillColour = c[cdef::fill];
    e.radius = c[cdef::radius];
    e.lineAngle = 0.0f;
  } else if (kind == RingKind::line) {
    e.endX = c[cdef::line::endX];
    e.endY = c[cdef::line::endY];
    e.fillColour = c[cdef::line::colour];
    e.lineAngle = static_cast<float>(c[cdef::lineAngle]);
    e.lineSpin = c[cdef::lineTurn] * 0.1f;
  }
  int life = c[cdef::lifetime];
  // A lifetime of 0 or below lives one tick: -1 would read as a free record
  // still named by its owner, and other values would never run out.
  e.life = life == ccode::endless ? kEndlessRing : (life > 0 ? life : 1);
  e.jitter = c[cdef::jitter];
  e.front = c[cdef::inFront];
  e.growth = static_cast<int>(c[cdef::growth] * 0.1f);
  e.translucent = c[cdef::lineTranslucent];
}

// Frees a record whose life ran out and clears its owner's entry, when the entry still names it.
void expire(int record) {
  Circle& e = circleTable[record];
  e.life = kFreeRing;
  if (!validSlot(e.owner) || e.ownerSlot < 0 || e.ownerSlot >= kThingRings) return;
  int& entry = things[e.owner].circles[e.ownerSlot];
  if (entry == record) entry = kNoSlot;
}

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

int firstFreeRing() {
  for (int i = kFirstThingRing; i < kMaxRings; ++i) {
    if (circleTable[i].life == kFreeRing) return i;
  }
  return 0;
}

void attachCircles(int row, int slot) {
  if (!validSlot(slot)) return;
  Thing& t = things[slot];
  // Each pass fills one of the thing's six entries or stops, so rows that
  // name each other end once the entries are full.
  while (validRow(row)) {
    int i = freeEntry(t);
    int e = firstFreeRing();
    if (i == kNoSlot || e == 0) return;
    Circle& ring = circleTable[e];
    ring.owner = slot;
    ring.ownerSlot = i;
    t.circles[i] = e;
    const int32_t* c = resources::tables.circles[row];
    fillRing(ring, c, t);
    int next = c[cdef::nextRow];
    if (next == row) return;
    row = next;
  }
}

void advanceCircles() {
  for (int i = kFirstThingRing; i < kMaxRings; ++i) {
    Circle& e = circleTable[i];
    if (e.life == kFreeRing) continue;
    if (e.life != kEndlessRing && --e.life == 0) expire(i);
    e.radius += e.growth;
    if (ringKindOf(e.kind) == RingKind::line) e.lineAngle += e.lineSpin;
  }
}

RingKind ringKindOf(int32_t column) {
  const RingKind kind = static_cast<RingKind>(column);
  switch (kind) {
    case RingKind::circle:
    case RingKind::line:
      return kind;
    case RingKind::unlisted:
      break;
  }
  return RingKind::unlisted;
}

}  // namespace things
