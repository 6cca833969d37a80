// The presentation of a frame: doubling, stretching or rotating the play-field, and placing the sidebars.
#include "render/present.h"

#include <allegro.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

#include "audio/track_title.h"
#include "levels/housekeeping.h"
#include "platform/scaled_screen.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/scale.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "settings/settings.h"
#include "shell/random_table.h"

namespace render {

namespace {

constexpr int kDoubledWidth = 2 * kPlayFieldWidth;
constexpr int kDoubledHeight = 2 * kPlayFieldHeight;
constexpr int kDoubledSidebarWidth = 2 * kSidebarWidth;
constexpr int kDoubledSidebarHeight = 2 * kSidebarHeight;
constexpr int kShakeClearAbove = 30;
constexpr int kShakeClearBelow = 360;
constexpr int kRotationPivotX = 400;
constexpr int kRotationPivotY = 300;
// The turned picture is the doubled field on its side: 600 across, 560 down,
// centred on the pivot.
constexpr int kTurnedLeft = kRotationPivotX - kDoubledHeight / 2;
constexpr int kTurnedTop = kRotationPivotY - kDoubledWidth / 2;
constexpr int kHalvingShift = 1;  // field coordinates of the doubled picture's, when drawn doubled
// The turn goes in tiles of 16 x 16 pixels, a band of 16 screen rows at a time.
constexpr int kTile = 16;
static_assert(kDoubledWidth % kTile == 0, "the bands cover the turned picture's rows exactly");
static_assert(kDoubledHeight >= kTile, "a tile fits across the turned picture");
constexpr float kLargestShake = 1 << 28;
constexpr int kLeftRotatedSidebarX = -20;
constexpr int kRightRotatedSidebarX = 700;

bool unscaledMode(ScreenMode mode) { return fieldLayoutOf(mode) == FieldLayout::unscaled; }

void showTrackTitle() {
  audio::TrackTitle& title = audio::trackTitle;
  if (!settings::extras.showMusicInfo || title.countdown <= 0) return;
  --title.countdown;
  drawText(bitmaps.playField, title.text, kTrackTitleX, kTrackTitleY, kTrackTitleVariant);
}

// A 60x300 sidebar at (x, y) as 120x600: stretched, or doubled with the look.
void putDoubledSidebar(int x, int y, int stretchY, ScalingEffect look, bool stretch) {
  if (stretch) {
    stretch_blit(bitmaps.sidebar, screen, 0, 0, kSidebarWidth, kSidebarHeight, x, stretchY,
                 kDoubledSidebarWidth, kDoubledSidebarHeight);
    return;
  }
  scaleByTwo(bitmaps.sidebar, bitmaps.scaledSidebar, effectNumber(look));
  blit(bitmaps.scaledSidebar, screen, 0, 0, x, y, kDoubledSidebarWidth, kDoubledSidebarHeight);
}

void presentDoubled(int shake) {
  const ScalingEffect effect = currentScalingEffect();
  const bool stretch = effect == ScalingEffect::off;
  if (stretch) {
    stretch_blit(bitmaps.playField, screen, 0, 0, kPlayFieldWidth, kPlayFieldHeight,
                 displayState.fieldOffsetX, shake, kDoubledWidth, kDoubledHeight);
  } else {
    scaleByTwo(bitmaps.playField, bitmaps.scaledPlayField, effectNumber(effect));
    blit(bitmaps.scaledPlayField, screen, 0, 0, displayState.fieldOffsetX, shake, kDoubledWidth,
         kDoubledHeight);
  }
  if (drawSidebar(Side::left) == 0) putDoubledSidebar(0, 0, displayState.fieldOffsetY, effect, stretch);
  if (drawSidebar(Side::right) == 0) {
    putDoubledSidebar(displayState.fieldOffsetX + kDoubledWidth, 0, displayState.fieldOffsetY, effect,
                      stretch);
  }
}

void presentUnscaled(int shake) {
  const int x = displayState.fieldOffsetX;
  const int y = displayState.fieldOffsetY;
  if (levels::screenShake.amplitude >= 1.0f) {
    rectfill(screen, x, y + shake - kShakeClearAbove, x + kPlayFieldWidth - 1, y + shake + kShakeClearBelow,
             colour::fill);
  }
  blit(bitmaps.playField, screen, 0, 0, x, y + shake, kPlayFieldWidth, kPlayFieldHeight);
  if (drawSidebar(Side::left) == 0)
    blit(bitmaps.sidebar, screen, 0, 0, x - kSidebarWidth, y, kSidebarWidth, kSidebarHeight);
  if (drawSidebar(Side::right) == 0) {
    blit(bitmaps.sidebar, screen, 0, 0, x + kPlayFieldWidth, y, kSidebarWidth, kSidebarHeight);
  }
}

// The quarter turn. Turned picture row v (screen row top + v) is column v of
// the doubled field read from its bottom row up (clockwise), or column 559 - v
// read from its top row down (counter-clockwise). The picture is the doubled
// field, or with a shift of 1 the field itself, each of its pixels then a 2x2
// block. Index 0 leaves the screen as it was.
struct QuarterTurn {
  BITMAP* picture;
  int shift;
  int left;  // screen x of the turned picture's left edge
  bool clockwise;
};

// One band of turned rows, before it goes on the screen: [row][turned column].
using TurnedBand = unsigned char[kTile][kDoubledHeight];

#if defined(__SSE2__)
// 16 pixels of the doubled field's row from column `column` on.
inline __m128i loadDoubledRow(const QuarterTurn& turn, int row, int column) {
  const unsigned char* from = turn.picture->line[row >> turn.shift] + (column >> turn.shift);
  if (turn.shift == 0) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i half = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
  return _mm_unpacklo_epi8(half, half);
}

static_assert(kTile == sizeof(__m128i), "a tile row is one register");

// Four rounds of interleaving row i with row i + 8 transpose 16 x 16 bytes.
// Unrolled on purpose: at -O2 the loops would stay rolled and the tile would
// go through memory at every round.
inline void transposeTile(__m128i* a) {
  constexpr int kHalf = kTile / 2;
#pragma GCC unroll 4
  for (int round = 0; round < 4; ++round) {
    __m128i b[kTile];
#pragma GCC unroll 8
    for (int i = 0; i < kHalf; ++i) {
      b[2 * i] = _mm_unpacklo_epi8(a[i], a[i + kHalf]);
      b[2 * i + 1] = _mm_unpackhi_epi8(a[i], a[i + kHalf]);
    }
    std::copy(b, b + kTile, a);
  }
}
#endif

// Band row i over turned columns u0..u0 + 15 from doubled field rows
// rows[0..15]: column + i clockwise, column + 15 - i counter-clockwise.
void turnTile(const QuarterTurn& turn, const int* rows, int column, int u0, TurnedBand band) {
  auto bandRow = [&](int i) { return band[turn.clockwise ? i : kTile - 1 - i] + u0; };
#if defined(__SSE2__)
  __m128i a[kTile];
#pragma GCC unroll 16
  for (int j = 0; j < kTile; ++j) a[j] = loadDoubledRow(turn, rows[j], column);
  transposeTile(a);
#pragma GCC unroll 16
  for (int i = 0; i < kTile; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(bandRow(i)), a[i]);
#else
  for (int j = 0; j < kTile; ++j) {
    const unsigned char* from = turn.picture->line[rows[j] >> turn.shift];
    for (int i = 0; i < kTile; ++i) bandRow(i)[j] = from[(column + i) >> turn.shift];
  }
#endif
}

// Turned rows v0..v0 + 15 over turned columns ua..ub - 1. A tile that would
// run past the picture's right edge is moved back inside it.
void turnBand(const QuarterTurn& turn, int v0, int ua, int ub, TurnedBand band) {
  // Counter-clockwise the band's rows are columns 559 - v0 down to 544 - v0.
  const int column = turn.clockwise ? v0 : kDoubledWidth - kTile - v0;
  for (int u = ua; u < ub; u += kTile) {
    const int u0 = std::min(u, kDoubledHeight - kTile);
    int rows[kTile];
    for (int j = 0; j < kTile; ++j) rows[j] = turn.clockwise ? kDoubledHeight - 1 - (u0 + j) : u0 + j;
    turnTile(turn, rows, column, u0, band);
  }
}

// The opaque pixels of from[0..count - 1] over to[0..count - 1].
void maskedRow(const unsigned char* from, unsigned char* to, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; x + kTile <= count; x += kTile) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i* d = reinterpret_cast<__m128i*>(to + x);
    const __m128i keep = _mm_cmpeq_epi8(p, zero);
    _mm_storeu_si128(d, _mm_or_si128(_mm_and_si128(keep, _mm_loadu_si128(d)), _mm_andnot_si128(keep, p)));
  }
#endif
  for (; x < count; ++x) {
    if (from[x]) to[x] = from[x];
  }
}

