// Capturing the screen, turning it upright in the rotated modes and writing it as the next numbered PNG.
#include "render/screenshot.h"

#include <allegro.h>

#include <cstdio>
#include <thread>

#include "render/display.h"
#include "resources/png.h"
#include "settings/settings.h"
#include "shell/timing.h"

namespace render {

namespace {

// Copies the 8-bit screen, undoes the quarter turn of the rotated modes and writes the result as a
// PNG. takeScreenshot pauses the loop and calls saveScreenshot, which picks a free name, reads the
// palette and destroys the bitmap that captureScreen hands over. The counter lives in
// displayState, so a search for a free name goes on from the last one. Allegro divides a circle
// into 256 steps, which makes 64 a turn of 90 degrees.
constexpr int kQuarterTurn = 64;
constexpr int kDepth = 8;

void nameFor(int counter, char* out) {
  std::snprintf(out, kScreenshotNameSize, kScreenshotNameFormat, counter);
}

bool fileExists(const char* name) {
  if (FILE* f = std::fopen(name, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

BITMAP* copyOfScreen() {
  BITMAP* copy = create_bitmap_ex(kDepth, screen->w, screen->h);
  if (copy) blit(screen, copy, 0, 0, 0, 0, screen->w, screen->h);
  return copy;
}

// The presentation turned the picture one way; turn it back the other way.
BITMAP* uprightCopy(BITMAP* turned, ScreenMode mode) {
  // Width and height swap: an 800x600 capture becomes a 600x800 picture.
  BITMAP* upright = create_bitmap_ex(kDepth, turned->h, turned->w);
  if (!upright) return nullptr;
  // A new Allegro bitmap holds leftover memory, which would show wherever the turned picture
  // leaves a pixel unset.
  clear_to_color(upright, 0);
  const fixed quarter = itofix(kQuarterTurn);
  const fixed angle = mode == ScreenMode::monitorTurnedCcw ? -quarter : quarter;
  pivot_sprite(upright, turned, upright->w / 2, upright->h / 2, turned->w / 2, turned->h / 2, angle);
  return upright;
}

void waitForF12Release() {
  // Without this wait, each call made while the key is down would save another file.
  while (key[KEY_F12]) {
    if (keyboard_needs_poll()) poll_keyboard();
    std::this_thread::yield();
  }
}

}  // namespace

BITMAP* captureScreen() {
  if (!screen) return nullptr;
  BITMAP* copy = copyOfScreen();
  if (!copy || !rotatedScreenMode()) return copy;
  BITMAP* upright = uprightCopy(copy, currentScreenMode());
  // The unturned copy is freed even when the turn failed; the null then makes saveScreenshot
  // return -1.
  destroy_bitmap(copy);
  return upright;
}

int saveScreenshot() {
  char name[kScreenshotNameSize];
  nameFor(displayState.screenshotCounter, name);
  while (fileExists(name)) nameFor(++displayState.screenshotCounter, name);
  PALETTE palette;
  get_palette(palette);
  BITMAP* captured = captureScreen();
  int result = -1;
  if (captured) {
    result = resources::savePng(name, captured, palette);
    destroy_bitmap(captured);
  }
  ++displayState.screenshotCounter;
  return result;
}

void takeScreenshot() {
  if (!key[KEY_F12]) return;
  // Kept so that a game already paused stays paused afterwards.
  const int wasPaused = shell::loopFlags.pausedFlag;
  shell::loopFlags.pausedFlag = 1;
  saveScreenshot();
  waitForF12Release();
  shell::loopFlags.pausedFlag = wasPaused;
}

}  // namespace render
