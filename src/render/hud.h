// The HUD band at the top of the play-field: lives, the mode's shield state, score, weapon and the mode's
// gauge.
#pragma once

namespace render {

constexpr int kHudBandBottom = 17;
constexpr int kHudLineY = 18;
constexpr int kMaxHudIcons = 5;
constexpr int kWeaponCount = 6;

// The weapons' short names as the HUD shows them, weapons 0..5.
extern const char* const kWeaponShortNames[kWeaponCount];

// Draws the HUD band into the play-field bitmap (the last drawing of a game frame).
void drawHud();

}  // namespace render
