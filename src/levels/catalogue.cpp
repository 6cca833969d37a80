// The level catalogue's fixed tables and the course orders.
#include "levels/catalogue.h"

namespace levels {

// Answers questions about a level from its index and keeps the order in which a course plays its
// levels. The lookups use fixed tables and fall back to a default for an index outside them. Only
// the course order changes while running, so it has to be set before levelAtCoursePosition gives a
// useful answer.
LevelInPlay current = {0, "", 1.0f};
int courseOrder[kCourseOrderLength];

namespace {

constexpr int kNamedLevels = 10;
constexpr int kCourses = 2;

const char* const kSidebars[kNamedLevels] = {
    "png/system/sidebar_tech6.png",  "png/system/sidebar_organic1.png", "png/system/sidebar_crystal1.png",
    "png/system/sidebar_tech3.png",  "png/system/sidebar_tech2.png",    "png/system/sidebar_hell1.png",
    "png/system/sidebar_ocean1.png", "png/system/sidebar_void2.png",    "png/system/sidebar_kivship.png",
    "png/system/sidebar_tech7.png"};
constexpr char kOtherSidebar[] = "png/system/sidebar_menu2.png";
const char* const kLabels[kNamedLevels] = {"1", "A", "2", "B", "C", "3", "D", "4", "EX1", "EX2"};
constexpr float kSpreadAngles[] = {1.4f, 0.95f, 0.85f, 0.75f, 0.85f, 0.75f, 0.65f, 0.5f, 0.4f, 0.4f, 0.5f};
constexpr int kSpreadAngleCount = sizeof kSpreadAngles / sizeof kSpreadAngles[0];
constexpr float kOtherSpreadAngle = 1.0f;
constexpr int kSets[kCourses][kSetLength] = {{0, 2, 5, 7}, {1, 3, 4, 6}};

bool named(int index) { return index >= 0 && index < kNamedLevels; }

}  // namespace

// The index must be 0 to 25 to give a capital letter: 3 makes "levelD".
void levelFolderName(int index, char out[kFolderNameSize]) {
  const char prefix[] = "level";
  int i = 0;
  for (; prefix[i]; ++i) out[i] = prefix[i];
  out[i++] = static_cast<char>('A' + index);
  out[i] = '\0';
}

const char* sidebarPicturePath(int index) { return named(index) ? kSidebars[index] : kOtherSidebar; }

const char* levelLabel(int index) { return named(index) ? kLabels[index] : ""; }

// This table is one longer than the named levels, so level 10 has its own angle, 0.5, but no
// label.
float shotSpreadAngleFor(int index) {
  return index >= 0 && index < kSpreadAngleCount ? kSpreadAngles[index] : kOtherSpreadAngle;
}

int levelAtCoursePosition(int position) {
  return position >= 0 && position < kCourseOrderLength ? courseOrder[position] : position;
}

void resetCourseOrder() {
  for (int i = 0; i < kCourseOrderLength; ++i) courseOrder[i] = i;
}

void setCourseOrder(int chosenCourse) {
  // Filling the whole order first gives positions 4 to 15 their own numbers: course 1 plays 1, 3,
  // 4, 6, then 4, 5 and so on. An unknown course keeps the plain order.
  resetCourseOrder();
  if (chosenCourse < 0 || chosenCourse >= kCourses) return;
  for (int i = 0; i < kSetLength; ++i) courseOrder[i] = kSets[chosenCourse][i];
}

}  // namespace levels
