// The game set-up before every game: three questions, then the weapons (picked or fixed by the mode).
#pragma once

namespace frontend {

// The weapons of the modes that skip the carousel: Absorb 0 and 1, Chain 2
// and 3, Death 5 and 4. False for the modes whose weapons are picked.
bool fixedWeaponPair(int mode, int* first, int* second);

// Asks ship speed, skill and game mode, then the two weapons; the answers go
// straight into the settings and the weapons. True when everything was
// answered (the current weapon is then the first weapon); false after Esc,
// having asked for Screen::returnToFrontEnd.
bool gameSetUp();

}  // namespace frontend
