// Definition readers: bracketed fields and records, frame rows with their computed columns, track list, adjustments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "resources/archive.h"
#include "resources/definitions.h"
#include "support/test_env.h"

namespace {

using namespace resources;

// Images of the fixture: slot 3 is 32x16, slot 4 is 20x10; every other slot is empty.
bool fixtureSize(int image, int* w, int* h) {
  if (image == 3) {
    *w = 32;
    *h = 16;
    return true;
  }
  if (image == 4) {
    *w = 20;
    *h = 10;
    return true;
  }
  // w and h are left unset here, so the reader has to supply its own size for a missing image.
  return false;
}
// Unknown numbers become slot 0, which is empty in this fixture.
int fixtureTranslate(int id) { return id == 150 ? 3 : id == 151 ? 4 : 0; }
// Without a translate function the number in the row is used directly as the image slot.
const FrameImageSource kDirect{nullptr, fixtureSize};
const FrameImageSource kTranslated{fixtureTranslate, fixtureSize};

// The defaults form a valid row for image 3 with an 8x8 box, so a test sets just the fields it is
// about.
struct FrameSpec {
  int sprite = 3, duration = 10, next = 0;
  int x1 = 0, y1 = 0, x2 = 8, y2 = 8;
  int halves[6] = {0, 0, 0, 0, 0, 0};
  int ox = 0, oy = 0, event = 0;
};

// Writes the sign apart from the digits, so -4 becomes "-004,". Padding the negative number itself
// would give "-04" and lose a digit.
std::string signedText(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%03d,", v < 0 ? '-' : '+', v < 0 ? -v : v);
  return buf;
}

std::string frameRow(const FrameSpec& f) {
  char head[64];
  std::snprintf(head, sizeof head, "[%03d,%03d,%03d, %03d,%03d,%03d,%03d, ", f.sprite, f.duration, f.next, f.x1, f.y1,
                f.x2, f.y2);
  std::string row = head;
  for (int h : f.halves) row += signedText(h);
  row += " " + signedText(f.ox) + signedText(f.oy);
  char tail[16];
  std::snprintf(tail, sizeof tail, " %03d]", f.event);
  row += tail;
  // The fixed width adds up as 31 for the head, 6 x 5 for the halves, 11 for the two offsets with
  // their space and 5 for the tail. A value of four digits would shift the columns and fail here.
  EXPECT_EQ(row.size(), 77u);
  return row;
}

// Stores the text as main.act in a new archive and returns the number of rows read. The caller
// must have a WorkDir.
int readFrames(const std::string& text, FrameRow* rows, int capacity, const FrameImageSource& images) {
  testenv::writeArchive("kiv.dat", {{"main.act", text}});
  openMainArchive();
  return readFrameFile("data/main.act", rows, capacity, images);
}

TEST(DefinitionFile, BracketedFieldsReadSignAndThreeDigits) {
  testenv::WorkDir dir;
  // Text between fields is skipped, even the lone "]" after "comment". A space in the sign
  // position counts as plus.
  testenv::writeArchive("kiv.dat", {{"t.def", "[+012] [-012]\n[ 999] comment ] here [+12] [0007]"}});
  openMainArchive();
  DefRecord table[2] = {};
  readDefinitionFile("t.def", table, 2);
  EXPECT_EQ(table[0][0], 12);
  EXPECT_EQ(table[0][1], -12);
  EXPECT_EQ(table[0][2], 999);
  // In ASCII "]" is 93 and "0" is 48, so the third digit is 45 and the field reads 165.
  EXPECT_EQ(table[0][3], 100 * 1 + 10 * 2 + (']' - '0'));  // two digits: the bracket is the third
  EXPECT_EQ(table[0][4], 7);                               // sign "0", digits 0, 0, 7
  EXPECT_EQ(table[0][5], 0);
}

TEST(DefinitionFile, Every32FieldsStartANewRecordAndShortRecordsKeepTheRest) {
  testenv::WorkDir dir;
  std::string text;
  // Each field needs three digits, so numbers below 10 get two zeros and the others one. The value
  // equals the column, which makes a shifted column visible.
  for (int i = 0; i < 32; ++i) text += "[+" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "]";
  text += "[+100][+101]";  // same line: record 1 columns 0 and 1
  testenv::writeArchive("kiv.dat", {{"t.def", text}});
  openMainArchive();
  DefRecord table[3];
  // Filling with -7 tells cells the reader left alone from cells it set to 0.
  for (auto& r : table)
    for (int& c : r) c = -7;
  // The second record holds just two fields and still counts.
  EXPECT_EQ(readDefinitionFile("t.def", table, 3), 2);
  EXPECT_EQ(table[0][31], 31);
  EXPECT_EQ(table[1][0], 100);
  EXPECT_EQ(table[1][1], 101);
  EXPECT_EQ(table[1][2], -7);
  EXPECT_EQ(table[2][0], -7);
}

// The text has three full records but the capacity is 2. The third array element is a guard that
// must stay 0.
TEST(DefinitionFile, StopsAtTheTableCapacity) {
  testenv::WorkDir dir;
  std::string text;
  for (int i = 0; i < 32 * 3; ++i) text += "[+005]";
  testenv::writeArchive("kiv.dat", {{"t.def", text}});
  openMainArchive();
  DefRecord table[3] = {};
  EXPECT_EQ(readDefinitionFile("t.def", table, 2), 2);
  EXPECT_EQ(table[1][31], 5);
  EXPECT_EQ(table[2][0], 0);
}

// The box is the row's corners moved by the offsets: left 2 + 5 = 7, top 3 - 4 = -1. Mirroring
// swaps the sides within the 32-pixel image: left is 32 - 5 - 10 = 17 and right is 32 - 5 - 2 =
// 25, so the width stays 8.
TEST(FrameFile, ComputesBoxesMirrorsAndHalves) {
  testenv::WorkDir dir;
  FrameSpec f;
  f.x1 = 2, f.y1 = 3, f.x2 = 10, f.y2 = 12, f.ox = 5, f.oy = -4, f.event = 42;
  f.halves[0] = 7, f.halves[1] = -2, f.halves[2] = 100, f.halves[3] = -100, f.halves[4] = 1, f.halves[5] = 2;
  FrameRow rows[2] = {};
  ASSERT_EQ(readFrames(frameRow(f), rows, 2, kDirect), 1);
  const int32_t* r = rows[0];
  EXPECT_EQ(r[frame::sprite], 3);
  EXPECT_EQ(r[frame::boxLeft], 7);
  EXPECT_EQ(r[frame::boxTop], -1);
  EXPECT_EQ(r[frame::boxRight], 15);
  EXPECT_EQ(r[frame::boxBottom], 8);
  EXPECT_EQ(r[frame::mirroredLeft], 32 - 5 - 10);
  EXPECT_EQ(r[frame::mirroredRight], 32 - 5 - 2);
  EXPECT_EQ(r[frame::boxWidth], 8);
  EXPECT_EQ(r[frame::boxHeight], 9);
  EXPECT_EQ(r[frame::halfWidth], 16);
  EXPECT_EQ(r[frame::halfHeight], 8);
  EXPECT_EQ(r[frame::event], 42);
  // The six halves are packed in pairs, the first of each pair low and the second high. Both must
  // come back with their sign, as -2 and -100 show.
  EXPECT_EQ(lowHalf(r[frame::commandAndParam]), 7);
  EXPECT_EQ(highHalf(r[frame::commandAndParam]), -2);
  EXPECT_EQ(lowHalf(r[frame::ring1]), 100);
  EXPECT_EQ(highHalf(r[frame::ring1]), -100);
  EXPECT_EQ(highHalf(r[frame::ring2]), 2);
}

TEST(FrameFile, WholeImageBoxCentringAndNextRowRules) {
  testenv::WorkDir dir;
  std::string text;
  for (int i = 0; i < 5; ++i) {
    FrameSpec f;
    // A next value of 888 means the following row, so row 4 gets 5 even though no row 5 was read.
    if (i == 4) f.next = 888;
    // 666 in x1 selects the whole image as the box, replacing the 8x8 corners of the default row.
    if (i == 1) f.x1 = 666;
    // Offsets from 600 are relative to the image centre. Image 4 is 20 wide, so 610 gives 10 - 20
    // / 2 = 0.
    if (i == 2) f.sprite = 4, f.ox = 610, f.oy = 600;
    text += frameRow(f) + "\n";
  }
  FrameRow rows[8] = {};
  ASSERT_EQ(readFrames(text, rows, 8, kDirect), 5);
  EXPECT_EQ(rows[4][frame::next], 5);
  EXPECT_EQ(rows[1][frame::boxLeft], 0);
  EXPECT_EQ(rows[1][frame::boxTop], 0);
  EXPECT_EQ(rows[1][frame::boxRight], 32);
  EXPECT_EQ(rows[1][frame::boxBottom], 16);
  EXPECT_EQ(rows[2][frame::offsetX], 0);   // 610 - 10 - 600
  EXPECT_EQ(rows[2][frame::offsetY], -5);  // 600 - 600 - 10 / 2
}

// 150 and 151 translate to the filled slots 3 and 4. The other two become slot 0, which has no
// image and so counts as 1x1; half of 1 is 0 in whole numbers.
TEST(FrameFile, ImageNumbersTranslateAndMissingImagesFallBackToZero) {
  testenv::WorkDir dir;
  std::string text;
  const int numbers[] = {150, 151, 152, 700};
  for (int n : numbers) {
    FrameSpec f;
    f.sprite = n % 1000;
    f.x1 = 666;
    text += frameRow(f);
  }
  FrameRow rows[4] = {};
  ASSERT_EQ(readFrames(text, rows, 4, kTranslated), 4);
  EXPECT_EQ(rows[0][frame::sprite], 3);
  EXPECT_EQ(rows[1][frame::sprite], 4);
  for (int i = 2; i < 4; ++i) {
    EXPECT_EQ(rows[i][frame::sprite], 0) << i;
    EXPECT_EQ(rows[i][frame::boxRight], 1) << "missing images are 1x1";
    EXPECT_EQ(rows[i][frame::halfWidth], 0);
  }
}

TEST(FrameFile, ARowCutShortIsNotStored) {
  testenv::WorkDir dir;
  FrameSpec f;
  std::string row = frameRow(f);
  FrameRow rows[3] = {};
  // The 76-character row lacks just its closing bracket and still counts. The 40-character one
  // breaks off among the halves and does not.
  EXPECT_EQ(readFrames(row + row.substr(0, 76) + row.substr(0, 40), rows, 3, kDirect), 2);
}

TEST(TrackList, StoresThreeStringsInTheirFields) {
  testenv::WorkDir dir;
  std::string longTitle(80, 't');
  // An item is "[file]title|author]". The leading "x " and the line end lie outside the items and
  // are skipped.
  testenv::writeArchive("kiv.dat", {{"tracks.dat", "x [levelA.xm]Blue Orbit|KIV Torvo]\n[b.xm]" + longTitle + "|me]"}});
  openMainArchive();
  // Cleared first so that text from an earlier load cannot pass for this result.
  std::memset(tables.tracks, 0, sizeof tables.tracks);
  EXPECT_EQ(readTrackList("data/tracks.dat"), 2);
  EXPECT_EQ(std::string(tables.tracks[0].fileName, 9), "levelA.xm");
  EXPECT_EQ(tables.tracks[0].fileName[9], 0);
  EXPECT_EQ(std::string(tables.tracks[0].title), "Blue Orbit");
  EXPECT_EQ(std::string(tables.tracks[0].author, 9), "KIV Torvo");
  // Compared by length because the 64 stored characters contain no terminating zero.
  EXPECT_EQ(std::string(tables.tracks[1].title, 64), std::string(64, 't'));  // cut to its field
  EXPECT_EQ(std::string(tables.tracks[1].author, 2), "me");
}

// Cells 7 to 9 hold the colours and cell 31 the flag. 4 becomes 6, 252 becomes 244, and 13 has no
// replacement.
TEST(Adjustments, ShrapnelColourRuleOnlyForFlaggedRecords) {
  std::memset(tables.shrapnel, 0, sizeof tables.shrapnel);
  tables.shrapnel[0][7] = 4, tables.shrapnel[0][8] = 252, tables.shrapnel[0][9] = 13,
  tables.shrapnel[0][31] = 1;
  tables.shrapnel[1][7] = 4, tables.shrapnel[1][31] = 0;
  tables.shrapnel[38][7] = 4, tables.shrapnel[38][31] = 1;  // past the recoloured records
  recolourShrapnel();
  EXPECT_EQ(tables.shrapnel[0][7], 6);
  EXPECT_EQ(tables.shrapnel[0][8], 244);
  EXPECT_EQ(tables.shrapnel[0][9], 13);
  EXPECT_EQ(tables.shrapnel[1][7], 4);
  EXPECT_EQ(tables.shrapnel[38][7], 4);
}

TEST(Adjustments, BuiltInCellsAndRulesInTheirOrder) {
  // The tables are shared between tests; from zero, each cell set below triggers one known rule.
  std::memset(tables.thingTypes, 0, sizeof tables.thingTypes);
  std::memset(tables.explosions, 0, sizeof tables.explosions);
  std::memset(tables.shots, 0, sizeof tables.shots);
  tables.thingTypes[155][29] = 1;  // built-in 16=2 stays; 17 widened to 10
  tables.thingTypes[300][29] = 4, tables.thingTypes[300][17] = 9;
  // A nonzero cell 16 triggers the rule that rewrites several cells of explosion 37. Explosion 86
  // has 0 there and keeps its 77.
  tables.explosions[37][16] = 3, tables.explosions[37][3] = 5;
  tables.explosions[86][16] = 0, tables.explosions[86][28] = 77;
  // Values of 701 in cells 3 and 4 are brought to 700 and cell 6 is cleared.
  tables.shots[1][3] = tables.shots[1][4] = 701, tables.shots[1][6] = 9;
  // Shots 2 and 3 differ in cell 16 alone: with 8 there, cell 28 becomes 32.
  tables.shots[2][6] = 400, tables.shots[2][7] = 300, tables.shots[2][16] = 8;
  tables.shots[3][6] = 400, tables.shots[3][7] = 300;
  tables.shots[4][25] = 1;   // a bullet movement keeps heading 0
  tables.shots[5][26] = 1;   // so does a rotating velocity
  tables.shots[6][26] = -1;  // a life alone does not
  tables.shots[0][9] = 55;
  tables.shots[19][20] = 0;  // built-in cells come after the rules: 20 stays as the rule left it
  applyFixedAdjustments();
  EXPECT_EQ(tables.thingTypes[37][16], -25);
  EXPECT_EQ(tables.thingTypes[155][17], 10);
  EXPECT_EQ(tables.thingTypes[300][17], 9);
  EXPECT_EQ(tables.explosions[37][0], 888);
  EXPECT_EQ(tables.explosions[37][3], 0);
  EXPECT_EQ(tables.explosions[37][18], -1);
  EXPECT_EQ(tables.explosions[37][28], 85);
  EXPECT_EQ(tables.explosions[86][28], 77);
  EXPECT_EQ(tables.shots[1][3], 700);
  EXPECT_EQ(tables.shots[1][6], 0);
  EXPECT_EQ(tables.shots[2][28], 32);
  EXPECT_EQ(tables.shots[2][6], 0);
  EXPECT_EQ(tables.shots[3][3], 700);
  EXPECT_EQ(tables.shots[3][20], 998);
  EXPECT_EQ(tables.shots[4][20], 0);
  EXPECT_EQ(tables.shots[5][20], 0);
  EXPECT_EQ(tables.shots[6][20], 998);
  EXPECT_EQ(tables.shots[638][9], 55);  // copied from record 0
  // The test left cell 23 of record 0 at 0, so this built-in value lies on top of the copy.
  EXPECT_EQ(tables.shots[638][23], -861);
  EXPECT_EQ(tables.shots[643][27], 342);
  EXPECT_EQ(tables.shots[19][19], 10);
  EXPECT_EQ(tables.shots[19][20], 998);
}

}  // namespace
