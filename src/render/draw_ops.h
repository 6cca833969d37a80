// The drawing operations frames are built from: circles, rectangles, lines, pixel puts, masked and
// translucent sprite copies, stretched, rotated-and-scaled and pre-rotated sprites.
#pragma once

#include <allegro.h>

namespace render {

// Sprites narrower or shorter than this use the tight masked copy.
constexpr int kSmallSpriteLimit = 9;
constexpr int kAnglesPerTurn = 256;
constexpr int kPreRotatedStepAngle = 16;
// Scaled or moved draws past these sizes and coordinates would overflow the
// library's 16.16 arithmetic; they are left out (they would cover the whole
// field many times over anyway).
constexpr int kMaxScaledSize = 8192;
constexpr int kMaxDrawCoordinate = 16384;

// Every operation takes the colour table to draw through (destination =
// table[source][destination]), or nullptr to draw solid. Allegro's colour map
// and drawing mode are as they were afterwards.

// A negative radius draws nothing; radius 0 is one pixel.
void fillCircle(BITMAP* bitmap, int x, int y, int radius, int colour, const COLOR_MAP* table = nullptr);
void outlineCircle(BITMAP* bitmap, int x, int y, int radius, int colour, const COLOR_MAP* table = nullptr);
// Corners inclusive, in either order.
void fillRect(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, const COLOR_MAP* table = nullptr);
void outlineRect(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour,
                 const COLOR_MAP* table = nullptr);
void drawLine(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, const COLOR_MAP* table = nullptr);
// Bounds-checked: a pixel outside the clip rectangle is not written.
void putPixel(BITMAP* bitmap, int x, int y, int colour, const COLOR_MAP* table = nullptr);
// The pixel at (x, y), or -1 outside the bitmap.
int pixelAt(BITMAP* bitmap, int x, int y);

// Index 0 of the sprite is transparent in every sprite draw below.
void maskedCopy(BITMAP* target, BITMAP* sprite, int x, int y);
void translucentCopy(BITMAP* target, BITMAP* sprite, int x, int y, const COLOR_MAP* table);
// The sprite stretched to w x h with its top-left corner at (x, y).
void drawStretched(BITMAP* target, BITMAP* sprite, int x, int y, int w, int h);
// Rotated by angle (256ths of a turn, clockwise on screen) and scaled by
// scale (16.16) about the sprite's centre; (x, y) is where the top-left
// corner of the scaled, unrotated sprite would lie. One nearest-neighbour
// routine serves small and large sprites and the fixed-point drawing kinds.
void drawRotated(BITMAP* target, BITMAP* sprite, int x, int y, float angle, fixed scale);

// A run-length tile, through the table when one is given.
void drawRunLength(BITMAP* target, RLE_SPRITE* sprite, int x, int y, const COLOR_MAP* table = nullptr);

// Which of the 16 pre-rotated copies shows an angle: angle / 16 after angles
// above 256 are brought down by whole turns; always 0..15.
int preRotatedStep(float angle);

}  // namespace render
