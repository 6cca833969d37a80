// The control configuration screen: the eight bindings of the current method, rebinding, the Focus swap.
#pragma once

namespace frontend {

constexpr int kControlConfigRows = 12;
constexpr int kBindingTextSize = 32;

namespace controlRow {
constexpr int firstBinding = 0;
constexpr int lastBinding = 7;  // Focus or Speed Boost
constexpr int blank = 8;
constexpr int setDefault = 9;
constexpr int swapFocus = 10;
constexpr int back = 11;
}  // namespace controlRow

struct ControlConfigState {
  int cursor;
  bool latch;
};
extern ControlConfigState controlConfigState;

// The value text of binding row 0..7 for the current control method:
// "BUTTON %i", "JOY UP %i" ... for sticks, or "%s KEY" with the key's name.
void bindingText(char* out, int size, int row);
// The eighth control is Focus while its binding is negative, else Speed Boost.
bool eighthControlIsFocus();

void stepControlConfig();
void drawControlConfig();

// Screen::controlConfig.
void runControlConfigScreen();

}  // namespace frontend