// Each band is turned into a buffer and then put on the screen a row at a
// time through the screen's line switch, which a window screen needs to see
// what changed.
void drawQuarterTurn(const QuarterTurn& turn) {
  const int x0 = std::max(turn.left, screen->cl);
  const int x1 = std::min(turn.left + kDoubledHeight, screen->cr);
  const int y0 = std::max(kTurnedTop, screen->ct);
  const int y1 = std::min(kTurnedTop + kDoubledWidth, screen->cb);
  if (x0 >= x1 || y0 >= y1) return;
  TurnedBand band;
  for (int v0 = 0; v0 < kDoubledWidth; v0 += kTile) {
    const int first = std::max(kTurnedTop + v0, y0);
    const int last = std::min(kTurnedTop + v0 + kTile, y1);
    if (first >= last) continue;
    turnBand(turn, v0, x0 - turn.left, x1 - turn.left, band);
    for (int y = first; y < last; ++y) {
      unsigned char* to = reinterpret_cast<unsigned char*>(bmp_write_line(screen, y));
      maskedRow(band[y - kTurnedTop - v0] + (x0 - turn.left), to + x0, x1 - x0);
    }
  }
  bmp_unwrite_line(screen);
}

// Index 0 of the play-field shows the screen through in these modes. Mode 4
// turns the picture clockwise, mode 5 counter-clockwise.
void presentRotated(ScreenMode mode, int shake) {
  const ScalingEffect effect = currentScalingEffect();
  const bool stretch = effect == ScalingEffect::off;
  const bool clockwise = mode == ScreenMode::monitorTurnedCcw;
  if (stretch) {
    drawQuarterTurn({bitmaps.playField, kHalvingShift, kTurnedLeft + shake, clockwise});
  } else {
    scaleByTwo(bitmaps.playField, bitmaps.scaledPlayField, effectNumber(effect));
    drawQuarterTurn({bitmaps.scaledPlayField, 0, kTurnedLeft + shake, clockwise});
  }
  // The sidebars stay upright, so their scanlines run across the other way.
  const ScalingEffect look =
      effect == ScalingEffect::horizontal ? ScalingEffect::vertical : ScalingEffect::horizontal;
  if (drawSidebar(Side::left) == 0) putDoubledSidebar(kLeftRotatedSidebarX, 0, 0, look, stretch);
  if (drawSidebar(Side::right) == 0) putDoubledSidebar(kRightRotatedSidebarX, 0, 0, look, stretch);
}

}  // namespace

