// Storage of sprite slots and player images, and the identifier-to-slot look-up.
#include "resources/sprites.h"

#include <allegro.h>

namespace resources {

BITMAP* sprites[kMaxSprites];
BITMAP* brightenedSprites[kMaxSprites];
BITMAP* rotatedSprites[kRotatedSpriteSlots][kRotationSteps];
int spriteIds[kMaxSprites] = {};
int globalSpriteCount = 0;
BITMAP* playerImages[kMaxPlayerImages];

namespace {
bool imageSize(BITMAP* const* slots, int count, int slot, int* width, int* height) {
  if (slot < 0 || slot >= count || !slots[slot]) return false;
  *width = slots[slot]->w;
  *height = slots[slot]->h;
  return true;
}
}  // namespace

int spriteSlotOf(int identifier) {
  for (int slot = 0; slot < kMaxSprites; ++slot) {
    if (spriteIds[slot] == identifier) return slot;
  }
  return 0;
}

bool spriteSize(int slot, int* width, int* height) {
  return imageSize(sprites, kMaxSprites, slot, width, height);
}

bool playerImageSize(int slot, int* width, int* height) {
  return imageSize(playerImages, kMaxPlayerImages, slot, width, height);
}

}  // namespace resources
