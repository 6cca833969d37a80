// The online boards end to end: the client against the reference score server and against servers that
// misbehave.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/http.h"
#include "scores/highscores.h"
#include "scores/online.h"
#include "scores/server_process.h"
#include "scores/settings.h"
#include "shell/timing.h"
#include "support/test_env.h"

namespace {

using scores::ScoreEntry;
using scores::scoreTable;

constexpr char kToken[] = "T0kenT0kenT0kenT0kenT0kenT0ken12";
constexpr int kBoard = 1;  // Original, Expert, SET 1

class ScoreServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scores::defaultSettings();
    scores::settings.skill = 5;
    server_ = std::make_unique<testserver::ServerProcess>(
        testserver::sourcePath("tools/scoreserver/scoreserver.py"),
        std::vector<std::string>{"--port", "0", "--db", "scores.sqlite", "--quiet", "--prefix", "/kiv/"},
        kToken);
    useServer(server_->baseUrl("/kiv/"), kToken);
    scores::setDefaultScoreTables();
  }
  void TearDown() override {
    unsetenv(scores::kServerUrlVariable);
    unsetenv(scores::kServerTokenVariable);
    scores::loadServerSettings();
  }
  static void useServer(const std::string& url, const char* token) {
    setenv(scores::kServerUrlVariable, url.c_str(), 1);
    if (token) {
      setenv(scores::kServerTokenVariable, token, 1);
    } else {
      unsetenv(scores::kServerTokenVariable);
    }
    scores::loadServerSettings();
  }
  // Submits one result the way the high-score screen does, then downloads.
  bool submit(const char* initials, uint32_t score, int level, int board = kBoard) {
    scoreTable[0] = ScoreEntry{score, 5, level, {}};
    scores::storeInitials(0, initials);
    return scores::fetchOnlineScores(board, 0);
  }
  bool get(const std::string& query) {
    return platform::downloadToFile((server_->baseUrl("/kiv/") + query).c_str(), "answer.dat");
  }
  void expectRow(int i, const char* initials, uint32_t score, int level) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(scoreTable[i].initials, initials);
    EXPECT_EQ(scoreTable[i].score, score);
    EXPECT_EQ(scoreTable[i].entryLevel, level);
  }
  void expectEmptyFrom(int first) {
    for (int i = first; i < scores::kShownPlaces; ++i) expectRow(i, "", 0, 0);
  }

  testenv::WorkDir dir_;
  std::unique_ptr<testserver::ServerProcess> server_;
};

TEST_F(ScoreServerTest, SubmissionIsStoredAndListedOnItsOwnBoardOnly) {
  int place = scores::placeGameResult(123456, 2);
  ASSERT_EQ(place, 0);
  scores::storeInitials(place, "Q!Z");
  shell::pendingTicks = 50;  // as if the screen had been frozen by the transfers
  ASSERT_TRUE(scores::fetchOnlineScores(kBoard, place));
  EXPECT_EQ(shell::pendingTicks, 0);
  expectRow(0, "Q!Z", 123456, 3);
  expectEmptyFrom(1);
  EXPECT_EQ(testenv::readText(scores::kSubmitResultFileName), "OK\n");
  EXPECT_EQ(testenv::readText(scores::kBoardFileName), "Q!Z 123456\n3\n");

  ASSERT_TRUE(scores::fetchOnlineScores(kBoard + 1, scores::kNoPlace));
  expectEmptyFrom(0);
  EXPECT_TRUE(testenv::messages().empty());
}

TEST_F(ScoreServerTest, TiesBigScoresAndStagesAboveFour) {
  ASSERT_TRUE(submit("AAA", 5000, 2));
  ASSERT_TRUE(submit("BBB", 5000, 3));
  ASSERT_TRUE(submit("CCC", 3000000000u, 5));
  expectRow(0, "CCC", 3000000000u, 5);
  expectRow(1, "AAA", 5000, 2);  // the earlier of a tie ranks first
  expectRow(2, "BBB", 5000, 3);
  expectEmptyFrom(3);
  char row[scores::kScoreRowTextSize];
  scores::formatScoreRow(row, sizeof row, 1, scoreTable[0]);
  EXPECT_STREQ(row, "1   CCC  ALL   3000000000");
}

TEST_F(ScoreServerTest, BoardKeepsTheBestTen) {
  for (int i = 1; i <= 11; ++i) ASSERT_TRUE(submit("ABC", 100u * i, 1));
  for (int i = 0; i < 10; ++i) expectRow(i, "ABC", 1100u - 100u * i, 1);
}

TEST_F(ScoreServerTest, WrongTokenIsRefusedAndStoresNothing) {
  useServer(server_->baseUrl("/kiv/"), "WrongWrongWrongWrongWrongWrong12");
  EXPECT_TRUE(submit("ABC", 999, 1));  // the download still works
  expectEmptyFrom(0);
  EXPECT_FALSE(testenv::fileExists(scores::kSubmitResultFileName));

  useServer(server_->baseUrl("/kiv/"), nullptr);  // no token: no submission at all
  EXPECT_TRUE(submit("ABC", 999, 1));
  expectEmptyFrom(0);
}

