// The options screen: sixteen rows of settings and actions, mouse arrows, screen modes pending and applied.
#pragma once

namespace frontend {

constexpr int kOptionRows = 16;
constexpr int kVolumeStep = 16;
constexpr int kMaxVolume = 255;

namespace optionRow {
constexpr int sound = 0;
constexpr int music = 1;
constexpr int control = 2;
constexpr int skill = 3;
constexpr int gameMode = 4;
constexpr int shipSpeed = 5;
constexpr int blank = 6;
constexpr int explosions = 7;
constexpr int screen = 8;
constexpr int effect = 9;
constexpr int configureControl = 10;
constexpr int testResolution = 11;
constexpr int save = 12;
constexpr int load = 13;
constexpr int setDefault = 14;
constexpr int back = 15;
}  // namespace optionRow

// Status lines of the options and extras screens.
namespace status {
constexpr int none = 0;
constexpr int saved = 1;
constexpr int loaded = 2;
constexpr int notLoaded = 3;
constexpr int defaulted = 4;
}  // namespace status

struct OptionsState {
  int cursor;
  bool latch;
  int pendingMode;  // the mode the Screen row shows
  int appliedMode;  // the mode the display is in
  int fallbackMode;
  int status;
  int statusCountdown;
};
extern OptionsState optionsState;

// Right or the first arrow is +1, Left or the second arrow -1, on a value
// row (0..9). True when the value changed.
bool changeOption(int row, int direction);

// Entry without the wait: modes from the screen mode, pointer beside the
// rows when Fire is held.
void prepareOptions();
void stepOptions();
void drawOptions();

// Screen::options.
void runOptionsScreen();

}  // namespace frontend
