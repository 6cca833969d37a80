// The sprite and tile catalogues: rows of the catalogue files loaded into slots with their effects.
#pragma once

#include <allegro.h>

namespace resources {

constexpr int kMaxTiles = 128;
constexpr int kNoTileAnimation = 93;
constexpr int kSolidTileImage = 92;
constexpr int kMaxCatalogueName = 31;

// One tile record of the current level.
struct TileRecord {
  int ownIndex;
  int next;
  int duration;
  int currentImage;
  int counter;
  int currentDuration;
  int currentNext;
  int tileFlag;
};

// The current level's tiles: images loaded by loadTileCatalogue, records animated by the level
// (levels/tile_animation.cpp).
struct TileSlots {
  RLE_SPRITE* images[kMaxTiles];
  TileRecord records[kMaxTiles];
};
extern TileSlots tiles;

// The colour tables sprite effects and tile rules draw through; the colour
// table builder fills them. A missing table skips its effect.
struct EffectTables {
  COLOR_MAP* bright175;
  COLOR_MAP* bright110;
  COLOR_MAP* bright135;
  const unsigned char* redTone;  // 256 entries
  const unsigned char* darken;   // 256 entries
};
extern EffectTables effectTables;

// The course position while a catalogue loads: the special-image rules of
// two stages and the red tiles of another are keyed by it. Set by the level loader
// (levels/level_loader.cpp).
extern int imageCoursePosition;

// Empties all sprite slots, copies and identifiers, every tile and the tile
// animation fields.
void emptySpriteCatalogue();
void emptyTiles();

// Loads the rows of a sprite catalogue into consecutive slots from
// startSlot. Fatal error 27 past slot 511, archive error 201 for an image
// that does not decode, fatal error 23 for a duplicate identifier.
void loadSpriteCatalogue(const char* path, int startSlot);

// Number of non-empty sprite slots.
int countSprites();

// Loads the tile rows into tiles 0, 1, 2, ... as RLE sprites.
void loadTileCatalogue(const char* path);

// Destroys every sprite, copy, tile and player image (shut down).
void releaseCatalogues();

// Sprite effects, exposed for tests.
void applySpriteEffect(int slot, int effect);
void recolour(BITMAP* bitmap, const int (*pairs)[2], int count);

}  // namespace resources
