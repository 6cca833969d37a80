// Doubling the play-field: the horizontal, vertical and smooth looks, block by block.
#include "render/scale.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "render/colour_tables.h"

namespace {

using namespace render;

constexpr int kUntouched = 255;

// Tables whose results can be checked by hand: halfway and half.
void arithmeticTables() {
  for (int p = 0; p < 256; ++p) {
    colourTables.darken[p] = static_cast<unsigned char>(p / 2);
    for (int q = 0; q < 256; ++q) colourTables.average[p][q] = static_cast<unsigned char>((p + q) / 2);
  }
}

struct Doubled {
  BITMAP* source;
  BITMAP* destination;
  Doubled() {
    arithmeticTables();
    source = create_bitmap_ex(8, 4, 3);
    destination = create_bitmap_ex(8, 8, 6);
    const int values[3][4] = {{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 120}};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) putpixel(source, x, y, values[y][x]);
    }
    clear_to_color(destination, kUntouched);
  }
  ~Doubled() {
    destroy_bitmap(source);
    destroy_bitmap(destination);
  }
  std::vector<int> row(int y) const {
    std::vector<int> r;
    for (int x = 0; x < destination->w; ++x) r.push_back(getpixel(destination, x, y));
    return r;
  }
};

using Row = std::vector<int>;

TEST(ScaleByTwo, HorizontalInterpolatesAlongRowsAndDarkensEveryLowerRow) {
  Doubled d;
  scaleByTwo(d.source, d.destination, 0);
  EXPECT_EQ(d.row(0), (Row{10, 15, 20, 25, 30, 35, 40, 40}));  // the last pixel pairs with itself
  EXPECT_EQ(d.row(1), (Row{5, 7, 10, 12, 15, 17, 20, 20}));
  EXPECT_EQ(d.row(4), (Row{90, 95, 100, 105, 110, 115, 120, 120}));
  EXPECT_EQ(d.row(5), (Row{45, 47, 50, 52, 55, 57, 60, 60}));  // the last source row gives both rows
}

TEST(ScaleByTwo, VerticalInterpolatesDownColumnsAndDarkensEveryOddColumn) {
  Doubled d;
  scaleByTwo(d.source, d.destination, 1);
  EXPECT_EQ(d.row(0), (Row{10, 5, 20, 10, 30, 15, 40, 20}));
  EXPECT_EQ(d.row(1), (Row{30, 15, 40, 20, 50, 25, 60, 30}));
  EXPECT_EQ(d.row(4), (Row{90, 45, 100, 50, 110, 55, 120, 60}));
  EXPECT_EQ(d.row(5), Row(8, kUntouched));
}

TEST(ScaleByTwo, SmoothRunsOnAcrossRowEndsAndClampsBelowTheLastRow) {
  Doubled d;
  scaleByTwo(d.source, d.destination, 3);
  // Right of a row's last pixel is the next row's first pixel.
  EXPECT_EQ(d.row(0), (Row{10, 15, 20, 25, 30, 35, 40, 45}));
  EXPECT_EQ(d.row(1), (Row{30, 35, 40, 45, 50, 55, 60, 65}));
  EXPECT_EQ(d.row(2), (Row{50, 55, 60, 65, 70, 75, 80, 85}));
  // Below-right of the second-to-last row's end is clamped to the last row.
  EXPECT_EQ(d.row(3), (Row{70, 75, 80, 85, 90, 95, 100, 95}));
  EXPECT_EQ(d.row(4), (Row{90, 45, 100, 50, 110, 55, 120, 60}));
  EXPECT_EQ(d.row(5), Row(8, kUntouched));
}

TEST(ScaleByTwo, UnknownLooksBehaveAsHorizontalAndWrongSizesAreLeftAlone) {
  Doubled horizontal;
  scaleByTwo(horizontal.source, horizontal.destination, 0);
  for (int look : {2, 4, -1}) {
    Doubled other;
    scaleByTwo(other.source, other.destination, look);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(other.row(y), horizontal.row(y)) << look;
  }
  Doubled d;
  BITMAP* small = create_bitmap_ex(8, 6, 6);
  clear_to_color(small, kUntouched);
  scaleByTwo(d.source, small, 0);
  EXPECT_EQ(getpixel(small, 0, 0), kUntouched);
  destroy_bitmap(small);
}

}  // namespace
