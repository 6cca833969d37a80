// The options screen: value stepping and its bounds, keyboard and mouse, the screen mode pending, tested,
// applied and restored, and save, load and default with their status lines.
#include "frontend/options.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

using frontend::optionsState;
using frontend::Screen;
using menutest::hold;
using menutest::release;
namespace row = frontend::optionRow;

// The fake display opens in full800 before prepareOptions runs, which makes full800 the mode of
// entry that the tests of failing modes expect to get back.
class Options : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    rendertest::FakeDisplay::open(render::screenModeNumber(render::ScreenMode::full800));
    frontend::prepareOptions();
  }
  // One press takes two ticks, one with the key down and one with it up. The second lets the
  // screen see the release, so that the next tap counts as a new press.
  static void tap(int code) {
    hold(code);
    frontend::stepOptions();
    release(code);
    frontend::stepOptions();
  }
  // The position is in play-field coordinates. As with a tap, the second tick shows the button
  // released, so two calls in a row are two clicks.
  static void clickAt(int x, int y) {
    menutest::MenuScene::pointAt(x, y);
    mouse_b = 1;
    frontend::stepOptions();
    mouse_b = 0;
    frontend::stepOptions();
  }
  // Sets which mode numbers the fake display will open; a request for another one fails. The log
  // of requests is emptied as well, so that its last entry comes from the test and not from SetUp.
  static void accept(std::initializer_list<int> modes) {
    rendertest::acceptedModes().clear();
    for (int m : modes) rendertest::acceptedModes().push_back(rendertest::requestOf(m));
    rendertest::requestedModes().clear();
  }
};

// A direction of 1 stands for Right and -1 for Left.
struct Step {
  int row;
  int start;
  int direction;
  int expected;
};

// Returns a reference, so the same call sets the start value and reads the result. The screen row
// maps to the pending mode and not to the setting, because stepping that row must not change the
// mode in use. A row without a case of its own ends up at the scaling effect.
int& fieldOf(int r) {
  settings::Settings& s = settings::options;
  switch (r) {
    case row::sound:
      return s.soundVolume;
    case row::music:
      return s.musicVolume;
    case row::control:
      return s.controlMethod;
    case row::skill:
      return s.skill;
    case row::gameMode:
      return s.gameMode;
    case row::shipSpeed:
      return s.shipSpeed;
    case row::explosions:
      return s.explosions;
    case row::screen:
      return optionsState.pendingMode;
    default:
      return s.scalingEffect;
  }
}

TEST_F(Options, ValuesStepWithinTheirBounds) {
  // Volumes move by 16 and are clamped to 0..255: 250 + 16 gives 255, 100 - 16 gives 84, and 15 -
  // 16 gives 0. The control method goes round from 3 to 1, while the other rows stop at their
  // ends. Skill runs from 3 to 6. The game mode jumps between 0 and 3 in both directions, so 1 and
  // 2 are never reached by stepping.
  const Step steps[] = {
      {row::sound, 255, 1, 255},
      {row::sound, 15, -1, 0},
      {row::sound, 250, 1, 255},
      {row::sound, 100, -1, 84},
      {row::music, 0, -1, 0},
      {row::music, 240, 1, 255},
      {row::control, 1, 1, 2},
      {row::control, 2, -1, 1},
      {row::control, 3, -1, 2},
      {row::control, 3, 1, 1},
      {row::skill, 6, 1, 6},
      {row::skill, 3, -1, 3},
      {row::gameMode, 0, 1, 3},
      {row::gameMode, 3, -1, 0},
      {row::gameMode, 0, -1, 0},
      {row::gameMode, 6, 1, 6},
      {row::gameMode, 4, -1, 3},
      {row::shipSpeed, 2, 1, 2},
      {row::shipSpeed, 0, -1, 0},
      {row::explosions, 5, 1, 5},
      {row::explosions, 0, -1, 0},
      {row::screen, 5, 1, 5},
      {row::screen, 0, -1, 0},
      {row::screen, 2, 1, 3},
      // The effect row steps the other way: Right from "Horizontal" stays, Left gives "Vertical".
      {row::effect, 0, 1, 0},
      {row::effect, 0, -1, 1},
      {row::effect, 3, -1, 3},
      {row::effect, 2, 1, 1},
  };
  for (const Step& s : steps) {
    fieldOf(s.row) = s.start;
    frontend::changeOption(s.row, s.direction);
    EXPECT_EQ(fieldOf(s.row), s.expected) << "row " << s.row << " from " << s.start << " by " << s.direction;
  }
}

