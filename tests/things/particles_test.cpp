// Shrapnel particles: counts by the explosions setting, colour cycling, the fixed-point step, a full table.
#include "things/particles.h"

#include <gtest/gtest.h>

#include <utility>

#include "resources/tables.h"
#include "settings/settings.h"
#include "things/fixture.h"
#include "things/shrapnel_def.h"

namespace {

using things::particles;

constexpr int kRow = 5;

// Fills only the columns named here; the rest of the row keeps what resetWorld left, and callers
// write further columns through the returned pointer. The exact counts below also need the
// particle table emptied between cases.
int32_t* world(int count) {
  fixture::resetWorld();
  int32_t* s = resources::tables.shrapnel[kRow];
  s[sdef::xRange] = s[sdef::yRange] = s[sdef::zRange] = 4;
  s[sdef::lifeRange] = 10;
  s[sdef::lifeBase] = 20;
  s[sdef::count] = count;
  return s;
}

// Scans the whole table rather than stopping at the scan limit; a slot counts as live by its shape
// alone.
int liveParticles() {
  int n = 0;
  for (const things::Particle& p : particles) n += p.shape != things::kFreeParticle ? 1 : 0;
  return n;
}

TEST(BurstShrapnel, CountsScaleWithTheExplosionsSetting) {
  // Setting 2 fits a factor of 0.9: 10 gives 9, and 15 gives 13.5, which ends as 14.
  struct Case {
    int count, setting, expected;
  } cases[] = {{10, 0, 0},  {10, 1, 3},  {10, 2, 9},  {10, 3, 11},
               {10, 4, 13}, {10, 5, 15}, {15, 2, 14}, {0, 5, 0}};
  for (const Case& c : cases) {
    world(c.count);
    settings::options.explosions = c.setting;
    things::shrapnelFactor = things::shrapnelFactorFor(c.setting);
    things::burstShrapnel(100, 100, 0, kRow, 0);
    EXPECT_EQ(liveParticles(), c.expected) << c.count << " at setting " << c.setting;
  }
}

TEST(BurstShrapnel, ColourPeriodsAndChainedRows) {
  int32_t* s = world(20);
  s[sdef::cyclePeriod] = 888;
  s[sdef::next] = kRow + 1;
  resources::tables.shrapnel[kRow + 1][sdef::count] = 3;
  resources::tables.shrapnel[kRow + 1][sdef::xRange] = 1;
  resources::tables.shrapnel[kRow + 1][sdef::yRange] = 1;
  resources::tables.shrapnel[kRow + 1][sdef::zRange] = 1;
  resources::tables.shrapnel[kRow + 1][sdef::next] = kRow;  // back to the first row: the burst still ends
  things::burstShrapnel(100, 100, 0, kRow, 0);
  // The first row alone makes 18, so a higher count shows that the chained row fired too.
  EXPECT_GT(liveParticles(), 18);
  // Slots 0 to 17 came from the first row. The chained row has no period set, so its particles
  // would fail the range check.
  for (int i = 0; i < 18; ++i) {  // 20 at the Normal setting make 18
    EXPECT_GE(particles[i].cyclePeriod, 4);
    EXPECT_LE(particles[i].cyclePeriod, 19);
  }
  world(1);
  things::burstShrapnel(0, 0, 0, kRow, 0);
  EXPECT_EQ(particles[0].cyclePeriod, -1);
  int step = particles[0].colourStep;
  for (int t = 0; t < 15; ++t) things::advanceParticles();
  EXPECT_EQ(particles[0].colourStep, step) << "a period of -1 never changes colour";
}

TEST(AdvanceParticles, FixedPointStepGravityAndLife) {
  world(0);
  things::Particle& p = particles[3];
  p = things::Particle{};
  p.shape = 2;
  p.x = 10 * things::kFixedOne;
  p.vx = things::kFixedOne + things::kFixedOne / 2;
  p.vz = 0;
  p.gravity = things::kFixedOne / 4;
  p.cyclePeriod = 2;
  p.lifeLeft = 3;
  things::advanceParticles();
  things::advanceParticles();
  EXPECT_EQ(p.x, 13 * things::kFixedOne);
  // The position moves before gravity changes the speed: z goes 0, then -1/4, while vz goes -1/4,
  // then -1/2. The other order would leave z at -3/4.
  EXPECT_EQ(p.z, -things::kFixedOne / 4);
  EXPECT_EQ(p.vz, -things::kFixedOne / 2);
  EXPECT_EQ(p.colourStep, 1);
  // The life of 3 runs out on this third step, which frees the slot.
  things::advanceParticles();
  EXPECT_EQ(p.shape, things::kFreeParticle);
}

TEST(AdvanceParticles, OnlyTheScanLimitIsVisited) {
  world(0);
  particles[20] = things::Particle{};
  particles[20].shape = 1;
  particles[20].lifeLeft = 5;
  things::tableScan.particleLimit = 16;
  things::advanceParticles();
  EXPECT_EQ(particles[20].lifeLeft, 5);
}

TEST(BurstShrapnel, AFullTableEndsTheBurst) {
  world(10);
  for (int i = 0; i < things::kMaxParticles - 4; ++i) particles[i].shape = 1;
  // The row asks for 9 at the Normal setting and 4 slots are free, so the burst must stop early.
  things::burstShrapnel(0, 0, 0, kRow, 0);
  EXPECT_EQ(liveParticles(), things::kMaxParticles);
}

}  // namespace
