// The ending and the credits: page timing, skipping without the pilot, the music's fade, the pilot picture by
// skill and screen, the rising credits.
#include "frontend/ending.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/credits.h"
#include "menu_fixture.h"
#include "render/display.h"

namespace {

using frontend::endingState;
using menutest::hold;
using menutest::release;

// Each test puts its screen in a known state, advances it one tick per call to stepEnding or
// stepCredits, and reads the shared state object afterwards. Input comes from keys set as held
// before a step and released after it. The seen flag and the music volume are globals, so the
// fixture sets them before prepareEnding and clears the flag again when the test is over.
class Ending : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    // Starts from 0 so that the first test can tell that prepareEnding itself sets the flag.
    frontend::progress.endingSeenFlag = 0;
    settings::options.musicVolume = 192;
    frontend::prepareEnding();
  }
  void TearDown() override { frontend::progress.endingSeenFlag = 0; }
};

TEST_F(Ending, PagesTurnEvery1300TicksAndTheWholeEndingShowsThePilot) {
  EXPECT_EQ(frontend::progress.endingSeenFlag, 1);
  // Holds, for each page, the number of steps taken when that page first came up; page 0 is there
  // from the start and keeps 0.
  int turns[frontend::kEndingPages] = {};
  int ticks = 0;
  while (!endingState.showPilot && ticks < 10000) {
    const int page = endingState.page;
    frontend::stepEnding();
    ++ticks;
    if (endingState.page != page) turns[endingState.page] = ticks;
    // Ends the loop on the tick counter as well, so an ending that never shows the pilot fails the
    // expectations below instead of running on.
    if (shell::clock.logicTickCounter > frontend::kEndingLastTick + 1) break;
  }
  EXPECT_EQ(turns[1], 1300);
  // The first page lasts 1300 ticks and the later ones 1304, so page 2 comes at 2604 and page 4 at
  // 5212.
  EXPECT_EQ(turns[2], 1300 + 1304);
  EXPECT_EQ(turns[4], 1300 + 3 * 1304);
  EXPECT_EQ(endingState.page, 4);
  EXPECT_TRUE(endingState.showPilot);
  EXPECT_EQ(ticks, frontend::kEndingLastTick + 2);
}

TEST_F(Ending, TheMusicFadesOutOverTheLastPage) {
  while (endingState.page < 4) frontend::stepEnding();
  // The step that turns to page 4 already takes one six-hundredth off the volume: 192 - 0.32 =
  // 191.68.
  EXPECT_FLOAT_EQ(endingState.musicVolume, 192.0f - 192.0f / 600.0f);
  for (int i = 0; i < 300; ++i) frontend::stepEnding();
  // That makes 301 fade steps of 0.32, leaving about 95.7, which is why the tolerance is a whole
  // unit.
  EXPECT_NEAR(endingState.musicVolume, 96.0f, 1.0f);
}

TEST_F(Ending, SkippingWithFireOrEscShowsNoPilot) {
  for (int code : {KEY_Z, KEY_ESC}) {
    frontend::prepareEnding();
    // 2000 ticks lie between the turns at 1300 and 2604, so the skip happens on page 1 and the
    // page must stay there.
    for (int i = 0; i < 2000; ++i) frontend::stepEnding();
    hold(code);
    frontend::stepEnding();
    release(code);
    EXPECT_FALSE(endingState.showPilot) << code;
    EXPECT_EQ(endingState.page, 1);
  }
}

TEST(PilotPicture, TheSkillChoosesTheMoodAndTheScreenTheScanlines) {
  constexpr int off = render::effectNumber(render::ScalingEffect::off);
  constexpr int smooth = render::effectNumber(render::ScalingEffect::smooth);
  const struct {
    int skill, effect, mode;
    const char* path;
  } cases[] = {
      {3, off, 0, "png/system/end_pilot_lame.png"},
      {4, off, 2, "png/system/end_pilot_normal.png"},
      {5, smooth, 0, "png/system/end_pilot_disturbed_sl.png"},
      {6, 0, 4, "png/system/end_pilot_crazy_sl.png"},
      // The 400x300 and 640x480 modes show the plain picture whole, scanlines or not.
      {6, smooth, 1, "png/system/end_pilot_crazy.png"},
      {4, 0, 3, "png/system/end_pilot_normal.png"},
  };
  // Skill 5 with smooth scaling in mode 0 expects the disturbed picture with the _sl suffix; skill
  // 6 with the same scaling in mode 1 expects no suffix, so the mode overrides the effect.
  for (const auto& c : cases)
    EXPECT_STREQ(frontend::pilotPicturePath(c.skill, c.effect, c.mode), c.path)
        << c.skill << c.effect << c.mode;
}

TEST(Credits, TheTextRisesToItsPlaceAndAnyButtonLeads) {
  menutest::MenuScene scene;
  frontend::creditsState.position = frontend::kCreditStart;
  // More steps than the rise needs, so this also shows that the text stops at 0 rather than
  // passing it.
  for (int i = 0; i < 400; ++i) frontend::stepCredits();
  EXPECT_EQ(frontend::creditsState.position, 0);
  EXPECT_EQ(scene.next(), frontend::Screen::none);
  hold(KEY_ENTER);
  frontend::stepCredits();
  EXPECT_EQ(scene.next(), frontend::Screen::title);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST(Credits, EveryLineFitsTheFieldAndTheEndingPagesCoverTheirLines) {
  for (const frontend::CreditLine& line : frontend::kCredits) {
    // At 8 pixels a character, 280 pixels hold at most 35 characters.
    EXPECT_LE(std::strlen(line.text) * 8, 280u) << line.text;
  }
  EXPECT_EQ(frontend::kEndingPageFirst[0], 0);
  // The table has one element more than there are pages; the extra one closes the last page's
  // range.
  EXPECT_EQ(frontend::kEndingPageFirst[frontend::kEndingPages], frontend::kEndingLines - 1);
  EXPECT_STREQ(frontend::kEndingLineText[29], "Thanks for playing!");
  EXPECT_STREQ(frontend::kEndingLineText[31], "The End");
}

}  // namespace
