// Drawing shrapnel particles: integer projection and the visible window, groups, the four shapes and their
// two colours, fading, glow and sparkle.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;
using things::Particle;

// Checks particle drawing by its pixels: each test fills slots of the shared particle array, draws
// one group onto the field, then reads pixels back or counts those that changed. The slot helper
// returns a reference to the live array entry, so a test can alter one field and draw again
// without rebuilding the particle. Blended results are compared with lookups in the same colour
// tables, with the drawn colour as first index and the colour beneath as second.
constexpr int kOne = things::kFixedOne;

// Resetting the whole slot keeps fields of an earlier case from leaking in. The four colours
// differ, so a pixel tells which colour step drew it, and a life of 100 is well clear of fading
// and glow shrinkage.
Particle& particle(int i, int x, int y, int z = 0, int shape = 1) {
  Particle& p = things::particles[i];
  p = Particle{};
  p.x = x * kOne;
  p.y = y * kOne;
  p.z = z * kOne;
  p.shape = shape;
  p.colours[0] = 10;
  p.colours[1] = 11;
  p.colours[2] = 12;
  p.colours[3] = 13;
  p.lifeLeft = 100;
  return p;
}

void draw(int group = 0) {
  Scene::clearField();
  drawParticleGroup(group);
}

TEST(ParticleDrawing, ProjectsWithIntegersInsideTheVisibleWindow) {
  Scene scene;
  inputs::viewOffset() = 20;
  struct Case {
    // Positions are in whole pixels before the view offset of 20 is taken off, so x 24 to 295
    // lands on columns 4 to 275. At depth 128, x = 220 gives 200, which is 60 right of the centre
    // 140; doubled, that is 260.
    int x, y, z;
    bool drawn;
    int sx, sy;
  } cases[] = {
      {120, 100, 0, true, 100, 100},   {24, 100, 0, true, 4, 100},    {23, 100, 0, false, 0, 0},
      {295, 100, 0, true, 275, 100},   {296, 100, 0, false, 0, 0},    {120, 4, 0, true, 100, 4},
      {120, 3, 0, false, 0, 0},        {120, 295, 0, true, 100, 295}, {120, 296, 0, false, 0, 0},
      {220, 150, 128, true, 260, 150},  // twice as far from the centre
      {160, 151, 256, false, 0, 0},     // depth 256 counts as 255: y = 1 x 256 + 150, off the field
      {160, 150, 256, true, 140, 150},
  };
  for (const Case& c : cases) {
    particle(0, c.x, c.y, c.z);
    draw();
    EXPECT_EQ(Scene::changedPixels(), c.drawn ? 1 : 0) << c.x << "," << c.y << " at " << c.z;
    if (c.drawn) {
      EXPECT_EQ(Scene::at(c.sx, c.sy), 10) << c.x << "," << c.y << " at " << c.z;
    }
  }
  // Fractions of a pixel truncate.
  Particle& p = particle(0, 120, 100);
  // Adds the largest fraction below one pixel; rounding would move the particle to column 101.
  p.x += kOne - 1;
  draw();
  EXPECT_EQ(Scene::at(100, 100), 10);
}

TEST(ParticleDrawing, OnlyLiveParticlesOfTheGroupAreDrawn) {
  Scene scene;
  particle(0, 50, 50).drawGroup = 1;
  particle(1, 60, 50).drawGroup = 0;
  // Its group is left at the default, the one draw(0) shows, so the free marker alone must keep it
  // out.
  particle(2, 70, 50).shape = things::kFreeParticle;
  draw(1);
  EXPECT_EQ(Scene::changedPixels(), 1);
  EXPECT_EQ(Scene::at(50, 50), 10);
  draw(0);
  EXPECT_EQ(Scene::changedPixels(), 1);
  EXPECT_EQ(Scene::at(60, 50), 10);
}

TEST(ParticleDrawing, ShapesUseTheCurrentAndTheNextColourOfTheCycle) {
  Scene scene;
  // Colour step 3: current 13, next (wrapping) 10.
  struct Pixel {
    int dx, dy, colour;
  };
  struct Case {
    int shape;
    std::vector<Pixel> pixels;
  } cases[] = {
      {1, {{0, 0, 13}}},
      {0, {{0, 0, 13}}},
      {7, {{0, 0, 13}}},
      {2, {{0, 0, 13}, {1, 0, 10}}},
      {3, {{0, 0, 13}, {1, 0, 13}, {0, 1, 13}, {1, 1, 13}}},
      {4, {{0, 0, 13}, {-1, 0, 13}, {0, 1, 13}, {0, -1, 10}, {1, 0, 10}}},
  };
  for (const Case& c : cases) {
    particle(0, 100, 100, 0, c.shape).colourStep = 3;
    draw();
    // The count catches stray pixels that the list below would not look at.
    EXPECT_EQ(Scene::changedPixels(), static_cast<int>(c.pixels.size())) << c.shape;
    for (const Pixel& px : c.pixels) EXPECT_EQ(Scene::at(100 + px.dx, 100 + px.dy), px.colour) << c.shape;
  }
}

