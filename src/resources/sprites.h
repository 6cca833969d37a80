// The sprite slots, their identifier map and the player image slots.
#pragma once

struct BITMAP;

namespace resources {

constexpr int kMaxSprites = 512;
constexpr int kRotatedSpriteSlots = 256;  // slots that can hold rotated copies
constexpr int kRotationSteps = 16;
constexpr int kMaxPlayerImages = 64;
constexpr int kFreeSpriteId = -1;

extern BITMAP* sprites[kMaxSprites];
extern BITMAP* brightenedSprites[kMaxSprites];
extern BITMAP* rotatedSprites[kRotatedSpriteSlots][kRotationSteps];
extern int spriteIds[kMaxSprites];
extern int globalSpriteCount;
extern BITMAP* playerImages[kMaxPlayerImages];

// The slot holding a sprite identifier (first match), 0 when none does.
int spriteSlotOf(int identifier);
bool spriteSize(int slot, int* width, int* height);
bool playerImageSize(int slot, int* width, int* height);

}  // namespace resources
