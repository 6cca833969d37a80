// "Select a level": the rows and their records, entering on SET 1, the cursor with the pointer on its row,
// Fire only inside the list, and what each row starts (the BOSS run's first level chosen with F1..F10).
#include "frontend/level_select.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/runs.h"
#include "frontend/value_names.h"
#include "levels/catalogue.h"
#include "menu_fixture.h"
#include "platform/system.h"
#include "player/lives.h"
#include "render/bitmaps.h"
#include "render/text.h"

namespace {

using frontend::levelSelectState;
using frontend::Screen;
using menutest::hold;
using menutest::release;

// The tests come in two stages: LevelSelect steps the list by key or pointer and checks cursor,
// row text and destination, and LevelRuns goes on to start the run a row stands for. A row's
// position isn't its level number, so levelOfRow links the two, and the records are looked up by
// level. Activating a row sets session flags and the next screen; beginChosenRun later turns them
// into the first level.
class LevelSelect : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    // Starts on the other course, so that the switch made on entering can be seen.
    shell::session.course = shell::kSet2;
    frontend::prepareLevelSelect();
  }
  static void tap(int code) {
    hold(code);
    frontend::stepLevelSelect();
    release(code);
    frontend::stepLevelSelect();
  }
  static std::string row(int i) {
    char text[frontend::kLevelRowTextSize];
    frontend::levelRowText(text, sizeof text, i);
    return text;
  }
};

TEST_F(LevelSelect, EnteringSwitchesToSet1AndShowsEveryRowWithItsRecord) {
  EXPECT_EQ(shell::session.course, shell::kSet1);
  EXPECT_TRUE(testenv::fileExists("kivhi3_0_0.dat"));
  // Two recognisable records among default ones: the first must turn up in the row that plays
  // level 5, the second in the BOSS row.
  scores::levelTable[5] = {123456, 3, 1, "ABC"};
  scores::levelTable[scores::kBossRunEntry] = {777, 3, 1, "BOS"};
  EXPECT_EQ(row(0), "  1     KIV  10000");
  EXPECT_EQ(row(3), "  4     KIV  10000");
  EXPECT_EQ(row(2), "  3     ABC  123456") << "row 3 plays level 5 and shows its entry";
  EXPECT_EQ(row(4), "  A     KIV  10000");
  EXPECT_EQ(row(8), "  BOSS  BOS  777");
  EXPECT_EQ(row(9), "  EX1   KIV  10000");
  EXPECT_EQ(row(10), "  EX2   KIV  10000");
  EXPECT_EQ(row(11), "  Back to Main Menu");
  // The level behind each of the rows 0 to 10. The 0 at index 8 is the BOSS row's starting level;
  // the Back row has none and isn't asked for.
  const int levels[] = {0, 2, 5, 7, 1, 3, 4, 6, 0, 8, 9};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(frontend::levelOfRow(i), levels[i]) << i;
}

TEST_F(LevelSelect, TheCursorWrapsAndPutsThePointerOnItsRow) {
  tap(KEY_UP);
  EXPECT_EQ(levelSelectState.cursor, frontend::kBackRow);
  EXPECT_EQ(frontend::pointerFieldX(), 23);
  // Rows are 16 pixels apart, so row 11 puts the pointer at 221.
  EXPECT_EQ(frontend::pointerFieldY(), 45 + 16 * 11);
  tap(KEY_DOWN);
  EXPECT_EQ(levelSelectState.cursor, 0);
  tap(KEY_DOWN);
  EXPECT_EQ(levelSelectState.cursor, 1);
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
}

