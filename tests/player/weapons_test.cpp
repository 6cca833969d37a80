// Weapons: the main gun's eight-volley cycle and rear shot, homing shots, switching, the bots, the cannon
// turret, the spread laser's swing and the Massacre factors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/game_mode.h"
#include "player/player_fixture.h"

namespace {

using namespace playerfixture;
using input::control::fire;
using input::control::left;
using input::control::right;
using input::control::switchWeapons;
using things::things;

// The type index given to the things placed as targets. The tests write this row of thingTypes
// themselves, so what counts as shootable or homing is set case by case.
constexpr int kTarget = 5;

// The volleys of `ticks` ticks of holding Fire: 'C' centre, 'S' sides, '.' none.
std::string volleys(int ticks) {
  std::string out;
  for (int i = 0; i < ticks; ++i) {
    // Both counts are taken before and after the tick, so the letter rests on the net change. A
    // shot freed on the very tick another is fired would cancel it out, so runs must be short
    // enough for earlier shots to be still in flight.
    int centre = countType(kCentreShot), side = countType(kSideShot);
    tick();
    int c = countType(kCentreShot) - centre, s = countType(kSideShot) - side;
    // Any other mix, such as one side shot alone or a centre shot along with sides, becomes '?',
    // so a wrong volley shows up at its tick in the string comparison.
    out += c == 1 && s == 0 ? 'C' : c == 0 && s == 2 ? 'S' : c == 0 && s == 0 ? '.' : '?';
  }
  return out;
}

TEST(MainGun, EightVolleysThenADoublePause) {
  newGame();
  // Counting ticks from 0, the eight volleys fall on 0, 3, ... 21. The ninth waits until 27, not
  // 24, and is a centre shot again, so the alternation restarts with the cycle.
  setControl(fire, true);
  // reload 3: a volley every third tick, the eighth followed by six ticks.
  EXPECT_EQ(volleys(31), "C..S..C..S..C..S..C..S.....C..S");
}

TEST(MainGun, ReleasingResetsTheCycleOnlyOnceTheCooldownHasRunOut) {
  newGame();
  setControl(fire, true);
  tick();  // centre, cooldown 3
  setControl(fire, false);
  // These two ticks use up only part of the reload, so the next tick is the third after the centre
  // shot: the gun is due and carries on with the sides.
  tick();
  tick();
  setControl(fire, true);
  EXPECT_EQ(volleys(1), "S");  // tapped within the reload: the cycle goes on

  newGame();
  setControl(fire, true);
  tick();
  setControl(fire, false);
  // With a reload of 3 this is one released tick more than above. On that last one the gun is
  // ready while Fire is up, which is what sends the cycle back to its start.
  for (int i = 0; i < kGunReload; ++i) tick();
  setControl(fire, true);
  EXPECT_EQ(volleys(1), "C");  // released with the gun ready: back to the start
}

TEST(MainGun, RearShotNeedsAMarkedThingWellBelowTheShipAtDepthZero) {
  struct Case {
    const char* what;
    float dy;  // below the ship's y
    float z;
    int shootable;
    float hp;
    bool rear;
  };
  // The first row meets every condition and each later one breaks a single condition. The distance
  // limit is strict, so 28 fails and 29 passes. The y 300 row counts on the ship standing at y
  // 256: its 44 pixels are far enough, so only the absolute height can rule it out.
  const Case cases[] = {
      {"29 below", 29, 0, 1, 10, true},         {"exactly 28 below", 28, 0, 1, 10, false},
      {"at y 300", 300 - 256, 0, 1, 10, false}, {"not at depth 0", 29, 1, 1, 10, false},
      {"not marked", 29, 0, 0, 10, false},      {"no hit points", 29, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    // A fresh game for each row restarts the gun's cycle, so the single tick below fires the
    // centre volley and no ordinary side shots get into the count.
    newGame();
    int t = place(kTarget, 100, player::ship.y + c.dy);
    things[t].z = c.z;
    things[t].hp = c.hp;
    resources::tables.thingTypes[kTarget][tdef::shootable] = c.shootable;
    setControl(fire, true);
    tick();
    // The rear shot has the same type as the side shots. Only its downward speed tells it apart, y
    // growing towards the bottom of the screen.
    int rear = 0;
    for (const things::Thing& s : things)
      rear += s.state != things::ThingState::free && s.type == kSideShot && s.vy > 0;
    EXPECT_EQ(rear, c.rear ? 1 : 0) << c.what;
  }
}

TEST(MainGun, ShotSpeedFollowsTheMode) {
  const struct {
    int mode;
    float v;
  } cases[] = {{modeNumber(GameMode::original), 4.0f},
               {modeNumber(GameMode::chain), 5.0f},
               {modeNumber(GameMode::death), 3.0f}};
  for (const auto& c : cases) {
    settings::options.gameMode = c.mode;
    EXPECT_EQ(player::mainGunShotSpeed(), c.v);
  }
}

TEST(HomingShots, TwoPerVolleyInSlotOrderAtTenPixelsPerTick) {
  newGame();
  resources::tables.thingTypes[kTarget][tdef::shootable] = 1;
  resources::tables.thingTypes[kTarget][tdef::homingTarget] = 1;
  int first = place(kTarget, 150, 20);
  int second = place(kTarget, 230, 100);
  place(kTarget, 190, 200);  // the nearest, in the latest slot: order decides, not distance
  setControl(fire, true);
  tick();
  // Collected in slot order, which pairs the first shot with the first target and the second with
  // the second.
  std::vector<const things::Thing*> shots;
  for (const things::Thing& s : things)
    if (s.state != things::ThingState::free && s.type == kHomingShot) shots.push_back(&s);
  ASSERT_EQ(shots.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const things::Thing& target = things[i == 0 ? first : second];
    const things::Thing& s = *shots[i];
    // The speed of 10 is the sum of the absolute components, not the length of the vector: a shot
    // at 45 degrees moves 5 and 5, not about 7.07 each way.
    EXPECT_NEAR(std::fabs(s.vx) + std::fabs(s.vy) + std::fabs(s.vz), 10.0f, 1e-4f);
    // The aim runs from a point 8 right of and 12 below the ship's position to the target's
    // centre. Two directions are parallel when their cross product is zero, which avoids a
    // division when dx or dy is 0.
    float dx = target.x + target.halfWidth - (player::ship.x + 8),
          dy = target.y + target.halfHeight - (player::ship.y + 12);
    EXPECT_NEAR(s.vx * dy, s.vy * dx, 1e-3f) << "shot " << i << " heads for its target";
  }
  // The first pair left on the tick above, so this loop stops one tick short of a full reload and
  // the count must still be 2. The tick after it completes the reload.
  for (int i = 1; i < kHomingReload; ++i) tick();
  EXPECT_EQ(countType(kHomingShot), 2);
  tick();
  EXPECT_EQ(countType(kHomingShot), 4);
}

TEST(WeaponSwitch, OnceOnEachPressAndBack) {
  newGame(player::weaponNumber(player::Weapon::sLaser), player::weaponNumber(player::Weapon::plasma));
  setControl(switchWeapons, true);
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(player::loadout.current, player::weaponNumber(player::Weapon::plasma));
  // A press counts only after the control has been seen up for a tick. Without this release the
  // second press would be a continued hold.
  setControl(switchWeapons, false);
  tick();
  setControl(switchWeapons, true);
  tick();
  EXPECT_EQ(player::loadout.current, player::weaponNumber(player::Weapon::sLaser));
  // Neither chosen weapon current: nothing switches.
  player::loadout.current = player::weaponNumber(player::Weapon::missiles);
  // The control is still held from the press above. It has to be let go first, or the weapon would
  // stay put merely because there was no new press.
  setControl(switchWeapons, false);
  tick();
  setControl(switchWeapons, true);
  tick();
  EXPECT_EQ(player::loadout.current, player::weaponNumber(player::Weapon::missiles));
}

TEST(SelectedWeapon, FiresAtItsReloadOnlyWhenEnabled) {
  newGame(player::weaponNumber(player::Weapon::sLaser), player::weaponNumber(player::Weapon::missiles));
  setControl(fire, true);
  for (int i = 0; i < 2 * kWeaponReload; ++i) tick();
  EXPECT_EQ(countType(kLaser), 2);
  newGame(player::weaponNumber(player::Weapon::sLaser), player::weaponNumber(player::Weapon::missiles));
  // The flag is not a plain boolean: 2 is nonzero and still keeps the weapon from firing.
  player::weaponRecord(player::Weapon::sLaser).enabled = 2;
  setControl(fire, true);
  for (int i = 0; i < 2 * kWeaponReload; ++i) tick();
  EXPECT_EQ(countType(kLaser), 0);
}

TEST(SelectedWeapon, PlasmaDriftsWithTheShipsRow) {
  const struct {
    int row;
    float vx;
  } cases[] = {{0, 0.0f}, {1, 0.0f}, {2, -3.0f}, {3, -6.0f}, {4, 3.0f}, {5, 6.0f}, {6, -3.0f}, {7, 3.0f}};
  for (const auto& c : cases) {
    newGame(player::weaponNumber(player::Weapon::plasma), player::weaponNumber(player::Weapon::sLaser));
    player::setPlayerFrame(c.row);
    setControl(fire, true);
    // Called directly instead of through tick(), so no other part of a tick runs between setting
    // the frame row and firing.
    player::weaponStep();
    for (const things::Thing& s : things) {
      if (s.state == things::ThingState::free || s.type != kPlasma) continue;
      EXPECT_EQ(s.vx, c.vx) << "row " << c.row;
      EXPECT_EQ(s.vy, -10.5f);
      // A shot's hit points are its damage scale times 275: with a factor1 of 0.1 that makes 27.5.
      EXPECT_FLOAT_EQ(s.hp, player::weaponRecord(player::Weapon::plasma).factor1 * 275.0f);
    }
    // Guards the loop above, which would check nothing if no plasma shot had been fired.
    EXPECT_EQ(countType(kPlasma), 1);
  }
}

TEST(SpreadLaser, SwingsBetweenItsLimits) {
  newGame(player::weaponNumber(player::Weapon::sLaser), player::weaponNumber(player::Weapon::missiles));
  std::vector<float> angles;
  for (int i = 0; i < 10; ++i) {
    player::laserSwing();
    angles.push_back(player::weaponRecord(player::Weapon::sLaser).laserAngle);
  }
  // Each call moves the angle by 2 before it is read, so the first value is 2. The limit is
  // touched once: 6 is followed by 4, and -6 by -4. Ten calls are enough to see both turns.
  const std::vector<float> expected = {2, 4, 6, 4, 2, 0, -2, -4, -6, -4};
  ASSERT_EQ(angles.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-5f) << i;
}

TEST(Bots, FourBotsFireInTurnAndTrailTheShip) {
  newGame(player::weaponNumber(player::Weapon::bots), player::weaponNumber(player::Weapon::sLaser));
  ASSERT_EQ(countType(kBot), player::kBotCount);
  setControl(fire, true);
  std::vector<int> shotTicks;
  for (int i = 0; i < 4 * kWeaponReload; ++i) {
    int before = countType(kBotShot);
    tick(true);
    if (countType(kBotShot) > before) shotTicks.push_back(i);
  }
  // One shot every five ticks, the first after a wait of four, so the four shots make up one full
  // turn of the four bots.
  EXPECT_EQ(shotTicks, (std::vector<int>{4, 9, 14, 19}));
  for (const things::Thing& b : things) {
    if (b.state == things::ThingState::free || b.type != kBot) continue;
    EXPECT_EQ(b.targetX, player::ship.x + 8);
    EXPECT_EQ(b.maxSpeed, 2.3f);
  }
}

TEST(Bots, EveryBotStillFiresWhenMassacreShortensTheReloadAfterPlacing) {
  newGame(player::weaponNumber(player::Weapon::bots), player::weaponNumber(player::Weapon::sLaser));
  setCurrentMode(GameMode::massacre);
  player::applyMassacreWeaponFactors();  // as the level loader does after the level start
  setControl(fire, true);
  // Read after the factors are applied, so this is the shortened turn. The bots were placed by
  // newGame with the longer reload, and their timers must still end up inside the new turn. The
  // loop below lasts four old reloads, which is longer than that turn.
  const int turn = 4 * player::weaponRecord(player::Weapon::bots).reload;
  for (int i = 0; i < 4 * kWeaponReload; ++i) tick(true);
  for (const things::Thing& b : things) {
    if (b.state != things::ThingState::free && b.type == kBot) {
      EXPECT_LT(b.frameTimer, turn);
    }
  }
}

TEST(Bots, LostOnDestructionAndBackOnRespawn) {
  newGame(player::weaponNumber(player::Weapon::bots), player::weaponNumber(player::Weapon::sLaser));
  player::ship.hullPoints = 0;
  tick();
  EXPECT_EQ(countType(kBot), 0);
  // Starts at 1 because the tick that destroyed the ship is already the first of the kRespawnAt
  // ticks.
  for (int i = 1; i < player::kRespawnAt; ++i) tick();
  EXPECT_EQ(player::life.state, player::LifeState::alive);
  EXPECT_EQ(countType(kBot), player::kBotCount);
}

TEST(CannonTurret, SwingsTowardTheTurnAndBackAndFiresAlongItsBarrel) {
  newGame(player::weaponNumber(player::Weapon::vCannon), player::weaponNumber(player::Weapon::sLaser));
  int turret = player::weaponRecord(player::Weapon::vCannon).standingSlot;
  ASSERT_EQ(things[turret].type, kTurret);
  std::vector<float> angles;
  setControl(left, true);
  // Running the routine directly gives one swing step per call, and the comma records the angle
  // after each of them.
  for (int i = 0; i < 3; ++i) player::runWeaponRoutine(turret), angles.push_back(things[turret].angle);
  setControl(left, false);
  setControl(right, true);
  for (int i = 0; i < 2; ++i) player::runWeaponRoutine(turret), angles.push_back(things[turret].angle);
  setControl(right, false);
  for (int i = 0; i < 3; ++i) player::runWeaponRoutine(turret), angles.push_back(things[turret].angle);
  // Turning the other way does not walk back from -3 in whole steps: the first right step gives
  // 0.5, the next 1.5. On release the turret is at 0 after one call and stays there.
  EXPECT_EQ(angles, (std::vector<float>{-1, -2, -3, 0.5f, 1.5f, 0, 0, 0}));

  fixture::defineFrame(player::kCannonShotFrame, 2, 2);
  // The shot type is written to the parameter table, and the copy that follows carries it over to
  // the weapon. In the other order the weapon would still hold its old type.
  resources::tables.playerParameters[pdef::firstWeaponRow + player::weaponNumber(player::Weapon::vCannon)]
                                    [pdef::weaponTypeA] = kCentreShot;
  player::copyPlayerParameters();
  things[turret].angle = 64.0f;  // a quarter turn: the barrel points right
  things::bossThing = things::kNoSlot;
  setControl(fire, true);
  player::weaponStep();
  bool found = false;
  for (const things::Thing& s : things) {
    // The main gun fires kCentreShot too, so the frame is what identifies the cannon's shot.
    if (s.state == things::ThingState::free || s.type != kCentreShot || s.frame != player::kCannonShotFrame)
      continue;
    found = true;
    EXPECT_NEAR(s.vx, 4.0f, 1e-4f);
    EXPECT_NEAR(s.vy, 0.0f, 1e-4f);
    EXPECT_EQ(s.lifeTimer, 30);
    EXPECT_EQ(s.angle, 64.0f);
  }
  EXPECT_TRUE(found);
}

TEST(Massacre, ScalesBothChosenWeapons) {
  newGame(player::weaponNumber(player::Weapon::sLaser), player::weaponNumber(player::Weapon::plasma));
  player::applyMassacreWeaponFactors();
  // The multiplication comes first and the division drops the remainder: a reload of 5 would
  // become 10 / 3 = 3.
  EXPECT_EQ(player::weaponRecord(player::Weapon::sLaser).reload, kWeaponReload * 2 / 3);
  EXPECT_FLOAT_EQ(player::weaponRecord(player::Weapon::plasma).factor1, 0.1f * 1.25f);
  // Missiles are not among the two chosen weapons, so their record must keep its full reload.
  EXPECT_EQ(player::weaponRecord(player::Weapon::missiles).reload, kWeaponReload);
}

}  // namespace
