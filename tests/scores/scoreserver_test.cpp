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
#include "settings/settings.h"
#include "shell/timing.h"
#include "support/test_env.h"

namespace {

using scores::ScoreEntry;
using scores::scoreTable;

// Runs the game's score client against HTTP servers started as child processes and judges the
// outcome by scoreTable, by the files left in the working directory and by the server's log. Each
// fixture puts the server's address into environment variables and then calls loadServerSettings,
// because the client learns of a change only through that call; TearDown removes the variables and
// loads again. A result travels by filling row 0, storing initials and calling fetchOnlineScores,
// which submits the row and then replaces the table with the downloaded board. Its return value
// speaks for the download alone, so a refused submission has to be recognised by the rows.
constexpr char kToken[] = "T0kenT0kenT0kenT0kenT0kenT0ken12";
constexpr int kBoard = 1;  // Original, Expert, SET 1

class ScoreServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings::defaultSettings();
    // Has to follow defaultSettings, which sets skill back to 3.
    settings::options.skill = 5;
    // Port 0 lets the system pick a free port, so the address is known only once the constructor
    // has returned. The prefix given here must be repeated in each baseUrl call.
    server_ = std::make_unique<testserver::ServerProcess>(
        testserver::sourcePath("tools/scoreserver/scoreserver.py"),
        std::vector<std::string>{"--port", "0", "--db", "scores.sqlite", "--quiet", "--prefix", "/kiv/"},
        kToken);
    useServer(server_->baseUrl("/kiv/"), kToken);
    // Fills the table with rows that are not empty, so an empty row seen later must have come from
    // a download.
    scores::setDefaultScoreTables();
  }
  void TearDown() override {
    unsetenv(scores::kServerUrlVariable);
    unsetenv(scores::kServerTokenVariable);
    // Makes the client read the now missing variables; without it the client could keep the
    // address of a server that is stopped right after TearDown.
    scores::loadServerSettings();
  }
  static void useServer(const std::string& url, const char* token) {
    setenv(scores::kServerUrlVariable, url.c_str(), 1);
    // A null token removes the variable instead of leaving it alone, so a token set by an earlier
    // call in the same test does not linger.
    if (token) {
      setenv(scores::kServerTokenVariable, token, 1);
    } else {
      unsetenv(scores::kServerTokenVariable);
    }
    scores::loadServerSettings();
  }
  // Submits one result the way the high-score screen does, then downloads.
  bool submit(const char* initials, uint32_t score, int level, int board = kBoard) {
    // Overwrites whatever the last download left in row 0. Nothing is lost, because the server
    // holds the earlier results and the fetch brings them back.
    scoreTable[0] = ScoreEntry{score, 5, level, {}};
    scores::storeInitials(0, initials);
    return scores::fetchOnlineScores(board, 0);
  }
  // Goes past the score client and sends a handwritten query, which gives a test control over
  // every parameter.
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
    // A place without a result has empty initials, score 0 and level 0.
    for (int i = first; i < scores::kShownPlaces; ++i) expectRow(i, "", 0, 0);
  }

  // Declared before server_ and so destroyed after it: the server is stopped while its working
  // directory is still there.
  testenv::WorkDir dir_;
  std::unique_ptr<testserver::ServerProcess> server_;
};

TEST_F(ScoreServerTest, SubmissionIsStoredAndListedOnItsOwnBoardOnly) {
  // The level passed here is one lower than the one stored: 2 becomes entryLevel 3 in the row and
  // the 3 in the board file.
  int place = scores::placeGameResult(123456, 2);
  ASSERT_EQ(place, 0);
  scores::storeInitials(place, "Q!Z");
  shell::clock.pendingTicks = 50;  // as if the screen had been frozen by the transfers
  ASSERT_TRUE(scores::fetchOnlineScores(kBoard, place));
  EXPECT_EQ(shell::clock.pendingTicks, 0);
  expectRow(0, "Q!Z", 123456, 3);
  expectEmptyFrom(1);
  EXPECT_EQ(testenv::readText(scores::kSubmitResultFileName), "OK\n");
  // A result takes two lines, initials with score and then the level; the empty places add nothing
  // to the file.
  EXPECT_EQ(testenv::readText(scores::kBoardFileName), "Q!Z 123456\n3\n");

  // kNoPlace downloads without submitting. Row 0 still holds Q!Z from the first board at this
  // point, so the fetch must also clear it.
  ASSERT_TRUE(scores::fetchOnlineScores(kBoard + 1, scores::kNoPlace));
  expectEmptyFrom(0);
  EXPECT_TRUE(testenv::messages().empty());
}

