// Rows and columns of the player's parameter table (data/play.def) that the engine names, shared with the
// content builder.
#pragma once

// Every record spends its columns on different things, so each record's
// columns are listed under it; the names are unique across the table.
namespace pdef {
// Record 0: speeds and sounds.
constexpr int shipRow = 0;
constexpr int straightSpeed = 0;     // hundredths of a pixel per tick
constexpr int diagonalSlowdown = 1;  // hundredths less than the straight speed
constexpr int mainGunSound = 2;
constexpr int destructionSound = 3;
constexpr int launchSound = 4;
constexpr int switchSound = 5;
constexpr int hitSound = 6;
constexpr int absorbReadySound = 8;
constexpr int homingSound = 9;
constexpr int bossDefeatedSound = 10;

// Record 1: thing types and table rows.
constexpr int shotTypesRow = 1;
constexpr int centreShotType = 0;
constexpr int sideShotType = 1;
constexpr int homingShotType = 2;
constexpr int reflectedType = 3;
constexpr int pickupType1 = 4;
constexpr int pickupType2 = 7;
constexpr int implosionMove = 9;
constexpr int implosionShrapnel = 10;
constexpr int destructionShrapnel = 11;
constexpr int botsStandingValue = 12;
constexpr int laserSwingStep = 13;  // tenths per tick
constexpr int laserSwingLimit = 14;
constexpr int pickupTriggerMove = 15;
constexpr int pickupTriggerSize = 16;
constexpr int pickupMaxSpeed = 17;
constexpr int pickupFall = 18;
constexpr int destructionExplosion = 19;
constexpr int cashInFrame = 20;

// Record 2: the ship's animation rows of data/play.act.
constexpr int shipFramesRow = 2;
constexpr int levelFrame = 0;
constexpr int bankLeftFrame = 1;
constexpr int bankRightFrame = 2;
constexpr int fromLeftFrame = 3;
constexpr int fromRightFrame = 4;

// Record 3: main gun and homing shots.
constexpr int gunRow = 3;
constexpr int centreDamage = 0;  // hundredths
constexpr int gunReload = 1;
constexpr int homingDamage = 2;  // hundredths
constexpr int homingReload = 3;
constexpr int reflectedDamage = 4;  // hundredths
constexpr int sideDamage = 5;       // hundredths

// Records 4..9: weapon k in record firstWeaponRow + k.
constexpr int firstWeaponRow = 4;
constexpr int weaponTypeA = 0;
constexpr int weaponTypeB = 1;
constexpr int weaponEnabled = 2;
constexpr int weaponFactor = 3;  // hundredths; thousandths for the Implosion and Plasma S.
constexpr int weaponReload = 4;
constexpr int weaponSound = 7;
}  // namespace pdef
