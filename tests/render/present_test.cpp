// Presenting a frame: screen shake, the doubled, unscaled and rotated modes, the sidebars and the track
// title.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

#include "audio/track_title.h"
#include "levels/housekeeping.h"
#include "render/scale.h"
#include "render/text.h"
#include "render_fixture.h"
#include "support/library_turn.h"

namespace {

using namespace render;
using rendertest::FakeDisplay;

// The table entries the first draws of a cursor return.
void nextRandomValuesAre(std::initializer_list<int> values) {
  // Filling starts at entry 1 because a reset cursor steps on before it reads: after three draws
  // it stands at 3 and has returned entries 1 to 3. Entry 0 keeps its old value.
  int i = 1;
  for (int v : values) shell::randomTable.entries[i++] = v;
  shell::resetRandomCursors();
}

// With the amplitude cut to a whole number n, a table value v gives 2 * (v % n) - n. For n = 3 the
// values 0, 1, 2 give -3, -1, 1. Modes 1 and 3 use this as it is, while the others double it to
// match their doubled picture.
TEST(ScreenShake, TruncatesTheAmplitudeAndDrawsFromThePresentationCursor) {
  FakeDisplay display;
  struct Case {
    int mode;
    int expected[3];
  } cases[] = {{3, {-3, -1, 1}}, {1, {-3, -1, 1}}, {2, {-6, -2, 2}}, {0, {-6, -2, 2}}, {4, {-6, -2, 2}}};
  for (const Case& c : cases) {
    nextRandomValuesAre({0, 1, 2});
    levels::screenShake.amplitude = 3.0f;
    for (int expected : c.expected) EXPECT_EQ(screenShakeOffset(c.mode), expected) << c.mode;
    // The shake must leave the first cursor alone, so drawing a frame does not change the values
    // that cursor's users get.
    EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 0);
    EXPECT_EQ(shell::randomTable.cursors[shell::kPresentationCursor], 3);
  }
  // An amplitude of 0.9 truncates to 0. The offset is then 0 and no value is drawn, so the cursor
  // stays where the reset put it.
  nextRandomValuesAre({1});
  levels::screenShake.amplitude = 0.9f;
  EXPECT_EQ(screenShakeOffset(3), 0);
  EXPECT_EQ(shell::randomTable.cursors[shell::kPresentationCursor], 0);
  levels::screenShake.amplitude = 0.0f;
}

// Colours run from 1 to 250, so index 0 does not occur. Each step right adds 7 and each step down
// adds 3, modulo 250, which makes a picture shifted by a pixel show up as a mismatch.
void paintPlayField() {
  for (int y = 0; y < kPlayFieldHeight; ++y) {
    for (int x = 0; x < kPlayFieldWidth; ++x) putpixel(bitmaps.playField, x, y, 1 + (x * 7 + y * 3) % 250);
  }
}

// In mode 3 the 280 pixel wide field stands at x = 60 to 339 of a 400x300 screen, and the shake
// moves it along y only.
TEST(PresentFrame, UnscaledModesCopyTheFieldAndClearAroundAShake) {
  FakeDisplay display;
  FakeDisplay::open(3);
  paintPlayField();
  clear_to_color(screen, 9);
  presentFrame();
  for (int y = 0; y < kPlayFieldHeight; y += 7) {
    for (int x = 0; x < kPlayFieldWidth; ++x)
      ASSERT_EQ(getpixel(screen, 60 + x, y), getpixel(bitmaps.playField, x, y));
  }
  // Value 2 with amplitude 3 gives 2 * 2 - 3 = 1, so the field moves down one row. The uncovered
  // row 0 is cleared to 16 across the field's width, and x = 340, just outside it, keeps the 9
  // painted before.
  nextRandomValuesAre({2});
  levels::screenShake.amplitude = 3.0f;  // offset +1
  clear_to_color(screen, 9);
  presentFrame();
  EXPECT_EQ(getpixel(screen, 60, 0), 16);
  EXPECT_EQ(getpixel(screen, 339, 0), 16);
  EXPECT_EQ(getpixel(screen, 340, 0), 9);
  EXPECT_EQ(getpixel(screen, 60 + 5, 1 + 5), getpixel(bitmaps.playField, 5, 5));
}

