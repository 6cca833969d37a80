// Explosions: pieces and spreads, placement on a thing, delays and following rows, thinning, mode speed-ups
// and pickups.
#include "things/explosions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "levels/housekeeping.h"
#include "levels/timed_events.h"
#include "player/play_def.h"
#include "render/present.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "things/explosion_def.h"
#include "things/fixture.h"
#include "things/particles.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

constexpr int kPiece = 7;
constexpr int kHost = 3;
constexpr int kRow = 10;

// Builds row kRow from pairs of column and value, on top of a fresh world. A column that is not
// listed keeps its reset value.
int32_t* world(std::vector<std::pair<int, int>> cells) {
  fixture::resetWorld();
  fixture::defineFrame(1, 8, 8);
  fixture::defineFrame(2, 20, 10);
  fixture::defineType(kPiece, 1);
  // The host's 20 x 10 frame differs from the piece's 8 x 8, so centring on the host and centring
  // the piece can be told apart.
  fixture::defineType(kHost, 2);
  int32_t* a = resources::tables.explosions[kRow];
  a[xdef::type] = kPiece;
  for (auto [c, v] : cells) a[c] = v;
  return a;
}

// A row makes one piece more than its column says, so 4 gives 5 and -1 gives none. With the bonus
// on, a factor of 2 adds 4 pieces and 6 adds 12, while 0 and -6 add nothing.
TEST(SpawnExplosion, PieceCountsFollowTheShrapnelBonus) {
  struct Case {
    int pieces, bonus, factor, expected;
  } cases[] = {{4, 0, 6, 5},  {4, 1, 6, 17}, {4, 1, 2, 9}, {4, 1, 0, 5},
               {4, 1, -6, 5}, {-1, 0, 0, 0}, {-9, 1, 2, 1}};
  for (const Case& c : cases) {
    world({{xdef::pieces, c.pieces}, {xdef::shrapnelBonus, c.bonus}});
    things::shrapnelFactor = c.factor;
    things::spawnExplosion(100, 100, 0, kRow, 0);
    EXPECT_EQ(fixture::liveThings(), c.expected)
        << c.pieces << " bonus " << c.bonus << " factor " << c.factor;
  }
}

// Velocity cells are in tenths, so vx 10 is 1.0. A draw mod 6 runs from 0 to 5, which shifts each
// velocity by -1 to +1.5.
TEST(SpawnExplosion, LudicrousSpreadMovesEachVelocityByItsOwnDraws) {
  world({{xdef::pieces, 1}, {xdef::shrapnelBonus, 1}, {xdef::vx, 10}});
  things::shrapnelFactor = 6;
  things::spawnExplosion(100, 100, 0, kRow, 0);
  // Draws 1, 2 for the first piece, 3, 4 for the second: v - 1 + (r mod 6) x 0.5.
  EXPECT_FLOAT_EQ(things[1].vx, 1.0f - 1 + 0.5f);
  EXPECT_FLOAT_EQ(things[1].vy, -1 + 1.0f);
  EXPECT_FLOAT_EQ(things[2].vx, 1.0f - 1 + 1.5f);
  EXPECT_FLOAT_EQ(things[2].vy, -1 + 2.0f);
}

