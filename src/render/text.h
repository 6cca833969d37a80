// The 8x8 bitmap font and the three ways text is drawn with it, and the closing wipe of the menus.
#pragma once

struct BITMAP;

namespace render {

constexpr char kFontPath[] = "png/system/kivfont.png";
constexpr int kGlyphSize = 8;
constexpr int kGlyphsPerRow = 16;

// Rows where each colour set of the font starts.
namespace fontVariant {
constexpr int normal = 0;
constexpr int highlighted = 64;
constexpr int trackTitle = 192;
}  // namespace fontVariant

// Loads the font image (archive error 201 when it does not decode).
void loadFont();
void releaseFont();

// Masked glyphs from (x, y); spaces are skipped, a newline returns to x one
// row lower (its own glyph cell is drawn too).
void drawText(BITMAP* bitmap, const char* text, int x, int y, int variant);
// Glyphs copied whole, spaces included; in the rotated modes a box of the
// opaque fill colour behind masked text instead.
void drawOpaqueText(BITMAP* bitmap, const char* text, int x, int y, int variant);
// Masked text centred on the bitmap's width.
void drawCentredText(BITMAP* bitmap, const char* text, int y, int variant);

// Closes the play-field from the top and the bottom toward the middle, step
// rows per logic tick, presenting a frame whenever the ticks are caught up (the
// shared tick loop).
void closingWipe(int step);

}  // namespace render
