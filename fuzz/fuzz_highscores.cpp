// Fuzzes the score file reader: the input is the kivhi file of the current combination, read, used and saved.
#include <cstring>

#include "fuzz_support.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace {

constexpr uint32_t kResultScore = 123456;
constexpr char kTypedInitials[] = "ABC";

// The rows of the high-score screen, a game result placed and named, a
// single-level record: what the game does with a table it has read.
void useTables() {
  char row[scores::kScoreRowTextSize];
  for (int i = 0; i < scores::kScoreTableSize; ++i) {
    scores::formatScoreRow(row, sizeof row, i + 1, scores::scoreTable[i]);
    scores::formatScoreRow(row, sizeof row, i + 1, scores::levelTable[i]);
  }
  int place = scores::placeGameResult(kResultScore, 0);
  if (place != scores::kNoPlace) scores::storeInitials(place, kTypedInitials);
  int entry = scores::levelEntryOfRun(0, false);
  if (scores::levelRunQualifies(entry, kResultScore))
    scores::storeLevelRecord(entry, kResultScore, kTypedInitials);
  scores::saveScoreTables();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  settings::defaultSettings();
  shell::session.course = 0;
  char name[scores::kScoreFileNameSize];
  scores::scoreFileName(name, sizeof name, settings::options.skill, settings::options.gameMode,
                        shell::session.course);
  fuzzsupport::writeFile(name, data, size);
  fuzzsupport::guarded([] {
    scores::readScoreTables();
    useTables();
  });
  fuzzsupport::takeLastMessage();
  return 0;
}
