// Storage of sprite slots and player images, and the identifier-to-slot look-up.
#include "resources/sprites.h"

#include <allegro.h>

namespace resources {

// Holds the sprite and player image slots in one zeroed global and answers look-ups on it; both
// size queries share one range and null check.
SpriteSlots sprites = {};

namespace {
bool imageSize(BITMAP* const* slots, int count, int slot, int* width, int* height) {
  // On false, width and height stay unwritten.
  if (slot < 0 || slot >= count || !slots[slot]) return false;
  *width = slots[slot]->w;
  *height = slots[slot]->h;
  return true;
}
}  // namespace

int spriteSlotOf(int identifier) {
  for (int slot = 0; slot < kMaxSprites; ++slot) {
    if (sprites.ids[slot] == identifier) return slot;
  }
  // Slot 0 can also be a true match, so the result alone does not reveal a miss.
  return 0;
}

bool spriteSize(int slot, int* width, int* height) {
  return imageSize(sprites.images, kMaxSprites, slot, width, height);
}

bool playerImageSize(int slot, int* width, int* height) {
  return imageSize(sprites.playerImages, kMaxPlayerImages, slot, width, height);
}

}  // namespace resources
