// The thing table: every enemy, bullet, fragment, pickup and score tag, plus the geometry helpers things
// share.
#pragma once

#include <cstdint>

namespace things {

constexpr int kMaxThings = 4096;
constexpr int kFirstAllocatableSlot = 1;  // slot 0 is never handed out
constexpr int kReserveStart = 4080;       // 4080..4095 only as allocateThing's last resort
constexpr int kThingRings = 6;
constexpr int kInitialScanLimit = 4095;
constexpr int kNoSlot = -1;

// What a slot holds: every value the code stores in Thing::state (no table or file sets it). The numbers
// are the ones the state hash records.
enum class ThingState : int32_t {
  free = -1,
  normal = 0,  // a zeroed record is normal
  dying = 1,
  firing = 2,
  hit = 3,
  sphereHolding = 8,  // an implosion sphere once it holds a target
};

// Sentinels of the timers and hit points.
constexpr int kForever = 666;       // frameDuration, fireDelay, moveDelay: never elapses
constexpr int kNoLifeLimit = -666;  // lifeTimer
constexpr int kNoLayerFound = 888;  // layer: tracked, none under the thing
constexpr int kLayerUntracked = -1;
constexpr float kKilledHp = -999.0f;

struct Thing {
  float x, y, z;
  float vx, vy, vz;
  float ax, ay;
  float az;
  float targetX, targetY, targetZ;
  float maxSpeed;
  float angle;
  float spin;
  float spinAccel;
  float hp;
  float maxHp;
  ThingState state;
  int type;
  int sprite;
  int drawOffsetX, drawOffsetY;
  int boxLeft, boxTop, boxRight, boxBottom;
  int boxWidth, boxHeight;
  int depth;
  int halfWidth, halfHeight;
  int lifeTimer;
  int frameTimer, frameDuration;
  int frame, nextFrame;
  int fireTimer, fireDelay;
  int firePattern;
  int fireRepeats;
  int queuedPattern;
  int reloadDelay;
  int basePattern;
  int patternSpin;
  float patternTurn;
  float fireRemainder;
  int moveTimer, moveDelay, nextMove;
  int leader;
  int linkPrev, linkNext;
  int linkRow;
  int stageLinkRow;
  int ownLinkRow;
  int linkMode;  // the link row's mode column as read (linkModeOf classifies it)
  int linkIndex;
  int anchor;
  int weaponCounter;
  int circles[kThingRings];
  int triggerMove, triggerSize;
  int group;
  int flip;
  int flash;
  int flashCounter;
  int layer;
  int shootable;
  int terrainExplosion;
  int deathScript;
  int damageStage;
  int rotateVelocity;
  const int32_t* def;   // the type's ThingDef row
  const int32_t* acts;  // the type's ThingActions row
};

extern Thing things[kMaxThings];

// How much of the thing and particle tables the per-tick passes visit. Written here, by the level's
// housekeeping and the level loader (levels/), and by the benchmarks' world copies.
struct TableScan {
  // Leading slots the per-tick passes visit; recomputed by the level's housekeeping.
  int thingLimit;
  // Every slot above this one is free: spawnThing raises it, the scan-limit search lowers it to the highest
  // slot it found in use, and freeing the table or copying one in makes it the top slot again (unknown),
  // so the search starts where a thing can be instead of walking the whole table every tick.
  int thingLiveBound;
  // Leading particle records the per-tick step visits; recomputed by the level's housekeeping.
  int particleLimit;
  // Every particle record above this one is free (thingLiveBound, for particles).
  int particleLiveBound;
};
extern TableScan tableScan;
// The thing whose hit points the HUD gauge shows (-1 none). Set by the level script and cleared by the level
// loader (levels/), and by the set-up screen's preview (frontend/game_setup.cpp); its thing's removal clears
// it.
extern int bossThing;

// Where rotateVector leaves its result.
struct RotationResult {
  float x, y;
};
extern RotationResult rotationResult;

inline bool isLive(int slot) { return things[slot].state != ThingState::free; }
// Gives a slot a state other than free, keeping tableScan.thingLiveBound above it: a state written into a
// slot that was freed earlier in the tick makes that slot live again.
inline void setLiveState(int slot, ThingState liveState) {
  things[slot].state = liveState;
  if (slot > tableScan.thingLiveBound) tableScan.thingLiveBound = slot;
}
// A whole copy of one slot's record into another, keeping tableScan.thingLiveBound above the copy.
inline void copyThing(int to, int from) {
  things[to] = things[from];
  if (to > tableScan.thingLiveBound) tableScan.thingLiveBound = to;
}
inline bool validSlot(int slot) { return slot >= 0 && slot < kMaxThings; }

// The eight directions of splinters, bonuses and the Chain emitter's rings:
// (s, 0), (-s, 0), (0, s), (0, -s), (d, d), (-d, -d), (-d, d), (d, -d).
constexpr int kEightWays = 8;
RotationResult eightWays(int k, float straight, float diagonal);

// Frees every slot (state -1).
void freeAllThings();

// Points the record at the ThingDef and ThingActions rows of its type.
void bindType(Thing& t, int type);

// Rotates (x, y) by angle 256ths of a turn in extended precision into rotationResult.
void rotateVector(float x, float y, float angle);

// Inclusive integer box tests: edges that touch overlap.
int boxesOverlap(int x1, int y1, int x2, int y2, int w1, int h1, int w2, int h2);
int boxesOverlap3D(int x1, int y1, int z1, int x2, int y2, int z2, int w1, int h1, int d1, int w2, int h2,
                   int d2);

}  // namespace things
