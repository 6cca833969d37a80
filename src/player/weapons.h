// The ship's weapons: the main gun's volley cycle, homing shots, the six selectable weapons, switching, and
// the per-thing steps of bots, the cannon turret and the implosion sphere.
#pragma once

#include "player/loadout.h"

namespace player {

constexpr int kMaxHomingShots = 2;
constexpr int kCannonShotFrame = 453;
constexpr int kBotCount = 4;

// A ship's shot of `type` at world (x, y) and the ship's depth, on the
// type's reference frame; returns the slot allocateThing gave.
int spawnShipShot(int type, float x, float y, float vx, float vy, float hp = 1.0f, float vz = 0.0f);

// Puts the cannon turret where the ship, the turret's angle and the weapon's recoil place it.
void placeTurret(int slot);

// The weapon step at the end of the ship's steering: main gun, homing shots,
// the selected weapon, the reflect step and the weapon switch.
void weaponStep();

// The shot speed of the game mode: 4, 5 in Chain, 3 in Death.
float mainGunShotSpeed();

// The standing things of a weapon: bots, the cannon turret, the implosion sphere.
void switchWeaponOn(int k);
void switchWeaponOff(int k);

// The player's per-tick step: the S.Laser's angle swings between its limits.
void laserSwing();

// The per-thing weapon routine of bots, turrets and the implosion sphere (ThingDef column 26).
void runWeaponRoutine(int slot);

// A thing about to die lets go of the implosion sphere when the sphere holds it.
void releaseImplosionTarget(int slot);

// The level-end opcode clears the weapon things that linger on the field.
void removeLingeringWeaponThings();

// Massacre mode: each chosen weapon's rate value x 2/3 and its damage value x 1.25.
void applyMassacreWeaponFactors();

void resetWeaponsForNewGame();
// The first weapon becomes current and is switched on.
void resetWeaponsForLevel();

}  // namespace player
