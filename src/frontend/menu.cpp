// The menu loop, menu service, the menu pointer, the wait operations and the menu music.
#include "frontend/menu.h"

#include <allegro.h>

#include "audio/music.h"
#include "audio/sample_slots.h"
#include "audio/samples.h"
#include "frontend/flow.h"
#include "input/controls.h"
#include "platform/scaled_screen.h"
#include "platform/system.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "render/screenshot.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "settings/settings.h"
#include "shell/shutdown.h"
#include "shell/tick_loop.h"
#include "shell/timing.h"

namespace frontend {

Pointer pointer = {0, 0};
Progress progress = {0, 0};

namespace {

bool loopFinished = false;

// The screen the menu loop runs: its step per tick, its draw per redraw.
struct MenuScreen {
  void (*step)();
  void (*draw)();
};
MenuScreen menuScreen = {nullptr, nullptr};

void menuTick() {
  menuScreen.step();
  shell::endTick(shell::TickDebt::whilePending);
}

void menuDraw() {
  menuScreen.draw();
  render::presentFrame();
}

bool menuLoopLeft() { return leaving() || loopFinished; }

constexpr int kFirstKeyCode = 1;
constexpr int kLastKeyCode = 126;
constexpr int kFireButton = 0;
constexpr int kPointerModeOffsetX = 60;  // the window mode shows the field 60 pixels in
constexpr int kPointerModeShiftX = 105;

// The mouse on the mode's screen, whatever the window's scale.
int mouseX() { return platform::mouseScreenX(); }
int mouseY() { return platform::mouseScreenY(); }

bool joystickButton(int b) { return num_joysticks > 0 && b < joy[0].num_buttons && joy[0].button[b].b; }

// One pass of a wait: sleep, keep the music fed.
void waitPass() {
  rest(kWaitPollMs);
  audio::pollMusic();
}

bool anyReleaseKeyHeld() {
  readMenuControls();
  return key[KEY_ESC] || key[KEY_ENTER] || key[KEY_Z] || input::controlState[input::control::fire] ||
         (mouse_b & 1) || joystickButton(kFireButton);
}

bool anyDirectionHeld() {
  readMenuControls();
  for (int i = input::control::up; i <= input::control::right; ++i) {
    if (input::controlState[i]) return true;
  }
  return false;
}

int heldKeyCode() {
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
    if (key[code]) return code;
  }
  return 0;
}

}  // namespace

void waitForRelease() {
  if (platform::headless()) return;
  while (anyReleaseKeyHeld()) waitPass();
}

void waitForDirectionRelease() {
  if (platform::headless()) return;
  while (anyDirectionHeld()) waitPass();
}

void waitForAnyKey() {
  if (platform::headless()) return;
  for (;;) {
    readMenuControls();
    if (int code = heldKeyCode()) {
      while (key[code]) waitPass();
      return;
    }
    if (input::controlState[input::control::fire] || (mouse_b & 1) || joystickButton(kFireButton)) {
      waitForRelease();
      return;
    }
    waitPass();
  }
}

int readKeyPress() {
  if (platform::headless()) return 0;
  for (;;) {
    if (int code = heldKeyCode()) {
      while (key[code]) waitPass();
      return code;
    }
    waitPass();
  }
}

int readJoystickPress() {
  if (platform::headless() || num_joysticks == 0) return 0;
  poll_joystick();
  const JOYSTICK_INFO& j = joy[0];
  bool stickHeld[MAX_JOYSTICK_STICKS] = {};
  bool buttonHeld[MAX_JOYSTICK_BUTTONS] = {};
  auto deflected = [&](int s) {
    for (int a = 0; a < j.stick[s].num_axis; ++a) {
      if (j.stick[s].axis[a].d1 || j.stick[s].axis[a].d2) return true;
    }
    return false;
  };
  for (int s = 0; s < j.num_sticks; ++s) stickHeld[s] = deflected(s);
  for (int b = 0; b < j.num_buttons; ++b) buttonHeld[b] = j.button[b].b;
  for (;;) {
    waitPass();
    poll_joystick();
    for (int s = 0; s < j.num_sticks; ++s) {
      if (stickHeld[s] || !deflected(s)) continue;
      while (deflected(s)) {
        waitPass();
        poll_joystick();
      }
      return -1 - s;
    }
    for (int b = 0; b < j.num_buttons; ++b) {
      if (buttonHeld[b] || !j.button[b].b) continue;
      while (j.button[b].b) {
        waitPass();
        poll_joystick();
      }
      return b;
    }
  }
}

void computePointer() {
  if (render::currentScreenMode() == render::ScreenMode::window800) {
    pointer.x = (mouseX() + kPointerHotSpot) / 2 + kPointerModeOffsetX;
    pointer.y = (mouseY() + kPointerHotSpot) / 2;
  } else {
    pointer.x = mouseX() + kPointerHotSpot;
    pointer.y = mouseY() + kPointerHotSpot;
  }
}

