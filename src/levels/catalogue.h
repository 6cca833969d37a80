// The level catalogue (folders, sidebar pictures, labels, shot spread angles), course orders and the run's
// flags.
#pragma once

namespace levels {

constexpr int kHighestLevelIndex = 25;
constexpr int kExtraLevel = 10;
constexpr int kCourseOrderLength = 16;
constexpr int kSetLength = 4;
constexpr int kFolderNameSize = 8;  // "levelA" .. "levelZ" and the terminator
constexpr int kLevelTitleSize = 48;

// The level being played, set by the level loader (levels/level_loader.cpp) only; the course, course
// position and the kind of run are the shell's session.
struct LevelInPlay {
  int index;
  char title[kLevelTitleSize];  // the description entry up to its "["
  float shotSpreadAngle;
};
extern LevelInPlay current;

// The stages of the course in play, by position; written by resetCourseOrder and setCourseOrder only.
extern int courseOrder[kCourseOrderLength];

// "level" followed by "A" + index.
void levelFolderName(int index, char out[kFolderNameSize]);
const char* sidebarPicturePath(int index);
// "1", "A", ... "EX2"; empty for the levels without a label.
const char* levelLabel(int index);
float shotSpreadAngleFor(int index);

// The level a set game plays at a course position. A position is not
// validated (a demo header can hold any): one past the course order names
// its level directly, as the reset order does, and the level loader judges it.
int levelAtCoursePosition(int position);

// 0, 1, 2, ... 15 (boss rushes and demo playback of single levels).
void resetCourseOrder();
// 0, 1, 2, ... with the first four entries the chosen set's stages.
void setCourseOrder(int chosenCourse);

}  // namespace levels
