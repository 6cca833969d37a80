// The extras screen: demo recording and playback, the three extra options, save, load and default.
#pragma once

namespace frontend {

constexpr int kExtrasItems = 13;
constexpr int kMinimumDemoName = 5;  // answers of four characters or fewer abandon

namespace extrasItem {
constexpr int recordDemo = 0;
constexpr int recordScoreAttackDemo = 1;
constexpr int playDemo = 2;
constexpr int simulateLagOn = 3;
constexpr int simulateLagOff = 4;
constexpr int musicInfoOn = 5;
constexpr int musicInfoOff = 6;
constexpr int scoreTagsOn = 7;
constexpr int scoreTagsOff = 8;
constexpr int save = 9;
constexpr int load = 10;
constexpr int setDefault = 11;
constexpr int back = 12;
}  // namespace extrasItem

struct ExtrasState {
  int cursor;
  bool latch;
  int status;
  int statusCountdown;
};
extern ExtrasState extrasState;

// The item under the pointer, or -1.
int extrasItemUnderPointer();
// Carries out an item as Fire or mouse button 1 does.
void activateExtrasItem(int item);

void stepExtras();
void drawExtras();

// Screen::extras.
void runExtrasScreen();

}  // namespace frontend
