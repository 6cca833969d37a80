// The Chain mode's hazard emitter: per-level volleys of things from one point at the field's centre.
#pragma once

namespace levels {

constexpr float kEmitterX = 196.0f;
constexpr float kEmitterY = 146.0f;
constexpr int kMinimumEmitterPeriod = 2;

// The thing type each level's emitter fires, levelA .. levelJ by index; the content pack defines these
// types (content/kivcontent/tables/ reads them here).
constexpr int kEmitterLevels = 10;
constexpr int kEmitterTypes[kEmitterLevels] = {111, 158, 16, 4, 57, 68, 57, 57, 4, 4};

// The emitter's aim and phase, written by this file only (reset at every level load).
struct ChainEmitter {
  float angle;
  int direction;  // the sign of the turn (1, -1), or 0 while the emitter holds or rests
  int phaseCounter;
};
extern ChainEmitter chainEmitter;

void resetChainEmitter();

// The emitter's step for level tick t (called only while it may run).
void runChainEmitter(int t);

}  // namespace levels
