// The ring table: circles and lines things carry, attached from CircleDef rows and drawn with their owner.
#pragma once

namespace things {

constexpr int kMaxRings = 128;
constexpr int kFirstThingRing = 4;  // records 0..3 are the ship's rings
constexpr int kFreeRing = -1;       // life of a free record
constexpr int kEndlessRing = -2;

struct Circle {
  int ringX, ringY;
  int endX, endY;
  int kind;  // the ring row's kind column as read (ringKindOf classifies it)
  int owner;
  int ownerSlot;
  int translucent;
  int outlineColour, fillColour;
  int radius;
  int growth;
  int life;
  int jitter;
  int front;
  float lineAngle;
  float lineSpin;
};

// Records 0..3 are the ship's rings: the ship and its weapons (player/) set them, and the drawn frame ages
// them and turns the flames' jitter (render/frame_ship.cpp). The rest belong to things.
extern Circle circleTable[kMaxRings];

// Level load: records 4..127 free.
void freeThingRings();

// Detaches the thing's six rings: each record is freed and each entry becomes -1.
void detachRings(int slot);

// Moves a ring record to a new offset from its owner.
void setRingOffset(int record, int x, int y);

// The first free record among 4..127, 0 when there is none: the record the
// next attachCircles fills first.
int firstFreeRing();

// Attaches the ring of CircleDef row `row` (1..127), and the rows it names in
// column 9, to the thing, as far as it has free entries and the table free records.
void attachCircles(int row, int slot);

// Per tick: ages the thing rings (freeing those whose life runs out), grows
// their radius and turns their lines.
void advanceCircles();

}  // namespace things