TEST_F(Options, CursorWrapsAndThePointerFollowsIt) {
  // The cursor starts on the first row, so one step up must wrap to the last and one step down
  // must bring it back.
  tap(KEY_UP);
  EXPECT_EQ(optionsState.cursor, row::back);
  frontend::computePointer();
  EXPECT_EQ(frontend::pointerFieldY(), 16 * 15 + 15) << "on the Back button";
  tap(KEY_DOWN);
  EXPECT_EQ(optionsState.cursor, row::sound);
  tap(KEY_DOWN);
  frontend::computePointer();
  EXPECT_EQ(frontend::pointerFieldX(), 17);
  EXPECT_EQ(frontend::pointerFieldY(), 16 - 8 + 15) << "on the Music row";
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
}

TEST_F(Options, RightAndLeftActOncePerPress) {
  settings::options.soundVolume = 0;
  hold(KEY_RIGHT);
  // Ten ticks with the key held must give a single step of 16.
  for (int i = 0; i < 10; ++i) frontend::stepOptions();
  EXPECT_EQ(settings::options.soundVolume, 16);
  release(KEY_RIGHT);
  // This tick shows the screen that the key is up. Without it the following tap would look like
  // the same press going on, and the volume would stay at 16.
  frontend::stepOptions();
  tap(KEY_RIGHT);
  EXPECT_EQ(settings::options.soundVolume, 32);
}

TEST_F(Options, MouseArrowsRaiseAndLowerTheirRow) {
  settings::options.soundVolume = 100;
  // The arrow at x 250 raises and the one at 265 lowers: 100 + 16 = 116, then two steps down give
  // 84. The heights 5 and 13 both belong to the first row.
  clickAt(250, 5);
  EXPECT_EQ(settings::options.soundVolume, 116);
  clickAt(265, 5);
  clickAt(265, 13);
  EXPECT_EQ(settings::options.soundVolume, 84);
  settings::options.scalingEffect = 1;
  // The first arrow acts like Right, and on this row Right lowers the value, so 1 becomes 0.
  clickAt(244, 146);  // first arrow of "Effect:"
  EXPECT_EQ(settings::options.scalingEffect, 0);
  clickAt(250, 100);  // the empty row has no arrows
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
}

TEST_F(Options, SaveOptionsWritesTheSettingsFileAndSaysSo) {
  settings::options.skill = 5;
  clickAt(20, 204);
  // Each field is a bracket followed by three characters. The skill set above shows up as the
  // third field, 005.
  EXPECT_EQ(
      testenv::readText("kivopt.dat"),
      "[002[001[005[255[192[000[001[000[000[084[085[082[083[026[024[003[022[00/[00/[00/[00/[000[001[002[003");
  EXPECT_EQ(optionsState.status, frontend::status::saved);
  // clickAt runs two ticks, and one of them has already taken a tick off the countdown.
  EXPECT_EQ(optionsState.statusCountdown, frontend::kStatusTicks - 1);
  // This is one tick more than the countdown has left, so it also shows that the count stops at
  // zero and does not go negative.
  for (int i = 0; i < frontend::kStatusTicks; ++i) frontend::stepOptions();
  EXPECT_EQ(optionsState.statusCountdown, 0);
}

