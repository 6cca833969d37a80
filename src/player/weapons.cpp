// Empty weapon calls until the ship's weapons exist.
#include "player/weapons.h"

namespace player {

void runWeaponRoutine(int) {
  // Bots, turret and implosion sphere move and fire here.
}

void releaseImplosionTarget(int) {
  // The implosion's release step: the sphere drops its leader.
}

void removeLingeringWeaponThings() {
  // Removes the current weapon's standing things and shots at a level end.
}

void applyMassacreWeaponFactors() {
  // Scales the two chosen weapons' reload and damage values in Massacre.
}

}  // namespace player
