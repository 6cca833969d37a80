// Tests of the kivhi score files and of placing games and single-level runs in their tables.
#include "scores/highscores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "settings/settings.h"
#include "shell/game_state.h"
#include "support/test_env.h"

namespace {

using scores::levelTable;
using scores::ScoreEntry;
using scores::scoreTable;

// Byte at which the level table starts. With the layout scoreFile() writes, a header of 4 bytes
// and 12 entries of 12, this is 148.
constexpr int kLevelTableOffset =
    scores::kScoreFileHeaderBytes + scores::kScoreTableSize * scores::kScoreEntryBytes;

// A score file built by hand from the layout: mark, keys, then 24 entries.
std::string scoreFile(const unsigned char keys[3], const ScoreEntry* score, const ScoreEntry* level) {
  std::string bytes = "@";
  for (int i = 0; i < 3; ++i) bytes += static_cast<char>(keys[i]);
  // One entry is 12 bytes: three initials, each followed by a filler, then skill, level and the
  // unscrambled score, low byte first. Each initial uses the key of its own position, skill the
  // first key and level the third. The sums wrap at 256: with the fixture's keys 7, 200 and 255,
  // "ABC" is stored as 72, 10 and 66.
  auto add = [&](const ScoreEntry& e) {
    for (int i = 0; i < 3; ++i) {
      bytes += static_cast<char>(e.initials[i] + keys[i]);
      bytes += 'x';
    }
    bytes += static_cast<char>(e.entrySkill + keys[0]);
    bytes += static_cast<char>(e.entryLevel + keys[2]);
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(e.score >> (8 * i));
  };
  for (int i = 0; i < scores::kScoreTableSize; ++i) add(score[i]);
  for (int i = 0; i < scores::kLevelTableSize; ++i) add(level[i]);
  return bytes;
}

// The parameters put level before skill, the reverse of ScoreEntry's fields, so take care when
// copying values across. snprintf cuts initials that are too long and ends them with a zero.
ScoreEntry entry(const char* initials, uint32_t score, int level, int skill = 5) {
  ScoreEntry e{score, skill, level, {}};
  std::snprintf(e.initials, sizeof e.initials, "%s", initials);
  return e;
}

class ScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings::defaultSettings();
    // These settings select kivhi5_3_0.dat. The stored entries hold skills 4 and 6, not the
    // current 5, so a reader that filled in the current skill would be caught.
    settings::options.skill = 5;
    settings::options.gameMode = 3;
    shell::session.course = 0;
    for (int i = 0; i < scores::kScoreTableSize; ++i) score_[i] = entry("ABC", 100u * i, i % 6, 4);
    for (int i = 0; i < scores::kLevelTableSize; ++i) level_[i] = entry("Z9!", 5000u + i, i, 6);
  }
  void TearDown() override { shell::session.course = 0; }
  std::string fixture() const { return scoreFile(keys_, score_, level_); }

  testenv::WorkDir dir_;
  unsigned char keys_[3] = {7, 200, 255};
  ScoreEntry score_[scores::kScoreTableSize];
  ScoreEntry level_[scores::kLevelTableSize];
};

void expectEntry(const ScoreEntry& actual, const ScoreEntry& expected) {
  EXPECT_STREQ(actual.initials, expected.initials);
  EXPECT_EQ(actual.score, expected.score);
  EXPECT_EQ(actual.entrySkill, expected.entrySkill);
  EXPECT_EQ(actual.entryLevel, expected.entryLevel);
}