TEST_F(Options, LoadOptionsReportsAMissingFileAndKeepsTheDisplay) {
  // The working directory holds no settings file yet, so this first load must fail.
  clickAt(20, 220);
  EXPECT_EQ(optionsState.status, frontend::status::notLoaded);
  // Only nine fields are given, fewer than a save writes, and the load must still succeed. The
  // third field brings skill 4.
  testenv::writeText("kivopt.dat", "[002[001[004[255[192[003[001[000[000");
  // Drops the requests made so far, so that an empty list afterwards proves the load itself asked
  // for no mode.
  rendertest::requestedModes().clear();
  clickAt(20, 220);
  EXPECT_EQ(optionsState.status, frontend::status::loaded);
  EXPECT_EQ(settings::options.skill, 4);
  EXPECT_TRUE(rendertest::requestedModes().empty()) << "a load does not change the display";
  EXPECT_EQ(optionsState.pendingMode, render::screenModeNumber(render::ScreenMode::full800));
}

TEST_F(Options, LeavingAppliesThePendingScreenMode) {
  // Both the mode of entry and the pending one can be opened here, so leaving has no reason to
  // fall back.
  accept({0, 3});
  optionsState.pendingMode = render::screenModeNumber(render::ScreenMode::window400);
  hold(KEY_ESC);
  frontend::stepOptions();
  EXPECT_EQ(scene.next(), Screen::title);
  EXPECT_EQ(settings::options.screenMode, render::screenModeNumber(render::ScreenMode::window400));
  EXPECT_EQ(rendertest::requestedModes().back(), rendertest::requestOf(3));
}

TEST_F(Options, AModeThatFailsRestoresTheModeOfEntry) {
  // Only mode 0 is accepted, so full640 is refused. The last request must then be the one for the
  // mode of entry, which shows that the display was really set back and not just the setting.
  accept({0});
  optionsState.pendingMode = render::screenModeNumber(render::ScreenMode::full640);
  hold(KEY_ESC);
  frontend::stepOptions();
  EXPECT_EQ(settings::options.screenMode, render::screenModeNumber(render::ScreenMode::full800));
  EXPECT_EQ(rendertest::requestedModes().back(), rendertest::requestOf(0));
}

TEST_F(Options, TestResolutionAppliesOrFallsBack) {
  accept({0, 3});
  optionsState.pendingMode = render::screenModeNumber(render::ScreenMode::window400);
  clickAt(20, 188);
  EXPECT_EQ(optionsState.appliedMode, render::screenModeNumber(render::ScreenMode::window400));
  EXPECT_EQ(settings::options.screenMode, render::screenModeNumber(render::ScreenMode::window400));
  // full640 is not in the accepted list. The fallback is full800, the mode of entry, and not
  // window400, although that one was tested successfully just before. The pending mode is reset as
  // well, so the row shows what is in use.
  optionsState.pendingMode = render::screenModeNumber(render::ScreenMode::full640);
  clickAt(20, 188);
  EXPECT_EQ(optionsState.pendingMode, render::screenModeNumber(render::ScreenMode::full800))
      << "the mode of entry";
  EXPECT_EQ(settings::options.screenMode, render::screenModeNumber(render::ScreenMode::full800));
}

TEST_F(Options, SetDefaultOptionsResetsEverySettingAndTheModes) {
  accept({0});
  settings::options.skill = 6;
  settings::options.keyBindings[0] = KEY_W;
  // Written directly, so the reset has to clear a pending mode that was never applied. The
  // fallback must follow it to 0, or a later failure would return to the mode from before the
  // reset.
  optionsState.pendingMode = 4;
  clickAt(20, 236);
  EXPECT_EQ(settings::options.skill, 3);
  EXPECT_EQ(settings::options.keyBindings[0], KEY_UP);
  EXPECT_EQ(optionsState.pendingMode, 0);
  EXPECT_EQ(optionsState.fallbackMode, 0);
  EXPECT_EQ(optionsState.status, frontend::status::defaulted);
}

TEST_F(Options, ConfigureControlAndBackLeadOn) {
  clickAt(20, 172);
  EXPECT_EQ(scene.next(), Screen::controlConfig);
  // The first request is cleared, so the title screen seen next can only come from the click on
  // Back.
  frontend::goTo(Screen::none);
  clickAt(20, 252);
  EXPECT_EQ(scene.next(), Screen::title);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

}  // namespace
