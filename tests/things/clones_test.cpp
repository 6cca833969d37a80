// Bullet clones: every clone modifier's copies and reshaped first clone, and the clones of skill and mode.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "resources/tables.h"
#include "things/fixture.h"
#include "things/shot_def.h"
#include "things/shots.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

constexpr int kShooter = 3;
constexpr int kBullet = 4;
constexpr int kFiller = 5;
// This type gets no extra copies at skill 6, where kShooter gets two.
constexpr int kExemptShooter = 40;
constexpr int kRow = 10;

// A shooter at (100, 50) firing one direct-mode bullet with velocity (1, 2) and spin 1.
int world(int modifier, int shooterType = kShooter) {
  fixture::resetWorld();
  fixture::defineFrame(1, 16, 16);
  fixture::defineFrame(2, 4, 4);
  fixture::defineType(kShooter, 1);
  fixture::defineType(kExemptShooter, 1);
  fixture::defineType(kBullet, 2);
  fixture::defineType(kFiller, 2);
  int32_t* s = resources::tables.shots[kRow];
  s[shotdef::bulletType] = kBullet;
  s[shotdef::volleyDelay] = 5;
  s[shotdef::directMode] = 1;
  // Aim and spin cells are in tenths: 10 and 20 give the velocity (1, 2), and a spin of 10 gives
  // 1.
  s[shotdef::aimX] = 10;
  s[shotdef::aimY] = 20;
  s[shotdef::bulletSpin] = 10;
  // With 0 here the modifier makes no clone, so ModeClones sees only the copies that skill and
  // mode add.
  s[shotdef::soundOrModifier] = modifier;
  return fixture::spawn(shooterType, 100.0f, 50.0f);
}

// Slots come back in ascending order. The tests rely on spawning in that order too: element 0 is
// the bullet itself, element 1 its first clone, then the further copies. Fillers have another type
// and are not counted.
std::vector<int> bullets() {
  std::vector<int> found;
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (things::isLive(i) && things[i].type == kBullet) found.push_back(i);
  }
  return found;
}

void setMode(int skill, int mode) {
  settings::options.skill = skill;
  settings::options.gameMode = mode;
}

// Velocities start from the bullet's (1, 2): 973 scales both parts by 1.1 to (1.1, 2.2), 972 flips
// vy to (1, -2), and 989 adds 0.5 and takes off 1 for (1.5, 1). NAN marks a row where only the
// number of bullets is checked.
TEST(CloneModifiers, EachCodeMakesItsCopiesAndShapesTheFirstClone) {
  struct Case {
    int code;
    size_t bullets;  // the bullet, the first clone and the further copies
    float vx, vy;    // the first clone's velocity
  } cases[] = {
      {950, 2, 1.0f, 2.0f},   {961, 2, NAN, NAN},     {972, 2, 1.0f, -2.0f},  {973, 2, 1.1f, 2.2f},
      {974, 4, 1.0f, 2.0f},   {975, 6, 1.0f, 2.0f},   {976, 8, 1.0f, 2.0f},   {977, 6, 1.0f, 2.0f},
      {967, 5, NAN, NAN},     {968, 5, NAN, NAN},     {969, 3, NAN, NAN},     {970, 5, NAN, NAN},
      {971, 5, NAN, NAN},     {978, 7, NAN, NAN},     {979, 3, NAN, NAN},     {980, 3, NAN, NAN},
      {985, 3, NAN, NAN},     {986, 2, 0.3f, 0.6f},   {987, 2, -1.0f, -2.0f}, {988, 3, 0.6f, 2.8f},
      {989, 2, 1.5f, 1.0f},   {990, 2, 0.5f, 3.0f},   {991, 3, 1.0f, -1.0f},  {992, 2, 1.2f, 1.6f},
      {993, 2, 0.8f, 2.4f},   {996, 3, 0.8f, 1.6f},   {997, 2, 1.0f, -1.0f},  {998, 2, 0.5f, 1.0f},
      {999, 2, 0.9f, 1.8f},   {981, 2, 1.0f, -0.8f},  {984, 2, 1.0f, -1.2f},  {983, 2, -1.0f, 2.0f},
      {960, 2, -0.6f, -1.2f}, {963, 2, -0.8f, -1.6f}, {964, 2, 1.0f, -1.0f},  {965, 2, -0.9f, 2.0f},
      {966, 2, 1.0f, -1.8f},
  };
  for (const Case& c : cases) {
    int slot = world(c.code);
    things::firePattern(slot, kRow);
    std::vector<int> b = bullets();
    ASSERT_EQ(b.size(), c.bullets) << c.code;
    const Thing& bullet = things[b[0]];
    EXPECT_FLOAT_EQ(bullet.vx, 1.0f) << c.code << ": the bullet itself keeps its velocity";
    EXPECT_FLOAT_EQ(bullet.vy, 2.0f) << c.code;
    if (std::isnan(c.vx)) continue;
    const Thing& k = things[b[1]];
    EXPECT_NEAR(k.vx, c.vx, 1e-5) << c.code;
    EXPECT_NEAR(k.vy, c.vy, 1e-5) << c.code;
  }
}

