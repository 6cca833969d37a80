// Shrapnel: decorative particles in 16.16 fixed point, burst from ShrapnelDef rows and moved every tick.
#pragma once

#include "things/thing.h"

namespace things {

constexpr int kMaxParticles = 2048;
constexpr int kInitialParticleScanLimit = 2047;
constexpr int kMaxShrapnelRow = 127;
constexpr int kFreeParticle = -1;  // shape of a free record
constexpr int kFixedOne = 65536;   // 16.16 fixed point
constexpr int kParticleColours = 4;
constexpr int kParticleGroups = 3;

struct Particle {
  int x, y, z;     // 16.16
  int vx, vy, vz;  // 16.16 per tick
  int gravity;     // 16.16, subtracted from vz every tick
  int colours[kParticleColours];
  int colourStep;
  int cycleCounter, cyclePeriod;  // period -1 = never
  int shape;                      // -1 = free
  int lifeLeft;
  int sparkle;
  int drawGroup;
  int glowSize, glowColour, glowBase, glowSpread;
};

extern Particle particles[kMaxParticles];
// Its scan limit and live bound are in things::tableScan (thing.h).
// From the explosions setting: -10, -6, 0, 2, 4, 6.
extern int shrapnelFactor;

// The factor for an explosions setting 0..5.
int shrapnelFactorFor(int setting);
// A new game takes the factor of the current explosions setting.
void setShrapnelAmount();

void freeAllParticles();

// Adds the particles of ShrapnelDef row `row` (and the rows it chains to) at
// (x, y, z); owner 0 means none.
void burstShrapnel(int x, int y, int z, int row, int owner);

// Per tick: moves, ages and recolours the particles.
void advanceParticles();

}  // namespace things
