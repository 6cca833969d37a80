// Bullet patterns: delay scaling with its carry, repeats, zero-delay chains, group triggers, the bullet
// step (aim, speed, turn, gate, heading) and the muzzle ring.
#include "things/shots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "levels/game_mode.h"
#include "player/shields.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "things/bullets.h"
#include "things/circles.h"
#include "things/fixture.h"
#include "things/shot_def.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"
#include "things/update.h"

namespace {

using things::Thing;
using things::things;

constexpr int kShooter = 3;
constexpr int kBullet = 4;
constexpr int kShooterFrame = 1;  // 16 x 16
constexpr int kBulletFrame = 2;   // 4 x 4
constexpr int kFiringFrame = 3;
constexpr int kRow = 10;

void world() {
  fixture::resetWorld();
  fixture::defineFrame(kShooterFrame, 16, 16);
  fixture::defineFrame(kBulletFrame, 4, 4);
  fixture::defineFrame(kFiringFrame, 16, 16);
  fixture::defineType(kShooter, kShooterFrame);
  fixture::defineType(kBullet, kBulletFrame);
}

// Writes only the cells listed, so a row keeps what earlier calls put there until world() resets
// the tables. That is why the case loops call world() before shot().
int32_t* shot(int row, std::initializer_list<std::pair<int, int>> cells) {
  int32_t* s = resources::tables.shots[row];
  for (auto [c, v] : cells) s[c] = v;
  return s;
}

// Returns the slot. The position is the top left corner, so the 16 x 16 shooter at (100, 50) has
// its centre at (108, 58).
int shooter(float x = 100.0f, float y = 50.0f) { return fixture::spawn(kShooter, x, y); }

// Collects slots in ascending order. The tests read b[0], b[1] and so on as firing order, which
// holds while bullets fill a freshly reset table from the low slots up.
std::vector<int> bulletsOf(int type = kBullet) {
  std::vector<int> found;
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (things::isLive(i) && things[i].type == type) found.push_back(i);
  }
  return found;
}

// Shares its name with the settings namespace. In settings::options the name before :: is looked
// up only among namespaces, types and templates, so the function does not hide the namespace.
void settings(int skill, int mode) {
  settings::options.skill = skill;
  settings::options.gameMode = mode;
}

TEST(FirePattern, DelaysScaleBySkillAndModeAndCarryTheirFractions) {
  struct Case {
    int skill, mode, bulletFlag, fixedTiming;
    float absorbMultiplier;
    std::vector<int> delays;  // of successive volleys of a row with delay 10
  } cases[] = {
      {3, modeNumber(GameMode::original), 0, 0, 1.0f, {40, 40}},
      {3, modeNumber(GameMode::maniac), 0, 0, 1.0f, {66, 67}},  // 40 / 0.6 = 66.67: the carry gives the next
                                                                // 67
      {5, modeNumber(GameMode::original), 0, 0, 1.0f, {10, 10}},
      {6, modeNumber(GameMode::original), 0, 0, 1.0f, {11, 12}},  // Master: f = 0.85
      {4, modeNumber(GameMode::original), 1, 0, 1.0f, {15, 15}},  // bullets: x 1.5 at skill 4
      {0, modeNumber(GameMode::original), 1, 0, 1.0f, {80, 80}},
      {5, modeNumber(GameMode::massacre), 0, 0, 1.0f, {20, 20}},
      {5, modeNumber(GameMode::massacre), 0, 1, 1.0f, {10, 10}},  // fixed timing: no Massacre factor
      {5, modeNumber(GameMode::absorb), 0, 0, 1.0f, {40, 40}},    // f = 0 clamps to 0.25
      {5, modeNumber(GameMode::absorb), 0, 0, 2.0f, {10, 10}},
      {5, modeNumber(GameMode::absorb), 1, 0, 1.0f, {20, 20}},
  };
  for (const Case& c : cases) {
    world();
    settings(c.skill, c.mode);
    player::shields.absorbMultiplier = c.absorbMultiplier;
    resources::tables.thingTypes[kShooter][tdef::bullet] = c.bulletFlag;
    resources::tables.thingTypes[kShooter][tdef::fixedTiming] = c.fixedTiming;
    shot(kRow, {{shotdef::volleyDelay, 10}, {shotdef::nextRow, kRow}});
    int slot = shooter();
    // Both volleys come from the same slot, as the fraction passes from one to the next. For
    // Master, 10 / 0.85 = 11.76 gives 11 and leaves 0.76; the next sum is 12.53 and gives 12.
    for (int expected : c.delays) {
      things::firePattern(slot, kRow);
      EXPECT_EQ(things[slot].fireDelay, expected) << "skill " << c.skill << " mode " << c.mode;
      EXPECT_EQ(things[slot].fireTimer, 0);
      EXPECT_EQ(things[slot].firePattern, kRow);
    }
  }
}

