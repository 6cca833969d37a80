// The thin seam to the display: graphics mode, window title, class and icon, display callbacks.
#pragma once

struct BITMAP;
struct RGB;

namespace platform {

enum class DisplayDriver { fullScreen, windowed, automatic };

// Sets an 8-bit graphics mode with no virtual screen; 0 on success, -1 when
// refused. The window class is our own before the mode is set.
int setGraphicsMode(DisplayDriver driver, int width, int height);

// Size of the active screen, 0 when there is none.
int displayWidth();
int displayHeight();
// Name of the active graphics driver, "" when there is none.
const char* displayDriverName();
// The library's text for the last failure.
const char* displayError();

void setWindowTitle(const char* title);

// Keeps running while switched away; the two callbacks run on the library's
// own thread and must only set flags.
void installDisplayCallbacks(void (*switchIn)(), void (*closeButton)());

// Makes an image with its palette the window's icon (index 0 transparent).
// Skipped where the platform has no window icon.
void setWindowIcon(BITMAP* image, const RGB* palette);

// Tests replace the graphics mode call: the hook decides success and puts a
// memory bitmap in place of the screen.
using GraphicsModeHook = int (*)(DisplayDriver driver, int width, int height);
void setGraphicsModeHook(GraphicsModeHook hook);

}  // namespace platform
