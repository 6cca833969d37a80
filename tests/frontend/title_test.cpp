// The title screen: cursor and SET row, the direction latch, activating items, attract timeout, pointer
// memory, the course selector and the title noise.
#include "frontend/title.h"

#include <gtest/gtest.h>

#include "audio/sample_slots.h"
#include "menu_fixture.h"
#include "render/bitmaps.h"
#include "shell/random_table.h"

namespace {

using frontend::Screen;
using frontend::titleState;
using menutest::hold;
using menutest::release;

class Title : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    // titleState is a global that outlives a test, so it is put back before prepareTitle, which
    // reads the remembered pointer place from it.
    titleState = {0, 0, 0, 0, false, frontend::kNoItem};
    frontend::prepareTitle();
  }
  // A key pressed for one tick and released for one tick.
  static void tap(int code) {
    // The second tick, with the key up, is needed: a direction counts once until all directions
    // are released, so without it the next tap would be swallowed.
    hold(code);
    frontend::stepTitle();
    release(code);
    frontend::stepTitle();
  }
};

TEST_F(Title, UpFromTheFirstItemReachesTheSetRowAndWrapsToQuit) {
  tap(KEY_UP);
  EXPECT_EQ(titleState.cursor, frontend::kSetRow);
  // The pointer sits on the SET 1 box.
  EXPECT_EQ(frontend::pointerFieldX(), 92);
  EXPECT_EQ(frontend::pointerFieldY(), 143);
  tap(KEY_RIGHT);
  EXPECT_EQ(shell::session.course, shell::kSet2);
  EXPECT_TRUE(testenv::fileExists("kivhi3_0_1.dat")) << "the other course's table is read";
  tap(KEY_LEFT);
  EXPECT_EQ(shell::session.course, shell::kSet1);
  // The SET row sits between the last item and the first: Up leads from item 0 to SET to quit, and
  // the two taps of Down below go back the same way.
  tap(KEY_UP);
  EXPECT_EQ(titleState.cursor, frontend::titleItem::quit);
  tap(KEY_DOWN);
  EXPECT_EQ(titleState.cursor, frontend::kSetRow);
  tap(KEY_DOWN);
  EXPECT_EQ(titleState.cursor, 0);
  EXPECT_EQ(scene.next(), Screen::none);
}

TEST_F(Title, LeftAndRightOnAnItemRowLeaveTheCourse) {
  tap(KEY_DOWN);
  tap(KEY_RIGHT);
  EXPECT_EQ(shell::session.course, shell::kSet1);
}

TEST_F(Title, HoldingDownMovesOnceUntilEveryDirectionIsReleased) {
  hold(KEY_DOWN);
  for (int i = 0; i < 30; ++i) frontend::stepTitle();
  EXPECT_EQ(titleState.cursor, 1);
  // Left goes down before Down comes up, so no tick passes with all directions free and the second
  // press of Down finds the latch still closed.
  hold(KEY_LEFT);
  release(KEY_DOWN);
  frontend::stepTitle();
  hold(KEY_DOWN);
  frontend::stepTitle();
  EXPECT_EQ(titleState.cursor, 1) << "a direction was still held";
  // One tick with both keys up opens the latch, and the tap after it moves from 1 to 2.
  release(KEY_LEFT);
  release(KEY_DOWN);
  frontend::stepTitle();
  tap(KEY_DOWN);
  EXPECT_EQ(titleState.cursor, 2);
}

