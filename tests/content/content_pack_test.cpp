// The built content pack kiv.dat read with the engine's own loaders: images, palette roles, catalogues,
// tables.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "packer.h"
#include "render/colour_tables.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/png.h"
#include "resources/sprites.h"
#include "resources/system_images.h"
#include "resources/tables.h"
#include "support/test_env.h"

namespace {

const std::string kPackPath = std::string(KIV_BUILD_DIR) + "/kiv.dat";

// A size rule: exact (w, h), or a bound where the engine implies only one;
// 0 means "not implied".
struct ImageRule {
  const char* path;
  int width;
  int height;
  bool atMost;  // width and height are upper bounds
};

// A row with two zeros asks only that the image decodes at 8 bits. With atMost set, both numbers
// are upper bounds, as for begin.png, which may be smaller than 270 x 26.
constexpr ImageRule kStartUpImages[] = {
    {"png/system/kivfont.png", 128, 256, false},  {"png/system/cursor.png", 0, 0, false},
    {"png/game/pship01.png", 24, 32, false},      {"png/game/pship02.png", 24, 32, false},
    {"png/game/pship03.png", 24, 32, false},      {"png/game/pship04.png", 24, 32, false},
    {"png/game/pship05.png", 24, 32, false},      {"png/system/begin.png", 270, 26, true},
    {"png/system/gameover.png", 160, 0, false},   {"png/system/comp.png", 270, 26, true},
    {"png/system/pause.png", 280, 0, false},      {"png/system/pshipicon.png", 9, 9, true},
    {"png/system/rsicon.png", 9, 9, true},        {"png/system/continue.png", 160, 32, false},
    {"png/system/warning.png", 270, 26, true},    {"png/system/button01.png", 28, 12, false},
    {"png/system/menu01b.png", 0, 0, false},      {"png/system/menu01.png", 280, 300, false},
    {"png/system/menu01bg.png", 280, 300, false}, {"png/system/kivvert.png", 60, 300, false},
    {"png/system/endlevel.png", 280, 154, true},  {"png/system/endlevel2.png", 280, 14, false},
    {"png/system/pal01.png", 0, 0, false},
};

// Drawn masked, and the overlay through the light table, where index 0 would be
// light level 0 (full near-white): none of them may hold index 0.
constexpr const char* kSidebarPictures[] = {
    "sidebar_tech6", "sidebar_organic1", "sidebar_crystal1", "sidebar_tech3",    "sidebar_tech2",
    "sidebar_hell1", "sidebar_ocean1",   "sidebar_void2",    "sidebar_kivship",  "sidebar_tech7",
    "sidebar_menu2", "sidebar_menu1",    "sidebar_core1",    "sidebar_endgame1", "kivvert",
};

constexpr int kFontCell = 8;
// The top pixel row of each variant in the font image. A variant is 64 pixels high: 8 rows of 16
// cells, which covers codes 0 to 127.
constexpr int kFontVariants[] = {0, 64, 192};
constexpr int kLineBreak = 10;
// From '!' to '~'. The space, code 32, is left out because its cell has to be empty.
constexpr int kFirstInked = 33, kLastInked = 126;

// Brightness with weights that add up to 100. Palette components run from 0 to 63, so the result
// runs from 0 for black to 6300 for white, without rounding.
int luminance(const RGB& c) { return 30 * c.r + 59 * c.g + 11 * c.b; }

class ContentPack : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on an archive
    // that was never opened.
    ASSERT_TRUE(testenv::fileExists(kPackPath)) << "build the content target first: " << kPackPath;
    resources::openArchive(resources::archives.main, kPackPath.c_str(), true);
  }
  void TearDown() override { resources::releaseCatalogues(); }

  testenv::WorkDir dir;
};

