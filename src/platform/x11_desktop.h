// Our own small X11 layer under the library's window: class, icon property, work area, full-screen state,
// and pushing changed screen rows to the window.
#pragma once

namespace platform {
namespace x11 {

// The library runs on X11 with its display open.
bool available();

// WM_CLASS of the top-level window (before it is first mapped, so window
// managers and docks see it from the start).
void nameWindow(const char* name, const char* windowClass);

// The desktop's size (the root window).
bool desktopSize(int& width, int& height);
// The current desktop's work area (_NET_WORKAREA), or the desktop's size
// without a window manager that publishes one.
bool workArea(int& width, int& height);

// Asks for (or drops) the window manager's full-screen state: set on the
// unmapped window before the mode is set, and requested again once mapped.
void setFullScreenState(bool on);
void requestFullScreenNow();

// _NET_WM_ICON: one or more images, each width, height and width x height
// ARGB pixels.
void setIconProperty(const unsigned long* data, int count);

// Shows the rectangle of the screen bitmap in the window (after drawing into
// its rows directly).
void pushScreenRect(int x, int y, int width, int height);

}  // namespace x11
}  // namespace platform
