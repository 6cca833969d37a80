// The thin seam to the display: graphics mode, window title, class and icon, display callbacks.
#pragma once

struct BITMAP;
struct RGB;

namespace platform {

enum class DisplayDriver { fullScreen, windowed, automatic };

// Sets an 8-bit graphics mode with no virtual screen; 0 on success, -1 when
// refused. The window class is our own before the window first shows. On
// X11 the mode's screen is shown on a 32-bit window, scaled: a window mode by
// the requested window scale (the largest that fits the work area when it
// does not fit or none was chosen), a full-screen mode on a window of the
// desktop's size in the window manager's full-screen state, the picture
// scaled by the largest integer that fits and centred on black. The X
// server's own mode is never changed.
int setGraphicsMode(DisplayDriver driver, int width, int height);

// The window scale asked for (kAutomaticScale: the largest that fits).
void setRequestedWindowScale(int scale);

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

// Makes an image with its palette the window's icon (index 0 transparent),
// as the icon hint and as _NET_WM_ICON. Skipped where the platform has no
// window icon.
void setWindowIcon(BITMAP* image, const RGB* palette);

// Tests replace the graphics mode call: the hook decides success and puts a
// memory bitmap in place of the screen.
using GraphicsModeHook = int (*)(DisplayDriver driver, int width, int height);
void setGraphicsModeHook(GraphicsModeHook hook);

}  // namespace platform
