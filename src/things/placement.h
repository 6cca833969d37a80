// Spawning from the level script: the copies of a spawn record with every placement code of x, y, z and
// angle.
#pragma once

#include <cstdint>

namespace things {

constexpr int kHighestScriptType = 255;

// The placement counters, toggles and cycles every spawn record shares.
struct PlacementState {
  int sweep;         // x 888
  int spread52;      // x 889
  int toggleA;       // x 890 and 903
  int spread25;      // x 891
  int spread28;      // x 894
  int toggleB;       // x 895
  int spread30;      // x 896
  int column30;      // x 897
  int column;        // x 898 and 902
  int toggle901;     // x 901
  int falling75;     // x 904
  int rising75;      // x 905
  int falling28;     // x 906
  int toggle701;     // x 701
  int toggle702;     // x 702
  int rows50;        // y 888
  int rows25;        // y 889
  int rowsLow25;     // y 890
  int toggleEdge;    // y 891
  int rows10;        // y 892
  int rows10High;    // y 893
  int angleCounter;  // angle 888
  int angleToggle;   // angle 889
  int vxCycle;       // column 13's three steps
  int vyCycle;       // column 14's two steps
  // Countable shootable things the level's script brought in (read, and moved towards the kills, by the
  // stage tally in frontend/).
  float targetsSpawned;
};

extern PlacementState placement;

// Level load: every counter and toggle back to its start (904 at 325, 905 at 75).
void resetPlacement();

// Spawns copies 0..column 10 of the spawn record; returns the last copy's
// slot, 0 when the type is outside 1..255 or the count is negative.
int spawnFromScript(const int32_t* row);

}  // namespace things