TEST_F(ScoreServerTest, TiesBigScoresAndStagesAboveFour) {
  ASSERT_TRUE(submit("AAA", 5000, 2));
  ASSERT_TRUE(submit("BBB", 5000, 3));
  // 3000000000 is above 2147483647, the signed 32-bit maximum, but fits in uint32_t, so a signed
  // conversion anywhere on the way would show.
  ASSERT_TRUE(submit("CCC", 3000000000u, 5));
  expectRow(0, "CCC", 3000000000u, 5);
  expectRow(1, "AAA", 5000, 2);  // the earlier of a tie ranks first
  expectRow(2, "BBB", 5000, 3);
  expectEmptyFrom(3);
  char row[scores::kScoreRowTextSize];
  scores::formatScoreRow(row, sizeof row, 1, scoreTable[0]);
  // Level 5 is printed as ALL, not as a number.
  EXPECT_STREQ(row, "1   CCC  ALL   3000000000");
}

TEST_F(ScoreServerTest, BoardKeepsTheBestTen) {
  // Eleven results, 100 to 1100, are one more than the board holds, so the 100 must drop out. Row
  // i then holds 1100 - 100 * i, from 1100 in row 0 down to 200 in row 9.
  for (int i = 1; i <= 11; ++i) ASSERT_TRUE(submit("ABC", 100u * i, 1));
  for (int i = 0; i < 10; ++i) expectRow(i, "ABC", 1100u - 100u * i, 1);
}

TEST_F(ScoreServerTest, WrongTokenIsRefusedAndStoresNothing) {
  // Has the same 32 characters in length as the right token, so it must be refused for its
  // content.
  useServer(server_->baseUrl("/kiv/"), "WrongWrongWrongWrongWrongWrong12");
  EXPECT_TRUE(submit("ABC", 999, 1));  // the download still works
  // submit itself wrote 999 into row 0, so an empty row 0 shows both that the board replaced the
  // local table and that the server kept nothing.
  expectEmptyFrom(0);
  EXPECT_FALSE(testenv::fileExists(scores::kSubmitResultFileName));

  useServer(server_->baseUrl("/kiv/"), nullptr);  // no token: no submission at all
  EXPECT_TRUE(submit("ABC", 999, 1));
  expectEmptyFrom(0);
}

TEST_F(ScoreServerTest, EveryParameterIsValidated) {
  const std::string ok = std::string("token=") + kToken;
  // Each query breaks one rule and is otherwise well formed; 4294967296, for example, is one more
  // than 32 bits can hold. The {} is replaced by the right token below, so that those queries are
  // refused for their other parameters.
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
    // The .part name belongs to an unfinished download; a refusal must leave neither that nor the
    // final file.
    EXPECT_FALSE(testenv::fileExists("answer.dat.part"));
  }
  // The same values with nothing wrong are accepted, so the refusals above came from the altered
  // parts and not from the setup.
  EXPECT_TRUE(get("hs.php?" + ok + "&name=ABC&score=1&level=1&board=1"));
  ASSERT_TRUE(scores::fetchOnlineScores(kBoard, scores::kNoPlace));
  expectRow(0, "ABC", 1, 1);
  expectEmptyFrom(1);  // none of the refused requests stored anything
}

