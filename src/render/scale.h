// Doubling a bitmap with the filtered looks of the doubled screen modes.
#pragma once

struct BITMAP;

namespace render {

// Doubles source into destination (exactly twice its size) with look 0
// (horizontal interpolation, darkened odd rows), 1 (vertical interpolation,
// darkened odd columns) or 3 (smooth); any other look behaves as 0. Needs the
// average and darken tables.
void scaleByTwo(BITMAP* source, BITMAP* destination, int look);

}  // namespace render