// The first two draws, 1 and 2, move the piece to 101 and 98. A turn step of 64 is a quarter of a
// 256-step circle, and ay is in thousandths, so 20 becomes 0.02.
TEST(SpawnExplosion, SpreadsTurnsAndPieceSettings) {
  world({{xdef::pieces, 1},
         {xdef::xSpread, -5},
         {xdef::ySpread, -5},
         {xdef::vx, 10},
         {xdef::turnStep, 64},
         {xdef::ay, 20},
         {xdef::hpOrSound, 7},
         {xdef::lifeOrGroup, -3},
         {xdef::angle, 888},
         {xdef::circleOrShake, -9}});
  things::spawnExplosion(100, 100, 4, kRow, 0);
  const Thing& a = things[1];
  const Thing& b = things[2];
  EXPECT_FLOAT_EQ(a.x, 101.0f) << "column 3 adds r mod n whatever its sign";
  EXPECT_FLOAT_EQ(a.y, 98.0f) << "a negative column 4 subtracts";
  EXPECT_FLOAT_EQ(a.z, 4.0f);
  EXPECT_FLOAT_EQ(a.vx, 1.0f);
  EXPECT_NEAR(b.vx, 0.0f, 1e-6);
  EXPECT_NEAR(b.vy, 1.0f, 1e-6) << "the second piece is turned a quarter";
  EXPECT_FLOAT_EQ(a.ay, 0.02f);
  EXPECT_FLOAT_EQ(a.hp, 7.0f);
  EXPECT_FLOAT_EQ(a.maxHp, 0.25f);
  // The cell's sign picks its meaning: -3 puts the piece in group 3. In the same way, -9 in
  // circleOrShake sets a screen shake of 9.
  EXPECT_EQ(a.group, 3);
  EXPECT_FLOAT_EQ(a.angle, 3.0f);
  EXPECT_FLOAT_EQ(levels::screenShake.amplitude, 9.0f);
}

// The counts before thinning are 7 + 1 = 8 and 8 + 1 = 9, which leave 2 and 6.
TEST(SpawnExplosion, ThinningKeepsOnePieceInFourAtMedium) {
  world({{xdef::pieces, 7}, {xdef::frameSpread, -1}});
  settings::options.skill = 3;
  things::spawnExplosion(100, 100, 0, kRow, 0);
  EXPECT_EQ(fixture::liveThings(), 2);
  world({{xdef::pieces, 8}, {xdef::frameSpread, -1}});
  settings::options.skill = 4;
  things::spawnExplosion(100, 100, 0, kRow, 0);
  EXPECT_EQ(fixture::liveThings(), 6) << "two in three at Advanced";
}

// A piece at speed 1.0 is sped up 1.55 times and one at 2.0 only 1.4 times, reaching 2.8.
TEST(SpawnExplosion, DeathModeSpeedsPiecesUpLessWhenTheyAreFast) {
  const std::pair<int, float> cases[] = {{10, 1.55f}, {20, 1.4f}};
  for (auto [vy, factor] : cases) {
    world({{xdef::frameSpread, -1}, {xdef::vy, vy}});
    settings::options.gameMode = 6;
    things::spawnExplosion(100, 100, 0, kRow, 0);
    EXPECT_FLOAT_EQ(things[1].vy, vy * 0.1f * factor);
  }
}

// Two pieces plus one give three pickups, which stay live in modes 0 and 3 and are gone at once in
// 5 and 6.
TEST(SpawnExplosion, PickupsFallInMostModesVanishInChainAndAreCollectedInDeath) {
  struct Case {
    int mode;
    int live;
  } cases[] = {{0, 3}, {3, 3}, {5, 0}, {6, 0}};
  for (const Case& c : cases) {
    world({{xdef::pieces, 2}, {xdef::vz, 30}});
    settings::options.gameMode = c.mode;
    int32_t* row = resources::tables.playerParameters[pdef::shotTypesRow];
    // This entry is what makes the row's pieces pickups. Their fall, top speed and trigger then
    // come from the cells below, with the fall in hundredths and the speed in tenths.
    row[pdef::pickupType2] = kPiece;
    row[pdef::pickupFall] = 5;
    row[pdef::pickupMaxSpeed] = 20;
    row[pdef::pickupTriggerMove] = 44;
    row[pdef::pickupTriggerSize] = 12;
    things::spawnExplosion(100, 100, 9, kRow, 0);
    // Stops the test on a wrong count, before the loop reads slots that may hold no pickup.
    ASSERT_EQ(fixture::liveThings(), c.live) << "mode " << c.mode;
    for (int j = 0; j < c.live; ++j) {
      const Thing& t = things[1 + j];
      EXPECT_FLOAT_EQ(t.vy, 0.1f * j);
      // The row starts at z 9, but pickups are put back to 0.
      EXPECT_FLOAT_EQ(t.z, 0.0f);
      EXPECT_FLOAT_EQ(t.vz, 3.0f);
      EXPECT_FLOAT_EQ(t.ay, 0.05f);
      EXPECT_FLOAT_EQ(t.maxSpeed, 2.0f);
      EXPECT_EQ(t.triggerMove, 44);
      EXPECT_EQ(t.triggerSize, c.mode == 3 ? 24 : 12);
    }
  }
}

