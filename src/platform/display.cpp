// Graphics mode, window title, class name and icon, and the display callbacks, on Allegro and X11.
#include "platform/display.h"

#include <allegro.h>
// After allegro.h: the X11 window the library manages, for its class and icon.
#include <xalleg.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system.h"

// The XPM image the library gives every window it creates as its icon.
extern "C" void* allegro_icon;

namespace platform {
namespace {

constexpr int kColourDepth = 8;
constexpr int kIconColours = 256;
constexpr int kComponentScale = 4;  // 6-bit palette components to 8 bits
constexpr char kWindowName[] = "kivtorvo";
constexpr char kWindowClass[] = "KivTorvo";

GraphicsModeHook graphicsModeHook = nullptr;

// The icon stays alive for as long as the library may create windows with it.
std::vector<std::string> iconLines;
std::vector<char*> iconData;

bool onX11() { return system_driver != nullptr && system_driver->id == SYSTEM_XWINDOWS; }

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

// Two hexadecimal characters per pixel cover all 256 indexes.
std::string pixelCode(int index) {
  char code[3];
  std::snprintf(code, sizeof code, "%02x", index);
  return code;
}

void buildIconXpm(BITMAP* image, const RGB* palette) {
  iconLines.clear();
  char line[64];
  std::snprintf(line, sizeof line, "%d %d %d 2", image->w, image->h, kIconColours);
  iconLines.emplace_back(line);
  iconLines.push_back(pixelCode(0) + " c None");
  for (int i = 1; i < kIconColours; ++i) {
    std::snprintf(line, sizeof line, " c #%02X%02X%02X", palette[i].r * kComponentScale,
                  palette[i].g * kComponentScale, palette[i].b * kComponentScale);
    iconLines.push_back(pixelCode(i) + line);
  }
  for (int y = 0; y < image->h; ++y) {
    std::string row;
    for (int x = 0; x < image->w; ++x) row += pixelCode(getpixel(image, x, y) & 0xff);
    iconLines.push_back(row);
  }
  iconData.clear();
  for (std::string& s : iconLines) iconData.push_back(&s[0]);
}

}  // namespace

void setGraphicsModeHook(GraphicsModeHook hook) { graphicsModeHook = hook; }

int setGraphicsMode(DisplayDriver driver, int width, int height) {
  set_color_depth(kColourDepth);
  if (graphicsModeHook) return graphicsModeHook(driver, width, height);
  if (headless() || system_driver == nullptr) return -1;
  if (onX11()) xwin_set_window_name(kWindowName, kWindowClass);
  return set_gfx_mode(cardFor(driver), width, height, 0, 0) == 0 ? 0 : -1;
}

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

void setWindowIcon(BITMAP* image, const RGB* palette) {
  if (!image || !palette || bitmap_color_depth(image) != kColourDepth) return;
  if (!onX11() || _xwin.window == None) return;
  buildIconXpm(image, palette);
  // The library's window defaults include the icon hint made from this image.
  XLOCK();
  allegro_icon = iconData.data();
  if (_xwin_window_defaultor) (*_xwin_window_defaultor)();
  XUNLOCK();
}

}  // namespace platform
