// Collisions: contact with the ship, near misses, projectiles and their damage table, kill scoring by mode,
// the damage bonus, damage sharing, pickups.
#include "things/collisions.h"

#include <gtest/gtest.h>

#include <vector>

#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/play_def.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/fixture.h"
#include "things/kill_score.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

// The frame sizes decide which things touch. Positions in the tests are worked out from 8, 4 and 0
// pixels, so changing a size shifts overlaps and the distance to the ship that the score bonuses
// depend on.
constexpr int kFrame = 1;       // 8 x 8
constexpr int kShotFrame = 2;   // 4 x 4
constexpr int kPointFrame = 3;  // 0 x 0
constexpr int kBullet = 3;
constexpr int kEnemy = 4;
constexpr int kShot = 5;
constexpr int kLink = 6;
constexpr int kPickup = 7;
// These ids carry no behaviour of their own. A test writes them into the player parameters or a
// weapon record, and a projectile's damage then depends on which entry its type matches.
constexpr int kCentreShot = 20, kSideShot = 21, kHomingShot = 22, kReflected = 23;
constexpr int kCannonTurret = 24, kImplosionShot = 25, kSphere = 26, kPlasmaShot = 27, kOtherShot = 28;

// Gives each test, and each row of a table test, a fresh start. Anything a test sets in the
// tables, options, player or clock has to come after this call, and the expected values count on
// the start state: a hull of 24, skill 5 and random cursors at 0.
void world() {
  fixture::resetWorld();
  fixture::defineFrame(kFrame, 8, 8);
  fixture::defineFrame(kShotFrame, 4, 4);
  fixture::defineFrame(kPointFrame, 0, 0);
  // The score tag needs a type and a frame here as well, because a scoring kill spawns one and
  // kill() reads it back.
  for (int type : {kBullet, kEnemy, kLink, kPickup, thingType::scoreTag}) fixture::defineType(type, kFrame);
  for (int type : {kShot, kCentreShot, kSideShot, kHomingShot, kReflected, kCannonTurret, kImplosionShot,
                   kSphere, kPlasmaShot, kOtherShot}) {
    fixture::defineType(type, kShotFrame);
    resources::tables.thingTypes[type][tdef::collisionKind] = 2;
  }
  // Targets have to be marked shootable before a projectile will touch them. kBullet is left
  // unmarked, so it can stand for a solid thing that shots pass by.
  resources::tables.thingTypes[kEnemy][tdef::shootable] = 1;
  resources::tables.thingTypes[kLink][tdef::shootable] = 1;
  resources::tables.thingTypes[kShot][tdef::damage] = 10;  // 1 hit point a target
}

// A thing whose 8 x 8 hit box covers the ship's core (ship x + 11, ship y + 17).
int onShipCore(int type) { return fixture::spawn(type, player::ship.x + 8, player::ship.y + 14, 10.0f); }

// Runs one contact per row and checks both sides of it. A contact that counts costs the ship the
// type's damage, starts the hit timer, takes 2 hit points off the thing and makes it flash. One
// that does not count must leave all four values alone.
TEST(ShipContact, WhatCanHurtTheShip) {
  struct Case {
    const char* what;
    int kind, bulletFlag;
    float z;
    // The depth is how far the thing reaches along z. At z 4 with a depth of 4 it still touches
    // the ship, while at z 40 with a depth of 20 it does not.
    int depth, invulnerable, mode;
    bool wave, hurts;
  } cases[] = {
      {"a kind-1 thing that is not a bullet", 1, 0, 0, 0, 0, modeNumber(GameMode::original), false, false},
      {"a kind-1 bullet", 1, 1, 0, 0, 0, modeNumber(GameMode::original), false, true},
      {"a kind-3 thing", 3, 0, 0, 0, 0, modeNumber(GameMode::original), false, true},
      {"a kind-4 thing", 4, 0, 0, 0, 0, modeNumber(GameMode::original), false, true},
      {"a kind-5 thing (no kind has 5)", 5, 0, 0, 0, 0, modeNumber(GameMode::original), false, false},
      {"a kind-5 bullet (no kind has 5)", 5, 1, 0, 0, 0, modeNumber(GameMode::original), false, true},
      {"a bullet at depth 40 (20 deep)", 1, 1, 40, 20, 0, modeNumber(GameMode::original), false, false},
      {"a bullet at depth 4 (4 deep)", 1, 1, 4, 4, 0, modeNumber(GameMode::original), false, true},
      {"an invulnerable ship", 1, 1, 0, 0, 30, modeNumber(GameMode::original), false, false},
      {"a shield wave out", 1, 1, 0, 0, 0, modeNumber(GameMode::original), true, false},
      {"a P.circle out in Chain", 1, 1, 0, 0, 0, modeNumber(GameMode::chain), true, true},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    resources::tables.thingTypes[kBullet][tdef::collisionKind] = c.kind;
    resources::tables.thingTypes[kBullet][tdef::bullet] = c.bulletFlag;
    // The hull loses this number whole, so 24 becomes 21. Projectile damage from the same column
    // is counted in tenths of a hit point instead.
    resources::tables.thingTypes[kBullet][tdef::damage] = 3;
    player::ship.invulnerabilityTimer = c.invulnerable;
    // One launched wave is enough to shield the ship from the bullet, except in Chain, where the
    // same wave leaves it open to hits.
    if (c.wave) player::shields.waves[0].inUse = player::WaveState::launched;
    int slot = onShipCore(kBullet);
    things[slot].z = c.z;
    things[slot].depth = c.depth;
    things::shipContactTest(slot);
    EXPECT_EQ(player::ship.hullPoints, c.hurts ? 21 : 24) << c.what;
    EXPECT_EQ(player::ship.hitTimer, c.hurts ? player::kHitTicks : 0) << c.what;
    EXPECT_FLOAT_EQ(things[slot].hp, c.hurts ? 8.0f : 10.0f) << c.what;
    EXPECT_EQ(things[slot].flash, c.hurts ? 1 : 0) << c.what;
  }
}

