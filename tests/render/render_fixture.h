// Shared pieces of the rendering tests: a fake display that hands out memory screens, and small palettes.
#pragma once

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "levels/housekeeping.h"
#include "platform/display.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "render/sidebars.h"
#include "resources/png.h"
#include "settings/settings.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "support/test_env.h"

namespace rendertest {

using Request = std::tuple<platform::DisplayDriver, int, int>;

// The graphics modes the fake display accepts, and every request it saw.
inline std::vector<Request>& acceptedModes() {
  static std::vector<Request> modes;
  return modes;
}
inline std::vector<Request>& requestedModes() {
  static std::vector<Request> modes;
  return modes;
}

inline void dropScreen() {
  if (screen) destroy_bitmap(screen);
  screen = nullptr;
}

inline int fakeGraphicsMode(platform::DisplayDriver driver, int width, int height) {
  const Request r{driver, width, height};
  requestedModes().push_back(r);
  const auto& ok = acceptedModes();
  if (std::find(ok.begin(), ok.end(), r) == ok.end()) return -1;
  dropScreen();
  screen = create_bitmap_ex(8, width, height);
  clear_to_color(screen, 0);
  return 0;
}

// Owns the fake display and the render state of one test.
class FakeDisplay {
 public:
  explicit FakeDisplay(std::vector<Request> accepted = {}) {
    acceptedModes() = std::move(accepted);
    requestedModes().clear();
    platform::setGraphicsModeHook(fakeGraphicsMode);
    render::createBitmaps();
    settings::defaultSettings();
    settings::defaultExtras();
    levels::screenShake.amplitude = 0.0f;
    render::sidebar = {0.0f, 300.0f, 24.0f, render::BorderDirection::rising, 0, 0};
    shell::resetRandomCursors();
  }
  ~FakeDisplay() {
    platform::setGraphicsModeHook(nullptr);
    dropScreen();
    render::releaseSidebarImages();
    render::releaseBitmaps();
  }
  // Accepts exactly the request of the mode and sets it.
  static void open(int mode);
};

inline Request requestOf(int mode) {
  using D = platform::DisplayDriver;
  switch (mode) {
    case 1:
      return {D::fullScreen, 640, 480};
    case 2:
      return {D::windowed, 800, 600};
    case 3:
      return {D::windowed, 400, 300};
    default:
      return {D::fullScreen, 800, 600};
  }
}

inline void FakeDisplay::open(int mode) {
  acceptedModes() = {requestOf(mode)};
  render::setDisplayMode(render::FallbackPolicy::reportFailure, mode);
}

// A palette of greys 0..63 in indexes 1..64 and a far colour everywhere else.
inline void greyPalette(RGB* palette) {
  for (int i = 0; i < 256; ++i) palette[i] = RGB{63, 0, 40, 0};
  palette[0] = RGB{0, 0, 0, 0};
  for (int i = 1; i <= 64; ++i) {
    const unsigned char v = static_cast<unsigned char>(i - 1);
    palette[i] = RGB{v, v, v, 0};
  }
}

// The hardware palette holds exactly these colours.
inline bool hardwarePaletteIs(const RGB* palette) {
  PALETTE hardware;
  get_palette(hardware);
  for (int i = 0; i < 256; ++i) {
    if (hardware[i].r != palette[i].r || hardware[i].g != palette[i].g || hardware[i].b != palette[i].b)
      return false;
  }
  return true;
}

// A 128x256 font whose every glyph cell has its own colour, with a
// transparent top-left pixel.
inline int glyphColour(unsigned char ch, int variant) {
  const int row = (variant + (ch / 16) * 8) / 8;
  return 1 + (row * 16 + ch % 16) % 200;
}
inline BITMAP* fixtureFont() {
  BITMAP* font = create_bitmap_ex(8, 128, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 128; ++x) {
      const bool corner = x % 8 == 0 && y % 8 == 0;
      putpixel(font, x, y, corner ? 0 : 1 + ((y / 8) * 16 + x / 8) % 200);
    }
  }
  return font;
}

// Unmarked PNGs (file gamma 0.5) decode unchanged at screen gamma 2: the
// palette written is the palette read.
class NeutralGamma {
 public:
  NeutralGamma() {
    if (const char* old = std::getenv("SCREEN_GAMMA")) saved_ = old, hadValue_ = true;
    setenv("SCREEN_GAMMA", "2", 1);
  }
  ~NeutralGamma() {
    if (hadValue_) {
      setenv("SCREEN_GAMMA", saved_.c_str(), 1);
    } else {
      unsetenv("SCREEN_GAMMA");
    }
  }

 private:
  std::string saved_;
  bool hadValue_ = false;
};

// The bytes of an 8-bit PNG of the bitmap with the palette.
inline std::string pngOf(BITMAP* bitmap, const RGB* palette) {
  resources::savePng("fixture.png", bitmap, palette);
  std::string data = testenv::readText("fixture.png");
  std::remove("fixture.png");
  return data;
}

// A w x h image of index 1 with the palette.
inline std::string pngWith(int w, int h, const RGB* palette) {
  BITMAP* b = create_bitmap_ex(8, w, h);
  clear_to_color(b, 1);
  std::string data = pngOf(b, palette);
  destroy_bitmap(b);
  return data;
}

}  // namespace rendertest