// The game's demo goes with its submission: a verifying server keeps the
// result only because the demo replays to it; a server without the demo
// script answers 404 and the game goes on as before.
class DemoUploadTest : public ::testing::Test {
 protected:
  static constexpr char kDemoFile[] = "game.dmo";
  // Starts no server, because the tests need different options and one of them first checks what
  // happens without any.
  void SetUp() override {
    settings::defaultSettings();
    settings::options.skill = 5;
    scores::setDefaultScoreTables();
    writeStillDemo();
  }
  void TearDown() override {
    // The kept demo is held outside the fixture and would otherwise still be there for the next
    // test.
    scores::dropGameDemo();
    unsetenv(scores::kServerUrlVariable);
    unsetenv(scores::kServerTokenVariable);
    scores::loadServerSettings();
  }
  // The token is what the client will send; the server itself is given kToken in every case, so
  // passing another one produces a refusal.
  void start(std::vector<std::string> options, const char* token = kToken) {
    options.insert(options.end(), {"--port", "0", "--db", "scores.sqlite"});
    server_ = std::make_unique<testserver::ServerProcess>(
        testserver::sourcePath("tools/scoreserver/scoreserver.py"), options, kToken, "server.log");
    setenv(scores::kServerUrlVariable, server_->baseUrl().c_str(), 1);
    setenv(scores::kServerTokenVariable, token, 1);
    scores::loadServerSettings();
  }
  // Original, Expert, SET 1: Fire held for 1500 ticks by a ship that never
  // moves, worn down to game over with 29276 points on the first stage (after 4671 ticks).
  static void writeStillDemo() {
    std::string demo = "701!5200000";
    // One byte per tick: 1500 with Fire (0x10) and 4500 with nothing make 6000, enough to pass the
    // game over at tick 4671. The zero bytes are data, hence the string built from a count.
    demo += std::string(1500, '\x10') + std::string(4500, '\0');
    testenv::writeText(kDemoFile, demo);
  }
  static void expectEmptyRows() {
    for (int i = 0; i < scores::kShownPlaces; ++i) EXPECT_EQ(scoreTable[i].score, 0u) << i;
  }
  bool submit(uint32_t score, int level) {
    scoreTable[0] = ScoreEntry{score, 5, level, {}};
    scores::storeInitials(0, "VER");
    return scores::fetchOnlineScores(kBoard, 0);
  }

  testenv::WorkDir dir_;
  std::unique_ptr<testserver::ServerProcess> server_;
};

std::vector<std::string> verifyingOptions() {
  // The replay program and the data pack come from the build directory, so both must have been
  // built before a verifying test can pass.
  std::vector<std::string> options = {"--verify", "--kivreplay",
                                      std::string(KIV_BUILD_DIR) + "/tools/kivreplay/kivreplay", "--pack",
                                      std::string(KIV_BUILD_DIR) + "/kiv.dat"};
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers reserve far more address space than a release replay may use.
  options.insert(options.end(), {"--replay-memory", "0", "--replay-wall", "120", "--replay-cpu", "120"});
#endif
  return options;
}

TEST_F(DemoUploadTest, AVerifyingServerKeepsTheResultItsDemoReaches) {
  start(verifyingOptions());
  scores::keepGameDemo(kDemoFile);
  ASSERT_TRUE(scores::gameDemoKept());
  ASSERT_TRUE(submit(29277, 1));  // one point more than the demo reaches
  expectEmptyRows();
  EXPECT_FALSE(scores::gameDemoKept()) << "a demo is sent once";

  // The rejected attempt used up the demo, so it has to be kept again before the next submission.
  scores::keepGameDemo(kDemoFile);
  ASSERT_TRUE(submit(29276, 1));
  EXPECT_STREQ(scoreTable[0].initials, "VER");
  EXPECT_EQ(scoreTable[0].score, 29276u);
  // Two exchanges leave two files: the submission is answered with a request for the demo, and the
  // upload that follows is answered with OK.
  EXPECT_EQ(testenv::readText(scores::kSubmitResultFileName), "DEMO REQUIRED\n");
  EXPECT_EQ(testenv::readText(scores::kDemoResultFileName), "OK\n");

  ASSERT_TRUE(submit(29276, 1));  // no demo kept: the submission alone is not enough
  // Row 0 is the result accepted before; a second copy would have appeared in row 1.
  EXPECT_EQ(scoreTable[1].score, 0u);
}

