// Sprite and tile catalogues: rows, effects, copies, limits and errors.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/png.h"
#include "resources/sprites.h"
#include "support/test_env.h"

namespace {

using namespace resources;

// A w x h image: a frame of colour `edge` around colour `inner`, index 0 in the top-left corner.
std::string png(int w, int h, int inner, int edge) {
  // With w = h = 4, the inner colour fills 1..2 in both directions and the edge is one pixel wide.
  // Index 0 at (0, 0) serves as the transparent pixel that effects must leave alone.
  BITMAP* b = create_bitmap_ex(8, w, h);
  clear_to_color(b, edge);
  rectfill(b, 1, 1, w - 2, h - 2, inner);
  putpixel(b, 0, 0, 0);
  PALETTE pal;
  for (int i = 0; i < 256; ++i) pal[i] = RGB{static_cast<unsigned char>(i / 4), 0, 0, 0};
  // The image goes through a file in the current folder, so callers need a WorkDir first.
  savePng("tmp.png", b, pal);
  destroy_bitmap(b);
  return testenv::readText("tmp.png");
}

// Both numbers are padded to three digits: 7, 4 and "a.png" give "[007,004,a.png]" and a line end.
std::string spriteRow(int id, int effect, const std::string& name) {
  char head[32];
  std::snprintf(head, sizeof head, "[%03d,%03d,", id, effect);
  return head + name + "]\n";
}

// Takes the files by value because it appends the catalogue itself. Emptying the sprite tables
// keeps an earlier load from counting towards the limit or causing duplicate identifiers.
void openWith(const std::string& catalogue, std::vector<std::pair<std::string, std::string>> files) {
  files.push_back({"sprite.dat", catalogue});
  testenv::writeArchive("kiv.dat", files);
  openMainArchive();
  emptySpriteCatalogue();
}

TEST(SpriteCatalogue, RecoloursAndRotatedCopiesOnlyBelowSlot256) {
  testenv::WorkDir dir;
  openWith(spriteRow(7, 4, "a.png") + spriteRow(8, 2, "b.png"), {{"a.png", png(8, 4, 4, 12)}, {"b.png", png(4, 4, 252, 5)}});
  // The second argument is the first slot to fill, so the two rows land in 299 and 300.
  loadSpriteCatalogue("data/sprite.dat", 299);
  ASSERT_NE(sprites.images[299], nullptr);
  EXPECT_EQ(sprites.ids[299], 7);
  EXPECT_EQ(getpixel(sprites.images[299], 2, 2), 6);   // 4 -> 6
  EXPECT_EQ(getpixel(sprites.images[299], 0, 1), 42);  // 12 -> 42
  // Effect 2 maps 252 to 244 and leaves the edge colour 5 as it was.
  EXPECT_EQ(getpixel(sprites.images[300], 2, 2), 244);
  EXPECT_EQ(getpixel(sprites.images[300], 0, 1), 5);
  EXPECT_EQ(countSprites(), 2);
  openWith(spriteRow(7, 4, "a.png"), {{"a.png", png(8, 4, 4, 12)}});
  loadSpriteCatalogue("data/sprite.dat", 10);
  // Each rotated copy sits on a canvas a quarter larger than its image: 8x4 becomes 10x5, whatever
  // the angle.
  for (int i = 0; i < kRotationSteps; ++i) {
    ASSERT_NE(sprites.rotated[10][i], nullptr);
    EXPECT_EQ(sprites.rotated[10][i]->w, 10);
    EXPECT_EQ(sprites.rotated[10][i]->h, 5);
  }
  // The margins are 8 / 8 = 1 and 4 / 8 = 0, so this is source pixel (3, 2), an inner 4 recoloured
  // to 6 before the copy was made.
  EXPECT_EQ(getpixel(sprites.rotated[10][0], 1 + 3, 0 + 2), 6);  // unrotated copy placed at (w/8, h/8)
}

TEST(SpriteCatalogue, BrightenedCopyKeepsTransparentPixels) {
  testenv::WorkDir dir;
  static COLOR_MAP bright;
  // Index 0 maps to 99 on purpose: if transparent pixels went through the table, the corner would
  // read 99 instead of 0.
  for (int s = 0; s < 256; ++s)
    for (int d = 0; d < 256; ++d) bright.data[s][d] = static_cast<unsigned char>(s == 0 ? 99 : s + 1);
  effectTables.bright175 = &bright;
  openWith(spriteRow(1, 1, "a.png"), {{"a.png", png(4, 4, 20, 30)}});
  loadSpriteCatalogue("data/sprite.dat", 0);
  // The table pointer is shared by later tests, so it is cleared once the load has used it.
  effectTables.bright175 = nullptr;
  ASSERT_NE(sprites.brightened[0], nullptr);
  EXPECT_EQ(getpixel(sprites.brightened[0], 1, 1), 21);
  EXPECT_EQ(getpixel(sprites.brightened[0], 3, 3), 31);
  EXPECT_EQ(getpixel(sprites.brightened[0], 0, 0), 0);
  // The brightened copy is separate; the normal image keeps its colours.
  EXPECT_EQ(getpixel(sprites.images[0], 1, 1), 20);
}

TEST(SpriteCatalogue, FiveHundredTwelveRowsLoadAndTheNextIsError27) {
  testenv::WorkDir dir;
  std::string rows;
  for (int i = 0; i < 512; ++i) rows += spriteRow(i % 1000, 0, "a.png");
  openWith(rows, {{"a.png", png(2, 2, 1, 1)}});
  // identifiers are three digits: 0..511 are all distinct
  loadSpriteCatalogue("data/sprite.dat", 0);
  EXPECT_EQ(countSprites(), 512);
  // Identifier 600 is not among 0..511, so row 513 fails on the limit and not as a duplicate.
  openWith(rows + spriteRow(600, 0, "a.png"), {{"a.png", png(2, 2, 1, 1)}});
  EXPECT_EQ(testenv::expectExit([] { loadSpriteCatalogue("data/sprite.dat", 0); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 27: Sprite limit reached (max 512)\n\n");
}

// Three bad rows give three different errors: a repeated identifier is 23, an entry that does not
// decode is 201, and an entry absent from the archive is 200.
TEST(SpriteCatalogue, DuplicateIdentifiersAndBadImagesEndTheProgram) {
  testenv::WorkDir dir;
  openWith(spriteRow(5, 0, "a.png") + spriteRow(5, 0, "a.png"), {{"a.png", png(2, 2, 1, 1)}});
  EXPECT_EQ(testenv::expectExit([] { loadSpriteCatalogue("data/sprite.dat", 0); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 23: Duplicate sprite ID 5\n\n");
  openWith(spriteRow(5, 0, "bad.png"), {{"bad.png", "not a png"}});
  EXPECT_EQ(testenv::expectExit([] { loadSpriteCatalogue("data/sprite.dat", 0); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 201: Error reading file bad.png\n\n");
  openWith(spriteRow(5, 0, "gone.png"), {});
  EXPECT_EQ(testenv::expectExit([] { loadSpriteCatalogue("data/sprite.dat", 0); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 200: Couldn't find file gone.png\n\n");
}

TEST(SpriteCatalogue, LightBorderOfTheCoursePositionOneImageBecomesTransparent) {
  testenv::WorkDir dir;
  // The PNG palette gives index i the grey level i / 4 in every component when i >= 200.
  BITMAP* b = create_bitmap_ex(8, 210, 190);
  clear_to_color(b, 0);
  rectfill(b, 10, 10, 50, 50, 240);   // light grey block
  rectfill(b, 60, 10, 80, 30, 100);   // not grey
  PALETTE pal;
  for (int i = 0; i < 256; ++i) {
    unsigned char v = static_cast<unsigned char>(i / 4);
    // Index 240 gets 60 in all three components, a light grey; index 100 gets 25 in red alone, so
    // the border rule must pass it by.
    pal[i] = i >= 200 ? RGB{v, v, v, 0} : RGB{v, 0, 0, 0};
  }
  savePng("big.png", b, pal);
  destroy_bitmap(b);
  openWith(spriteRow(1, 0, "big.png"), {{"big.png", testenv::readText("big.png")}});
  // The rule depends on this global during the load, so it is set just before and put back to 0
  // right after.
  imageCoursePosition = 1;
  loadSpriteCatalogue("data/sprite.dat", 0);
  imageCoursePosition = 0;
  EXPECT_EQ(getpixel(sprites.images[0], 10, 30), 0);  // edge cleared
  EXPECT_EQ(getpixel(sprites.images[0], 11, 30),
            240);  // next one in survives: neighbours were tested in place
  EXPECT_EQ(getpixel(sprites.images[0], 60, 20), 100);
}

// Row 0 starts with "~" and must end up without a next tile, while row 1 gets one. Both rows use
// the same image file.
TEST(TileCatalogue, RowsFillRecordsAndTildeNeverAnimates) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"t.png", png(4, 4, 3, 3)},
                                    {"levelAtile.dat", "[~,005,000,t.png]\n[#,010,002,t.png]"}});
  openMainArchive();
  loadTileCatalogue("level/levelA/levelAtile.dat");
  EXPECT_EQ(tiles.records[0].next, kNoTileAnimation);
  EXPECT_EQ(tiles.records[1].next, 2);
  EXPECT_EQ(tiles.records[1].currentNext, 2);
  EXPECT_EQ(tiles.records[1].duration, 10);
  EXPECT_EQ(tiles.records[1].tileFlag, 2);
  EXPECT_EQ(tiles.records[1].ownIndex, 1);
  EXPECT_NE(tiles.images[1], nullptr);
  // Slots after the last row have no image and carry the no-animation value, so they cannot show
  // leftovers.
  EXPECT_EQ(tiles.images[2], nullptr);
  EXPECT_EQ(tiles.records[2].currentImage, kNoTileAnimation);
}

}  // namespace
