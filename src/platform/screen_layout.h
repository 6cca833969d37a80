// Where a screen mode's picture goes in a bigger window or on the whole desktop: integer scale and offset.
#pragma once

namespace platform {

constexpr int kAutomaticScale = 0;  // the largest scale that fits
constexpr int kMaxWindowScale = 16;

// The window (or full screen) size and where the mode's picture lands in it.
struct ScreenLayout {
  int width;
  int height;
  int scale;
  int left;
  int top;
};

// A window mode: the requested integer scale when the scaled window fits
// the work area, otherwise the largest that does (at least 1). The window is
// the picture, scaled.
ScreenLayout windowLayout(int modeWidth, int modeHeight, int requestedScale, int areaWidth, int areaHeight);

// A full-screen mode: the desktop's own size (never smaller than the mode),
// the picture scaled by the largest integer that fits, centred.
ScreenLayout fullScreenLayout(int modeWidth, int modeHeight, int desktopWidth, int desktopHeight);

}  // namespace platform
