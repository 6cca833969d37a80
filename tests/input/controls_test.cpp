// The control state: key and joystick bindings, the inverted Focus binding, the Fire fallback, the demo bit order.
#include "input/controls.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

#include "settings/settings.h"

namespace {

using namespace input;

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Allegro declares key as volatile, which memset does not accept, hence the cast.
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    savedJoysticks = num_joysticks;
    // With no joystick counted, hardware on the test machine cannot disturb the results; TearDown
    // puts the real count back.
    num_joysticks = 0;
    settings::defaultSettings();
    clearControls();
  }
  void TearDown() override {
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    num_joysticks = savedJoysticks;
    std::memset(&joy[0], 0, sizeof joy[0]);
  }
  static void hold(int code) { const_cast<char*>(key)[code] = 1; }
  // Describes one stick with two axes and four buttons by hand, so no driver is needed. TearDown
  // clears joy[0] again.
  static void attachJoystick() {
    num_joysticks = 1;
    std::memset(&joy[0], 0, sizeof joy[0]);
    joy[0].num_sticks = 1;
    joy[0].stick[0].num_axis = 2;
    joy[0].num_buttons = 4;
  }
  int savedJoysticks = 0;
};

TEST_F(Controls, KeyboardBindingsAndTheFireFallback) {
  hold(KEY_Z);
  hold(KEY_LEFT);
  readControls();
  EXPECT_NE(controlState[control::fire], 0);
  EXPECT_NE(controlState[control::left], 0);
  EXPECT_EQ(controlState[control::up], 0);
  EXPECT_EQ(controlState[control::focus], 0);
  // Z is released here, so only Enter can account for Fire below.
  std::memset(const_cast<char*>(key), 0, KEY_MAX);
  settings::options.keyBindings[control::fire] = KEY_SPACE;
  hold(KEY_ENTER);
  readControls();
  EXPECT_NE(controlState[control::fire], 0) << "Enter fires whatever Fire is bound to";
}

TEST_F(Controls, NegativeFocusBindingIsInverted) {
  // A negative binding counts as held while its key is up. V is then pressed and stays down, so
  // the normal read gives 0 and the plain read, which ignores the sign, gives held.
  settings::options.keyBindings[control::focus] = -KEY_V;
  readControls();
  EXPECT_NE(controlState[control::focus], 0);
  hold(KEY_V);
  readControls();
  EXPECT_EQ(controlState[control::focus], 0);
  readControlsPlainly();
  EXPECT_NE(controlState[control::focus], 0) << "read plainly, -b reads b directly";
}

TEST_F(Controls, JoystickDirectionsComeFromStickOrKeyAndZStillFires) {
  attachJoystick();
  settings::setControlMethod(settings::ControlMethod::joystick);
  joy[0].stick[0].axis[1].d1 = 1;  // stick up
  hold(KEY_RIGHT);
  hold(KEY_Z);
  readControls();
  EXPECT_NE(controlState[control::up], 0);
  EXPECT_NE(controlState[control::right], 0);
  EXPECT_EQ(controlState[control::down], 0);
  EXPECT_NE(controlState[control::fire], 0);
  // With the default bindings the third button switches weapons.
  joy[0].button[2].b = 1;
  readControls();
  EXPECT_NE(controlState[control::switchWeapons], 0);
}

TEST_F(Controls, MouseMethodLeavesDirectionsButStillFires) {
  settings::setControlMethod(settings::ControlMethod::mouse);
  hold(KEY_UP);
  readControls();
  // Up is held on the keyboard, yet the state stays as clearControls left it.
  EXPECT_EQ(controlState[control::up], 0);
  hold(KEY_ENTER);
  readControls();
  EXPECT_NE(controlState[control::fire], 0);
}

TEST(ControlBytes, BitIForControlI) {
  // 0x11 has bits 0 and 4 set, which are Up and Fire.
  decodeControls(0x11);
  EXPECT_EQ(controlState[control::up], 1);
  EXPECT_EQ(controlState[control::fire], 1);
  EXPECT_EQ(controlState[control::down], 0);
  controlState[control::focus] = -5;  // any non-zero value counts as held
  // Up and Fire are still held from the decoding, and Focus adds bit 7: 0x01 + 0x10 + 0x80 = 0x91.
  EXPECT_EQ(encodeControls(), 0x91);
}

}  // namespace
