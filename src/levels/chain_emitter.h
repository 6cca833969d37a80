// The Chain mode's hazard emitter: per-level volleys of things from one point at the field's centre.
#pragma once

namespace levels {

constexpr float kEmitterX = 196.0f;
constexpr float kEmitterY = 146.0f;
constexpr int kMinimumEmitterPeriod = 2;

extern float emitterAngle;
extern int emitterDirection;
extern int emitterPhaseCounter;

void resetChainEmitter();

// The emitter's step for level tick t (called only while it may run).
void runChainEmitter(int t);

}  // namespace levels
