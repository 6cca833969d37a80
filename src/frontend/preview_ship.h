// The live ship of the game set-up's preview window: its play state, its tick and its drawing.
#pragma once

struct BITMAP;

namespace frontend {

constexpr float kPreviewShipX = 24.0f;
constexpr float kPreviewShipY = 116.0f;
constexpr int kPreviewBossThing = -2;  // no thing of the preview becomes the HUD's boss
constexpr float kPreviewStraightSpeed = 1.5f;
constexpr float kPreviewDiagonalSpeed = 1.2f;
constexpr int kPreviewShipImage = 1;  // the level ship

// The play state the preview runs in: every thing, particle and ring record
// free, no scrolling, no layers, the ship alive at the preview spot with its
// preview speeds and weapon 0 switched on.
void resetPreviewPlayState();

// Turns a weapon of the preview ship on or off. The weapon code's switch
// (its muzzle colours and standing things) belongs here once it exists;
// until then the ship only remembers the weapon in use.
void switchPreviewWeapon(int weapon, bool on);

// One tick of the ship with the control state the carousel set: the player's
// step, the steering, the things and the effects as the game loop runs them;
// then the ship goes back to the preview spot so it stays in place while its
// shots follow the inputs.
void runPreviewTick();

// The preview as the player sees it: the ship image at its spot over the
// window's colour. The ship's shots are drawn here too once the weapons
// fire them; for now only the ship is shown.
void drawPreviewShip(BITMAP* target);

}  // namespace frontend
