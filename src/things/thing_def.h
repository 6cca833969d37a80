// Columns of the thing-type table (data/tdef.def), shared with the content builder.
#pragma once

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

// Values of the collision kind column: which of the two tests the per-tick pass runs for a thing.
namespace collisionKind {
constexpr int none = 0;
constexpr int ship = 1;         // the ship contact test
constexpr int projectiles = 2;  // the projectile test: the ship's shots hit it
constexpr int both = 3;         // both tests; touches the ship without the bullet flag
constexpr int touch = 4;        // the ship contact test; touches the ship without the bullet flag
}  // namespace collisionKind

// Thing types the engine's own rules name.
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
