// The mode's own picture on a bigger 32-bit window or full screen: the 8-bit screen the game draws on is a
// memory bitmap of the mode's size, shown scaled by an integer and centred on black.
#pragma once

#include <cstdint>

#include "platform/screen_layout.h"

struct BITMAP;

namespace platform {

constexpr int kPaletteEntries = 256;

// Draws every pixel of the 8-bit picture as a scale x scale block of its
// colour into the 32-bit target at (left, top). The target must hold the
// whole scaled picture there.
void scalePicture(BITMAP* picture, const uint32_t colours[kPaletteEntries], int scale, BITMAP* target,
                  int left, int top);

// The 32-bit pixel of a 6-bit palette entry, as the library shows an 8-bit
// window's colour.
uint32_t windowColour(int r, int g, int b);

// Puts an 8-bit screen of the mode's size in place of the library's screen,
// which must be the 32-bit one just set with the layout's size. False (and
// nothing changed) when the memory bitmap cannot be made.
bool installScaledScreen(int modeWidth, int modeHeight, const ScreenLayout& layout);
// Gives the library its own screen back; always before the mode changes.
void removeScaledScreen();
bool scaledScreenActive();
// The layout in use (scale 1 at (0, 0) without a scaled screen).
ScreenLayout scaledScreenLayout();

// Shows the mode's screen on the window, scaled.
void showScaledScreen();

// The mouse in the mode's screen coordinates, and placing it there.
int mouseScreenX();
int mouseScreenY();
void placeMouse(int x, int y);

}  // namespace platform
