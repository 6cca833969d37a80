// The high-score screen and the initials entry: placing a game, sliding rows, browsing modes and skills,
// leaving; the alphabet cursor with its repeat, letter keys, button 2, "AAA" as "KIV"; single-level records.
#include "frontend/high_scores.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/initials.h"
#include "frontend/level_select.h"
#include "frontend/runs.h"
#include "menu_fixture.h"
#include "player/scoring.h"

namespace {

using frontend::initialsState;
using frontend::Screen;
using menutest::hold;
using menutest::release;

// The score table tests read the tables, set a score and run placeFinishedGame or recordLevelRun,
// which go through the initials entry when the score earns a place. That entry runs its own loop,
// so a Player object supplies the keys while the call lasts. Reading the tables again afterwards
// replaces the ones in memory, so the expectations check what was written to file. The Initials
// tests step the entry directly, one tick at a time, with initialsState as the shared state.
class HighScores : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    scores::readScoreTables();
    // View mode; the global flag could still be set from an earlier entry.
    frontend::highScoreState.entryMode = false;
    frontend::prepareHighScores();
  }
};

TEST_F(HighScores, AFreshTableShowsTenThousandDownToOneThousand) {
  // Index 0 holds 10000, index 4 holds 6000 and index 9 holds 1000; the tests below choose their
  // scores against these.
  for (int i = 0; i < scores::kShownPlaces; ++i) EXPECT_EQ(scores::scoreTable[i].score, 10000u - 1000u * i);
}

TEST_F(HighScores, RowsSlideInTwentyPixelsApartAtFivePerTick) {
  for (int i = 0; i < scores::kShownPlaces; ++i)
    EXPECT_EQ(frontend::highScoreState.rowOffsets[i], 280 + 20 * i);
  // 60 ticks at 5 pixels are 300: rows 0 and 1, from 280 and 300, have arrived at 0, while row 2,
  // from 320, still has 20 to go.
  for (int t = 0; t < 60; ++t) frontend::stepHighScores();
  for (int i = 0; i < scores::kShownPlaces; ++i)
    EXPECT_EQ(frontend::highScoreState.rowOffsets[i], std::max(0, 280 + 20 * i - 300)) << i;
  // 100 ticks cover 500 pixels, more than the tenth row's 460, so no row may run past 0.
  for (int t = 0; t < 40; ++t) frontend::stepHighScores();
  for (int i = 0; i < scores::kShownPlaces; ++i) EXPECT_EQ(frontend::highScoreState.rowOffsets[i], 0);
}

TEST_F(HighScores, DirectionsBrowseModesAndSkillsWithTheirOwnTables) {
  const struct {
    int key;
    int mode, skill;
    int nextMode, nextSkill;
  } cases[] = {{KEY_DOWN, 0, 3, 3, 3},  {KEY_DOWN, 6, 3, 0, 3},  {KEY_UP, 0, 3, 6, 3},  {KEY_UP, 3, 3, 0, 3},
               {KEY_RIGHT, 0, 6, 0, 3}, {KEY_RIGHT, 0, 4, 0, 5}, {KEY_LEFT, 0, 3, 0, 6}};
  for (const auto& c : cases) {
    // Clears the destination of the previous case, so that each key has to ask for the screen
    // itself.
    frontend::goTo(Screen::none);
    settings::options.gameMode = c.mode;
    settings::options.skill = c.skill;
    hold(c.key);
    frontend::stepHighScores();
    release(c.key);
    // Browsing changes the game's own mode and skill options, the same ones the set-up asks about.
    EXPECT_EQ(settings::options.gameMode, c.nextMode);
    EXPECT_EQ(settings::options.skill, c.nextSkill);
    EXPECT_EQ(scene.next(), Screen::highScores) << "entered again in view mode";
    char name[scores::kScoreFileNameSize];
    // The name is built from the new mode and skill, so the file's presence shows that the table
    // belonging to them was dealt with.
    scores::scoreFileName(name, sizeof name, c.nextSkill, c.nextMode, 0);
    EXPECT_TRUE(testenv::fileExists(name)) << name;
  }
}