// Each volley adds column 29 to patternSpin, which counts the rows fired.
TEST(FirePattern, ZeroDelayRowsChainWithinOneTickAndCyclesWaitForTheNext) {
  world();
  int slot = shooter();
  // With no next row the chain has nowhere to go: the delay of 0 is raised to 1 and the pattern
  // becomes 0.
  shot(10, {{shotdef::nextRow, 0}, {shotdef::travelTimeStep, 1}});
  things::firePattern(slot, 10);
  EXPECT_EQ(things[slot].patternSpin, 1) << "delay 0, next 0: fires once";
  EXPECT_EQ(things[slot].fireDelay, 1);
  EXPECT_EQ(things[slot].firePattern, 0);

  world();
  slot = shooter();
  shot(10, {{shotdef::nextRow, 10}, {shotdef::travelTimeStep, 1}});
  things::firePattern(slot, 10);
  // The direct call fires once and each of the three updates once more, since a delay of 0 leaves
  // fireDelay at 1: 1 + 3 = 4.
  for (int t = 0; t < 3; ++t) things::updateThings();
  EXPECT_EQ(things[slot].patternSpin, 4) << "a row naming itself fires once per tick";

  world();
  slot = shooter();
  // 888 as the next row means the row after this one, here 11. Rows 10 and 11 have no delay, so
  // 10, 11 and 12 fire in one call, and the delay of 7 on row 12 stops the chain with row 13
  // pending.
  shot(10, {{shotdef::nextRow, 888}, {shotdef::travelTimeStep, 1}});
  shot(11, {{shotdef::nextRow, 12}, {shotdef::travelTimeStep, 1}});
  shot(12, {{shotdef::volleyDelay, 7}, {shotdef::nextRow, 13}, {shotdef::travelTimeStep, 1}});
  things::firePattern(slot, 10);
  EXPECT_EQ(things[slot].patternSpin, 3) << "the chain ends at the first row with a delay";
  EXPECT_EQ(things[slot].fireDelay, 7);
  EXPECT_EQ(things[slot].firePattern, 13);

  world();
  slot = shooter();
  // Rows 10 and 11 name each other without a delay. The chain stops when it would fire row 10 a
  // second time and leaves that row pending with a delay of 1, rather than going round until the
  // cap on chained volleys.
  shot(10, {{shotdef::nextRow, 11}, {shotdef::travelTimeStep, 1}});
  shot(11, {{shotdef::nextRow, 10}, {shotdef::travelTimeStep, 1}});
  things::firePattern(slot, 10);
  EXPECT_EQ(things[slot].patternSpin, 2) << "a cycle fires each of its rows once";
  EXPECT_EQ(things[slot].fireDelay, 1);
  EXPECT_EQ(things[slot].firePattern, 10);

  world();
  slot = shooter();
  // A hundred rows in a line, none with a delay and none repeated, so only the cap can end the
  // chain. The test needs kMaxChainedVolleys below 100, or the chain would run out of prepared
  // rows first.
  for (int r = 100; r < 200; ++r) shot(r, {{shotdef::nextRow, 888}, {shotdef::travelTimeStep, 1}});
  things::firePattern(slot, 100);
  EXPECT_EQ(things[slot].patternSpin, things::kMaxChainedVolleys);
  EXPECT_EQ(things[slot].fireDelay, 1);
  EXPECT_EQ(things[slot].firePattern, 100 + things::kMaxChainedVolleys) << "the rest waits for the next tick";
}