// Covers how a contact ends for the thing: bullet flag 3 keeps its hit points, flag 1 loses 2 and
// dies on reaching 0, and nothing happens while the ship is absent.
TEST(ShipContact, TheThingsSideOfAContact) {
  world();
  resources::tables.thingTypes[kBullet][tdef::collisionKind] = 1;
  resources::tables.thingTypes[kBullet][tdef::bullet] = 3;
  // Damage of 24 equals the full hull, so this single contact empties it exactly.
  resources::tables.thingTypes[kBullet][tdef::damage] = 24;
  int slot = onShipCore(kBullet);
  things::shipContactTest(slot);
  EXPECT_EQ(player::ship.hullPoints, 0);
  EXPECT_EQ(player::ship.hitTimer, 0) << "no hit flash once the hull is gone";
  EXPECT_FLOAT_EQ(things[slot].hp, 10.0f) << "bullet flag 3 loses nothing";

  world();
  resources::tables.thingTypes[kBullet][tdef::collisionKind] = 1;
  resources::tables.thingTypes[kBullet][tdef::bullet] = 1;
  int weak = onShipCore(kBullet);
  // A contact costs 2 hit points, so 2 is the largest whole value that does not survive one.
  things[weak].hp = 2.0f;
  things::shipContactTest(weak);
  EXPECT_FALSE(things::isLive(weak)) << "killed at 0 hit points";

  // Only the ship's state changes here. Its position still holds, so the new bullet lies on the
  // core and would lose hit points if the state were ignored.
  player::ship.state = player::ShipState::absent;
  int another = onShipCore(kBullet);
  things::shipContactTest(another);
  EXPECT_FLOAT_EQ(things[another].hp, 10.0f) << "no ship on the field";
}

// Uses a hit box of no size to measure the core's edge. The point lies one pixel left of and above
// ship x + 11, ship y + 17, which misses in Original and hits in Maniac.
TEST(ShipContact, ManiacWidensTheCore) {
  for (int mode : {modeNumber(GameMode::original), modeNumber(GameMode::maniac)}) {
    world();
    settings::options.gameMode = mode;
    // Has to follow world(), which gives kBullet the 8 x 8 frame. With that frame the box would
    // cover the core in both modes.
    fixture::defineType(kBullet, kPointFrame);
    resources::tables.thingTypes[kBullet][tdef::collisionKind] = 1;
    resources::tables.thingTypes[kBullet][tdef::bullet] = 1;
    int slot = fixture::spawn(kBullet, player::ship.x + 10, player::ship.y + 16, 10.0f);
    things::shipContactTest(slot);
    EXPECT_EQ(things[slot].hp < 10.0f, mode == modeNumber(GameMode::maniac)) << mode;
  }
}

