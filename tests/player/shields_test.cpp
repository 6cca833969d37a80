// The reflect shield, the P.circle and the absorb attack: launching, paying, reflecting bullets, hurting
// targets, following the ship and protecting it.
#include <gtest/gtest.h>

#include "levels/game_mode.h"
#include "player/player_fixture.h"
#include "things/shots.h"

namespace {

using namespace playerfixture;
using input::control::reflectShield;
using things::things;

// Both type numbers lie outside the 260 to 273 range of the fixture's ship shots, so place() can
// redefine them without touching those.
constexpr int kBullet = 7;
constexpr int kTarget = 5;

// The bullet mark is written after place(), which defines the type anew on each call. All motion
// values are non-zero, so a reversed or scaled one shows up in the checks.
int bulletAt(float x, float y) {
  int slot = place(kBullet, x, y);
  resources::tables.thingTypes[kBullet][tdef::bullet] = 1;
  things[slot].vx = 1.0f;
  things[slot].vy = 2.0f;
  things[slot].ay = 0.5f;
  things[slot].angle = 10.0f;
  things[slot].spin = 1.0f;
  return slot;
}

// The control stays held on return. A second launch therefore needs release() in between, and
// further calls to tick() still see the key down.
void press(int ticks = 1) {
  setControl(reflectShield, true);
  for (int i = 0; i < ticks; ++i) tick();
}

// Runs a tick with the key up, because the player's step has to see the release before a new press
// can count.
void release() {
  setControl(reflectShield, false);
  tick();
}

// The gauge is halved at each launch, 100 to 50 to 25, while the stock drops from 3 to 2 to 1. The
// long hold in between shows that the end of the ring alone does not allow another launch.
TEST(ReflectShield, OneRingPerPressPaidFromTheStockAndHalfTheGauge) {
  newGame();
  player::scoring.powerGauge = 100;
  press();
  EXPECT_NE(player::shields.waves[0].inUse, player::WaveState::free);
  EXPECT_EQ(player::shields.reflectStock, 2);
  EXPECT_EQ(player::scoring.powerGauge, 50);
  press(600);  // held long after the ring is gone: nothing more
  EXPECT_EQ(player::shields.waves[0].inUse, player::WaveState::free);
  EXPECT_EQ(player::shields.reflectStock, 2);
  release();
  press();
  EXPECT_EQ(player::shields.reflectStock, 1);
  EXPECT_EQ(player::scoring.powerGauge, 25);
}

TEST(ReflectShield, DeathModeTakesAQuarterOfTheGauge) {
  newGame();
  setCurrentMode(GameMode::death);
  player::scoring.powerGauge = 100;
  press();
  EXPECT_EQ(player::scoring.powerGauge, 75);
}

TEST(ReflectShield, HeldTicksCountAsShieldUsesWhileTheRingIsOut) {
  newGame();
  press(10);
  EXPECT_EQ(player::shields.uses, 1);  // one launch; then the latch holds
  release();
  press(3);  // pressed again while the ring is still out: every tick counts, nothing launches
  // One launch plus three held ticks gives 4, so `uses` is not a number of rings. The stock, down
  // by only one, tells how many were launched.
  EXPECT_EQ(player::shields.uses, 4);
  EXPECT_EQ(player::shields.reflectStock, 2);
}

TEST(ReflectShield, TurnsBulletsIntoThePlayersShots) {
  newGame();
  // The offset (8, 12) plus half of the 8 x 8 box gives (12, 16), the offset of the ship's own
  // centre, so the young ring already covers the bullet.
  int b = bulletAt(player::ship.x + 8, player::ship.y + 12);
  press();
  const things::Thing& t = things[b];
  EXPECT_EQ(t.type, kReflected);
  EXPECT_EQ(t.frame, kShotFrame);
  // Velocity and acceleration are multiplied by -1.5, so 1 becomes -1.5 and 0.5 becomes -0.75,
  // whereas angle and spin only change sign.
  EXPECT_FLOAT_EQ(t.vx, -1.5f);
  EXPECT_FLOAT_EQ(t.vy, -3.0f);
  EXPECT_FLOAT_EQ(t.ay, -0.75f);
  EXPECT_EQ(t.lifeTimer, (8 - 5) * 16);
  EXPECT_FLOAT_EQ(t.angle, -10.0f);
  EXPECT_FLOAT_EQ(t.spin, -1.0f);
  EXPECT_EQ(t.fireDelay, things::kForever);
  EXPECT_EQ(t.leader, things::kNoSlot);
}

TEST(ReflectShield, ChainedBulletsStopAndUnreflectableOnesShrinkTheRing) {
  newGame();
  int chained = bulletAt(player::ship.x + 8, player::ship.y + 12);
  // A link to any slot is enough to make the bullet count as chained; slot 3 need not hold a
  // partner.
  things[chained].linkPrev = 3;
  press();
  EXPECT_EQ(things[chained].type, kReflected);
  EXPECT_EQ(things[chained].vx, 0.0f);
  EXPECT_EQ(things[chained].lifeTimer, 1);
  EXPECT_EQ(things[chained].linkPrev, things::kNoSlot);

  newGame();
  int hard = bulletAt(player::ship.x + 8, player::ship.y + 12);
  resources::tables.thingTypes[kBullet][tdef::fixedTiming] = 3;
  press();
  EXPECT_EQ(things[hard].type, kBullet);
  // The ring starts at 24, grows by 5 in its first tick and loses 1 to the bullet it could not
  // turn, which leaves 28.
  EXPECT_FLOAT_EQ(player::shields.waves[0].radius, 24.0f + 5.0f - 1.0f);
}

TEST(ReflectShield, TheRingTravelsWithTheShip) {
  newGame();
  press();
  // 120 pixels is far beyond the radius of a ring two ticks old, so the bullet at the new place is
  // only turned if the ring came along.
  player::ship.x -= 120.0f;
  int b = bulletAt(player::ship.x + 8, player::ship.y + 12);
  tick();
  EXPECT_EQ(things[b].type, kReflected);
}

TEST(ReflectShield, TargetsInTheRingLoseHitPoints) {
  newGame();
  int t = place(kTarget, player::ship.x + 4, player::ship.y + 4, 8, 8, 10.0f);
  resources::tables.thingTypes[kTarget][tdef::shootable] = 1;
  press(3);
  // Each tick inside the ring costs 0.2, so three leave 9.4. The tolerance absorbs the rounding of
  // repeated float subtraction.
  EXPECT_NEAR(things[t].hp, 10.0f - 3 * 0.2f, 1e-5f);
}

TEST(ReflectShield, ProtectsTheShipOutsideChainOnly) {
  newGame();
  press();
  player::ship.hullPoints = -3;
  tick();
  EXPECT_EQ(player::ship.hullPoints, player::kProtectedHull);
  EXPECT_EQ(player::life.state, player::LifeState::alive);

  newGame();
  setCurrentMode(GameMode::chain);
  // Enough to pay the 70 for a P.circle, so one is really out when the hull reaches zero.
  player::scoring.powerGauge = 100;
  press();
  player::ship.hullPoints = 0;
  tick();
  EXPECT_EQ(player::life.state, player::LifeState::destroyed);  // P.circle or not
}

TEST(PCircle, CostsSeventyAndOnlyOneRingAtATime) {
  newGame();
  setCurrentMode(GameMode::chain);
  player::scoring.powerGauge = 139;
  press();
  // 139 - 70 leaves 69. The boost is set to 100 and loses 2 within the same tick, and the radius
  // likewise grows from 112 to 113 before it is read.
  EXPECT_EQ(player::scoring.powerGauge, 69);
  EXPECT_EQ(player::scoring.chainBoost, 100 - 2);
  EXPECT_FLOAT_EQ(player::shields.waves[0].radius, 112.0f + 1.0f);
  EXPECT_EQ(player::shields.reflectStock, 3);  // the stock is not spent
  release();
  press();
  EXPECT_EQ(player::scoring.powerGauge, 69);
  EXPECT_EQ(player::shields.uses, 0);  // Chain does not count shield uses
}

TEST(PCircle, SlowsBulletsInsideItAndStaysWhereLaunched) {
  newGame();
  setCurrentMode(GameMode::chain);
  player::scoring.powerGauge = 70;
  press();
  player::ship.x += 50.0f;
  int b = bulletAt(player::shields.waves[0].launchX + 60, player::shields.waves[0].launchY);
  float x = things[b].x, y = things[b].y;
  // tick() leaves out the thing pass, so the bullet does not move by itself. The shift seen here
  // is the circle's alone: a quarter of the velocity (1, 2) taken back, or (0.25, 0.5).
  tick();
  EXPECT_FLOAT_EQ(things[b].x, x - 0.25f);
  EXPECT_FLOAT_EQ(things[b].y, y - 0.5f);
  EXPECT_EQ(things[b].type, kBullet);
}

TEST(Absorb, CashesInNearBulletsHurtsVisibleTargetsAndWaits) {
  newGame();
  setCurrentMode(GameMode::absorb);
  // In this mode the latch is a cooldown in ticks, and zero means the attack is ready.
  player::shields.latch = 0;
  player::scoring.powerGauge = 40;
  // The two bullets are ten pixels apart and lie on either side of the attack's reach; the 12 is
  // half the ship's width.
  int nearBullet = bulletAt(player::ship.x + 12 + 150, 100);
  int farBullet = bulletAt(player::ship.x + 12 + 160, 100);
  int target = place(kTarget, 50, 50, 8, 8, 40.0f);
  resources::tables.thingTypes[kTarget][tdef::shootable] = 1;
  // Eight pixels high at -20, this target ends above the top edge. It uses spawn() directly
  // because place() has already defined the type.
  int offScreen = fixture::spawn(kTarget, 50, -20, 40.0f);
  press();
  EXPECT_EQ(things[nearBullet].state, things::ThingState::free);
  EXPECT_NE(things[farBullet].state, things::ThingState::free);
  EXPECT_EQ(player::scoring.score, 5 * 40);
  EXPECT_FLOAT_EQ(things[target].hp, 30.0f);
  EXPECT_FLOAT_EQ(things[offScreen].hp, 40.0f);
  EXPECT_EQ(player::shields.reflectStock, 3);
  EXPECT_FLOAT_EQ(player::shields.absorbMultiplier, 1.25f);
  // Both counters are set and then counted down once in the launching tick, hence the - 1.
  EXPECT_EQ(things::fireControl.ceaseFireTicks, 120 - 1);
  EXPECT_EQ(player::shields.latch, 720 - 1);
  release();
  press(700);
  EXPECT_FLOAT_EQ(player::shields.absorbMultiplier, 1.25f);  // still cooling down
  // The cooldown stood at 719. The release tick and the 700 held ones bring it to 18, so it runs
  // out within these 20. The key stays down throughout: unlike the reflect shield, the attack
  // repeats without a release.
  press(20);
  EXPECT_FLOAT_EQ(player::shields.absorbMultiplier, 1.5f);
}

}  // namespace