void placePointer(int x, int y) {
  int mx = x;
  int my = y;
  if (render::currentScreenMode() == render::ScreenMode::window800) {
    mx = 2 * x - kPointerModeShiftX;
    my = 2 * y + kPointerHotSpot;
  }
  if (!platform::headless() && mouse_driver) {
    platform::placeMouse(mx, my);
  } else {
    // Without a mouse driver the position is ours to keep, so keyboard
    // steering and hit tests still agree.
    mouse_x = mx;
    mouse_y = my;
  }
}

void placeFieldPointer(int x, int y) {
  placePointer(render::displayState.fieldOffsetX + x, render::displayState.fieldOffsetY + y);
}
int pointerFieldX() { return pointer.x - render::displayState.fieldOffsetX; }
int pointerFieldY() { return pointer.y - render::displayState.fieldOffsetY; }

bool controlHeld(int control) { return input::controlState[control] != 0; }
bool mouseButton1() { return (mouse_b & 1) != 0; }
bool mouseButton2() { return (mouse_b & 2) != 0; }

// The menus run no level housekeeping, which is what lowers the sample
// cooldowns: each menu sound clears its slot's cooldown first, so every step
// is heard and not only the first one.
void playMoveSound() {
  audio::sampleCooldowns[audio::slot::move] = 0;
  audio::playSound(audio::slot::move, audio::kCentrePan);
}

void playConfirmSound() {
  audio::sampleCooldowns[audio::slot::confirm] = 0;
  audio::playSound(audio::slot::confirm, audio::kCentrePan);
}

void drawPointer(BITMAP* target, bool translucent) {
  BITMAP* cursor = resources::systemImages.cursor;
  if (!cursor) return;
  const int x = pointerFieldX() - kPointerHotSpot;
  const int y = pointerFieldY() - kPointerHotSpot;
  if (translucent) {
    color_map = &render::colourTables.trans128;
    draw_trans_sprite(target, cursor, x, y);
  } else {
    draw_sprite(target, cursor, x, y);
  }
}

void drawMenuBackground() {
  if (BITMAP* background = resources::systemImages.menuBackground)
    blit(background, render::bitmaps.playField, 0, 0, 0, 0, render::kPlayFieldWidth,
         render::kPlayFieldHeight);
}

void refreshMenuPalette(int period) {
  if (render::displayState.exclusive == 1 && shell::clock.logicTickCounter % period == 0)
    render::applyGamePalette();
}

bool handleF1() {
  if (!key[KEY_F1]) return false;
  settings::options.screenMode = render::screenModeNumber(render::ScreenMode::full800);
  render::setDisplayMode(render::FallbackPolicy::fallBack,
                         render::screenModeNumber(render::ScreenMode::full800));
  if (!platform::headless()) {
    while (key[KEY_F1]) waitPass();
  }
  return true;
}

void waitForMouseRelease() {
  if (platform::headless()) return;
  while (mouse_b & 1) waitPass();
}

void startMenuMusic() { audio::startMusic(progress.endingSeenFlag ? "mod/menu2.xm" : "mod/menu.xm"); }

void quitFromMenu() {
  playConfirmSound();
  audio::stopMusic();
  render::closingWipe(kClosingWipeStep);
  shell::shutDown();
}

void readMenuControls(void (*read)()) {
  // The mouse method reads nothing, which would leave stale controls: menus
  // read the keyboard instead.
  const int method = settings::options.controlMethod;
  if (settings::currentControlMethod() == settings::ControlMethod::mouse)
    settings::setControlMethod(settings::ControlMethod::keyboard);
  read();
  settings::options.controlMethod = method;  // the raw number back, whatever it was
}

void menuService() {
  shell::clock.tickParity = 0;
  readMenuControls();
  render::takeScreenshot();
  if (shell::loopFlags.quitRequested) quitFromMenu();
}

void finishMenuLoop() { loopFinished = true; }
bool menuLoopFinished() { return loopFinished; }

void runMenuLoop(void (*step)(), void (*draw)()) {
  waitForRelease();
  shell::resetTickCounters();
  loopFinished = false;
  const MenuScreen outer = menuScreen;
  menuScreen = {step, draw};
  // A headless pass runs one tick. A menu's count never drops below zero (its
  // ticks take theirs off only while pending; its waits and resets set zero).
  static constexpr shell::TickLoop kMenuLoop = {menuTick, menuLoopLeft, menuDraw, nullptr,
                                                shell::SwitchIn::redraws};
  shell::runTickLoop(kMenuLoop);
  menuScreen = outer;
}

}  // namespace frontend