TEST_F(Title, FireActsOnlyOnTheItemUnderThePointer) {
  // This point is on no item, so Fire does nothing even though the cursor stands on item 0.
  scene.pointAt(40, 40);
  hold(KEY_Z);
  frontend::stepTitle();
  EXPECT_EQ(scene.next(), Screen::none);
  release(KEY_Z);
  frontend::stepTitle();
  tap(KEY_DOWN);  // item 1, and the pointer follows the cursor
  tap(KEY_UP);
  hold(KEY_Z);
  frontend::stepTitle();
  EXPECT_EQ(scene.next(), Screen::gameSetUp);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(Title, EachItemLeadsToItsScreen) {
  const struct {
    int item;
    Screen screen;
    int sound;
  } cases[] = {{0, Screen::gameSetUp, audio::slot::confirm},
               {1, Screen::levelSelect, audio::slot::move},
               {2, Screen::extras, audio::slot::move},
               {3, Screen::options, audio::slot::move},
               {4, Screen::highScores, audio::slot::move},
               {5, Screen::credits, audio::slot::move},
               {6, Screen::quit, -1}};
  for (const auto& c : cases) {
    // The requested screen and the sound list carry over from the case before; clearing both keeps
    // an old answer from passing for a new one. Quit expects -1, with no sound since the clearing.
    frontend::goTo(Screen::none);
    menutest::playedSounds().clear();
    // The rows lie 21 pixels apart from y 159 on, so item 6 is at 159 + 126 = 285.
    scene.pointAt(140, 159 + 21 * c.item);
    mouse_b = 1;
    // One tick with the button down both moves the cursor to the item and activates it. No title
    // step runs with the button up between cases.
    frontend::stepTitle();
    mouse_b = 0;
    EXPECT_EQ(scene.next(), c.screen) << c.item;
    EXPECT_EQ(scene.lastSound(), c.sound) << c.item;
    EXPECT_EQ(titleState.cursor, c.item);
  }
}

TEST_F(Title, EscQuitsWhereverThePointerIs) {
  scene.pointAt(5, 5);
  hold(KEY_ESC);
  frontend::stepTitle();
  EXPECT_EQ(scene.next(), Screen::quit);
}

TEST_F(Title, FireOnOptionsPutsThePointerBesideTheRows) {
  // A field offset other than 0 shows that placing the pointer allows for the field's position on
  // the screen.
  render::displayState.fieldOffsetX = 120;
  scene.pointAt(140, 159 + 21 * frontend::titleItem::options);
  hold(KEY_ENTER);
  frontend::stepTitle();
  // The pointer was moved by the step above, so its field coordinates are computed again before
  // they are read.
  frontend::computePointer();
  EXPECT_EQ(scene.next(), Screen::options);
  EXPECT_EQ(frontend::pointerFieldX(), 17);
  EXPECT_EQ(frontend::pointerFieldY(), 7);
}

TEST_F(Title, AttractTimeoutStartsTheIntroAndOnlyButtonsResetIt) {
  for (int i = 1; i < frontend::kAttractTicks - 1; ++i) {
    mouse_x = i % 300;  // moving the mouse is no input
    frontend::stepTitle();
  }
  EXPECT_EQ(scene.next(), Screen::none);
  hold(KEY_Z);
  frontend::stepTitle();
  EXPECT_EQ(titleState.attractTimer, 0);
  release(KEY_Z);
  // The tick with Z left the timer at 0. The next kAttractTicks - 1 quiet ticks must not start the
  // intro, and the one after them must.
  for (int i = 1; i < frontend::kAttractTicks; ++i) frontend::stepTitle();
  EXPECT_EQ(scene.next(), Screen::none);
  frontend::stepTitle();
  EXPECT_EQ(scene.next(), Screen::intro);
}

TEST_F(Title, ThePointerComesBackWhereAnItemWasClicked) {
  for (int mode : {render::screenModeNumber(render::ScreenMode::full800),
                   render::screenModeNumber(render::ScreenMode::window800)}) {
    settings::options.screenMode = mode;
    render::displayState.fieldOffsetX = 120;
    frontend::goTo(Screen::none);
    // The pointer reads back 15 further in both directions than the place given here, hence 150 -
    // 15 and 240 - 15. Item 4 is at 159 + 84 = 243, so y 240 falls on its row.
    frontend::placeFieldPointer(150 - 15, 240 - 15);
    mouse_b = 1;
    frontend::stepTitle();
    mouse_b = 0;
    ASSERT_EQ(scene.next(), Screen::highScores) << mode;
    // The pointer is moved away first; otherwise it would still be at the clicked place and the
    // checks would pass without prepareTitle restoring anything.
    frontend::placeFieldPointer(0, 0);
    frontend::prepareTitle();
    frontend::computePointer();
    EXPECT_EQ(frontend::pointerFieldX(), 150) << mode;
    EXPECT_EQ(frontend::pointerFieldY(), 240) << mode;
    EXPECT_EQ(titleState.rememberedX, 0) << "remembered once";
  }
}

TEST_F(Title, ClickingTheSetBoxesChoosesTheCourse) {
  scene.pointAt(160, 143);
  mouse_b = 1;
  frontend::stepTitle();
  EXPECT_EQ(shell::session.course, shell::kSet2);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
  // mouse_b is still 1, so this tick is a click in the gap. The course is set back first, so that
  // a hit on the SET 2 box would show.
  scene.pointAt(137, 143);  // between the boxes
  shell::session.course = shell::kSet1;
  frontend::stepTitle();
  EXPECT_EQ(shell::session.course, shell::kSet1);
}

TEST_F(Title, NoiseFillsOnlyTheTransparentEvenColumnsOfTheLowerCorners) {
  BITMAP* field = render::bitmaps.playField;
  clear_to_color(field, 0);
  rectfill(field, 0, 250, 279, 260, 77);  // an opaque band across both corners
  clear_to_color(render::bitmaps.work, 0);
  const COLOR_MAP saved = render::colourTables.trans128;
  // Row s of the table is filled with s, so blending gives the first index whatever the second is,
  // and the noise colours arrive unmixed.
  for (int s = 0; s < 256; ++s) {
    for (int d = 0; d < 256; ++d) render::colourTables.trans128.data[s][d] = static_cast<unsigned char>(s);
  }
  // Fixed entries and reset cursors make the noise the same on each run.
  for (int i = 0; i < shell::kRandomTableSize; ++i) shell::randomTable.entries[i] = i * 7;
  shell::resetRandomCursors();
  // The field is not cleared between frames, so the pixels of all four add up.
  for (int frame = 0; frame < 4; ++frame) frontend::drawTitleNoise();
  int filled = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 280; ++x) {
      const int c = getpixel(field, x, y);
      // The corners are rows 183 to 299 in the even columns 0 to 64 and 222 to 278, 33 and 29
      // columns wide. Without the 11 rows of the band that leaves 62 x 106 = 6572 pixels, of which
      // more than 1000 must be filled.
      const bool corner = y >= 183 && x % 2 == 0 && (x <= 64 || x >= 222);
      if (y >= 250 && y <= 260) {
        EXPECT_EQ(c, 77) << x << "," << y;
      } else if (!corner) {
        EXPECT_EQ(c, 0) << x << "," << y;
      } else {
        filled += c != 0;
      }
    }
  }
  EXPECT_GT(filled, 1000);
  // The table is shared by the whole program, so the real one goes back for later tests.
  render::colourTables.trans128 = saved;
}

}  // namespace
