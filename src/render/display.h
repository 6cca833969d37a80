// The six screen modes: setting the graphics mode with its fallback chain, field offsets, display hooks.
#pragma once

namespace render {

constexpr int kScreenModeCount = 6;
constexpr int kScalingEffectCount = 4;
constexpr char kWindowTitle[] = "KIV Torvo";
constexpr char kWindowIconPath[] = "png/system/kivicon.png";
constexpr int kPaletteRefreshPeriod = 240;  // logic ticks

// Values of the screen mode setting.
namespace screenMode {
constexpr int automatic = -1;
constexpr int full800 = 0;
constexpr int full640 = 1;
constexpr int window800 = 2;
constexpr int window400 = 3;
// "F.Rot.CCW": the monitor stands turned a quarter turn counter-clockwise, so the picture is drawn turned
// a quarter turn clockwise; "F.Rot.CW" the other way round.
constexpr int monitorTurnedCcw = 4;
constexpr int monitorTurnedCw = 5;
}  // namespace screenMode

// Values of the scaling effect setting.
namespace scalingEffect {
constexpr int horizontal = 0;
constexpr int vertical = 1;
constexpr int off = 2;
constexpr int smooth = 3;
}  // namespace scalingEffect

extern const char* const kScreenModeLabels[kScreenModeCount];
extern const char* const kScalingEffectLabels[kScalingEffectCount];

// How a failed mode request is handled.
namespace fallbackPolicy {
constexpr int fallBack = 0;
constexpr int reportFailure = 1;
}  // namespace fallbackPolicy

// The display in use, set by setDisplayMode. switchInRedraw is also written by the library's display
// thread (switchInHandler) and cleared by the tick loop (shell/tick_loop.cpp) and start-up
// (shell/startup.cpp); the screenshot counter is counted by screenshot.cpp.
struct DisplayState {
  // Where the play-field's origin lies on the screen.
  int fieldOffsetX;
  int fieldOffsetY;
  // 0 when the driver shares the display with other windows.
  int exclusive;
  // Raised when the display is switched back in; the menus redraw and clear it.
  volatile int switchInRedraw;
  // Counts the F12 screenshots up from 0 at start-up; never saved.
  int screenshotCounter;
};
extern DisplayState displayState;

// The display callbacks, run on the library's thread: they only raise flags
// (quit request; switch-in redraw and the pending switch-in work).
void closeButtonHandler();
void switchInHandler();

// Sets the graphics mode, falling back through other modes with policy 0
// (the mode that worked becomes the screen mode setting). 0 or -1.
int setDisplayMode(int policy, int mode);

// Fills the play-field's screen area with the opaque fill colour (the whole
// screen with index 0 in the rotated modes).
void clearPlayArea();

// The screen mode setting is one of the two rotated modes.
bool rotatedScreenMode();

// Finishes a switch-in on the main thread: reloads and applies the palette,
// clears the play area and discards pending ticks. Called by presentFrame.
void serviceDisplaySwitch();

// Sends the palette again every 240 logic ticks on an exclusive display.
void refreshPaletteIfDue();

// Sets the window icon from the archive's icon image; skipped when the
// archive is not open yet or holds none.
void applyWindowIcon();

}  // namespace render
