// The scaled screen: the mode's 8-bit memory screen, its colours, and the integer-scaled copy onto the
// library's 32-bit window, redone on every palette change.
#include "platform/scaled_screen.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/x11_desktop.h"

namespace platform {

namespace {

constexpr int kWindowDepth = 32;
constexpr int kComponentMax = 63;  // 6-bit palette components
constexpr uint32_t kBlack = 0;

struct ScaledScreen {
  bool active;
  BITMAP* canvas;        // what the game draws on, the mode's size
  BITMAP* window;        // the library's own screen
  GFX_DRIVER* driver;    // the library's own driver
  GFX_DRIVER ourDriver;  // its copy: the mode's size, and our palette call
  ScreenLayout layout;
  uint32_t colours[kPaletteEntries];
};

ScaledScreen scaled = {};
bool exitHandlerInstalled = false;

// One source row as scale copies of each pixel.
template <int kScale>
void widenRow(const unsigned char* from, int count, const uint32_t* colours, uint32_t* to) {
  for (int x = 0; x < count; ++x) {
    const uint32_t c = colours[from[x]];
    for (int k = 0; k < kScale; ++k) *to++ = c;
  }
}

void widenRowAnyScale(const unsigned char* from, int count, const uint32_t* colours, int scale,
                      uint32_t* to) {
  switch (scale) {
    case 1:
      widenRow<1>(from, count, colours, to);
      return;
    case 2:
      widenRow<2>(from, count, colours, to);
      return;
    case 3:
      widenRow<3>(from, count, colours, to);
      return;
    case 4:
      widenRow<4>(from, count, colours, to);
      return;
    default:
      for (int x = 0; x < count; ++x) std::fill_n(to + x * scale, scale, colours[from[x]]);
  }
}

void setColours(const RGB* palette, int from, int to) {
  for (int i = std::max(from, 0); i <= std::min(to, kPaletteEntries - 1); ++i)
    scaled.colours[i] = windowColour(palette[i].r, palette[i].g, palette[i].b);
}

// Every palette send goes through the driver: the window's picture is made
// again with the new colours (fades included).
void scaledSetPalette(const RGB* palette, int from, int to, int retraceSync) {
  if (scaled.driver && scaled.driver->set_palette) scaled.driver->set_palette(palette, from, to, retraceSync);
  setColours(palette, from, to);
  showScaledScreen();
}

void clearWindow() {
  for (int y = 0; y < scaled.window->h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(scaled.window->line[y]);
    std::fill_n(row, scaled.window->w, kBlack);
  }
  x11::pushScreenRect(0, 0, scaled.window->w, scaled.window->h);
}

}  // namespace

// The library's own 6-to-8-bit table, the one its 8-bit windows and conversions use (the top two bits
// repeated below: level 20 shows as 81, not 80), so a scaled window shows the very colours an 8-bit
// window of either build shows.
uint32_t windowColour(int r, int g, int b) {
  auto channel = [](int c) { return _rgb_scale_6[c & kComponentMax]; };
  return static_cast<uint32_t>(makecol32(channel(r), channel(g), channel(b)));
}

void scalePicture(BITMAP* picture, const uint32_t colours[kPaletteEntries], int scale, BITMAP* target,
                  int left, int top) {
  const int width = picture->w * scale;
  for (int y = 0; y < picture->h; ++y) {
    uint32_t* first = reinterpret_cast<uint32_t*>(target->line[top + y * scale]) + left;
    widenRowAnyScale(picture->line[y], picture->w, colours, scale, first);
    for (int k = 1; k < scale; ++k) {
      std::memcpy(reinterpret_cast<uint32_t*>(target->line[top + y * scale + k]) + left, first,
                  sizeof(uint32_t) * width);
    }
  }
}

bool installScaledScreen(int modeWidth, int modeHeight, const ScreenLayout& layout) {
  if (!screen || !gfx_driver || bitmap_color_depth(screen) != kWindowDepth) return false;
  const bool fits = layout.left >= 0 && layout.top >= 0 &&
                    layout.left + modeWidth * layout.scale <= screen->w &&
                    layout.top + modeHeight * layout.scale <= screen->h;
  if (!fits) return false;
  BITMAP* canvas = create_bitmap_ex(8, modeWidth, modeHeight);
  if (!canvas) return false;
  clear_bitmap(canvas);
  scaled.canvas = canvas;
  scaled.window = screen;
  scaled.driver = gfx_driver;
  scaled.ourDriver = *gfx_driver;
  scaled.ourDriver.w = modeWidth;
  scaled.ourDriver.h = modeHeight;
  scaled.ourDriver.set_palette = scaledSetPalette;
  scaled.layout = layout;
  setColours(black_palette, 0, kPaletteEntries - 1);
  clearWindow();
  // The mouse keeps the window's range; the game reads it through mouseScreenX/Y.
  set_mouse_range(0, 0, scaled.window->w - 1, scaled.window->h - 1);
  screen = canvas;
  gfx_driver = &scaled.ourDriver;
  scaled.active = true;
  if (!exitHandlerInstalled) {
    // Runs before the library's own exit handler, which switches modes.
    std::atexit(removeScaledScreen);
    exitHandlerInstalled = true;
  }
  return true;
}

void removeScaledScreen() {
  if (!scaled.active) return;
  scaled.active = false;
  screen = scaled.window;
  gfx_driver = scaled.driver;
  destroy_bitmap(scaled.canvas);
  scaled.canvas = nullptr;
}

bool scaledScreenActive() { return scaled.active; }

ScreenLayout scaledScreenLayout() {
  if (!scaled.active) return {screen ? screen->w : 0, screen ? screen->h : 0, 1, 0, 0};
  return scaled.layout;
}

void showScaledScreen() {
  if (!scaled.active) return;
  const ScreenLayout& l = scaled.layout;
  scalePicture(scaled.canvas, scaled.colours, l.scale, scaled.window, l.left, l.top);
  x11::pushScreenRect(l.left, l.top, scaled.canvas->w * l.scale, scaled.canvas->h * l.scale);
}

int mouseScreenX() {
  if (!scaled.active) return mouse_x;
  const int x = (mouse_x - scaled.layout.left) / scaled.layout.scale;
  return std::clamp(x, 0, scaled.canvas->w - 1);
}

int mouseScreenY() {
  if (!scaled.active) return mouse_y;
  const int y = (mouse_y - scaled.layout.top) / scaled.layout.scale;
  return std::clamp(y, 0, scaled.canvas->h - 1);
}

void placeMouse(int x, int y) {
  if (!scaled.active) {
    position_mouse(x, y);
    return;
  }
  position_mouse(scaled.layout.left + x * scaled.layout.scale, scaled.layout.top + y * scaled.layout.scale);
}

}  // namespace platform
