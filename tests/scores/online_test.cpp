// Tests of the online boards without a network: the board table, the server settings, the URLs and the board
// parser.
#include "scores/online.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/settings.h"
#include "shell/game_state.h"
#include "support/test_env.h"

namespace {

using scores::ScoreEntry;

// A working directory with no server settings; the environment is cleared
// again afterwards so no test leaks a configured server.
class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clearEnvironment();
    settings::defaultSettings();
    scores::loadServerSettings();
  }
  void TearDown() override {
    clearEnvironment();
    scores::loadServerSettings();
    shell::session.course = 0;
  }
  static void clearEnvironment() {
    unsetenv(scores::kServerUrlVariable);
    unsetenv(scores::kServerTokenVariable);
  }
  // Changed settings take effect only on a load. The environment wins over the file, so variables
  // that a test has set still apply after this.
  void configure(const std::string& file) {
    testenv::writeText(scores::kServerSettingsFileName, file);
    scores::loadServerSettings();
  }
  // "(none)" stands for a refused request, so callers can compare one string in both cases.
  std::string submissionUrl(const ScoreEntry& e, int board) {
    char url[scores::kRequestUrlSize];
    return scores::buildSubmissionUrl(url, sizeof url, e, board) ? url : "(none)";
  }
  std::string downloadUrl(int randomValue, int board) {
    char url[scores::kRequestUrlSize];
    return scores::buildDownloadUrl(url, sizeof url, randomValue, board) ? url : "(none)";
  }

  testenv::WorkDir dir_;
};

TEST_F(OnlineTest, BoardTableByModeSkillAndCourse) {
  configure("server=http://scores.example/kiv/\n");
  struct Case {
    int mode, skill, course, board;
  };
  // Course 0 gives an odd board and course 1 the even one after it, so mode 0 has boards 1 and 2.
  // Mode 5 needs skill 6, where mode 0 needs 5, and mode 1 has no board at skill 5.
  const Case cases[] = {
      {0, 5, 0, 1},  {0, 5, 1, 2},  {2, 5, 0, 3}, {3, 5, 1, 6}, {4, 5, 0, 7}, {5, 6, 0, 9},
      {5, 6, 1, 10}, {6, 5, 1, 12}, {1, 5, 0, 0}, {0, 3, 0, 0}, {0, 6, 0, 0}, {5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.skill << " " << c.course);
    settings::options.skill = c.skill;
    shell::session.course = c.course;
    EXPECT_EQ(scores::onlineBoard(c.mode), c.board);
  }
  // kCurrentGameMode makes onlineBoard() take the mode from the settings, here 5, which with skill
  // 6 and course 1 is board 10.
  settings::options.skill = 6;
  settings::options.gameMode = 5;
  shell::session.course = 1;
  EXPECT_EQ(scores::onlineBoard(scores::kCurrentGameMode), 10);
}

TEST_F(OnlineTest, WithoutAServerNoCombinationHasABoard) {
  settings::options.skill = 5;
  EXPECT_FALSE(scores::serverConfigured());
  shell::session.course = 0;
  EXPECT_EQ(scores::onlineBoard(0), scores::kNoBoard);
  scores::scoreTable[0].score = 4321;
  EXPECT_FALSE(scores::fetchOnlineScores(1, -1));
  EXPECT_EQ(scores::scoreTable[0].score, 4321u);
  EXPECT_FALSE(testenv::fileExists(scores::kBoardFileName));
}

TEST_F(OnlineTest, SettingsFileAndEnvironment) {
  ScoreEntry e{560, 5, 3, "ABC"};
  // Spaces are trimmed, the unknown key is ignored, and the slash missing after the base URL is
  // added.
  configure("# our board\n  server =  http://scores.example/kiv  \n\ntoken = Tok3n\nother = 1\n");
  EXPECT_EQ(submissionUrl(e, 7),
            "http://scores.example/kiv/hs.php?token=Tok3n&name=ABC&score=560&level=3&board=7");

  // The file still holds its server and token, so each variable from here on has to override it,
  // even when empty: an empty token must not bring back Tok3n.
  setenv(scores::kServerUrlVariable, "https://elsewhere.example/", 1);
  setenv(scores::kServerTokenVariable, "Env0", 1);
  scores::loadServerSettings();
  EXPECT_EQ(submissionUrl(e, 1),
            "https://elsewhere.example/hs.php?token=Env0&name=ABC&score=560&level=3&board=1");

  setenv(scores::kServerTokenVariable, "", 1);  // set but empty: no token, downloads only
  scores::loadServerSettings();
  EXPECT_EQ(submissionUrl(e, 1), "(none)");
  EXPECT_EQ(downloadUrl(5, 1), "https://elsewhere.example/hsGet.php?rand=5&board=1");

  setenv(scores::kServerUrlVariable, "", 1);
  scores::loadServerSettings();
  EXPECT_FALSE(scores::serverConfigured());
}

TEST_F(OnlineTest, OnlyHttpAndHttpsBaseUrlsAreAccepted) {
  for (const char* url :
       {"ftp://scores.example/", "file:///etc/", "http://", "scores.example/", "http://a b/"}) {
    SCOPED_TRACE(url);
    configure(std::string("server=") + url + "\n");
    EXPECT_FALSE(scores::serverConfigured());
  }
  configure("server=https://scores.example\n");
  EXPECT_TRUE(scores::serverConfigured());
}

TEST_F(OnlineTest, RequestUrlsEncodeEveryValue) {
  configure("server=http://127.0.0.1:1/\ntoken=a+b&c\n");
  // The token's + and & would change the meaning of the query if sent raw. The score is above
  // 2^31, so it must be printed as unsigned.
  ScoreEntry e{3000000000u, 5, 5, "!?~"};
  EXPECT_EQ(submissionUrl(e, 12),
            "http://127.0.0.1:1/hs.php?token=a%2Bb%26c&name=%21%3F~&score=3000000000&level=5&board=12");
  EXPECT_EQ(downloadUrl(-89999999, 2), "http://127.0.0.1:1/hsGet.php?rand=-89999999&board=2");
}