TEST(FirePattern, RepeatsFollowSkillModeAndFixedTiming) {
  struct Case {
    int skill, mode, fixedTiming, column16, repeatsBefore, expected;
  } cases[] = {
      {5, modeNumber(GameMode::original), 0, 5, 0, 5},  {5, modeNumber(GameMode::maniac), 0, 5, 0, 3},
      {5, modeNumber(GameMode::maniac), 0, 3, 0, 2},  // 1.8: a fraction of 0.625 or more rounds up
      {5, modeNumber(GameMode::absorb), 0, 5, 0, 5},    {6, modeNumber(GameMode::original), 0, 4, 0, 3},
      {3, modeNumber(GameMode::original), 1, 10, 0, 2},  // divided by 4 at skill 3
      {0, modeNumber(GameMode::original), 1, 5, 0, 2},   // 0, raised to 1, then to 2 (at most 6 repeats)
      {0, modeNumber(GameMode::original), 1, 9, 0, 1},  {5, modeNumber(GameMode::original), 0, 5, 2, 2},
      {5, modeNumber(GameMode::original), 0, 5, -4, 1}, {5, modeNumber(GameMode::original), 0, 0, 0, 0},
  };
  // The column is scaled, then rounded: 5 x 0.6 = 3 in Maniac, and 4 x 0.85 = 3.4 at Master drops
  // to 3, its fraction being below 0.625. In Absorb the 5 stays as it is. With fixed timing at
  // skill 0, a column of 9 ends at 1 because the raise to 2 stops at 6 repeats.
  for (const Case& c : cases) {
    world();
    settings(c.skill, c.mode);
    resources::tables.thingTypes[kShooter][tdef::fixedTiming] = c.fixedTiming;
    shot(kRow, {{shotdef::volleyDelay, 5}, {shotdef::repeats, c.column16}});
    int slot = shooter();
    // A count still running is not replaced: 2 stays 2 although the column says 5. A negative
    // count is not simply overwritten either: -4 ends at 1.
    things[slot].fireRepeats = c.repeatsBefore;
    things::firePattern(slot, kRow);
    EXPECT_EQ(things[slot].fireRepeats, c.expected)
        << "skill " << c.skill << " mode " << c.mode << " column " << c.column16;
  }
}

TEST(FirePattern, ReloadQueueAndFiringFrame) {
  world();
  settings(3, modeNumber(GameMode::original));
  resources::tables.thingActions[kShooter][tact::firingFrame] = kFiringFrame;
  shot(kRow, {{shotdef::volleyDelay, 5}, {shotdef::reloadOrSound, 30}, {shotdef::queuedPattern, 44}});
  int slot = shooter();
  things::firePattern(slot, kRow);
  // At skill 3 the reload takes the same factor of 4 as the volley delay, 30 x 4 = 120. Fixed
  // timing leaves it at 30.
  EXPECT_EQ(things[slot].reloadDelay, 120);
  // The queued pattern also becomes the base pattern, which is what a group trigger fires.
  EXPECT_EQ(things[slot].queuedPattern, 44);
  EXPECT_EQ(things[slot].basePattern, 44);
  EXPECT_EQ(things[slot].frame, kFiringFrame);
  EXPECT_EQ(things[slot].state, things::ThingState::firing);
  resources::tables.thingTypes[kShooter][tdef::fixedTiming] = 1;
  things::firePattern(slot, kRow);
  EXPECT_EQ(things[slot].reloadDelay, 30);
}