// A graze adds 2 to the counter at skill 5 and 4 at skill 3. The counter stops at 35000, so 34999
// gains only 1, and at 35000 a graze no longer counts. Maniac and bullet flag 2 gain nothing.
TEST(ShipContact, NearMissesRaiseTheOriginalMultiplier) {
  struct Case {
    int mode, skill, bulletFlag, counterBefore, counterAfter;
  } cases[] = {
      {modeNumber(GameMode::original), 5, 1, 0, 2},
      {modeNumber(GameMode::original), 3, 1, 0, 4},
      {modeNumber(GameMode::original), 5, 1, 34999, 35000},
      {modeNumber(GameMode::original), 5, 1, 35000, 35000},
      {modeNumber(GameMode::maniac), 5, 1, 0, 0},
      {modeNumber(GameMode::original), 5, 2, 0, 0},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    settings::options.skill = c.skill;
    resources::tables.thingTypes[kBullet][tdef::collisionKind] = 1;
    resources::tables.thingTypes[kBullet][tdef::bullet] = c.bulletFlag;
    things::multiplier.counter = c.counterBefore;
    things::multiplier.grazeFlash = 0;
    // The box ends at ship y + 2, which is 15 pixels above the core's y + 17. That is near enough
    // for a graze and too far for a hit.
    int slot =
        fixture::spawn(kBullet, player::ship.x + 12, player::ship.y - 6, 10.0f);  // close, not touching
    things::shipContactTest(slot);
    EXPECT_EQ(things::multiplier.counter, c.counterAfter)
        << c.mode << " " << c.skill << " " << c.counterBefore;
    // The flag follows a real rise of the counter, so a graze at the 35000 limit shows nothing.
    EXPECT_EQ(player::scoring.multiplierDisplayFlag, c.counterAfter > c.counterBefore ? 1 : 0);
    // The ship's glow outline shows for one drawn frame after each graze that counts.
    EXPECT_EQ(things::multiplier.grazeFlash, c.counterAfter > c.counterBefore ? 1 : 0);
    // A graze costs the bullet no hit points, unlike a contact.
    EXPECT_FLOAT_EQ(things[slot].hp, 10.0f);
  }
}

int target(float x, float y, float hp) { return fixture::spawn(kEnemy, x, y, hp); }
// The default of 1 hit point means the first target hit uses the projectile up.
int projectile(int type, float x, float y, float hp = 1.0f) { return fixture::spawn(type, x, y, hp); }

// Each hit takes 1 hit point from the projectile as well as the shot's damage from the target.
// With 3 hit points it can hurt three of the four stacked targets, taken in the order they were
// spawned.
TEST(Projectiles, AProjectileWithThreeHitPointsStopsInItsThirdTarget) {
  world();
  int p = projectile(kShot, 100, 100, 3.0f);
  std::vector<int> targets;
  for (int i = 0; i < 4; ++i) targets.push_back(target(98, 98, 5.0f));
  things::projectileTest(p);
  EXPECT_FLOAT_EQ(things[targets[0]].hp, 4.0f);
  EXPECT_FLOAT_EQ(things[targets[1]].hp, 4.0f);
  EXPECT_FLOAT_EQ(things[targets[2]].hp, 4.0f);
  EXPECT_FLOAT_EQ(things[targets[3]].hp, 5.0f) << "the scan ends with the spent projectile";
  EXPECT_FALSE(things::isLive(p));

  world();
  // Behaviour 2 is the piercing kind: its hit points still fall to 0, but the projectile stays
  // live.
  resources::tables.thingTypes[kShot][tdef::projectile] = 2;
  p = projectile(kShot, 100, 100, 1.0f);
  target(98, 98, 5.0f);
  things::projectileTest(p);
  EXPECT_TRUE(things::isLive(p)) << "a piercing projectile is not killed at 0";
  EXPECT_FLOAT_EQ(things[p].hp, 0.0f);
}

// Each thing here fails a single condition: position, depth, leader, state or the shootable mark.
// The projectile must keep its 5 hit points too, since a skipped thing must not use it up.
TEST(Projectiles, WhatAHitSkips) {
  world();
  int p = projectile(kShot, 100, 100, 5.0f);
  int far = target(150, 100, 5.0f);
  int deep = target(98, 98, 5.0f);
  things[deep].z = 50.0f;
  things[deep].depth = 4;
  int led = target(98, 98, 5.0f);
  // A thing led by the projectile is not a target for it, even though the two overlap.
  things[led].leader = p;
  int dying = target(98, 98, 5.0f);
  things[dying].state = things::ThingState::dying;
  int solid = fixture::spawn(kBullet, 98, 98, 5.0f);  // not shootable
  things::projectileTest(p);
  for (int t : {far, deep, led, dying, solid}) EXPECT_FLOAT_EQ(things[t].hp, 5.0f) << t;
  EXPECT_FLOAT_EQ(things[p].hp, 5.0f);
}