TEST(ParticleDrawing, DyingParticlesBlendWithThePixelUnderThem) {
  Scene scene;
  Particle& p = particle(0, 100, 100, 0, 4);
  p.lifeLeft = 12;
  // Clears by hand, because draw() would wipe the pixel planted next.
  Scene::clearField();
  putpixel(bitmaps.playField, 100, 100, 77);  // under the centre: every pixel blends with it
  drawParticleGroup(0);
  EXPECT_EQ(Scene::at(100, 100), colourTables.trans128.data[10][77]);
  EXPECT_EQ(Scene::at(99, 100), colourTables.trans128.data[10][77]);
  EXPECT_EQ(Scene::at(101, 100), colourTables.trans128.data[11][77]);
  // One tick more of life than the fading case: 12 still blends, 13 is solid.
  p.lifeLeft = 13;
  draw();
  EXPECT_EQ(Scene::at(100, 100), 10);
}

TEST(ParticleDrawing, GlowsAreThreeCirclesThatShrinkAsTheParticleDies) {
  Scene scene;
  Particle& p = particle(0, 100, 100);
  p.glowSize = 9;
  p.glowColour = 40;
  p.glowBase = 6;
  p.glowSpread = 1;  // a random number mod 1 adds nothing
  // The circles are nested and drawn from the outside in, so the middle one blends over the outer
  // result and the inner one over the middle.
  const int outer = colourTables.trans64.data[40][kBackground];
  const int middle = colourTables.trans128.data[40][outer];
  const int inner = colourTables.trans192.data[40][middle];
  struct Case {
    // Worked through, 32 - 21 = 11 gives 11 / 12 = 0 and radius 6, while 20 gives 12 / 12 = 1 and
    // radius 5. Life 13 is the lowest used, as at 12 the particle itself would blend and not read
    // as 10.
    int life, radius;
  } cases[] = {{100, 6}, {32, 6}, {21, 6}, {20, 5}, {13, 5}};  // 6 - max(0, (32 - life) / 12)
  for (const Case& c : cases) {
    p.lifeLeft = c.life;
    draw();
    EXPECT_EQ(Scene::at(100, 100 - c.radius), outer) << c.life;
    EXPECT_EQ(Scene::at(100, 99 - c.radius), kBackground) << c.life;
    EXPECT_EQ(Scene::at(100, 100 - c.radius / 2), middle) << c.life;
    EXPECT_EQ(Scene::at(100, 99), inner) << c.life;
    EXPECT_EQ(Scene::at(100, 100), 10) << c.life;  // the particle over its glow
  }
  p.lifeLeft = 100;
  // A size of 8 is too small to glow, which leaves the particle's own pixel.
  p.glowSize = 8;
  draw();
  EXPECT_EQ(Scene::changedPixels(), 1);
  p.glowSize = 9;
  p.glowSpread = 0;  // no spread: the base alone, without a fault
  draw();
  EXPECT_EQ(Scene::at(100, 94), outer);
  p.glowBase = -1;
  draw();
  EXPECT_EQ(Scene::changedPixels(), 1);
}

TEST(ParticleDrawing, SparkleDrawsFromThePresentationCursorAndLeavesTheLogicCursors) {
  Scene scene;
  Particle& p = particle(0, 100, 100, 0, 4);
  p.sparkle = 5;
  draw();
  // The fixture table holds 0, 1, 2, ...: the four further pixels see 1, 2, 3, 4 mod 5; above 1 shows.
  EXPECT_EQ(Scene::at(99, 100), kBackground);  // left: 1
  EXPECT_EQ(Scene::at(100, 101), 10);          // bottom: 2
  EXPECT_EQ(Scene::at(100, 99), 11);           // top: 3
  EXPECT_EQ(Scene::at(101, 100), 11);          // right: 4
  // Four numbers were taken, one for each arm; the centre takes none.
  EXPECT_EQ(shell::randomTable.cursors[shell::kPresentationCursor], 4);
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 0);
  EXPECT_EQ(shell::randomTable.cursors[shell::kSecondCursor], 0);
  EXPECT_EQ(shell::randomTable.cursors[shell::kThirdCursor], 0);
  // Without sparkle the full cross appears and no number is drawn, so the cursor stays at 4.
  p.sparkle = 0;
  draw();
  EXPECT_EQ(Scene::changedPixels(), 5);
  EXPECT_EQ(shell::randomTable.cursors[shell::kPresentationCursor], 4);
}

}  // namespace
