// F12 screenshots: the whole screen saved as kiv%i.png, turned upright in the rotated modes.
#pragma once

struct BITMAP;

namespace render {

constexpr char kScreenshotNameFormat[] = "kiv%i.png";
constexpr int kScreenshotNameSize = 32;

// While F12 is held: saves one screenshot with the game paused, then waits
// for F12 to be released. The paused flag is as before afterwards.
void takeScreenshot();

// Saves the screen now under the next free kiv%i.png name. 0 or -1.
int saveScreenshot();

// A copy of the whole screen, upright in the rotated modes (600x800 there).
BITMAP* captureScreen();

}  // namespace render
