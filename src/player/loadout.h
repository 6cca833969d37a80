// The six weapons, the two chosen for a game and the one in use, the weapon records and the main gun.
#pragma once

namespace player {

constexpr int kWeaponCount = 6;
constexpr int kVolleyLimit = 8;  // the eighth volley is followed by a double pause

// The weapons (the set-up screen's order, the HUD's names). A weapon number
// comes from the set-up screen and from demo headers and may be any int:
// the loadout holds numbers, classified against these where they are used.
enum class Weapon : int {
  bots = 0,
  vCannon = 1,
  sLaser = 2,
  missiles = 3,
  implosion = 4,
  plasma = 5,
};

constexpr int weaponNumber(Weapon w) { return static_cast<int>(w); }
// The number k names weapon w.
constexpr bool isWeapon(int k, Weapon w) { return k == weaponNumber(w); }
// The number k names one of the six weapons.
constexpr bool isWeaponNumber(int k) { return k >= 0 && k < kWeaponCount; }
// The weapon a number names; only for a number isWeaponNumber accepts.
constexpr Weapon weaponAt(int k) { return static_cast<Weapon>(k); }

// The way the S.Laser swings: its number is the state hash's "swing_direction".
enum class Swing : int {
  up = 0,
  down = 1,
};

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
  Swing swingDirection;  // S.Laser
  int charge;          // Implosion
};

// The main gun and the homing launcher.
struct MainGun {
  int fireCooldown;
  int volleyCounter;  // 0..7
  int volleyLimit;
  int homingCooldown;
};

// The weapons of a game. Written by the player code; the set-up screen, the
// weapon carousel and the demo header set the chosen numbers and the one in
// use, and the collision code and the level loader read the records.
struct Loadout {
  int first = 0;
  int second = 1;
  int current = 0;
  WeaponRecord weapons[kWeaponCount] = {};
  MainGun mainGun = {0, 0, kVolleyLimit, 0};
  // Missiles leave alternately to the left and to the right.
  int missileToggle = 0;
  // The Switch Weapons control as the last weapon step saw it.
  int switchControlHeld = 0;
};

extern Loadout loadout;

// The record of a named weapon.
inline WeaponRecord& weaponRecord(Weapon w) { return loadout.weapons[weaponNumber(w)]; }

}  // namespace player
