// Drawing things: the projection, mirror codes, flicker, flash copies, bullet glow, every drawing kind,
// pre-rotated copies, scaled implosion spheres, score tags and rings.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::patternAt;
using frametest::Scene;
using things::things;

constexpr int kType = 30;
constexpr int kFrame = 40;
constexpr int kSlot = 50;

// A scene with one thing showing sprite kSlot (the bitmap given) at (x, y).
struct OneThing {
  Scene scene;
  int slot;
  OneThing(BITMAP* sprite, float x, float y) {
    scene.sprite(kSlot, sprite);
    slot = scene.thing(kType, kFrame, kSlot, x, y);
  }
  things::Thing& t() { return things[slot]; }
  int32_t* def() { return resources::tables.thingTypes[kType]; }
  void draw() {
    Scene::clearField();
    drawThing(slot);
  }
};

// True when the field's w x h area at (x0, y0) shows, at each pixel, the pixel source(x, y) of the
// sprite made by patterned() with the given width.
template <typename Map>
bool showsPattern(int x0, int y0, int w, int h, Map source, int spriteWidth = 3) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx, sy;
      source(x, y, &sx, &sy);
      if (Scene::at(x0 + x, y0 + y) != patternAt(spriteWidth, sx, sy)) return false;
    }
  }
  return true;
}

TEST(Projection, ScalesAwayFromTheCentreAndTruncatesTowardZero) {
  Scene scene;
  struct Case {
    int view;
    float x, y, z;
    int sx, sy;
  } cases[] = {
      {60, 100.0f, 50.0f, 0.0f, 40, 50},      // depth 0: only the view offset
      {0, 200.0f, 150.0f, 128.0f, 260, 150},  // twice as far from the centre
      {0, 140.0f, 100.0f, 128.0f, 140, 50},
      {0, 40.0f, 50.0f, -256.0f, 90, 100},  // half as far
      {0, 140.3f, 150.0f, 128.0f, 140, 150},
      {0, 69.8f, 150.0f, 128.0f, 0, 150},  // -0.4 truncates to 0, not -1
      {20, 89.8f, 150.0f, 128.0f, 0, 150},
  };
  for (const Case& c : cases) {
    inputs::viewOffset() = c.view;
    const ScreenPoint p = project(c.x, c.y, c.z);
    EXPECT_EQ(p.x, c.sx) << c.x << " at depth " << c.z;
    EXPECT_EQ(p.y, c.sy) << c.y << " at depth " << c.z;
  }
}

TEST(ThingDrawing, MirrorCodesFlipTheSpriteAtDepthZero) {
  OneThing s(frametest::patterned(3, 2), 50.0f, 40.0f);
  inputs::viewOffset() = 10;
  struct Case {
    float angle;
    bool flipX, flipY;
  } cases[] = {{0.0f, false, false}, {900.0f, true, false}, {901.0f, false, true}, {902.0f, true, true}};
  for (const Case& c : cases) {
    s.t().angle = c.angle;
    s.draw();
    EXPECT_TRUE(showsPattern(40, 40, 3, 2, [&](int x, int y, int* sx, int* sy) {
      *sx = c.flipX ? 2 - x : x;
      *sy = c.flipY ? 1 - y : y;
    })) << c.angle;
    EXPECT_EQ(Scene::changedPixels(), 6);
  }
}

TEST(ThingDrawing, FlickerFollowsTheTickParity) {
  OneThing s(frametest::solid(4, 4, 9), 50.0f, 40.0f);
  struct Case {
    int rule, parity, life, frameTimer;
    bool drawn;
  } cases[] = {
      {1, 0, -666, 0, true},  {1, 1, -666, 0, false},   // column 7 = 1: even ticks only
      {2, 1, -666, 24, true}, {2, 1, -666, 25, false},  // column 7 = 2: while the frame runs out
      {2, 1, 30, 0, true},    {2, 1, 29, 0, false},     // or the life
      {2, 0, 29, 30, true},   {0, 1, 1, 99, true},
  };
  for (const Case& c : cases) {
    s.def()[tdef::flicker] = c.rule;
    shell::clock.tickParity = c.parity;
    s.t().lifeTimer = c.life;
    s.t().frameTimer = c.frameTimer;
    s.draw();
    EXPECT_EQ(Scene::at(51, 41) == 9, c.drawn) << c.rule << " parity " << c.parity << " life " << c.life;
  }
}

