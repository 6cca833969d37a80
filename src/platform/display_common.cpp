// The display calls both platforms make alike through the library: the card for a driver request, the test
// hook, screen size, driver name, error text, window title and the display callbacks.
#include "platform/display_common.h"

#include <allegro.h>

namespace platform {
namespace {

GraphicsModeHook installedHook = nullptr;

}  // namespace

int cardFor(DisplayDriver driver) {
  switch (driver) {
    case DisplayDriver::fullScreen:
      return GFX_AUTODETECT_FULLSCREEN;
    case DisplayDriver::windowed:
      return GFX_AUTODETECT_WINDOWED;
    default:
      return GFX_AUTODETECT;
  }
}

void setGraphicsModeHook(GraphicsModeHook hook) { installedHook = hook; }

GraphicsModeHook graphicsModeHook() { return installedHook; }

int displayWidth() {
  if (gfx_driver) return SCREEN_W;
  return screen ? screen->w : 0;
}

int displayHeight() {
  if (gfx_driver) return SCREEN_H;
  return screen ? screen->h : 0;
}

const char* displayDriverName() { return gfx_driver && gfx_driver->name ? gfx_driver->name : ""; }

const char* displayError() { return allegro_error; }

void setWindowTitle(const char* title) {
  if (system_driver) set_window_title(title);
}

void installDisplayCallbacks(void (*switchIn)(), void (*closeButton)()) {
  if (system_driver == nullptr) return;
  set_display_switch_mode(SWITCH_BACKGROUND);
  set_display_switch_callback(SWITCH_IN, switchIn);
  set_close_button_callback(closeButton);
}

}  // namespace platform
