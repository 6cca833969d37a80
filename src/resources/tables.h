// The definition tables, frame tables and track list the game reads from its text entries.
#pragma once

#include <cstdint>

namespace resources {

constexpr int kDefColumns = 32;
constexpr int kFrameColumns = 19;

constexpr int kMaxThingTypes = 512;
constexpr int kMaxThingActions = 512;
constexpr int kMaxShots = 1024;
constexpr int kMaxMoves = 512;
constexpr int kMaxCircles = 128;
constexpr int kMaxExplosions = 256;
constexpr int kMaxLinks = 512;
constexpr int kMaxShrapnel = 128;
constexpr int kMaxTracks = 48;
constexpr int kMaxFrames = 1024;
constexpr int kMaxPlayerFrames = 16;
constexpr int kMaxPlayerRecords = 16;
constexpr int kMaxScriptRecords = 256;

using DefRecord = int32_t[kDefColumns];
using FrameRow = int32_t[kFrameColumns];

// Columns of a frame row (data/main.act, data/play.act).
namespace frame {
constexpr int sprite = 0;
constexpr int duration = 1;
constexpr int next = 2;
constexpr int boxLeft = 3;
constexpr int boxTop = 4;
constexpr int boxRight = 5;
constexpr int boxBottom = 6;
constexpr int mirroredLeft = 7;
constexpr int mirroredRight = 8;
constexpr int boxWidth = 9;
constexpr int boxHeight = 10;
constexpr int commandAndParam = 11;  // low half command, high half param
constexpr int ring1 = 12;            // low half x, high half y
constexpr int ring2 = 13;            // low half x, high half y
constexpr int offsetX = 14;
constexpr int offsetY = 15;
constexpr int halfWidth = 16;
constexpr int halfHeight = 17;
constexpr int event = 18;
}  // namespace frame

// The two signed 16-bit halves of a paired frame column.
inline int32_t lowHalf(int32_t cell) { return static_cast<int16_t>(cell & 0xFFFF); }
inline int32_t highHalf(int32_t cell) { return static_cast<int16_t>((cell >> 16) & 0xFFFF); }
inline int32_t packHalves(int32_t low, int32_t high) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16) |
                              static_cast<uint16_t>(low));
}

// One record of data/tracks.dat: strings without terminators, zero padded.
constexpr int kTrackFileNameSize = 32;
constexpr int kTrackTitleSize = 64;
constexpr int kTrackAuthorSize = 64;
struct TrackRecord {
  char fileName[kTrackFileNameSize];
  char title[kTrackTitleSize];
  char author[kTrackAuthorSize];
};
static_assert(sizeof(TrackRecord) == 160, "track records are 160 bytes");

// Every table the game reads from its text entries, filled by loadDefinitionTables (definitions.cpp) at
// start-up and only read afterwards (the tests and the fuzzers fill rows of their own).
struct Tables {
  DefRecord thingTypes[kMaxThingTypes];           // data/tdef.def
  DefRecord thingActions[kMaxThingActions];       // data/tact.def
  DefRecord shots[kMaxShots];                     // data/shot.def
  DefRecord moves[kMaxMoves];                     // data/move.def
  DefRecord circles[kMaxCircles];                 // data/circle.def
  DefRecord explosions[kMaxExplosions];           // data/exp.def
  DefRecord links[kMaxLinks];                     // data/link.def
  DefRecord shrapnel[kMaxShrapnel];               // data/shrap.def
  DefRecord playerParameters[kMaxPlayerRecords];  // data/play.def
  FrameRow frames[kMaxFrames];                    // data/main.act
  FrameRow playerFrames[kMaxPlayerFrames];        // data/play.act
  TrackRecord tracks[kMaxTracks];                 // data/tracks.dat
};
extern Tables tables;

}  // namespace resources
