// Level housekeeping: banners and the level end, scan limits, shake decay, slowdown and the Chain emitter.
#include "levels/housekeeping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/samples.h"
#include "levels/catalogue.h"
#include "levels/chain_emitter.h"
#include "levels/script.h"
#include "player/ship.h"
#include "render/present.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/timing.h"
#include "things/fixture.h"
#include "things/particles.h"
#include "things/shots.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::things;

TEST(Housekeeping, TheBannerRunsFor172TicksAndItsBlinkNeverHolds60) {
  fixture::resetWorld();
  levels::progress.bannerCountdown = levels::kBannerStart;
  int ticks = 0;
  std::vector<int> blinks;
  // The countdown falls from kBannerStart to kBannerEnd, and the loop counts how many steps that
  // takes.
  while (levels::progress.bannerCountdown > levels::kBannerEnd) {
    levels::levelHousekeeping();
    blinks.push_back(levels::progress.bannerBlink);
    ++ticks;
  }
  EXPECT_EQ(ticks, 172);
  EXPECT_EQ(levels::progress.tickCounter, 172);
  // The blink grows by 2 a tick, from 2 on the first to 58 on the 29th. The next step would make
  // 60 but is turned into 0 within the same tick, so the value 60 is never seen from outside.
  EXPECT_EQ(blinks[0], 2);
  EXPECT_EQ(blinks[28], 58);
  EXPECT_EQ(blinks[29], 0);
  for (int b : blinks) EXPECT_NE(b, 60);
  // One tick past the end: the countdown must rest at kBannerEnd while the tick counter goes on.
  levels::levelHousekeeping();
  EXPECT_EQ(levels::progress.bannerCountdown, levels::kBannerEnd);
  EXPECT_EQ(levels::progress.tickCounter, 173) << "the tick counter runs in every mode";
}

TEST(Housekeeping, TheFlyOutRaisesTheShipAndTheLastTickSkipsTheLaterSteps) {
  fixture::resetWorld();
  levels::progress.endState = levels::LevelEnd::cleared;
  levels::progress.bannerCountdown = levels::kBannerStart;
  // The shake starts high so that some is left on the last tick; with none left, the comparison
  // below would pass either way.
  levels::screenShake.amplitude = 50.0f;
  // 171 ticks stop one short of the banner's 172. At 3 pixels a tick the ship has risen 513 pixels
  // by then.
  for (int t = 0; t < 171; ++t) levels::levelHousekeeping();
  EXPECT_FLOAT_EQ(player::ship.y, player::kStartY - 3.0f * 171);
  EXPECT_EQ(player::ship.tilt, 20);
  // Set only now, because the ticks before would have counted it down. The last tick must leave it
  // at 2, as it must leave the shake.
  audio::setSampleCooldown(4, 2);
  float shake = levels::screenShake.amplitude;
  levels::levelHousekeeping();
  EXPECT_EQ(levels::progress.bannerCountdown, levels::kBannerEnd);
  EXPECT_FLOAT_EQ(levels::screenShake.amplitude, shake) << "the tally took over before the shake decayed";
  EXPECT_EQ(audio::sampleCooldowns[4], 2);
  // Cleared by hand so that the cooldown does not reach later tests.
  audio::setSampleCooldown(4, 0);
}

TEST(Housekeeping, TheWindDownReturnsToPlayWhenTheBannerEnds) {
  fixture::resetWorld();
  levels::progress.endState = levels::LevelEnd::windDown;
  levels::progress.bannerCountdown = levels::kBannerStart;
  for (int t = 0; t < 172; ++t) levels::levelHousekeeping();
  EXPECT_EQ(levels::progress.endState, levels::LevelEnd::playing);
  // Unlike a cleared level, the wind-down does not move the ship.
  EXPECT_FLOAT_EQ(player::ship.y, player::kStartY);
}

TEST(Housekeeping, ShakeDecaysToExactlyZero) {
  fixture::resetWorld();
  levels::screenShake.amplitude = 0.1f;
  levels::levelHousekeeping();
  EXPECT_FLOAT_EQ(levels::screenShake.amplitude, 0.1f - 0.06f);
  // 0.04 less 0.06 would be negative, so the amplitude stops at 0; the comparison is exact because
  // a small remainder would keep the screen shaking.
  levels::levelHousekeeping();
  EXPECT_EQ(levels::screenShake.amplitude, 0.0f);
}