TEST(PercentEncode, UnreservedStayAndTheRestBecomesHex) {
  char out[32];
  // The byte 0xFF is negative where char is signed, so the encoder has to treat it as unsigned to
  // get %FF.
  const std::pair<const char*, const char*> cases[] = {
      {"AZaz09-._~", "AZaz09-._~"}, {"a b&c=d", "a%20b%26c%3Dd"}, {"\xff/", "%FF%2F"}, {"", ""}};
  for (const auto& [in, expected] : cases) {
    ASSERT_TRUE(scores::percentEncode(out, sizeof out, in));
    EXPECT_STREQ(out, expected);
  }
  EXPECT_FALSE(scores::percentEncode(out, 4, "ab?"));  // needs 5 characters and the terminator
  EXPECT_TRUE(scores::percentEncode(out, 6, "ab?"));
}

class BoardParseTest : public ::testing::Test {
 protected:
  void parse(const std::string& bytes) {
    // Rows start with old values, so a field the parser fails to clear shows up. The skill of 4
    // must survive, since a board record carries none.
    for (ScoreEntry& row : rows_) row = ScoreEntry{77, 4, 9, "OLD"};
    scores::parseBoard(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                       rows_);
  }
  void expectRow(int i, const char* initials, uint32_t score, int level) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(rows_[i].initials, initials);
    EXPECT_EQ(rows_[i].score, score);
    EXPECT_EQ(rows_[i].entryLevel, level);
    EXPECT_EQ(rows_[i].entrySkill, 4);  // always kept
  }
  void expectEmptyFrom(int first) {
    for (int i = first; i < scores::kShownPlaces; ++i) expectRow(i, "", 0, 0);
  }
  ScoreEntry rows_[scores::kShownPlaces];
};

TEST_F(BoardParseTest, TheDocumentedRecord) {
  // A record is three initials, one separator, the score up to a line end and the stage up to the
  // next.
  parse("ABC 560\n3\n");
  expectRow(0, "ABC", 560, 3);
  expectEmptyFrom(1);
}

TEST_F(BoardParseTest, TenRecordsAsTheServerSendsThem) {
  std::string board;
  for (int i = 0; i < 10; ++i)
    board += "K" + std::to_string(i) + "! " + std::to_string(1000 - i) + "\n" + std::to_string(i % 6) + "\n";
  board += "XXX 1\n1\n";  // an eleventh record is never read
  parse(board);
  for (int i = 0; i < 10; ++i) expectRow(i, ("K" + std::to_string(i) + "!").c_str(), 1000 - i, i % 6);
}

TEST_F(BoardParseTest, CarriageReturnLineFeedBreaksTheLayout) {
  // The carriage return already ends the score, which leaves the stage empty. The next three
  // bytes, "3\r\n", are then taken as the initials of row 1.
  parse("ABC 560\r\n3\r\n");
  expectRow(0, "ABC", 560, 0);  // the line feed ends an empty stage field
  expectRow(1, "3\r\n", 0, 0);
  expectEmptyFrom(2);
}

TEST_F(BoardParseTest, FieldLongerThan32CharactersIsCutAndTheRestIsTheNextField) {
  // The number has 40 digits: 32 go to the score and the other 8 to the stage, so the real stage,
  // "3\n", is read as the next row's initials.
  parse("ABC 1234567890123456789012345678901234567890\n3\n");
  expectRow(0, "ABC", 2426419732u, 34567890);  // the first 32 digits, wrapped to 32 bits
  expectRow(1, "3\n", 0, 0);
}

TEST_F(BoardParseTest, SignsEmptyFieldsAndScoresAboveTwoToThe31) {
  // -5 wraps to 4294967296 - 5 = 4294967291, an empty field counts as 0, and "12ab" is read as 12,
  // up to its first letter.
  parse("ABC -5\n+7\nDEF \n\nGHI 4294967295\n12ab\n");
  expectRow(0, "ABC", 4294967291u, 7);
  expectRow(1, "DEF", 0, 0);
  expectRow(2, "GHI", 4294967295u, 12);
  expectEmptyFrom(3);
}

TEST_F(BoardParseTest, ShortFiles) {
  // The end of the data ends a field just as a line end does, and fields that never came are 0.
  parse("ABC 56");
  expectRow(0, "ABC", 56, 0);
  expectEmptyFrom(1);
  parse("AB");
  expectRow(0, "AB", 0, 0);
  expectEmptyFrom(1);
  parse("");
  expectEmptyFrom(0);
}

TEST(OnlineBoardLine, TextsOfTheButtonTwoLine) {
  using scores::OnlineView;
  // Board 0 gives no line, even with a place of 3. With a board on offer, -1 means there is no
  // score to submit, so the text offers a download; place 0 offers to submit.
  EXPECT_EQ(scores::onlineBoardLine(0, 3, OnlineView::kOffered), nullptr);
  EXPECT_STREQ(scores::onlineBoardLine(1, -1, OnlineView::kOffered), "Press Btn 2 to Get Online Scores");
  EXPECT_STREQ(scores::onlineBoardLine(1, 0, OnlineView::kOffered), "Press Btn 2 to Submit Score");
  EXPECT_STREQ(scores::onlineBoardLine(1, 0, OnlineView::kViewing), "Viewing Online Scores");
  EXPECT_STREQ(scores::onlineBoardLine(1, -1, OnlineView::kFailed), "Unable to get Online Scores");
}

}  // namespace