TEST_F(HighScores, ConfirmingKeysAndTheMouseLeaveForTheTitle) {
  for (int code : {KEY_ENTER, KEY_ESC, KEY_Z}) {
    frontend::goTo(Screen::none);
    hold(code);
    frontend::stepHighScores();
    release(code);
    EXPECT_EQ(scene.next(), Screen::title) << code;
  }
  frontend::goTo(Screen::none);
  mouse_b = 1;
  frontend::stepHighScores();
  EXPECT_EQ(scene.next(), Screen::title);
}

TEST_F(HighScores, AGameBelowTheTenthPlaceIsSavedWithoutInitials) {
  // Below the lowest shown score of 1000, so there is no place and no initials are asked for.
  player::scoring.score = 500;
  EXPECT_EQ(frontend::placeFinishedGame(), scores::kNoPlace);
  scores::readScoreTables();
  EXPECT_EQ(scores::scoreTable[scores::kResultSlot].score, 500u);
}

TEST_F(HighScores, APlacedGameIsNamedWithTheTypedInitials) {
  scene.writeImageArchive();
  // Between the 6000 at index 4 and the 5000 at index 5, so the new entry takes index 5.
  player::scoring.score = 5500;
  shell::session.coursePosition = 2;
  int place;
  {
    // The block ends the Player's life right after the call, so its keys don't reach the checks
    // that follow.
    menutest::Player player({KEY_B});
    place = frontend::placeFinishedGame();
  }
  EXPECT_EQ(place, 5);
  scores::readScoreTables();
  EXPECT_STREQ(scores::scoreTable[5].initials, "BBB");
  EXPECT_EQ(scores::scoreTable[5].score, 5500u);
  // The stored level counts from 1: course position 2 becomes 3.
  EXPECT_EQ(scores::scoreTable[5].entryLevel, 3);
}

TEST_F(HighScores, TypingAAAStoresKIV) {
  scene.writeImageArchive();
  std::string typed;
  {
    menutest::Player player({KEY_A});
    typed = frontend::initialsEntry(1);
  }
  EXPECT_EQ(typed, "KIV");
}

class Initials : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    frontend::resetInitials();
    frontend::stepInitials();  // nothing held: the starting latch clears
  }
  static void ticks(int n) {
    for (int i = 0; i < n; ++i) frontend::stepInitials();
  }
};

TEST_F(Initials, HoldingRightMovesOnceThenEveryTwelveTicks) {
  hold(KEY_RIGHT);
  ticks(1);
  EXPECT_EQ(initialsState.cursor, 1);
  // Ticks 2 to 12 only wait; the thirteenth brings the second move, and from there one follows
  // every 12 ticks.
  ticks(11);
  EXPECT_EQ(initialsState.cursor, 1);
  ticks(1);
  EXPECT_EQ(initialsState.cursor, 2);
  ticks(12);
  EXPECT_EQ(initialsState.cursor, 3);
  release(KEY_RIGHT);
  hold(KEY_LEFT);
  // 48 ticks give four moves, from 3 through 2, 1 and 0 to 37, so the alphabet has 38 characters.
  ticks(12 * 4);
  EXPECT_EQ(initialsState.cursor, 37) << "0 wraps to the last character";
}

