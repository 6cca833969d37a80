// A process killed while it saves leaves the settings or score file whole: the old content or the new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "support/test_env.h"

namespace {

// Kills per file kind, and the longest wait before a kill: several save
// cycles, so the kills land at every point of one.
constexpr int kKills = 150;
constexpr int kLongestWaitMicroseconds = 3000;

// Forks a child that calls save(i) for i = 0, 1, 2, ... until it is killed,
// kills it with SIGKILL at a random moment after its first save and calls
// check() on what is left, kKills times. save(i) must alternate between two
// contents.
template <typename Save, typename Check>
void killWhileSaving(Save save, Check check) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      save(0);
      // The kills are timed from here, so a slow start under load does not
      // leave every kill before the first save.
      char ready = 1;
      if (write(started[1], &ready, 1) != 1) _exit(1);
      for (unsigned i = 1;; ++i) save(i);
    }
    close(started[1]);
    char ready = 0;
    bool running = read(started[0], &ready, 1) == 1;
    close(started[0]);
    if (running) usleep(static_cast<useconds_t>(wait(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(running) << "the saving child did not get through its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself";
    check();
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void setSettings(int variant) {
  settings::defaultSettings();
  if (variant == 1) {
    settings::options.soundVolume = 17;
    settings::options.skill = 6;
    for (int& k : settings::options.keyBindings) k = 40 + variant;
  }
}

TEST(AtomicSave, SettingsFileIsAlwaysTheOldOrTheNewOne) {
  testenv::WorkDir dir;
  std::string versions[2];
  for (int v = 0; v < 2; ++v) {
    setSettings(v);
    settings::saveSettings();
    versions[v] = testenv::readText(settings::kSettingsFileName);
  }
  ASSERT_NE(versions[0], versions[1]);
  int seen[2] = {0, 0};
  killWhileSaving(
      [](unsigned i) {
        setSettings(i % 2);
        settings::saveSettings();
      },
      [&] {
        std::string now = testenv::readText(settings::kSettingsFileName);
        ASSERT_TRUE(now == versions[0] || now == versions[1])
            << "a half-written file of " << now.size() << " bytes";
        ++seen[now == versions[1]];
      });
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0) << "no save finished between the kills: the test proves nothing";
}

// Two score tables that differ in every entry; each save scrambles them with
// fresh key bytes, so a file is checked by what it reads back as.
void setScores(int variant) {
  scores::setDefaultScoreTables();
  for (scores::ScoreEntry& e : scores::scoreTable) e.score += 7u * variant;
  for (scores::ScoreEntry& e : scores::levelTable) std::memcpy(e.initials, variant ? "NEW" : "OLD", 4);
}

int scoreVariantOnDisk() {
  int code = testenv::expectExit([] { scores::readScoreTables(); });
  if (code != -1000) return -1;  // the reader ended the program: the file is cut short
  scores::ScoreEntry score[scores::kScoreTableSize];
  scores::ScoreEntry level[scores::kLevelTableSize];
  std::memcpy(score, scores::scoreTable, sizeof score);
  std::memcpy(level, scores::levelTable, sizeof level);
  for (int v = 0; v < 2; ++v) {
    setScores(v);
    bool same = true;
    for (int i = 0; i < scores::kScoreTableSize; ++i) {
      same = same && score[i].score == scores::scoreTable[i].score &&
             std::strcmp(score[i].initials, scores::scoreTable[i].initials) == 0;
      same = same && level[i].score == scores::levelTable[i].score &&
             std::strcmp(level[i].initials, scores::levelTable[i].initials) == 0;
    }
    if (same) return v;
  }
  return -1;
}

TEST(AtomicSave, ScoreFileIsAlwaysTheOldOrTheNewOne) {
  testenv::WorkDir dir;
  settings::defaultSettings();
  shell::session.course = 0;
  char name[scores::kScoreFileNameSize];
  scores::scoreFileName(name, sizeof name, settings::options.skill, settings::options.gameMode,
                        shell::session.course);
  setScores(0);
  scores::saveScoreTables();
  int seen[2] = {0, 0};
  killWhileSaving(
      [](unsigned i) {
        setScores(i % 2);
        scores::saveScoreTables();
      },
      [&] {
        ASSERT_EQ(testenv::readText(name).size(), static_cast<size_t>(scores::kScoreFileBytes));
        int variant = scoreVariantOnDisk();
        ASSERT_GE(variant, 0) << "the score file is neither the old nor the new table";
        ++seen[variant];
      });
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0) << "no save finished between the kills: the test proves nothing";
}

}  // namespace
