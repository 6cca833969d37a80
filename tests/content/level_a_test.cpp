// Level A of the built kiv.dat loaded and played headless by the engine itself: its files read without an
// error, its layers scroll and loop, its waves come in, its bosses hold the station and their deaths move
// the level on to the tally.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "frontend/flow.h"
#include "levels/catalogue.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/level_loader.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "levels/tile_animation.h"
#include "levels/timed_events.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/sprites.h"
#include "resources/system_images.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "support/test_env.h"
#include "things/circles.h"
#include "things/fixture.h"
#include "things/lifecycle.h"
#include "things/particles.h"
#include "things/thing.h"
#include "things/thing_def.h"
#include "things/update.h"

namespace {

const std::string kPackPath = std::string(KIV_BUILD_DIR) + "/kiv.dat";
constexpr int kLevelA = 0;
constexpr int kLayerCount = 4;  // deep space, debris, the station, the girders in front
constexpr int kStationLayer = 2;
constexpr int kEmptyTile = 93;
constexpr float kStageSpeed = 1.0f;
constexpr int kFirstWavesTicks = 900;
constexpr int kMaxTicksToABoss = 6000;
constexpr int kMaxTicksToTheTally = 1200;
constexpr float kFastForward = 6.0f;
constexpr float kTileSize = 40.0f;
constexpr int kHoldTicks = 120;
constexpr int kFirstShipType = 256;

int liveThings() {
  // isLive counts as 0 or 1, so the sum is the number of live slots.
  int n = 0;
  for (int i = 0; i < things::kMaxThings; ++i) n += things::isLive(i);
  return n;
}

// Things of the types the level script spawns (the ship's own things are types 256 and up).
int liveScriptThings() {
  int n = 0;
  for (int i = 0; i < things::kMaxThings; ++i) {
    // The same count without the ship's own things, which would otherwise make the field look busy
    // before any wave has come.
    n += things::isLive(i) && things::things[i].type < kFirstShipType;
  }
  return n;
}

// Row and fraction together give a position finer than a row: row 3 with 12.5 pixels is 3 * 40 +
// 12.5 = 132.5.
float scrolledPixels(const levels::Layer& layer) { return layer.currentRow * kTileSize + layer.rowFraction; }

bool allLayersActive() {
  // Looks only at the level's own four layers. The slots after them are expected to be inactive.
  for (int k = 0; k < kLayerCount; ++k) {
    if (levels::layers[k].active != levels::kActiveLayer) return false;
  }
  return true;
}

// One unpaused logic tick of a level, in the game's order (the ship itself stays put).
void logicTick() {
  levels::scrollLayers();
  levels::advanceTileAnimations();
  levels::runTimedEvents();
  levels::levelHousekeeping();
  things::updateThings();
  things::advanceCircles();
  things::advanceParticles();
  shell::countLogicTick();
}

// Runs ticks until done() holds or the budget is spent; false when it never held.
template <typename Done>
bool runUntil(int budget, Done done) {
  for (int t = 0; t < budget; ++t) {
    // Checked before the tick, so a condition that already holds costs no time. The check after
    // the loop covers the state left by the last tick.
    if (done()) return true;
    logicTick();
    // An engine message ends the run at once. The callers print lastMessage(), so the cause is
    // shown instead of a spent budget.
    if (!testenv::messages().empty()) return false;
  }
  return done();
}

// The slot number is tested first, because kNoSlot is not an index that isLive could be asked
// about.
bool bossNamed() { return things::bossThing != things::kNoSlot && things::isLive(things::bossThing); }

class LevelA : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testenv::fileExists(kPackPath)) << "build the content target first: " << kPackPath;
    // The world is global and shared between tests. It is reset before the settings, so that the
    // reset cannot undo them.
    fixture::resetWorld();
    settings::options.skill = 5;
    settings::options.gameMode = 0;
    settings::options.musicVolume = 0;
    shell::session.bossRushFlag = 0;
    // Clears the requested screen, so that a tally seen later must have been asked for by the
    // level played in this test.
    frontend::goTo(frontend::Screen::none);
    resources::openArchive(resources::archives.main, kPackPath.c_str(), true);
    resources::emptySpriteCatalogue();
    resources::loadSpriteCatalogue("data/sprite.dat", 0);
    // Counted before any level is loaded, so it covers the global sprites alone.
    resources::sprites.globalCount = resources::countSprites();
    resources::loadShipAndSystemImages();
    resources::loadDefinitionTables();
    ASSERT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
  }
  void TearDown() override {
    // The boss-run flag outlives the test object. One test sets it, and the others must start
    // without it.
    shell::session.bossRushFlag = 0;
    frontend::goTo(frontend::Screen::none);
    things::freeAllThings();
    levels::releaseLayerMaps();
    resources::releaseSystemImages();
    resources::releaseCatalogues();
  }

  void load() {
    levels::loadLevel(kLevelA);
    ASSERT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
  }

  // Kills the boss the gauge shows, as the ship's shots will.
  int killTheBoss() {
    int slot = things::bossThing;
    // The slot is used as an index below. ADD_FAILURE is used because ASSERT cannot leave a
    // function that returns a value.
    if (slot == things::kNoSlot) {
      ADD_FAILURE() << "no boss is named";
      return 0;
    }
    // Read before the kill, so the result names the boss whatever the slot holds afterwards.
    int type = things::things[slot].type;
    things::killThing(slot);
    return type;
  }

  testenv::WorkDir dir;
};

