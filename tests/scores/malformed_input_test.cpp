// Table indexes that come from unvalidated input (a demo's course position) stay inside the score tables.
#include <gtest/gtest.h>

#include <cstring>

#include "scores/highscores.h"
#include "settings/settings.h"

namespace {

using scores::levelTable;
using scores::scoreTable;

struct Tables {
  scores::ScoreEntry score[scores::kScoreTableSize];
  scores::ScoreEntry level[scores::kLevelTableSize];
};

Tables snapshot() {
  Tables t;
  std::memcpy(t.score, scoreTable, sizeof t.score);
  std::memcpy(t.level, levelTable, sizeof t.level);
  return t;
}

bool unchanged(const Tables& t) {
  return std::memcmp(t.score, scoreTable, sizeof t.score) == 0 &&
         std::memcmp(t.level, levelTable, sizeof t.level) == 0;
}

TEST(ScoreTableInput, LevelEntriesPastTheTableNeverQualifyAndStoreNothing) {
  settings::defaultSettings();
  scores::setDefaultScoreTables();
  // A single-level run at course position p uses level entry p (a demo header can hold -33..222).
  for (int position : {-33, -1, scores::kLevelTableSize, 93, 222}) {
    SCOPED_TRACE(position);
    int entry = scores::levelEntryOfRun(position, false);
    EXPECT_FALSE(scores::levelRunQualifies(entry, 0xFFFFFFFFu));
    Tables before = snapshot();
    scores::storeLevelRecord(entry, 0xFFFFFFFFu, "BAD");
    EXPECT_TRUE(unchanged(before));
  }
  EXPECT_TRUE(scores::levelRunQualifies(scores::kLevelTableSize - 1, 10000));
}

TEST(ScoreTableInput, InitialsForNoPlaceStoreNothing) {
  settings::defaultSettings();
  scores::setDefaultScoreTables();
  Tables before = snapshot();
  for (int place : {scores::kNoPlace, scores::kScoreTableSize, 1000}) scores::storeInitials(place, "BAD");
  EXPECT_TRUE(unchanged(before));
}

}  // namespace