// The damage source depends on the projectile's type: a gun parameter, the current weapon's record
// or the type's own table entry. The rows also check the chain boost, which a centre, side or
// homing hit raises to 17 in Chain and a reflected bullet leaves at 0.
TEST(Projectiles, DamageByProjectileType) {
  struct Case {
    const char* what;
    int type, weapon, mode, fixedTiming;
    float hp;
    float damage;
    int chainBoost;
  } cases[] = {
      {"centre shot", kCentreShot, 0, modeNumber(GameMode::original), 0, 5, 1.5f, 0},
      {"centre shot in Chain", kCentreShot, 0, modeNumber(GameMode::chain), 0, 5, 1.5f, 17},
      {"side shot", kSideShot, 0, modeNumber(GameMode::chain), 0, 5, 3.5f, 17},
      {"homing shot", kHomingShot, 0, modeNumber(GameMode::chain), 0, 5, 2.5f, 17},
      {"reflected bullet", kReflected, 0, modeNumber(GameMode::chain), 0, 5, 4.0f, 0},
      {"reflected bullet of fixed timing", kReflected, 0, modeNumber(GameMode::original), 1, 5, 0.5f, 0},
      {"weapon shot", kCannonTurret, player::weaponNumber(player::Weapon::vCannon),
       modeNumber(GameMode::original), 0, 5, 3.0f, 0},
      {"plasma shot", kPlasmaShot, player::weaponNumber(player::Weapon::plasma),
       modeNumber(GameMode::original), 0, 550, 2.0f, 0},
      {"weapon shot under the Implosion", kCannonTurret, player::weaponNumber(player::Weapon::implosion),
       modeNumber(GameMode::original), 0, 5, 1.0f, 0},
      {"implosion shot", kImplosionShot, player::weaponNumber(player::Weapon::bots),
       modeNumber(GameMode::original), 0, 5, 1.0f, 0},
      {"any other type", kOtherShot, 0, modeNumber(GameMode::original), 0, 5, 2.0f, 0},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    int32_t* types = resources::tables.playerParameters[pdef::shotTypesRow];
    types[pdef::centreShotType] = kCentreShot;
    types[pdef::sideShotType] = kSideShot;
    types[pdef::homingShotType] = kHomingShot;
    types[pdef::reflectedType] = kReflected;
    int32_t* gun = resources::tables.playerParameters[pdef::gunRow];
    // Gun damage is kept in hundredths of a hit point, so 150 takes 1.5 off the target and 350
    // takes 3.5.
    gun[pdef::centreDamage] = 150;
    gun[pdef::homingDamage] = 250;
    gun[pdef::reflectedDamage] = 400;
    gun[pdef::sideDamage] = 350;
    player::weaponRecord(player::Weapon::vCannon).typeB = kCannonTurret;
    player::weaponRecord(player::Weapon::vCannon).factor1 = 3.0f;
    player::weaponRecord(player::Weapon::implosion).typeA = kImplosionShot;
    player::weaponRecord(player::Weapon::implosion).typeB = kSphere;
    // A factor of 7 would stand out if it were applied. Both Implosion rows expect a damage of 1
    // instead.
    player::weaponRecord(player::Weapon::implosion).factor1 = 7.0f;
    player::weaponRecord(player::Weapon::plasma).typeB = kPlasmaShot;
    player::loadout.current = c.weapon;
    // The type's own damage is cut to whole hit points: 25 tenths takes 2 off the target, not 2.5.
    resources::tables.thingTypes[kOtherShot][tdef::damage] = 25;
    resources::tables.thingTypes[c.type][tdef::fixedTiming] = c.fixedTiming;
    // Reflected bullets test for hits only on ticks divisible by three. On tick 1 or 2 their rows
    // would show no damage at all.
    shell::clock.logicTickCounter = 3;
    int p = projectile(c.type, 100, 100, c.hp);
    // With 100 hit points the target outlives each row's hit. The loss can be read straight off,
    // and no kill adds its own chain boost.
    int t = target(98, 98, 100.0f);
    things::projectileTest(p);
    EXPECT_NEAR(things[t].hp, 100.0f - c.damage, 1e-4) << c.what;
    EXPECT_EQ(player::scoring.chainBoost, c.chainBoost) << c.what;
  }
}