TEST_F(LevelA, LoadsThroughTheEngineReaders) {
  load();
  EXPECT_STREQ(levels::current.title, "Kestrel Orbital Yard");
  EXPECT_FLOAT_EQ(levels::scroll.speed, kStageSpeed) << "the station's row 0 sets the stage speed at load";
  std::set<int> depths;
  for (int k = 0; k < levels::kMaxLayers; ++k) {
    const levels::Layer& layer = levels::layers[k];
    // The comparison works both ways: the first four layers must be active and each later one must
    // not be.
    EXPECT_EQ(layer.active == levels::kActiveLayer, k < kLayerCount) << "layer " << k;
    if (k >= kLayerCount) continue;
    depths.insert(layer.nearDepth);
    // The ship is at depth 0, so a layer whose range takes in 0 would block it. A range from -10
    // to 10 would fail, one from 5 to 10 passes.
    EXPECT_FALSE(layer.farDepth <= 0 && layer.nearDepth >= 0)
        << "layer " << k << " would be solid for the ship";
    for (int cell = 0; cell < layer.rowCount * layer.width; ++cell) {
      const int tile = layer.tileMap[cell];
      if (tile == kEmptyTile) continue;
      ASSERT_LT(tile, resources::kMaxTiles);
      // The tile number leads to a record, and the record to the image now shown, so an animated
      // tile is checked through its current frame.
      ASSERT_NE(resources::tiles.images[resources::tiles.records[tile].currentImage], nullptr)
          << "layer " << k << " shows tile " << tile << " at cell " << cell;
    }
  }
  // The set drops equal values, so its size is four only if no two layers share a near depth.
  EXPECT_EQ(depths.size(), static_cast<size_t>(kLayerCount)) << "every layer scrolls at its own depth";
  int spawns = 0;
  for (int n = 1; n < levels::kScriptRecords; ++n) {
    const int32_t* r = levels::levelScriptTable[n];
    if (r[scr::opcode] != op::spawn) continue;
    ++spawns;
    const int type = r[scr::spawn::type];
    // A spawned thing first shows frame 0 of its action row, so that frame must exist and lead to
    // a loaded sprite.
    const int frame = resources::tables.thingActions[type][0];
    ASSERT_GT(frame, 0) << "record " << n << " spawns type " << type;
    const int slot = resources::tables.frames[frame][resources::frame::sprite];
    EXPECT_NE(resources::sprites.images[slot], nullptr) << "record " << n;
    // Slot 0 is the blank placeholder: only a thing that touches nothing may be invisible.
    if (resources::tables.thingTypes[type][tdef::collisionKind] != 0) {
      EXPECT_NE(slot, 0) << "record " << n << ": type " << type << " would show the placeholder";
    }
  }
  // Without this floor the checks above would also pass on a script that spawns nothing.
  EXPECT_GT(spawns, 20);
}

TEST_F(LevelA, ItsFirstWavesComeInWhileEveryLayerScrolls) {
  load();
  int mostLive = 0;
  std::set<int> types;
  for (int t = 0; t < kFirstWavesTicks; ++t) {
    logicTick();
    ASSERT_TRUE(testenv::messages().empty()) << "tick " << t << ": " << testenv::lastMessage();
    // The peak is kept because drones leave or die before the run ends, and a count at the end
    // could be too low.
    mostLive = std::max(mostLive, liveScriptThings());
    for (int i = 0; i < things::kMaxThings; ++i) {
      // Types are gathered over the whole run, since the waves need not be on screen together.
      if (things::isLive(i) && things::things[i].type < kFirstShipType) types.insert(things::things[i].type);
    }
  }
  EXPECT_TRUE(allLayersActive());
  EXPECT_GT(levels::layers[kStationLayer].currentRow, 10);
  EXPECT_GE(mostLive, 6) << "the first drone train is six drones";
  EXPECT_GE(types.size(), 3u) << "drones of two colours and their bullets by now";
  EXPECT_EQ(things::bossThing, things::kNoSlot);
}

