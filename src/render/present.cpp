// The presentation of a frame: doubling, stretching or rotating the play-field, and placing the sidebars.
#include "render/present.h"

#include <allegro.h>

#include <algorithm>

#include "audio/track_title.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/scale.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "scores/settings.h"
#include "shell/random_table.h"

namespace render {

float screenShakeAmplitude = 0.0f;

namespace {

constexpr int kDoubledWidth = 2 * kPlayFieldWidth;
constexpr int kDoubledHeight = 2 * kPlayFieldHeight;
constexpr int kDoubledSidebarWidth = 2 * kSidebarWidth;
constexpr int kDoubledSidebarHeight = 2 * kSidebarHeight;
constexpr int kShakeClearAbove = 30;
constexpr int kShakeClearBelow = 360;
constexpr int kRotationPivotX = 400;
constexpr int kRotationPivotY = 300;
constexpr int kQuarterTurn = 64;
constexpr float kLargestShake = 1 << 28;
constexpr int kLeftRotatedSidebarX = -20;
constexpr int kRightRotatedSidebarX = 700;

bool unscaledMode(int mode) { return mode == screenMode::full640 || mode == screenMode::window400; }

void showTrackTitle() {
  audio::TrackTitle& title = audio::trackTitle;
  if (!scores::extras.showMusicInfo || title.countdown <= 0) return;
  --title.countdown;
  drawText(playFieldBitmap, title.text, kTrackTitleX, kTrackTitleY, kTrackTitleVariant);
}

// A 60x300 sidebar at (x, y) as 120x600: stretched, or doubled with the look.
void putDoubledSidebar(int x, int y, int stretchY, int look, bool stretch) {
  if (stretch) {
    stretch_blit(sidebarBitmap, screen, 0, 0, kSidebarWidth, kSidebarHeight, x, stretchY,
                 kDoubledSidebarWidth, kDoubledSidebarHeight);
    return;
  }
  scaleByTwo(sidebarBitmap, scaledSidebarBitmap, look);
  blit(scaledSidebarBitmap, screen, 0, 0, x, y, kDoubledSidebarWidth, kDoubledSidebarHeight);
}

void presentDoubled(int shake) {
  const int effect = scores::settings.scalingEffect;
  const bool stretch = effect == scalingEffect::off;
  if (stretch) {
    stretch_blit(playFieldBitmap, screen, 0, 0, kPlayFieldWidth, kPlayFieldHeight, fieldOffsetX, shake,
                 kDoubledWidth, kDoubledHeight);
  } else {
    scaleByTwo(playFieldBitmap, scaledPlayFieldBitmap, effect);
    blit(scaledPlayFieldBitmap, screen, 0, 0, fieldOffsetX, shake, kDoubledWidth, kDoubledHeight);
  }
  if (drawSidebar(side::left) == 0) putDoubledSidebar(0, 0, fieldOffsetY, effect, stretch);
  if (drawSidebar(side::right) == 0) {
    putDoubledSidebar(fieldOffsetX + kDoubledWidth, 0, fieldOffsetY, effect, stretch);
  }
}

void presentUnscaled(int shake) {
  const int x = fieldOffsetX;
  const int y = fieldOffsetY;
  if (screenShakeAmplitude >= 1.0f) {
    rectfill(screen, x, y + shake - kShakeClearAbove, x + kPlayFieldWidth - 1, y + shake + kShakeClearBelow,
             colour::fill);
  }
  blit(playFieldBitmap, screen, 0, 0, x, y + shake, kPlayFieldWidth, kPlayFieldHeight);
  if (drawSidebar(side::left) == 0)
    blit(sidebarBitmap, screen, 0, 0, x - kSidebarWidth, y, kSidebarWidth, kSidebarHeight);
  if (drawSidebar(side::right) == 0) {
    blit(sidebarBitmap, screen, 0, 0, x + kPlayFieldWidth, y, kSidebarWidth, kSidebarHeight);
  }
}

// Index 0 of the play-field shows the screen through in these modes.
void presentRotated(int mode, int shake) {
  const int effect = scores::settings.scalingEffect;
  const bool stretch = effect == scalingEffect::off;
  // A quarter turn clockwise, or counter-clockwise (negated after the
  // conversion: the library shifts its argument).
  const fixed quarter = itofix(kQuarterTurn);
  const fixed angle = mode == screenMode::rotatedCcw ? quarter : -quarter;
  BITMAP* picture = playFieldBitmap;
  fixed scale = itofix(2);
  if (!stretch) {
    scaleByTwo(playFieldBitmap, scaledPlayFieldBitmap, effect);
    picture = scaledPlayFieldBitmap;
    scale = itofix(1);
  }
  pivot_scaled_sprite(screen, picture, kRotationPivotX + shake, kRotationPivotY, picture->w / 2,
                      picture->h / 2, angle, scale);
  // The sidebars stay upright, so their scanlines run across the other way.
  const int look = effect == scalingEffect::horizontal ? scalingEffect::vertical : scalingEffect::horizontal;
  if (drawSidebar(side::left) == 0) putDoubledSidebar(kLeftRotatedSidebarX, 0, 0, look, stretch);
  if (drawSidebar(side::right) == 0) putDoubledSidebar(kRightRotatedSidebarX, 0, 0, look, stretch);
}

}  // namespace

int screenShakeOffset(int mode) {
  if (!(screenShakeAmplitude >= 1.0f)) return 0;
  // A level script can add to the shake without end: past this the offset
  // arithmetic below would overflow.
  const int e = static_cast<int>(std::min(screenShakeAmplitude, kLargestShake));
  // Drawing has a cursor of its own, so replays never depend on frames drawn.
  const int r = shell::nextRandomValue(shell::kPresentationCursor);
  const int offset = (r % e) * 2 - e;
  return unscaledMode(mode) ? offset : offset * 2;
}

void presentFrame() {
  serviceDisplaySwitch();
  if (!screen) return;
  const int mode = scores::settings.screenMode;
  const int shake = screenShakeOffset(mode);
  acquire_screen();
  showTrackTitle();
  if (unscaledMode(mode)) {
    presentUnscaled(shake);
  } else if (mode == screenMode::rotatedCcw || mode == screenMode::rotatedCw) {
    presentRotated(mode, shake);
  } else {
    presentDoubled(shake);
  }
  release_screen();
}

}  // namespace render
