// The bullets of one volley: aim, muzzle, speed, turn, gate, spawn, heading and the clones of each bullet.
#pragma once

#include <cstdint>

namespace things {

constexpr int kBulletLife = 480;  // spinning bullets that turn their velocity live this long
constexpr float kAlternateSpin = 2.5f;
constexpr int kHeadingCounterStep = 8;
constexpr int kHeadingCounterLimit = 256;

// The alternation counters and toggles every pattern shares; a level load resets them.
struct ShotState {
  int cycleX, cycleY;  // the three-step cycles of columns 6 and 7
  int speedToggle;     // column 10: the full value first, then half
  int spinToggle;      // column 22 = 888: -2.5 first
  int headingCounter;  // heading code 888
};
extern ShotState shotState;

// What a bullet step needs of its volley.
struct Volley {
  int slot;          // the firing thing
  int row;           // the ShotDef row
  const int32_t* s;  // its cells
  int speedBonus;    // column 10's addition to the travel time this volley
};

// The width of the thing's sprite (twice its half width when the sprite slot is empty).
int spriteWidthOf(int slot);

// Bullet k of the volley: computes it and, unless the gate holds it back, spawns it with its clones.
void fireBullet(const Volley& v, int k);

// The clone modifier (column 31 of 900 or more) and the mode clones of a spawned bullet.
void applyCloneModifier(const Volley& v, int bullet, int code);
void makeModeClones(const Volley& v, int bullet);

}  // namespace things
