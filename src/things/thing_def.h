// Columns of the thing-type table (data/tdef.def), shared with the content builder.
#pragma once

#include <cstdint>

namespace tdef {
constexpr int referenceFrame = 0;
constexpr int stageLinkRow = 1;
constexpr int collisionKind = 2;
constexpr int damage = 3;
constexpr int fixedTiming = 4;
constexpr int linkRow = 5;
constexpr int depth = 6;
constexpr int flicker = 7;
constexpr int trackLayer = 8;
constexpr int drawingKind = 9;
constexpr int scoreValue = 10;
constexpr int childDeath = 11;
constexpr int trackLayerWhenDying = 12;
constexpr int shootable = 13;
constexpr int travelTime = 14;
constexpr int inert = 15;
constexpr int spawnHpReduction = 16;
constexpr int drawOrderOffset = 17;
constexpr int scrollDrift = 18;
constexpr int fallOnDeath = 19;
constexpr int circleRow = 20;
constexpr int homingTarget = 21;
constexpr int notCounted = 23;
constexpr int shareDamage = 25;
constexpr int weaponCode = 26;
constexpr int oneShotTrigger = 27;
constexpr int pickupKind = 28;
constexpr int bullet = 29;
constexpr int projectile = 30;
constexpr int offscreenRule = 31;
}  // namespace tdef

namespace things {

// What the collision kind column asks for: which of the two tests the per-tick pass runs for a thing.
enum class CollisionKind : int32_t {
  none = 0,
  ship = 1,         // the ship contact test
  projectiles = 2,  // the projectile test: the ship's shots hit it
  both = 3,         // both tests; touches the ship without the bullet flag
  touch = 4,        // the ship contact test; touches the ship without the bullet flag
  unlisted,         // any other number (a damaged table): neither test, and no touch
};

// The kind a column's number names: unlisted for a number no kind has.
inline CollisionKind collisionKindOf(int32_t column) {
  const CollisionKind kind = static_cast<CollisionKind>(column);
  switch (kind) {
    case CollisionKind::none:
    case CollisionKind::ship:
    case CollisionKind::projectiles:
    case CollisionKind::both:
    case CollisionKind::touch:
      return kind;
    case CollisionKind::unlisted:
      break;
  }
  return CollisionKind::unlisted;
}

// What touching a pickup gives: the pickup kind column (28; the drawing reads it too, as translucency).
enum class PickupKind : int32_t {
  none = 0,  // no pickup
  score = 1,
  gauge = 2,
  shield = 4,
  unlisted,  // any other number (a damaged table, or 3): a pickup that gives nothing
};

// The kind a column's number names: unlisted for a number no kind has.
inline PickupKind pickupKindOf(int32_t column) {
  const PickupKind kind = static_cast<PickupKind>(column);
  switch (kind) {
    case PickupKind::none:
    case PickupKind::score:
    case PickupKind::gauge:
    case PickupKind::shield:
      return kind;
    case PickupKind::unlisted:
      break;
  }
  return PickupKind::unlisted;
}

// The tests a kind asks for, and whether a thing without the bullet flag can hurt the ship by touching it.
struct CollisionTests {
  bool shipContact;
  bool projectiles;
  bool touchesShip;
};

inline CollisionTests collisionTestsOf(CollisionKind kind) {
  switch (kind) {
    case CollisionKind::none:
    case CollisionKind::unlisted:
      return {false, false, false};
    case CollisionKind::ship:
      return {true, false, false};
    case CollisionKind::projectiles:
      return {false, true, false};
    case CollisionKind::both:
      return {true, true, true};
    case CollisionKind::touch:
      return {true, false, true};
  }
  return {false, false, false};
}

}  // namespace things

// Thing types the engine's own rules name (rows of the type table, so numbers like every other type).
namespace thingType {
constexpr int scoreTag = 12;
constexpr int splitter = 25;
constexpr int absorbBonus = 100;
constexpr int toughSpawn = 114;
constexpr int splinter = 251;
// Firing types that get no Master-skill bullet clones.
constexpr int noMasterClonesA = 40;
constexpr int noMasterClonesB = 202;
}  // namespace thingType
