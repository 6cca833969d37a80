// Slot allocation, the basic spawn and score tags.
#include "things/spawning.h"

#include <cstring>
#include <initializer_list>

#include "player/play_def.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "things/frames.h"
#include "things/offscreen.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Picks slots in the thing table and fills them. The allocators only read the table and return a
// number: nothing is reserved until spawnThing writes the record, so two allocations without a
// spawn between them can return the same slot. An evicted thing's record likewise stays until the
// caller overwrites it. showScoreTag goes through both steps, but takes only a free slot and gives
// up when there is none.
constexpr int kHighestFrame = resources::kMaxFrames - 1;

using SlotTest = bool (*)(const Thing&);

bool isFree(const Thing& t) { return t.state == ThingState::free; }
bool isScoreTag(const Thing& t) { return t.type == thingType::scoreTag && t.flip < 0; }
bool isDecoration(const Thing& t) {
  // def is tested before its columns are read, because it is null in a record that bindType has
  // not yet filled.
  return t.type > 0 && t.def && offscreenRuleOf(t.def[tdef::offscreenRule]) == OffscreenRule::never &&
         collisionKindOf(t.def[tdef::collisionKind]) == CollisionKind::none && t.def[tdef::trackLayer] == 0;
}
bool isBullet(const Thing& t) { return t.type > 0 && t.def && t.def[tdef::bullet] != 0; }
// Low spawn codes end up here too: 0 and 1 become 0.25, and 905 becomes 0.5.
bool isFeeble(const Thing& t) { return t.maxHp <= 1.0f; }
bool isDying(const Thing& t) { return t.state == ThingState::dying; }

int firstMatching(SlotTest test, int from, int to) {
  for (int slot = from; slot < to; ++slot) {
    if (test(things[slot])) return slot;
  }
  return kNoSlot;
}

// Does not look at the state. allocateThingQuiet calls it only after finding no free slot in this
// range, so a match is a thing in use.
int firstOfType(int type) {
  for (int slot = kFirstAllocatableSlot; slot < kReserveStart; ++slot) {
    if (things[slot].type == type) return slot;
  }
  return kNoSlot;
}

int playerType(int column) { return resources::tables.playerParameters[pdef::shotTypesRow][column]; }