// Code 5 fires the base pattern of each thing in group 5. 805 fires a but passes over b, which has
// repeats pending. 905 fires nothing and sets fireDelay to 666. -5 removes the group. Code 1 names
// the firer's own group and leaves group 5 alone.
TEST(FirePattern, GroupTriggers) {
  struct Case {
    int code;
    int spinA, spinB;    // volleys fired by the two things of group 5
    int delayA, delayB;  // their fireDelay afterwards
    bool removed;
  } cases[] = {
      {5, 1, 1, 9, 9, false},   {805, 1, 0, 9, 50, false}, {905, 0, 0, 666, 666, false},
      {-5, 0, 0, 50, 50, true}, {1, 0, 0, 50, 50, false},  // the firing thing's own group
  };
  for (const Case& c : cases) {
    world();
    shot(kRow, {{shotdef::volleyDelay, 5}, {shotdef::groupTrigger, c.code}});
    shot(20, {{shotdef::volleyDelay, 9}, {shotdef::travelTimeStep, 1}});
    int firer = shooter();
    things[firer].group = 1;
    int a = shooter(200.0f);
    int b = shooter(220.0f);
    int other = shooter(240.0f);
    for (int s : {a, b}) {
      things[s].group = 5;
      things[s].basePattern = 20;
      // 50 marks a thing that has not fired: row 20 would replace it with its own delay of 9.
      things[s].fireDelay = 50;
    }
    things[b].fireRepeats = 2;
    things[other].group = 6;
    things[other].basePattern = 20;
    things::firePattern(firer, kRow);
    EXPECT_EQ(things::isLive(a), !c.removed) << c.code;
    EXPECT_EQ(things::isLive(b), !c.removed) << c.code;
    if (!c.removed) {
      EXPECT_EQ(things[a].patternSpin, c.spinA) << c.code;
      EXPECT_EQ(things[b].patternSpin, c.spinB) << c.code;
      EXPECT_EQ(things[a].fireDelay, c.delayA) << c.code;
      EXPECT_EQ(things[b].fireDelay, c.delayB) << c.code;
    }
    EXPECT_EQ(things[other].patternSpin, 0);
    EXPECT_TRUE(things::isLive(other));
  }
}

// a fires row 10, which triggers group 2; b then fires row 11, which triggers group 1 and so a
// again. Each thing fires once because a is still inside its own volley; without that rule the two
// would call each other without end.
TEST(FirePattern, GroupsThatTriggerEachOtherEnd) {
  world();
  shot(10, {{shotdef::volleyDelay, 5}, {shotdef::groupTrigger, 2}, {shotdef::travelTimeStep, 1}});
  shot(11, {{shotdef::volleyDelay, 5}, {shotdef::groupTrigger, 1}, {shotdef::travelTimeStep, 1}});
  int a = shooter();
  int b = shooter(150.0f);
  things[a].group = 1;
  things[a].basePattern = 10;
  things[b].group = 2;
  things[b].basePattern = 11;
  things::firePattern(a, 10);
  EXPECT_EQ(things[a].patternSpin, 1) << "a thing already firing is not fired again";
  EXPECT_EQ(things[b].patternSpin, 1);
}

// The shooter's centre straight above the ship's aim point (ship x + 11, ship y + 16).
int shooterAboveShip() { return shooter(player::ship.x + 11.0f - 8.0f, 40.0f); }

// The speed is 100 over the travel time: 40 gives 2.5 and 200 gives 0.5. A travel time of 5 would
// give 20, but the bullet still gets 10, the same as for 10.
TEST(Bullets, AnAimedBulletFromAboveTheShipFallsAtOneHundredOverTheTravelTime) {
  for (auto [travel, speed] : {std::pair<int, float>{10, 10.0f}, {40, 2.5f}, {200, 0.5f}, {5, 10.0f}}) {
    world();
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::aimX, shotcode::atShip},
                {shotdef::aimY, shotcode::atShip},
                {shotdef::travelTime, travel},
                {shotdef::muzzleX, shotcode::centre},
                {shotdef::muzzleY, shotcode::centre}});
    things::firePattern(shooterAboveShip(), kRow);
    std::vector<int> b = bulletsOf();
    ASSERT_EQ(b.size(), 1u) << travel;
    // Muzzle and aim point share the same x, so the whole speed goes into vy.
    EXPECT_FLOAT_EQ(things[b[0]].vx, 0.0f);
    EXPECT_NEAR(things[b[0]].vy, speed, 1e-5) << travel;
    EXPECT_FLOAT_EQ(things[b[0]].x, player::ship.x + 11.0f - 2.0f) << "the muzzle centres the bullet";
    EXPECT_FLOAT_EQ(things[b[0]].hp, 0.25f);
  }
}

