// The seam between the game and the process: message boxes, process exit and the headless switch.
#pragma once

namespace platform {

// Shows a message box with the text. Tests and the headless tools install a
// hook that captures the text instead; with the environment variable
// KIV_MESSAGE_LOG set, the text is appended to that file and no box is shown,
// so a test driving the real program can read what it said.
void messageBox(const char* text);

// Ends the process. Tests install a hook that throws instead, so a fatal error
// can be observed without losing the test process.
[[noreturn]] void exitProcess(int code);

using MessageHook = void (*)(const char* text);
using ExitHook = void (*)(int code);  // must not return
void setMessageHook(MessageHook hook);
void setExitHook(ExitHook hook);

// Headless: Allegro runs with SYSTEM_NONE, no window, no sound, and the caller
// drives the ticks (tests, kivreplay, benchmarks).
bool headless();
void setHeadless(bool on);

}  // namespace platform

namespace platform {

// Switches Allegro to text mode when a display is open (the window closes).
void closeDisplay();
// Removes the keyboard, mouse and joystick drivers when installed.
void removeInputDrivers();
// Shuts Allegro down when it was started.
void shutDownAllegro();

}  // namespace platform