// Mode 2 shows the field as 560x600 at x = 120 of an 800x600 screen. With the effect off each
// field pixel becomes a plain 2x2 block; otherwise the screen must equal what scaleByTwo gives for
// the same look.
TEST(PresentFrame, DoubledModesStretchOrScaleWithTheEffect) {
  FakeDisplay display;
  FakeDisplay::open(2);
  paintPlayField();
  settings::options.scalingEffect = effectNumber(ScalingEffect::off);
  presentFrame();
  for (int y = 0; y < 600; y += 5) {
    for (int x = 0; x < 560; ++x) {
      ASSERT_EQ(getpixel(screen, 120 + x, y), getpixel(bitmaps.playField, x / 2, y / 2)) << x << " " << y;
    }
  }
  for (int effect : {effectNumber(ScalingEffect::horizontal), effectNumber(ScalingEffect::vertical),
                     effectNumber(ScalingEffect::smooth)}) {
    settings::options.scalingEffect = effect;
    presentFrame();
    BITMAP* expected = create_bitmap_ex(8, 560, 600);
    clear_to_color(expected, 0);
    blit(bitmaps.scaledPlayField, expected, 0, 0, 0, 0, 560, 600);  // keeps the row the looks leave alone
    scaleByTwo(bitmaps.playField, expected, effect);
    for (int y = 0; y < 600; y += 3) {
      for (int x = 0; x < 560; ++x)
        ASSERT_EQ(getpixel(screen, 120 + x, y), getpixel(expected, x, y)) << effect;
    }
    destroy_bitmap(expected);
  }
}

// Doubling with these tables repeats every pixel.
void nearestNeighbourTables() {
  for (int p = 0; p < 256; ++p) {
    // The average of two pixels is the first one and darkening changes nothing, so the horizontal
    // look gives the same picture as no effect, and one set of expectations serves both.
    colourTables.darken[p] = static_cast<unsigned char>(p);
    for (int q = 0; q < 256; ++q) colourTables.average[p][q] = static_cast<unsigned char>(p);
  }
}

// A quarter turn makes the 560x600 picture 600x560. Centred on (400, 300) it covers x 100 to 699
// and y 20 to 579, the limits probed below. The 10x10 corner block becomes 20x20: at x 680 to 699,
// y 20 to 39 in mode 4, and at x 100 to 119, y 560 to 579 in mode 5.
TEST(PresentFrame, RotatedModesTurnTheFieldAndSeeThroughIndexZero) {
  struct Case {
    int mode;
    int cornerX;  // where the field's top-left block lands
    int cornerY;
  } cases[] = {{4, 690, 30}, {5, 110, 569}};
  for (const Case& c : cases) {
    for (int effect : {effectNumber(ScalingEffect::off), effectNumber(ScalingEffect::horizontal)}) {
      FakeDisplay display;
      FakeDisplay::open(c.mode);
      // This has to follow the construction of the display, which puts the settings back to their
      // defaults.
      settings::options.scalingEffect = effect;
      nearestNeighbourTables();
      clear_to_color(bitmaps.playField, 0);
      rectfill(bitmaps.playField, 0, 0, 9, 9, 7);
      clear_to_color(screen, 9);
      presentFrame();
      EXPECT_EQ(getpixel(screen, c.cornerX, c.cornerY), 7) << c.mode << " " << effect;
      EXPECT_EQ(getpixel(screen, 400, 300), 9) << c.mode;  // index 0 showed the screen through
      clear_to_color(bitmaps.playField, 3);
      presentFrame();
      EXPECT_EQ(getpixel(screen, 100, 20), 3);
      EXPECT_EQ(getpixel(screen, 699, 579), 3);
      EXPECT_EQ(getpixel(screen, 99, 300), 9);
      EXPECT_EQ(getpixel(screen, 700, 300), 9);
      EXPECT_EQ(getpixel(screen, 400, 19), 9);
      EXPECT_EQ(getpixel(screen, 400, 580), 9);
    }
  }
}

// Looks that make every output pixel of a doubling distinct from its
// neighbours, some of them index 0.
void scrambledTables() {
  // The average depends on the order of its two pixels: average[1][0] is 12 but average[0][1] is
  // 10. Reading neighbours in the wrong order therefore changes the picture instead of passing
  // unnoticed.
  for (int p = 0; p < 256; ++p) {
    colourTables.darken[p] = static_cast<unsigned char>(p * 37 + 11);
    for (int q = 0; q < 256; ++q) colourTables.average[p][q] = static_cast<unsigned char>(p * 5 + q * 3 + 7);
  }
}

