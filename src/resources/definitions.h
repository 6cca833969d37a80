// Readers of .def, .act and track-list entries, and the start-up load of every definition table.
#pragma once

#include "resources/tables.h"

namespace resources {

// Where a frame reader learns about the images its rows name.
struct FrameImageSource {
  // Maps the number in the file to an image slot; nullptr uses it directly.
  int (*translate)(int number);
  // Size of an image slot; false when the slot holds no image.
  bool (*size)(int image, int* width, int* height);
};

// Reads a .def entry into table (fields in file order, 32 per record). Stops
// at the capacity; a record cut short keeps its remaining columns. Returns
// the number of records touched.
int readDefinitionFile(const char* path, DefRecord* table, int capacity);

// Reads an .act entry into rows and computes the derived columns. Returns the
// number of rows read.
int readFrameFile(const char* path, FrameRow* rows, int capacity, const FrameImageSource& images);

// Reads data/tracks.dat into the track list (which starts zeroed).
int readTrackList(const char* path);

// The frame table (data/main.act) with sprite identifiers translated to slots.
void loadFrameTable();
// data/play.act into the player frame table and data/play.def into the
// player parameters, which are then copied out to the player's settings.
void loadPlayerTables();

// Every table but the level script and the random table, then the fixed
// adjustments, in their fixed order.
void loadDefinitionTables();

// The colour rule of shrapnel records and sprite effects 2 and 4
// (palette index -> palette index; other indexes keep their value).
constexpr int kShrapnelColourRuleSize = 5;
constexpr int kShrapnelColourRule[kShrapnelColourRuleSize][2] = {{4, 6}, {12, 42}, {40, 42}, {112, 114}, {252, 244}};
int shrapnelColour(int index);

// The adjustments that follow the loads (exposed for tests).
void applyFixedAdjustments();
void recolourShrapnel();

}  // namespace resources