TEST(ThingDrawing, FlashShowsTheBrightenedCopyOnlyWhenThereIsOne) {
  OneThing s(frametest::solid(4, 4, 9), 50.0f, 40.0f);
  s.t().flash = 1;
  s.draw();
  EXPECT_EQ(Scene::at(51, 41), 9);  // no brightened copy: the sprite itself
  s.scene.brightened(kSlot, frametest::solid(4, 4, 19));
  s.draw();
  EXPECT_EQ(Scene::at(51, 41), 19);
  s.t().flash = 0;
  s.draw();
  EXPECT_EQ(Scene::at(51, 41), 9);
}

TEST(ThingDrawing, SpriteNumbersOutsideTheSlotsAreSkipped) {
  OneThing s(frametest::solid(4, 4, 9), 50.0f, 40.0f);
  for (int n : {-1, 512, 513, 1000}) {
    s.t().sprite = n;
    s.draw();
    EXPECT_EQ(Scene::changedPixels(), 0) << n;
  }
}

TEST(ThingDrawing, BulletsGlowWithARadiusThatBreathesWithTheParity) {
  OneThing s(frametest::solid(4, 4, 9), 100.0f, 100.0f);
  s.def()[tdef::bullet] = 1;
  const int glow = colourTables.trans128.data[15][kBackground];
  // Centre (102, 102); radius trunc(8 x 2/7 + parity) = 2 or 3.
  shell::clock.tickParity = 0;
  s.draw();
  EXPECT_EQ(Scene::at(104, 102), glow);
  EXPECT_EQ(Scene::at(105, 102), kBackground);
  shell::clock.tickParity = 1;
  s.draw();
  EXPECT_EQ(Scene::at(105, 102), glow);
  EXPECT_EQ(Scene::at(101, 101), 9);  // the sprite over its glow

  // Dying things, tall sprites and things that are neither bullets nor projectiles do not glow.
  s.t().state = things::ThingState::dying;
  s.draw();
  EXPECT_EQ(Scene::at(105, 102), kBackground);
  s.t().state = things::ThingState::normal;
  s.def()[tdef::bullet] = 0;
  s.draw();
  EXPECT_EQ(Scene::at(105, 102), kBackground);
  s.def()[tdef::projectile] = 2;
  s.draw();
  EXPECT_EQ(Scene::at(105, 102), glow);
}

TEST(ThingDrawing, OddHeightsMoveTheGlowWithTheParityInstead) {
  OneThing s(frametest::solid(4, 3, 9), 100.0f, 100.0f);
  s.def()[tdef::bullet] = 1;
  const int glow = colourTables.trans128.data[15][kBackground];
  // Centre (102, 101), radius trunc(7 x 2/7) = 2 on both ticks; odd ticks shift it by (1, 1).
  shell::clock.tickParity = 0;
  s.draw();
  EXPECT_EQ(Scene::at(102, 103), glow);
  EXPECT_EQ(Scene::at(103, 104), kBackground);
  shell::clock.tickParity = 1;
  s.draw();
  EXPECT_EQ(Scene::at(103, 104), glow);
  EXPECT_EQ(Scene::at(102, 99), kBackground);
}

TEST(ThingDrawing, TranslucentKindsBlendThroughTheirTables) {
  OneThing s(frametest::solid(4, 4, 9), 50.0f, 40.0f);
  struct Case {
    int kind, translucency;
    const COLOR_MAP* table;
  } cases[] = {{1, 0, &colourTables.trans128},
               {0, 1, &colourTables.trans90},
               {0, 2, &colourTables.trans128},
               {2, 1, &colourTables.trans90},
               {1, 2, &colourTables.trans128}};
  for (const Case& c : cases) {
    s.def()[tdef::drawingKind] = c.kind;
    s.def()[28] = c.translucency;
    s.draw();
    EXPECT_EQ(Scene::at(51, 41), c.table->data[9][kBackground]) << c.kind << " " << c.translucency;
  }
}

