// The drawing operations of the game frame: masked copies small and large, pixel puts, circles, tables,
// pre-rotated steps and rotation.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;

TEST(DrawOps, SmallAndLargeMaskedCopiesAgreeIncludingClipping) {
  Scene scene;
  // The same picture as a small sprite (8 wide) and a large one (the library's copy).
  struct Case {
    int w, h, x, y;
  } cases[] = {{8, 5, 10, 10}, {8, 5, -3, -2}, {8, 5, 276, 297}, {12, 12, -5, 290}, {3, 40, 279, 0}};
  for (const Case& c : cases) {
    BITMAP* sprite = scene.keep(frametest::patterned(c.w, c.h));
    putpixel(sprite, 1, 1, 0);  // one transparent pixel
    BITMAP* expected = scene.keep(create_bitmap_ex(8, kPlayFieldWidth, kPlayFieldHeight));
    clear_to_color(expected, kBackground);
    draw_sprite(expected, sprite, c.x, c.y);
    Scene::clearField();
    maskedCopy(bitmaps.playField, sprite, c.x, c.y);
    for (int y = 0; y < kPlayFieldHeight; ++y) {
      for (int x = 0; x < kPlayFieldWidth; ++x)
        ASSERT_EQ(Scene::at(x, y), getpixel(expected, x, y)) << c.w << "x" << c.h << " at " << x << "," << y;
    }
  }
}

TEST(DrawOps, PixelPutsAreBoundsCheckedAndBlendThroughTheTable) {
  Scene scene;
  putPixel(bitmaps.playField, -1, 5, 7);
  putPixel(bitmaps.playField, 280, 5, 7);
  putPixel(bitmaps.playField, 5, 300, 7);
  EXPECT_EQ(Scene::changedPixels(), 0);
  putPixel(bitmaps.playField, 5, 5, 7);
  putPixel(bitmaps.playField, 6, 5, 7, &colourTables.trans64);
  EXPECT_EQ(Scene::at(5, 5), 7);
  EXPECT_EQ(Scene::at(6, 5), colourTables.trans64.data[7][kBackground]);
  EXPECT_EQ(pixelAt(bitmaps.playField, 280, 0), -1);
}

TEST(DrawOps, TranslucentDrawsLeaveTheLibraryInSolidModeWithItsColourMap) {
  Scene scene;
  color_map = &colourTables.trans192;
  fillCircle(bitmaps.playField, 50, 50, 4, 9, &colourTables.trans128);
  EXPECT_EQ(Scene::at(50, 50), colourTables.trans128.data[9][kBackground]);
  EXPECT_EQ(color_map, &colourTables.trans192);
  // Solid again: a plain fill afterwards writes its colour as it is.
  rectfill(bitmaps.playField, 0, 0, 1, 1, 9);
  EXPECT_EQ(Scene::at(0, 0), 9);
}

TEST(DrawOps, CirclesOfNegativeRadiusDrawNothingAndRadiusZeroIsAPixel) {
  Scene scene;
  fillCircle(bitmaps.playField, 50, 50, -1, 9);
  outlineCircle(bitmaps.playField, 50, 50, -3, 9);
  EXPECT_EQ(Scene::changedPixels(), 0);
  fillCircle(bitmaps.playField, 50, 50, 0, 9);
  EXPECT_EQ(Scene::changedPixels(), 1);
  EXPECT_EQ(Scene::at(50, 50), 9);
}

TEST(DrawOps, PreRotatedStepIsAngleOverSixteenOnEveryTurn) {
  struct Case {
    float angle;
    int step;
  } cases[] = {{0.0f, 0},   {15.9f, 0},    {16.0f, 1}, {255.0f, 15}, {256.0f, 0}, {300.5f, 2},
               {900.0f, 8}, {2047.0f, 15}, {-1.0f, 0}, {-16.5f, 15}, {-40.0f, 14}};
  for (const Case& c : cases) EXPECT_EQ(preRotatedStep(c.angle), c.step) << c.angle;
}

TEST(DrawOps, RotationTurnsClockwiseOnScreenAboutTheCentre) {
  Scene scene;
  // A 5x5 sprite with one pixel right of the centre: a quarter turn puts it below the centre.
  BITMAP* sprite = scene.keep(create_bitmap_ex(8, 5, 5));
  clear_to_color(sprite, 0);
  putpixel(sprite, 2, 2, 5);
  putpixel(sprite, 4, 2, 9);
  drawRotated(bitmaps.playField, sprite, 100, 100, 64.0f, itofix(1));
  EXPECT_EQ(Scene::at(102, 102), 5);
  EXPECT_EQ(Scene::at(102, 104), 9);
  EXPECT_EQ(Scene::changedPixels(), 2);  // index 0 stays transparent
  // Whole turns make no difference, whatever the angle's size.
  Scene::clearField();
  drawRotated(bitmaps.playField, sprite, 100, 100, 64.0f + 256.0f * 7, itofix(1));
  EXPECT_EQ(Scene::at(102, 104), 9);
}

TEST(DrawOps, HugeScaledDrawsAreLeftOut) {
  Scene scene;
  BITMAP* sprite = scene.keep(frametest::solid(64, 64, 9));
  drawRotated(bitmaps.playField, sprite, 0, 0, 10.0f, itofix(200));
  drawStretched(bitmaps.playField, sprite, 0, 0, 20000, 20);
  drawStretched(bitmaps.playField, sprite, 0, 0, 0, 20);
  EXPECT_EQ(Scene::changedPixels(), 0);
  drawStretched(bitmaps.playField, sprite, 10, 10, 3, 2);
  EXPECT_EQ(Scene::changedPixels(), 6);
}

}  // namespace
