// X11 calls of our own on the library's display and windows: class hint, _NET_WM_ICON, _NET_WORKAREA,
// _NET_WM_STATE and putting drawn rows on the window.
#include "platform/x11_desktop.h"

#include <allegro.h>

#if defined(ALLEGRO_WITH_XWINDOWS)
// After allegro.h: the library's X11 display and windows.
#include <X11/Xatom.h>
#include <xalleg.h>

namespace platform {
namespace x11 {

namespace {

constexpr long kWorkAreaFields = 4;  // x, y, width, height per desktop
constexpr long kStateAdd = 1;        // _NET_WM_STATE_ADD
constexpr long kSourceApplication = 1;

Atom atom(const char* name) { return XInternAtom(_xwin.display, name, False); }

Window rootWindow() { return XDefaultRootWindow(_xwin.display); }

// A CARDINAL property of the root window as longs; the caller frees it with XFree.
// The most 32-bit values read from one root window property (a work area per desktop, four values each).
constexpr long kMaxRootCardinals = 1024;

unsigned long* rootCardinals(const char* name, unsigned long& count) {
  Atom type = None;
  int format = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  count = 0;
  if (XGetWindowProperty(_xwin.display, rootWindow(), atom(name), 0, kMaxRootCardinals, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) != Success)
    return nullptr;
  if (type != XA_CARDINAL || format != 32) {
    if (data) XFree(data);
    count = 0;
    return nullptr;
  }
  return reinterpret_cast<unsigned long*>(data);
}

}  // namespace

bool available() {
  return system_driver != nullptr && system_driver->id == SYSTEM_XWINDOWS && _xwin.display != nullptr;
}

void nameWindow(const char* name, const char* windowClass) {
  if (!available()) return;
  xwin_set_window_name(name, windowClass);
  XLOCK();
  if (_xwin.wm_window != None) {
    XClassHint hint;
    hint.res_name = _xwin.application_name;
    hint.res_class = _xwin.application_class;
    XSetClassHint(_xwin.display, _xwin.wm_window, &hint);
  }
  XUNLOCK();
}

bool desktopSize(int& width, int& height) {
  if (!available()) return false;
  XLOCK();
  width = DisplayWidth(_xwin.display, _xwin.screen);
  height = DisplayHeight(_xwin.display, _xwin.screen);
  XUNLOCK();
  return width > 0 && height > 0;
}

bool workArea(int& width, int& height) {
  if (!desktopSize(width, height)) return false;
  XLOCK();
  unsigned long desktops = 0;
  unsigned long current = 0;
  unsigned long count = 0;
  if (unsigned long* value = rootCardinals("_NET_CURRENT_DESKTOP", count)) {
    if (count >= 1) current = value[0];
    XFree(value);
  }
  if (unsigned long* area = rootCardinals("_NET_WORKAREA", desktops)) {
    const unsigned long at = current * kWorkAreaFields;
    if (at + kWorkAreaFields <= desktops && area[at + 2] > 0 && area[at + 3] > 0) {
      width = static_cast<int>(area[at + 2]);
      height = static_cast<int>(area[at + 3]);
    }
    XFree(area);
  }
  XUNLOCK();
  return true;
}

void setFullScreenState(bool on) {
  if (!available()) return;
  XLOCK();
  if (_xwin.wm_window != None) {
    Atom state = atom("_NET_WM_STATE");
    if (on) {
      Atom full = atom("_NET_WM_STATE_FULLSCREEN");
      XChangeProperty(_xwin.display, _xwin.wm_window, state, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(&full), 1);
    } else {
      XDeleteProperty(_xwin.display, _xwin.wm_window, state);
    }
  }
  XUNLOCK();
}

void requestFullScreenNow() {
  if (!available()) return;
  XLOCK();
  if (_xwin.wm_window != None) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = _xwin.wm_window;
    event.xclient.message_type = atom("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = kStateAdd;
    event.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN"));
    event.xclient.data.l[3] = kSourceApplication;
    XSendEvent(_xwin.display, rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(_xwin.display);
  }
  XUNLOCK();
}

void setIconProperty(const unsigned long* data, int count) {
  if (!available() || count <= 0) return;
  XLOCK();
  if (_xwin.wm_window != None) {
    XChangeProperty(_xwin.display, _xwin.wm_window, atom("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), count);
    XFlush(_xwin.display);
  }
  XUNLOCK();
}

void pushScreenRect(int x, int y, int width, int height) {
  if (!available() || width <= 0 || height <= 0) return;
  XLOCK();
  // Without matching pixel formats the library keeps its own copy of the
  // screen and converts it into the window's image first.
  if (_xwin.screen_to_buffer) (*_xwin.screen_to_buffer)(x, y, width, height);
  if (_xwin_window_redrawer) (*_xwin_window_redrawer)(x, y, width, height);
  XFlush(_xwin.display);
  XUNLOCK();
}

}  // namespace x11
}  // namespace platform

#else
// A library without X11 (the Windows build): no desktop of ours to ask, nothing to set.
namespace platform {
namespace x11 {
bool available() { return false; }
void nameWindow(const char*, const char*) {}
bool desktopSize(int&, int&) { return false; }
bool workArea(int&, int&) { return false; }
void setFullScreenState(bool) {}
void requestFullScreenNow() {}
void setIconProperty(const unsigned long*, int) {}
void pushScreenRect(int, int, int, int) {}
}  // namespace x11
}  // namespace platform
#endif
