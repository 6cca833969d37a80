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

extern PALETTE gamePalette;

// Allegro colour maps, indexed [source][destination].
extern RGB_MAP colourCube;
extern COLOR_MAP trans51;
extern COLOR_MAP trans64;
extern COLOR_MAP trans90;
extern COLOR_MAP trans128;
extern COLOR_MAP trans192;
extern COLOR_MAP lightTable;
extern COLOR_MAP bright175;
extern COLOR_MAP bright135;
extern COLOR_MAP bright110;

// The game's own tables.
extern unsigned char averageTable[kPaletteEntries][kPaletteEntries];
extern unsigned char darkenTable[kPaletteEntries];
extern unsigned char redToneTable[kPaletteEntries];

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