TEST(ThingDrawing, DrawingKindsPlaceAndSizeTheSprite) {
  OneThing s(frametest::patterned(3, 2), 150.0f, 160.0f);
  s.t().z = 128.0f;
  // Kind 2: masked at the projected position ((150 - 140) x 2 + 140, (160 - 150) x 2 + 150), unscaled.
  s.def()[tdef::drawingKind] = 2;
  s.draw();
  EXPECT_TRUE(showsPattern(160, 170, 3, 2, [](int x, int y, int* sx, int* sy) { *sx = x, *sy = y; }));
  EXPECT_EQ(Scene::changedPixels(), 6);
  // Kind 3: rotated at scale 1 where the thing is, with no projection.
  inputs::viewOffset() = 10;
  s.def()[tdef::drawingKind] = 3;
  s.draw();
  EXPECT_TRUE(showsPattern(140, 160, 3, 2, [](int x, int y, int* sx, int* sy) { *sx = x, *sy = y; }));
  inputs::viewOffset() = 0;
  // Kind 0 away from depth 0 with no angle: stretched to the projected size.
  s.def()[tdef::drawingKind] = 0;
  s.draw();
  EXPECT_TRUE(showsPattern(160, 170, 6, 4, [](int x, int y, int* sx, int* sy) { *sx = x / 2, *sy = y / 2; }))
      << "stretched";
  EXPECT_EQ(Scene::changedPixels(), 24);
  // Kind 4: rotated and scaled to the projected size (no turn here, so the same picture).
  s.def()[tdef::drawingKind] = 4;
  s.draw();
  EXPECT_EQ(Scene::changedPixels(), 24);
  EXPECT_EQ(Scene::at(160, 170), patternAt(3, 0, 0));
}

TEST(ThingDrawing, PlainThingsBeyondTheDepthRangeAreNotDrawn) {
  OneThing s(frametest::solid(4, 4, 9), 140.0f, 150.0f);
  struct Case {
    int kind;
    float z;
    bool drawn;
  } cases[] = {{0, 255.0f, true},  {0, 255.5f, false}, {0, -255.0f, true}, {0, -256.0f, false},
               {2, -256.0f, true}, {2, 256.0f, false}, {1, 300.0f, false}};
  for (const Case& c : cases) {
    s.def()[tdef::drawingKind] = c.kind;
    s.t().z = c.z;
    s.draw();
    EXPECT_EQ(Scene::changedPixels() > 0, c.drawn) << c.kind << " at " << c.z;
  }
}

TEST(ThingDrawing, PreRotatedCopiesSitAnEighthUpAndLeft) {
  OneThing s(frametest::solid(8, 8, 9), 50.0f, 50.0f);
  s.scene.rotatedCopy(kSlot, 2, frametest::solid(10, 10, 77));
  s.t().angle = 40.0f;  // step 2
  s.draw();
  EXPECT_EQ(Scene::at(49, 49), 77);
  EXPECT_EQ(Scene::at(58, 58), 77);
  EXPECT_EQ(Scene::at(48, 48), kBackground);
  EXPECT_EQ(Scene::at(59, 59), kBackground);
  // Another step has no copy: the sprite is rotated instead.
  s.t().angle = 64.0f;
  s.draw();
  EXPECT_EQ(Scene::at(51, 51), 9);
  EXPECT_EQ(Scene::at(49, 49), kBackground);
}

