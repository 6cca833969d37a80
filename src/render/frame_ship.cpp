// Drawing the ship entry of the draw order: the Chain emitter marker, the ship rings, the glow outline, the
// ship, its core marker, the hit flash and the shield waves.
#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "levels/game_mode.h"
#include "levels/housekeeping.h"
#include "levels/script.h"
#include "player/lives.h"
#include "player/ship.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "resources/sprites.h"
#include "shell/timing.h"
#include "things/circles.h"

namespace render {

namespace {

using things::Circle;

// The marker on the Chain emitter's point (the emitter fires from (200, 150) of the world).
constexpr int kEmitterX = 200;
constexpr int kEmitterY = 150;
constexpr int kEmitterRadius = 10;
constexpr int kEmitterOutline = 2;

// Ship rings: records 0..3 of the ring table, visited in this order (ring 0 thrice).
constexpr int kShipRingVisits = 6;
// Later visits cover earlier ones, so ring 0 ends on top. Its three visits also make it age three
// times as fast as the others in drawRingsBehindShip.
constexpr int kShipRingOrder[kShipRingVisits] = {3, 1, 2, 0, 0, 0};
constexpr int kRingSizeBase = 140;
constexpr int kRingSixths = 6;
constexpr int kLargestShipRing = 56;  // exclusive
// A life value, not an index: a ring with it is skipped until something gives it a new life.
constexpr int kHiddenRing = -1;
// Also a life value: ageShipRing leaves it alone, so the ring never runs out, though its size
// still flickers.
constexpr int kEndlessRing = -2;
constexpr int kFlameRingA = 1;
constexpr int kFlameRingB = 3;
constexpr int kFlashRingA = 0;
constexpr int kFlashRingB = 2;
constexpr int kFlameLift = 2;
constexpr int kJitterLow = 1;
constexpr int kJitterHigh = 2;

constexpr int kGlowColour = 15;

// The core marker: a 2x2 centre cycling through six colours every three ticks, in a ring of index 3.
constexpr int kCoreOffsetX = 10;
constexpr int kCoreOffsetY = 16;
constexpr int kCoreColours = 6;
constexpr int kCoreColourTicks = 3;
constexpr int kCoreColourCycle[kCoreColours] = {15, 223, 100, 76, 11, 52};
constexpr int kCoreRingColour = 3;
constexpr int kCorePixels = 4;
constexpr int kCoreCentre[kCorePixels][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
constexpr int kCoreRingPixels = 8;
constexpr int kCoreRing[kCoreRingPixels][2] = {{1, 0}, {2, 0}, {0, 1}, {3, 1},
                                               {0, 2}, {3, 2}, {1, 3}, {2, 3}};

// The hit flash: three outlines about the ship's centre.
constexpr int kHitRadiusOdd = 16;
constexpr int kHitRadiusEven = 15;
constexpr int kHitInner = 15;
constexpr int kHitOuter = 11;

// The shield wave: six outlines in three colours on even ticks, a translucent core every tick.
constexpr int kWaveOutlines = 6;
constexpr int kWaveOutlineColours[kWaveOutlines] = {15, 15, 11, 11, 9, 9};
constexpr int kWaveCoreInset = 9;
constexpr int kWaveCoreOdd = 53;
constexpr int kWaveCoreEven = 9;

int viewOffset() { return inputs::viewOffset(); }
int parity() { return shell::clock.tickParity; }

// Null for a slot out of range or an empty one; drawShip then leaves out the ship with its rings,
// but not the shield waves.
BITMAP* shipBitmap() {
  const int slot = inputs::shipImage();
  if (slot < 0 || slot >= resources::kMaxPlayerImages) return nullptr;
  return resources::sprites.playerImages[slot];
}

// Shown in chain mode once the level banner is gone, and while bossPhase is 0.
void drawEmitterMarker() {
  if (currentMode() != GameMode::chain || levels::progress.bannerCountdown >= kBannerShownFrom) return;
  if (levels::scriptFlags.bossPhase != 0) return;
  // Either 10 or 11, chosen anew on each call, so the marker trembles.
  const int radius = kEmitterRadius + std::rand() % 2;
  const int x = kEmitterX - viewOffset();
  fillCircle(bitmaps.playField, x, kEmitterY, radius, kGlowColour);
  outlineCircle(bitmaps.playField, x, kEmitterY, radius, kEmitterOutline);
}

// The part of the radius above 140 is scaled by 256 / (z + 256) and the sum divided by 6. Radius
// 200 with jitter 1 gives 34 at z = 0, and at z = 256 it gives 170 / 6 + 1, drawn as 29. A radius
// of exactly 140 does not depend on z.
int shipRingRadius(const Circle& c) {
  const float size =
      static_cast<float>((c.radius - kRingSizeBase) * 256) / (player::ship.z + kEyeDepth) + kRingSizeBase;
  return truncated(size / kRingSixths + static_cast<float>(c.jitter));
}

void drawShipRing(const Circle& c, int x, int y) {
  const int radius = shipRingRadius(c);
  // Both limits are exclusive, so radii 1 to 55 are drawn.
  if (radius <= 0 || radius >= kLargestShipRing) return;
  fillCircle(bitmaps.playField, x, y, radius, c.fillColour);
  outlineCircle(bitmaps.playField, x, y, radius, c.outlineColour);
}

// A visit ages the ring: one drawn frame less to live, and the flicker of its size alternates.
void ageShipRing(Circle& c) {
  // Zero is never stored: a life of 3 runs 2, 1 and then straight to hidden.
  if (c.life != kEndlessRing) c.life = c.life <= 1 ? kHiddenRing : c.life - 1;
  // Any jitter other than the low one becomes the low one, so a ring starting with another value
  // joins the alternation at its first visit.
  c.jitter = c.jitter == kJitterLow ? kJitterHigh : kJitterLow;
}

// Draws the rings not marked as front and ages each after drawing it. The order is copied because
// the shared table is constant and the first two entries change places on odd ticks, which lets
// the flame rings take turns on top.
void drawRingsBehindShip() {
  int order[kShipRingVisits];
  std::copy(kShipRingOrder, kShipRingOrder + kShipRingVisits, order);
  if (parity() == 1) std::swap(order[0], order[1]);
  for (int r : order) {
    Circle& c = things::circleTable[r];
    // Tested on every visit, not once per ring: ring 0 with a life of 2 is drawn twice, becomes
    // hidden and is skipped the third time.
    if (c.life == kHiddenRing || c.front == 1) continue;
    int x = truncated(c.ringX + player::ship.x) - viewOffset();
    int y = truncated(c.ringY + player::ship.y);
    // Rings 0 and 2 move one pixel to the right on even ticks, which makes them shake.
    if (parity() == 0 && (r == kFlashRingA || r == kFlashRingB)) x += 1;
    if (r == kFlameRingA || r == kFlameRingB) y -= kFlameLift;
    drawShipRing(c, x, y);
    // Happens even if drawShipRing found the radius out of range, so a ring too large or too small
    // to see still runs out.
    ageShipRing(c);
  }
}

// Draws the rings marked as front after the ship. It does not age them, so here life and jitter
// stay as they are.
void drawRingsInFrontOfShip() {
  for (int r : kShipRingOrder) {
    const Circle& c = things::circleTable[r];
    if (c.life == kHiddenRing || c.front != 1) continue;
    drawShipRing(c, truncated(c.ringX + player::ship.x) - viewOffset(), truncated(c.ringY + player::ship.y));
  }
}

// Asking has a side effect: in the original mode it clears the graze flag. Call it once per
// drawing of the ship; a second call would answer false. In chain mode it has no side effect and
// depends on the power gauge covering the P.circle cost.
bool glowing() {
  if (currentMode() == GameMode::original && inputs::grazeFlashFlag()) {
    inputs::grazeFlashFlag() = 0;  // one drawn frame per graze
    return true;
  }
  return currentMode() == GameMode::chain && player::scoring.powerGauge >= inputs::pCircleCost();
}

// Tints the four neighbours of every visible ship pixel. It has to run before the ship is copied:
// the copy then covers the tint inside the shape, and just a one pixel rim remains.
void drawGlowOutline(BITMAP* image, int x, int y) {
  for (int sy = 0; sy < image->h; ++sy) {
    for (int sx = 0; sx < image->w; ++sx) {
      if (getpixel(image, sx, sy) == colour::transparent) continue;
      putPixel(bitmaps.playField, x + sx - 1, y + sy, kGlowColour, &colourTables.trans64);
      putPixel(bitmaps.playField, x + sx + 1, y + sy, kGlowColour, &colourTables.trans64);
      putPixel(bitmaps.playField, x + sx, y + sy - 1, kGlowColour, &colourTables.trans64);
      putPixel(bitmaps.playField, x + sx, y + sy + 1, kGlowColour, &colourTables.trans64);
    }
  }
}

// Draws a 2x2 centre inside the ring of a 4x4 square whose corners stay free.
void drawCoreMarker() {
  const int u = truncated(player::ship.x + kCoreOffsetX - viewOffset());
  const int v = truncated(player::ship.y + kCoreOffsetY);
  // Counter values 0 to 17 cover the six colours: 7 gives step 2, colour 100. At 18 the step would
  // be 6, outside the table, and the next line falls back to the first colour.
  int step = inputs::markerCounter() / kCoreColourTicks;
  if (step < 0 || step >= kCoreColours) step = 0;
  for (const auto& p : kCoreCentre) putPixel(bitmaps.playField, u + p[0], v + p[1], kCoreColourCycle[step]);
  for (const auto& p : kCoreRing) putPixel(bitmaps.playField, u + p[0], v + p[1], kCoreRingColour);
}

void drawHitFlash() {
  if (inputs::hitTimer() <= 0) return;
  const int x = truncated(player::ship.x + player::kShipCentreX - viewOffset());
  const int y = truncated(player::ship.y + player::kShipCentreY);
  // The flash pulses with the parity: outlines at 15, 16 and 17 on odd ticks, at 14, 15 and 16 on
  // even ones.
  const int r = parity() == 1 ? kHitRadiusOdd : kHitRadiusEven;
  outlineCircle(bitmaps.playField, x, y, r, kHitInner);
  outlineCircle(bitmaps.playField, x, y, r - 1, kHitOuter);
  outlineCircle(bitmaps.playField, x, y, r + 1, kHitOuter);
}

// Draws one wave from its radius inward: at radius 40 the outlines lie at 40 down to 35 and the
// translucent core has radius 31.
void drawShieldWave(const inputs::ShieldWave& wave) {
  // The P.circle stays where it was launched; a reflect shield travels with the ship.
  const bool chain = currentMode() == GameMode::chain;
  const float cx = chain ? wave.launchX : player::ship.x + player::kShipCentreX;
  const float cy = chain ? wave.launchY : player::ship.y + player::kShipCentreY;
  const int x = truncated(cx - viewOffset());
  const int y = truncated(cy);
  const int r = truncated(wave.radius);
  if (parity() == 0) {
    for (int k = 0; k < kWaveOutlines; ++k) {
      outlineCircle(bitmaps.playField, x, y, r - k, kWaveOutlineColours[k]);
      // The same outline again one row lower thickens the upper and lower arcs.
      outlineCircle(bitmaps.playField, x, y + 1, r - k, kWaveOutlineColours[k]);
    }
  }
  const int core = parity() == 1 ? kWaveCoreOdd : kWaveCoreEven;
  fillCircle(bitmaps.playField, x, y, r - kWaveCoreInset, core, &colourTables.trans128);
}

}  // namespace

// Flips the jitter without touching the life, unlike ageShipRing, so the flames flicker but do not
// burn down sooner.
void toggleEngineFlameJitter() {
  for (int r : {kFlameRingA, kFlameRingB}) {
    Circle& c = things::circleTable[r];
    c.jitter = c.jitter == kJitterLow ? kJitterHigh : kJitterLow;
  }
}

// The order makes the picture: rings behind, glow, ship, core marker, front rings, hit flash, then
// the shield waves over everything. The emitter marker comes first and so lies beneath.
void drawShip() {
  if (player::ship.state == player::ShipState::absent) return;
  drawEmitterMarker();
  BITMAP* image = shipBitmap();
  // The ship blinks while it is invulnerable.
  if (image && (player::ship.invulnerabilityTimer == 0 || parity() == 0)) {
    const int x = truncated(player::ship.x - viewOffset());
    const int y = truncated(player::ship.y);
    drawRingsBehindShip();
    if (glowing()) drawGlowOutline(image, x, y);
    maskedCopy(bitmaps.playField, image, x, y);
    drawCoreMarker();
    drawRingsInFrontOfShip();
    drawHitFlash();
  }
  // Outside the blink test, so a shield does not flicker while the ship is invulnerable.
  for (int i = 0; i < inputs::kShieldWaves; ++i) {
    const inputs::ShieldWave& wave = inputs::shieldWave(i);
    if (wave.inUse != inputs::kShieldWaveFree) drawShieldWave(wave);
  }
}

}  // namespace render
