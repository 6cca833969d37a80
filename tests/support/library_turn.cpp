/*
 * Hands Allegro the picture's centre as pivot, with turn and scale converted to fixed point.
 */
#include "support/library_turn.h"

namespace testenv {

void libraryPivotScaled(BITMAP* target, BITMAP* picture, int x, int y, int turn, int scale) {
  pivot_scaled_sprite(target, picture, x, y, picture->w / 2, picture->h / 2, itofix(turn), itofix(scale));
}

}  // namespace testenv
