// What every menu screen shares: the menu loop, menu service, the pointer, the wait operations, menu music.
#pragma once

#include "input/controls.h"

struct BITMAP;

namespace frontend {

constexpr int kPointerHotSpot = 15;
constexpr int kWaitPollMs = 16;
constexpr int kClosingWipeStep = 6;
constexpr int kStatusTicks = 128;  // how long a status line of the options and extras screens stays

// The menu pointer in screen coordinates, computed by computePointer().
struct Pointer {
  int x;
  int y;
};
extern Pointer pointer;

// What the player has reached: the ending seen in this run of the program (the menus play the second
// tune; set by ending.cpp), the extra stage played in this game (set by stage_tally.cpp, cleared by
// runs.cpp at a new game and by kivreplay).
struct Progress {
  int endingSeenFlag;
  int extraStagePlayedFlag;
};
extern Progress progress;

// Runs a screen: wait for release, discard pending ticks, then per pending
// tick step() (which starts with menuService()), per redraw draw() and
// present. Returns when a screen change is requested or the step called
// finishMenuLoop() (the blocking screens that return to their caller).
void runMenuLoop(void (*step)(), void (*draw)());
void finishMenuLoop();
bool menuLoopFinished();

// The per-tick service of every menu: controls, F12, the close button.
void menuService();
// The controls as menus read them: the mouse method reads the keyboard.
// read is input::readControls or input::readControlsPlainly.
void readMenuControls(void (*read)() = input::readControls);

void computePointer();
void placePointer(int x, int y);
// placePointer with play-field coordinates (the field offset added).
void placeFieldPointer(int x, int y);
// The pointer in play-field coordinates.
int pointerFieldX();
int pointerFieldY();
// The screens' hit tests: v in [low, high], and v in (low, high).
inline bool inside(int v, int low, int high) { return low <= v && v <= high; }
inline bool strictlyInside(int v, int low, int high) { return low < v && v < high; }

// The control state and the mouse as the menus test them.
bool controlHeld(int control);
bool mouseButton1();
bool mouseButton2();

// The two user-interface sounds at the sound volume, centred.
void playMoveSound();
void playConfirmSound();

// The pointer image at the pointer: masked (title) or through trans 128.
void drawPointer(BITMAP* target, bool translucent);
// png/system/menu01bg.png over the whole play-field.
void drawMenuBackground();
// The exclusive display loses its palette to nobody else: sent again every period ticks.
void refreshMenuPalette(int period);

// F1 on the title and options screens: screen mode 0 with fallback, then wait
// until F1 is released. True when it acted.
bool handleF1();

void waitForRelease();
void waitForDirectionRelease();
void waitForAnyKey();
void waitForMouseRelease();
int readKeyPress();
int readJoystickPress();

void startMenuMusic();

// Plays the confirm sound, stops the music, closes the field and shuts down.
[[noreturn]] void quitFromMenu();

}  // namespace frontend