TEST_F(ScoreServerTest, EveryParameterIsValidated) {
  const std::string ok = std::string("token=") + kToken;
  const char* bad[] = {
      "hs.php?token=nope&name=ABC&score=1&level=1&board=1",
      "hs.php?{}&name=ABC&score=12x&level=1&board=1",
      "hs.php?{}&name=ABC&score=4294967296&level=1&board=1",
      "hs.php?{}&name=abc&score=1&level=1&board=1",
      "hs.php?{}&name=AB&score=1&level=1&board=1",
      "hs.php?{}&name=ABC&score=1&level=0&board=1",
      "hs.php?{}&name=ABC&score=1&level=1&board=13",
      "hs.php?{}&name=ABC&score=1&level=1&board=0",
      "hs.php?{}&name=ABC&score=1&level=1",
      "hs.php?{}&name=ABC&score=1&level=1&board=1&board=2",
      "hs.php?{}&name=ABC&score=1&level=1&board=1&extra=1",
      "hsGet.php?rand=1&board=99",
      "hsGet.php?rand=x&board=1",
      "other.php?rand=1&board=1",
  };
  for (const char* query : bad) {
    std::string q = query;
    if (size_t at = q.find("{}"); at != std::string::npos) q.replace(at, 2, ok);
    SCOPED_TRACE(q);
    EXPECT_FALSE(get(q));
    EXPECT_FALSE(testenv::fileExists("answer.dat"));
    EXPECT_FALSE(testenv::fileExists("answer.dat.part"));
  }
  EXPECT_TRUE(get("hs.php?" + ok + "&name=ABC&score=1&level=1&board=1"));
  ASSERT_TRUE(scores::fetchOnlineScores(kBoard, scores::kNoPlace));
  expectRow(0, "ABC", 1, 1);
  expectEmptyFrom(1);  // none of the refused requests stored anything
}

TEST(ScoreServerLog, NamesTheScriptButNeverTheToken) {
  testenv::WorkDir dir;
  {
    testserver::ServerProcess server(testserver::sourcePath("tools/scoreserver/scoreserver.py"),
                                     {"--port", "0", "--db", "scores.sqlite"}, kToken, "server.log");
    std::string base = server.baseUrl();
    EXPECT_TRUE(platform::downloadToFile(
        (base + "hs.php?token=" + kToken + "&name=ABC&score=1&level=1&board=1").c_str(), "answer.dat"));
    EXPECT_FALSE(
        platform::downloadToFile((base + "hs.php?token=" + kToken + "&name=ABC").c_str(), "answer.dat"));
  }
  std::string log = testenv::readText("server.log");
  EXPECT_NE(log.find("GET /hs.php 200"), std::string::npos) << log;
  EXPECT_NE(log.find("GET /hs.php 400"), std::string::npos) << log;
  EXPECT_EQ(log.find(kToken), std::string::npos) << log;
}

// A board that cannot be fetched leaves the local table and no hso.dat, old or new.
class BrokenServerTest : public ::testing::Test {
 protected:
  void start(const char* mode) {
    scores::defaultSettings();
    scores::settings.skill = 5;
    server_ = std::make_unique<testserver::ServerProcess>(
        testserver::sourcePath("tests/scores/stub_server.py"), std::vector<std::string>{"--mode", mode});
    setenv(scores::kServerUrlVariable, server_->baseUrl().c_str(), 1);
    scores::loadServerSettings();
    scores::setDefaultScoreTables();
    testenv::writeText(scores::kBoardFileName, "OLD 42\n1\n");
  }
  void TearDown() override {
    unsetenv(scores::kServerUrlVariable);
    scores::loadServerSettings();
  }
  void expectLocalTableAndNoBoardFile() {
    EXPECT_STREQ(scoreTable[0].initials, "KIV");
    EXPECT_EQ(scoreTable[0].score, 1000u);
    EXPECT_EQ(scoreTable[9].score, 10000u);
    EXPECT_FALSE(testenv::fileExists(scores::kBoardFileName));
    EXPECT_FALSE(testenv::fileExists(std::string(scores::kBoardFileName) + ".part"));
  }

  testenv::WorkDir dir_;
  std::unique_ptr<testserver::ServerProcess> server_;
};

TEST_F(BrokenServerTest, ServerThatNeverAnswersIsGivenUpWithinTheTimeOut) {
  start("silent");
  auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(scores::fetchOnlineScores(kBoard, scores::kNoPlace));
  auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  EXPECT_LT(waited.count(), platform::kHttpTransferTimeoutMs + 2000);
  expectLocalTableAndNoBoardFile();
}

TEST_F(BrokenServerTest, ServerThatClosesMidBodyLeavesNoStaleTable) {
  start("cut");
  EXPECT_FALSE(scores::fetchOnlineScores(kBoard, scores::kNoPlace));
  expectLocalTableAndNoBoardFile();
  EXPECT_STREQ(scores::onlineBoardLine(kBoard, scores::kNoPlace, scores::OnlineView::kFailed),
               "Unable to get Online Scores");
}

}  // namespace
