// Loading the game palette and building the colour tables every blended pixel is looked up in.
#include "render/colour_tables.h"

#include "resources/catalogues.h"
#include "resources/png.h"
#include "shell/errors.h"

namespace render {

ColourTables colourTables;

namespace {

// Allegro palette components have 6 bits, so 63 is full brightness.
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

// 20 at 1.35 gives 27, while 40 at 1.75 would give 70 and is held at 63. Each component is capped
// separately, so strong colours drift towards white.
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

// Two components of 63 sum to 126, and a quarter of that is 31, the cube's last level; 40 and 20
// give 15.
void buildAverageTable() {
  for (int p = 0; p < kPaletteEntries; ++p) {
    const RGB& a = colourTables.palette[p];
    for (int q = 0; q < kPaletteEntries; ++q) {
      const RGB& b = colourTables.palette[q];
      // The cube has 32 levels per component: the 6-bit average, halved.
      colourTables.average[p][q] = colourTables.cube.data[(a.r + b.r) / 4][(a.g + b.g) / 4][(a.b + b.b) / 4];
    }
  }
  // The cube's coarse levels could turn a colour averaged with itself into a neighbour, so the
  // diagonal is written over. Index 0 keeps its looked-up value.
  for (int d = 1; d < kPaletteEntries; ++d) colourTables.average[d][d] = static_cast<unsigned char>(d);
}

int scaledMatch(const RGB& c, double factor) {
  return bestfit_color(colourTables.palette, static_cast<int>(c.r * factor), static_cast<int>(c.g * factor),
                       static_cast<int>(c.b * factor));
}

// Each factor darkens further, and the next is tried only while the nearest palette entry is still
// the colour itself. A component of 50 is sought as 40, then 37, then 35. The two exempt indices
// skip the middle attempt.
int darkerIndex(int i) {
  const RGB& c = colourTables.palette[i];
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
  for (int i = 0; i < kPaletteEntries; ++i)
    colourTables.darken[i] = static_cast<unsigned char>(darkerIndex(i));
  // Must follow the search loop, which would otherwise overwrite these entries.
  for (const FixedDarkening& f : kFixedDarkenings)
    colourTables.darken[f.index] = static_cast<unsigned char>(f.darker);
}

// The brightness goes into red alone: white sums to 189 and becomes red 47 with no green or blue.
void buildRedToneTable() {
  for (int i = 0; i < kPaletteEntries; ++i) {
    const RGB& c = colourTables.palette[i];
    colourTables.redTone[i] =
        static_cast<unsigned char>(bestfit_color(colourTables.palette, (c.r + c.g + c.b) / 4, 0, 0));
  }
  // The search may pick any near-black entry for index 0, and see-through pixels would then turn
  // solid.
  colourTables.redTone[colour::transparent] = colour::transparent;
}

void buildTranslucencyTables() {
  // The levels run to 255, so 51 lets the drawn colour count for a fifth and 128 for about half.
  create_trans_table(&colourTables.trans51, colourTables.palette, 51, 51, 51, nullptr);
  create_trans_table(&colourTables.trans64, colourTables.palette, 64, 64, 64, nullptr);
  create_trans_table(&colourTables.trans90, colourTables.palette, 90, 90, 90, nullptr);
  create_trans_table(&colourTables.trans128, colourTables.palette, 128, 128, 128, nullptr);
  create_trans_table(&colourTables.trans192, colourTables.palette, 192, 192, 192, nullptr);
}

}  // namespace

// The image is loaded only for its palette, which decoding leaves in resources::sharedPalette; the
// pixels are dropped at once.
void loadGamePalette() {
  BITMAP* image = resources::loadArchiveImage(kGamePalettePath);
  if (!image) shell::archiveError(shell::archive::readError, kGamePalettePath);
  destroy_bitmap(image);
  RGB* decoded = resources::sharedPalette;
  // Index 0 is forced to black whatever the image holds, in the shared palette and so in the copy
  // below.
  decoded[0].r = decoded[0].g = decoded[0].b = 0;
  for (int i = 0; i < kPaletteEntries; ++i) {
    colourTables.palette[i].r = decoded[i].r;
    colourTables.palette[i].g = decoded[i].g;
    colourTables.palette[i].b = decoded[i].b;
  }
  applyGamePalette();
}

// The last index is inclusive, and FALSE means the change does not wait for the vertical retrace.
void applyGamePalette() { set_palette_range(colourTables.palette, 0, kPaletteEntries - 1, FALSE); }

// Needs the palette from loadGamePalette, since every table is matched against it.
void buildColourTables() {
  // The cube goes first: every later build maps its colours through it.
  create_rgb_table(&colourTables.cube, colourTables.palette, nullptr);
  // Allegro's own table builders look colours up through rgb_map when it is set, so this must
  // precede them.
  rgb_map = &colourTables.cube;
  buildTranslucencyTables();
  // Light level 0 gives this pale grey and 255 leaves a colour unchanged.
  create_light_table(&colourTables.light, colourTables.palette, kLightLevel, kLightLevel, kLightLevel,
                     nullptr);
  create_color_table(&colourTables.bright175, colourTables.palette, brighten175, nullptr);
  create_color_table(&colourTables.bright135, colourTables.palette, brighten135, nullptr);
  create_color_table(&colourTables.bright110, colourTables.palette, brighten110, nullptr);
  // A colour over itself stays itself in the half-and-half table.
  for (int i = 1; i < kPaletteEntries; ++i) colourTables.trans128.data[i][i] = static_cast<unsigned char>(i);
  buildAverageTable();
  buildDarkenTable();
  buildRedToneTable();
  // Hands out pointers into the global tables, not copies. The order here is 175, 110, 135, unlike
  // the build order above.
  resources::effectTables = {&colourTables.bright175, &colourTables.bright110, &colourTables.bright135,
                             colourTables.redTone, colourTables.darken};
}

}  // namespace render
