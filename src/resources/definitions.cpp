// Loading the definition tables: the .def, .act and track-list readers and the fixed adjustments.
#include "resources/definitions.h"

#include <cstdio>
#include <cstring>

#include "player/parameters.h"
#include "resources/archive.h"
#include "resources/fields.h"
#include "resources/sprites.h"

namespace resources {

// Fills the definition tables from text entries of the archive. Plain tables are streams of
// bracketed numbers poured column by column into records. Frame rows have a fixed length, are read
// whole into memory and are combined with the size of the image they name to give boxes and
// mirrored edges, so the images must be loaded before the frames. The start-up load runs the
// readers first and the corrections that edit their results afterwards.
Tables tables;

namespace {

constexpr int kNextRowCode = 888;
constexpr int kWholeImageCode = 666;
constexpr int kCentredOffset = 600;
constexpr int kMaxImageNumber = 511;
// A frame row from its "[" to its last skipped character.
constexpr int kFrameRowLength = 77;
// The row is usable when everything up to the final skipped character was read.
constexpr int kFrameRowMinimum = kFrameRowLength - 1;

// Reads fixed-width fields out of a frame row held in memory.
struct RowCursor {
  const unsigned char* text;
  // Each reader moves this past what it took, so calls must follow the order of the fields in the
  // row.
  int at;
  int digits() {
    int value = 100 * (text[at] - '0') + 10 * (text[at + 1] - '0') + (text[at + 2] - '0');
    at += 3;
    return value;
  }
  int threeDigit() {
    int value = digits();
    ++at;
    return value;
  }
  // Takes five characters, a sign, three digits and a separator: "-012 " gives -12.
  int signedValue() {
    bool negative = text[at++] == '-';
    int value = digits();
    ++at;
    return negative ? -value : value;
  }
  void skip() { ++at; }
};

// Offsets from 600 up are relative to the image's centre: 605 with size 40 gives 605 - 600 - 20 =
// -15.
int centred(int offset, int size) {
  return offset >= kCentredOffset ? offset - kCentredOffset - size / 2 : offset;
}

void parseFrameRow(const unsigned char* text, int index, int32_t* row, const FrameImageSource& images) {
  // Starts past the "[". The last character read is at index 75, and the one at 76 is only stepped
  // over, which is why 76 characters are enough.
  RowCursor in{text, 1};
  int number = in.threeDigit();
  row[frame::duration] = in.threeDigit();
  int next = in.threeDigit();
  // Code 888 stands for the following row, so in row 12 it becomes 13.
  row[frame::next] = next == kNextRowCode ? index + 1 : next;
  in.skip();
  int x1 = in.threeDigit(), y1 = in.threeDigit(), x2 = in.threeDigit(), y2 = in.threeDigit();
  in.skip();
  int halves[6];
  for (int& h : halves) h = in.signedValue();
  in.skip();
  int ox = in.signedValue();
  int oy = in.signedValue();
  in.skip();
  row[frame::event] = in.threeDigit();

  // Digits are not validated, so the number is checked before translation and the slot again after
  // it; either falls back to 0.
  if (number < 0 || number > kMaxImageNumber) number = 0;
  int image = images.translate ? images.translate(number) : number;
  if (image < 0 || image > kMaxImageNumber) image = 0;
  int w = 1, h = 1;
  // A slot without an image is replaced by image 0 with a nominal size of 1 by 1, so the derived
  // columns still get values.
  if (!images.size(image, &w, &h)) {
    image = 0;
    w = h = 1;
  }
  row[frame::sprite] = image;
  if (x1 == kWholeImageCode) {
    x1 = 0;
    y1 = 0;
    x2 = w;
    y2 = h;
  }
  // Must precede the box columns, which add the resolved offsets.
  ox = centred(ox, w);
  oy = centred(oy, h);
  row[frame::commandAndParam] = packHalves(halves[0], halves[1]);
  row[frame::ring1] = packHalves(halves[2], halves[3]);
  row[frame::ring2] = packHalves(halves[4], halves[5]);
  row[frame::offsetX] = ox;
  row[frame::offsetY] = oy;
  row[frame::boxTop] = y1 + oy;
  row[frame::boxBottom] = y2 + oy;
  // Mirroring swaps the edges, so x2 gives the left one: with w 40, ox 0, x1 5 and x2 15, the box
  // 5 to 15 becomes 25 to 35.
  row[frame::mirroredLeft] = w - ox - x2;
  row[frame::mirroredRight] = w - ox - x1;
  row[frame::boxLeft] = x1 + ox;
  row[frame::boxRight] = x2 + ox;
  row[frame::boxWidth] = x2 - x1;
  row[frame::boxHeight] = y2 - y1;
  row[frame::halfWidth] = w / 2;
  row[frame::halfHeight] = h / 2;
}

// Copies up to size bytes up to a stop character (consumed) into field,
// without a terminator; the field keeps its zero padding.
int readTrackString(FILE* file, char* field, int size, int stop) {
  int length = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != stop) {
    // Characters that do not fit are still consumed, so the next field starts in the right place.
    if (length < size) field[length++] = static_cast<char>(c);
  }
  return c;
}

}  // namespace

