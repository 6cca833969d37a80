// Setting the display mode, the field offsets, clearing the play area and the display callbacks.
#include "render/display.h"

#include <allegro.h>

#include <cstring>

#include "platform/display.h"
#include "render/colour_tables.h"
#include "render/window_settings.h"
#include "resources/archive.h"
#include "resources/png.h"
#include "settings/settings.h"
#include "shell/timing.h"

namespace render {

// Indexed by the raw screen mode number, so the order has to follow ScreenMode's values 0 to 5.
const char* const kScreenModeLabels[kScreenModeCount] = {"800x600 (Full)",      "640x480 (Full)",
                                                         "800x600 (Window)",    "400x300 (Window)",
                                                         "800x600 (F.Rot.CCW)", "800x600 (F.Rot.CW)"};
const char* const kScalingEffectLabels[kScalingEffectCount] = {"Horizontal", "Vertical", "Off", "Smooth"};

// Positional, in the order of DisplayState's fields: the third value makes the display count as
// exclusive until setDisplayMode has asked the driver.
DisplayState displayState = {0, 0, 1, 0, 0};

namespace {

using platform::DisplayDriver;

struct ModeRequest {
  DisplayDriver driver;
  int width;
  int height;
};

// Also indexed by the raw mode number. Modes 4 and 5 request the same 800x600 full screen as mode
// 0; they differ only in the layout fieldLayoutOf gives them.
const ModeRequest kModeRequests[kScreenModeCount] = {
    {DisplayDriver::fullScreen, 800, 600}, {DisplayDriver::fullScreen, 640, 480},
    {DisplayDriver::windowed, 800, 600},   {DisplayDriver::windowed, 400, 300},
    {DisplayDriver::fullScreen, 800, 600}, {DisplayDriver::fullScreen, 800, 600},
};

struct Fallback {
  ModeRequest request;
  ScreenMode mode;
};

// Tried from top to bottom until one request succeeds, windowed 800x600 first. The mode beside
// each request is what the setting becomes, so its field layout has to suit the requested size.
const Fallback kFallbackChain[] = {
    {{DisplayDriver::windowed, 800, 600}, ScreenMode::window800},
    {{DisplayDriver::automatic, 800, 600}, ScreenMode::full800},
    {{DisplayDriver::automatic, 640, 480}, ScreenMode::full640},
    {{DisplayDriver::windowed, 400, 300}, ScreenMode::window400},
};

// Drivers that share the desktop and lose their palette to nobody.
const char* const kSharedDrivers[] = {"DirectDraw window", "DirectDraw overlay"};

constexpr int kDoubledFieldWidth = 560;
constexpr int kDoubledFieldHeight = 600;
constexpr int kFieldWidth = 280;
constexpr int kFieldHeight = 300;

// Raised in switchInHandler and consumed by serviceDisplaySwitch. It is separate from
// switchInRedraw, which other code clears on its own schedule.
volatile int switchInPending = 0;

int request(const ModeRequest& r) { return platform::setGraphicsMode(r.driver, r.width, r.height); }

int fallBackThroughModes() {
  for (const Fallback& f : kFallbackChain) {
    if (request(f.request) == 0) return screenModeNumber(f.mode);
  }
  return -1;
}

// Centres the field by subtracting half its size from the middle of the display. The doubled
// field's half is exactly the unscaled size: on 800x600 that gives x = 400 - 280 = 120 and y = 300
// - 300 = 0, while unscaled on 640x480 gives 180 and 90.
void setFieldOffsets(ScreenMode mode) {
  const int w = platform::displayWidth();
  const int h = platform::displayHeight();
  const bool doubled = fieldLayoutOf(mode) == FieldLayout::doubled;
  const int halfField = doubled ? kFieldWidth : kFieldWidth / 2;
  const int halfHeight = doubled ? kFieldHeight : kFieldHeight / 2;
  displayState.fieldOffsetX = w / 2 - halfField;
  displayState.fieldOffsetY = h / 2 - halfHeight;
}

int exclusiveFor(const char* driverName) {
  for (const char* shared : kSharedDrivers) {
    if (std::strcmp(driverName, shared) == 0) return 0;
  }
  return 1;
}

}  // namespace

// Runs on the library's thread, so it does no drawing or loading; serviceDisplaySwitch does that
// work later.
void switchInHandler() {
  displayState.switchInRedraw = 1;
  switchInPending = 1;
}
END_OF_FUNCTION(switchInHandler)

void closeButtonHandler() { shell::loopFlags.quitRequested = 1; }
END_OF_FUNCTION(closeButtonHandler)

ScreenMode currentScreenMode() { return static_cast<ScreenMode>(settings::options.screenMode); }
ScalingEffect currentScalingEffect() { return static_cast<ScalingEffect>(settings::options.scalingEffect); }

// Takes any number cast to ScreenMode: one that matches no case drops out of the switch and yields
// none, just as automatic does.
FieldLayout fieldLayoutOf(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::full800:
    case ScreenMode::window800:
      return FieldLayout::doubled;
    case ScreenMode::full640:
    case ScreenMode::window400:
      return FieldLayout::unscaled;
    case ScreenMode::monitorTurnedCcw:
    case ScreenMode::monitorTurnedCw:
      return FieldLayout::quarterTurned;
    case ScreenMode::automatic:
      break;
  }
  return FieldLayout::none;
}

