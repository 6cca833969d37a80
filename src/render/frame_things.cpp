// Drawing one thing of the draw order: flicker, flash copy, rings behind and in front, bullet glow, every
// drawing kind, and the score tag.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "render/text.h"
#include "resources/sprites.h"
#include "settings/settings.h"
#include "shell/timing.h"
#include "things/circle_def.h"
#include "things/circles.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace render {

namespace {

using things::Circle;
using things::Thing;

// ThingDef column 28 as the drawing reads it (pickups name their kind in the same column).
constexpr int kTranslucencyColumn = 28;
// In this column 1 and 2 make a sprite translucent whatever its drawing kind says.
constexpr int kTranslucent90 = 1;
constexpr int kTranslucent128 = 2;

namespace drawingKind {
constexpr int plain = 0;
constexpr int translucent = 1;
constexpr int masked = 2;
constexpr int rotated = 3;
constexpr int rotatedScaled = 4;
}  // namespace drawingKind

namespace flicker {
constexpr int always = 1;
constexpr int whenEnding = 2;  // while the life or the frame is running out
constexpr int lifeLeft = 30;
constexpr int frameTimer = 24;
}  // namespace flicker

constexpr int kGlowHeightLimit = 12;
// Two sevenths of width plus height: an 8x8 image gives 4.57, cut to radius 4, and 5 on odd ticks.
constexpr double kGlowRadiusFactor = 0.2857142857142857;
constexpr int kGlowColour = 15;

constexpr int kRingBehind = 0;
constexpr int kRingInFront = 1;
constexpr int kRingSizeBase = 140;
constexpr int kRingSixths = 6;
// Both ring limits are inclusive, and they apply after the jitter has been added.
constexpr int kSmallestRing = 1;
constexpr int kLargestRing = 127;
// The faded inner outline has radius - 1, so at radius 1 it would shrink to nothing and is left
// out.
constexpr int kMinFadedOutline = 2;

// Depths drawScaled accepts, limits included. At 255 the divisor 256 - z is still 1, so the scale
// stays finite.
constexpr float kDeepest = -255.0f;
constexpr float kNearest = 255.0f;
constexpr int kDivisorOfPreRotatedMargin = 8;  // the copies hold the sprite 1/8 of its size in

namespace jitterKind {
constexpr int parity = 1;
constexpr int six = 2;
constexpr int three = 3;
constexpr int two = 4;
}  // namespace jitterKind

// Things are hidden on odd ticks alone, which halves how often a flickering one is seen.
bool flickeredOut(const Thing& t) {
  if (shell::clock.tickParity != 1) return false;
  const int rule = t.def[tdef::flicker];
  if (rule == flicker::always) return true;
  if (rule != flicker::whenEnding) return false;
  // The marker for no life limit is excepted, so that a thing without one is not taken for a thing
  // about to end.
  const bool lifeEnding = t.lifeTimer < flicker::lifeLeft && t.lifeTimer != things::kNoLifeLimit;
  return lifeEnding || t.frameTimer > flicker::frameTimer;
}

// The difference of two draws lies between -(modulus - 1) and modulus - 1 with small values more
// likely; 6 gives -5 to 5. Separate statements fix the order of the two calls, which a single
// expression would leave open.
int randomSpread(int modulus) {
  const int r1 = std::rand();
  const int r2 = std::rand();
  return r1 % modulus - r2 % modulus;
}

// The parity kind is always added, 2 or 1, so it enlarges the ring; the random kinds can shrink it
// as well. Other kinds leave it steady.
int ringJitter(int kind) {
  switch (kind) {
    case jitterKind::parity:
      return shell::clock.tickParity == 0 ? 2 : 1;
    case jitterKind::six:
      return randomSpread(6);
    case jitterKind::three:
      return randomSpread(3);
    case jitterKind::two:
      return randomSpread(2);
    default:
      return 0;
  }
}

// A point relative to the thing's origin, turned with the thing about its centre.
void turnWithOwner(const Thing& t, float* x, float* y) {
  // Zero and the mirror codes leave the point where it is, so rings do not follow a mirrored
  // sprite.
  if (!turnsDrawings(t.angle)) return;
  float rx, ry;
  rotateOffset(*x - t.halfWidth, *y - t.halfHeight, t.angle, &rx, &ry);
  *x = t.halfWidth + rx;
  *y = t.halfHeight + ry;
}

void drawRingCircle(const Thing& t, const Circle& c) {
  // The part of the radius above 140 is scaled by depth, then the whole is divided by 6: radius
  // 260 at z = 0 gives 43.
  const float size = static_cast<float>((c.radius - kRingSizeBase) * 256) / (t.z + kEyeDepth) + kRingSizeBase;
  const int radius = truncated(size / kRingSixths) + ringJitter(c.jitter);
  if (radius < kSmallestRing || radius > kLargestRing) return;
  float x = static_cast<float>(c.ringX);
  float y = static_cast<float>(c.ringY);
  // The turn is done in the thing's own coordinates, before its position is added and the depth
  // applied; afterwards it would go round the wrong point.
  turnWithOwner(t, &x, &y);
  const ScreenPoint p = project(t.x + x, t.y + y, t.z);
  BITMAP* field = bitmaps.playField;
  // Colour 0 means the part is absent: a ring may have a fill, an outline or both.
  if (c.fillColour != 0) fillCircle(field, p.x, p.y, radius, c.fillColour);
  if (c.outlineColour == 0) return;
  if (radius >= kMinFadedOutline)
    outlineCircle(field, p.x, p.y, radius - 1, c.outlineColour, &colourTables.trans64);
  outlineCircle(field, p.x, p.y, radius + 1, c.outlineColour, &colourTables.trans128);
  // The solid outline goes on last, over the two faded ones that soften it from inside and
  // outside.
  outlineCircle(field, p.x, p.y, radius, c.outlineColour);
}

void drawRingLine(const Thing& t, const Circle& c) {
  float x[2] = {static_cast<float>(c.ringX), static_cast<float>(c.endX)};
  float y[2] = {static_cast<float>(c.ringY), static_cast<float>(c.endY)};
  // The line first spins about its own middle, which stays in place: from (0, 0) to (20, 0) both
  // ends stay 10 away from (10, 0). Then both ends turn with the thing.
  if (c.lineAngle != 0.0f) {
    const float mx = (x[0] + x[1]) / 2.0f;
    const float my = (y[0] + y[1]) / 2.0f;
    for (int i = 0; i < 2; ++i) {
      float rx, ry;
      rotateOffset(x[i] - mx, y[i] - my, c.lineAngle, &rx, &ry);
      x[i] = mx + rx;
      y[i] = my + ry;
    }
  }
  turnWithOwner(t, &x[0], &y[0]);
  turnWithOwner(t, &x[1], &y[1]);
  const ScreenPoint a = project(t.x + x[0], t.y + y[0], t.z);
  const ScreenPoint b = project(t.x + x[1], t.y + y[1], t.z);
  // A line has no outline; its colour is the ring's fill colour, here without the test for 0.
  drawLine(bitmaps.playField, a.x, a.y, b.x, b.y, c.fillColour,
           c.translucent ? &colourTables.trans128 : nullptr);
}

// A thing holds record numbers into the shared ring table. Numbers out of range and freed records
// are skipped, and drawThing calls this twice, so each ring is drawn on one side of the sprite.
void drawRings(const Thing& t, int front) {
  for (int record : t.circles) {
    if (record < 0 || record >= things::kMaxRings) continue;
    const Circle& c = things::circleTable[record];
    if (c.life == things::kFreeRing || c.front != front) continue;
    switch (things::ringKindOf(c.kind)) {
      case things::RingKind::circle:
        drawRingCircle(t, c);
        break;
      case things::RingKind::line:
        drawRingLine(t, c);
        break;
      case things::RingKind::unlisted:
        break;
    }
  }
}

// A translucent disc under small shots, up to 12 pixels high, unless they are dying.
void drawBulletGlow(const Thing& t, BITMAP* image, float x, float y) {
  if (image->h > kGlowHeightLimit || t.state == things::ThingState::dying) return;
  if (t.def[tdef::bullet] == 0 && t.def[tdef::projectile] == 0) return;
  const int parity = shell::clock.tickParity;
  const double size = (image->w + image->h) * kGlowRadiusFactor;
  const bool oddHeight = image->h % 2 == 1;
  // The glow pulses in one of two ways: with an odd height the radius stays and the centre moves
  // by a pixel on odd ticks, with an even height the centre stays and the radius grows by one on
  // average.
  const int radius = oddHeight ? static_cast<int>(size) : static_cast<int>(size + parity);
  const int shift = oddHeight ? parity : 0;
  const ScreenPoint c = project(x + image->w / 2, y + image->h / 2, t.z);
  fillCircle(bitmaps.playField, c.x + shift, c.y + shift, radius, kGlowColour, &colourTables.trans128);
}

// Allegro's rotation takes its scale in 16.16 fixed point, where 1.0 is 65536.
fixed scaleOf(float factor) { return ftofix(factor); }

// Rotated by the angle when it has one, else stretched, to w x h at the projected position.
void drawScaled(const Thing& t, BITMAP* image, float x, float y, int w, int h) {
  if (t.z < kDeepest || t.z > kNearest || w <= 0 || h <= 0) return;
  const float s = depthScale(t.z);
  const ScreenPoint p = project(x, y, t.z);
  if (t.angle != 0.0f) {
    // One factor serves both directions and comes from the width: an image 20 wide drawn at w = 30
    // with s = 2 is scaled by 3. The given height counts just in the stretched case.
    drawRotated(bitmaps.playField, image, p.x, p.y, t.angle, scaleOf(s * w / image->w));
  } else {
    drawStretched(bitmaps.playField, image, p.x, p.y, truncated(w * s), truncated(h * s));
  }
}

// Returns false when the sprite has no ready-made turned copy, and the caller then draws it
// another way.
bool drawPreRotated(const Thing& t, int n, float x, float y) {
  if (n >= resources::kRotatedSpriteSlots) return false;
  BITMAP* copy = resources::sprites.rotated[n][preRotatedStep(t.angle)];
  if (!copy) return false;
  BITMAP* sprite = resources::sprites.images[n];
  const ScreenPoint p = project(x, y, t.z);
  // The copy is larger than the sprite to make room for the turned corners, so it starts an eighth
  // further up and left: 4 pixels for a sprite 32 wide.
  maskedCopy(bitmaps.playField, copy, p.x - sprite->w / kDivisorOfPreRotatedMargin,
             p.y - sprite->h / kDivisorOfPreRotatedMargin);
  return true;
}

void drawAtPlane(const Thing& t, BITMAP* image, float x, float y) {
  BITMAP* field = bitmaps.playField;
  // At depth 0 the scale is 1, so the projection takes off the view offset and changes nothing
  // else.
  const ScreenPoint p = project(x, y, 0.0f);
  // The mirror codes are compared before the general test for a nonzero angle, which would
  // otherwise treat 900 to 902 as turns.
  if (t.angle == kMirrorLeftRight) {
    draw_sprite_h_flip(field, image, p.x, p.y);
  } else if (t.angle == kMirrorTopBottom) {
    draw_sprite_v_flip(field, image, p.x, p.y);
  } else if (t.angle == kMirrorBoth) {
    draw_sprite_vh_flip(field, image, p.x, p.y);
  } else if (t.angle != 0.0f) {
    // Small and large sprites rotate alike; only the library's routine differs in speed.
    drawRotated(field, image, p.x, p.y, t.angle, scaleOf(1.0f));
  } else {
    maskedCopy(field, image, p.x, p.y);
  }
}

// Tries the cheapest way first: a ready-made turned copy, then unscaled drawing at depth 0, and
// scaling for any other depth.
void drawPlain(const Thing& t, int n, BITMAP* image, float x, float y) {
  if (drawPreRotated(t, n, x, y)) return;
  if (t.z == 0.0f) {
    drawAtPlane(t, image, x, y);
  } else {
    drawScaled(t, image, x, y, image->w, image->h);
  }
}

void drawSprite(const Thing& t, int n, BITMAP* image, float x, float y) {
  // A nonzero weapon counter overrides every drawing kind. It is added in pixels to both sides, so
  // a negative one shrinks the sprite, and drawScaled draws nothing once a side reaches zero.
  if (t.weaponCounter != 0) {
    drawScaled(t, image, x, y, image->w + t.weaponCounter, image->h + t.weaponCounter);
    return;
  }
  const int kind = t.def[tdef::drawingKind];
  const int translucency = t.def[kTranslucencyColumn];
  // Either the kind or the column is enough. Kind 1 without a table of its own in the column falls
  // back to trans128.
  if (kind == drawingKind::translucent || translucency == kTranslucent90 || translucency == kTranslucent128) {
    const ScreenPoint p = project(x, y, t.z);
    translucentCopy(bitmaps.playField, image, p.x, p.y,
                    translucency == kTranslucent90 ? &colourTables.trans90 : &colourTables.trans128);
  } else if (kind == drawingKind::masked) {
    // The depth moves the sprite here but does not change its size.
    const ScreenPoint p = project(x, y, t.z);
    maskedCopy(bitmaps.playField, image, p.x, p.y);
  } else if (kind == drawingKind::rotated) {
    // This kind ignores depth altogether: just the view offset is taken off, while rotatedScaled
    // below uses depth for both place and size.
    const int sx = truncated(x - static_cast<float>(inputs::viewOffset()));
    drawRotated(bitmaps.playField, image, sx, truncated(y), t.angle, scaleOf(1.0f));
  } else if (kind == drawingKind::rotatedScaled) {
    const ScreenPoint p = project(x, y, t.z);
    drawRotated(bitmaps.playField, image, p.x, p.y, t.angle, scaleOf(depthScale(t.z)));
  } else {
    drawPlain(t, n, image, x, y);
  }
}

void drawScoreTag(const Thing& t, float x, float y) {
  // A negative flip carries the score with its sign turned: -250 is shown as 250. The tag appears
  // on even ticks and can be switched off in the settings.
  if (t.flip >= 0 || shell::clock.tickParity != 0 || !settings::extras.showScoreTags) return;
  char text[16];
  // Widened before the sign is turned, so that even the lowest 32-bit value has a positive
  // counterpart.
  std::snprintf(text, sizeof text, "%lld", -static_cast<long long>(t.flip));
  const int sx = truncated(x - static_cast<float>(inputs::viewOffset()));
  drawOpaqueText(bitmaps.playField, text, sx, truncated(y), fontVariant::normal);
}

}  // namespace