TEST(Bullets, TravelTimeGrowsWithTheSpinAccumulatorAndTheBulletIndex) {
  world();
  resources::tables.thingTypes[kShooter][tdef::travelTime] = 100;  // used when column 9 is 0
  shot(kRow, {{shotdef::bulletType, kBullet},
              {shotdef::volleyDelay, 5},
              {shotdef::aimX, shotcode::atShip},
              {shotdef::aimY, shotcode::atShip},
              {shotdef::muzzleX, shotcode::centre},
              {shotdef::muzzleY, shotcode::centre},
              {shotdef::travelTimePerBullet, 100},
              {shotdef::extraBullets, 1},
              {shotdef::travelTimeStep, 100}});
  // The accumulator steps before the bullets leave, so even the first volley counts it: bullet 0
  // has 100 + 100 = 200 and a speed of 0.5. Bullet 1 adds its index times 100, which makes 300.
  things::firePattern(shooterAboveShip(), kRow);
  std::vector<int> b = bulletsOf();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_NEAR(things[b[0]].vy, 0.5f, 1e-5) << "100 + the accumulator's 100";
  EXPECT_NEAR(things[b[1]].vy, 100.0f / 300.0f, 1e-5) << "and 100 more for bullet 1";
}

TEST(Bullets, TheMuzzleMirrorsAndTurnsWithTheThing) {
  struct Case {
    const char* what;
    int flip, turning, originX, originY;
    float angle;
    float x, y;  // the bullet's start
  } cases[] = {
      {"plain", 0, 0, 0, 0, 0.0f, 100 + 3 - 2, 50 + 12 - 2},
      {"flipped", 1, 0, 0, 0, 0.0f, 100 + 3 - 2 + 16 - 6 + 4, 50 + 12 - 2},
      {"the type's shot origin", 0, 0, 5, 1, 0.0f, 105, 51},
      {"turned a quarter with the thing", 0, 1, 0, 0, 64.0f, 100 + 8 - 4 - 2, 50 + 8 - 5 - 2},
  };
  // Worked from the shooter at (100, 50) with the muzzle at (3, 12) and 2 off for half the bullet:
  // plain gives (101, 60). Flipped, x becomes 101 + 16 - 6 + 4 = 115 and y stays. A shot origin of
  // (5, 1) takes the place of the muzzle cells and is used without the 2. For the turned case the
  // offset from the centre, (-5, 4), goes to (-4, -5) and gives (102, 51).
  for (const Case& c : cases) {
    world();
    resources::tables.thingActions[kShooter][tact::shotOriginX] = c.originX;
    resources::tables.thingActions[kShooter][tact::shotOriginY] = c.originY;
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::directMode, 1},
                {shotdef::aimY, 10},
                {shotdef::muzzleX, 3},
                {shotdef::muzzleY, 12},
                {shotdef::muzzleTurning, c.turning}});
    int slot = shooter();
    things[slot].flip = c.flip;
    things[slot].angle = c.angle;
    things::firePattern(slot, kRow);
    std::vector<int> b = bulletsOf();
    ASSERT_EQ(b.size(), 1u) << c.what;
    EXPECT_NEAR(things[b[0]].x, c.x, 1e-4) << c.what;
    EXPECT_NEAR(things[b[0]].y, c.y, 1e-4) << c.what;
  }
}

// Direct mode takes the velocity from the aim cells in tenths, so 10 is a speed of 1 down before
// the factors. Death mode picks its factor by speed: 1 x 1.75 = 1.75, but 2 x 1.6 = 3.2, with the
// limit somewhere between the two.
TEST(Bullets, SpeedFactorsOfSkillAndMode) {
  struct Case {
    int skill, mode, vy10;  // direct-mode vy in tenths
    float expected;
  } cases[] = {
      {5, modeNumber(GameMode::original), 10, 1.0f},  {3, modeNumber(GameMode::original), 10, 0.9f},
      {0, modeNumber(GameMode::original), 10, 0.75f}, {5, modeNumber(GameMode::maniac), 10, 1.4f},
      {5, modeNumber(GameMode::death), 10, 1.75f},  // slow: x 1.75
      {5, modeNumber(GameMode::death), 20, 3.2f},   // fast: x 1.6
  };
  for (const Case& c : cases) {
    world();
    settings(c.skill, c.mode);
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::directMode, 1},
                {shotdef::aimY, c.vy10}});
    things::firePattern(shooter(), kRow);
    std::vector<int> b = bulletsOf();
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(things[b[0]].vy, c.expected, 1e-5) << "skill " << c.skill << " mode " << c.mode;
  }
}

