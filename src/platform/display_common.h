// What the two sides of the display seam share beyond the public calls: the library's card for a driver
// request and the graphics mode hook tests set.
#pragma once

#include "platform/display.h"

namespace platform {

// The library's autodetecting card for a full-screen, windowed or automatic request.
int cardFor(DisplayDriver driver);

// The hook setGraphicsModeHook installed, or null.
GraphicsModeHook graphicsModeHook();

}  // namespace platform
