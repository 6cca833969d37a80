// The control configuration screen: binding rows, rebinding by key or joystick press, defaults, the Focus
// swap.
#include "frontend/control_config.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "frontend/flow.h"
#include "frontend/key_names.h"
#include "frontend/menu.h"
#include "frontend/value_names.h"
#include "input/controls.h"
#include "render/bitmaps.h"
#include "render/present.h"
#include "render/text.h"
#include "settings/settings.h"
#include "shell/timing.h"

namespace frontend {

// Lets the player pick a row with the keyboard, the bound controls or the mouse, and sends the
// choice to act, which rebinds, restores defaults, swaps Focus or leaves. Rows 0 to 7 are used
// directly as indexes into the key and joystick binding arrays, so row order and array order must
// agree. The eighth binding carries two facts: its sign selects Focus or Speed Boost, and its
// magnitude is the key or button.
ControlConfigState controlConfigState = {0, false};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr int kLabelX = 12;
constexpr int kValueX = 144;
constexpr int kCurrentControlY = 2;
constexpr int kFirstRowY = 18;
constexpr int kRowStep = 16;
constexpr int kPressTextX = 206;
constexpr int kRowLeft = 2;
constexpr int kRowRight = 202;
constexpr int kRowHeight = 8;
constexpr int kPointerX = 2;
constexpr int kPointerBelowRow = 8;
constexpr int kPaletteRefresh = 120;
constexpr int kLastRow = kControlConfigRows - 1;
constexpr int kDirectionRows = 4;

const char* const kBindingLabels[controlRow::lastBinding] = {
    "Up", "Down", "Left", "Right", "Fire", "Reflect Shield", "Switch Weapons"};
const char* const kStickFormats[kDirectionRows] = {"JOY UP %i", "JOY DOWN %i", "JOY LEFT %i", "JOY RIGHT %i"};

int rowY(int row) { return kFirstRowY + kRowStep * row; }

bool joystickMethod() { return settings::currentControlMethod() == settings::ControlMethod::joystick; }

const char* rowLabel(int row) {
  if (row < controlRow::lastBinding) return kBindingLabels[row];
  switch (row) {
    case controlRow::lastBinding:
      return eighthControlIsFocus() ? "Focus" : "Speed Boost";
    case controlRow::setDefault:
      return "Set Default";
    case controlRow::swapFocus:
      return eighthControlIsFocus() ? "Change Focus to Speed Boost" : "Change Speed Boost to Focus";
    case controlRow::back:
      return "Back to Options";
    default:
      return "";
  }
}

void rebind(int row) {
  // The press that chose this row must end first, or it could be taken as the new binding.
  waitForRelease();
  const settings::ControlMethod method = settings::currentControlMethod();
  if (method == settings::ControlMethod::keyboard) {
    render::drawText(render::bitmaps.playField, "PRESS KEY", kPressTextX, rowY(row), normal);
    // The prompt is presented here because the screen's normal drawing does not run while act is
    // busy.
    render::presentFrame();
    settings::options.keyBindings[row] = readKeyPress();
  } else if (method == settings::ControlMethod::joystick) {
    render::drawText(render::bitmaps.playField, "PRESS BTN", kPressTextX, rowY(row), normal);
    render::presentFrame();
    settings::options.joystickBindings[row] = readJoystickPress();
  }
  // Keeps the newly bound key or button from acting on the menu while it is still down from being
  // assigned.
  waitForRelease();
  playMoveSound();
}

void swapFocus() {
  int& keyBinding = settings::options.keyBindings[controlRow::lastBinding];
  int& joystickBinding = settings::options.joystickBindings[controlRow::lastBinding];
  // Only the sign changes, so the assigned key survives: 35 becomes -35, and a second swap gives
  // 35 again. Both arrays are flipped, so the swap also applies to the control method not in use.
  keyBinding = -keyBinding;
  joystickBinding = -joystickBinding;
}

// The blank row matches no branch, so choosing it with the cursor does nothing.
void act(int row) {
  if (row <= controlRow::lastBinding) {
    rebind(row);
  } else if (row == controlRow::setDefault) {
    settings::defaultBindings();
    playMoveSound();
  } else if (row == controlRow::swapFocus) {
    swapFocus();
    playMoveSound();
  } else if (row == controlRow::back) {
    playConfirmSound();
    goTo(Screen::options);
  }
}

void keyboardStep() {
  using namespace input::control;
  // The arrow keys always move the cursor, whatever Up and Down are bound to.
  const bool u = controlHeld(up) || key[KEY_UP];
  const bool d = controlHeld(down) || key[KEY_DOWN];
  const bool f = controlHeld(fire);
  if (!(u || d || f)) {
    controlConfigState.latch = false;
    return;
  }
  // A held control acts once. The latch clears only when Up, Down and Fire are all released, so
  // pressing Fire while Down is still held has no effect.
  if (controlConfigState.latch) return;
  controlConfigState.latch = true;
  int& k = controlConfigState.cursor;
  if (u || d) {
    // Adding the row count keeps the remainder from going negative: Up from row 0 gives (0 - 1 +
    // 12) % 12 = 11, and Down from row 11 gives 0. Down wins when both are held.
    k = (k + (d ? 1 : -1) + kControlConfigRows) % kControlConfigRows;
    placeFieldPointer(kPointerX, kRowStep * k + kPointerBelowRow);
    playMoveSound();
  } else {
    act(k);
  }
}

void mouseStep() {
  if (!mouseButton1()) return;
  const int x = pointerFieldX();
  const int y = pointerFieldY();
  if (x < kRowLeft || x > kRowRight) return;
  for (int row = 0; row <= kLastRow; ++row) {
    // Both edges count: row 2 starts at 18 + 16 * 2 = 50 and accepts y 50 to 58. Clicks in the gap
    // from 59 to 65 match no row.
    if (row == controlRow::blank || y < rowY(row) || y > rowY(row) + kRowHeight) continue;
    act(row);
    // The mouse has no latch, so waiting for the release is what makes one click act once.
    waitForMouseRelease();
    return;
  }
}

}  // namespace