// The first half follows the link from a shot to the sphere, and the second half the tick rule for
// reflected bullets.
TEST(Projectiles, ImplosionShotsHandTheSphereItsTargetAndReflectedBulletsTestEveryThirdTick) {
  world();
  player::loadout.current = player::weaponNumber(player::Weapon::implosion);
  player::weaponRecord(player::Weapon::implosion).typeA = kImplosionShot;
  player::weaponRecord(player::Weapon::implosion).typeB = kSphere;
  int sphere = fixture::spawn(kSphere, 0, -1024, 90000.0f);
  // The shot finds the sphere through this slot number in the weapon record. The sphere is never
  // passed to projectileTest, so its new leader and state can only come from the shot's hit.
  player::weaponRecord(player::Weapon::implosion).standingSlot = sphere;
  int p = projectile(kImplosionShot, 100, 100, 999.0f);
  int t = target(98, 98, 10.0f);
  things::projectileTest(p);
  EXPECT_EQ(things[sphere].leader, t);
  EXPECT_EQ(things[sphere].state, things::ThingState::sphereHolding);

  for (auto [tick, hits] : {std::pair<int, bool>{1, false}, {2, false}, {3, true}, {6, true}}) {
    world();
    resources::tables.playerParameters[pdef::shotTypesRow][pdef::reflectedType] = kReflected;
    // 100 hundredths is 1 hit point, so the target drops from 10 to 9 on ticks 3 and 6 and keeps
    // 10 on ticks 1 and 2.
    resources::tables.playerParameters[pdef::gunRow][pdef::reflectedDamage] = 100;
    shell::clock.logicTickCounter = tick;
    int r = projectile(kReflected, 100, 100, 5.0f);
    int u = target(98, 98, 10.0f);
    things::projectileTest(r);
    EXPECT_EQ(things[u].hp < 10.0f, hits) << tick;
  }
}

// A kill by a scoring projectile of a target worth 5 (500 points at a multiplier below 50).
struct Kill {
  int gain;
  int tag;  // minus the score tag's flip
};

// Fires one shot into the middle of a new target and returns what the kill paid. It does not call
// world(), so the caller's mode, gauge and boost still apply. The damage must cover targetHp,
// because the shot has 1 hit point and gets a single hit.
Kill kill(float targetX, float targetY, float targetHp, int shotDamage = 10) {
  resources::tables.thingTypes[kShot][tdef::projectile] = 1;
  resources::tables.thingTypes[kShot][tdef::damage] = shotDamage;
  resources::tables.thingTypes[kEnemy][tdef::scoreValue] = 5;
  int before = player::scoring.score;
  int t = target(targetX, targetY, targetHp);
  int p = projectile(kShot, targetX + 2, targetY + 2, 1.0f);
  things::projectileTest(p);
  // Accepts a freed slot as well as a target that is still live but has left the normal state, as
  // a dying one has.
  EXPECT_FALSE(things::isLive(t) && things[t].state == things::ThingState::normal);
  Kill k{player::scoring.score - before, 0};
  for (int i = 0; i < things::kMaxThings; ++i) {
    // The tag carries the points as a negative flip. With no tag in the world, k.tag stays 0 and a
    // comparison with the gain fails.
    if (things::isLive(i) && things[i].type == thingType::scoreTag) k.tag = -things[i].flip;
  }
  return k;
}

// The base kill pays 500, from which the modes differ: Sludge and Maniac pay 375, Massacre 250 and
// Death 11 x 500 = 5500. On the ship, a target of more than 1 hit point earns 1200 on top in
// Original, for 1700.
TEST(KillScoring, EveryModesRules) {
  struct Case {
    const char* what;
    int mode, gauge, counter;
    bool nearShip;
    int gain, chainBoost;
  } cases[] = {
      {"Original", modeNumber(GameMode::original), 0, 0, false, 500, 20},
      {"Sludge keeps three quarters", modeNumber(GameMode::sludge), 0, 0, false, 375, 20},
      {"Maniac keeps three quarters", modeNumber(GameMode::maniac), 0, 0, false, 375, 20},
      {"Massacre keeps half", modeNumber(GameMode::massacre), 0, 0, false, 250, 40},
      {"Absorb", modeNumber(GameMode::absorb), 0, 0, false, 500, 20},
      {"Death counts 11 times", modeNumber(GameMode::death), 0, 0, false, 5500, 0},
      {"Chain adds the gauge", modeNumber(GameMode::chain), 0, 0, false, 600, 90},
      {"the closeness bonus, doubled above 1 hit point", modeNumber(GameMode::original), 0, 0, true, 1700,
       20},
      {"Massacre near the ship with the gauge at 300", modeNumber(GameMode::massacre), 300, 0, true, 2065,
       40},
      {"Original with the multiplier at 2", modeNumber(GameMode::original), 100, 8750, true, 2920, 20},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    player::scoring.powerGauge = c.gauge;
    // A counter of 8750 gives a multiplier of 2, and 17500 in the pickup rows gives 3, so one step
    // takes 8750.
    things::multiplier.counter = c.counter;
    // Far: the target's centre 444 pixels from the ship's; near: on it.
    float x = c.nearShip ? player::ship.x + 12 - 4 : 10.0f;
    float y = c.nearShip ? player::ship.y + 16 - 4 : 10.0f;
    // 50 tenths is 5 hit points, enough to kill either target at once. The near one has 5 so that
    // it earns the doubled closeness bonus.
    Kill k = kill(x, y, c.nearShip ? 5.0f : 1.0f, 50);
    EXPECT_EQ(k.gain, c.gain) << c.what;
    EXPECT_EQ(k.tag, c.gain) << c.what << ": the tag shows what the kill added";
    EXPECT_EQ(player::scoring.chainBoost, c.chainBoost) << c.what;
    EXPECT_FLOAT_EQ(player::scoring.hitTargetCount, 1.0f) << c.what;
  }
}

