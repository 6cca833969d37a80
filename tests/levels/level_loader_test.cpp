// Loading a level: catalogue, file order, resets, the level-3 fix-up, layers that exist, boss rush, errors.
#include "levels/level_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/catalogue.h"
#include "levels/chain_emitter.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/ship.h"
#include "resources/archive.h"
#include "resources/sprites.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "support/test_env.h"
#include "things/fixture.h"
#include "things/particles.h"
#include "things/thing.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The files every level load reads, for the level folder "level" + letter.
Entries levelFiles(char letter, const std::string& description) {
  // The letter has to match the index later given to loadLevel, since index 0 is folder levelA and
  // index 25 is levelZ.
  std::string x = std::string("level") + letter;
  std::vector<fixture::MapRow> rows(40, {"!!", 0});
  // Naming record 5 in map 0's first row lets a test see whether scripts run during the load. Map
  // 2 gets its own rows with script byte 0, so it adds no script run of its own.
  rows[0].scriptByte = 5;
  // The order matters to AMissingDescriptionIsArchiveError200, which erases the entry at index 9,
  // the description. A file inserted above it would make that test remove sound.dat instead.
  Entries files = {
      {"sidebar_tech6.png", fixture::png(60, 300)},
      {"sidebar_tech3.png", fixture::png(60, 300)},
      {"sidebar_menu2.png", fixture::png(60, 300)},
      {"pal01.png", fixture::png(4, 4)},
      {"main.act", ""},
      {"play.act", ""},
      {"play.def", ""},
      {"rand.dat", "11]22]33]"},
      {"sound.dat", ""},
      {x + "desc.dat", description},
      {x + "spr.dat", ""},
      {x + "tile.dat", ""},
      // Record 5 (row 0 of map 0) sets the scroll speed; record 37 has column 9 = 5.
      {x + "scr.dat", fixture::defText({{}, {},
                                        {}, {},
                                        {}, {op::scrollSpeed, 12},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {},
                                        {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}})},
      {x + "map0.dat", fixture::mapFile(0, 0, 0, 0, 40, 2, 0, rows)},
      {x + "map2.dat", fixture::mapFile(0, 0, 64, 0, 40, 2, 0, std::vector<fixture::MapRow>(40, {"!!", 0}))},
  };
  return files;
}

// The archive must be written before it is opened. A test may call this again to swap in other
// contents, as the title test does for each of its cases.
void openArchiveWith(const Entries& files) {
  testenv::writeArchive("kiv.dat", files);
  resources::openMainArchive();
}

class LevelLoader : public ::testing::Test {
 protected:
  // The game state is global and outlives the fixture object, so each test starts by resetting it.
  // Skill 4 is the number behind the power gauge values expected below, such as 4 * 200 = 800.
  void SetUp() override {
    fixture::resetWorld();
    shell::session.bossRushFlag = 0;
    settings::options.gameMode = 0;
    settings::options.skill = 4;
    resources::sprites.globalCount = 0;
  }
  // As a member it is built before SetUp and destroyed after the test body, so archives written by
  // a test fall within its lifetime.
  testenv::WorkDir dir;
};

