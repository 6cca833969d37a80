// The sprite slots, their identifier map and the player image slots.
#pragma once

struct BITMAP;

namespace resources {

constexpr int kMaxSprites = 512;
constexpr int kRotatedSpriteSlots = 256;  // slots that can hold rotated copies
constexpr int kRotationSteps = 16;
constexpr int kMaxPlayerImages = 64;
constexpr int kFreeSpriteId = -1;

// The sprite slots with their copies and identifiers, and the player image slots. Filled by the
// catalogues (catalogues.cpp) and the system images (system_images.cpp); the level loader
// (levels/level_loader.cpp) empties the level's slots, start-up (shell/startup.cpp) sets the global count.
struct SpriteSlots {
  BITMAP* images[kMaxSprites];
  BITMAP* brightened[kMaxSprites];  // the bright effects' copies
  BITMAP* rotated[kRotatedSpriteSlots][kRotationSteps];
  int ids[kMaxSprites];  // kFreeSpriteId when the slot is free
  int globalCount;       // slots below it are kept from level to level
  BITMAP* playerImages[kMaxPlayerImages];
};
extern SpriteSlots sprites;

// The slot holding a sprite identifier (first match), 0 when none does.
int spriteSlotOf(int identifier);
bool spriteSize(int slot, int* width, int* height);
bool playerImageSize(int slot, int* width, int* height);

}  // namespace resources
