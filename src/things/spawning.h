// Creating things: the slot allocators with their eviction order, spawnThing and score tags.
#pragma once

#include "things/thing.h"

namespace things {

constexpr int kIndestructibleHpCode = 999;
constexpr float kIndestructibleHp = 900000.0f;
constexpr float kTokenHp = 0.25f;   // what hit points 0 and 1 become
constexpr int kTenthsHpCode = 900;  // 900..998: (h - 900) x 0.1
constexpr int kScoreTagLife = 30;
constexpr float kScoreTagRise = -0.2f;
constexpr int kScoreTagLift = 12;
constexpr int kScoreTagDigitWidth = 4;

// The hit points a spawn value stands for.
float hitPointsAtSpawn(float h);

// Fills the slot and puts it on `frame`. Nothing for a slot outside 0..4095,
// a type outside 0..511 or a frame outside 1..1023. The caller owns the slot.
void spawnThing(int slot, float x, float y, float z, float vx, float vy, float vz, int flip, int type,
                ThingState state, int frame, float hp);

// Always returns a slot, evicting by the fixed order when the table is full.
int allocateThing();
// Free slots, score tags, decoration and reflected bullets only; -1 otherwise.
int allocateThingQuiet();
// The first free slot among 1..4079, or -1.
int allocateScoreTagSlot();
// The first free slot in max(start, 1)..4079, or -1.
int findFreeSlotFrom(int start);

// The two pickup types of the player's parameter table (row 1, columns 4 and 7).
bool isPickupType(int type);

// A type-12 tag above the source thing showing the score.
void showScoreTag(int source, int score);

}  // namespace things
