// The lives record and the typed life state, destruction and respawn, the end-of-game wait and the game-over
// countdown: the player's per-tick step.
#pragma once

#include "player/scoring.h"
#include "player/ship.h"

namespace player {

// Where the player is between lives. Each value is the state hash's number for the state's first tick:
// the destroyed state counts up from 1 and the game-over countdown down from -2 (lifeStateNumber).
enum class LifeState : int {
  gameOver = -2,       // the countdown to the front end
  endOfGameWait = -1,  // the continue prompt, with the game paused
  alive = 0,
  destroyed = 1,  // from the destruction to the respawn
};

constexpr int kRespawnAt = 100;       // the destroyed state's tick count that respawns
constexpr int kGameOverTicks = 318;   // the game-over countdown's ticks (hash numbers -2 down to -320)
constexpr int kUnlimitedLives = 100;  // never changed by a destruction
constexpr int kLowSkillHullPoints = 48;
constexpr int kInvulnerableTicks = 200;
constexpr int kHitTicks = 5;
constexpr int kDestructionRow = 1;  // data/play.act row shown from a destruction to the respawn

// The lives and what happens between them. Written by the player code. Also written by: the level loader
// (state at a level start), the shell's new game (lives), the stage tally (an extra life, the ending's
// endGameOver), the way back to the front end (state, lives), the front end's ship preview (state) and
// kivreplay (neverDestroyed).
struct Lives {
  int lives = 0;
  LifeState state = LifeState::alive;
  // Destroyed: the ticks since the destruction (1..99). Game over: the ticks the countdown has run.
  int stateTicks = 0;
  int continues = 0;
  int continueDigit = 0;
  int continueSubCount = 0;
  int deaths = 0;
  int diedThisLevel = 0;
  // Set by tools that check content: a ship whose hull runs out is repaired
  // instead of destroyed. Never set by the game.
  bool neverDestroyed = false;
};

extern Lives life;

// The life state as the state hash, the traces and kivreplay's result line print it: 0 alive, 1..99
// destroyed, -1 the end-of-game wait, -2 down to -320 (and below) the game-over countdown.
int lifeStateNumber();
// Enters a life state at a tick count (tests and the stage tally's ending).
void setLifeState(LifeState s, int ticks = 0);
// The game-over countdown has run out (or the ending skipped it).
bool gameOverEnded();
// The ending: game over with its countdown already run out.
void endGameOver();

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
