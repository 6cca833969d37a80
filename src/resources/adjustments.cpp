// The fixed adjustments and built-in cells applied to the definition tables after loading.
#include <cstring>

#include "resources/definitions.h"

namespace resources {
namespace {

// Changes the loaded definition tables in place: single cells, rules over whole tables, and shot
// records copied from others. applyFixedAdjustments runs the steps in an order that matters for
// the shots: the rules come first, so the copies take over their results, and the listed cells
// come last, so they overwrite both. Records and columns are used directly as indexes with no
// check here, so the tables must be large enough for every entry listed.
struct Cell {
  int record;
  int column;
  int value;
};

constexpr Cell kThingTypeCells[] = {
    {17, 16, 1},  {31, 7, 2},    {32, 7, 2},  {33, 16, 3},  {37, 16, -25}, {53, 30, 1},
    {55, 30, 1},  {82, 16, 1},   {122, 16, 24}, {155, 16, 2}, {159, 16, -1}, {162, 16, 12},
    {169, 4, 2},  {179, 16, 3},  {205, 4, 0}, {206, 4, 0},  {206, 16, 1},  {207, 4, 0},
    {211, 4, 0},  {211, 16, 1},
};

constexpr Cell kThingActionCells[] = {
    {37, 2, 0}, {42, 21, 200}, {55, 4, 201}, {129, 21, 0}, {157, 21, 240}, {175, 21, 130}, {176, 21, 130},
};

// For 638 to 643 a column left out keeps the copied value: 640 has no entry for column 3 and so
// keeps that of 481.
constexpr Cell kShotCells[] = {
    // 13-27
    {13, 3, -4}, {13, 6, 0}, {13, 7, 0},
    {14, 3, 4}, {14, 4, 22}, {14, 6, 0}, {14, 7, 0},
    {19, 3, 700}, {19, 4, 700}, {19, 6, 0}, {19, 13, 0}, {19, 15, 0}, {19, 19, 10},
    {20, 3, 700}, {20, 4, 700}, {20, 6, 0}, {20, 13, 0}, {20, 15, 0}, {20, 19, 10},
    {22, 0, 136}, {22, 3, -4}, {22, 6, 0}, {22, 7, 0},
    {23, 0, 136}, {23, 3, 4}, {23, 4, 22}, {23, 6, 0}, {23, 7, 0},
    {26, 0, 18}, {26, 3, 0}, {26, 4, 0}, {26, 18, 64}, {26, 19, 4}, {26, 28, 4},
    {27, 18, 32}, {27, 19, 8},
    // 64-108
    {64, 3, 0}, {64, 4, 300}, {64, 6, 0}, {64, 7, 0}, {64, 28, 8},
    {65, 1, 10}, {65, 3, 400}, {65, 4, 300}, {65, 6, 0}, {65, 7, 0}, {65, 28, 8},
    {105, 18, 128}, {105, 19, 2}, {105, 28, 16}, {105, 31, 973},
    {106, 18, 128}, {106, 19, 2}, {106, 28, 16}, {106, 31, 973},
    {107, 18, 64}, {107, 19, 4}, {107, 28, 32}, {107, 31, 972},
    {108, 18, 64}, {108, 19, 4}, {108, 28, 32}, {108, 31, 972},
    // 279-431
    {279, 23, -457}, {342, 27, 640},
    {362, 3, 200}, {362, 4, 400}, {362, 16, 6},
    {363, 3, 200}, {363, 4, 400}, {363, 16, 5},
    {364, 0, 4}, {364, 3, 700}, {364, 4, 700}, {364, 9, 32}, {364, 12, 64}, {364, 14, 0},
    {364, 18, 32}, {364, 19, 8}, {364, 31, 978},
    {365, 3, 200}, {365, 4, 400}, {365, 9, 54}, {365, 12, 104},
    {366, 1, 64}, {366, 3, 200}, {366, 4, 400}, {366, 9, 54}, {366, 12, 104},
    {430, 0, 4}, {430, 1, 6}, {430, 9, 32},
    {431, 0, 4}, {431, 1, 6}, {431, 9, 32},
    // 638-643, after the copies
    {638, 0, 100}, {638, 1, 4}, {638, 2, 638}, {638, 3, -4}, {638, 4, 32}, {638, 5, 999},
    {638, 11, 64}, {638, 12, 64}, {638, 13, 1}, {638, 18, 64}, {638, 19, 4}, {638, 23, -861},
    {639, 0, 100}, {639, 1, 4}, {639, 2, 639}, {639, 3, 4}, {639, 4, 32}, {639, 5, 999},
    {639, 11, 32}, {639, 12, 64}, {639, 13, 1}, {639, 18, 64}, {639, 19, 4}, {639, 23, -861},
    {640, 0, 100}, {640, 1, 6}, {640, 2, 641}, {640, 4, 22}, {640, 11, 40}, {640, 12, 142},
    {640, 16, 16}, {640, 18, 36}, {640, 19, 8}, {640, 27, 642},
    {641, 0, 100}, {641, 1, 4}, {641, 2, 640}, {641, 4, 22}, {641, 11, 160}, {641, 12, 142},
    {641, 18, 36}, {641, 19, 8},
    {642, 0, 197}, {642, 1, 6}, {642, 2, 643}, {642, 11, 33}, {642, 12, 165}, {642, 16, 16},
    {642, 18, 34}, {642, 19, 8}, {642, 27, 640}, {642, 31, 984},
    {643, 0, 197}, {643, 1, 6}, {643, 2, 642}, {643, 11, 166}, {643, 12, 165}, {643, 18, 34},
    {643, 19, 8}, {643, 27, 342}, {643, 31, 984},
};

// These records get the same fixed columns; only column 28 still depends on their own data.
constexpr int kFixedExplosions[] = {37, 86, 109, 110, 142, 143, 147, 151, 152, 189, 190};

struct ShotCopy {
  int to;
  int from;
};
constexpr ShotCopy kShotCopies[] = {{638, 0}, {639, 0}, {640, 481}, {641, 482}, {642, 487}, {643, 488}};

// N is deduced from the list, so entries can be added without keeping a count. They are applied in
// order, and a later entry for the same cell would win.
template <size_t N>
void setCells(DefRecord* table, const Cell (&cells)[N]) {
  for (const Cell& cell : cells) table[cell.record][cell.column] = cell.value;
}

void widenThingTypeColumn17() {
  for (DefRecord& t : tables.thingTypes) {
    // Only 0 to 8 is raised: 8 becomes 10, while 9 and negative values stay.
    if (t[29] != 0 && t[17] >= 0 && t[17] <= 8) t[17] = 10;
  }
}

void fixExplosions() {
  for (int r : kFixedExplosions) {
    DefRecord& e = tables.explosions[r];
    e[0] = 888;
    e[1] = 888;
    e[3] = e[4] = e[9] = e[10] = e[14] = 0;
    e[18] = -1;
    // A zero divisor in data would end the program; the cell then stays as it was.
    if (e[16] != 0) e[28] = 256 / e[16];
  }
}

void normaliseShots() {
  for (DefRecord& s : tables.shots) {
    // Both columns must hold 701; a single one is left alone. Clearing 6 and 7 also means that
    // such a row cannot match the next test.
    if (s[3] == 701 && s[4] == 701) {
      s[3] = s[4] = 700;
      s[6] = s[7] = 0;
    }
    if (s[6] == 400 && s[7] == 300) {
      s[6] = s[7] = 0;
      // Each quotient is stored only for a nonzero divisor: 8 in column 16 puts 32 in column 28,
      // and 4 in column 19 puts 64 in column 18.
      if (s[16] != 0) s[28] = 256 / s[16];
      if (s[19] != 0) s[18] = 256 / s[19];
      // Reached with both divisors zero, so neither quotient above was stored.
      if (s[16] == 0 && s[19] == 0) s[3] = s[4] = 700;
    }
    // A row with no heading of its own, no bullet movement and no bullet life points its bullets along
    // their flight; heading 0 itself needs column 25 or 26 positive. Rows written for this rely on it.
    if (s[20] == 0 && s[25] <= 0 && s[26] <= 0) s[20] = 998;
  }
}

}  // namespace

void applyFixedAdjustments() {
  setCells(tables.thingTypes, kThingTypeCells);
  setCells(tables.thingActions, kThingActionCells);
  // The cells set so far in this table are not in column 17 or 29, so they do not affect this
  // rule.
  widenThingTypeColumn17();
  fixExplosions();
  normaliseShots();
  // No target is also a source, so the order of the copies does not matter.
  for (const ShotCopy& copy : kShotCopies)
    std::memcpy(tables.shots[copy.to], tables.shots[copy.from], sizeof(DefRecord));
  // The shot rules do not run again, so a derived column must be listed with its final value, as
  // record 27 does with 8 in column 19 and 256 / 8 = 32 in column 18.
  setCells(tables.shots, kShotCells);
}

}  // namespace resources
