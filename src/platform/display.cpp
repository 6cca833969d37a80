// Graphics mode, window title, class name and icon, and the display callbacks, on Allegro and X11.
#include "platform/display.h"

#include <allegro.h>

#include "platform/display_common.h"
// After allegro.h: the X11 window the library manages, for its class and icon.
#include <xalleg.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/scaled_screen.h"
#include "platform/screen_layout.h"
#include "platform/system.h"
#include "platform/x11_desktop.h"

// The XPM image the library gives every window it creates as its icon.
extern "C" void* allegro_icon;

namespace platform {
namespace {

constexpr int kColourDepth = 8;
constexpr int kWindowDepth = 32;
constexpr int kLargeIconScale = 2;  // _NET_WM_ICON holds the icon and its double
constexpr unsigned long kOpaque = 0xFF000000ul;
constexpr int kIconColours = 256;
constexpr int kComponentScale = 4;  // 6-bit palette components to 8 bits
constexpr char kWindowName[] = "kivtorvo";
constexpr char kWindowClass[] = "KivTorvo";

int requestedWindowScale = kAutomaticScale;

// The icon stays alive for as long as the library may create windows with it.
std::vector<std::string> iconLines;
std::vector<char*> iconData;

bool onX11() { return system_driver != nullptr && system_driver->id == SYSTEM_XWINDOWS; }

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

// _NET_WM_ICON: the image at each scale, width, height, then ARGB pixels.
std::vector<unsigned long> iconProperty(BITMAP* image, const RGB* palette) {
  std::vector<unsigned long> data;
  for (int scale = 1; scale <= kLargeIconScale; ++scale) {
    data.push_back(static_cast<unsigned long>(image->w * scale));
    data.push_back(static_cast<unsigned long>(image->h * scale));
    for (int y = 0; y < image->h * scale; ++y) {
      for (int x = 0; x < image->w * scale; ++x) {
        const int index = getpixel(image, x / scale, y / scale) & 0xff;
        const RGB& c = palette[index];
        data.push_back(index == 0 ? 0ul : kOpaque | (windowColour(c.r, c.g, c.b) & 0xFFFFFFul));
      }
    }
  }
  return data;
}

ScreenLayout layoutFor(bool fullScreen, int width, int height) {
  int w = width;
  int h = height;
  if (fullScreen) {
    x11::desktopSize(w, h);
    return fullScreenLayout(width, height, w, h);
  }
  x11::workArea(w, h);
  return windowLayout(width, height, requestedWindowScale, w, h);
}

// The mode's screen on a 32-bit window of the layout's size; 0 or -1.
int setScaledMode(bool fullScreen, int width, int height) {
  const ScreenLayout layout = layoutFor(fullScreen, width, height);
  x11::setFullScreenState(fullScreen);
  set_color_depth(kWindowDepth);
  const int result = set_gfx_mode(GFX_AUTODETECT_WINDOWED, layout.width, layout.height, 0, 0);
  set_color_depth(kColourDepth);
  if (result != 0) return -1;
  if (!installScaledScreen(width, height, layout)) return -1;
  if (fullScreen) x11::requestFullScreenNow();
  return 0;
}

}  // namespace

void setRequestedWindowScale(int scale) { requestedWindowScale = scale; }

int setGraphicsMode(DisplayDriver driver, int width, int height) {
  set_color_depth(kColourDepth);
  if (GraphicsModeHook hook = graphicsModeHook()) return hook(driver, width, height);
  if (headless() || system_driver == nullptr) return -1;
  removeScaledScreen();
  if (!x11::available()) return set_gfx_mode(cardFor(driver), width, height, 0, 0) == 0 ? 0 : -1;
  x11::nameWindow(kWindowName, kWindowClass);
  const bool fullScreen = driver != DisplayDriver::windowed;
  if (setScaledMode(fullScreen, width, height) == 0) return 0;
  // Without a 32-bit window the mode's own 8-bit window, never a change of
  // the X server's mode.
  x11::setFullScreenState(false);
  return set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) == 0 ? 0 : -1;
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
  const std::vector<unsigned long> property = iconProperty(image, palette);
  x11::setIconProperty(property.data(), static_cast<int>(property.size()));
}

}  // namespace platform