TEST_F(LevelLoader, LoadsTheLevelInTheStatedOrder) {
  openArchiveWith(levelFiles('D', "Crystal Gate[01,]"));
  // Leftovers from an earlier level: a live thing, a used particle, a queued event, a moved random
  // cursor and a running tick counter. Without them the reset checks below would pass even if the
  // load cleared nothing.
  things::things[7].state = things::ThingState::normal;
  things::particles[3].shape = 2;
  levels::addTimedEvent(5, 1, 0);
  shell::nextRandomValue(shell::kFirstCursor);
  shell::clock.logicTickCounter = 99;
  levels::loadLevel(3);
  EXPECT_EQ(levels::current.index, 3);
  EXPECT_STREQ(levels::current.title, "Crystal Gate");
  // The script file holds 5 in this cell, so 120 shows that the fix-up is applied after the script
  // has been read; the other order would leave the 5.
  EXPECT_EQ(levels::levelScriptTable[37][9], 120) << "level 3's script fix-up";
  // The archive holds map files for layers 0 and 2 alone. A missing map leaves its layer inactive
  // and the load goes on, whereas a missing description ends the program.
  for (int k = 0; k < levels::kMaxLayers; ++k) {
    bool active = levels::layers[k].active == levels::kActiveLayer;
    EXPECT_EQ(active, k == 0 || k == 2) << "layer " << k;
  }
  // Record 5 holds speed code 12, which is 1.2, and level 3 multiplies a speed set at once by
  // 1.05, giving 1.26.
  EXPECT_FLOAT_EQ(levels::scroll.speed, 1.2f * 1.05f) << "row 0's script ran while the map loaded";
  EXPECT_FALSE(things::isLive(7));
  EXPECT_EQ(things::particles[3].shape, things::kFreeParticle);
  EXPECT_EQ(levels::firstFreeTimedEvent(), 0);
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 0);
  // Entries count from 0, so entry 1 is the second number in rand.dat.
  EXPECT_EQ(shell::randomTable.entries[1], 22);
  EXPECT_EQ(shell::clock.logicTickCounter, 0u);
  EXPECT_EQ(levels::progress.bannerCountdown, levels::kBannerStart);
  EXPECT_EQ(levels::progress.tickCounter, 0);
  EXPECT_EQ(things::tableScan.thingLimit, 4095);
  EXPECT_EQ(things::tableScan.particleLimit, 2047);
  EXPECT_FLOAT_EQ(levels::current.shotSpreadAngle, 0.75f);
  EXPECT_FLOAT_EQ(player::ship.x, 188.0f);
  EXPECT_FLOAT_EQ(player::ship.y, 256.0f);
  EXPECT_EQ(player::scoring.powerGauge, 4 * 100 + 400);
  EXPECT_EQ(levels::scriptFlags.bossWait, 0);
  EXPECT_EQ(shell::loopFlags.drawOrderDirty, 1);
  EXPECT_EQ(shell::clock.installedTickRate, 60);
  for (int slot = 0; slot < resources::kMaxSprites; ++slot) EXPECT_EQ(resources::sprites.ids[slot], -1);
}

TEST_F(LevelLoader, ABossRushStartsScrollingAt64AndWaitsForItsBoss) {
  openArchiveWith(levelFiles('A', "A"));
  shell::session.bossRushFlag = 1;
  player::scoring.powerGauge = 77;
  levels::loadLevel(0);
  // Record 5 in row 0 would give 1.2 here, but a scroll speed record changes nothing while
  // bossWait is set, so the boss rush speed of 64 stands.
  EXPECT_FLOAT_EQ(levels::scroll.speed, 64.0f);
  EXPECT_FLOAT_EQ(levels::scroll.target, 64.0f);
  EXPECT_EQ(levels::scriptFlags.bossWait, 1);
  EXPECT_EQ(levels::scriptFlags.spawnSuppression, 1);
  EXPECT_EQ(player::scoring.powerGauge, 4 * 200);
  // The flag is a global that other tests in the program also read, so it is put back rather than
  // left for the next SetUp.
  shell::session.bossRushFlag = 0;
}

TEST_F(LevelLoader, ThePowerGaugeStartsByModeAndLevel) {
  struct Case {
    char letter;
    int index, mode, rush, gauge;
  } cases[] = {{'A', 0, 0, 0, 800}, {'K', 10, 0, 0, 1200}, {'A', 0, 5, 0, 0}, {'K', 10, 0, 1, 77}};
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, not once per case, so the loop repeats it. It must
    // come before the mode and rush flag are assigned, because it sets both to 0.
    SetUp();
    openArchiveWith(levelFiles(c.letter, "T"));
    settings::options.gameMode = c.mode;
    shell::session.bossRushFlag = c.rush;
    // A marker value that shows whether the load wrote the gauge. It survives in the last case, a
    // boss rush at index 10; a boss rush at index 0 still sets the gauge, as the test above
    // checks.
    player::scoring.powerGauge = 77;
    levels::loadLevel(c.index);
    EXPECT_EQ(player::scoring.powerGauge, c.gauge) << "level " << c.index << " mode " << c.mode;
  }
  shell::session.bossRushFlag = 0;
}