TEST_F(ContentPack, StartUpImagesDecodeAsEightBitAtTheirSizes) {
  for (const ImageRule& rule : kStartUpImages) {
    SCOPED_TRACE(rule.path);
    BITMAP* image = resources::loadArchiveImage(rule.path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(bitmap_color_depth(image), 8);
    // A bound applies to both sides. Otherwise each side is checked by itself, and a 0 skips that
    // side.
    if (rule.atMost) {
      EXPECT_LE(image->w, rule.width);
      EXPECT_LE(image->h, rule.height);
    } else {
      if (rule.width) {
        EXPECT_EQ(image->w, rule.width);
      }
      if (rule.height) {
        EXPECT_EQ(image->h, rule.height);
      }
    }
    // The loader hands over the bitmap, so each pass frees its own.
    destroy_bitmap(image);
  }
  BITMAP* cursor = resources::loadArchiveImage("png/system/cursor.png");
  ASSERT_NE(cursor, nullptr);
  EXPECT_GE(cursor->w, 16);  // the hot spot is pixel (15, 15)
  EXPECT_GE(cursor->h, 16);
  destroy_bitmap(cursor);
}

TEST_F(ContentPack, StartUpLoadersTakeEveryFixedImage) {
  resources::loadCursor();
  resources::loadShipAndSystemImages();
  // The loaders report trouble through a message box, which the test environment collects. An
  // empty list means that every image was taken.
  EXPECT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
  for (int slot = resources::kFirstShipImageSlot;
       slot < resources::kFirstShipImageSlot + resources::kShipImageCount; ++slot) {
    EXPECT_NE(resources::sprites.playerImages[slot], nullptr) << slot;
  }
  EXPECT_NE(resources::systemImages.titlePicture, nullptr);
  // TearDown releases only the catalogues, so the system images are released here.
  resources::releaseSystemImages();
}

TEST_F(ContentPack, SidebarPicturesAndOverlayHoldNoIndexZero) {
  for (const char* name : kSidebarPictures) {
    SCOPED_TRACE(name);
    const std::string path = std::string("png/system/") + name + ".png";
    BITMAP* image = resources::loadArchiveImage(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(bitmap_color_depth(image), 8);
    EXPECT_EQ(image->w, 60);
    EXPECT_EQ(image->h, 300);
    // Counts pixels of index 0 over the whole picture, so that a failure reports how many there
    // are.
    int transparent = 0;
    for (int y = 0; y < image->h; ++y)
      for (int x = 0; x < image->w; ++x) transparent += getpixel(image, x, y) == 0;
    EXPECT_EQ(transparent, 0);
    destroy_bitmap(image);
  }
}

int inkInCell(BITMAP* font, int code, int variant) {
  int ink = 0;
  // The code picks the cell, 16 to a row. 'A' is 65, column 1 and row 4, so its cell starts at (8,
  // 32) in the first variant and at (8, 96) in the second.
  const int x0 = (code % 16) * kFontCell, y0 = variant + (code / 16) * kFontCell;
  for (int y = y0; y < y0 + kFontCell; ++y)
    for (int x = x0; x < x0 + kFontCell; ++x) ink += getpixel(font, x, y) != 0;
  return ink;
}

TEST_F(ContentPack, FontDrawsEveryPrintableAndLeavesTheLineBreakEmpty) {
  BITMAP* font = resources::loadArchiveImage("png/system/kivfont.png");
  ASSERT_NE(font, nullptr);
  for (int variant : kFontVariants) {
    // The line break and the space must show nothing, so their cells may hold only index 0 in
    // every variant.
    EXPECT_EQ(inkInCell(font, kLineBreak, variant), 0) << variant;
    EXPECT_EQ(inkInCell(font, ' ', variant), 0) << variant;
    for (int code = kFirstInked; code <= kLastInked; ++code)
      EXPECT_GT(inkInCell(font, code, variant), 0) << code;
  }
  destroy_bitmap(font);
}

// The PLTE entries of a PNG held in a string, as 8-bit components.
std::vector<uint8_t> storedPalette(const std::string& png) {
  // The PNG signature takes 8 bytes and the first chunk follows it.
  size_t at = 8;
  while (at + 8 <= png.size()) {
    // char may be signed, and without the cast a byte of 0x80 or more would spread its sign bits
    // into the length.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(png[i]); };
    // PNG lengths are big-endian. The top byte is widened first, so that shifting it by 24 cannot
    // overflow an int.
    const size_t length =
        (size_t{byte(at)} << 24) | (byte(at + 1) << 16) | (byte(at + 2) << 8) | byte(at + 3);
    if (png.compare(at + 4, 4, "PLTE") == 0) {
      return std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length);
    }
    // Besides its data a chunk has 4 bytes of length, 4 of type and 4 of checksum. The 13-byte
    // header chunk at 8 thus leads to 8 + 12 + 13 = 33.
    at += 12 + length;
  }
  // An empty result fails the caller's size check, so a PNG without a palette cannot pass
  // unnoticed.
  return {};
}

TEST_F(ContentPack, GamePaletteLoadsExactlyAsStored) {
  std::string png, error;
  ASSERT_TRUE(kivpack::extractEntry(kPackPath, "pal01.png", png, error)) << error;
  const std::vector<uint8_t> stored = storedPalette(png);
  // All 256 entries must be present, because the loop below reads up to byte 3 * 255 + 2 = 767.
  ASSERT_EQ(stored.size(), 3u * 256);
  render::loadGamePalette();
  // No gamma drift: every 6-bit component is the stored byte shifted right by 2.
  for (int i = 1; i < 256; ++i) {
    // A stored 255 must load as 63 and a stored 200 as 50. Index 0 is left out of the comparison.
    EXPECT_EQ(render::colourTables.palette[i].r, stored[3 * i] >> 2) << i;
    EXPECT_EQ(render::colourTables.palette[i].g, stored[3 * i + 1] >> 2) << i;
    EXPECT_EQ(render::colourTables.palette[i].b, stored[3 * i + 2] >> 2) << i;
  }
}

TEST_F(ContentPack, PaletteServesTheFixedRolesAndTables) {
  render::loadGamePalette();
  // The tables are worked out from the palette, so it has to be loaded first.
  render::buildColourTables();
  const RGB* pal = render::colourTables.palette;
  // No colour may be brighter than the outline colour. Equal brightness passes.
  for (int i = 1; i < 256; ++i) EXPECT_LE(luminance(pal[i]), luminance(pal[render::colour::outline])) << i;
  EXPECT_EQ(luminance(pal[render::colour::fill]), 0);
  EXPECT_EQ(luminance(pal[render::colour::darkenFallback]), 0);
  // Each step is compared with the next one, so the loop ends one short of borderHigh. The
  // brightness must rise at every step, and a flat stretch fails.
  for (int i = render::colour::borderLow; i < render::colour::borderHigh; ++i)
    EXPECT_LT(luminance(pal[i]), luminance(pal[i + 1])) << "border ramp at " << i;
  // Darkening never brightens, and the fixed partners are real darker colours.
  for (int i = 1; i < 256; ++i)
    EXPECT_LE(luminance(pal[render::colourTables.darken[i]]), luminance(pal[i])) << i;
  // Each pair is a colour and its partner. The partner, such as 40 for 12, must be strictly
  // darker, not merely equal.
  const int pairs[][2] = {{12, 40}, {15, 30}, {64, 220}, {70, 46}, {86, 62}, {96, 48}, {142, 73}, {232, 20}};
  for (const auto& p : pairs) EXPECT_LT(luminance(pal[p[1]]), luminance(pal[p[0]])) << p[0];
  // The red-tone table finds pure reds, and the key colours' alternates are real colours.
  for (int i = 1; i < 256; ++i) {
    const RGB& red = pal[render::colourTables.redTone[i]];
    // The components are never negative, so the sum is 0 only when green and blue are both 0.
    EXPECT_EQ(red.g + red.b, 0) << i;
  }
  // A luminance above 0 rules out black, which an unfilled palette entry would show as.
  for (int key : {4, 12, 40, 112, 252, 6, 42, 114, 244, 2, 10, 48, 120, 254})
    EXPECT_GT(luminance(pal[key]), 0) << key;
}

TEST_F(ContentPack, CataloguesAndEveryDefinitionTableLoad) {
  resources::emptySpriteCatalogue();
  resources::loadSpriteCatalogue("data/sprite.dat", 0);
  // Taken right after the global sprites load, so that the count holds just these.
  resources::sprites.globalCount = resources::countSprites();
  resources::loadShipAndSystemImages();
  resources::loadDefinitionTables();
  EXPECT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
  ASSERT_GT(resources::sprites.globalCount, 1);
  ASSERT_LT(resources::sprites.globalCount, resources::kRotatedSpriteSlots);

  // Every thing type in use starts on a frame whose sprite exists.
  for (int t = 1; t < resources::kMaxThingTypes; ++t) {
    // Column 0 of a type's action row is the frame it starts on. A type with 0 both here and in
    // its own first column counts as unused and is skipped.
    const int frame = resources::tables.thingActions[t][0];
    if (resources::tables.thingTypes[t][0] == 0 && frame == 0) continue;
    SCOPED_TRACE(t);
    // Both starting frames are checked. A type with only one of them set is in use, and the zero
    // in the other fails the test.
    for (int f : {frame, static_cast<int>(resources::tables.thingTypes[t][0])}) {
      // The range is asserted before f is used as an index in the lines below.
      ASSERT_GT(f, 0);
      ASSERT_LT(f, resources::kMaxFrames);
      EXPECT_NE(resources::sprites.images[resources::tables.frames[f][resources::frame::sprite]], nullptr);
    }
  }
  // The ship's animation rows exist and show player images 1..5.
  for (int c = 0; c < 5; ++c) {
    // Row 2 of the player parameters holds, for each of five entries, a row number in
    // playerFrames. It is checked against the table's bounds before the lookup.
    const int row = resources::tables.playerParameters[2][c];
    ASSERT_GE(row, 0);
    ASSERT_LT(row, resources::kMaxPlayerFrames);
    const int image = resources::tables.playerFrames[row][resources::frame::sprite];
    EXPECT_GE(image, 1) << row;
    EXPECT_LE(image, 5) << row;
  }
  resources::releaseSystemImages();
}

}  // namespace
