// The built content pack holds every picture the front end's screens load, at the sizes their drawing
// implies, with the set-up frame open where the screen draws and the panel under it opaque.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "frontend/setup_screen.h"
#include "resources/archive.h"
#include "resources/png.h"
#include "support/test_env.h"

namespace {

// The tests read the pack that the build produced and not a small archive written for the test, so
// they depend on the content target having run.
const std::string kPackPath = std::string(KIV_BUILD_DIR) + "/kiv.dat";

// Names leave out the directory and the extension, which load() adds. A zero skips the check of
// that one dimension, so {"menu02t2", 20, 0} fixes only the width.
struct Picture {
  const char* name;   // under png/system/
  int width, height;  // 0: not implied
  bool atLeast;       // the sizes are lower bounds (scrolling pictures keep the field covered)
};

// The play field is 280 by 300. A scrolling picture needs its travel on top of that: intro_cave
// has at least 390 rows, 90 more than are visible, and intro_nebula at least 377 columns, 97 more.
constexpr Picture kPictures[] = {
    {"menu02", 280, 300, false},
    {"menu02b", 0, 0, false},
    {"menu02t2", 20, 0, false},
    {"menu02t1", 0, 20, false},
    {"sc01", 27, 18, false},
    {"sc02", 27, 18, false},
    {"sc03", 27, 18, false},
    {"sc04", 27, 18, false},
    {"sc05", 27, 18, false},
    {"sc06", 27, 18, false},
    {"scdone01", 27, 18, false},
    {"kivfonthi", 608, 16, false},
    {"menu01c", 57, 285, false},
    {"intro_stars", 280, 360, true},
    {"intro_text", 280, 300, false},
    {"intro_pilot_in_ship", 280, 397, true},
    {"intro_scroll_text_2", 14, 300, false},
    {"intro_cave", 280, 390, true},
    {"intro_big_ugly", 0, 0, false},
    {"intro_ship_blueprint_a", 0, 0, false},
    {"intro_ship_blueprint_b", 0, 0, false},
    {"intro_metal", 280, 400, true},
    {"intro_kiv_logo", 0, 0, false},
    {"intro_beach", 280, 390, true},
    {"intro_crystal_outline", 0, 0, false},
    {"intro_pilot_stand", 280, 397, true},
    {"intro_scroll_text_3", 14, 300, false},
    {"intro_ocean_reef", 280, 345, true},
    {"intro_ocean_deep", 280, 390, true},
    {"intro_ocean_head", 0, 0, false},
    {"intro_nebula", 377, 300, true},
    {"intro_scroll_text_1", 420, 14, false},
    {"intro_ship_profile", 0, 0, false},
    {"intro_eshot_1", 0, 0, false},
    {"intro_eshot_2", 0, 0, false},
    {"intro_moon_surface", 280, 300, false},
    {"intro_galaxy", 280, 390, true},
    {"intro_phoenix", 0, 0, false},
    {"intro_title_bg", 280, 300, false},
    {"intro_planet", 0, 0, false},
    {"intro_kiv_title", 280, 300, false},
    {"endgame1_01", 280, 300, false},
    {"endgame1_02", 280, 300, false},
    {"endgame1_03", 280, 300, false},
    {"endgame1_04", 280, 300, false},
    {"endgame2_01", 280, 300, false},
    {"endgame2_02", 280, 300, false},
    {"endgame2_03", 280, 300, false},
    {"endgame2_04", 280, 300, false},
    {"endgameship", 280, 300, false},
    {"end_pilot_lame", 400, 300, false},
    {"end_pilot_normal", 400, 300, false},
    {"end_pilot_disturbed", 400, 300, false},
    {"end_pilot_crazy", 400, 300, false},
    {"end_pilot_lame_sl", 800, 600, false},
    {"end_pilot_normal_sl", 800, 600, false},
    {"end_pilot_disturbed_sl", 800, 600, false},
    {"end_pilot_crazy_sl", 800, 600, false},
};

class ScreenPictures : public ::testing::Test {
 protected:
  testenv::WorkDir dir;
  void SetUp() override {
    // A fatal assertion in SetUp makes googletest skip the test body, so a missing pack gives this
    // one message and not a failure for each picture.
    ASSERT_TRUE(testenv::fileExists(kPackPath)) << "build the content target first: " << kPackPath;
    resources::openArchive(resources::archives.main, kPackPath.c_str(), true);
  }
  // The caller owns the returned bitmap and must destroy it. Loading also replaces
  // resources::sharedPalette, which the palette test relies on.
  static BITMAP* load(const char* name) {
    const std::string path = std::string("png/system/") + name + ".png";
    return resources::loadArchiveImage(path.c_str());
  }
};

TEST_F(ScreenPictures, EveryPictureDecodesAsEightBitAtItsSize) {
  for (const Picture& p : kPictures) {
    // Adds the picture's name to each failure inside the loop, since the checks below do not
    // mention it.
    SCOPED_TRACE(p.name);
    BITMAP* image = load(p.name);
    // A picture that cannot be loaded ends the test here, as the following lines read through the
    // pointer. A wrong size is only recorded, and the loop goes on to the next picture.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(bitmap_color_depth(image), 8);
    if (p.atLeast) {
      EXPECT_GE(image->w, p.width);
      EXPECT_GE(image->h, p.height);
    } else {
      if (p.width) {
        EXPECT_EQ(image->w, p.width);
      }
      if (p.height) {
        EXPECT_EQ(image->h, p.height);
      }
    }
    destroy_bitmap(image);
  }
  // Catches a load that returned a bitmap but still reported a problem.
  EXPECT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
}

// The frame is drawn last: where the boxes, the carousel, the description and
// the preview appear it must be index 0, and the panel under them must hold no
// index 0, or the icons of earlier frames would stay on it.
TEST_F(ScreenPictures, TheSetUpFrameIsOpenOverThePanelAndThePanelIsOpaque) {
  BITMAP* frame = load("menu02");
  BITMAP* panel = load("menu02b");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(panel, nullptr);
  // Counts the frame's pixels other than index 0, from the panel's corner to the frame's right and
  // bottom edges. In an 8-bit bitmap getpixel returns the palette index, and index 0 is what
  // Allegro's masked drawing leaves out. A single stray pixel fails the test, and the count tells
  // how many there are.
  int covered = 0;
  for (int y = frontend::kPanelY; y < frame->h; ++y)
    for (int x = frontend::kPanelX; x < frame->w; ++x) covered += getpixel(frame, x, y) != 0;
  EXPECT_EQ(covered, 0);
  // The panel may reach past the field but must not stop short of its right or bottom edge, or a
  // strip there would never be painted over.
  EXPECT_GE(frontend::kPanelX + panel->w, 280);
  EXPECT_GE(frontend::kPanelY + panel->h, 300);
  // The opposite check: any index 0 in the panel counts as a hole.
  int holes = 0;
  for (int y = 0; y < panel->h; ++y)
    for (int x = 0; x < panel->w; ++x) holes += getpixel(panel, x, y) == 0;
  EXPECT_EQ(holes, 0);
  destroy_bitmap(frame);
  destroy_bitmap(panel);
}

TEST_F(ScreenPictures, PilotPicturesBringTheirOwnPaletteAndTheOthersTheGames) {
  BITMAP* pilot = load("end_pilot_crazy");
  ASSERT_NE(pilot, nullptr);
  RGB own[resources::kPaletteSize];
  // The colours have to be copied before the second load, which overwrites the shared palette. The
  // bitmap can go right after, because the copy does not depend on it.
  for (int i = 0; i < resources::kPaletteSize; ++i) own[i] = resources::sharedPalette[i];
  destroy_bitmap(pilot);
  BITMAP* page = load("endgame1_01");
  ASSERT_NE(page, nullptr);
  // An entry counts once however many of its channels differ. More than 100 differing entries are
  // required, so that a few colours changed by chance do not pass for a palette of its own.
  int differing = 0;
  for (int i = 0; i < resources::kPaletteSize; ++i) {
    const RGB& g = resources::sharedPalette[i];
    differing += g.r != own[i].r || g.g != own[i].g || g.b != own[i].b;
  }
  destroy_bitmap(page);
  EXPECT_GT(differing, 100);
}

}  // namespace
