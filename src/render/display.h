// The six screen modes: setting the graphics mode with its fallback chain, field offsets, display hooks.
#pragma once

namespace render {

constexpr int kScreenModeCount = 6;
constexpr int kScalingEffectCount = 4;
constexpr char kWindowTitle[] = "KIV Torvo";
constexpr char kWindowIconPath[] = "png/system/kivicon.png";
constexpr int kPaletteRefreshPeriod = 240;  // logic ticks

// Values of the screen mode setting. kivopt.dat may hold any number; setDisplayMode takes the raw
// number, treats one outside 0..5 (automatic included) as unknown and falls back through the modes, and
// stores the mode that worked. Until then the classifying checks below see the raw number, and one
// without a name matches none of them, as it always did.
enum class ScreenMode : int {
  automatic = -1,
  full800 = 0,
  full640 = 1,
  window800 = 2,
  window400 = 3,
  // "F.Rot.CCW": the monitor stands turned a quarter turn counter-clockwise, so the picture is drawn
  // turned a quarter turn clockwise; "F.Rot.CW" the other way round.
  monitorTurnedCcw = 4,
  monitorTurnedCw = 5,
};

// Values of the scaling effect setting (any number in kivopt.dat: one without a name scales as
// horizontal does, and is not "off").
enum class ScalingEffect : int {
  horizontal = 0,
  vertical = 1,
  off = 2,
  smooth = 3,
};

// The numbers the settings record stores them as.
constexpr int screenModeNumber(ScreenMode mode) { return static_cast<int>(mode); }
constexpr int effectNumber(ScalingEffect effect) { return static_cast<int>(effect); }

// The raw settings, classified.
ScreenMode currentScreenMode();
ScalingEffect currentScalingEffect();

// How a screen mode shows the play-field: doubled (the 800x600 modes), unscaled (640x480 and 400x300),
// turned a quarter (the two rotated modes); automatic and any number without a mode, none of them.
enum class FieldLayout { doubled, unscaled, quarterTurned, none };
FieldLayout fieldLayoutOf(ScreenMode mode);

extern const char* const kScreenModeLabels[kScreenModeCount];
extern const char* const kScalingEffectLabels[kScalingEffectCount];

// How a failed mode request is handled.
enum class FallbackPolicy : int {
  fallBack = 0,
  reportFailure = 1,
};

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

// Sets the graphics mode of a raw screen mode number, falling back through other modes with
// FallbackPolicy::fallBack (the mode that worked becomes the screen mode setting). 0 or -1.
int setDisplayMode(FallbackPolicy policy, int mode);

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
