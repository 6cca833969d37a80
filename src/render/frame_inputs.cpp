// The accessors of the player values the game frame and the HUD read, and the stand-ins for those the
// player code does not hold yet.
#include "render/frame_inputs.h"

#include "player/lives.h"
#include "player/scoring.h"
#include "player/ship.h"
#include "resources/system_images.h"
#include "things/kill_score.h"

namespace render {
namespace inputs {

// Each accessor hands out a reference into the live record, so assigning through it changes the
// game state itself. Most values sit in the player's records, but the graze flash and graze
// counter belong to things::multiplier.
int& viewOffset() { return player::ship.viewOffset; }
int& playerFrame() { return player::ship.frame; }
int& shipImage() { return player::ship.image; }
int& hitTimer() { return player::ship.hitTimer; }
int& grazeFlashFlag() { return things::multiplier.grazeFlash; }
int& markerCounter() { return player::ship.markerCounter; }
// The index is not checked; callers have to keep it within 0..3.
ShieldWave& shieldWave(int i) { return player::shields.waves[i]; }
int& shipShadowLayer() { return player::ship.shadowLayer; }
int& reflectShieldStock() { return player::shields.reflectStock; }
int& absorbCooldown() { return player::shields.latch; }
float& absorbMultiplier() { return player::shields.absorbMultiplier; }
int& pCircleCost() { return player::shields.pCircleCost; }
int& chainBoost() { return player::scoring.chainBoost; }
int& score() { return player::scoring.score; }
int& grazeCounter() { return things::multiplier.counter; }
int& multiplierDisplayFlag() { return player::scoring.multiplierDisplayFlag; }

// Writes through the accessors, so it resets the real records, but only the fields reachable here;
// their other fields keep their values.
void resetInputs() {
  viewOffset() = 0;
  playerFrame() = 0;
  shipImage() = resources::kFirstShipImageSlot;
  hitTimer() = 0;
  grazeFlashFlag() = 0;
  markerCounter() = 0;
  for (int i = 0; i < kShieldWaves; ++i) shieldWave(i) = ShieldWave{0.0f, 0.0f, kShieldWaveFree, 0.0f, 0.0f};
  // Layers are numbered from 0, so zero would name a real layer.
  shipShadowLayer() = kNoShadowLayer;
  reflectShieldStock() = player::kShieldStockAtStart;
  absorbCooldown() = 0;
  // Starts at 1, the neutral value for a factor, unlike the counters around it.
  absorbMultiplier() = 1.0f;
  pCircleCost() = player::kPCircleCost;
  chainBoost() = 0;
  score() = 0;
  grazeCounter() = 0;
  multiplierDisplayFlag() = 0;
}

}  // namespace inputs
}  // namespace render
