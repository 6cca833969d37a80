// Copying the weapon records out of the player parameter table.
#include "player/parameters.h"

namespace player {

namespace {

// Refreshes the table-driven fields of each weapon record from consecutive table rows, turning the
// whole-number damage cell into a float on the way.
constexpr float kHundredths = 0.01f;
constexpr float kThousandths = 0.001f;

float factorScale(int k) {
  return isWeapon(k, Weapon::implosion) || isWeapon(k, Weapon::plasma) ? kThousandths : kHundredths;
}

}  // namespace

void copyPlayerParameters() {
  for (int k = 0; k < kWeaponCount; ++k) {
    const int32_t* row = resources::tables.playerParameters[pdef::firstWeaponRow + k];
    WeaponRecord& w = loadout.weapons[k];
    w.typeA = row[pdef::weaponTypeA];
    w.typeB = row[pdef::weaponTypeB];
    w.enabled = row[pdef::weaponEnabled];
    w.reload = row[pdef::weaponReload];
    // A cell of 250 gives 2.5 for the first four weapons but 0.25 for the Implosion and Plasma.
    w.factor1 = row[pdef::weaponFactor] * factorScale(k);
    w.sound = row[pdef::weaponSound];
  }
}

}  // namespace player
