// The title screen: seven items, the SET 1 / SET 2 selector, keyboard cursor, attract timeout, title noise.
#pragma once

namespace frontend {

constexpr int kTitleItems = 7;
constexpr int kSetRow = -1;  // the title cursor on the course selector
constexpr int kAttractTicks = 51 * 60;
constexpr int kNoItem = -1;

namespace titleItem {
constexpr int start = 0;
constexpr int selectLevel = 1;
constexpr int extras = 2;
constexpr int options = 3;
constexpr int highScores = 4;
constexpr int credits = 5;
constexpr int quit = 6;
}  // namespace titleItem

struct TitleState {
  int cursor;       // kSetRow or 0..6; survives leaving the screen
  int rememberedX;  // pointer relative to the field offset when an item was
  int rememberedY;  // activated; (0, 0) = none
  int attractTimer;
  bool directionLatch;
  int hovered;  // the item under the pointer, or kNoItem
};
extern TitleState titleState;

// Entry steps without the display work: flags, score tables, tick rate, pointer.
void prepareTitle();
// One tick (starts with menu service) and one frame.
void stepTitle();
void drawTitle();
// The shimmer in the transparent corners of the title picture.
void drawTitleNoise();

// Screen::title.
void runTitleScreen();

}  // namespace frontend