// 888 centres the piece on the host, and as a z it gives 0 instead of the host's 5. Plain numbers
// count from the host's corner, or from its right edge when flipped: 100 + 20 - 8 - 3 = 109. 999
// lands 1 and 2 pixels in, matching the first two random draws.
TEST(StartExplosion, PlacesTheRowOnTheThing) {
  struct Case {
    int x, y, z, flip;
    int expectedX, expectedY, expectedZ;
  } cases[] = {
      {888, 888, 888, 0, 100 + 10 - 4, 50 + 5 - 4, 0},
      {3, 2, 4, 0, 103, 52, 9},
      {3, 2, 4, 1, 100 + 20 - 8 - 3, 52, 9},
      {999, 999, 888, 0, 100 + 1 - 4, 50 + 2 - 4, 0},
  };
  for (const Case& c : cases) {
    world({{xdef::x, c.x}, {xdef::y, c.y}, {xdef::z, c.z}});
    int host = fixture::spawn(kHost, 100, 50);
    things[host].z = 5.0f;
    things[host].flip = c.flip;
    things::startExplosion(host, kRow);
    const Thing& piece = things[2];
    EXPECT_FLOAT_EQ(piece.x, c.expectedX) << c.x << "," << c.y << " flip " << c.flip;
    EXPECT_FLOAT_EQ(piece.y, c.expectedY) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(piece.z, c.expectedZ) << c.x << "," << c.y;
  }
}

// Rows 10 and 11 name each other as next, which would never end. The run stops after 256 rows of
// one piece each, and the host makes up the extra 1.
TEST(StartExplosion, ChainedRowsAndCyclesEnd) {
  world({{xdef::next, 11}});
  resources::tables.explosions[11][xdef::type] = kPiece;
  resources::tables.explosions[11][xdef::next] = kRow;
  int host = fixture::spawn(kHost, 100, 50);
  things::startExplosion(host, kRow);
  EXPECT_EQ(fixture::liveThings(), 1 + 256);
}

// With follow set, the waiting event remembers the slot and works out the position when it is due.
// Without it, the position is fixed when the explosion starts.
TEST(StartExplosion, DelayedRowsWaitAndFollowingRowsExplodeOnWhateverHoldsTheSlot) {
  world({{xdef::x, 888}, {xdef::y, 888}, {xdef::delay, 2}, {xdef::follow, 1}});
  int host = fixture::spawn(kHost, 100, 50);
  things::startExplosion(host, kRow);
  EXPECT_EQ(fixture::liveThings(), 1);
  EXPECT_EQ(levels::timedEvents[0].value, 910);
  EXPECT_EQ(levels::timedEvents[0].marker, host);
  // Moved while the event waits, so the piece's x tells which of the two positions was used.
  things[host].x = 200.0f;
  levels::runTimedEvents();
  levels::runTimedEvents();
  ASSERT_EQ(fixture::liveThings(), 2);
  EXPECT_FLOAT_EQ(things[2].x, 200 + 10 - 4) << "at the thing's position when due";
  things::startExplosion(host, kRow);
  things[host].state = things::ThingState::free;
  levels::runTimedEvents();
  levels::runTimedEvents();
  // The one live thing is the piece from the first explosion, as the host's slot was freed by
  // hand.
  EXPECT_EQ(fixture::liveThings(), 1) << "nothing when the slot is free by then";
  resources::tables.explosions[kRow][xdef::follow] = 0;
  things[host].state = things::ThingState::normal;
  things::startExplosion(host, kRow);
  // A marker of -1 ties the event to no slot, so it carries the host's centre, 200 + 10 - 4 = 206,
  // itself.
  EXPECT_EQ(levels::timedEvents[0].marker, -1);
  EXPECT_EQ(levels::timedEvents[0].x, 200 + 10 - 4);
}

}  // namespace