// Three separate worlds: a launched wave in Chain, a boost built up before the kill, and a kill
// that throws the boost away.
TEST(KillScoring, ChainKillsInsideTheP_CircleCount26TimesAndTheChainBoostPays) {
  world();
  setCurrentMode(GameMode::chain);
  player::shields.waves[0] = {player::ship.x + 12, player::ship.y + 16, player::WaveState::launched, 1.0f,
                              10.0f};
  EXPECT_EQ(kill(10, 10, 1.0f).gain, 600 * 26);

  world();
  // At skill 5 the boost pays 5 x 30 = 150 ahead of the 500 for the kill, 650 in all.
  player::scoring.chainBoost = 30;
  EXPECT_EQ(kill(10, 10, 1.0f).gain, 5 * 30 + 500) << "skill x the chain boost first";

  world();
  player::scoring.chainBoost = 30;
  // Making kShot the reflected type sends kill() down the reflected path, so it needs the gun's
  // damage and a tick divisible by three. 100 hundredths is just the 1 hit point the target has.
  resources::tables.playerParameters[pdef::shotTypesRow][pdef::reflectedType] = kShot;
  resources::tables.playerParameters[pdef::gunRow][pdef::reflectedDamage] = 100;
  shell::clock.logicTickCounter = 3;
  EXPECT_EQ(kill(10, 10, 1.0f).gain, 500) << "a reflected bullet's kill resets the boost";
  // The old 30 is dropped before the kill adds its usual 20. Without the reset the boost would not
  // end at 20.
  EXPECT_EQ(player::scoring.chainBoost, 20);
}

// Sets the shot up by hand because kill() would turn on scoring behaviour 1. The target still
// dies, but its value of 5 pays nothing.
TEST(KillScoring, AProjectileOfNoScoringBehaviourScoresNothing) {
  world();
  resources::tables.thingTypes[kEnemy][tdef::scoreValue] = 5;
  int t = target(10, 10, 1.0f);
  int p = projectile(kShot, 12, 12, 1.0f);
  things::projectileTest(p);
  EXPECT_FALSE(things::isLive(t));
  EXPECT_EQ(player::scoring.score, 0);
}

// A hit that leaves the target alive can pay too, even from a shot without scoring behaviour. The
// sum is 150 on the ship, half of that in Massacre and double for a target of 150 hit points.
TEST(DamageBonus, HitsThatDoNotKillPayByClosenessAndMode) {
  struct Case {
    const char* what;
    int mode;
    float vy, maxHp;
    bool wave;
    int bonus;
  } cases[] = {
      {"Original", modeNumber(GameMode::original), -1.0f, 100.0f, false, 150},
      {"Massacre keeps half", modeNumber(GameMode::massacre), -1.0f, 100.0f, false, 75},
      {"tough targets pay double", modeNumber(GameMode::original), -1.0f, 150.0f, false, 300},
      {"Absorb pays none", modeNumber(GameMode::absorb), -1.0f, 100.0f, false, 0},
      {"a falling projectile pays none", modeNumber(GameMode::original), 0.0f, 100.0f, false, 0},
      {"none while a shield wave is out", modeNumber(GameMode::original), -1.0f, 100.0f, true, 0},
      {"none above 2000 hit points", modeNumber(GameMode::original), -1.0f, 2001.0f, false, 0},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    if (c.wave) player::shields.waves[0].inUse = player::WaveState::launched;
    int t = target(player::ship.x + 12 - 4, player::ship.y + 16 - 4, c.maxHp);
    // The 4 x 4 shot and the 8 x 8 target share the centre ship x + 12, ship y + 16, so distance
    // takes nothing off the bonus.
    int p = projectile(kShot, player::ship.x + 10, player::ship.y + 14, 5.0f);
    // A negative vy moves up the screen. A speed of 0 already counts as falling and earns no
    // bonus.
    things[p].vy = c.vy;
    things::projectileTest(p);
    // The target loses its 1 hit point in each row, so a bonus of 0 comes from the scoring rules
    // and not from a missed hit.
    EXPECT_FLOAT_EQ(things[t].hp, c.maxHp - 1.0f) << c.what;
    EXPECT_EQ(player::scoring.score, c.bonus) << c.what;
  }
}

