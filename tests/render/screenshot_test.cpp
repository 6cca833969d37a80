// Screenshots: numbering past existing files, the saved picture and its palette, upright rotated modes.
#include "render/screenshot.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "render_fixture.h"

namespace {

using namespace render;
using rendertest::FakeDisplay;

// Decodes a PNG file written by the screenshot code, with its palette.
BITMAP* readPng(const char* name, PALETTE palette) {
  // Returns null when the file cannot be opened, and palette is then left unset. Otherwise the
  // caller owns the bitmap.
  FILE* f = std::fopen(name, "rb");
  if (!f) return nullptr;
  BITMAP* b = resources::decodeArchivePng(f);  // skips the signature's first four bytes
  std::fclose(f);
  // The decoder leaves the colours in a global palette, so they are copied out for the caller to
  // keep.
  for (int i = 0; i < 256; ++i) palette[i] = resources::sharedPalette[i];
  return b;
}

TEST(Screenshot, NumbersPastExistingFilesAndSavesTheScreenWithItsPalette) {
  testenv::WorkDir dir;
  rendertest::NeutralGamma gamma;
  FakeDisplay display;
  FakeDisplay::open(3);
  rendertest::greyPalette(colourTables.palette);
  applyGamePalette();
  // Colours 1 to 64 are the distinct greys of the palette, so each row can be told from its
  // neighbours.
  for (int y = 0; y < 300; ++y) hline(screen, 0, y, 399, 1 + y % 64);
  testenv::writeText("kiv0.png", "x");
  testenv::writeText("kiv1.png", "x");
  displayState.screenshotCounter = 0;
  ASSERT_EQ(saveScreenshot(), 0);
  EXPECT_TRUE(testenv::fileExists("kiv2.png"));
  // Numbers 0 and 1 are taken, so the picture is saved as 2 and the counter moves one past it.
  EXPECT_EQ(displayState.screenshotCounter, 3);
  PALETTE saved;
  BITMAP* shot = readPng("kiv2.png", saved);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 400);
  EXPECT_EQ(shot->h, 300);
  for (int y = 0; y < 300; y += 13) EXPECT_EQ(getpixel(shot, 200, y), 1 + y % 64);
  EXPECT_TRUE(rendertest::hardwarePaletteIs(saved));
  destroy_bitmap(shot);
}

// The two modes turn the picture in opposite directions, so the capture has to undo each its own
// way. The 800x600 screen becomes 600x800, and the 560x600 field is centred in it: (600 - 560) / 2
// = 20 and (800 - 600) / 2 = 100.
TEST(Screenshot, RotatedModesAreSavedUpright) {
  for (int mode : {4, 5}) {
    testenv::WorkDir dir;
    FakeDisplay display;
    FakeDisplay::open(mode);
    settings::options.scalingEffect = effectNumber(ScalingEffect::off);
    for (int y = 0; y < kPlayFieldHeight; ++y) {
      for (int x = 0; x < kPlayFieldWidth; ++x)
        putpixel(bitmaps.playField, x, y, 1 + (x / 4 + y / 3 * 7) % 250);
    }
    presentFrame();
    BITMAP* upright = captureScreen();
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->w, 600);
    EXPECT_EQ(upright->h, 800);
    // The doubled field stands upright at (20, 100).
    int wrong = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 560; ++x) {
        wrong += getpixel(upright, 20 + x, 100 + y) != getpixel(bitmaps.playField, x / 2, y / 2);
      }
    }
    EXPECT_EQ(wrong, 0) << mode;
    destroy_bitmap(upright);
  }
}

TEST(Screenshot, OnlyWhileF12IsHeldAndOncePerPress) {
  testenv::WorkDir dir;
  FakeDisplay display;
  FakeDisplay::open(3);
  displayState.screenshotCounter = 0;
  key[KEY_F12] = 0;
  takeScreenshot();
  EXPECT_FALSE(testenv::fileExists("kiv0.png"));

  shell::loopFlags.pausedFlag = 1;  // a paused game stays paused
  key[KEY_F12] = 1;
  // The key is let go from a second thread, because a call that waits for the release would
  // otherwise never return to this one.
  std::thread release([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    key[KEY_F12] = 0;
  });
  takeScreenshot();
  // The thread must be joined before it goes out of scope, or its destructor ends the program.
  release.join();
  EXPECT_TRUE(testenv::fileExists("kiv0.png"));
  EXPECT_FALSE(testenv::fileExists("kiv1.png"));
  EXPECT_EQ(shell::loopFlags.pausedFlag, 1);
  shell::loopFlags.pausedFlag = 0;
}

}  // namespace
