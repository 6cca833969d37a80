// Graphics mode, window title and icon, and the display callbacks, on Allegro's Windows drivers.
#include "platform/display.h"

#include <allegro.h>

#include "platform/display_common.h"
// After allegro.h: the game window the library manages, for its icon.
#include <winalleg.h>

#include "platform/system.h"

namespace platform {
namespace {

constexpr int kColourDepth = 8;
// The game's icon in its own executable's resources.
constexpr int kIconResource = 101;

}  // namespace

// The Windows edition keeps the library's own window and full-screen modes at their sizes (the registry
// tools exist for those full screens): a window scale is not applied here.
void setRequestedWindowScale(int) {}

int setGraphicsMode(DisplayDriver driver, int width, int height) {
  set_color_depth(kColourDepth);
  if (GraphicsModeHook hook = graphicsModeHook()) return hook(driver, width, height);
  if (headless() || system_driver == nullptr) return -1;
  return set_gfx_mode(cardFor(driver), width, height, 0, 0) == 0 ? 0 : -1;
}

// Windows takes the icon from the executable's resources, not from the archive's image.
void setWindowIcon(BITMAP*, const RGB*) {
  if (system_driver == nullptr || headless()) return;
  HWND window = win_get_window();
  HICON icon = LoadIcon(GetModuleHandle(nullptr), MAKEINTRESOURCE(kIconResource));
  if (!window || !icon) return;
  SendMessage(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessage(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace platform