// A head that shares its damage with two shootable links, hit for 4.
struct Sharing {
  // Slots in the thing table. With a single link, b stays 0 and must not be read as a link.
  int head, a, b;
};

// The links stand well away from the shot's path and can lose hit points only through sharing.
// Because this calls world(), a test must set the random cursor afterwards.
Sharing sharing(int links = 2) {
  world();
  resources::tables.thingTypes[kEnemy][tdef::shareDamage] = 1;
  // 40 tenths is a hit of 4, which splits evenly into 2 for the head and 2 for a link.
  resources::tables.thingTypes[kShot][tdef::damage] = 40;
  Sharing s{target(100, 100, 100.0f), 0, 0};
  s.a = fixture::spawn(kLink, 200, 20, 10.0f);
  things[s.a].leader = s.head;
  if (links == 2) {
    s.b = fixture::spawn(kLink, 220, 20, 10.0f);
    things[s.b].leader = s.head;
  }
  return s;
}

void hitHead(const Sharing&) { things::projectileTest(projectile(kShot, 102, 102, 1.0f)); }

// With k as the number of links plus one, a first draw that k does not divide shares the hit. The
// links then draw in turn, and the first to get a multiple of k takes half.
TEST(DamageSharing, HalfTheHitGoesToALinkChosenByTheThirdCursor) {
  Sharing s = sharing();
  hitHead(s);  // third cursor: 1 % 3 shares; the links draw 2 (no) and 3 (takes it)
  EXPECT_FLOAT_EQ(things[s.head].hp, 98.0f);
  EXPECT_FLOAT_EQ(things[s.a].hp, 10.0f);
  EXPECT_FLOAT_EQ(things[s.b].hp, 8.0f);
  // Three draws were used, one to decide on sharing and one for each link. The first cursor must
  // stay put, since sharing has its own stream of numbers.
  EXPECT_EQ(shell::randomTable.cursors[shell::kThirdCursor], 3);
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 0);

  s = sharing();
  shell::randomTable.cursors[shell::kThirdCursor] = 2;  // the next draw, 3, keeps the hit whole
  hitHead(s);
  EXPECT_FLOAT_EQ(things[s.head].hp, 96.0f);
  EXPECT_FLOAT_EQ(things[s.b].hp, 10.0f);

  s = sharing();
  shell::randomTable.cursors[shell::kThirdCursor] = 3;  // 4 shares; the links draw 5, 6 (takes), 7 and so on
  hitHead(s);
  EXPECT_FLOAT_EQ(things[s.head].hp, 98.0f);
  EXPECT_FLOAT_EQ(things[s.a].hp, 10.0f);
  EXPECT_FLOAT_EQ(things[s.b].hp, 8.0f);

  s = sharing(1);  // k = 2: 1 shares, the link draws 2 and takes it
  hitHead(s);
  EXPECT_FLOAT_EQ(things[s.head].hp, 98.0f);
  EXPECT_FLOAT_EQ(things[s.a].hp, 8.0f);

  s = sharing();
  // The link's share is 2, so 1 hit point falls to -1 and the link dies.
  things[s.a].hp = 1.0f;
  shell::randomTable.cursors[shell::kThirdCursor] = 1;  // 2 shares; the first link draws 3 and takes it
  hitHead(s);
  EXPECT_FALSE(things::isLive(s.a)) << "a link at 0 or less is killed";
  EXPECT_FLOAT_EQ(things[s.b].hp, 10.0f);
}

// With 1 in each entry, 1 % 3 starts the sharing but no link ever draws a multiple of 3. The
// search has to stop by itself, and the half meant for a link is lost: the head drops by 2 and the
// links by nothing.
TEST(DamageSharing, ATableWithoutAFittingValueGivesUpAfterOneRound) {
  Sharing s = sharing();
  for (int i = 0; i < shell::kRandomTableSize; ++i) shell::randomTable.entries[i] = 1;
  hitHead(s);
  EXPECT_FLOAT_EQ(things[s.head].hp, 98.0f);
  EXPECT_FLOAT_EQ(things[s.a].hp, 10.0f);
  EXPECT_FLOAT_EQ(things[s.b].hp, 10.0f);
}

