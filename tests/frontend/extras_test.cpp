// The extras screen: the On/Off pairs, the extras file items and their status lines, leaving, and the demo
// items through the slot list of the name entry.
#include "frontend/extras.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/options.h"
#include "menu_fixture.h"

namespace {

using frontend::extrasState;
using frontend::Screen;
using menutest::hold;
using menutest::release;
namespace item = frontend::extrasItem;

// Top rows of the thirteen items, indexed by the extrasItem numbers. The tests put the pointer on
// one of these rows, or move the cursor there by key, and let one stepExtras call act on it. The
// outcome is read from settings::extras, from the status fields of extrasState, or from the screen
// asked for next. Recording and playback also leave their file name and mode in input::demo.
constexpr int kItemY[] = {2, 18, 34, 50, 58, 74, 82, 98, 106, 122, 138, 154, 170};

class Extras : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    // The state is global, so cursor and status would otherwise carry over from the test before.
    extrasState = {0, false, 0, 0};
    settings::defaultExtras();
  }
  // Presses the mouse button for exactly one step, 4 rows below the item's top, and lets go so
  // that later steps don't see it held.
  static void clickItem(int i) {
    menutest::MenuScene::pointAt(100, kItemY[i] + 4);
    mouse_b = 1;
    frontend::stepExtras();
    mouse_b = 0;
  }
};

TEST_F(Extras, OnAndOffItemsSetTheirExtra) {
  clickItem(item::simulateLagOff);
  clickItem(item::musicInfoOn);
  clickItem(item::scoreTagsOff);
  EXPECT_EQ(settings::extras.simulateLag, 0);
  EXPECT_EQ(settings::extras.showMusicInfo, 1);
  EXPECT_EQ(settings::extras.showScoreTags, 0);
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
  // Clicking On after Off shows that the two items set fixed values; the step is no toggle of
  // whatever was there.
  clickItem(item::simulateLagOn);
  EXPECT_EQ(settings::extras.simulateLag, 1);
}

TEST_F(Extras, TheKeyboardPutsThePointerOnTheItem) {
  // Each press is followed by a step with the key up, so the next press counts as new. Starting
  // from item 0, the number of presses equals the item's index.
  for (int i = 0; i < item::musicInfoOff; ++i) {
    hold(KEY_DOWN);
    frontend::stepExtras();
    release(KEY_DOWN);
    frontend::stepExtras();
  }
  EXPECT_EQ(extrasState.cursor, item::musicInfoOff);
  // The lookup works on the computed pointer, so it has to be refreshed from the mouse position
  // first.
  frontend::computePointer();
  EXPECT_EQ(frontend::extrasItemUnderPointer(), item::musicInfoOff);
  // Set to 1 beforehand, so the 0 expected below can come only from Fire on the Off item.
  settings::extras.showMusicInfo = 1;
  hold(KEY_Z);
  frontend::stepExtras();
  EXPECT_EQ(settings::extras.showMusicInfo, 0);
}

TEST_F(Extras, TheFirstItemIsReachedWhereTheScreenEdgeHoldsThePointerShort) {
  // The keyboard puts the pointer 8 rows above the field for the first item; with the field at row 0 the
  // mouse position stops at 0 and the hot spot lands at row 15, between the first two items.
  menutest::MenuScene::pointAt(100, 15);
  frontend::computePointer();
  // Row 15 is 13 rows below the first item's top and 3 above the second's, yet it has to count as
  // the first; row 18 is where the second begins.
  EXPECT_EQ(frontend::extrasItemUnderPointer(), item::recordDemo);
  menutest::MenuScene::pointAt(100, kItemY[1]);
  frontend::computePointer();
  EXPECT_EQ(frontend::extrasItemUnderPointer(), item::recordScoreAttackDemo);
}

TEST_F(Extras, FileItemsShowTheirStatus) {
  // Nothing has been saved at this point, so loading reports notLoaded.
  clickItem(item::load);
  EXPECT_EQ(extrasState.status, frontend::status::notLoaded);
  settings::extras.showScoreTags = 0;
  clickItem(item::save);
  // Each of the three values is stored as an opening bracket and three digits.
  EXPECT_EQ(testenv::readText("kivext.dat"), "[001[000[000");
  EXPECT_EQ(extrasState.status, frontend::status::saved);
  // The defaults put the score tags back to 1, so the 0 after the next load must have come from
  // the saved file.
  clickItem(item::setDefault);
  EXPECT_EQ(settings::extras.showScoreTags, 1);
  EXPECT_EQ(extrasState.status, frontend::status::defaulted);
  clickItem(item::load);
  EXPECT_EQ(settings::extras.showScoreTags, 0);
  EXPECT_EQ(extrasState.status, frontend::status::loaded);
  // The latest item action starts the status line's countdown at its full length.
  EXPECT_EQ(extrasState.statusCountdown, frontend::kStatusTicks);
}

TEST_F(Extras, EscAndBackReturnToTheTitle) {
  hold(KEY_ESC);
  frontend::stepExtras();
  EXPECT_EQ(scene.next(), Screen::title);
  release(KEY_ESC);
  // Clears the destination left by Esc, so the title expected next is the Back item's doing.
  frontend::goTo(Screen::none);
  clickItem(item::back);
  EXPECT_EQ(scene.next(), Screen::title);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(Extras, FireOnASlotRecordsToItThroughTheSetUp) {
  menutest::MenuScene::pointAt(100, kItemY[item::recordDemo] + 4);
  hold(KEY_Z);  // held on into the name entry: the selected slot
  // One step is enough for both screens: the key that activates the item is still held when the
  // name entry looks for it, and there it takes the selected slot.
  frontend::stepExtras();
  EXPECT_EQ(scene.next(), Screen::gameSetUp);
  EXPECT_STREQ(input::demo.recordName, "demo1.dmo");
  EXPECT_EQ(input::demo.recording, input::Recording::named);
  EXPECT_EQ(shell::session.scoreAttackFlag, 0);
}

TEST_F(Extras, ScoreAttackRecordingGoesToTheLevelList) {
  menutest::MenuScene::pointAt(100, kItemY[item::recordScoreAttackDemo] + 4);
  hold(KEY_Z);
  frontend::stepExtras();
  EXPECT_EQ(scene.next(), Screen::levelSelect);
  // The flag, together with the destination, tells this item from the plain recording, which
  // leaves it at 0.
  EXPECT_EQ(shell::session.scoreAttackFlag, 1);
}

TEST_F(Extras, PlayingAStoredSlotStartsThePlayback) {
  // Fills the first slot before the item is used, because this test is about a slot that holds a
  // demo.
  testenv::writeText("demo1.dmo", "702!4210301");
  menutest::MenuScene::pointAt(100, kItemY[item::playDemo] + 4);
  hold(KEY_Z);
  frontend::stepExtras();
  EXPECT_EQ(scene.next(), Screen::playDemo);
  EXPECT_STREQ(input::demo.playName, "demo1.dmo");
  // The step only requests the playback and names its file; the playDemo screen is the next
  // destination.
  EXPECT_TRUE(input::demo.playbackRequested);
}

}  // namespace