// A field with index 0 scattered through it, and a screen to show through.
void paintFieldAndScreen() {
  for (int y = 0; y < kPlayFieldHeight; ++y) {
    for (int x = 0; x < kPlayFieldWidth; ++x) {
      const bool hole = (x + 2 * y) % 13 == 0;
      putpixel(bitmaps.playField, x, y, hole ? 0 : (x * 7 + y * 3) % 256);
    }
  }
  for (int y = 0; y < screen->h; ++y) {
    // Screen colours run from 1 to 200, so a transparent pixel that was wrongly written as index 0
    // differs from the background it should have left.
    for (int x = 0; x < screen->w; ++x) putpixel(screen, x, y, 1 + (x * 5 + y * 11) % 200);
  }
}

// The size comes from a. Where b is smaller, getpixel returns -1 outside it, which counts as a
// difference; whatever b has beyond a is not compared.
int pixelsDiffering(BITMAP* a, BITMAP* b) {
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) differing += getpixel(a, x, y) != getpixel(b, x, y);
  }
  return differing;
}

// The rotated modes' picture as the library's pivoted, scaled sprite draws
// it: the doubled field (or the field at scale 2) turned +64 in mode 4 and
// -64 in mode 5 about its centre, which lands on (400 + shake, 300).
void libraryQuarterTurn(BITMAP* target, int mode, int effect, int shake) {
  BITMAP* picture = bitmaps.playField;
  int scale = 2;
  if (effect != effectNumber(ScalingEffect::off)) {
    // The doubling goes into the presentation's own buffer. The vertical and smooth looks do not
    // write the last row, so whatever it holds is then the same for both pictures.
    scaleByTwo(bitmaps.playField, bitmaps.scaledPlayField, effect);
    picture = bitmaps.scaledPlayField;
    scale = 1;
  }
  // The library divides a full circle into 256 steps, so 64 is a quarter turn.
  const int turn = mode == screenModeNumber(ScreenMode::monitorTurnedCcw) ? 64 : -64;
  testenv::libraryPivotScaled(target, picture, 400 + shake, 300, turn, scale);
}

// The shakes place the picture whole, cut by an edge, or off the screen. Value 199 at amplitude
// 200 gives (2 * 199 - 200) * 2 = 396, which puts it at x 496 to 1095, cut at the right edge. An
// offset of -800 puts it at x -700 to -101, where nothing shows.
TEST(PresentFrame, RotatedModesMatchTheLibrarysQuarterTurnPixelForPixel) {
  struct Shake {
    float amplitude;
    int tableValue;
    int offset;  // the offset the two give
  } shakes[] = {{0.0f, 0, 0},       {3.0f, 2, 2},       {3.0f, 0, -6},
                {200.0f, 50, -200}, {200.0f, 199, 396}, {400.0f, 0, -800}};
  const int effects[] = {effectNumber(ScalingEffect::horizontal), effectNumber(ScalingEffect::vertical),
                         effectNumber(ScalingEffect::off), effectNumber(ScalingEffect::smooth)};
  for (int mode :
       {screenModeNumber(ScreenMode::monitorTurnedCcw), screenModeNumber(ScreenMode::monitorTurnedCw)}) {
    FakeDisplay display;
    FakeDisplay::open(mode);
    scrambledTables();
    BITMAP* expected = create_bitmap_ex(8, screen->w, screen->h);
    for (int effect : effects) {
      for (const Shake& shake : shakes) {
        settings::options.scalingEffect = effect;
        // The previous case has drawn on the screen, so it is repainted each time. The copy made
        // next has to be taken before presentFrame, as both pictures must start from the same
        // background for the holes to agree.
        paintFieldAndScreen();
        blit(screen, expected, 0, 0, 0, 0, screen->w, screen->h);
        libraryQuarterTurn(expected, mode, effect, shake.offset);
        nextRandomValuesAre({shake.tableValue});
        levels::screenShake.amplitude = shake.amplitude;
        sidebar.frameCounter = 0;  // neither sidebar is put on the screen this frame
        presentFrame();
        EXPECT_EQ(pixelsDiffering(screen, expected), 0)
            << "mode " << mode << " effect " << effect << " shake " << shake.offset;
      }
    }
    destroy_bitmap(expected);
    levels::screenShake.amplitude = 0.0f;
  }
}

