// levelHousekeeping: the per-tick level steps in their fixed order, ending with the slowdown check.
#include "levels/housekeeping.h"

#include <cstdio>
#include <cstdlib>

#include "audio/samples.h"
#include "frontend/stage_tally.h"
#include "levels/catalogue.h"
#include "levels/chain_emitter.h"
#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/ship.h"
#include "settings/settings.h"
#include "shell/timing.h"
#include "things/particles.h"
#include "things/thing.h"

namespace levels {

LevelProgress progress = {0, kBannerStart, 0, LevelEnd::playing};
ScreenShake screenShake = {0.0f};

namespace {

constexpr int kFirstScannedSlot = 2;  // slots 0 and 1 are not examined
constexpr int kEmptyThingScanLimit = 32;
constexpr int kEmptyParticleScanLimit = 16;

bool emitterMayRun() {
  return currentMode() == GameMode::chain && player::ship.state != player::ShipState::absent &&
         progress.bannerCountdown <= kBannerEnd && scriptFlags.bossPhase == 0;
}

// The checked build proves the live bounds: no slot above them is in use.
void checkLiveBounds() {
  for (int s = things::kMaxThings - 1; s > things::tableScan.thingLiveBound; --s) {
    if (things::isLive(s)) {
      std::fprintf(stderr, "kiv: thing slot %d is live above its bound %d\n", s,
                   things::tableScan.thingLiveBound);
      std::abort();
    }
  }
  for (int p = things::kMaxParticles - 1; p > things::tableScan.particleLiveBound; --p) {
    if (things::particles[p].shape != things::kFreeParticle) {
      std::fprintf(stderr, "kiv: particle %d is in use above its bound %d\n", p,
                   things::tableScan.particleLiveBound);
      std::abort();
    }
  }
}

// The searches run from the top down and stop at the first slot in use; they start at the tables' live
// bounds, above which every slot is known to be free, and leave the bounds at what they found.
void updateScanLimits() {
  if constexpr (KIV_CHECKED_INVARIANTS) checkLiveBounds();
  int limit = kEmptyThingScanLimit;
  int s = things::tableScan.thingLiveBound;
  while (s >= kFirstScannedSlot && !things::isLive(s)) --s;
  things::tableScan.thingLiveBound = s;
  if (s >= kFirstScannedSlot) limit = s + kThingScanMargin;
  things::tableScan.thingLimit = limit < things::kMaxThings ? limit : things::kMaxThings;
  int particles = kEmptyParticleScanLimit;
  int p = things::tableScan.particleLiveBound;
  while (p >= kFirstScannedSlot && things::particles[p].shape == things::kFreeParticle) --p;
  things::tableScan.particleLiveBound = p;
  if (p >= kFirstScannedSlot) particles = p + kParticleScanMargin;
  things::tableScan.particleLimit = particles < things::kMaxParticles ? particles : things::kMaxParticles;
}

// The banner and the level-end fly-out; true when the tally took over.
bool runBanner() {
  if (progress.bannerCountdown <= kBannerEnd) return false;
  if (progress.endState == LevelEnd::cleared) {
    player::ship.y -= kFlyOutStep;
    player::ship.tilt = kFlyOutTilt;
  }
  progress.bannerBlink += kBlinkStep;
  if (progress.bannerBlink == kBlinkCycle) progress.bannerBlink = 0;
  progress.bannerCountdown -= kBannerStep;
  if (progress.bannerCountdown > kBannerEnd) return false;
  if (progress.endState == LevelEnd::cleared) {
    frontend::stageTally();
    return true;
  }
  if (progress.endState == LevelEnd::windDown) progress.endState = LevelEnd::playing;
  return false;
}

void decayShake() {
  float& shake = screenShake.amplitude;
  if (shake <= 0) return;
  shake -= kShakeDecay;
  if (!(shake > 0)) shake = 0.0f;
}

void checkSlowdown() {
  uint32_t tick = shell::clock.logicTickCounter;
  if (settings::extras.simulateLag != 1 || tick <= kSlowdownStart || tick % kSlowdownPeriod != 0) return;
  int n = 0;
  for (const things::Thing& t : things::things) {
    if (t.state != things::ThingState::free && t.linkPrev == things::kNoSlot) ++n;
  }
  int rate = slowdownRate(n);
  if (rate != shell::clock.installedTickRate) shell::installTickInterrupt(rate);
}

}  // namespace

int slowdownRate(int liveThings) {
  int rate = shell::kLogicRate - liveThings / kThingsPerSlowerTick;
  return rate < shell::kMinimumTickRate ? shell::kMinimumTickRate : rate;
}

void levelHousekeeping() {
  int t = ++progress.tickCounter;
  if (emitterMayRun()) runChainEmitter(t);
  updateScanLimits();
  if (runBanner()) return;
  decayShake();
  audio::tickSampleCooldowns();
  checkSlowdown();
}

}  // namespace levels
