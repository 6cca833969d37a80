// Lives, the player's life state and the gauges the level code sets at a level start.
#pragma once

namespace player {

extern int lives;
// 0 playing; -1 continue prompt; -2 and below game over.
extern int playerLifeState;
// The kill multiplier and P.circle currency.
extern int powerGauge;

// Frees the four effects attached to the player (reflect shield, P.circle, absorb waves).
void freeAttachedEffects();

}  // namespace player
