// The calls the thing and level code make into the ship's weapons.
#pragma once

namespace player {

// The per-thing weapon routine of bots, turrets and the implosion sphere (ThingDef column 26).
void runWeaponRoutine(int slot);

// A thing about to die lets go of the implosion sphere when the sphere holds it.
void releaseImplosionTarget(int slot);

// The level-end opcode clears the weapon things that linger on the field.
void removeLingeringWeaponThings();

// Massacre mode: each chosen weapon's rate value x 2/3 and its damage value x 1.25.
void applyMassacreWeaponFactors();

}  // namespace player