TEST_F(Initials, FireTypesTheCursorsCharacterOncePerPress) {
  initialsState.cursor = 36;  // "!"
  hold(KEY_Z);
  ticks(5);
  EXPECT_STREQ(initialsState.typed, "!");
  release(KEY_Z);
  // One tick with Fire up ends the press; without it the second hold would type nothing.
  ticks(1);
  hold(KEY_Z);
  ticks(1);
  EXPECT_STREQ(initialsState.typed, "!!");
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(Initials, LetterKeysTypeAndMoveTheCursor) {
  hold(KEY_Q);
  ticks(3);
  EXPECT_STREQ(initialsState.typed, "Q");
  // The letters lie at the start of the alphabet in the order of their key codes, so Q is
  // character 16.
  EXPECT_EQ(initialsState.cursor, KEY_Q - KEY_A);
  release(KEY_Q);
  ticks(1);
  hold(KEY_Y);
  ticks(1);
  EXPECT_STREQ(initialsState.typed, "QY");
}

TEST_F(Initials, ButtonTwoClearsOnlyTypedInitials) {
  // Button 2 is looked up through the bindings, so the test ties it to a key of its own choosing.
  settings::options.keyBindings[input::control::reflectShield] = KEY_SPACE;
  hold(KEY_SPACE);
  ticks(1);
  EXPECT_TRUE(menutest::playedSounds().empty()) << "nothing typed yet: nothing happens";
  release(KEY_SPACE);
  hold(KEY_D);
  ticks(1);
  release(KEY_D);
  ticks(1);
  // Moved away from the start, so the 0 expected below shows that clearing also resets the cursor.
  initialsState.cursor = 9;
  hold(KEY_SPACE);
  ticks(1);
  EXPECT_STREQ(initialsState.typed, "");
  EXPECT_EQ(initialsState.count, 0);
  EXPECT_EQ(initialsState.cursor, 0);
}

TEST_F(Initials, StripsScrollAndWrap) {
  initialsState.stripA = 284.5f;
  initialsState.stripB = 0.1f;
  // The expected values fit a strip length of 285: 284.5 + 0.6 passes the end and gives 0.1, and
  // 0.1 - 0.16 falls below 0 and gives 284.94. The strips run in opposite directions.
  ticks(1);
  EXPECT_NEAR(initialsState.stripA, 0.1f, 1e-3);
  EXPECT_NEAR(initialsState.stripB, 284.94f, 1e-3);
}

TEST(InitialsText, PlaceLinesAndTheStoredInitials) {
  const struct {
    int place;
    const char* line;
  } cases[] = {{1, "You got 1st place"}, {2, "You got 2nd place"},   {3, "You got 3rd place"},
               {4, "You got 4th place"}, {10, "You got 10th place"}, {-1, "Got the highscore!"}};
  char line[48];
  for (const auto& c : cases) {
    // Place -1 stands for a record without a rank and gets its own wording; the other numbers take
    // st, nd, rd or th.
    frontend::placeLine(line, sizeof line, c.place);
    EXPECT_STREQ(line, c.line);
  }
  // Arrays rather than literals, because finishInitials rewrites the text in place.
  char aaa[] = "AAA";
  char aab[] = "AAB";
  frontend::finishInitials(aaa);
  frontend::finishInitials(aab);
  EXPECT_STREQ(aaa, "KIV");
  EXPECT_STREQ(aab, "AAB");
}

class LevelRecords : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override { scores::readScoreTables(); }
};

TEST_F(LevelRecords, ATiedScoreReplacesTheRecord) {
  scene.writeImageArchive();
  shell::session.coursePosition = 2;
  // Equal to the score a fresh level table holds, so this is the exact boundary at which a run
  // counts as a record.
  player::scoring.score = 10000;
  bool record;
  {
    menutest::Player player({KEY_B});
    record = frontend::recordLevelRun();
  }
  EXPECT_TRUE(record);
  scores::readScoreTables();
  EXPECT_STREQ(scores::levelTable[2].initials, "BBB");
}

TEST_F(LevelRecords, ALowerScoreIsSavedWithoutInitials) {
  shell::session.coursePosition = 9;
  // One point under the fresh record: the call returns false, and no Player is needed because no
  // initials are asked for.
  player::scoring.score = 9999;
  EXPECT_FALSE(frontend::recordLevelRun());
  EXPECT_TRUE(testenv::fileExists("kivhi3_0_0.dat"));
}

TEST_F(LevelRecords, TheBossRunUsesItsOwnEntryAndEndsTheRush) {
  scene.writeImageArchive();
  shell::session.bossRushFlag = 1;
  // A position other than the BOSS entry, so that a score filed under the current level would show
  // up in level 5, which must keep its 10000.
  shell::session.coursePosition = 5;
  player::scoring.score = 20000;
  {
    menutest::Player player({KEY_C});
    frontend::recordLevelRun();
  }
  EXPECT_EQ(shell::session.bossRushFlag, 0);
  EXPECT_EQ(scores::levelTable[scores::kBossRunEntry].score, 20000u);
  EXPECT_EQ(scores::levelTable[5].score, 10000u);
}

}  // namespace