TEST(CloneModifiers, TurnedCopiesAreCopiesOfTheBullet) {
  int slot = world(967);
  things::firePattern(slot, kRow);
  std::vector<int> b = bullets();
  ASSERT_EQ(b.size(), 5u);
  // The copies come in pairs that turn to either side: 12 at 0.9 of the speed, then 4 at 0.8.
  const float turns[] = {12.0f, -12.0f, 4.0f, -4.0f};
  const float factors[] = {0.9f, 0.9f, 0.8f, 0.8f};
  for (int i = 0; i < 4; ++i) {
    // rotateVector leaves its answer in the shared rotationResult, which the next call overwrites,
    // so it is read at once.
    things::rotateVector(1.0f, 2.0f, turns[i]);
    EXPECT_NEAR(things[b[i + 1]].vx, things::rotationResult.x * factors[i], 1e-5) << i;
    EXPECT_NEAR(things[b[i + 1]].vy, things::rotationResult.y * factors[i], 1e-5) << i;
  }
}

TEST(CloneModifiers, BoomerangsFramesAndPathCopies) {
  fixture::defineFrame(572, 6, 6);
  int slot = world(960);
  // Set after world(), so that the frame is in place when the shot is fired.
  fixture::defineFrame(572, 6, 6);
  things::firePattern(slot, kRow);
  std::vector<int> b = bullets();
  ASSERT_EQ(b.size(), 2u);
  const Thing& k = things[b[1]];
  EXPECT_EQ(k.frame, 572);
  // The acceleration is a hundredth of the bullet's velocity (1, 2). The clone starts at (-0.6,
  // -1.2), so it is pulled back against its own direction.
  EXPECT_FLOAT_EQ(k.ax, 0.01f);
  EXPECT_FLOAT_EQ(k.ay, 0.02f);
  EXPECT_FLOAT_EQ(k.maxSpeed, 1.5f);

  slot = world(964);
  things::firePattern(slot, kRow);
  b = bullets();
  EXPECT_EQ(things[b[1]].frame, 7);
  EXPECT_FLOAT_EQ(things[b[1]].ay, 0.02f);
  EXPECT_FLOAT_EQ(things[b[1]].maxSpeed, 2.0f);

  slot = world(982);
  things::firePattern(slot, kRow);
  b = bullets();
  // The velocity's parts serve as angles in radians here: sin(1) and cos(2), each times 2.1.
  EXPECT_FLOAT_EQ(things[b[1]].vx, std::sin(1.0f) * 2.1f);
  EXPECT_FLOAT_EQ(things[b[1]].vy, std::cos(2.0f) * 2.1f);

  slot = world(983);
  things::firePattern(slot, kRow);
  b = bullets();
  // Code 983 mirrors vx, and the spin of 1 changes sign with it.
  EXPECT_FLOAT_EQ(things[b[1]].spin, -1.0f);

  slot = world(994);
  things::firePattern(slot, kRow);
  b = bullets();
  EXPECT_FLOAT_EQ(things[b[1]].angle, things[b[0]].angle - 16.0f);

  slot = world(976);
  things::firePattern(slot, kRow);
  b = bullets();
  ASSERT_EQ(b.size(), 8u);
  // Each step counts whole velocities along the path (1, 2): step -12 lies 12 left and 24 up from
  // the bullet, step 12 as far the other way. The first clone has step 0 and shares the bullet's
  // place.
  const float steps[] = {0, -12, -8, -4, 0, 4, 8, 12};
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_FLOAT_EQ(things[b[i]].x, things[b[0]].x + steps[i]) << i;
    EXPECT_FLOAT_EQ(things[b[i]].y, things[b[0]].y + 2 * steps[i]) << i;
  }
}