int countDigits(int score) {
  int digits = 1;
  while (score >= 10) {
    score /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

float hitPointsAtSpawn(float h) {
  if (h == kIndestructibleHpCode) return kIndestructibleHp;
  if (h == 0.0f || h == 1.0f) return kTokenHp;
  // 925 becomes 2.5. Values outside the codes, such as 1500, pass through unchanged.
  if (h >= kTenthsHpCode && h < kIndestructibleHpCode) return (h - kTenthsHpCode) * 0.1f;
  return h;
}

void spawnThing(int slot, float x, float y, float z, float vx, float vy, float vz, int flip, int type,
                ThingState state, int frame, float hp) {
  if (!validSlot(slot) || type < 0 || type >= resources::kMaxThingTypes) return;
  if (frame < 1 || frame > kHighestFrame) return;
  Thing& t = things[slot];
  // Fields not set below start at zero, and def and acts are null until bindType, which must
  // therefore come before the reads of both.
  std::memset(&t, 0, sizeof t);
  t.x = x;
  t.y = y;
  t.z = z;
  t.vx = vx;
  t.vy = vy;
  t.vz = vz;
  // setLiveState also raises thingLiveBound, which a plain write to state would not.
  setLiveState(slot, state);
  t.flip = flip;
  bindType(t, type);
  t.hp = t.maxHp = hitPointsAtSpawn(hp);
  // terrainTest skips things marked kLayerUntracked, so this choice decides whether layer is ever
  // updated there.
  t.layer = t.def[tdef::trackLayer] != 0 ? kNoLayerFound : kLayerUntracked;
  t.terrainExplosion = t.acts[tact::terrainExplosion];
  t.shootable = t.def[tdef::shootable];
  t.depth = t.def[tdef::depth];
  // Empty references are -1 because 0 is itself a slot number.
  for (int& ring : t.circles) ring = kNoSlot;
  t.leader = t.linkPrev = t.linkNext = t.anchor = t.group = kNoSlot;
  t.fireDelay = kForever;
  t.moveDelay = kForever;
  t.lifeTimer = kNoLifeLimit;
  setFrame(slot, frame);
  shell::loopFlags.drawOrderDirty = 1;
}

namespace {

// What allocateThing may take when no slot is free, earliest rule first.
enum EvictionRule {
  // The values are both the priority and the index into meets in evictionRule, so the two lists
  // must keep the same order.
  scoreTagRule,
  decorationRule,
  bulletRule,
  reflectedRule,
  pickup1Rule,
  pickup2Rule,
  feebleRule,
  dyingRule,
  kEvictionRules
};

// The earliest rule below `below` that the thing meets, or `below`.
int evictionRule(const Thing& t, const int (&playerTypes)[3], int below) {
  const bool meets[kEvictionRules] = {isScoreTag(t),
                                      isDecoration(t),
                                      isBullet(t),
                                      t.type == playerTypes[0],
                                      t.type == playerTypes[1],
                                      t.type == playerTypes[2],
                                      isFeeble(t),
                                      isDying(t)};
  // Only rules before `below` are tried, so a later slot must beat the best one so far and a tie
  // keeps the first slot.
  for (int rule = 0; rule < below; ++rule) {
    if (meets[rule]) return rule;
  }
  return below;
}

}  // namespace

// With no free slot, one walk finds the first slot of the earliest rule that
// any slot meets: the same slot as a walk per rule, but a full table no longer
// costs eight walks per spawn (spawns that cascade through movement steps
// stalled the game for tens of milliseconds a tick).
int allocateThing() {
  int free = firstMatching(isFree, kFirstAllocatableSlot, kReserveStart);
  if (free != kNoSlot) return free;
  const int playerTypes[3] = {playerType(pdef::reflectedType), playerType(pdef::pickupType1),
                              playerType(pdef::pickupType2)};
  int best = kEvictionRules;
  int found = kNoSlot;
  // If slot 5 is only feeble and slots 9 and 12 are bullets, 9 is taken. The walk ends early at a
  // score tag, as no rule comes before it.
  for (int slot = kFirstAllocatableSlot; slot < kReserveStart && best > 0; ++slot) {
    int rule = evictionRule(things[slot], playerTypes, best);
    if (rule < best) {
      best = rule;
      found = slot;
    }
  }
  if (found != kNoSlot) return found;
  int reserve = firstMatching(isFree, kReserveStart, kMaxThings);
  // With the reserve full as well, its first slot is handed out and whatever it holds gets
  // overwritten.
  return reserve != kNoSlot ? reserve : kReserveStart;
}

int allocateThingQuiet() {
  const SlotTest rules[] = {isFree, isScoreTag, isDecoration};
  for (SlotTest rule : rules) {
    int slot = firstMatching(rule, kFirstAllocatableSlot, kReserveStart);
    if (slot != kNoSlot) return slot;
  }
  return firstOfType(playerType(pdef::reflectedType));
}

int allocateScoreTagSlot() { return firstMatching(isFree, kFirstAllocatableSlot, kReserveStart); }

int findFreeSlotFrom(int start) {
  if (start >= kReserveStart) return kNoSlot;
  return firstMatching(isFree, start > kFirstAllocatableSlot ? start : kFirstAllocatableSlot, kReserveStart);
}

bool isPickupType(int type) {
  return type == playerType(pdef::pickupType1) || type == playerType(pdef::pickupType2);
}

void showScoreTag(int source, int score) {
  if (score <= 0) return;
  int slot = allocateScoreTagSlot();
  if (slot == kNoSlot) return;
  const Thing& s = things[source];
  // The source is read before the spawn, since a source already freed could be the very slot being
  // filled. A score of 250 has three digits and starts 12 left of the centre.
  float x = s.x + s.halfWidth - kScoreTagDigitWidth * countDigits(score);
  float y = s.y - kScoreTagLift;
  int frame = resources::tables.thingTypes[thingType::scoreTag][tdef::referenceFrame];
  spawnThing(slot, 0, 0, 0, 0, 0, 0, 0, thingType::scoreTag, ThingState::normal, frame, 0);
  Thing& t = things[slot];
  t.x = x;
  t.y = y;
  t.vy = kScoreTagRise;
  // The score travels negated in flip, which is also how isScoreTag recognises a tag. These fields
  // must follow spawnThing, which clears the record.
  t.flip = -score;
  t.lifeTimer = kScoreTagLife;
}

}  // namespace things
