// Putting the play-field and the sidebars on the screen in every screen mode, with screen shake and the track
// title.
#pragma once

namespace render {

constexpr int kTrackTitleX = 0;
constexpr int kTrackTitleY = 292;
constexpr int kTrackTitleVariant = 192;


// The horizontal (rotated modes) or vertical shake offset in screen pixels
// for the shake amplitude; 0 below 1. Draws from the presentation cursor.
int screenShakeOffset(int mode);

// Shows the current play-field bitmap and the sidebars on the screen; while
// the music info extra is on, the track title at the bottom of the field
// counts its frames down.
void presentFrame();

}  // namespace render
