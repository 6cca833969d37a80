// The two weapons chosen for a game and the one in use.
#pragma once

namespace player {

extern int firstWeapon;
extern int secondWeapon;
extern int currentWeapon;

}  // namespace player
