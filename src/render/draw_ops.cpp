// The drawing operations frames are built from, over Allegro's primitives and a tight masked copy for small
// sprites.
#include "render/draw_ops.h"

#include <cmath>

namespace render {

namespace {

constexpr float kAngleLimit = 16777216.0f;  // keeps the step arithmetic inside int
constexpr int kStepMask = 15;               // 16 copies per turn

// Runs draw with Allegro in translucent mode through the table (solid when
// the table is nullptr), then puts the mode and colour map back.
template <typename Draw>
void through(const COLOR_MAP* table, Draw draw) {
  if (!table) {
    draw();
    return;
  }
  COLOR_MAP* saved = color_map;
  color_map = const_cast<COLOR_MAP*>(table);
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  draw();
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
  color_map = saved;
}

bool reasonable(int x, int y) {
  return x > -kMaxDrawCoordinate && x < kMaxDrawCoordinate && y > -kMaxDrawCoordinate &&
         y < kMaxDrawCoordinate;
}

}  // namespace

void fillCircle(BITMAP* bitmap, int x, int y, int radius, int colour, const COLOR_MAP* table) {
  if (radius < 0 || !reasonable(x, y)) return;
  through(table, [&] { circlefill(bitmap, x, y, radius, colour); });
}

void outlineCircle(BITMAP* bitmap, int x, int y, int radius, int colour, const COLOR_MAP* table) {
  if (radius < 0 || !reasonable(x, y)) return;
  through(table, [&] { circle(bitmap, x, y, radius, colour); });
}

void fillRect(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, const COLOR_MAP* table) {
  through(table, [&] { rectfill(bitmap, x1, y1, x2, y2, colour); });
}

void outlineRect(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, const COLOR_MAP* table) {
  through(table, [&] { rect(bitmap, x1, y1, x2, y2, colour); });
}

void drawLine(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, const COLOR_MAP* table) {
  if (!reasonable(x1, y1) || !reasonable(x2, y2)) return;
  through(table, [&] { line(bitmap, x1, y1, x2, y2, colour); });
}

void putPixel(BITMAP* bitmap, int x, int y, int colour, const COLOR_MAP* table) {
  if (x < bitmap->cl || x >= bitmap->cr || y < bitmap->ct || y >= bitmap->cb) return;
  if (!is_memory_bitmap(bitmap)) {
    through(table, [&] { putpixel(bitmap, x, y, colour); });
    return;
  }
  unsigned char& pixel = bitmap->line[y][x];
  pixel = table ? table->data[colour & 0xFF][pixel] : static_cast<unsigned char>(colour);
}

int pixelAt(BITMAP* bitmap, int x, int y) {
  if (x < 0 || x >= bitmap->w || y < 0 || y >= bitmap->h) return -1;
  return getpixel(bitmap, x, y);
}

void maskedCopy(BITMAP* target, BITMAP* sprite, int x, int y) {
  if ((sprite->w >= kSmallSpriteLimit && sprite->h >= kSmallSpriteLimit) || !is_memory_bitmap(target)) {
    draw_sprite(target, sprite, x, y);
    return;
  }
  // Small sprites: a plain loop over the clipped rectangle, at par with the library call (docs/BENCHMARKS.md).
  const int left = x < target->cl ? target->cl - x : 0;
  const int top = y < target->ct ? target->ct - y : 0;
  const int right = x + sprite->w > target->cr ? target->cr - x : sprite->w;
  const int bottom = y + sprite->h > target->cb ? target->cb - y : sprite->h;
  for (int sy = top; sy < bottom; ++sy) {
    const unsigned char* from = sprite->line[sy];
    unsigned char* to = target->line[y + sy];
    for (int sx = left; sx < right; ++sx) {
      if (from[sx]) to[x + sx] = from[sx];
    }
  }
}

void translucentCopy(BITMAP* target, BITMAP* sprite, int x, int y, const COLOR_MAP* table) {
  if (!reasonable(x, y)) return;
  COLOR_MAP* saved = color_map;
  color_map = const_cast<COLOR_MAP*>(table);
  draw_trans_sprite(target, sprite, x, y);
  color_map = saved;
}

void drawStretched(BITMAP* target, BITMAP* sprite, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || w > kMaxScaledSize || h > kMaxScaledSize || !reasonable(x, y)) return;
  stretch_sprite(target, sprite, x, y, w, h);
}

void drawRotated(BITMAP* target, BITMAP* sprite, int x, int y, float angle, fixed scale) {
  if (scale <= 0 || !reasonable(x, y)) return;
  const long long largest = static_cast<long long>(sprite->w > sprite->h ? sprite->w : sprite->h) * scale;
  if (largest > static_cast<long long>(kMaxScaledSize) << 16) return;
  // The library takes whole turns in its stride: an angle of 900 is 900 - 768.
  const float turned = std::fmod(angle, static_cast<float>(kAnglesPerTurn));
  // What rotate_scaled_sprite does, with the positions scaled by multiplying:
  // the library's inline version shifts negative coordinates left.
  const fixed fx = static_cast<fixed>(x * 0x10000LL + static_cast<long long>(sprite->w) * scale / 2);
  const fixed fy = static_cast<fixed>(y * 0x10000LL + static_cast<long long>(sprite->h) * scale / 2);
  target->vtable->pivot_scaled_sprite_flip(target, sprite, fx, fy, sprite->w * 0x8000, sprite->h * 0x8000,
                                           ftofix(turned), scale, FALSE);
}

void drawRunLength(BITMAP* target, RLE_SPRITE* sprite, int x, int y, const COLOR_MAP* table) {
  if (!reasonable(x, y)) return;
  if (!table) {
    draw_rle_sprite(target, sprite, x, y);
    return;
  }
  COLOR_MAP* saved = color_map;
  color_map = const_cast<COLOR_MAP*>(table);
  draw_trans_rle_sprite(target, sprite, x, y);
  color_map = saved;
}

int preRotatedStep(float angle) {
  // Bringing an angle above 256 down by whole turns does not change angle / 16
  // modulo 16; the mask also keeps 256 itself and negative angles on a copy.
  float a = angle;
  if (!(a > -kAngleLimit && a < kAngleLimit)) a = 0.0f;
  return static_cast<int>(a / kPreRotatedStepAngle) & kStepMask;
}

}  // namespace render
