// Allegro's own pivoted, scaled sprite drawing, kept as the reference the rotated modes' quarter turn is
// checked against. Its header code shifts negative values left (fixed-point conversions), which the
// sanitizer build reports, so this one file is built without that check.
#pragma once

#include <allegro.h>

namespace testenv {

// Draws picture turned by turn (256ths of a full turn) and scaled by scale about its centre, which lands on
// (x, y) of target.
void libraryPivotScaled(BITMAP* target, BITMAP* picture, int x, int y, int turn, int scale);

}  // namespace testenv