// Kinds 1 and 2 pay the gauge as it was before the pickup, times the multiplier: 100 x 3 = 300.
// They then fill it by 6 or 30, halved in Massacre for kind 1 and in Absorb for kind 2, up to
// 40000. Kind 4 adds a shield, clears the latch in Absorb or adds 70 to the gauge in Chain.
TEST(Pickups, EveryKindByMode) {
  struct Case {
    const char* what;
    int mode, kind, gauge, counter, stock, latch;
    int score, gaugeAfter, stockAfter, latchAfter;
    bool vanishes;
  } cases[] = {
      {"kind 1", modeNumber(GameMode::original), 1, 100, 0, 3, 0, 100, 106, 3, 0, false},
      {"kind 1 with the multiplier at 3", modeNumber(GameMode::original), 1, 100, 17500, 3, 0, 300, 106, 3, 0,
       false},
      {"kind 1 in Massacre", modeNumber(GameMode::massacre), 1, 100, 17500, 3, 0, 300, 103, 3, 0, false},
      {"kind 2", modeNumber(GameMode::sludge), 2, 100, 0, 3, 0, 100, 130, 3, 0, false},
      {"kind 2 in Absorb", modeNumber(GameMode::absorb), 2, 100, 0, 3, 0, 100, 115, 3, 0, false},
      {"kind 2 at the gauge's top", modeNumber(GameMode::original), 2, 39990, 0, 3, 0, 39990, 40000, 3, 0,
       false},
      {"kind 4", modeNumber(GameMode::original), 4, 100, 0, 3, 0, 0, 100, 4, 0, false},
      {"kind 4 with six shields", modeNumber(GameMode::original), 4, 100, 0, 6, 0, 500000, 100, 6, 0, true},
      {"kind 4 in Absorb", modeNumber(GameMode::absorb), 4, 100, 0, 3, 720, 0, 100, 3, 0, false},
      {"kind 4 in Chain", modeNumber(GameMode::chain), 4, 100, 0, 3, 0, 0, 170, 3, 0, false},
      {"kind 3", modeNumber(GameMode::original), 3, 100, 0, 3, 0, 0, 100, 3, 0, false},
  };
  for (const Case& c : cases) {
    world();
    settings::options.gameMode = c.mode;
    player::scoring.powerGauge = c.gauge;
    things::multiplier.counter = c.counter;
    player::shields.reflectStock = c.stock;
    player::shields.latch = c.latch;
    int slot = fixture::spawn(kPickup, 50, 50);
    // Called directly, so the ship's contact takes no hit points from the pickup. It vanishes only
    // in the row where a seventh shield turns into 500000 points.
    things::collectPickup(slot, things::pickupKindOf(c.kind));
    EXPECT_EQ(player::scoring.score, c.score) << c.what;
    EXPECT_EQ(player::scoring.powerGauge, c.gaugeAfter) << c.what;
    EXPECT_EQ(player::shields.reflectStock, c.stockAfter) << c.what;
    EXPECT_EQ(player::shields.latch, c.latchAfter) << c.what;
    EXPECT_EQ(!things::isLive(slot), c.vanishes) << c.what;
    EXPECT_EQ(player::scoring.chainBoost, c.mode == modeNumber(GameMode::chain) ? 100 : 0) << c.what;
  }
}

TEST(Pickups, TheShipCollectsAPickupItTouches) {
  world();
  resources::tables.thingTypes[kPickup][tdef::collisionKind] = 1;
  resources::tables.thingTypes[kPickup][tdef::pickupKind] = 1;
  player::scoring.powerGauge = 50;
  player::ship.invulnerabilityTimer = 100;  // pickups are collected all the same
  // The box ends at ship x + 10, ship y + 16, one pixel short of the core that bullets must reach.
  // Pickups are therefore collected over a wider area than the one that gets hurt.
  int slot = fixture::spawn(kPickup, player::ship.x + 2, player::ship.y + 8, 1.0f);
  things::shipContactTest(slot);
  EXPECT_EQ(player::scoring.score, 50);
  EXPECT_EQ(player::scoring.powerGauge, 56);
  EXPECT_FALSE(things::isLive(slot)) << "the pickup's hit points run out on the ship";
  EXPECT_EQ(player::ship.hullPoints, player::kHullPoints);
}

}  // namespace
