// Text with the bitmap font: masked, opaque and centred drawing, colour variants, newlines; the closing wipe.
#include "render/text.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "render_fixture.h"
#include "resources/archive.h"

namespace {

using namespace render;
using rendertest::FakeDisplay;
using rendertest::glyphColour;

// Glyph colours of the fixture font run from 0 to 200 and the box is drawn in 16, so 222 can only
// be a pixel that no text touched.
constexpr int kBackground = 222;

struct TextScene {
  FakeDisplay display;
  BITMAP* target;
  TextScene() {
    bitmaps.font = rendertest::fixtureFont();
    target = create_bitmap_ex(8, 280, 300);
    clear_to_color(target, kBackground);
  }
  ~TextScene() {
    destroy_bitmap(target);
    releaseFont();
  }
  // Colour inside the cell whose top-left corner is (x, y).
  int cell(int x, int y) const { return getpixel(target, x + 3, y + 3); }
  // The fixture's glyphs have index 0 here, which tells a masked glyph, leaving what was below,
  // from an opaque copy.
  int corner(int x, int y) const { return getpixel(target, x, y); }
};

TEST(DrawText, MaskedGlyphsSkipSpacesAndFollowNewlines) {
  TextScene s;
  // Cells are 8 pixels wide, so the five characters before 'C' start at x = 10, 18, 26 and 34 for
  // the first line, and the newline returns to x = 10 one cell lower.
  drawText(s.target, "A B\nC", 10, 20, fontVariant::normal);
  EXPECT_EQ(s.cell(10, 20), glyphColour('A', 0));
  EXPECT_EQ(s.corner(10, 20), kBackground);  // index 0 of the glyph is transparent
  EXPECT_EQ(s.cell(18, 20), kBackground);    // the space
  EXPECT_EQ(s.cell(26, 20), glyphColour('B', 0));
  EXPECT_EQ(s.cell(34, 20), glyphColour('\n', 0));  // the newline's own cell is drawn too
  EXPECT_EQ(s.cell(10, 28), glyphColour('C', 0));
  EXPECT_EQ(s.cell(18, 28), kBackground);
}

TEST(DrawText, VariantsPickTheirColourSetAndEmptyTextDrawsNothing) {
  TextScene s;
  // A variant is a distance down the font image in pixels, 8 to a row. For '7' the variants 0, 64
  // and 192 reach rows 3, 11 and 27, whose colours 56, 184 and 40 all differ.
  for (int variant : {fontVariant::normal, fontVariant::highlighted, fontVariant::trackTitle}) {
    drawText(s.target, "7", 0, 0, variant);
    EXPECT_EQ(s.cell(0, 0), glyphColour('7', variant)) << variant;
  }
  clear_to_color(s.target, kBackground);
  drawText(s.target, "", 0, 0, 0);
  EXPECT_EQ(s.cell(0, 0), kBackground);
}

TEST(DrawOpaqueText, CopiesWholeCellsOrBoxesTheTextInRotatedModes) {
  TextScene s;
  drawOpaqueText(s.target, "A B", 8, 8, fontVariant::highlighted);
  EXPECT_EQ(s.corner(8, 8), 0);  // copied unmasked
  EXPECT_EQ(s.cell(16, 8), glyphColour(' ', 64));
  EXPECT_EQ(s.cell(24, 8), glyphColour('B', 64));

  clear_to_color(s.target, kBackground);
  settings::options.screenMode = 4;
  drawOpaqueText(s.target, "A B", 8, 8, fontVariant::normal);
  EXPECT_EQ(s.corner(8, 8), 16);
  EXPECT_EQ(s.cell(16, 8), 16);
  EXPECT_EQ(s.cell(24, 8), glyphColour('B', 0));
  // Three characters are 24 pixels wide, so the box runs from x = 8 to 32 with both ends filled,
  // and x = 33 is the first pixel outside.
  EXPECT_EQ(s.corner(8 + 24, 8 + 8), 16);  // the box's corners are inclusive
  EXPECT_EQ(s.corner(8 + 25, 8), kBackground);
}

TEST(DrawCentredText, CentresOnTheBitmapWidth) {
  TextScene s;
  drawCentredText(s.target, "ABCD", 40, 0);  // x = 140 - 16
  EXPECT_EQ(s.cell(124, 40), glyphColour('A', 0));
  EXPECT_EQ(s.cell(148, 40), glyphColour('D', 0));
  EXPECT_EQ(s.cell(116, 40), kBackground);
}

TEST(LoadFont, ABrokenFontImageIsAReadError) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"kivfont.png", "broken"}});
  resources::openMainArchive();
  // The load is expected to end the program with code 0, so it runs through expectExit and the
  // message is checked afterwards.
  EXPECT_EQ(testenv::expectExit([] { loadFont(); }), 0);
  EXPECT_NE(testenv::lastMessage().find("Error 201"), std::string::npos);
}

// Feeds logic ticks the way the tick interrupt does, until stopped.
struct TickFeeder {
  // Members are initialised in the order they are declared. The flag has to stand before the
  // thread, which reads it as soon as it starts.
  std::atomic<bool> running{true};
  std::thread thread;
  TickFeeder()
      : thread([this] {
          while (running) {
            shell::clock.pendingTicks = shell::clock.pendingTicks + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~TickFeeder() {
    // The flag is cleared before the join, otherwise the loop would go on and the join would never
    // return.
    running = false;
    thread.join();
  }
};

TEST(ClosingWipe, ClosesTheFieldFromBothEdgesAndPresentsOnTheWay) {
  FakeDisplay display;
  FakeDisplay::open(3);
  clear_to_color(bitmaps.playField, 5);
  clear_to_color(screen, 9);
  shell::clock.pendingTicks = 0;
  shell::clock.redrawFlag = 0;
  {
    // The wipe waits for logic ticks, so another thread has to supply them. The block ends the
    // feeder before the results are read.
    TickFeeder feeder;
    closingWipe(6);
  }
  // The middle column is checked over its full height, so a gap left where the two sides meet
  // would show.
  for (int y = 0; y < 300; ++y) ASSERT_EQ(getpixel(bitmaps.playField, 140, y), 0) << y;
  EXPECT_NE(getpixel(screen, 60 + 140, 0), 9);  // at least one frame was presented

  clear_to_color(bitmaps.playField, 5);
  // No feeder runs here, so a wipe that waited for ticks would hang the test.
  closingWipe(0);  // would never finish: returns at once
  EXPECT_EQ(getpixel(bitmaps.playField, 140, 0), 5);
  shell::clock.pendingTicks = 0;
}

}  // namespace