bool rotatedScreenMode() { return fieldLayoutOf(currentScreenMode()) == FieldLayout::quarterTurned; }

int setDisplayMode(FallbackPolicy policy, int mode) {
  platform::setRequestedWindowScale(requestedWindowScale());
  // Checked before the number is used as an index into kModeRequests, since the setting may hold
  // anything.
  const bool known = mode >= 0 && mode < kScreenModeCount;
  if (!known || request(kModeRequests[mode]) != 0) {
    // Only a known mode that failed is reported. An unknown number goes through the fallback chain
    // under either policy.
    if (known && policy == FallbackPolicy::reportFailure) return -1;
    mode = fallBackThroughModes();
    if (mode < 0) return -1;
  }
  // Has to be stored before clearPlayArea, which picks its layout from the setting and not from a
  // parameter. Both failure returns above leave the old setting in place.
  settings::options.screenMode = mode;
  // The offsets of the new mode first, so the area cleared is the new one.
  setFieldOffsets(static_cast<ScreenMode>(mode));
  clearPlayArea();
  // The flags and handlers are locked before installation, because Allegro needs them resident on
  // platforms where callbacks run at interrupt time.
  LOCK_VARIABLE(displayState.switchInRedraw);
  LOCK_VARIABLE(switchInPending);
  LOCK_FUNCTION(switchInHandler);
  LOCK_FUNCTION(closeButtonHandler);
  platform::installDisplayCallbacks(switchInHandler, closeButtonHandler);
  platform::setWindowTitle(kWindowTitle);
  displayState.exclusive = exclusiveFor(platform::displayDriverName());
  applyGamePalette();
  applyWindowIcon();
  return 0;
}

void clearPlayArea() {
  // Allegro's screen is null until a graphics mode is set.
  if (!screen) return;
  const ScreenMode mode = currentScreenMode();
  const int x = displayState.fieldOffsetX;
  const int y = displayState.fieldOffsetY;
  acquire_screen();
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
  switch (fieldLayoutOf(mode)) {
    case FieldLayout::doubled:
      rectfill(screen, x, y, x + kDoubledFieldWidth, y + kDoubledFieldHeight, colour::fill);
      break;
    case FieldLayout::unscaled:
      rectfill(screen, x, y, x + kFieldWidth, y + kFieldHeight, colour::fill);
      break;
    case FieldLayout::quarterTurned:
      clear_to_color(screen, colour::transparent);
      break;
    case FieldLayout::none:
      break;
  }
  release_screen();
}

void serviceDisplaySwitch() {
  if (!switchInPending) return;
  // Lowered before the work starts, so a switch-in arriving meanwhile stays pending for the next
  // call.
  switchInPending = 0;
  // Before the archive opens there is no palette image to reload yet.
  if (resources::archives.main.present) {
    loadGamePalette();
  } else {
    applyGamePalette();
  }
  clearPlayArea();
  shell::resetTickCounters();
}

void refreshPaletteIfDue() {
  // Due when the tick counter is a multiple of 240: at 0, 240, 480 and so on.
  if (displayState.exclusive == 1 && shell::clock.logicTickCounter % kPaletteRefreshPeriod == 0)
    applyGamePalette();
}

void applyWindowIcon() {
  // A zero from entryExists lets the load go ahead; any other result leaves the icon as it was.
  if (!resources::archives.main.present || resources::entryExists(kWindowIconPath) != 0) return;
  BITMAP* icon = resources::loadArchiveImage(kWindowIconPath);
  if (!icon) return;
  platform::setWindowIcon(icon, resources::sharedPalette);
  destroy_bitmap(icon);
}

}  // namespace render
