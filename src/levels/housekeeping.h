// Per-tick level housekeeping: tick counter, Chain emitter, scan limits, banners and level end, shake decay,
// sample cooldowns, slowdown.
#pragma once

namespace levels {

constexpr int kBannerStart = 600;
constexpr int kBannerEnd = -260;
constexpr int kBannerStep = 5;
constexpr int kBlinkStep = 2;
constexpr int kBlinkCycle = 60;
constexpr float kFlyOutStep = 3.0f;
constexpr int kFlyOutTilt = 20;
constexpr float kShakeDecay = 0.06f;
constexpr int kThingScanMargin = 31;
constexpr int kParticleScanMargin = 15;
constexpr int kSlowdownStart = 120;  // ticks before the slowdown check first runs
constexpr int kSlowdownPeriod = 20;
constexpr int kThingsPerSlowerTick = 35;

// Values of levelEndState.
namespace levelEnd {
constexpr int playing = 0;
constexpr int cleared = 1;   // the ship flies out, then the tally
constexpr int windDown = 2;  // after a mid-level boss: the warning banner
}  // namespace levelEnd

extern int levelTickCounter;
extern int levelBannerCountdown;
extern int bannerBlinkCounter;
extern int levelEndState;
// Play-field pixels of screen shake: game state, raised by the level script
// and by explosion pieces, decayed here, reset at every level load; the
// presentation only reads it.
extern float screenShakeAmplitude;

// The fourth step of every unpaused tick.
void levelHousekeeping();

// The tick rate the slowdown rule asks for with this many live, unchained things.
int slowdownRate(int liveThings);

}  // namespace levels