TEST_F(LevelA, TheMidBossHoldsTheStationUntilItDies) {
  load();
  // Six times the stage speed brings the boss row within the tick budget. Speed and target are set
  // together, so both ask for the same pace.
  levels::scroll.speed = levels::scroll.target = kFastForward;
  ASSERT_TRUE(runUntil(kMaxTicksToABoss, bossNamed)) << testenv::lastMessage();
  const int crawler = things::things[things::bossThing].type;
  EXPECT_GE(things::things[things::bossThing].maxHp, 100.0f);
  // The boss is named before the script begins to wait for it, so the hold gets up to 200 more
  // ticks to set in.
  ASSERT_TRUE(runUntil(200, [] { return levels::scriptFlags.bossWait == 1; }));
  EXPECT_EQ(levels::scriptFlags.spawnSuppression, 1);
  EXPECT_FLOAT_EQ(levels::scroll.speed, 0.0f);
  const int stationRow = levels::layers[kStationLayer].currentRow;
  const float starsAt = scrolledPixels(levels::layers[0]);
  // The condition never holds, so this simply plays 120 ticks, or fewer if a message appears.
  runUntil(kHoldTicks, [] { return false; });
  EXPECT_EQ(levels::layers[kStationLayer].currentRow, stationRow) << "the station holds still";
  // Measured in pixels, because a slow layer may not pass a whole row in 120 ticks.
  EXPECT_NE(scrolledPixels(levels::layers[0]), starsAt) << "space keeps moving by its own scroll rate";
  EXPECT_TRUE(allLayersActive());

  // Taken just before the kill. The count must grow although the boss itself dies, so the kill has
  // to add more things than it removes.
  const int before = liveThings();
  EXPECT_EQ(killTheBoss(), crawler);
  EXPECT_EQ(levels::scriptFlags.bossWait, 0);
  EXPECT_EQ(levels::scriptFlags.spawnSuppression, 0);
  // The speed returns to the stage's own 1.0, not to the fast-forward value set at the start of
  // the test.
  EXPECT_FLOAT_EQ(levels::scroll.speed, kStageSpeed);
  EXPECT_EQ(levels::progress.endState, levels::LevelEnd::windDown) << "the Get Ready banner";
  EXPECT_GT(liveThings(), before) << "the wreck burns with explosion pieces and pickups";
  EXPECT_EQ(levels::levelScriptTable[record::bossMusic][scr::opcode], op::bossMusic);
  ASSERT_TRUE(runUntil(200, [] { return levels::progress.bannerCountdown <= levels::kBannerEnd; }));
  EXPECT_GT(levels::layers[kStationLayer].currentRow, stationRow) << "the station scrolls on";
}

TEST_F(LevelA, ABossRunFightsTheCrawlerAndTheWardenAndEndsInTheTally) {
  // Set after SetUp has cleared it and before the level loads, so the loader already sees a boss
  // run.
  shell::session.bossRushFlag = 1;
  load();
  // The condition is also a check made on every tick: while the script waits on a boss, no script
  // thing may be alive.
  ASSERT_TRUE(runUntil(kMaxTicksToABoss, [] {
    EXPECT_TRUE(levels::scriptFlags.bossWait == 0 || liveScriptThings() == 0)
        << "nothing spawns before the boss-run row";
    return bossNamed();
  })) << testenv::lastMessage();
  EXPECT_TRUE(allLayersActive()) << "the looping layers survive the run's high speed";
  const int crawler = killTheBoss();
  // A live boss is not enough, since it could still be the first one. The type must differ too, so
  // the wait ends only at the second boss.
  ASSERT_TRUE(runUntil(kMaxTicksToABoss, [crawler] {
    return bossNamed() && things::things[things::bossThing].type != crawler;
  })) << testenv::lastMessage();
  const int warden = killTheBoss();
  EXPECT_NE(warden, crawler);
  EXPECT_EQ(levels::scriptFlags.bossPhase, 1) << "the final boss is down";
  // SetUp requested no screen, so the tally can only come from the level running out after the
  // last boss.
  ASSERT_TRUE(runUntil(kMaxTicksToTheTally, [] {
    return frontend::requestedScreen() == frontend::Screen::stageTally;
  })) << "the level ends and the ship flies out to the tally";
  EXPECT_EQ(levels::progress.endState, levels::LevelEnd::cleared);
}

}  // namespace
