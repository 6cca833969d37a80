// The control configuration screen: the key-name list, binding texts per method, the Focus swap and defaults,
// arrow keys that always steer, and the mouse method that reads nothing.
#include "frontend/control_config.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/key_names.h"
#include "menu_fixture.h"

namespace {

using frontend::controlConfigState;
using frontend::Screen;
using menutest::hold;
using menutest::release;
namespace row = frontend::controlRow;

// Drives the control configuration screen step by step over a menu scene. The tests change the
// global settings and cursor directly, then read back the binding texts, the cursor, the requested
// screen or the last sound.
class ControlConfig : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  // The screen's state is global and outlives a test, so each one starts again from row 0.
  void SetUp() override { controlConfigState = {0, false}; }
  static std::string text(int r) {
    char out[frontend::kBindingTextSize];
    frontend::bindingText(out, sizeof out, r);
    return out;
  }
  // One step sees the key down and the next sees it up, so the screen gets a complete press before
  // another tap follows.
  static void tap(int code) {
    hold(code);
    frontend::stepControlConfig();
    release(code);
    frontend::stepControlConfig();
  }
};

TEST(KeyNames, FollowTheKeyCodes) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{KEY_A, "A"},
               {KEY_Z, "Z"},
               {KEY_0, "0"},
               {KEY_9, "9"},
               {KEY_0_PAD, "0 KEYPAD"},
               {KEY_9_PAD, "9 KEYPAD"},
               {KEY_F1, "F1"},
               {KEY_F12, "F12"},
               {KEY_ESC, "ESC"},
               {KEY_TILDE, "TILDE"},
               {KEY_SPACE, "SPACE BAR"},
               {KEY_LEFT, "LEFT"},
               {KEY_UP, "UP"},
               {KEY_DOWN, "DOWN"},
               {KEY_ENTER_PAD, "KEY_ENTER_PAD"},
               {KEY_COLON2, "COLON 2"},
               {KEY_SEMICOLON, "SEMICOLON"},
               {KEY_COMMAND, "COMMAND"},
               {KEY_UNKNOWN1, "UNKNOWN1"},
               {KEY_UNKNOWN8, "UNKNOWN8"},
               {KEY_LSHIFT, "LEFT SHIFT"},
               {KEY_RCONTROL, "RIGHT CTRL"},
               {KEY_LWIN, "LEFT WINDOWS"},
               {KEY_MENU, "MENU"},
               {KEY_SCRLOCK, "SCROLL LOCK"},
               {KEY_CAPSLOCK, "CAPSLOCK"},
               {0, ""},
               {127, ""}};
  // A code without a name must give an empty string, not null: EXPECT_STREQ treats the two as
  // different.
  for (const auto& c : cases) EXPECT_STREQ(frontend::keyName(c.code), c.name) << c.code;
}

TEST_F(ControlConfig, BindingTextsOfTheKeyboardAndJoystick) {
  EXPECT_EQ(text(0), "UP KEY");
  EXPECT_EQ(text(4), "Z KEY");
  // A negative eighth binding marks Focus; the sign must not reach the text, so -KEY_V still reads
  // "V KEY".
  settings::options.keyBindings[row::lastBinding] = -KEY_V;
  EXPECT_EQ(text(row::lastBinding), "V KEY");
  EXPECT_TRUE(frontend::eighthControlIsFocus());
  settings::setControlMethod(settings::ControlMethod::joystick);
  // Negative directions are stored one off, leaving 0 free: -1 reads as axis 0 and -2 as axis 1.
  // Buttons have no such shift.
  settings::options.joystickBindings[2] = -2;
  EXPECT_EQ(text(0), "JOY UP 0");
  EXPECT_EQ(text(2), "JOY LEFT 1");
  EXPECT_EQ(text(4), "BUTTON 0");
  EXPECT_EQ(text(row::lastBinding), "BUTTON 3");
  // The keyboard's eighth binding is still negative here, so this fails if the check ignores the
  // active method.
  EXPECT_FALSE(frontend::eighthControlIsFocus()) << "the joystick's own eighth binding counts";
  settings::setControlMethod(settings::ControlMethod::mouse);
  // The mouse method shows the keyboard's names.
  EXPECT_EQ(text(1), "DOWN KEY");
}

TEST_F(ControlConfig, SwapNegatesBothEighthBindingsAndSetDefaultRestoresThem) {
  controlConfigState.cursor = row::swapFocus;
  // Z chooses the row because it is the key bound to control 4 by default.
  tap(KEY_Z);
  EXPECT_EQ(settings::options.keyBindings[row::lastBinding], -KEY_V);
  EXPECT_EQ(settings::options.joystickBindings[row::lastBinding], -3);
  EXPECT_TRUE(frontend::eighthControlIsFocus());
  // Changing a binding other than the eighth shows that the defaults restore more than the swap.
  settings::options.keyBindings[0] = KEY_W;
  controlConfigState.cursor = row::setDefault;
  tap(KEY_Z);
  EXPECT_EQ(settings::options.keyBindings[0], KEY_UP);
  EXPECT_EQ(settings::options.keyBindings[row::lastBinding], KEY_V);
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
}

TEST_F(ControlConfig, ArrowKeysSteerWhateverUpAndDownAreBoundTo) {
  settings::options.keyBindings[0] = KEY_W;
  settings::options.keyBindings[1] = KEY_S;
  tap(KEY_UP);
  // Up from row 0 wraps to the back row, and the next Down wraps to row 0 again, so S then lands
  // on row 1.
  EXPECT_EQ(controlConfigState.cursor, row::back);
  tap(KEY_DOWN);
  tap(KEY_S);
  EXPECT_EQ(controlConfigState.cursor, 1);
  frontend::computePointer();
  EXPECT_EQ(frontend::pointerFieldY(), 16 + 8 + 15) << "on the Down row";
}

TEST_F(ControlConfig, WithTheMouseMethodChoosingARowReadsNothing) {
  settings::setControlMethod(settings::ControlMethod::mouse);
  menutest::MenuScene::pointAt(20, 20);
  // Bit 0 of mouse_b is the left button.
  mouse_b = 1;
  frontend::stepControlConfig();
  EXPECT_EQ(settings::options.keyBindings[0], KEY_UP);
  EXPECT_EQ(settings::options.joystickBindings[0], -1);
}

TEST_F(ControlConfig, EscAndTheBackRowReturnToTheOptions) {
  hold(KEY_ESC);
  frontend::stepControlConfig();
  EXPECT_EQ(scene.next(), Screen::options);
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
  release(KEY_ESC);
  // Clears the first request, so the last check can pass only if the click asks for the options
  // again.
  frontend::goTo(Screen::none);
  menutest::MenuScene::pointAt(40, 196);
  mouse_b = 1;
  frontend::stepControlConfig();
  EXPECT_EQ(scene.next(), Screen::options);
}

}  // namespace
