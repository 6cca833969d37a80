// Loading the game palette and building the colour tables every blended pixel is looked up in.
#include "render/colour_tables.h"

#include "resources/catalogues.h"
#include "resources/png.h"
#include "shell/errors.h"

namespace render {

PALETTE gamePalette;
RGB_MAP colourCube;
COLOR_MAP trans51;
COLOR_MAP trans64;
COLOR_MAP trans90;
COLOR_MAP trans128;
COLOR_MAP trans192;
COLOR_MAP lightTable;
COLOR_MAP bright175;
COLOR_MAP bright135;
COLOR_MAP bright110;
unsigned char averageTable[kPaletteEntries][kPaletteEntries];
unsigned char darkenTable[kPaletteEntries];
unsigned char redToneTable[kPaletteEntries];

namespace {

constexpr int kMaxComponent = 63;
constexpr int kLightLevel = 60;
constexpr double kDarkenFirst = 0.8;
constexpr double kDarkenSecond = 0.7547169811320755;  // 40/53
constexpr double kDarkenThird = 0.7142857142857143;   // 5/7

// Darkenings the palette is known to want, replacing whatever the search found.
struct FixedDarkening {
  int index;
  int darker;
};
constexpr FixedDarkening kFixedDarkenings[] = {{0, 0},   {12, 40}, {15, 30},  {64, 220}, {70, 46},
                                               {86, 62}, {96, 48}, {142, 73}, {232, 20}};

int brightened(int component, float factor) {
  int value = static_cast<int>(component * factor);
  return value > kMaxComponent ? kMaxComponent : value;
}

void brighten(const RGB* palette, int x, RGB* rgb, float factor) {
  rgb->r = static_cast<unsigned char>(brightened(palette[x].r, factor));
  rgb->g = static_cast<unsigned char>(brightened(palette[x].g, factor));
  rgb->b = static_cast<unsigned char>(brightened(palette[x].b, factor));
}

// The blender ignores the destination, so every row of the table is constant.
void brighten175(AL_CONST PALETTE palette, int x, int, RGB* rgb) { brighten(palette, x, rgb, 1.75f); }
void brighten135(AL_CONST PALETTE palette, int x, int, RGB* rgb) { brighten(palette, x, rgb, 1.35f); }
void brighten110(AL_CONST PALETTE palette, int x, int, RGB* rgb) { brighten(palette, x, rgb, 1.1f); }

void buildAverageTable() {
  for (int p = 0; p < kPaletteEntries; ++p) {
    const RGB& a = gamePalette[p];
    for (int q = 0; q < kPaletteEntries; ++q) {
      const RGB& b = gamePalette[q];
      // The cube has 32 levels per component: the 6-bit average, halved.
      averageTable[p][q] = colourCube.data[(a.r + b.r) / 4][(a.g + b.g) / 4][(a.b + b.b) / 4];
    }
  }
  for (int d = 1; d < kPaletteEntries; ++d) averageTable[d][d] = static_cast<unsigned char>(d);
}

int scaledMatch(const RGB& c, double factor) {
  return bestfit_color(gamePalette, static_cast<int>(c.r * factor), static_cast<int>(c.g * factor),
                       static_cast<int>(c.b * factor));
}

int darkerIndex(int i) {
  const RGB& c = gamePalette[i];
  const bool keepsItself = i == colour::transparent || i == colour::fill;
  int match = scaledMatch(c, kDarkenFirst);
  if (match == i && !keepsItself) match = scaledMatch(c, kDarkenSecond);
  if (match == i) match = scaledMatch(c, kDarkenThird);
  // The opaque fill and the transparent index stay themselves when nothing
  // darker exists; every other colour without a darker partner falls back.
  if (match == i && !keepsItself) return colour::darkenFallback;
  return match;
}

void buildDarkenTable() {
  for (int i = 0; i < kPaletteEntries; ++i) darkenTable[i] = static_cast<unsigned char>(darkerIndex(i));
  for (const FixedDarkening& f : kFixedDarkenings)
    darkenTable[f.index] = static_cast<unsigned char>(f.darker);
}

void buildRedToneTable() {
  for (int i = 0; i < kPaletteEntries; ++i) {
    const RGB& c = gamePalette[i];
    redToneTable[i] = static_cast<unsigned char>(bestfit_color(gamePalette, (c.r + c.g + c.b) / 4, 0, 0));
  }
  redToneTable[colour::transparent] = colour::transparent;
}

void buildTranslucencyTables() {
  create_trans_table(&trans51, gamePalette, 51, 51, 51, nullptr);
  create_trans_table(&trans64, gamePalette, 64, 64, 64, nullptr);
  create_trans_table(&trans90, gamePalette, 90, 90, 90, nullptr);
  create_trans_table(&trans128, gamePalette, 128, 128, 128, nullptr);
  create_trans_table(&trans192, gamePalette, 192, 192, 192, nullptr);
}

}  // namespace

void loadGamePalette() {
  BITMAP* image = resources::loadArchiveImage(kGamePalettePath);
  if (!image) shell::archiveError(shell::archive::readError, kGamePalettePath);
  destroy_bitmap(image);
  RGB* decoded = resources::sharedPalette;
  decoded[0].r = decoded[0].g = decoded[0].b = 0;
  for (int i = 0; i < kPaletteEntries; ++i) {
    gamePalette[i].r = decoded[i].r;
    gamePalette[i].g = decoded[i].g;
    gamePalette[i].b = decoded[i].b;
  }
  applyGamePalette();
}

void applyGamePalette() { set_palette_range(gamePalette, 0, kPaletteEntries - 1, FALSE); }

void buildColourTables() {
  // The cube goes first: every later build maps its colours through it.
  create_rgb_table(&colourCube, gamePalette, nullptr);
  rgb_map = &colourCube;
  buildTranslucencyTables();
  create_light_table(&lightTable, gamePalette, kLightLevel, kLightLevel, kLightLevel, nullptr);
  create_color_table(&bright175, gamePalette, brighten175, nullptr);
  create_color_table(&bright135, gamePalette, brighten135, nullptr);
  create_color_table(&bright110, gamePalette, brighten110, nullptr);
  // A colour over itself stays itself in the half-and-half table.
  for (int i = 1; i < kPaletteEntries; ++i) trans128.data[i][i] = static_cast<unsigned char>(i);
  buildAverageTable();
  buildDarkenTable();
  buildRedToneTable();
  resources::effectTables = {&bright175, &bright110, &bright135, redToneTable, darkenTable};
}

}  // namespace render