// Code 975 makes six bullets when there is room. With three free slots the shot must end at three,
// without overwriting a live thing.
TEST(CloneModifiers, CopiesStopWhenTheTableIsFull) {
  int slot = world(975);
  int free = 0;
  // Only slots from 1 up to kReserveStart are filled; the reserve beyond stays free, and the
  // copies must not spill into it.
  for (int i = 1; i < things::kReserveStart; ++i) {
    if (things::isLive(i)) continue;
    if (++free <= 3) continue;  // three slots stay free: the bullet, its first clone, one copy
    things::spawnThing(i, 0, 0, 0, 0, 0, 0, 0, kFiller, things::ThingState::normal, 2, 10);
  }
  things::firePattern(slot, kRow);
  EXPECT_EQ(bullets().size(), 3u);
}

// The last number counts the bullet too. Skill 6 adds two copies in original mode, but absorb,
// which already has one at skill 5, gains only one more. Death adds two at skill 5 and three at
// skill 6. A firer that is itself a bullet adds none, so clones do not multiply.
TEST(ModeClones, SkillAndModeAddCopies) {
  struct Case {
    int mode, skill, firerBullet, type, column26;
    size_t bullets;
  } cases[] = {
      {modeNumber(GameMode::original), 5, 0, kShooter, 0, 1},
      {modeNumber(GameMode::absorb), 5, 0, kShooter, 0, 2},
      {modeNumber(GameMode::original), 6, 0, kShooter, 0, 3},
      {modeNumber(GameMode::original), 6, 0, kExemptShooter, 0, 1},
      {modeNumber(GameMode::original), 6, 1, kShooter, 0, 1},
      {modeNumber(GameMode::absorb), 6, 0, kShooter, 0, 3},
      {modeNumber(GameMode::death), 5, 0, kShooter, 0, 3},
      {modeNumber(GameMode::death), 6, 0, kShooter, 0, 4},
      {modeNumber(GameMode::death), 5, 1, kShooter, 0, 1},
      {modeNumber(GameMode::original), 6, 0, kShooter, 1, 3},
  };
  for (const Case& c : cases) {
    int slot = world(0, c.type);
    setMode(c.skill, c.mode);
    // Death mode turns its copies by this angle; the last copy is checked at -8 below.
    levels::current.shotSpreadAngle = 8.0f;
    // These cells are written after world(), which sets up the type and the shot row anew for each
    // case.
    resources::tables.thingTypes[c.type][tdef::bullet] = c.firerBullet;
    resources::tables.shots[kRow][shotdef::bulletLife] = c.column26;
    things::firePattern(slot, kRow);
    std::vector<int> b = bullets();
    ASSERT_EQ(b.size(), c.bullets) << "mode " << c.mode << " skill " << c.skill;
    const Thing& bullet = things[b[0]];
    if (c.mode == modeNumber(GameMode::absorb)) {
      // Absorb's copies differ in speed, not direction: the first has 1.1 times the bullet's
      // velocity, the one added at skill 6 has 0.9.
      EXPECT_NEAR(things[b[1]].vx, bullet.vx * 1.1f, 1e-5);
      if (c.skill == 6) {
        EXPECT_NEAR(things[b[2]].vx, bullet.vx * 0.9f, 1e-5);
      }
    }
    if (c.mode == modeNumber(GameMode::original) && c.skill == 6 && c.bullets == 3) {
      // Skill 6 spreads its pair 20 to either side in heading. The velocity turns along with it
      // unless column26 is 1, in which case the copy keeps the bullet's own.
      EXPECT_FLOAT_EQ(things[b[1]].angle, bullet.angle + 20.0f);
      EXPECT_FLOAT_EQ(things[b[2]].angle, bullet.angle - 20.0f);
      things::rotateVector(bullet.vx, bullet.vy, 20.0f);
      float expected = c.column26 == 1 ? bullet.vx : things::rotationResult.x;
      EXPECT_NEAR(things[b[1]].vx, expected, 1e-5) << "turning bullets keep their velocity";
    }
    // The count test leaves out the case where a bullet fires and no copy exists.
    if (c.mode == modeNumber(GameMode::death) && c.bullets >= 3) {
      things::rotateVector(bullet.vx, bullet.vy, -8.0f);
      EXPECT_NEAR(things[b.back()].vx, things::rotationResult.x, 1e-5);
      EXPECT_FLOAT_EQ(things[b.back()].angle, bullet.angle) << "headings below 700 stay";
    }
  }
}

}  // namespace