int readDefinitionFile(const char* path, DefRecord* table, int capacity) {
  FILE* file = openTextEntry(path, "r");
  if (!file) return 0;
  int field = 0;
  int value;
  while (field < capacity * kDefColumns && readBracketedField(file, value)) {
    // The running count gives both indexes: with 32 columns, field 70 is record 2, column 6.
    table[field / kDefColumns][field % kDefColumns] = value;
    ++field;
  }
  std::fclose(file);
  // Rounds up so that a partly filled record counts: 33 fields are 2 records.
  return (field + kDefColumns - 1) / kDefColumns;
}

int readFrameFile(const char* path, FrameRow* rows, int capacity, const FrameImageSource& images) {
  FILE* file = openTextEntry(path, "r");
  if (!file) return 0;
  int count = 0;
  unsigned char text[kFrameRowLength];
  while (count < capacity && skipToItemStart(file)) {
    // The search consumed the bracket; it is put back so that positions count from the row's
    // start.
    text[0] = '[';
    int got = 1 + static_cast<int>(std::fread(text + 1, 1, kFrameRowLength - 1, file));
    if (got < kFrameRowMinimum) break;
    parseFrameRow(text, count, rows[count], images);
    ++count;
  }
  std::fclose(file);
  return count;
}

int readTrackList(const char* path) {
  FILE* file = openTextEntry(path, "r");
  if (!file) return 0;
  int count = 0;
  while (count < kMaxTracks && skipToItemStart(file)) {
    TrackRecord& track = tables.tracks[count];
    if (readTrackString(file, track.fileName, kTrackFileNameSize, ']') == EOF) break;
    if (readTrackString(file, track.title, kTrackTitleSize, '|') == EOF) break;
    // The end of the file is accepted here, so a last track whose author lacks the "]" still
    // counts.
    readTrackString(file, track.author, kTrackAuthorSize, ']');
    ++count;
  }
  std::fclose(file);
  return count;
}

int shrapnelColour(int index) {
  for (const auto& pair : kShrapnelColourRule) {
    if (pair[0] == index) return pair[1];
  }
  return index;
}

void recolourShrapnel() {
  constexpr int kRecolouredRecords = 38;
  constexpr int kFlagColumn = 31;
  constexpr int kFirstColour = 7, kLastColour = 10;
  for (int r = 0; r < kRecolouredRecords; ++r) {
    // Only records flagged with 1 are changed. No replacement colour is itself a key of the rule,
    // so a second run would change nothing.
    if (tables.shrapnel[r][kFlagColumn] != 1) continue;
    for (int c = kFirstColour; c <= kLastColour; ++c)
      tables.shrapnel[r][c] = shrapnelColour(tables.shrapnel[r][c]);
  }
}

void loadFrameTable() {
  FrameImageSource images{spriteSlotOf, spriteSize};
  readFrameFile("data/main.act", tables.frames, kMaxFrames, images);
}

void loadPlayerTables() {
  FrameImageSource images{nullptr, playerImageSize};
  readFrameFile("data/play.act", tables.playerFrames, kMaxPlayerFrames, images);
  readDefinitionFile("data/play.def", tables.playerParameters, kMaxPlayerRecords);
  player::copyPlayerParameters();
}

void loadDefinitionTables() {
  loadFrameTable();
  // A missing or short entry leaves records as they were, so column 0 is cleared first.
  for (int i = 0; i < kMaxThingTypes; ++i) tables.thingTypes[i][0] = 0;
  for (int i = 0; i < kMaxThingActions; ++i) tables.thingActions[i][0] = 0;
  readDefinitionFile("data/tdef.def", tables.thingTypes, kMaxThingTypes);
  readDefinitionFile("data/tact.def", tables.thingActions, kMaxThingActions);
  readDefinitionFile("data/shot.def", tables.shots, kMaxShots);
  readDefinitionFile("data/move.def", tables.moves, kMaxMoves);
  readDefinitionFile("data/circle.def", tables.circles, kMaxCircles);
  readDefinitionFile("data/exp.def", tables.explosions, kMaxExplosions);
  readDefinitionFile("data/link.def", tables.links, kMaxLinks);
  readDefinitionFile("data/shrap.def", tables.shrapnel, kMaxShrapnel);
  readTrackList("data/tracks.dat");
  // Edits the records just read from shrap.def, so it must follow that load.
  recolourShrapnel();
  loadPlayerTables();
  applyFixedAdjustments();
}

}  // namespace resources