// A bullet takes the accumulator's present turn and then adds the step: with a step of 64, bullet
// 0 goes straight down, bullet 1 a quarter turn left, and patternTurn ends at 128. The add-ten
// code adds first. The per-bullet codes divide by the extra bullets, so -3 / 2 = -1.5 three times
// makes -4.5.
TEST(Bullets, TurnsDoubleAtLowSkillAndTheAccumulatorSteps) {
  struct Case {
    int skill, baseTurn, turnStep, extraBullets;
    // The length is the expected number of bullets. Velocities are compared for the first bullet,
    // and for the second when there are exactly two, so the later zero pairs in the three-bullet
    // row only make up the count.
    std::vector<std::pair<float, float>> velocities;
    float turnAfter;
  } cases[] = {
      {5, 64, 0, 0, {{-1.0f, 0.0f}}, 0.0f},                         // a quarter turn: down becomes left
      {3, 64, 0, 0, {{0.0f, -0.9f}}, 0.0f},                         // doubled at skill 3, and x 0.9
      {5, 0, 64, 1, {{0.0f, 1.0f}, {-1.0f, 0.0f}}, 128.0f},         // the accumulator grows per bullet
      {5, 0, shotcode::turnAddTen, 0, {{0.0f, 0.0f}}, 10.0f},       // +10 before the turn (checked below)
      {5, 0, shotcode::turnOnePerBullet, 0, {{0.0f, 1.0f}}, 1.0f},  // one bullet: 1 / 1, not 1 / 0
      {5, 0, shotcode::turnMinusThreePerBullet, 2, {{0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, -4.5f},
  };
  for (const Case& c : cases) {
    world();
    settings(c.skill, modeNumber(GameMode::original));
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::directMode, 1},
                {shotdef::aimY, 10},
                {shotdef::baseTurn, c.baseTurn},
                {shotdef::turnStep, c.turnStep},
                {shotdef::extraBullets, c.extraBullets}});
    int slot = shooter();
    things::firePattern(slot, kRow);
    EXPECT_FLOAT_EQ(things[slot].patternTurn, c.turnAfter) << c.turnStep;
    std::vector<int> b = bulletsOf();
    ASSERT_EQ(b.size(), c.velocities.size());
    const Thing& first = things[b[0]];
    if (c.turnStep == shotcode::turnAddTen) {
      // The expected direction comes from the game's own rotation, (0, 1) turned by 10. The result
      // sits in the shared rotationResult, so it is read at once, before another rotation can
      // replace it.
      things::rotateVector(0.0f, 1.0f, 10.0f);
      EXPECT_NEAR(first.vx, things::rotationResult.x, 1e-5);
      continue;
    }
    EXPECT_NEAR(first.vx, c.velocities[0].first, 1e-5) << c.turnStep;
    EXPECT_NEAR(first.vy, c.velocities[0].second, 1e-5) << c.turnStep;
    if (c.velocities.size() == 2) {
      EXPECT_NEAR(things[b[1]].vx, c.velocities[1].first, 1e-5);
      EXPECT_NEAR(things[b[1]].vy, c.velocities[1].second, 1e-5);
    }
  }
}

TEST(Bullets, TheGateHoldsBulletsBackButNotTheSideEffects) {
  struct Case {
    const char* what;
    int shipState, invulnerable, ceaseFire, repeats, thinning;
    float x;
    bool fires;
  } cases[] = {
      {"plain", 0, 0, 0, 0, 0, 100.0f, true},
      {"no ship", -1, 0, 0, 0, 0, 100.0f, false},
      {"invulnerable ship", 0, 10, 0, 0, 0, 100.0f, false},
      {"cease-fire", 0, 0, 5, 0, 0, 100.0f, false},
      {"muzzle right of the view", 0, 0, 0, 0, 0, 290.0f, false},
      {"repeats 6 with column 10 = -3", 0, 0, 0, 6, -3, 100.0f, true},
      {"repeats 5 with column 10 = -3", 0, 0, 0, 5, -3, 100.0f, false},
  };
  for (const Case& c : cases) {
    world();
    resources::tables.thingActions[kShooter][tact::firingFrame] = kFiringFrame;
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::directMode, 1},
                {shotdef::aimY, 10},
                {shotdef::speedAlternation, c.thinning}});
    player::ship.state = static_cast<player::ShipState>(c.shipState);  // -1 absent, 0 level
    player::ship.invulnerabilityTimer = c.invulnerable;
    things::fireControl.ceaseFireTicks = c.ceaseFire;
    int slot = shooter(c.x);
    // With column 10 at -3 the outcome follows the repeat count: 6, a multiple of 3, lets the
    // bullet out, and 5 does not.
    things[slot].fireRepeats = c.repeats;
    // Read before firing, so the check is on the step of 1 and not on what resetWorld left.
    int counter = things::fireControl.thinningCount;
    things::firePattern(slot, kRow);
    EXPECT_EQ(bulletsOf().size(), c.fires ? 1u : 0u) << c.what;
    EXPECT_EQ(things[slot].frame, kFiringFrame) << c.what << ": the firing frame plays all the same";
    EXPECT_EQ(things::fireControl.thinningCount, counter + 1) << c.what;
  }
}