TEST(ThingDrawing, AWeaponCounterEnlargesTheSprite) {
  OneThing s(frametest::solid(4, 4, 9), 50.0f, 50.0f);
  s.t().weaponCounter = 4;
  s.draw();
  EXPECT_EQ(Scene::changedPixels(), 64);
  EXPECT_EQ(Scene::at(57, 57), 9);
  s.t().weaponCounter = -4;  // nothing left to draw
  s.draw();
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(ThingDrawing, ScoreTagsShowOnEvenTicksWhenTheOptionIsOn) {
  OneThing s(frametest::solid(1, 1, 9), 60.0f, 70.0f);
  s.t().flip = -250;
  inputs::viewOffset() = 20;
  struct Case {
    int parity, option;
    bool shown;
  } cases[] = {{0, 1, true}, {1, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    shell::clock.tickParity = c.parity;
    settings::extras.showScoreTags = c.option;
    s.draw();
    EXPECT_EQ(Scene::at(43, 73) == rendertest::glyphColour('2', 0), c.shown) << c.parity << c.option;
    EXPECT_EQ(Scene::at(51, 73) == rendertest::glyphColour('5', 0), c.shown);
  }
}

// A ring record attached to the thing's first ring entry.
things::Circle& ring(OneThing& s, int record, int kind, int front) {
  things::Circle& c = things::circleTable[record];
  c = things::Circle{};
  c.kind = kind;
  c.front = front;
  c.life = things::kEndlessRing;
  c.owner = s.slot;
  s.t().circles[0] = record;
  return c;
}

TEST(ThingRings, CirclesSitBehindOrInFrontOfTheSprite) {
  OneThing s(frametest::solid(4, 4, 9), 100.0f, 100.0f);
  things::Circle& c = ring(s, 4, 0, 0);
  c.ringX = 2;
  c.ringY = 2;
  c.radius = 60;  // sixths: 10 pixels
  c.fillColour = 33;
  s.draw();
  EXPECT_EQ(Scene::at(102, 102), 9);
  EXPECT_EQ(Scene::at(102, 112), 33);
  EXPECT_EQ(Scene::at(102, 113), kBackground);
  c.front = 1;
  s.draw();
  EXPECT_EQ(Scene::at(102, 102), 33);
  c.front = 2;  // neither
  s.draw();
  EXPECT_EQ(Scene::at(102, 112), kBackground);
}

TEST(ThingRings, RadiusFollowsDepthJitterAndItsLimits) {
  OneThing s(frametest::solid(1, 1, 9), 140.0f, 150.0f);
  things::Circle& c = ring(s, 5, 0, 1);
  c.fillColour = 33;
  struct Case {
    int radius;
    float z;
    int jitter, parity;
    int drawn;  // radius in pixels, 0 for none
  } cases[] = {
      {60, 0.0f, 0, 0, 10}, {60, 128.0f, 0, 0, 14},  // ((60 - 140) x 256 / 384 + 140) / 6 = 14.4
      {60, 0.0f, 1, 0, 12}, {60, 0.0f, 1, 1, 11},    // jitter 1: +2 on even ticks, +1 on odd
      {6, 0.0f, 0, 0, 1},   {5, 0.0f, 0, 0, 0},      {762, 0.0f, 0, 0, 127},
      {768, 0.0f, 0, 0, 0}, {140, -256.0f, 0, 0, 0},  // the eye's far side: nothing, and no fault
  };
  for (const Case& k : cases) {
    c.radius = k.radius;
    c.jitter = k.jitter;
    s.t().z = k.z;
    shell::clock.tickParity = k.parity;
    s.draw();
    if (k.drawn == 0) {
      EXPECT_LE(Scene::changedPixels(), 1) << k.radius << " at " << k.z;
      continue;
    }
    const ScreenPoint centre = project(140.0f, 150.0f, k.z);
    EXPECT_EQ(Scene::at(centre.x, centre.y - k.drawn), 33) << k.radius << " at " << k.z;
    EXPECT_EQ(Scene::at(centre.x, centre.y - k.drawn - 1), kBackground) << k.radius << " at " << k.z;
  }
}

TEST(ThingRings, OutlinesFadeInsideAndOutside) {
  OneThing s(frametest::solid(1, 1, 9), 100.0f, 100.0f);
  things::Circle& c = ring(s, 4, 0, 1);
  c.radius = 60;
  c.outlineColour = 44;
  s.draw();
  EXPECT_EQ(Scene::at(100, 90), 44);
  EXPECT_EQ(Scene::at(100, 89), colourTables.trans128.data[44][kBackground]);
  EXPECT_EQ(Scene::at(100, 91), colourTables.trans64.data[44][kBackground]);
  EXPECT_EQ(Scene::at(100, 95), kBackground);  // no fill colour: hollow
}

TEST(ThingRings, RingsTurnWithTheirOwnerUnlessItsAngleIsAMirrorCode) {
  OneThing s(frametest::solid(4, 4, 9), 100.0f, 100.0f);
  things::Circle& c = ring(s, 4, 0, 1);
  c.ringX = 10;
  c.ringY = 2;
  c.radius = 6;
  c.fillColour = 33;
  s.t().angle = 64.0f;  // (8, 0) from the centre (2, 2) turns to (0, 8)
  s.draw();
  EXPECT_EQ(Scene::at(102, 110), 33);
  s.t().angle = 900.0f;
  s.draw();
  EXPECT_EQ(Scene::at(110, 102), 33);
}

TEST(ThingRings, LinesTurnAboutTheirMiddleAndBlendWhenTranslucent) {
  OneThing s(frametest::solid(1, 1, 9), 100.0f, 100.0f);
  things::Circle& c = ring(s, 4, 1, 1);
  c.ringX = 0;
  c.ringY = 0;
  c.endX = 10;
  c.endY = 0;
  c.fillColour = 33;
  s.draw();
  EXPECT_EQ(Scene::at(110, 100), 33);
  c.lineAngle = 64.0f;  // about (5, 0): from (5, -5) to (5, 5)
  s.draw();
  EXPECT_EQ(Scene::at(105, 95), 33);
  EXPECT_EQ(Scene::at(105, 105), 33);
  EXPECT_EQ(Scene::at(110, 100), kBackground);
  c.translucent = 1;
  s.draw();
  EXPECT_EQ(Scene::at(105, 105), colourTables.trans128.data[33][kBackground]);
}

}  // namespace