int screenShakeOffset(int mode) {
  if (!(levels::screenShake.amplitude >= 1.0f)) return 0;
  // A level script can add to the shake without end: past this the offset
  // arithmetic below would overflow.
  const int e = static_cast<int>(std::min(levels::screenShake.amplitude, kLargestShake));
  // Drawing has a cursor of its own, so replays never depend on frames drawn.
  const int r = shell::nextRandomValue(shell::kPresentationCursor);
  const int offset = (r % e) * 2 - e;
  return unscaledMode(static_cast<ScreenMode>(mode)) ? offset : offset * 2;
}

void presentFrame() {
  serviceDisplaySwitch();
  if (!screen) return;
  const ScreenMode mode = currentScreenMode();
  const int shake = screenShakeOffset(settings::options.screenMode);
  acquire_screen();
  showTrackTitle();
  switch (fieldLayoutOf(mode)) {
    case FieldLayout::unscaled:
      presentUnscaled(shake);
      break;
    case FieldLayout::quarterTurned:
      presentRotated(mode, shake);
      break;
    case FieldLayout::doubled:
    case FieldLayout::none:  // automatic or a number without a mode: the doubled picture
      presentDoubled(shake);
      break;
  }
  release_screen();
  platform::showScaledScreen();
}

}  // namespace render
