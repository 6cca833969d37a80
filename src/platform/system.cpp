// Message box, process exit and headless switch behind hooks that tests can replace.
#include "platform/system.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "platform/scaled_screen.h"

namespace platform {
namespace {
MessageHook messageHook = nullptr;
ExitHook exitHook = nullptr;
bool headlessMode = false;
}  // namespace

void setMessageHook(MessageHook hook) { messageHook = hook; }
void setExitHook(ExitHook hook) { exitHook = hook; }
bool headless() { return headlessMode; }
void setHeadless(bool on) { headlessMode = on; }

void messageBox(const char* text) {
  if (messageHook) {
    messageHook(text);
    return;
  }
  if (const char* log = std::getenv("KIV_MESSAGE_LOG")) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fputs(text, f);
      std::fclose(f);
    }
    return;
  }
  if (headlessMode || system_driver == nullptr) {
    std::fputs(text, stderr);
    return;
  }
  allegro_message("%s", text);
}

void exitProcess(int code) {
  if (exitHook) exitHook(code);
  std::exit(code);
}

}  // namespace platform

namespace platform {

void closeDisplay() {
  removeScaledScreen();
  if (gfx_driver != nullptr) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

void removeInputDrivers() {
  if (system_driver == nullptr) return;
  remove_keyboard();
  remove_mouse();
  remove_joystick();
}

void shutDownAllegro() {
  // Headless runs (tests, tools) keep Allegro for the rest of the process;
  // its atexit handler shuts it down at the end.
  if (headlessMode) return;
  if (system_driver != nullptr) allegro_exit();
}

}  // namespace platform
