// The six weapons, the two chosen for a game and the one in use.
#pragma once

namespace player {

constexpr int kWeaponCount = 6;

// Weapon numbers (the set-up screen's order, the HUD's names).
namespace weapon {
constexpr int bots = 0;
constexpr int vCannon = 1;
constexpr int sLaser = 2;
constexpr int missiles = 3;
constexpr int implosion = 4;
constexpr int plasma = 5;
}  // namespace weapon

extern int firstWeapon;
extern int secondWeapon;
extern int currentWeapon;

}  // namespace player