TEST(PresentFrame, AShakeFarPastTheScreenLeavesThePictureOff) {
  // Offsets of whole multiples of 65536 wrap round 16.16 positions, which put
  // the picture back in the middle of the screen.
  FakeDisplay display;
  FakeDisplay::open(screenModeNumber(ScreenMode::monitorTurnedCw));
  paintFieldAndScreen();
  BITMAP* before = create_bitmap_ex(8, screen->w, screen->h);
  blit(screen, before, 0, 0, 0, 0, screen->w, screen->h);
  // The doubled offsets are (2 * 0 - 65536) * 2 = -131072 and (2 * 49152 - 65536) * 2 = 65536, one
  // to each side.
  for (int tableValue : {0, 49152}) {
    nextRandomValuesAre({tableValue});
    levels::screenShake.amplitude = 65536.0f;  // offsets -131072 and +65536
    sidebar.frameCounter = 0;
    presentFrame();
    EXPECT_EQ(pixelsDiffering(screen, before), 0) << tableValue;
  }
  destroy_bitmap(before);
  levels::screenShake.amplitude = 0.0f;
}

// A 60x300 picture: colour 5 on the left half, 6 on the right, rows 0 and 1 in 7 and 8.
BITMAP* twoToneSidebar() {
  // The two halves tell a mirrored side from a plain one, and the two marked rows show how far the
  // picture has scrolled.
  BITMAP* picture = create_bitmap_ex(8, 60, 300);
  clear_to_color(picture, 5);
  rectfill(picture, 30, 0, 59, 299, 6);
  hline(picture, 0, 0, 59, 7);
  hline(picture, 0, 1, 59, 8);
  return picture;
}

struct SidebarScene {
  // As a member the display is built before the constructor body runs. Its constructor resets the
  // sidebar state, so it has to come before setSidebarPicture.
  FakeDisplay display;
  SidebarScene() {
    rendertest::greyPalette(colourTables.palette);
    buildColourTables();
    FakeDisplay::open(3);  // sidebars at (0, 0) and (340, 0), unscaled
    setSidebarPicture(twoToneSidebar());
  }
  static int left(int x, int y) { return getpixel(screen, x, y); }
  static int right(int x, int y) { return getpixel(screen, 340 + x, y); }
};

TEST(Sidebars, ComposeOnEveryFourthFrameAndKeepTheScreenBetween) {
  SidebarScene scene;
  clear_to_color(screen, 9);
  presentFrame();  // a new picture composes at once
  EXPECT_NE(SidebarScene::left(10, 150), 9);
  EXPECT_NE(SidebarScene::right(10, 150), 9);
  // The fade counter drops by one for each side, so the first frame takes it from 400 to 398.
  EXPECT_EQ(sidebar.fadeCounter, 398);
  for (int frame = 0; frame < 3; ++frame) {
    // Both sidebars are painted over before each of the three frames between compositions, so any
    // redraw would replace the 9.
    rectfill(screen, 0, 0, 59, 299, 9);
    rectfill(screen, 340, 0, 399, 299, 9);
    presentFrame();
    EXPECT_EQ(SidebarScene::left(10, 150), 9) << frame;
    EXPECT_EQ(SidebarScene::right(10, 150), 9) << frame;
  }
  presentFrame();
  EXPECT_NE(SidebarScene::left(10, 150), 9);
}

// The left side tests the counter after taking one off: 402 becomes 401, where only colour 16
// shows, and 101 becomes 100, where the picture is opaque. The values between go through the three
// tables, from trans192 down to trans64.
TEST(Sidebars, FadeInStepsThroughTheTranslucencyTables) {
  struct Case {
    int fadeBefore;  // the left side sees one less
    const COLOR_MAP* table;
  } cases[] = {{402, nullptr},
               {350, &colourTables.trans192},
               {250, &colourTables.trans128},
               {150, &colourTables.trans64},
               {101, nullptr}};
  for (const Case& c : cases) {
    SidebarScene scene;
    // This comes after the scene is built, since setting a picture starts the fade anew. That new
    // picture also makes the next frame compose.
    sidebar.fadeCounter = c.fadeBefore;
    presentFrame();
    int expected = c.table ? c.table->data[16][5] : 5;
    if (c.fadeBefore > 401) expected = 16;
    EXPECT_EQ(SidebarScene::left(10, 150), expected) << c.fadeBefore;
  }
}

