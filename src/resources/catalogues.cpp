// Sprite and tile catalogues: catalogue rows, sprite effects, the special images, brightened and rotated copies.
#include "resources/catalogues.h"

#include <allegro.h>

#include <climits>
#include <cstdint>
#include <cstdio>

#include "resources/archive.h"
#include "resources/definitions.h"
#include "resources/fields.h"
#include "resources/png.h"
#include "resources/sprites.h"
#include "shell/errors.h"

namespace resources {

// Turns catalogue text into pictures held in slots. For each row the sprite loader decodes the
// named image, applies the stage rules keyed by imageCoursePosition, then the row's effect, which
// edits the picture in place or builds copies beside it; duplicate identifiers are looked for
// after the last row. The tile loader works alike but keeps run-length sprites and a record for
// each row. Position, effect tables and palette are shared state: the first two must be set before
// a load, and decoding a palette image replaces sharedPalette.
TileSlots tiles;
EffectTables effectTables = {nullptr, nullptr, nullptr, nullptr, nullptr};
int imageCoursePosition = 0;

namespace {

constexpr int kRotationStepAngle = 16;  // 256ths of a turn between rotated copies
constexpr int kNameBufferSize = 256;
constexpr int kTransparent = 0;

// Recolour rules of the sprite effects (palette index -> palette index).
constexpr int kEffect5[][2] = {{4, 2}, {12, 10}, {40, 48}, {112, 120}, {252, 254}};
constexpr int kEffect6[][2] = {{15, 56}, {102, 56}};
constexpr int kEffect7[][2] = {{5, 1}, {13, 9}, {15, 102}, {35, 55}, {60, 56}};
constexpr int kEffect9[][2] = {{1, 126}, {9, 79}, {56, 79}, {54, 34}, {100, 81}};

namespace effect {
constexpr int bright175 = 1;
constexpr int recolour = 2;
constexpr int rotated = 3;
constexpr int recolourRotated = 4;
constexpr int recolourWarm = 5;
constexpr int recolourOutline = 6;
constexpr int recolourCool = 7;
constexpr int recolourDark = 9;
constexpr int desaturate = 14;
constexpr int bright110 = 20;
constexpr int bright135 = 21;
}  // namespace effect

// The special images: stage pictures with a fixed size at fixed course positions.
constexpr int kRecolourStagePosition = 6, kRecolourStageWidth = 368, kRecolourStageHeight = 198;
constexpr int kBorderStagePosition = 1, kBorderStageWidth = 210, kBorderStageHeight = 190;
constexpr int kLightGreyMinimum = 31;
constexpr int kRedTilePosition = 5, kRedTileSize = 160;
constexpr int kBorderMark = 255;

template <size_t N>
void recolourWith(BITMAP* bitmap, const int (&pairs)[N][2]) {
  recolour(bitmap, pairs, static_cast<int>(N));
}

// Returns a separate bitmap of the same size, or null when the table is not set or the copy cannot
// be created.
BITMAP* brightenedCopy(BITMAP* sprite, COLOR_MAP* table) {
  if (!table) return nullptr;
  BITMAP* copy = create_bitmap_ex(8, sprite->w, sprite->h);
  if (!copy) return nullptr;
  clear_to_color(copy, kTransparent);
  // color_map is Allegro's global table for translucent drawing, so it is swapped for this one
  // call and then put back.
  COLOR_MAP* previous = color_map;
  color_map = table;
  draw_trans_sprite(copy, sprite, 0, 0);
  color_map = previous;
  // The table may have given transparent pixels a colour, so they are reset to keep the copy's
  // outline equal to the sprite's.
  for (int y = 0; y < sprite->h; ++y) {
    for (int x = 0; x < sprite->w; ++x) {
      if (sprite->line[y][x] == kTransparent) copy->line[y][x] = kTransparent;
    }
  }
  return copy;
}

// Allegro sizes a bitmap's pixels, and a run-length sprite (at most two bytes
// a pixel and one a row), in an int: a copy that would not fit is not made.
bool fitsAllegroSize(int64_t bytes) { return bytes < INT_MAX; }

void makeRotatedCopies(int slot) {
  BITMAP* sprite = sprites.images[slot];
  if (slot >= kRotatedSpriteSlots) return;
  int w = sprite->w, h = sprite->h;
  if (!fitsAllegroSize(static_cast<int64_t>(w + w / 4) * (h + h / 4))) return;
  for (int i = 0; i < kRotationSteps; ++i) {
    // The canvas is a quarter larger each way and the sprite starts an eighth in, which centres
    // it: a 40 by 40 sprite gets a 50 by 50 copy and is drawn at 5, 5.
    BITMAP* copy = create_bitmap_ex(8, w + w / 4, h + h / 4);
    if (!copy) continue;
    clear_to_color(copy, kTransparent);
    // Allegro divides a turn into 256 steps, so copy 4 is turned by 64, a quarter turn.
    rotate_sprite(copy, sprite, w / 8, h / 8, itofix(i * kRotationStepAngle));
    sprites.rotated[slot][i] = copy;
  }
}

// Effect 14: each opaque pixel moves to the colour closest to (g', g', b)
// with g' = (r + g) / 4 in the game palette.
void desaturate(BITMAP* bitmap) {
  // This is the palette currently set in Allegro, not sharedPalette, so the game palette must be
  // active while the catalogue loads.
  PALETTE palette;
  get_palette(palette);
  for (int y = 0; y < bitmap->h; ++y) {
    for (int x = 0; x < bitmap->w; ++x) {
      int p = bitmap->line[y][x];
      if (p == kTransparent) continue;
      // With r 40 and g 20 this gives 15, and the pixel takes the colour nearest to 15, 15, b.
      int g = (palette[p].r + palette[p].g) / 4;
      bitmap->line[y][x] = static_cast<unsigned char>(bestfit_color(palette, g, g, palette[p].b));
    }
  }
}

// Looks the pixel up in sharedPalette, so it must run before another image is decoded.
bool isLightGrey(int p) {
  const RGB& c = sharedPalette[p];
  return c.r == c.g && c.g == c.b && c.r >= kLightGreyMinimum;
}

// Light grey pixels on the edge of the opaque area become transparent.
void clearLightBorder(BITMAP* b) {
  // The outermost rows and columns are left out so that the four neighbour reads stay inside the
  // bitmap. The limits are constants, so the caller must check the size first.
  const int lastRow = kBorderStageHeight - 2, lastColumn = kBorderStageWidth - 2;
  for (int y = 1; y <= lastRow; ++y) {
    for (int x = 1; x <= lastColumn; ++x) {
      int p = b->line[y][x];
      if (p == kTransparent || !isLightGrey(p)) continue;
      // Edge pixels are only marked in this pass. Clearing them at once would make the next grey
      // pixel an edge too, and one scan would eat the whole grey area.
      if (b->line[y][x - 1] == 0 || b->line[y][x + 1] == 0 || b->line[y - 1][x] == 0 || b->line[y + 1][x] == 0)
        b->line[y][x] = kBorderMark;
    }
  }
  for (int y = 1; y <= lastRow; ++y) {
    for (int x = 1; x <= lastColumn; ++x) {
      if (b->line[y][x] == kBorderMark) b->line[y][x] = kTransparent;
    }
  }
}

void applySpecialImages(BITMAP* b) {
  // The rules below treat a pixel as one byte, and each needs an exact match of position and size,
  // so other sprites of the same stage keep their colours.
  if (bitmap_color_depth(b) != 8) return;
  if (imageCoursePosition == kRecolourStagePosition && b->w == kRecolourStageWidth &&
      b->h == kRecolourStageHeight) {
    const int pairs[][2] = {{217, 40}};
    recolourWith(b, pairs);
  }
  if (imageCoursePosition == kBorderStagePosition && b->w == kBorderStageWidth && b->h == kBorderStageHeight)
    clearLightBorder(b);
}

// Every pixel p becomes darken[redTone[p]].
void redTone(BITMAP* b) {
  // The lookups are chained, so with either table missing the tile keeps its colours.
  if (!effectTables.redTone || !effectTables.darken) return;
  for (int y = 0; y < b->h; ++y) {
    for (int x = 0; x < b->w; ++x) b->line[y][x] = effectTables.darken[effectTables.redTone[b->line[y][x]]];
  }
}

void destroyBitmap(BITMAP*& bitmap) {
  if (bitmap) destroy_bitmap(bitmap);
  bitmap = nullptr;
}

// Compares each used slot with all later ones, so catalogues loaded at different start slots must
// not share an identifier either.
void checkDuplicateIdentifiers() {
  for (int a = 0; a < kMaxSprites; ++a) {
    if (sprites.ids[a] == kFreeSpriteId) continue;
    for (int b = a + 1; b < kMaxSprites; ++b) {
      if (sprites.ids[b] == sprites.ids[a]) shell::fatalError(shell::fatal::duplicateSprite, sprites.ids[a]);
    }
  }
}

// Reads "[" id effect name "]"; false at the end of the file.
bool readSpriteRow(FILE* file, int& id, int& effectNumber, char* name) {
  if (!skipToItemStart(file)) return false;
  // A row such as "[012 005 tree]" gives identifier 12, effect 5 and the name "tree"; each number
  // also consumes the character after it.
  id = readThreeDigitField(file);
  effectNumber = readThreeDigitField(file);
  readNameUntilBracket(file, name, kNameBufferSize);
  return true;
}

}  // namespace

void recolour(BITMAP* bitmap, const int (*pairs)[2], int count) {
  for (int y = 0; y < bitmap->h; ++y) {
    for (int x = 0; x < bitmap->w; ++x) {
      int p = bitmap->line[y][x];
      for (int i = 0; i < count; ++i) {
        // The first matching pair ends the search, so a replaced colour is not run through the
        // rules again.
        if (p == pairs[i][0]) {
          bitmap->line[y][x] = static_cast<unsigned char>(pairs[i][1]);
          break;
        }
      }
    }
  }
}

// The slot must already hold an 8-bit image; the cases use it without a check.
void applySpriteEffect(int slot, int effectNumber) {
  BITMAP* sprite = sprites.images[slot];
  switch (effectNumber) {
    case effect::bright175:
      sprites.brightened[slot] = brightenedCopy(sprite, effectTables.bright175);
      break;
    case effect::bright110:
      sprites.brightened[slot] = brightenedCopy(sprite, effectTables.bright110);
      break;
    case effect::bright135:
      sprites.brightened[slot] = brightenedCopy(sprite, effectTables.bright135);
      break;
    case effect::recolour: recolourWith(sprite, kShrapnelColourRule); break;
    case effect::rotated: makeRotatedCopies(slot); break;
    // Recolouring comes first so that the rotated copies carry the new colours.
    case effect::recolourRotated:
      recolourWith(sprite, kShrapnelColourRule);
      makeRotatedCopies(slot);
      break;
    case effect::recolourWarm: recolourWith(sprite, kEffect5); break;
    case effect::recolourOutline: recolourWith(sprite, kEffect6); break;
    case effect::recolourCool: recolourWith(sprite, kEffect7); break;
    case effect::recolourDark: recolourWith(sprite, kEffect9); break;
    case effect::desaturate: desaturate(sprite); break;
    default: break;
  }
}

void emptySpriteCatalogue() {
  for (int slot = 0; slot < kMaxSprites; ++slot) {
    destroyBitmap(sprites.images[slot]);
    destroyBitmap(sprites.brightened[slot]);
    sprites.ids[slot] = kFreeSpriteId;
  }
  for (auto& copies : sprites.rotated) {
    for (BITMAP*& copy : copies) destroyBitmap(copy);
  }
}

void emptyTiles() {
  for (int i = 0; i < kMaxTiles; ++i) {
    // Tile pictures are run-length sprites, which Allegro frees with their own function.
    if (tiles.images[i]) destroy_rle_sprite(tiles.images[i]);
    tiles.images[i] = nullptr;
    tiles.records[i].ownIndex = kNoTileAnimation;
    tiles.records[i].currentImage = kNoTileAnimation;
    tiles.records[i].currentNext = kNoTileAnimation;
  }
}

void loadSpriteCatalogue(const char* path, int startSlot) {
  FILE* file = openTextEntry(path, "r");
  if (!file) return;
  int slot = startSlot;
  int id, effectNumber;
  char name[kNameBufferSize];
  while (readSpriteRow(file, id, effectNumber, name)) {
    // Tested once a row has been read, so a catalogue that exactly fills the last slot passes and
    // one more row raises the error.
    if (slot >= kMaxSprites) {
      std::fclose(file);
      shell::fatalError(shell::fatal::spriteLimit);
    }
    sprites.ids[slot] = id;
    destroyBitmap(sprites.images[slot]);
    sprites.images[slot] = loadArchiveImage(name);
    // Later steps address pixels as single bytes, so another colour depth is handled like a failed
    // decode.
    if (!sprites.images[slot] || bitmap_color_depth(sprites.images[slot]) != 8) {
      std::fclose(file);
      destroyBitmap(sprites.images[slot]);
      shell::archiveError(shell::archive::readError, name);
    }
    // The stage rules run before the effect so that copies made by the effect include their
    // changes.
    applySpecialImages(sprites.images[slot]);
    applySpriteEffect(slot, effectNumber);
    ++slot;
  }
  std::fclose(file);
  checkDuplicateIdentifiers();
}

int countSprites() {
  int count = 0;
  for (BITMAP* s : sprites.images) count += s != nullptr;
  return count;
}

void loadTileCatalogue(const char* path) {
  emptyTiles();
  FILE* file = openTextEntry(path, "r");
  if (!file) return;
  char name[kNameBufferSize];
  // The limit is tested before reading, so rows past the last tile are ignored, not reported as
  // for sprites.
  for (int row = 0; row < kMaxTiles && skipToItemStart(file); ++row) {
    // The next tile is one character, its code less 33: "!" is 0 and "~" is 93, the value of
    // kNoTileAnimation.
    int next = std::fgetc(file) - 33;
    std::fgetc(file);
    int duration = readThreeDigitField(file);
    int flag = readThreeDigitField(file);
    readNameUntilBracket(file, name, sizeof name);
    // Values follow the order of TileRecord: the fixed animation data, then the running state,
    // which starts on the tile's own image with the counter at 0.
    tiles.records[row] = {row, next, duration, row, 0, duration, next, flag};
    BITMAP* image = loadArchiveImage(name);
    RLE_SPRITE* rle = nullptr;
    if (image && bitmap_color_depth(image) == 8 && fitsAllegroSize(2 * (int64_t{image->w} + 1) * image->h)) {
      // The recolouring has to precede the conversion, because it edits plain bitmap rows.
      if (imageCoursePosition == kRedTilePosition && image->w == kRedTileSize && image->h == kRedTileSize)
        redTone(image);
      rle = get_rle_sprite(image);
    }
    // The run-length sprite holds its own pixels, so the bitmap is freed whether or not the
    // conversion worked.
    if (image) destroy_bitmap(image);
    if (!rle) {
      std::fclose(file);
      shell::archiveError(shell::archive::readError, name);
    }
    tiles.images[row] = rle;
  }
  std::fclose(file);
}

void releaseCatalogues() {
  emptySpriteCatalogue();
  emptyTiles();
  // Player images are not touched by emptySpriteCatalogue and are freed here. Pointers become
  // null, so a second call finds nothing to free.
  for (BITMAP*& image : sprites.playerImages) destroyBitmap(image);
}

}  // namespace resources