TEST_F(LevelSelect, FireActsOnlyWithThePointerInTheList) {
  // Column 220 lies to the right of the list, so Fire has no row to act on, although the cursor
  // still marks one.
  scene.pointAt(220, 100);
  hold(KEY_Z);
  frontend::stepLevelSelect();
  release(KEY_Z);
  EXPECT_EQ(scene.next(), Screen::none);
  // A cursor key moves the pointer onto its row, and so Fire works afterwards without the mouse
  // being touched.
  tap(KEY_DOWN);
  hold(KEY_Z);
  frontend::stepLevelSelect();
  EXPECT_EQ(scene.next(), Screen::gameSetUp);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(LevelSelect, ThePointerOverARowMakesItTheCursor) {
  // The list begins at 40 with rows of 16, so 141 is 5 pixels into row 6.
  scene.pointAt(60, 40 + 16 * 6 + 5);
  frontend::stepLevelSelect();
  EXPECT_EQ(levelSelectState.cursor, 6);
  scene.click();
  frontend::stepLevelSelect();
  EXPECT_EQ(scene.next(), Screen::gameSetUp);
}

TEST_F(LevelSelect, EscAndTheBackRowLeadToTheTitle) {
  hold(KEY_ESC);
  frontend::stepLevelSelect();
  EXPECT_EQ(scene.next(), Screen::title);
  // Removes the title that Esc asked for, so the second check tests the Back row alone.
  frontend::goTo(Screen::none);
  release(KEY_ESC);
  frontend::activateLevelRow(frontend::kBackRow);
  EXPECT_EQ(scene.next(), Screen::title);
}

// The mode and skill lines at (2, 264) and (2, 280) are the high-score screen's selection lines, highlighted;
// no course line follows them.
TEST_F(LevelSelect, TheSelectionLinesAreHighlightedWithoutACourseLine) {
  render::bitmaps.font = rendertest::fixtureFont();
  BITMAP* field = render::bitmaps.playField;
  clear_to_color(field, 0);
  frontend::drawLevelSelect();
  BITMAP* drawn = create_bitmap_ex(8, field->w, field->h);
  // Keeps a copy because the next call draws the selection lines over the same bitmap. If the
  // screen had drawn them in the same place and variant, that second drawing changes no pixel.
  blit(field, drawn, 0, 0, 0, 0, field->w, field->h);
  frontend::drawSelectionLines(field, 2, 264, false);
  int inked = 0, differing = 0;
  for (int y = 264; y < 288; ++y) {
    for (int x = 0; x < field->w; ++x) {
      inked += getpixel(drawn, x, y) != 0;
      differing += getpixel(drawn, x, y) != getpixel(field, x, y);
    }
  }
  // Guards the comparison: two empty areas would be equal too.
  EXPECT_GT(inked, 0);
  EXPECT_EQ(differing, 0) << "drawn in another variant";
  for (int y = 296; y < field->h; ++y)
    for (int x = 0; x < field->w; ++x) ASSERT_EQ(getpixel(drawn, x, y), 0) << "a line under the skill line";
  destroy_bitmap(drawn);
  destroy_bitmap(render::bitmaps.font);
  render::bitmaps.font = nullptr;
}

// What a row's run starts with once the set-up questions are answered.
class LevelRuns : public LevelSelect {
 protected:
  void SetUp() override {
    // The override replaces the base fixture's set-up, so that has to be called by hand to have
    // the list prepared.
    LevelSelect::SetUp();
    testenv::writeArchive("kiv.dat", {{"rand.dat", "5]6]7]"}});
    // Opened after the archive is written, so the run's start finds the random numbers in it.
    resources::openMainArchive();
  }
  // New game reset started recording to temp.dmo.
  void TearDown() override {
    input::endDemo();
    input::demo.recording = input::Recording::none;
  }
  // Does in one go what the player does in two: choosing the row, then starting the run once the
  // questions are answered. Returns the level the run begins with.
  static int startRow(int row) {
    frontend::activateLevelRow(row);
    return frontend::beginChosenRun();
  }
};

TEST_F(LevelRuns, ASingleStagePlaysItsOwnLevel) {
  // Rows A to D follow the four numbered ones, so row 5 is B.
  EXPECT_EQ(startRow(5), 3) << "row B plays level 3, not the course order's entry";
  EXPECT_EQ(shell::session.scoreAttackFlag, 1);
  EXPECT_EQ(shell::session.bossRushFlag, 0);
  EXPECT_EQ(shell::session.coursePosition, 3);
  EXPECT_EQ(startRow(10), 9);
  EXPECT_EQ(player::life.lives, 5);
}

TEST_F(LevelRuns, TheBossRunStartsAtTheLevelOfTheFunctionKeyHeld) {
  // A leftover value, so that the 0 below shows that the run's start resets the gauge.
  player::scoring.powerGauge = 1234;
  EXPECT_EQ(startRow(frontend::kBossRow), 0);
  EXPECT_EQ(shell::session.bossRushFlag, 1);
  EXPECT_EQ(shell::session.scoreAttackFlag, 0);
  EXPECT_EQ(player::scoring.powerGauge, 0);
  // The keys are read only with a keyboard, not in headless runs.
  platform::setHeadless(false);
  // F1 stands for level 0, so F3 gives 2 and F10 gives 9. Without a key held, the run above began
  // at 0.
  hold(KEY_F3);
  const int level = startRow(frontend::kBossRow);
  release(KEY_F3);
  hold(KEY_F10);
  const int last = startRow(frontend::kBossRow);
  release(KEY_F10);
  // Headless is a global setting; it goes back on before the checks so that later tests run
  // without a keyboard.
  platform::setHeadless(true);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(last, 9);
  // The BOSS run goes through the levels in plain numerical order, whichever level it started at.
  for (int i = 0; i < levels::kCourseOrderLength; ++i) EXPECT_EQ(levels::courseOrder[i], i);
}

}  // namespace
