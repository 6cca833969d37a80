// The player's parameters copied out of data/play.def: the six weapon records, and reads of the other cells.
#pragma once

#include "player/loadout.h"
#include "player/play_def.h"
#include "resources/tables.h"

namespace player {

// One weapon: the values copied from its data/play.def record at every load,
// and the runtime values that live for the whole game.
struct WeaponRecord {
  int typeA;
  int typeB;
  int enabled;
  int reload;
  float factor1;  // the damage of its shots
  int sound;
  // Runtime values, kept across loads.
  int cooldown;
  int standingSlot;    // V.Cannon: the turret; Implosion: the sphere
  int standingValue;   // Bots: record 1 column 12, copied at switch-on
  float laserAngle;    // S.Laser
  int swingDirection;  // S.Laser: 0 up, 1 down
  int charge;          // Implosion
};

extern WeaponRecord weapons[kWeaponCount];

// A cell of data/play.def.
inline int playDef(int record, int column) { return resources::playerParameters[record][column]; }

// Copies the cells of the weapon records (4..9) into the weapon records;
// the runtime values stay.
void copyPlayerParameters();

}  // namespace player
