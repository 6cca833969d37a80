// The game set-up: stepping the three questions, answering and abandoning them, "Online HS!", the fixed
// weapon pairs, and the carousel's turning, picks and preview inputs.
#include "frontend/game_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/choice_boxes.h"
#include "frontend/weapon_carousel.h"
#include "levels/game_mode.h"
#include "menu_fixture.h"
#include "player/loadout.h"
#include "render/bitmaps.h"
#include "render/text.h"
#include "scores/online.h"

namespace {

using frontend::carousel;
using frontend::choiceBox;
using frontend::Question;
using menutest::hold;
using menutest::release;

// The set-up is tested from its smallest part upwards: the pure stepping function, then the choice
// box that uses it, then the weapon pairs and the carousel. Box and carousel are global state
// objects that a begin or reset call fills and a step call advances by one tick. Both end in one
// of two separate flags, answered or done on the one hand and abandoned on the other. Answers go
// to settings::options, weapon picks to player::loadout.
TEST(ChoiceSteps, EachQuestionWrapsAndTheModesSkipSludgeAndManiac) {
  const struct {
    Question question;
    int value, direction, expected;
  } cases[] = {
      {Question::shipSpeed, 0, -1, 2}, {Question::shipSpeed, 2, 1, 0}, {Question::shipSpeed, 1, 1, 2},
      {Question::skill, 3, -1, 6},     {Question::skill, 6, 1, 3},     {Question::skill, 4, 1, 5},
      {Question::gameMode, 0, -1, 6},  {Question::gameMode, 0, 1, 3},  {Question::gameMode, 3, -1, 0},
      {Question::gameMode, 6, 1, 0},   {Question::gameMode, 4, 1, 5},  {Question::gameMode, 5, -1, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(frontend::steppedChoice(c.question, c.value, c.direction), c.expected)
        << static_cast<int>(c.question) << " " << c.value << " " << c.direction;
  }
  int mode = modeNumber(GameMode::original);
  // Five steps forward and then five back, so both directions are tried across the wrap. From 0 a
  // step goes to 3 or 6, which leaves 1 and 2 out.
  for (int step = 0; step < 10; ++step) {
    mode = frontend::steppedChoice(Question::gameMode, mode, step < 5 ? 1 : -1);
    EXPECT_NE(mode, modeNumber(GameMode::sludge));
    EXPECT_NE(mode, modeNumber(GameMode::maniac));
  }
}

class Questions : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  // The second step, with the key up, lets the box see the release; without it the next tap would
  // count as the same press.
  static void tap(int code) {
    hold(code);
    frontend::stepChoiceBox();
    release(code);
    frontend::stepChoiceBox();
  }
};

TEST_F(Questions, ADirectionStepsOncePerPressAndFireStoresTheAnswer) {
  settings::options.skill = 3;
  frontend::beginChoiceBox(Question::skill);
  hold(KEY_RIGHT);
  // Twenty ticks of a held key move the value once, from 3 to 4.
  for (int i = 0; i < 20; ++i) frontend::stepChoiceBox();
  EXPECT_EQ(choiceBox.value, 4) << "held Right stepped more than once";
  release(KEY_RIGHT);
  // A step with nothing held, so that the following tap counts as a fresh press and leads to 5.
  frontend::stepChoiceBox();
  tap(KEY_RIGHT);
  EXPECT_EQ(choiceBox.value, 5);
  EXPECT_EQ(settings::options.skill, 3) << "stored before the answer";
  hold(KEY_Z);
  // Fire is what copies the box's value to the options; until then the steps change only
  // choiceBox.value.
  frontend::stepChoiceBox();
  EXPECT_TRUE(choiceBox.answered);
  EXPECT_EQ(settings::options.skill, 5);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(Questions, EscLeavesTheSettingAsItWas) {
  setCurrentMode(GameMode::original);
  frontend::beginChoiceBox(Question::gameMode);
  tap(KEY_LEFT);
  // A step left from the original mode wraps round to death, so the box now differs from the
  // setting that Esc must preserve.
  EXPECT_EQ(choiceBox.value, modeNumber(GameMode::death));
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
  hold(KEY_ESC);
  frontend::stepChoiceBox();
  EXPECT_TRUE(choiceBox.abandoned);
  EXPECT_FALSE(choiceBox.answered);
  EXPECT_EQ(settings::options.gameMode, modeNumber(GameMode::original));
}

// "Online HS!" follows the online boards of the mode shown, the skill and the course.
TEST_F(Questions, OnlineMarkerShowsOnlyForModesWithABoard) {
  // The variable has to be set before the settings are loaded. At the end it is removed and they
  // are loaded again, so the server doesn't stay configured for later tests.
  setenv(scores::kServerUrlVariable, "http://127.0.0.1:9/", 1);
  scores::loadServerSettings();
  render::bitmaps.font = rendertest::fixtureFont();
  // Draws the game-mode box on a cleared bitmap and looks along row 14 for a pixel that isn't the
  // fill colour. The 80 columns from 117 on are the width of the ten characters of "Online HS!" at
  // 8 pixels each.
  auto markerDrawn = [](int mode, int skill) {
    settings::options.skill = skill;
    frontend::beginChoiceBox(Question::gameMode);
    // Set after beginChoiceBox, which takes its starting value from the stored option and would
    // overwrite it.
    choiceBox.value = mode;
    clear_to_color(render::bitmaps.work, 0);
    frontend::drawChoiceBox();
    bool inked = false;
    for (int x = 117; x < 117 + 80; ++x)
      inked = inked || getpixel(render::bitmaps.work, x, 14) != render::colour::fill;
    return inked;
  };
  EXPECT_TRUE(markerDrawn(modeNumber(GameMode::original), 5));
  EXPECT_TRUE(markerDrawn(modeNumber(GameMode::death), 5));
  // Chain is without a marker at skill 5 and has one at skill 6, while the original mode has one
  // at 5 and none at 4: the lowest skill with a board depends on the mode.
  EXPECT_FALSE(markerDrawn(modeNumber(GameMode::chain), 5));
  EXPECT_TRUE(markerDrawn(modeNumber(GameMode::chain), 6));
  EXPECT_FALSE(markerDrawn(modeNumber(GameMode::original), 4));
  destroy_bitmap(render::bitmaps.font);
  // The bitmap was owned by this test; the global pointer is cleared so that nothing draws with a
  // destroyed font.
  render::bitmaps.font = nullptr;
  unsetenv(scores::kServerUrlVariable);
  scores::loadServerSettings();
}

TEST(FixedWeapons, AbsorbChainAndDeathHaveTheirPairsTheOthersPick) {
  const struct {
    int mode;
    bool fixed;
    int first, second;
  } cases[] = {{modeNumber(GameMode::absorb), true, 0, 1},    {modeNumber(GameMode::chain), true, 2, 3},
               {modeNumber(GameMode::death), true, 5, 4},     {modeNumber(GameMode::original), false, 0, 0},
               {modeNumber(GameMode::massacre), false, 0, 0}, {modeNumber(GameMode::sludge), false, 0, 0}};
  for (const auto& c : cases) {
    // The -1 values make an unwritten result stand out. For modes without a fixed pair the outputs
    // aren't checked, and the zeros in the table are fillers.
    int first = -1, second = -1;
    EXPECT_EQ(frontend::fixedWeaponPair(c.mode, &first, &second), c.fixed) << c.mode;
    if (c.fixed) {
      EXPECT_EQ(first, c.first) << c.mode;
      EXPECT_EQ(second, c.second) << c.mode;
    }
  }
}

class Carousel : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    // No weapon has number -1, so a slot that still holds it was not picked.
    player::loadout.first = player::loadout.second = -1;
    frontend::resetCarousel(false);
  }
  // Stops early once the carousel is done, so no test steps a finished one by accident.
  static void ticks(int n) {
    for (int i = 0; i < n && !carousel.done; ++i) frontend::stepCarousel();
  }
  // A press held for one tick, then the carousel left until it rests.
  static void press(int code) {
    hold(code);
    frontend::stepCarousel();
    release(code);
    // A step takes 13 ticks, so 20 are enough to bring the ring to rest.
    ticks(20);
  }
};

