// "Select a level": the rows and their records, keyboard and pointer steering, starting a run, result mode.
#include "frontend/level_select.h"

#include <allegro.h>

#include <cstdio>

#include "frontend/flow.h"
#include "frontend/initials.h"
#include "frontend/menu.h"
#include "frontend/name_entry.h"
#include "frontend/runs.h"
#include "frontend/value_names.h"
#include "input/controls.h"
#include "levels/catalogue.h"
#include "render/bitmaps.h"
#include "render/text.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace frontend {

// Shows twelve rows, eleven that start a run and one that goes back, and stores the record of a
// run just finished. runLevelSelectScreen prepares the tables and cursor, in result mode records
// the run, then hands stepLevelSelect and drawLevelSelect to the menu loop. Keys and pointer share
// one cursor: a key moves the pointer along with it, and hover sets the cursor from the pointer.
// The row number is what ties a line on screen to its level, its score entry and its action.
LevelSelectState levelSelectState = {0, false};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr int kNoLevel = -1;
// The rows' levels: SET 1's stages in their course order, SET 2's, the BOSS
// run (from level 0), the two extra stages.
constexpr int kRowLevel[kBackRow] = {0, 2, 5, 7, 1, 3, 4, 6, 0, 8, 9};
constexpr char kBossLabel[] = "BOSS";
constexpr int kTextX = 2;
constexpr int kHeadingY = 8;
constexpr int kColumnsY = 24;
constexpr int kFirstRowY = 40;
constexpr int kRowStep = 16;
constexpr int kModeLineY = 264;  // and the skill line under it; no course line
constexpr int kPointerX = 8;
constexpr int kPointerY = 30;
constexpr int kHoverLeft = 20;
constexpr int kHoverRight = 176;
constexpr int kHoverTop = 42;
constexpr int kHoverBottom = 50;
constexpr int kListLeft = 18;
constexpr int kListRight = 164;
constexpr int kListTop = 40;
constexpr int kListBottom = 236;


// Placing at 8, 30 puts the pointer's hot spot 15 further on, at 23, 45 for row 0. That is inside
// both the hover band and the list, so hover keeps the row and Fire works after key steering.
void placeOnCursor() { placeFieldPointer(kPointerX, kPointerY + kRowStep * levelSelectState.cursor); }

void steerWithKeys() {
  LevelSelectState& s = levelSelectState;
  const bool up = controlHeld(input::control::up);
  const bool down = controlHeld(input::control::down);
  if (!up && !down) {
    s.latch = false;
    return;
  }
  if (s.latch) return;
  // Adding the row count keeps the sum from going negative: up from row 0 gives (0 - 1 + 12) % 12
  // = 11. With both keys held, down wins.
  s.cursor = (s.cursor + (down ? 1 : -1) + kLevelSelectRows) % kLevelSelectRows;
  placeOnCursor();
  playMoveSound();
  s.latch = true;
}

// Bands are seven pixels high and do not overlap: row 0 takes y 43 to 49, row 1 takes 59 to 65.
// Between bands the cursor stays as it was.
void hover() {
  if (!strictlyInside(pointerFieldX(), kHoverLeft, kHoverRight)) return;
  const int y = pointerFieldY();
  for (int row = 0; row < kLevelSelectRows; ++row) {
    if (strictlyInside(y, kHoverTop + kRowStep * row, kHoverBottom + kRowStep * row))
      levelSelectState.cursor = row;
  }
}

bool pointerInList() {
  return strictlyInside(pointerFieldX(), kListLeft, kListRight) &&
         strictlyInside(pointerFieldY(), kListTop, kListBottom);
}

}  // namespace

int levelOfRow(int row) { return row >= 0 && row < kBackRow ? kRowLevel[row] : kNoLevel; }

int levelEntryOfRow(int row) {
  // Tested first because the BOSS row also has level 0, and would otherwise share row 0's entry.
  if (row == kBossRow) return scores::kBossRunEntry;
  const int level = levelOfRow(row);
  return level == kNoLevel ? kNoLevel : scores::levelEntryOfRun(level, false);
}

// Needs a row from 0 to 11, since others have no score entry. Labels are padded to six characters
// so that the initials line up.
void levelRowText(char* out, int size, int row) {
  if (row == kBackRow) {
    std::snprintf(out, size, "  Back to Main Menu");
    return;
  }
  const char* label = row == kBossRow ? kBossLabel : levels::levelLabel(levelOfRow(row));
  const scores::ScoreEntry& entry = scores::levelTable[levelEntryOfRow(row)];
  std::snprintf(out, size, "  %-6s%s  %u", label, entry.initials, static_cast<unsigned>(entry.score));
}

bool recordLevelRun() {
  // Read before the flag is cleared below, because the choice of entry depends on it.
  const bool bossRun = shell::session.bossRushFlag != 0;
  const int entry = scores::levelEntryOfRun(shell::session.coursePosition, bossRun);
  shell::session.bossRushFlag = 0;
  const bool record = scores::levelRunQualifies(entry, runScore);
  // The initials screen blocks while the arguments are worked out, so the record is stored only
  // after the typing is done.
  if (record) scores::storeLevelRecord(entry, runScore, initialsEntry(kLevelRecordPlace));
  scores::saveScoreTables();
  return record;
}

void prepareLevelSelect() {
  shell::session.course = shell::kSet1;
  scores::readScoreTables();
  levels::setCourseOrder(shell::kSet1);
  levelSelectState = {0, false};
}

void activateLevelRow(int row) {
  playConfirmSound();
  if (row == kBackRow) {
    goTo(Screen::title);
  } else if (row == kBossRow) {
    startGameSetUp(Run::bossRun, levelOfRow(row));
  } else {
    startGameSetUp(Run::levelRun, levelOfRow(row));
  }
}

void stepLevelSelect() {
  menuService();
  computePointer();
  const bool button1 = mouseButton1() || controlHeld(input::control::fire);
  const bool button2 = mouseButton2() || controlHeld(input::control::reflectShield);
  steerWithKeys();
  // Leaves before the button test, so one step cannot ask for both the title and a run.
  if (key[KEY_ESC]) {
    playConfirmSound();
    goTo(Screen::title);
    return;
  }
  hover();
  // What starts is the cursor's row, even when the pointer is between two bands: a click at y 55
  // takes the last row chosen.
  if ((button1 || button2) && pointerInList()) activateLevelRow(levelSelectState.cursor);
}

void drawLevelSelect() {
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  render::drawText(field, "Select a level", kTextX, kHeadingY, normal);
  render::drawText(field, "  Level Name Score", kTextX, kColumnsY, normal);
  char row[kLevelRowTextSize];
  for (int i = 0; i < kLevelSelectRows; ++i) {
    levelRowText(row, sizeof row, i);
    render::drawText(field, row, kTextX, kFirstRowY + kRowStep * i,
                     i == levelSelectState.cursor ? highlighted : normal);
  }
  drawSelectionLines(field, kTextX, kModeLineY, false);
  drawPointer(field, true);
}

void runLevelSelectScreen(bool resultMode) {
  // Comes before the recording, so the new score is compared with the tables just read.
  prepareLevelSelect();
  if (resultMode) {
    recordLevelRun();
    offerDemoSave();
    startMenuMusic();
  }
  // Done after the result steps, so the pointer is on row 0 when the loop starts.
  placeOnCursor();
  runMenuLoop(stepLevelSelect, drawLevelSelect);
}

}  // namespace frontend
