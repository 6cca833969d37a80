// The scaled copy of the mode's screen onto 32-bit pixels: every source pixel a block of its colour, at the
// layout's place, nothing drawn outside it; and the colours of 6-bit palette entries.
#include "platform/scaled_screen.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "support/test_env.h"

namespace {

constexpr uint32_t kUntouched = 0x12345678u;

uint32_t at(BITMAP* b, int x, int y) { return reinterpret_cast<uint32_t*>(b->line[y])[x]; }

TEST(ScalePicture, EverySourcePixelBecomesABlockAtTheOffset) {
  testenv::WorkDir dir;
  BITMAP* picture = create_bitmap_ex(8, 5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) picture->line[y][x] = static_cast<unsigned char>(y * 5 + x + 1);
  uint32_t colours[platform::kPaletteEntries];
  for (int i = 0; i < platform::kPaletteEntries; ++i) colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 7);
  for (int scale = 1; scale <= 6; ++scale) {  // the unrolled scales and the general loop
    SCOPED_TRACE(scale);
    const int left = 3, top = 2;
    BITMAP* target = create_bitmap_ex(32, left + 5 * scale + 2, top + 3 * scale + 2);
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x) reinterpret_cast<uint32_t*>(target->line[y])[x] = kUntouched;
    platform::scalePicture(picture, colours, scale, target, left, top);
    for (int y = 0; y < target->h; ++y) {
      for (int x = 0; x < target->w; ++x) {
        const bool inside = x >= left && x < left + 5 * scale && y >= top && y < top + 3 * scale;
        const uint32_t expected =
            inside ? colours[picture->line[(y - top) / scale][(x - left) / scale]] : kUntouched;
        ASSERT_EQ(at(target, x, y), expected) << x << "," << y;
      }
    }
    destroy_bitmap(target);
  }
  destroy_bitmap(picture);
}

TEST(WindowColour, SixBitComponentsSpreadOverEightBits) {
  testenv::WorkDir dir;
  const uint32_t white = platform::windowColour(63, 63, 63);
  const uint32_t black = platform::windowColour(0, 0, 0);
  EXPECT_EQ(white & 0xFFFFFFu, static_cast<uint32_t>(makecol32(255, 255, 255)) & 0xFFFFFFu);
  EXPECT_EQ(black & 0xFFFFFFu, 0u);
  EXPECT_EQ(platform::windowColour(21, 42, 1), static_cast<uint32_t>(makecol32(85, 170, 4)));
  // Every level as the library's own 8-bit windows show it, the top two bits repeated below (level 20 is
  // 81, not 80): the scaled window then shows what the Windows edition's 8-bit window shows.
  constexpr int kTopLevel = 63;
  for (int level = 0; level <= kTopLevel; ++level) {
    SCOPED_TRACE(level);
    const int shown = level * 4 + level / 16;
    const int other = (kTopLevel - level) * 4 + (kTopLevel - level) / 16;
    EXPECT_EQ(platform::windowColour(level, kTopLevel - level, level),
              static_cast<uint32_t>(makecol32(shown, other, shown)));
  }
  EXPECT_FALSE(platform::scaledScreenActive());  // without a window nothing is scaled
  EXPECT_EQ(platform::scaledScreenLayout().scale, 1);
}

}  // namespace
