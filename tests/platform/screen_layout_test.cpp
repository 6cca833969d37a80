// The window scale that fits the work area, the chosen scale and its fallback, and the full-screen layout.
#include "platform/screen_layout.h"

#include <gtest/gtest.h>

namespace {

using platform::ScreenLayout;

struct WindowCase {
  int modeWidth, modeHeight, requested, areaWidth, areaHeight;
  int width, height, scale;
};

TEST(WindowLayout, TheLargestScaleThatFitsUnlessAFittingOneIsChosen) {
  const int automatic = platform::kAutomaticScale;
  const WindowCase cases[] = {
      {800, 600, automatic, 800, 600, 800, 600, 1},  // exactly the work area
      {800, 600, automatic, 1024, 768, 800, 600, 1},
      {800, 600, automatic, 1920, 1080, 800, 600, 1},    // 1200 rows would not fit
      {800, 600, automatic, 1600, 1200, 1600, 1200, 2},  // x2 exactly at the boundary
      {800, 600, automatic, 1600, 1199, 800, 600, 1},    // one row short
      {800, 600, automatic, 1599, 1200, 800, 600, 1},    // one column short
      {800, 600, automatic, 2560, 1440, 1600, 1200, 2},
      {800, 600, automatic, 3840, 2160, 2400, 1800, 3},
      {400, 300, automatic, 1024, 768, 800, 600, 2},
      {400, 300, automatic, 1920, 1080, 1200, 900, 3},
      {800, 600, 1, 3840, 2160, 800, 600, 1},  // a chosen scale that fits is kept
      {800, 600, 3, 3840, 2160, 2400, 1800, 3},
      {800, 600, 3, 2560, 1440, 1600, 1200, 2},  // one that does not falls back
      {800, 600, 4, 3840, 2160, 2400, 1800, 3},
      {800, 600, -2, 2560, 1440, 1600, 1200, 2},  // nonsense counts as automatic
      {800, 600, 2, 640, 480, 800, 600, 1},       // a work area smaller than the mode: 1
      {800, 600, automatic, 0, 0, 800, 600, 1},
      {40, 30, automatic, 100000, 100000, 40 * platform::kMaxWindowScale, 30 * platform::kMaxWindowScale,
       platform::kMaxWindowScale},
  };
  for (const WindowCase& c : cases) {
    const ScreenLayout l =
        platform::windowLayout(c.modeWidth, c.modeHeight, c.requested, c.areaWidth, c.areaHeight);
    SCOPED_TRACE(testing::Message() << c.modeWidth << "x" << c.modeHeight << " scale " << c.requested
                                    << " in " << c.areaWidth << "x" << c.areaHeight);
    EXPECT_EQ(l.width, c.width);
    EXPECT_EQ(l.height, c.height);
    EXPECT_EQ(l.scale, c.scale);
    EXPECT_EQ(l.left, 0);
    EXPECT_EQ(l.top, 0);
  }
}

struct FullCase {
  int modeWidth, modeHeight, desktopWidth, desktopHeight;
  ScreenLayout expected;
};

TEST(FullScreenLayout, TheDesktopsSizeWithThePictureScaledAndCentred) {
  const FullCase cases[] = {
      {800, 600, 800, 600, {800, 600, 1, 0, 0}},
      {800, 600, 1920, 1080, {1920, 1080, 1, 560, 240}},
      {800, 600, 2560, 1440, {2560, 1440, 2, 480, 120}},
      {800, 600, 3840, 2160, {3840, 2160, 3, 720, 180}},
      {640, 480, 1920, 1080, {1920, 1080, 2, 320, 60}},
      {640, 480, 1366, 768, {1366, 768, 1, 363, 144}},  // odd margins round down
      {800, 600, 640, 480, {800, 600, 1, 0, 0}},        // never smaller than the mode
  };
  for (const FullCase& c : cases) {
    const ScreenLayout l =
        platform::fullScreenLayout(c.modeWidth, c.modeHeight, c.desktopWidth, c.desktopHeight);
    SCOPED_TRACE(testing::Message() << c.modeWidth << "x" << c.modeHeight << " on " << c.desktopWidth << "x"
                                    << c.desktopHeight);
    EXPECT_EQ(l.width, c.expected.width);
    EXPECT_EQ(l.height, c.expected.height);
    EXPECT_EQ(l.scale, c.expected.scale);
    EXPECT_EQ(l.left, c.expected.left);
    EXPECT_EQ(l.top, c.expected.top);
  }
}

}  // namespace