TEST_F(Carousel, StepsTurnOneWeaponEachWayAndComeToRest) {
  EXPECT_EQ(frontend::frontWeapon(), 0);
  press(KEY_RIGHT);
  EXPECT_EQ(carousel.rotation, 0.0f);
  EXPECT_EQ(frontend::frontWeapon(), 1);
  EXPECT_EQ(player::loadout.current, 1) << "the preview ship fires the front weapon";
  press(KEY_LEFT);
  press(KEY_LEFT);
  // From weapon 1 the two lefts lead to 0 and then round to 5, the last of the six.
  EXPECT_EQ(frontend::frontWeapon(), 5);
  // Every step turns the ring by the spacing of its items.
  EXPECT_FLOAT_EQ(carousel.items[frontend::kFirstFrontItem].angle, -42.0f);
}

// A step takes 13 ticks (the first tick turns twice); a step once begun runs to its end.
TEST_F(Carousel, HoldingLeftKeepsTurning) {
  hold(KEY_LEFT);
  // 39 ticks are exactly three steps, 0 to 5 to 4 to 3. Releasing here keeps a fourth from
  // starting, and the ticks that follow would finish one already begun.
  ticks(13 * 3);
  release(KEY_LEFT);
  ticks(20);
  EXPECT_EQ(frontend::frontWeapon(), 3);
}

