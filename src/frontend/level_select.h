// "Select a level": single stages of both courses, the two extra stages and the BOSS run, with their records.
#pragma once

namespace frontend {

constexpr int kLevelSelectRows = 12;
constexpr int kBossRow = 8;
constexpr int kBackRow = 11;
constexpr int kLevelRowTextSize = 48;

struct LevelSelectState {
  int cursor;  // 0..11
  bool latch;
};
extern LevelSelectState levelSelectState;

// The level a row plays (the BOSS run starts at level 0) and its level table entry; -1 for the back row.
int levelOfRow(int row);
int levelEntryOfRow(int row);
// The row's text with its entry's initials and score.
void levelRowText(char* out, int size, int row);

// Entry step 2 of result mode: the run's level entry, clearing the boss rush
// flag of a BOSS run; a run that ties or beats the record stores its score
// with the initials typed for it; the tables are saved in every case.
// Returns true when the record was replaced.
bool recordLevelRun();

// Entry without the display work: SET 1, its tables and course order, the cursor and pointer on row 0.
void prepareLevelSelect();
// The row under the pointer becomes the cursor; Fire or a button inside the list activates it.
void stepLevelSelect();
void drawLevelSelect();
// Carries out a row as a button in the list does.
void activateLevelRow(int row);

// Screen::levelSelect and Screen::levelSelectResult.
void runLevelSelectScreen(bool resultMode);

}  // namespace frontend
