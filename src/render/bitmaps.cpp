// Creating and releasing the play-field, work, letter and sidebar bitmaps.
#include "render/bitmaps.h"

#include <allegro.h>

namespace render {

// Every pointer starts null, which createBitmaps reads as still to be made.
Bitmaps bitmaps = {};

namespace {

constexpr int kDepth = 8;

struct BitmapSlot {
  BITMAP** bitmap;
  int width;
  int height;
};

// Start-up creates them in this order.
const BitmapSlot kSlots[] = {
    {&bitmaps.playField, kPlayFieldWidth, kPlayFieldHeight},
    {&bitmaps.work, kPlayFieldWidth, kPlayFieldHeight},
    {&bitmaps.letter, kLetterBitmapWidth, kLetterBitmapHeight},
    {&bitmaps.scaledPlayField, 2 * kPlayFieldWidth, 2 * kPlayFieldHeight},
    {&bitmaps.sidebar, kSidebarWidth, kSidebarHeight},
    {&bitmaps.scaledSidebar, 2 * kSidebarWidth, 2 * kSidebarHeight},
};

}  // namespace

void createBitmaps() {
  for (const BitmapSlot& slot : kSlots) {
    // A repeated call keeps existing bitmaps and their pixels, and retries those whose creation
    // failed.
    if (*slot.bitmap) continue;
    *slot.bitmap = create_bitmap_ex(kDepth, slot.width, slot.height);
    if (*slot.bitmap) clear_to_color(*slot.bitmap, 0);
  }
}

// Pointers are nulled after destruction, so releasing twice does no harm and createBitmaps can
// start afresh. The font and sidebar images are not in the list and stay.
void releaseBitmaps() {
  for (const BitmapSlot& slot : kSlots) {
    if (*slot.bitmap) destroy_bitmap(*slot.bitmap);
    *slot.bitmap = nullptr;
  }
}

}  // namespace render