TEST(Bullets, BulletsOfTheirOwnFireLiveAndTakeHitPoints) {
  world();
  shot(kRow, {{shotdef::bulletType, kBullet},
              {shotdef::volleyDelay, 5},
              {shotdef::directMode, 1},
              {shotdef::aimY, 10},
              {shotdef::muzzleTurning, -77},
              {shotdef::bulletLife, -50},
              {shotdef::soundOrModifier, -3}});
  // The negative cells have a meaning of their own: -77 makes the bullet run pattern 77 itself,
  // -50 gives it 50 ticks and -3 gives it 3 hit points, where an empty cell gives 0.25. A
  // fireDelay of 1 lets its own pattern start on the next update.
  things::firePattern(shooter(), kRow);
  std::vector<int> b = bulletsOf();
  ASSERT_EQ(b.size(), 1u);
  const Thing& t = things[b[0]];
  EXPECT_EQ(t.basePattern, 77);
  EXPECT_EQ(t.firePattern, 77);
  EXPECT_EQ(t.fireDelay, 1);
  EXPECT_EQ(t.reloadDelay, 8);
  EXPECT_EQ(t.lifeTimer, 50);
  EXPECT_FLOAT_EQ(t.hp, 3.0f);

  world();
  shot(kRow, {{shotdef::bulletType, kBullet},
              {shotdef::volleyDelay, 5},
              {shotdef::directMode, 1},
              {shotdef::aimY, 10},
              {shotdef::bulletLife, 1},
              {shotdef::bulletSpin, 15}});
  // A life cell of 1 is a switch, not a time: the bullet turns its velocity as it spins and lives
  // kBulletLife ticks. Spin is in tenths, 15 for 1.5.
  things::firePattern(shooter(), kRow);
  b = bulletsOf();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_FLOAT_EQ(things[b[0]].spin, 1.5f);
  EXPECT_EQ(things[b[0]].rotateVelocity, 1);
  EXPECT_EQ(things[b[0]].lifeTimer, things::kBulletLife) << "spinning and turning its velocity: 480 ticks";
}

