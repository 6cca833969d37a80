// Reading keyboard, joystick and mouse-method controls through the bindings of the settings.
#include "input/controls.h"

#include <allegro.h>

#include "platform/system.h"
#include "settings/settings.h"

namespace input {

int controlState[kControlCount];

namespace {

constexpr int kDirectionCount = 4;
constexpr int kJoystick = 0;
constexpr int kFireButton = 0;

// Allegro's key and joystick arrays exist with or without drivers (all zero
// then), so headless runs read nothing and tests can set them.
int keyState(int code) {
  if (code <= 0 || code >= KEY_MAX) return 0;
  return key[code];
}

int buttonState(int button) {
  if (num_joysticks <= kJoystick || button < 0 || button >= joy[kJoystick].num_buttons) return 0;
  return joy[kJoystick].button[button].b;
}

// A direction binding -k names stick k-1; 0 or more names a button.
int directionState(int binding, int direction) {
  if (binding >= 0) return buttonState(binding);
  int stick = -binding - 1;
  if (num_joysticks <= kJoystick || stick >= joy[kJoystick].num_sticks) return 0;
  const JOYSTICK_STICK_INFO& s = joy[kJoystick].stick[stick];
  if (s.num_axis < 2) return 0;
  switch (direction) {
    case control::up: return s.axis[1].d1;
    case control::down: return s.axis[1].d2;
    case control::left: return s.axis[0].d1;
    default: return s.axis[0].d2;
  }
}

// A negative binding -b means pressed while b is not held, unless read plainly.
int focusState(int binding, bool fromKeyboard, bool plainly) {
  if (binding < 0 && !plainly) return (fromKeyboard ? keyState(-binding) : buttonState(-binding)) ? 0 : 1;
  int b = binding < 0 ? -binding : binding;
  return fromKeyboard ? keyState(b) : buttonState(b);
}

void readKeyboard(bool plainly) {
  const settings::Settings& s = settings::options;
  for (int i = 0; i < control::focus; ++i) controlState[i] = keyState(s.keyBindings[i]);
  controlState[control::focus] = focusState(s.keyBindings[control::focus], true, plainly);
}

void readJoystick(bool plainly) {
  const settings::Settings& s = settings::options;
  poll_joystick();  // does nothing without a driver
  for (int i = 0; i < kDirectionCount; ++i) controlState[i] = directionState(s.joystickBindings[i], i);
  for (int i = kDirectionCount; i < control::focus; ++i) controlState[i] = buttonState(s.joystickBindings[i]);
  controlState[control::focus] = focusState(s.joystickBindings[control::focus], false, plainly);
  if (plainly && controlState[control::fire] == 0) controlState[control::fire] = buttonState(kFireButton);
  int keyed = plainly ? kDirectionCount : control::focus;
  for (int i = 0; i < keyed; ++i) controlState[i] += keyState(s.keyBindings[i]);
  if (!plainly && s.keyBindings[control::focus] > 0)
    controlState[control::focus] += keyState(s.keyBindings[control::focus]);
}

void read(bool plainly) {
  switch (settings::currentControlMethod()) {
    case settings::ControlMethod::keyboard:
      readKeyboard(plainly);
      break;
    case settings::ControlMethod::joystick:
      readJoystick(plainly);
      break;
    case settings::ControlMethod::none:
    case settings::ControlMethod::mouse:
      break;  // the controls stay as they are (a damaged number too)
  }
}

}  // namespace

settings::ControlMethod joystickSetUp() {
  settings::ControlMethod method = settings::ControlMethod::keyboard;
  if (!platform::headless()) {
    remove_joystick();
    if (install_joystick(JOY_TYPE_AUTODETECT) == 0) {
      clear_keybuf();
      if (num_joysticks > 0) method = settings::ControlMethod::joystick;
    }
  }
  settings::setControlMethod(method);
  return method;
}

void readControls() {
  read(false);
  int& fire = controlState[control::fire];
  if (fire == 0) fire = keyState(KEY_ENTER);
  if (fire == 0) fire = keyState(KEY_Z);
  if (fire == 0) fire = buttonState(kFireButton);
}

void readControlsPlainly() { read(true); }

void clearControls() {
  for (int& c : controlState) c = 0;
}

int encodeControls() {
  int byte = 0;
  for (int i = 0; i < kControlCount; ++i) {
    if (controlState[i] != 0) byte |= 1 << i;
  }
  return byte;
}

void decodeControls(int byte) {
  for (int i = 0; i < kControlCount; ++i) controlState[i] = (byte >> i) & 1;
}

}  // namespace input
