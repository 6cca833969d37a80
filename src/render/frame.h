// The composed game frame: everything of one frame of play drawn into the play-field bitmap.
#pragma once

namespace render {

// Draws the draw-order list (things, ship, particle groups, layers with their
// shadows), the boss gauge, the continue prompt, the banners, the game-over
// and pause overlays, the debug texts, the mouse marker and the HUD into the
// play-field bitmap, then refreshes the palette when due. The caller rebuilds
// the draw order beforehand when it is dirty and presents the frame after.
void drawGameFrame();

}  // namespace render