TEST_F(DemoUploadTest, ARefusedSubmissionIsNotFollowedByTheDemo) {
  start(verifyingOptions(), "WrongWrongWrongWrongWrongWrong12");
  scores::keepGameDemo(kDemoFile);
  ASSERT_TRUE(submit(29276, 1));
  expectEmptyRows();
  // The demo is dropped along with the refused submission, although it was never sent.
  EXPECT_FALSE(scores::gameDemoKept());
  // Destroying the server waits for the process to end, so the log is complete when it is read.
  server_.reset();
  std::string log = testenv::readText("server.log");
  EXPECT_NE(log.find("GET /hs.php 403"), std::string::npos) << log;
  EXPECT_EQ(log.find("hsDemo.php"), std::string::npos) << log;
}

TEST_F(DemoUploadTest, AServerWithoutTheDemoScriptStoresTheSubmissionAsBefore) {
  start({});
  scores::keepGameDemo(kDemoFile);
  ASSERT_TRUE(submit(777, 2));
  EXPECT_EQ(scoreTable[0].score, 777u);
  EXPECT_EQ(testenv::readText(scores::kSubmitResultFileName), "OK\n");
  EXPECT_FALSE(testenv::fileExists(scores::kDemoResultFileName));
}

TEST_F(DemoUploadTest, DemosAreKeptOnlyWholeAndWithinTheUploadLimit) {
  scores::keepGameDemo(kDemoFile);
  EXPECT_FALSE(scores::gameDemoKept()) << "no server configured";
  start({});
  // Exactly the limit is still kept, and one byte more is not.
  testenv::writeText("limit.dmo", std::string(platform::kHttpMaxUploadBytes, '\x10'));
  scores::keepGameDemo("limit.dmo");
  EXPECT_TRUE(scores::gameDemoKept());
  testenv::writeText("over.dmo", std::string(platform::kHttpMaxUploadBytes + 1, '\x10'));
  scores::keepGameDemo("over.dmo");
  // The demo that is too large also displaces limit.dmo, so a later submission cannot go out with
  // the demo of an earlier game.
  EXPECT_FALSE(scores::gameDemoKept());
  scores::keepGameDemo("missing.dmo");
  EXPECT_FALSE(scores::gameDemoKept());

  const std::string url = server_->baseUrl() + "hsGet.php?rand=1&board=1";
  std::string body(platform::kHttpMaxUploadBytes + 1, 'x');
  auto bytes = reinterpret_cast<const unsigned char*>(body.data());
  // Lengths are signed: both limit + 1 and -1 must be refused, and neither may leave an answer
  // file.
  EXPECT_FALSE(platform::postToFile(url.c_str(), bytes, static_cast<long>(body.size()), "answer.dat"));
  EXPECT_FALSE(platform::postToFile(url.c_str(), bytes, -1, "answer.dat"));
  EXPECT_FALSE(testenv::fileExists("answer.dat"));
}

TEST(ScoreServerLog, NamesTheScriptButNeverTheToken) {
  testenv::WorkDir dir;
  {
    // Lives in its own block so that the process has ended before the log is read.
    testserver::ServerProcess server(testserver::sourcePath("tools/scoreserver/scoreserver.py"),
                                     {"--port", "0", "--db", "scores.sqlite"}, kToken, "server.log");
    std::string base = server.baseUrl();
    EXPECT_TRUE(platform::downloadToFile(
        (base + "hs.php?token=" + kToken + "&name=ABC&score=1&level=1&board=1").c_str(), "answer.dat"));
    // Score, level and board are missing, which gives the 400 looked for in the log; the token is
    // in this query too.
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
    settings::defaultSettings();
    settings::options.skill = 5;
    server_ = std::make_unique<testserver::ServerProcess>(
        testserver::sourcePath("tests/scores/stub_server.py"), std::vector<std::string>{"--mode", mode});
    setenv(scores::kServerUrlVariable, server_->baseUrl().c_str(), 1);
    scores::loadServerSettings();
    scores::setDefaultScoreTables();
    // Stands for the board of an earlier fetch. A failed fetch must delete it and must not load
    // OLD 42 into the table.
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
  // Allows two seconds beyond the transfer timeout for everything around the transfer itself.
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