TEST_F(ScoreFileTest, FreshInstallWritesDefaultsThatShowTenThousandDownToOneThousand) {
  settings::options.skill = 3;
  settings::options.gameMode = 0;
  scores::readScoreTables();
  std::string bytes = testenv::readText("kivhi3_0_0.dat");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(scores::kScoreFileBytes));
  EXPECT_EQ(bytes[0], '@');
  for (int k = 1; k <= 3; ++k) EXPECT_NE(bytes[k], 0);
  // Only the ten shown places are sorted. Slot 0 starts at 1000 and ends up with 10000, while the
  // 11000 in slot 10 stays put; sorting the whole table would bring it to the top.
  scores::sortScoreTable(scores::kShownPlaces);
  for (int i = 0; i < scores::kShownPlaces; ++i)
    expectEntry(scoreTable[i], entry("KIV", 10000u - 1000u * i, 1, 3));
  expectEntry(scoreTable[10], entry("KIV", 11000, 1, 3));
  expectEntry(scoreTable[11], entry("KIV", 10000, 1, 3));
  for (const ScoreEntry& e : levelTable) expectEntry(e, entry("KIV", 10000, 1, 3));
}

TEST_F(ScoreFileTest, ReadsEveryFieldOfAFileWrittenWithAnyKeys) {
  testenv::writeText("kivhi5_3_1.dat", fixture());
  shell::session.course = 1;
  scores::readScoreTables();
  for (int i = 0; i < scores::kScoreTableSize; ++i) expectEntry(scoreTable[i], score_[i]);
  for (int i = 0; i < scores::kLevelTableSize; ++i) expectEntry(levelTable[i], level_[i]);
}

TEST_F(ScoreFileTest, SavedFileDecodesByTheLayoutWithPrintableFillers) {
  for (int i = 0; i < scores::kScoreTableSize; ++i) scoreTable[i] = score_[i];
  for (int i = 0; i < scores::kLevelTableSize; ++i) levelTable[i] = level_[i];
  // All four bytes differ and the top bit is set, so a lost or swapped byte shows up. On disk the
  // score is 98 BA DC FE.
  scoreTable[2].score = 0xFEDCBA98u;
  shell::session.course = 1;
  scores::saveScoreTables();
  std::string bytes = testenv::readText("kivhi5_3_1.dat");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(scores::kScoreFileBytes));
  auto at = [&](int offset) { return static_cast<unsigned char>(bytes[offset]); };
  // The keys are taken from the file itself: they change from save to save, so the file cannot be
  // compared with a fixed string.
  const int k[3] = {at(1), at(2), at(3)};
  for (int i = 0; i < 24; ++i) {
    const ScoreEntry& e = i < 12 ? scoreTable[i] : levelTable[i - 12];
    int base = scores::kScoreFileHeaderBytes + i * scores::kScoreEntryBytes;
    for (int c = 0; c < 3; ++c) {
      // The mask undoes the wrap: a stored 10 with key 200 gives -190, and -190 & 0xFF is 66, the
      // letter B.
      EXPECT_EQ((at(base + 2 * c) - k[c]) & 0xFF, static_cast<unsigned char>(e.initials[c]));
      EXPECT_GE(at(base + 2 * c + 1), 33);
      EXPECT_LE(at(base + 2 * c + 1), 126);
    }
    EXPECT_EQ((at(base + 6) - k[0]) & 0xFF, e.entrySkill);
    EXPECT_EQ((at(base + 7) - k[2]) & 0xFF, e.entryLevel);
    uint32_t score =
        at(base + 8) | at(base + 9) << 8 | at(base + 10) << 16 | static_cast<uint32_t>(at(base + 11)) << 24;
    EXPECT_EQ(score, e.score);
  }
  EXPECT_FALSE(testenv::fileExists(testenv::temporarySibling("kivhi5_3_1.dat")));
}

TEST_F(ScoreFileTest, EachCombinationHasItsOwnFile) {
  scores::readScoreTables();
  // All combinations share one table in memory, and each read replaces it, so 777 can come back
  // only from the file of course 0.
  scoreTable[0].score = 777;
  scores::saveScoreTables();
  shell::session.course = 1;
  scores::readScoreTables();  // the other course: fresh defaults
  EXPECT_EQ(scoreTable[0].score, 1000u);
  shell::session.course = 0;
  scores::readScoreTables();
  EXPECT_EQ(scoreTable[0].score, 777u);
  EXPECT_TRUE(testenv::fileExists("kivhi5_3_0.dat"));
  EXPECT_TRUE(testenv::fileExists("kivhi5_3_1.dat"));
}