TEST_F(Carousel, TheFirstPickCanNeverBePickedAgain) {
  press(KEY_RIGHT);
  hold(KEY_Z);
  // A single tick with Fire at rest makes the pick; the key is let go before the ring turns on by
  // itself.
  frontend::stepCarousel();
  release(KEY_Z);
  EXPECT_EQ(player::loadout.first, 1);
  EXPECT_EQ(carousel.picks, 1);
  ticks(20);
  EXPECT_EQ(frontend::frontWeapon(), 2) << "the next weapon comes to the front by itself";
  press(KEY_LEFT);
  // An assertion that stops the test, since the refusal below means something only with the taken
  // weapon in front.
  ASSERT_EQ(frontend::frontWeapon(), 1);
  // Emptied here, so that any sound found afterwards belongs to the refused pick.
  menutest::playedSounds().clear();
  hold(KEY_Z);
  ticks(5);
  release(KEY_Z);
  EXPECT_EQ(carousel.picks, 1) << "the taken weapon was picked again";
  EXPECT_TRUE(menutest::playedSounds().empty()) << "a refused pick makes no sound";
  press(KEY_LEFT);
  hold(KEY_Z);
  frontend::stepCarousel();
  release(KEY_Z);
  // One more step left brings weapon 0 forward, and the second pick lands in the other slot.
  EXPECT_EQ(player::loadout.second, 0);
  EXPECT_FALSE(carousel.done) << "the last pick is shown for one more frame";
  frontend::stepCarousel();
  EXPECT_TRUE(carousel.done);
}

TEST_F(Carousel, AFixedPairEndsAfterOneFrameAndEscAbandons) {
  // The argument true means that the pair is fixed: there is nothing to pick, and two steps end
  // the carousel.
  frontend::resetCarousel(true);
  frontend::stepCarousel();
  EXPECT_FALSE(carousel.done);
  frontend::stepCarousel();
  EXPECT_TRUE(carousel.done);
  EXPECT_EQ(player::loadout.first, -1) << "the carousel leaves a fixed pair alone";

  frontend::resetCarousel(false);
  hold(KEY_ESC);
  frontend::stepCarousel();
  EXPECT_TRUE(carousel.abandoned);
  // Abandoning leaves done false, so the two ways out can be told apart.
  EXPECT_FALSE(carousel.done);
}

// The preview ship fires at rest; with V.Cannon and Plasma S. it weaves left,
// stops, goes right and stops, 32 ticks each.
TEST_F(Carousel, ThePreviewShipFiresAndWeavesWithTheWeaponsThatFollowIt) {
  using namespace input::control;
  press(KEY_RIGHT);  // V.Cannon in front; the weave starts at its still part
  int leftTicks = 0, rightTicks = 0, firing = 0;
  // 128 ticks are one full weave of four 32-tick parts, so left and right get 32 each wherever the
  // count starts. The tolerance of 1 covers a change of part at the edge.
  for (int i = 0; i < 128; ++i) {
    frontend::stepCarousel();
    leftTicks += input::controlState[left] != 0;
    rightTicks += input::controlState[right] != 0;
    firing += input::controlState[fire] != 0;
  }
  EXPECT_EQ(firing, 128);
  EXPECT_NEAR(leftTicks, 32, 1);
  EXPECT_NEAR(rightTicks, 32, 1);
  press(KEY_RIGHT);  // S.Laser does not weave
  frontend::stepCarousel();
  EXPECT_EQ(input::controlState[left] + input::controlState[right], 0);
  hold(KEY_RIGHT);
  // The first tick of the held key already sets the ring turning, and fire has to drop in that
  // same tick.
  frontend::stepCarousel();
  EXPECT_EQ(input::controlState[fire], 0) << "no fire while the ring turns";
}

}  // namespace