// Checks the thing, picks its image and draws from back to front: rings behind, bullet glow,
// sprite, rings in front, score tag. The slot is used as an index unchecked, so the caller must
// pass a valid one.
void drawThing(int slot) {
  const Thing& t = things::things[slot];
  if (t.state == things::ThingState::free || !t.def) return;
  // The projection has no picture at or beyond the eye's depth.
  if (!(t.z < kEyeDepth)) return;
  // The base image must exist even when the bright copy is going to be drawn, because
  // drawPreRotated measures the base image.
  const int n = t.sprite;
  if (n < 0 || n >= resources::kMaxSprites || !resources::sprites.images[n]) return;
  if (flickeredOut(t)) return;
  BITMAP* image = resources::sprites.images[n];
  // Without a brightened copy the flash is simply not shown and the normal image stays.
  if (t.flash == 1 && resources::sprites.brightened[n]) image = resources::sprites.brightened[n];
  // The draw offset moves the sprite, its glow and the score tag. The rings use the thing's own
  // position and are not moved by it.
  const float x = t.x + static_cast<float>(t.drawOffsetX);
  const float y = t.y + static_cast<float>(t.drawOffsetY);
  drawRings(t, kRingBehind);
  drawBulletGlow(t, image, x, y);
  drawSprite(t, n, image, x, y);
  drawRings(t, kRingInFront);
  drawScoreTag(t, x, y);
}

}  // namespace render