TEST_F(ScoreFileTest, MissingEmptyOrUnmarkedFilesAreReplacedByDefaults) {
  std::string unmarked = fixture();
  unmarked[0] = 'A';
  for (const std::string& content : {std::string("-"), std::string(), unmarked}) {
    SCOPED_TRACE(content.size());
    if (content == "-") {
      std::remove("kivhi5_3_0.dat");
    } else {
      testenv::writeText("kivhi5_3_0.dat", content);
    }
    scores::readScoreTables();
    expectEntry(scoreTable[0], entry("KIV", 1000, 1, 5));
    expectEntry(levelTable[4], entry("KIV", 10000, 1, 5));
    EXPECT_EQ(testenv::readText("kivhi5_3_0.dat").substr(0, 1), "@");
  }
}

TEST_F(ScoreFileTest, FileEndingInsideTheScoreTableIsFatalError2) {
  // An entry starts with three initials and three fillers, so entryStart + 7 ends right after the
  // skill byte, and kLevelTableOffset - 1 leaves the last score one byte short.
  const int entryStart = scores::kScoreFileHeaderBytes;
  // Cut: after the mark; after the keys; after an entry's skill byte; inside the last score.
  for (int length : {1, 4, entryStart + 7, kLevelTableOffset - 1}) {
    SCOPED_TRACE(length);
    testenv::writeText("kivhi5_3_0.dat", fixture().substr(0, length));
    int code = testenv::expectExit([] { scores::readScoreTables(); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 2: Sudden end of Highscore file!\n\n");
  }
}

TEST_F(ScoreFileTest, FileEndingInsideTheLevelTableKeepsWhatWasReadAndDefaultsTheRest) {
  level_[1].score = 0;  // a stored zero counts as no record
  // Three whole level entries are left. Entries 0 and 2 are kept, entry 1 is replaced because of
  // its zero score, and the rest get defaults without an error, unlike after a cut in the score
  // table.
  testenv::writeText("kivhi5_3_0.dat", fixture().substr(0, kLevelTableOffset + 3 * scores::kScoreEntryBytes));
  scores::readScoreTables();
  EXPECT_TRUE(testenv::messages().empty());
  expectEntry(scoreTable[11], score_[11]);
  expectEntry(levelTable[0], level_[0]);
  expectEntry(levelTable[1], entry("KIV", 10000, 1, 5));
  expectEntry(levelTable[2], level_[2]);
  for (int i = 3; i < scores::kLevelTableSize; ++i) expectEntry(levelTable[i], entry("KIV", 10000, 1, 5));
}

TEST_F(ScoreFileTest, UnwritableFileIsFatalError25) {
  mkdir("kivhi5_3_0.dat", 0700);  // a directory cannot be replaced by the file
  int code = testenv::expectExit([] { scores::saveScoreTables(); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 25: Unable to create highscore file\n\n");
}

TEST_F(ScoreFileTest, AFullDiskIsFatalError25AndKeepsTheOldFile) {
  const std::string old = fixture();
  testenv::writeText("kivhi5_3_0.dat", old);
  int code;
  {
    // The limit is half the file, 146 of 292 bytes, so the save fails midway. The block confines
    // the limit to the save.
    testenv::WriteLimit full(old.size() / 2);
    code = testenv::expectExit([] { scores::saveScoreTables(); });
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 25: Unable to create highscore file\n\n");
  EXPECT_EQ(testenv::readText("kivhi5_3_0.dat"), old);
  EXPECT_FALSE(testenv::fileExists(testenv::temporarySibling("kivhi5_3_0.dat")));
}

class PlacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings::defaultSettings();
    settings::options.skill = 4;
    shell::session.course = 0;
    scores::setDefaultScoreTables();
    scores::sortScoreTable(scores::kShownPlaces);  // 10000 .. 1000
  }
  testenv::WorkDir dir_;
};

TEST_F(PlacingTest, GameResultTakesItsPlaceOrDropsOutOfTheTopTen) {
  struct Case {
    uint32_t score;
    int place;
  };
  // A tie ranks below the score already there: 9000 lands on place 2, behind the default 9000 on
  // place 1, and 1000 finds ten scores at least as high and gets no place. 3000000000 comes first
  // only if scores compare as unsigned.
  const Case cases[] = {{3000000000u, 0},     {9500, 1}, {9000, 2}, {1001, 9}, {1000, scores::kNoPlace},
                        {0, scores::kNoPlace}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // Placing a result shifts the table, so each case starts from the defaults again.
    SetUp();
    int place = scores::placeGameResult(c.score, 4);
    EXPECT_EQ(place, c.place);
    for (int i = 1; i <= scores::kResultSlot; ++i) EXPECT_GE(scoreTable[i - 1].score, scoreTable[i].score);
    // A result that misses the top ten is still kept, in kResultSlot. Its level is stored one
    // higher than passed, 4 becoming 5, and "~~~" fills the initials until they are typed.
    const ScoreEntry& result = scoreTable[place == scores::kNoPlace ? scores::kResultSlot : place];
    expectEntry(result, entry("~~~", c.score, 5, 4));
  }
}

TEST_F(PlacingTest, TypedInitialsReplaceTheMarkerAndAreSaved) {
  int place = scores::placeGameResult(5500, 1);
  ASSERT_EQ(place, 5);
  scores::storeInitials(place, "Q!Z");
  scores::saveScoreTables();
  scores::readScoreTables();
  expectEntry(scoreTable[5], entry("Q!Z", 5500, 2, 4));
  expectEntry(scoreTable[6], entry("KIV", 5000, 1, 4));
}

TEST_F(PlacingTest, LevelRunTiesOrBeatsItsRecordAndKeepsTheEntrysSkillAndLevel) {
  EXPECT_FALSE(scores::levelRunQualifies(3, 9999));
  EXPECT_TRUE(scores::levelRunQualifies(3, 10000));
  // Only the score and initials are replaced: skill 4 and level 1 are still those of the default
  // entry, although the run was for entry 3.
  scores::storeLevelRecord(3, 10000, "ABC");
  expectEntry(levelTable[3], entry("ABC", 10000, 1, 4));
  EXPECT_TRUE(scores::levelRunQualifies(3, 10000));
  EXPECT_FALSE(scores::levelRunQualifies(3, 9999));
}

TEST(LevelEntryOfRun, StagesExtraStagesAndTheBossRun) {
  // Up to position 7 the entry equals the position, while 8 and 9 land one higher. With the boss
  // flag, position 2 gives kBossRunEntry instead of 2.
  EXPECT_EQ(scores::levelEntryOfRun(0, false), 0);
  EXPECT_EQ(scores::levelEntryOfRun(7, false), 7);
  EXPECT_EQ(scores::levelEntryOfRun(8, false), 9);
  EXPECT_EQ(scores::levelEntryOfRun(9, false), 10);
  EXPECT_EQ(scores::levelEntryOfRun(2, true), scores::kBossRunEntry);
}

TEST(FormatScoreRow, NumberedStagesAllAndUnsignedScores) {
  char row[scores::kScoreRowTextSize];
  // Level 5 is shown as ALL. The level is padded, so "3" and five spaces are as wide as "ALL" and
  // three, but the place is not, so place 10 moves the rest by one column.
  scores::formatScoreRow(row, sizeof row, 1, entry("ABC", 560, 3));
  EXPECT_STREQ(row, "1   ABC  3     560");
  scores::formatScoreRow(row, sizeof row, 10, entry("KIV", 3000000000u, 5));
  EXPECT_STREQ(row, "10   KIV  ALL   3000000000");
  scores::formatScoreRow(row, sizeof row, 4, entry("XYZ", 1, 4));
  EXPECT_STREQ(row, "4   XYZ  4     1");
}

}  // namespace
