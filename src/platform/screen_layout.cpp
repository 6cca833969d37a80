// Choosing the integer scale and the centred place of a mode's picture in a window or on the desktop.
#include "platform/screen_layout.h"

#include <algorithm>

namespace platform {

namespace {

int largestFit(int modeWidth, int modeHeight, int width, int height) {
  if (modeWidth <= 0 || modeHeight <= 0) return 1;
  return std::max(1, std::min({width / modeWidth, height / modeHeight, kMaxWindowScale}));
}

}  // namespace

ScreenLayout windowLayout(int modeWidth, int modeHeight, int requestedScale, int areaWidth, int areaHeight) {
  const int fit = largestFit(modeWidth, modeHeight, areaWidth, areaHeight);
  const bool chosen = requestedScale >= 1 && requestedScale <= fit;
  const int scale = chosen ? requestedScale : fit;
  return {modeWidth * scale, modeHeight * scale, scale, 0, 0};
}

ScreenLayout fullScreenLayout(int modeWidth, int modeHeight, int desktopWidth, int desktopHeight) {
  const int width = std::max(desktopWidth, modeWidth);
  const int height = std::max(desktopHeight, modeHeight);
  const int scale = largestFit(modeWidth, modeHeight, width, height);
  return {width, height, scale, (width - modeWidth * scale) / 2, (height - modeHeight * scale) / 2};
}

}  // namespace platform
