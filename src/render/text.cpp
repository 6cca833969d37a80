// Drawing text with the 8x8 bitmap font, and the closing wipe that ends a menu screen.
#include "render/text.h"

#include <allegro.h>

#include <cstring>

#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "resources/png.h"
#include "shell/errors.h"
#include "shell/tick_loop.h"

namespace render {

namespace {

constexpr int kWipeEnd = 159;  // rows from each edge; the wipe stops past them

int glyphX(unsigned char ch) { return (ch % kGlyphsPerRow) * kGlyphSize; }
int glyphY(unsigned char ch, int variant) { return variant + (ch / kGlyphsPerRow) * kGlyphSize; }

// Walks the text with the newline rule, calling draw for each character cell.
template <typename Draw>
void walkText(const char* text, int x, int y, Draw draw) {
  int cx = x;
  for (const char* c = text; *c; ++c) {
    const unsigned char ch = static_cast<unsigned char>(*c);
    draw(ch, cx, y);
    cx += kGlyphSize;
    if (ch == '\n') {
      cx = x;
      y += kGlyphSize;
    }
  }
}

// The closing wipe in progress: its rows per tick and the rows closed so far.
struct Wipe {
  int step;
  int closed;
};
Wipe wipe = {1, 0};

void wipeStep(int s, int step) {
  rectfill(bitmaps.playField, 0, s, kPlayFieldWidth, s + step, colour::transparent);
  rectfill(bitmaps.playField, 0, kPlayFieldHeight - s - step, kPlayFieldWidth, kPlayFieldHeight - s,
           colour::transparent);
}

void wipeTick() {
  wipeStep(wipe.closed, wipe.step);
  wipe.closed += wipe.step;
  shell::endTick(shell::TickDebt::always);
}

bool wipeClosed() { return wipe.closed > kWipeEnd; }

}  // namespace

void loadFont() {
  if (bitmaps.font) destroy_bitmap(bitmaps.font);
  bitmaps.font = resources::loadArchiveImage(kFontPath);
  if (!bitmaps.font) shell::archiveError(shell::archive::readError, kFontPath);
}

void releaseFont() {
  if (bitmaps.font) destroy_bitmap(bitmaps.font);
  bitmaps.font = nullptr;
}

void drawText(BITMAP* bitmap, const char* text, int x, int y, int variant) {
  if (!bitmaps.font) return;
  walkText(text, x, y, [&](unsigned char ch, int cx, int cy) {
    if (ch != ' ')
      masked_blit(bitmaps.font, bitmap, glyphX(ch), glyphY(ch, variant), cx, cy, kGlyphSize, kGlyphSize);
  });
}

void drawOpaqueText(BITMAP* bitmap, const char* text, int x, int y, int variant) {
  if (!bitmaps.font) return;
  if (rotatedScreenMode()) {
    // Index 0 shows the screen through here: a box keeps the text readable.
    const int length = static_cast<int>(std::strlen(text));
    rectfill(bitmap, x, y, x + length * kGlyphSize, y + kGlyphSize, colour::fill);
    drawText(bitmap, text, x, y, variant);
    return;
  }
  walkText(text, x, y, [&](unsigned char ch, int cx, int cy) {
    blit(bitmaps.font, bitmap, glyphX(ch), glyphY(ch, variant), cx, cy, kGlyphSize, kGlyphSize);
  });
}

void drawCentredText(BITMAP* bitmap, const char* text, int y, int variant) {
  const int length = static_cast<int>(std::strlen(text));
  drawText(bitmap, text, bitmap->w / 2 - length * (kGlyphSize / 2), y, variant);
}

void closingWipe(int step) {
  // A step below 1 would never close the field.
  if (step < 1) return;
  wipe = {step, 0};
  static constexpr shell::TickLoop kWipeLoop = {wipeTick, wipeClosed, presentFrame, nullptr,
                                                shell::SwitchIn::waitsForTick};
  shell::runTickLoop(kWipeLoop);
}

}  // namespace render
