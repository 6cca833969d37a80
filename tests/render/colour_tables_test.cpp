// The game palette and the colour tables: loading, the trans 128 diagonal, bright, average, darken and
// red-tone.
#include "render/colour_tables.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "render_fixture.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "support/test_env.h"

namespace {

using namespace render;

// Even greys 0, 2, ..., 62 in indexes 1..32: the 32-level cube hits each exactly.
void evenGreys() {
  // The filler is far from every grey, so a search for a grey does not land on it. Indexes 33 to
  // 255 all share this one colour.
  for (int i = 0; i < 256; ++i) colourTables.palette[i] = RGB{63, 0, 40, 0};
  colourTables.palette[0] = RGB{0, 0, 0, 0};
  for (int i = 1; i <= 32; ++i) {
    const unsigned char v = static_cast<unsigned char>(2 * (i - 1));
    colourTables.palette[i] = RGB{v, v, v, 0};
  }
}
// The index of an even grey from 0 to 62 under the palette above: 30 gives 1 + 15 = 16. An odd
// value comes out as the grey below it.
int evenGrey(int value) { return 1 + value / 2; }

TEST(ColourTables, TranslucentHalfKeepsAColourOverItself) {
  evenGreys();
  buildColourTables();
  // The filler indexes all look alike, so a plain colour search would return the same index for
  // each of them. The check holds only if the diagonal stores its own index.
  for (int i = 1; i < 256; ++i) ASSERT_EQ(colourTables.trans128.data[i][i], i) << i;
  // Allegro looks colours up through the global rgb_map, so building the tables must also point it
  // at the new cube.
  EXPECT_EQ(rgb_map, &colourTables.cube);
}

TEST(ColourTables, BrightTablesIgnoreTheDestinationAndCapAt63) {
  evenGreys();
  buildColourTables();
  struct Case {
    COLOR_MAP* table;
    int grey;
    int brightGrey;
  } cases[] = {
      {&colourTables.bright175, 30, 52},  // 52.5
      {&colourTables.bright135, 30, 40},  // 40.5
      {&colourTables.bright110, 30, 32},  // 33 -> cube level 16
      {&colourTables.bright175, 62, 62},  // 108 capped at 63 -> cube level 31
  };
  for (const Case& c : cases) {
    const int source = evenGrey(c.grey);
    // The first index is the source and the second the destination. All 256 destinations must give
    // the same result, although a COLOR_MAP could hold a different one for each.
    for (int d = 0; d < 256; ++d)
      ASSERT_EQ(c.table->data[source][d], evenGrey(c.brightGrey)) << c.grey << " " << d;
  }
}

TEST(ColourTables, AverageTableIsSymmetricWithItsOwnDiagonal) {
  evenGreys();
  buildColourTables();
  EXPECT_EQ(colourTables.average[evenGrey(10)][evenGrey(30)], evenGrey(20));
  EXPECT_EQ(colourTables.average[evenGrey(12)][evenGrey(30)], evenGrey(20));  // 42 / 4 = 10 levels
  // The sum is divided by 4 to reach a cube level, dropping the remainder: 62 / 4 = 15, which is
  // grey 30 and not 31.
  EXPECT_EQ(colourTables.average[evenGrey(0)][evenGrey(62)], evenGrey(30));
  for (int p = 0; p < 256; ++p) {
    for (int q = 0; q < 256; ++q)
      ASSERT_EQ(colourTables.average[p][q], colourTables.average[q][p]) << p << " " << q;
  }
  // Index 0 is left out here because it does not keep itself: it takes the cube's entry for black,
  // checked below.
  for (int d = 1; d < 256; ++d) ASSERT_EQ(colourTables.average[d][d], d);
  EXPECT_EQ(colourTables.average[0][0], colourTables.cube.data[0][0][0]);
}

// Each case sits in its own channel so the searches cannot meet.
void darkenPalette() {
  for (int i = 0; i < 256; ++i) colourTables.palette[i] = RGB{63, 0, 40, 0};
  colourTables.palette[0] = RGB{0, 0, 0, 0};
  colourTables.palette[1] = RGB{20, 20, 20, 0};  // x 0.8 finds 2
  colourTables.palette[2] = RGB{16, 16, 16, 0};
  // Scaled by 0.8 the red is 32, 8 from itself and 10 from the 22 below. At 40/53 it is about
  // 30.2, and now 22 is nearer, by 8.2 to 9.8.
  colourTables.palette[3] = RGB{40, 0, 0, 0};  // x 0.8 is itself, x 40/53 finds 4
  colourTables.palette[4] = RGB{22, 0, 0, 0};
  // Blue 63 becomes 50.4, then about 47.5, both nearer to 63 than to 29. At 5/7 it is 45, which is
  // 18 from 63 but 16 from 29.
  colourTables.palette[5] = RGB{0, 0, 63, 0};  // x 0.8 and x 40/53 are itself, x 5/7 finds 6
  colourTables.palette[6] = RGB{0, 0, 29, 0};
  colourTables.palette[7] = RGB{0, 63, 0, 0};  // nothing darker
  colourTables.palette[16] = RGB{0, 0, 0, 0};  // the first black a search can return
}

TEST(ColourTables, DarkenTableSearchesThreeDarkeningsThenFallsBack) {
  darkenPalette();
  buildColourTables();
  EXPECT_EQ(colourTables.darken[1], 2);
  EXPECT_EQ(colourTables.darken[3], 4);
  EXPECT_EQ(colourTables.darken[5], 6);
  EXPECT_EQ(colourTables.darken[7], 121);
  EXPECT_EQ(colourTables.darken[16], 16);  // the opaque fill keeps itself
  // Apart from 0, these indexes all hold the filler colour here and still give different results,
  // so the pairs are fixed entries that do not depend on the palette.
  const int fixed[][2] = {{0, 0},   {12, 40}, {15, 30},  {64, 220}, {70, 46},
                          {86, 62}, {96, 48}, {142, 73}, {232, 20}};
  for (const auto& f : fixed) EXPECT_EQ(colourTables.darken[f[0]], f[1]) << f[0];
}

TEST(ColourTables, RedToneKeepsTransparencyAndMatchesBrightness) {
  darkenPalette();
  buildColourTables();
  EXPECT_EQ(colourTables.redTone[0], 0);
  // The runner-up is the black at 16: it lies 15 away from (15, 0, 0), while entry 4 lies 7 away.
  EXPECT_EQ(colourTables.redTone[1], 4);  // (60 / 4, 0, 0) is nearest to (22, 0, 0)
}

TEST(ColourTables, SpriteEffectsDrawThroughTheBuiltTables) {
  evenGreys();
  buildColourTables();
  // Addresses are compared, not contents: the sprite effects read the tables in place, so there is
  // no second copy to keep in step.
  EXPECT_EQ(resources::effectTables.bright175, &colourTables.bright175);
  EXPECT_EQ(resources::effectTables.bright135, &colourTables.bright135);
  EXPECT_EQ(resources::effectTables.bright110, &colourTables.bright110);
  EXPECT_EQ(resources::effectTables.darken, colourTables.darken);
  EXPECT_EQ(resources::effectTables.redTone, colourTables.redTone);
}

TEST(GamePalette, LoadsThePaletteImageForcesBlackAndAppliesIt) {
  testenv::WorkDir dir;
  rendertest::NeutralGamma gamma;
  PALETTE source;
  // Each channel stays within the 0 to 63 of an Allegro palette. Index 100 gets (36, 25, 7), and
  // index 0 gets (0, 0, 7), whose blue makes the forced black visible.
  for (int i = 0; i < 256; ++i) {
    source[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i / 4) % 64), 7, 0};
  }
  testenv::writeArchive("kiv.dat", {{"pal01.png", rendertest::pngWith(4, 4, source)}});
  resources::openMainArchive();
  loadGamePalette();
  EXPECT_EQ(colourTables.palette[0].r + colourTables.palette[0].g + colourTables.palette[0].b, 0);
  // Read back from Allegro, which shows that the palette was also applied and not only stored in
  // the tables.
  PALETTE hardware;
  get_palette(hardware);
  for (int i = 1; i < 256; ++i) {
    ASSERT_EQ(colourTables.palette[i].r, source[i].r) << i;
    ASSERT_EQ(colourTables.palette[i].g, source[i].g) << i;
    ASSERT_EQ(colourTables.palette[i].b, source[i].b) << i;
    ASSERT_EQ(hardware[i].r, source[i].r) << i;
  }
  EXPECT_EQ(hardware[0].r, 0);
}

TEST(GamePalette, MissingOrBrokenImageEndsWithTheArchiveError) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"other.png", "x"}});
  resources::openMainArchive();
  // The failed load ends the program with exit code 0, so the code says nothing of the error and
  // the message has to be checked.
  EXPECT_EQ(testenv::expectExit([] { loadGamePalette(); }), 0);
  EXPECT_NE(testenv::lastMessage().find("Error 200"), std::string::npos);
  EXPECT_NE(testenv::lastMessage().find("pal01.png"), std::string::npos);

  testenv::writeArchive("kiv.dat", {{"pal01.png", "not an image at all"}});
  // Opened again because the archive was rewritten. The entry is now found but is no image, which
  // gives error 201 where a missing entry gives 200.
  resources::openMainArchive();
  EXPECT_EQ(testenv::expectExit([] { loadGamePalette(); }), 0);
  EXPECT_NE(testenv::lastMessage().find("Error 201"), std::string::npos);
}

}  // namespace
