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

// How the level stands: set by the level script's level-end opcodes, back to playing when a banner ends.
enum class LevelEnd : int {
  playing = 0,
  cleared = 1,   // the ship flies out, then the tally
  windDown = 2,  // after a mid-level boss: the warning banner
};

// The level's clock, banner and end: advanced here every tick, started by the level loader, and the
// banner restarted by the level-end opcodes (levels/opcodes.cpp).
struct LevelProgress {
  int tickCounter;
  int bannerCountdown;  // from kBannerStart down; the banner runs while it is above kBannerEnd
  int bannerBlink;
  LevelEnd endState;
};
extern LevelProgress progress;

// Play-field pixels of screen shake: game state, raised by the level script and by explosion pieces
// (things/explosions.cpp), decayed here, reset at every level load and by the front end's screens that
// leave the game (frontend/); the presentation only reads it.
struct ScreenShake {
  float amplitude;
};
extern ScreenShake screenShake;

// The fourth step of every unpaused tick.
void levelHousekeeping();

// The tick rate the slowdown rule asks for with this many live, unchained things.
int slowdownRate(int liveThings);

}  // namespace levels