TEST_F(LevelLoader, TitlesEndAtABracketAndHoldAtMost47Characters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Deep Core[02,]", "Deep Core"},
      {"No bracket\n", "No bracket\n"},
      {std::string(60, 'x'), std::string(47, 'x')},
  };
  for (const auto& [text, title] : cases) {
    openArchiveWith({{"levelAdesc.dat", text}});
    // The archive entry is found by its bare file name, although the path given here includes
    // folders.
    levels::readLevelTitle("level/levelA/levelAdesc.dat");
    EXPECT_EQ(std::string(levels::current.title), title);
  }
}

TEST_F(LevelLoader, IndexesOutside0To25AreError26) {
  openArchiveWith(levelFiles('A', "A"));
  // The two nearest values outside the valid range, one past the last level and one below the
  // first.
  for (int index : {26, -1}) {
    // The loader reports a bad index by ending the program with status 0, so the call runs inside
    // expectExit and the error shows in the message, not in the status.
    EXPECT_EQ(testenv::expectExit([&] { levels::loadLevel(index); }), 0);
    EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 26: Invalid level " + std::to_string(index) + "\n\n");
  }
}

TEST_F(LevelLoader, AMissingDescriptionIsArchiveError200) {
  Entries files = levelFiles('A', "A");
  files.erase(files.begin() + 9);
  openArchiveWith(files);
  EXPECT_EQ(testenv::expectExit([] { levels::loadLevel(0); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 200: Couldn't find file levelAdesc.dat\n\n");
}

TEST(LevelCatalogue, FoldersLabelsSpreadAnglesAndCourseOrders) {
  char folder[levels::kFolderNameSize];
  levels::levelFolderName(0, folder);
  EXPECT_STREQ(folder, "levelA");
  levels::levelFolderName(25, folder);
  EXPECT_STREQ(folder, "levelZ");
  EXPECT_STREQ(levels::levelLabel(4), "C");
  EXPECT_STREQ(levels::levelLabel(9), "EX2");
  EXPECT_STREQ(levels::levelLabel(10), "");
  EXPECT_STREQ(levels::sidebarPicturePath(8), "png/system/sidebar_kivship.png");
  EXPECT_STREQ(levels::sidebarPicturePath(17), "png/system/sidebar_menu2.png");
  const std::pair<int, float> angles[] = {{0, 1.4f}, {6, 0.65f}, {9, 0.4f}, {10, 0.5f}, {11, 1.0f}};
  for (auto [index, angle] : angles) EXPECT_FLOAT_EQ(levels::shotSpreadAngleFor(index), angle) << index;
  levels::setCourseOrder(1);
  // Course 1 changes the first four positions; positions 4 and 5 keep their own numbers, so level
  // 4 appears twice.
  EXPECT_EQ(std::vector<int>(levels::courseOrder, levels::courseOrder + 6),
            (std::vector<int>{1, 3, 4, 6, 4, 5}));
  levels::setCourseOrder(0);
  EXPECT_EQ(std::vector<int>(levels::courseOrder, levels::courseOrder + 6),
            (std::vector<int>{0, 2, 5, 7, 4, 5}));
  // Restores the plain order in which position n is level n. Position 2 held 5 under course 0, so
  // reading 2 proves the reset, which also keeps this global from affecting later tests.
  levels::resetCourseOrder();
  EXPECT_EQ(levels::courseOrder[2], 2);
  EXPECT_EQ(levels::courseOrder[15], 15);
}

}  // namespace
