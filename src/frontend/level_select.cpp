// "Select a level" entry: SET 1 and its tables, recording a finished run; the level list is still to come.
#include "frontend/level_select.h"

#include "frontend/flow.h"
#include "frontend/initials.h"
#include "frontend/menu.h"
#include "frontend/name_entry.h"
#include "frontend/runs.h"
#include "scores/highscores.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"

namespace frontend {

bool recordLevelRun() {
  const bool bossRun = shell::bossRushFlag != 0;
  const int entry = scores::levelEntryOfRun(shell::coursePosition, bossRun);
  shell::bossRushFlag = 0;
  const bool record = scores::levelRunQualifies(entry, runScore);
  if (record) scores::storeLevelRecord(entry, runScore, initialsEntry(kLevelRecordPlace));
  scores::saveScoreTables();
  return record;
}

void runLevelSelectScreen(bool resultMode) {
  shell::course = shell::kSet1;
  scores::readScoreTables();
  shell::setCourseOrder();
  if (resultMode) {
    recordLevelRun();
    offerDemoSave();
    startMenuMusic();
  }
  // Stand-in for the level list: the title screen instead.
  goTo(Screen::title);
}

}  // namespace frontend
