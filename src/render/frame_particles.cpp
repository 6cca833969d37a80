// Drawing a shrapnel particle group of the draw order: integer projection, glow, the four shapes, fading
// and sparkle.
#include <allegro.h>

#include <cstdlib>

#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "shell/random_table.h"
#include "things/particles.h"

namespace render {

namespace {

using things::Particle;

constexpr int kEyeDepthInt = 256;
constexpr int kDeepestParticle = 255;  // a particle at the eye's depth is drawn just in front of it
constexpr int kCentreX = 140;
constexpr int kCentreY = 150;
constexpr int kLeftLimit = 3;     // exclusive
constexpr int kRightLimit = 276;  // exclusive
constexpr int kVerticalReach = 146;

constexpr int kGlowAbove = 8;
constexpr int kGlowFadeStart = 32;
constexpr int kGlowFadeStep = 12;
constexpr int kFadingLife = 12;  // from here on the particle is half see-through

namespace shape {
constexpr int pair = 2;
constexpr int square = 3;
constexpr int plus = 4;
}  // namespace shape

constexpr int kMaxShapePixels = 5;
struct ShapePixel {
  int dx, dy;
  bool second;  // drawn in the next colour of the cycle
};
struct Shape {
  int count;
  ShapePixel pixels[kMaxShapePixels];
};
constexpr Shape kDot = {1, {{0, 0, false}}};
constexpr Shape kPair = {2, {{0, 0, false}, {1, 0, true}}};
constexpr Shape kSquare = {4, {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, false}}};
constexpr Shape kPlus = {5, {{0, 0, false}, {-1, 0, false}, {0, 1, false}, {0, -1, true}, {1, 0, true}}};

const Shape& shapeOf(int s) {
  switch (s) {
    case shape::pair:
      return kPair;
    case shape::square:
      return kSquare;
    case shape::plus:
      return kPlus;
    default:
      return kDot;
  }
}

void drawGlow(const Particle& p, int x, int y) {
  const int fade = (kGlowFadeStart - p.lifeLeft) / kGlowFadeStep;
  // A glow spread of 0 adds nothing instead of dividing by zero.
  const int spread = p.glowSpread != 0 ? std::rand() % p.glowSpread : 0;
  const int s = spread + p.glowBase - (fade > 0 ? fade : 0);
  if (s <= 0) return;
  fillCircle(bitmaps.playField, x, y, s, p.glowColour, &colourTables.trans64);
  fillCircle(bitmaps.playField, x, y, s / 2, p.glowColour, &colourTables.trans128);
  fillCircle(bitmaps.playField, x, y, s / 4, p.glowColour, &colourTables.trans192);
}

// A sparkling particle shows each pixel only now and then: the first by the
// C library's generator, the others by the presentation cursor.
bool sparkleShows(int sparkle, bool first) {
  if (sparkle == 0) return true;
  const int r = first ? std::rand() : shell::nextRandomValue(shell::kPresentationCursor);
  return r % sparkle > 1;
}

void drawParticle(const Particle& p) {
  int z = p.z / things::kFixedOne;
  if (z == kEyeDepthInt) z = kDeepestParticle;
  const int px = p.x / things::kFixedOne;
  const int py = p.y / things::kFixedOne;
  const int x = (px - inputs::viewOffset() - kCentreX) * kEyeDepthInt / (kEyeDepthInt - z) + kCentreX;
  const int y = (py - kCentreY) * kEyeDepthInt / (kEyeDepthInt - z) + kCentreY;
  if (x <= kLeftLimit || x >= kRightLimit || y - kCentreY < -kVerticalReach || y - kCentreY >= kVerticalReach)
    return;
  if (p.glowSize > kGlowAbove) drawGlow(p, x, y);
  int c1 = p.colours[p.colourStep & 3] & 0xFF;
  int c2 = p.colours[(p.colourStep + 1) & 3] & 0xFF;
  if (p.lifeLeft <= kFadingLife) {
    const int under = pixelAt(bitmaps.playField, x, y);
    c1 = colourTables.trans128.data[c1][under];
    c2 = colourTables.trans128.data[c2][under];
  }
  const Shape& s = shapeOf(p.shape);
  for (int i = 0; i < s.count; ++i) {
    if (!sparkleShows(p.sparkle, i == 0)) continue;
    const ShapePixel& pixel = s.pixels[i];
    putPixel(bitmaps.playField, x + pixel.dx, y + pixel.dy, pixel.second ? c2 : c1);
  }
}

}  // namespace

void drawParticleGroup(int group) {
  for (const Particle& p : things::particles) {
    if (p.shape != things::kFreeParticle && p.drawGroup == group) drawParticle(p);
  }
}

}  // namespace render
