// The game palette and every colour table built from it: translucency, light, bright, average, darken,
// red-tone.
#pragma once

#include <allegro.h>

namespace render {

constexpr int kPaletteEntries = 256;
constexpr char kGamePalettePath[] = "png/system/pal01.png";

// Palette indexes with fixed roles.
namespace colour {
constexpr int transparent = 0;
constexpr int outline = 15;
constexpr int fill = 16;
constexpr int borderLow = 24;
constexpr int borderHigh = 31;
constexpr int gauge = 32;
constexpr int darkenFallback = 121;
}  // namespace colour

// The game palette and every table built from it, filled once at start-up (loadGamePalette,
// buildColourTables) and only read afterwards; the tests set them up through those two or directly.
struct ColourTables {
  PALETTE palette;
  // Allegro colour maps, indexed [source][destination].
  RGB_MAP cube;
  COLOR_MAP trans51;
  COLOR_MAP trans64;
  COLOR_MAP trans90;
  COLOR_MAP trans128;
  COLOR_MAP trans192;
  COLOR_MAP light;
  COLOR_MAP bright175;
  COLOR_MAP bright135;
  COLOR_MAP bright110;
  // The game's own tables.
  unsigned char average[kPaletteEntries][kPaletteEntries];
  unsigned char darken[kPaletteEntries];
  unsigned char redTone[kPaletteEntries];
};
extern ColourTables colourTables;

// Loads the palette image (archive error 201 when it does not decode), forces
// entry 0 to black, keeps the palette as the game palette and applies it.
void loadGamePalette();

// Sends the whole game palette to the hardware without waiting for a retrace.
void applyGamePalette();

// Builds every table from the game palette in its fixed order, installs the
// colour cube as Allegro's rgb_map and hands the bright, darken and red-tone
// tables to the sprite catalogue.
void buildColourTables();

}  // namespace render
