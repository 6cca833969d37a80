// The control state and the devices that fill it: keyboard, joystick 0 and the mouse method.
#pragma once

#include "settings/settings.h"

namespace input {

// One control per binding of the settings.
constexpr int kControlCount = settings::kControlCount;

namespace control {
constexpr int up = 0;
constexpr int down = 1;
constexpr int left = 2;
constexpr int right = 3;
constexpr int fire = 4;
constexpr int reflectShield = 5;
constexpr int switchWeapons = 6;
constexpr int focus = 7;
}  // namespace control

// Eight controls, 0 = released; only zero against non-zero matters. Filled here (devices, demo playback);
// besides, the weapon carousel (frontend/weapon_carousel.cpp) flies its demo ship with it and the ship's
// automatic reflect shield (player/ship.cpp) holds one control.
extern int controlState[kControlCount];

// Reinstalls the joystick driver with autodetection; returns the control
// method it leaves (joystick with a joystick found, otherwise keyboard) and sets it.
settings::ControlMethod joystickSetUp();

// Reads the devices of the settings' control method into the control state.
void readControls();

// The variant of the demo file-name entry: no Focus inversion, no Enter/Z
// fallback, only directions get key states with the joystick method.
void readControlsPlainly();

void clearControls();

// One bit per control (bit i for control i) and back.
int encodeControls();
void decodeControls(int byte);

}  // namespace input