TEST(Housekeeping, ScanLimitsFollowTheHighestSlotInUse) {
  struct Case {
    std::vector<int> things;
    int thingLimit;
    std::vector<int> particles;
    int particleLimit;
  } cases[] = {
      {{}, 32, {}, 16},
      {{0, 1}, 32, {0, 1}, 16},
      {{5, 100}, 131, {2, 40}, 55},
      {{4090}, 4096, {2040}, 2048},
  };
  // The limits are the highest slot in use plus 31 for things and plus 15 for particles: 100 gives
  // 131 and 40 gives 55. They never fall below 32 and 16, even with empty tables, and are capped
  // at the table sizes: 4090 + 31 would be 4121 but gives 4096.
  for (const Case& c : cases) {
    fixture::resetWorld();
    for (int s : c.things) things[s].state = things::ThingState::normal;
    for (int p : c.particles) things::particles[p].shape = 1;
    levels::levelHousekeeping();
    EXPECT_EQ(things::tableScan.thingLimit, c.thingLimit);
    EXPECT_EQ(things::tableScan.particleLimit, c.particleLimit);
  }
}

TEST(Housekeeping, SlowdownLowersTheTickRateWithManyUnchainedThings) {
  // The rates fit 60 less 1 for each full 35 things, with a floor of 35: 34 things cost nothing,
  // 70 cost 2, 874 cost 24 and 875 cost 25, where the floor is reached.
  const std::pair<int, int> rates[] = {{0, 60}, {34, 60}, {70, 58}, {874, 36}, {875, 35}, {4000, 35}};
  for (auto [n, rate] : rates) EXPECT_EQ(levels::slowdownRate(n), rate) << n;
  struct Case {
    int lag;
    uint32_t tick;
    int expected;
  } cases[] = {{1, 140, 58}, {1, 141, 60}, {1, 120, 60}, {0, 140, 60}};
  // With lag on, the 70 counted things give 58 at tick 140 but leave the rate alone at 141 and
  // 120, so the rate is not renewed on each tick.
  for (const Case& c : cases) {
    fixture::resetWorld();
    for (int s = 1; s <= 72; ++s) {
      things[s].state = things::ThingState::normal;
      things[s].linkPrev = s <= 70 ? things::kNoSlot : 1;  // two links of a chain do not count
    }
    settings::extras.simulateLag = c.lag;
    // The rate stays installed from one case to the next, so each starts from the normal one;
    // otherwise the 58 of the first case would still be there in the second.
    shell::installTickInterrupt(shell::kLogicRate);
    shell::clock.logicTickCounter = c.tick;
    levels::levelHousekeeping();
    EXPECT_EQ(shell::clock.installedTickRate, c.expected) << "lag " << c.lag << " tick " << c.tick;
  }
  shell::installTickInterrupt(shell::kLogicRate);
}

class ChainEmitter : public ::testing::Test {
 protected:
  // Some tests call this again between cases, because the emitter's wait, angle and direction run
  // on until the world is reset.
  void SetUp() override {
    fixture::resetWorld();
    settings::options.gameMode = 5;
    fixture::defineFrame(1, 8, 8);
    for (int type : {111, 158, 16, 4, 57, 68}) fixture::defineType(type, 1);
  }
  // Ticks of the first n housekeeping steps on which things appeared.
  std::vector<int> volleyTicks(int n) {
    std::vector<int> ticks;
    for (int t = 1; t <= n; ++t) {
      // A volley is noticed by the rise in the number of live things, so a tick on which as many
      // vanish as appear would not be listed.
      int before = fixture::liveThings();
      levels::levelHousekeeping();
      if (fixture::liveThings() > before) ticks.push_back(t);
    }
    return ticks;
  }
};

TEST_F(ChainEmitter, PeriodsFollowLevelAndSkillAndNeverFallBelowTwo) {
  struct Case {
    int level, skill, period;
  } cases[] = {{0, 3, 47}, {0, 6, 22}, {1, 6, 8}, {5, 3, 22}, {8, 6, 35}};
  for (const Case& c : cases) {
    SetUp();
    levels::current.index = c.level;
    settings::options.skill = c.skill;
    // Running for two periods also shows that the wait starts anew after a volley: level 0 at
    // skill 3 fires on ticks 47 and 94.
    std::vector<int> ticks = volleyTicks(2 * c.period);
    EXPECT_EQ(ticks, (std::vector<int>{c.period, 2 * c.period}))
        << "level " << c.level << " skill " << c.skill;
  }
}

TEST_F(ChainEmitter, NoVolleysBeyondLevel9OrWhileABannerRunsOrTheShipIsGone) {
  levels::current.index = 10;
  EXPECT_TRUE(volleyTicks(200).empty());
  SetUp();
  // The banner lasts 172 ticks, so all 100 ticks fall within it.
  levels::progress.bannerCountdown = levels::kBannerStart;
  EXPECT_TRUE(volleyTicks(100).empty());
  SetUp();
  player::ship.state = player::ShipState::absent;
  EXPECT_TRUE(volleyTicks(100).empty());
}

