// Fuzzes the downloaded-board parser: the input is hso.dat, parsed into the ten shown rows and formatted.
#include <cstring>

#include "fuzz_support.h"
#include "scores/highscores.h"
#include "scores/online.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  scores::ScoreEntry rows[scores::kShownPlaces];
  std::memset(rows, 0x55, sizeof rows);
  scores::parseBoard(data, static_cast<int>(size), rows);
  char row[scores::kScoreRowTextSize];
  for (int i = 0; i < scores::kShownPlaces; ++i) {
    if (std::memchr(rows[i].initials, '\0', sizeof rows[i].initials) == nullptr) __builtin_trap();
    scores::formatScoreRow(row, sizeof row, i + 1, rows[i]);
  }
  return 0;
}
