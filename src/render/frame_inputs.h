// The player values the game frame and the HUD read, behind accessors: one seam between drawing and the
// player's record.
#pragma once

#include "player/lives.h"
#include "player/shields.h"

// Each accessor returns a reference to the value, so the frame, the HUD and
// their tests read and set it the same way wherever it lives. A value the
// player code does not hold yet lives in a stand-in here (its default is
// noted); when it lands, only the accessor's body changes.

namespace render {
namespace inputs {

constexpr int kShieldWaves = player::kShieldWaves;
constexpr player::WaveState kShieldWaveFree = player::WaveState::free;
constexpr int kNoShadowLayer = player::kNoShadowLayer;

using ShieldWave = player::ShieldWave;

int& viewOffset();              // x of the visible window in the 400-pixel world, 0..120
int& playerFrame();             // current row of data/play.act
int& shipImage();               // player image slot of that row
int& hitTimer();                // ticks of the ship's hit flash left
int& grazeFlashFlag();          // 1 for the drawn frame after a graze (the frame clears it)
int& markerCounter();           // 0..17, drives the core marker colour
ShieldWave& shieldWave(int i);  // i in 0..3
int& shipShadowLayer();         // layer that receives the ship's shadow, 888 none
int& reflectShieldStock();
int& absorbCooldown();  // in Absorb mode the shield latch holds it
float& absorbMultiplier();
int& pCircleCost();
int& chainBoost();
int& score();
int& grazeCounter();           // the Original mode multiplier counter, limit 35000
int& multiplierDisplayFlag();  // 1 while the HUD shows the graze multiplier

// Tests: every value behind the accessors back to its start value (view
// offset 0, row 0, ship image 1, shields 3, multiplier 1.0, P.circle cost 70,
// shadow layer none, waves free, the rest 0).
void resetInputs();

}  // namespace inputs
}  // namespace render
