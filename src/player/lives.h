// Lives, the player life state, hull and timers, destruction and respawn, the end-of-game wait and the
// game-over countdown: the player's per-tick step.
#pragma once

namespace player {

// Values of playerLifeState.
constexpr int kAlive = 0;
constexpr int kRespawnAt = 100;     // 1..99 count the ticks since the destruction
constexpr int kEndOfGameWait = -1;  // the continue prompt, with the game paused
constexpr int kGameOverStart = -2;  // -2 down to kGameOverEnd
constexpr int kGameOverEnd = -320;
constexpr int kUnlimitedLives = 100;  // never changed by a destruction
constexpr int kHullPoints = 24;
constexpr int kLowSkillHullPoints = 48;
constexpr int kInvulnerableTicks = 200;
constexpr int kHitTicks = 5;
constexpr int kDestructionRow = 1;  // data/play.act row shown from a destruction to the respawn
constexpr int kNoShadowLayer = 888;
constexpr int kMarkerCycle = 17;  // the core marker's counter runs 0..17

extern int lives;
extern int playerLifeState;
// The kill multiplier and P.circle currency.
extern int powerGauge;
extern int hullPoints;
extern int hitTimer;
extern int continues;
extern int continueDigit;
extern int continueSubCount;
extern int deaths;
extern int diedThisLevel;
extern int markerCounter;
// The layer that receives the ship's shadow, kNoShadowLayer for none.
extern int shipShadowLayer;
// Set by tools that check content: a ship whose hull runs out is repaired
// instead of destroyed. Never set by the game.
extern bool neverDestroyed;

// The player's per-tick step, every unpaused tick (and during the paused end-of-game wait).
void runPlayerStep();

// The solid-tile test under the ship's centre; also finds the shadow layer.
void solidTileTest();
// Hull below 1 with the ship on the field: explosion, lives, gauges, the destruction row.
void destructionTest();

// Frees the four effects attached to the player (reflect shield, P.circle, absorb waves).
void freeAttachedEffects();

void resetLivesForNewGame();
void resetLivesForLevel();

}  // namespace player