bool eighthControlIsFocus() {
  const settings::Settings& s = settings::options;
  // Every method other than joystick reads the key bindings.
  const int* bindings = joystickMethod() ? s.joystickBindings : s.keyBindings;
  return bindings[controlRow::lastBinding] < 0;
}

void bindingText(char* out, int size, int row) {
  const settings::Settings& s = settings::options;
  if (joystickMethod()) {
    const int b = s.joystickBindings[row];
    // On the four direction rows a negative value stands for a stick, numbered from 0: -1 gives
    // stick 0 and -3 gives stick 2. On the eighth row a negative value means Focus instead, so its
    // sign is dropped before printing.
    if (row < kDirectionRows && b < 0) {
      std::snprintf(out, size, kStickFormats[row], -1 - b);
    } else {
      std::snprintf(out, size, "BUTTON %i", row == controlRow::lastBinding ? std::abs(b) : b);
    }
    return;
  }
  const int code = row == controlRow::lastBinding ? std::abs(s.keyBindings[row]) : s.keyBindings[row];
  std::snprintf(out, size, "%s KEY", keyName(code));
}

void stepControlConfig() {
  computePointer();
  menuService();
  keyboardStep();
  // The keyboard step may already have chosen Back. The checks keep a click or Esc in the same
  // tick from acting on a screen that is being left.
  if (!leaving()) mouseStep();
  if (!leaving() && key[KEY_ESC]) act(controlRow::back);
  ++shell::clock.logicTickCounter;
}

void drawControlConfig() {
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  render::drawText(field, "Current Control", kLabelX, kCurrentControlY, normal);
  render::drawText(field, controlMethodName(settings::options.controlMethod), kValueX, kCurrentControlY,
                   highlighted);
  char text[kBindingTextSize];
  for (int row = 0; row <= kLastRow; ++row) {
    render::drawText(field, rowLabel(row), kLabelX, rowY(row), normal);
    // Rows past the eighth binding have a label but no binding to look up.
    if (row > controlRow::lastBinding) continue;
    bindingText(text, sizeof text, row);
    render::drawText(field, text, kValueX, rowY(row), highlighted);
  }
  drawPointer(field, true);
  refreshMenuPalette(kPaletteRefresh);
}

void runControlConfigScreen() {
  controlConfigState.cursor = 0;
  controlConfigState.latch = false;
  runMenuLoop(stepControlConfig, drawControlConfig);
}

}  // namespace frontend