TEST_F(ChainEmitter, AVolleyDueDuringTheCeaseFireIsLost) {
  levels::current.index = 1;  // period 15 at skill 5
  // The value 1 holds for all 15 ticks, since levelHousekeeping does not count it down; the test
  // has to clear it itself.
  things::fireControl.ceaseFireTicks = 1;
  EXPECT_TRUE(volleyTicks(15).empty());
  things::fireControl.ceaseFireTicks = 0;
  // The lost volley still restarted the wait: the next one takes a full 15 ticks and does not come
  // at once.
  EXPECT_EQ(volleyTicks(15), (std::vector<int>{15}));
  EXPECT_FLOAT_EQ(levels::chainEmitter.angle, 8.0f) << "the angle moved only for the volley that came";
}

TEST_F(ChainEmitter, EightWaysFromTheCentrePoint) {
  levels::current.index = 0;  // period 37 at skill 5, speed 1.1, step 4
  volleyTicks(37);
  ASSERT_EQ(fixture::liveThings(), 8);
  float v = 5 * 0.1f + 0.6f;
  // Diagonal things get two thirds of the speed on both axes: 0.733 each way, or about 1.04
  // overall against 1.1 for the straight ones.
  float e = v * 2.0f / 3.0f;
  const float expected[8][2] = {{v, 0}, {-v, 0}, {0, v}, {0, -v}, {e, e}, {-e, -e}, {-e, e}, {e, -e}};
  for (int k = 0; k < 8; ++k) {
    const things::Thing& t = things[1 + k];
    // rotateVector leaves its answer in the shared rotationResult, so it must be read before the
    // next call. The angle is already 4 here, so it moves one step before the first volley is
    // fired.
    things::rotateVector(expected[k][0], expected[k][1], 4.0f);
    EXPECT_FLOAT_EQ(t.vx, things::rotationResult.x) << k;
    EXPECT_FLOAT_EQ(t.vy, things::rotationResult.y) << k;
    // The place is a corner: 200 and 150 less half of the 8 x 8 frame from SetUp.
    EXPECT_FLOAT_EQ(t.x, 196.0f);
    EXPECT_FLOAT_EQ(t.y, 146.0f);
    EXPECT_EQ(t.lifeTimer, 11 * 60);
    EXPECT_FLOAT_EQ(t.hp, 0.25f);
  }
}

TEST_F(ChainEmitter, TurnedCopiesStartWithACopyAlongTheFirstThing) {
  levels::current.index = 4;  // one thing and eight copies turned k x 14
  volleyTicks(39);
  ASSERT_EQ(fixture::liveThings(), 9);
  const things::Thing& first = things[1];
  // The first thing is in slot 1 and the copies in slots 2 to 9, turned by 0, 14 and so on up to
  // 98. Copy 0 is not turned, so two things fly the same path.
  for (int k = 0; k < 8; ++k) {
    const things::Thing& copy = things[2 + k];
    things::rotateVector(first.vx, first.vy, 14.0f * k);
    EXPECT_FLOAT_EQ(copy.vx, things::rotationResult.x) << k;
    EXPECT_FLOAT_EQ(copy.vy, things::rotationResult.y) << k;
    EXPECT_EQ(copy.lifeTimer, first.lifeTimer);
  }
  EXPECT_FLOAT_EQ(things[2].vx, first.vx);
  EXPECT_FLOAT_EQ(things[2].vy, first.vy);
}

TEST_F(ChainEmitter, AVolleyStopsWhenNoQuietSlotIsLeft) {
  levels::current.index = 0;
  // Slots 1 to 4074 are taken. Five more things fill 4075 to 4079, and the last 16 of the 4096
  // slots stay free for other uses.
  for (int s = 1; s < 4075; ++s) things[s].state = things::ThingState::normal;
  for (int s = 1; s < 4075; ++s) things::bindType(things[s], 0);
  volleyTicks(37);
  EXPECT_EQ(fixture::liveThings(), 4074 + 5) << "five of the eight fit before the reserve";
}

TEST_F(ChainEmitter, DirectionsAndPhasesOfTheLaterLevels) {
  levels::current.index = 5;
  volleyTicks(120);
  EXPECT_EQ(levels::chainEmitter.direction, -1);
  EXPECT_EQ(levels::chainEmitter.phaseCounter, 0);
  SetUp();
  levels::current.index = 7;
  volleyTicks(60);
  EXPECT_EQ(levels::chainEmitter.direction, 0);
  EXPECT_EQ(levels::chainEmitter.phaseCounter, 20);
  // The emitter is not reset in between, so this checks the state after 100 ticks in all.
  volleyTicks(40);
  EXPECT_EQ(levels::chainEmitter.direction, 1);
  SetUp();
  levels::current.index = 8;
  levels::chainEmitter.angle = 3.0f;
  volleyTicks(59);
  // Volleys in the first 59 ticks may have turned the angle, so it is put back to 3 just before
  // tick 60, where its sign flips.
  levels::chainEmitter.angle = 3.0f;
  volleyTicks(1);
  EXPECT_FLOAT_EQ(levels::chainEmitter.angle, -3.0f);
}

}  // namespace
