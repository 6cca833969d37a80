// The live ship of the game set-up's preview window: its play state, its tick and its drawing.
#pragma once

struct BITMAP;

namespace frontend {

constexpr float kPreviewShipX = 24.0f;
constexpr float kPreviewShipY = 116.0f;
constexpr int kPreviewBossThing = -2;  // no thing of the preview becomes the HUD's boss
constexpr int kPreviewHullPoints = 999;
constexpr float kPreviewStraightSpeed = 1.5f;
constexpr float kPreviewDiagonalSpeed = 1.2f;

// The play state the preview runs in: every thing, particle and ring record
// free, no scrolling, no layers, the view at the world's left edge, the ship
// alive at the preview spot with its preview speeds, flying level, weapon 0
// switched on.
void resetPreviewPlayState();

// Turns a weapon of the preview ship on or off (the weapons' own switch: its
// standing things come and go with it).
void switchPreviewWeapon(int weapon, bool on);

// One tick of the ship with the control state the carousel set: the player's
// step, the steering with its weapon step, the things and the effects as the
// game loop runs them; then the ship goes back to the preview spot so it
// stays in place while its shots follow the inputs.
void runPreviewTick();

// The ship and its shots in draw order, drawn by the play-field renderer into
// target (the caller clears it and copies the window out).
void drawPreviewShip(BITMAP* target);

}  // namespace frontend