TEST(Sidebars, MirrorTheRightSideLightThroughTheOverlayAndPulseTheBorder) {
  SidebarScene scene;
  sidebar.fadeCounter = 0;
  presentFrame();
  EXPECT_EQ(SidebarScene::left(10, 150), 5);
  EXPECT_EQ(SidebarScene::left(50, 150), 6);
  EXPECT_EQ(SidebarScene::right(10, 150), 6);
  EXPECT_EQ(SidebarScene::right(50, 150), 5);

  bitmaps.sidebarOverlay = create_bitmap_ex(8, 60, 300);
  clear_to_color(bitmaps.sidebarOverlay, 100);
  COLOR_MAP* selected = &colourTables.trans64;
  color_map = selected;
  // One short of the fourth frame, so the next presentFrame composes and the overlay shows at
  // once.
  sidebar.frameCounter = 3;
  presentFrame();
  EXPECT_EQ(SidebarScene::left(10, 150), colourTables.light.data[100][5]);
  EXPECT_EQ(color_map, selected);  // the screens' own table stays selected

  bool sawLow = false, sawHigh = false;
  // Of the 1200 frames every fourth one composes, which gives 300 looks at the border, enough to
  // meet both ends of its range from 24 to 31.
  for (int frame = 0; frame < 1200; ++frame) {
    presentFrame();
    const int border = SidebarScene::left(0, 0);
    ASSERT_GE(border, 24);
    ASSERT_LE(border, 31);
    sawLow |= border == 24;
    sawHigh |= border == 31;
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Sidebars, ThePictureScrollsDownAndTiles) {
  SidebarScene scene;
  sidebar.fadeCounter = 0;
  // Counting from 0, frame 28 is the last of seven groups of four and so composes. The scroll
  // moves on every frame, once for each side, which makes the left side's last step number 2 * 28
  // - 1 = 55.
  sidebar.frameCounter = 0;
  for (int frame = 0; frame < 28; ++frame) presentFrame();  // 55 left steps of 0.074: A = 4.07
  // The copy at trunc(A) = 4 is overlapped by one row of the copy above it,
  // at trunc(A - 300) = -295, which is drawn second.
  EXPECT_EQ(SidebarScene::left(10, 4), 5);
  // The upper copy covers rows -295 to 4 and hides the lower copy's row 0, which is in 7. Row 5 is
  // therefore the first to show the lower copy, with its row 1 in 8.
  EXPECT_EQ(SidebarScene::left(10, 5), 8);
  EXPECT_EQ(SidebarScene::left(10, 6), 5);
}

TEST(TrackTitle, ShownAndCountedOnlyWithMusicInfoOn) {
  FakeDisplay display;
  FakeDisplay::open(3);
  bitmaps.font = rendertest::fixtureFont();
  std::strcpy(audio::trackTitle.text, "A");
  clear_to_color(bitmaps.playField, 0);
  audio::trackTitle.countdown = 2;
  settings::extras.showMusicInfo = 0;
  presentFrame();
  EXPECT_EQ(audio::trackTitle.countdown, 2);
  EXPECT_EQ(getpixel(bitmaps.playField, 1, 293), 0);
  settings::extras.showMusicInfo = 1;
  presentFrame();
  EXPECT_EQ(audio::trackTitle.countdown, 1);
  // The title goes into the play field, not straight to the screen, so it is read there. For 'A',
  // code 65, variant 192 gives font row (192 + 32) / 8 = 28 and column 1, so the colour is 1 + 449
  // % 200 = 50.
  EXPECT_EQ(getpixel(bitmaps.playField, 1, 293), rendertest::glyphColour('A', 192));
  releaseFont();
  audio::trackTitle.countdown = 0;
}

// The display is built but never opened, so the bitmaps exist while screen is null. Returning
// without a crash is the whole check.
TEST(PresentFrame, WithoutAScreenNothingIsDrawn) {
  FakeDisplay display;
  presentFrame();
  SUCCEED();
}

}  // namespace