TEST(Bullets, SpinAndHeadingCodes) {
  world();
  shot(kRow, {{shotdef::bulletType, kBullet},
              {shotdef::volleyDelay, 5},
              {shotdef::directMode, 1},
              {shotdef::aimY, 10},
              {shotdef::extraBullets, 2},
              {shotdef::bulletSpin, shotcode::alternateSpin},
              {shotdef::bulletHeading, shotcode::headingCounter}});
  int slot = shooter();
  things::firePattern(slot, kRow);
  // Two volleys of three bullets show that both sequences run on across volleys: the fourth bullet
  // has +2.5 and heading 24, where a restart would give -2.5 and 0.
  things::firePattern(slot, kRow);
  std::vector<int> b = bulletsOf();
  ASSERT_EQ(b.size(), 6u);
  const float spins[] = {-2.5f, 2.5f, -2.5f, 2.5f, -2.5f, 2.5f};
  const float headings[] = {0, 8, 16, 24, 32, 40};
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_FLOAT_EQ(things[b[i]].spin, spins[i]);
    EXPECT_FLOAT_EQ(things[b[i]].angle, headings[i]);
  }

  struct Case {
    int code;
    float thingAngle;
    float expected;
  } cases[] = {{shotcode::headingThing, 30.0f, 30.0f},
               {shotcode::headingThingLeft, 30.0f, -34.0f},
               {shotcode::headingThingRight, 30.0f, 94.0f},
               {shotcode::headingVelocity, 0.0f, 0.0f},  // straight down: 0
               {shotcode::headingGroup, 0.0f, 0.0f},     // no thing of the group: along the velocity
               {123, 0.0f, 123.0f}};
  // The bullet falls straight down, which is heading 0. Left and right of the thing are 64 off its
  // angle, 30 - 64 = -34 and 30 + 64 = 94, with no wrapping into a positive range. A plain number
  // such as 123 is the heading itself. No thing here is put in group 40, the group that the
  // muzzleTurning cell of -40 names for the group code.
  for (const Case& c : cases) {
    world();
    shot(kRow, {{shotdef::bulletType, kBullet},
                {shotdef::volleyDelay, 5},
                {shotdef::directMode, 1},
                {shotdef::aimY, 10},
                {shotdef::bulletHeading, c.code},
                {shotdef::muzzleTurning, -40}});
    int s = shooter();
    things[s].angle = c.thingAngle;
    things::firePattern(s, kRow);
    std::vector<int> found = bulletsOf();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(things[found[0]].angle, c.expected, 1e-3) << c.code;
  }

  // Code 892 with a thing of the group -column 21 to the right of the bullet, at the same height.
  world();
  shot(kRow, {{shotdef::bulletType, kBullet},
              {shotdef::volleyDelay, 5},
              {shotdef::directMode, 1},
              {shotdef::aimY, 10},
              {shotdef::bulletHeading, shotcode::headingGroup},
              {shotdef::muzzleTurning, -40}});
  int s = shooter(100.0f, 50.0f);
  // The muzzle at (100, 50) puts the 4 x 4 bullet at (98, 48), and the target's centre is (258,
  // 48). The equal heights make the direction purely horizontal.
  int target = shooter(250.0f, 40.0f);  // its centre level with the bullet's position
  things[target].group = 40;
  things::firePattern(s, kRow);
  std::vector<int> found = bulletsOf();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(things[found[0]].angle, -64.0f, 1e-3) << "a quarter turn to the right";
}

TEST(Rings, AMuzzleRingSitsAtTheMuzzleOffsetAndMirrorsWithTheThing) {
  for (int flip : {0, 1}) {
    world();
    resources::tables.circles[3][10] = 0;
    resources::tables.circles[3][5] = 888;
    // A ring cell of -3 takes circle row 3 and attaches the ring to the thing that fires.
    // Mirrored, the offset 5 becomes 16 - 5 = 11 across the shooter's width; ringY keeps 6.
    shot(kRow,
         {{shotdef::volleyDelay, 5}, {shotdef::ring, -3}, {shotdef::muzzleX, 5}, {shotdef::muzzleY, 6}});
    int slot = shooter();
    things[slot].flip = flip;
    things::firePattern(slot, kRow);
    int record = things[slot].circles[0];
    // Records below kFirstThingRing are not for things. ASSERT leaves the test here if no ring was
    // attached, before the value is used as an index.
    ASSERT_GE(record, things::kFirstThingRing);
    EXPECT_EQ(things::circleTable[record].ringX, flip ? 11 : 5);
    EXPECT_EQ(things::circleTable[record].ringY, 6);
  }
  // No free record: nothing is attached and no ship ring is written.
  world();
  // A record with life left counts as taken, so this fills the whole range a thing may use.
  for (int i = things::kFirstThingRing; i < things::kMaxRings; ++i) things::circleTable[i].life = 5;
  // 77 is a marker in a ship record: a failed search that fell back to record 0 would overwrite
  // it.
  things::circleTable[0].ringX = 77;
  shot(kRow, {{shotdef::volleyDelay, 5}, {shotdef::ring, -3}, {shotdef::muzzleX, 5}, {shotdef::muzzleY, 6}});
  int slot = shooter();
  things::firePattern(slot, kRow);
  EXPECT_EQ(things[slot].circles[0], things::kNoSlot);
  EXPECT_EQ(things::circleTable[0].ringX, 77);
}

}  // namespace
