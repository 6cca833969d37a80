// Sidebar animation and composition: picture, fade through the translucency tables, overlay, border.
#include "render/sidebars.h"

#include <allegro.h>

#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "resources/png.h"
#include "shell/errors.h"

namespace render {

// Animates the side panels and composes both of them in the same bitmap, so the second side is
// drawn over the first and the caller must use the left one before asking for the right. Every
// drawSidebar call moves the scroll positions, the border colour and the fade, while frameCounter
// grows on left calls only; both sides of a frame therefore see one count and are composed, or
// skipped, together. A composition is built in layers: picture, fade, light overlay, border.
SidebarState sidebar = {0.0f, 300.0f, 24.0f, BorderDirection::rising, 0, 0};

namespace {

constexpr float kWrap = 300.0f;
constexpr float kPictureSpeed = 0.074f;
constexpr float kOverlaySpeed = 0.044f;
constexpr float kBorderSpeed = 0.08f;
constexpr float kBorderTop = 32.0f;
constexpr float kBorderTurnHigh = 31.0f;
constexpr float kBorderTurnLow = 24.0f;

// Fade steps: above 400 solid, then lighter tables as the counter falls.
constexpr int kFadeSolidAbove = 400;
constexpr int kFade192Above = 300;
constexpr int kFade128Above = 200;
constexpr int kFade64Above = 100;

BITMAP* loadImage(const char* path) {
  BITMAP* image = resources::loadArchiveImage(path);
  if (!image) shell::archiveError(shell::archive::readError, path);
  return image;
}

void advance(Side whichSide) {
  // This runs for each side, so a frame that draws both moves the picture by 2 x 0.074 = 0.148
  // rows.
  sidebar.scrollA += kPictureSpeed;
  // Subtracting the wrap length, instead of resetting to 0, keeps the fraction and the speed even.
  if (sidebar.scrollA >= kWrap) sidebar.scrollA -= kWrap;
  sidebar.scrollB -= kOverlaySpeed;
  if (sidebar.scrollB <= 0.0f) sidebar.scrollB += kWrap;
  if (sidebar.borderDirection == BorderDirection::rising) {
    sidebar.borderColour += kBorderSpeed;
    if (sidebar.borderColour >= kBorderTop) {
      // Turning back at 31 keeps the value below 32, so the whole-number colour used for the
      // border stays within 24 to 31.
      sidebar.borderColour = kBorderTurnHigh;
      sidebar.borderDirection = BorderDirection::falling;
    }
  } else {
    sidebar.borderColour -= kBorderSpeed;
    if (sidebar.borderColour <= kBorderTurnLow) {
      sidebar.borderColour = kBorderTurnLow;
      sidebar.borderDirection = BorderDirection::rising;
    }
  }
  // Stops at 0, where no fade is drawn.
  if (sidebar.fadeCounter >= 1) --sidebar.fadeCounter;
  if (whichSide == Side::left) ++sidebar.frameCounter;
}

void drawPicture(BITMAP* target, Side whichSide) {
  if (!bitmaps.sidebarPicture) return;
  const int a = static_cast<int>(sidebar.scrollA);
  // The second copy fills the rows above the first. With scrollA at 120.5 the copies start at rows
  // 120 and -179, as the cast cuts toward zero.
  const int above = static_cast<int>(sidebar.scrollA - kWrap);
  if (whichSide == Side::right) {
    // The right side shows the picture mirrored.
    draw_sprite_h_flip(target, bitmaps.sidebarPicture, 0, a);
    draw_sprite_h_flip(target, bitmaps.sidebarPicture, 0, above);
  } else {
    draw_sprite(target, bitmaps.sidebarPicture, 0, a);
    draw_sprite(target, bitmaps.sidebarPicture, 0, above);
  }
}

// The veil thins in steps: a counter of 350 picks trans192, 250 trans128 and 150 trans64; from 100
// down there is no table and the picture shows unveiled.
COLOR_MAP* fadeTable(int counter) {
  if (counter > kFade192Above) return &colourTables.trans192;
  if (counter > kFade128Above) return &colourTables.trans128;
  if (counter > kFade64Above) return &colourTables.trans64;
  return nullptr;
}

void fade(BITMAP* target) {
  const int counter = sidebar.fadeCounter;
  if (counter > kFadeSolidAbove) {
    rectfill(target, 0, 0, target->w - 1, target->h - 1, colour::fill);
    return;
  }
  COLOR_MAP* table = fadeTable(counter);
  if (!table) return;
  // Allegro's translucent drawing takes its blend table from this global, so it must be set before
  // the rectangle is drawn.
  color_map = table;
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  rectfill(target, 0, 0, target->w - 1, target->h - 1, colour::fill);
  // Back to solid, or the shapes drawn later, the border first, would be blended too.
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

// Every nonzero overlay pixel h is a light level: d becomes light[h][d].
// Allegro's 8-bit translucent sprite would blend index 0 too, so the copy
// is done here.
void drawLitCopy(BITMAP* target, int top) {
  for (int y = 0; y < bitmaps.sidebarOverlay->h; ++y) {
    int ty = top + y;
    // Rows are written straight through the line pointers, where Allegro does no clipping, so rows
    // outside the target must be skipped here.
    if (ty < 0 || ty >= target->h) continue;
    const unsigned char* src = bitmaps.sidebarOverlay->line[y];
    unsigned char* dst = target->line[ty];
    // The narrower of the two widths, so neither row is read or written past its end.
    int width = bitmaps.sidebarOverlay->w < target->w ? bitmaps.sidebarOverlay->w : target->w;
    for (int x = 0; x < width; ++x) {
      if (src[x]) dst[x] = colourTables.light.data[src[x]][dst[x]];
    }
  }
}

void drawOverlay(BITMAP* target) {
  if (!bitmaps.sidebarOverlay) return;
  drawLitCopy(target, static_cast<int>(sidebar.scrollB));
  drawLitCopy(target, static_cast<int>(sidebar.scrollB - kWrap));
}

void compose(BITMAP* target, Side whichSide) {
  // Screens choose their own translucency table; composing leaves it selected.
  COLOR_MAP* selected = color_map;
  // The order matters: the overlay lights the picture after the fade, and the border comes last so
  // that neither changes its colour.
  drawPicture(target, whichSide);
  fade(target);
  drawOverlay(target);
  color_map = selected;
  rect(target, 0, 0, target->w - 1, target->h - 1, static_cast<int>(sidebar.borderColour));
}

}  // namespace

void loadSidebarOverlay() {
  if (bitmaps.sidebarOverlay) destroy_bitmap(bitmaps.sidebarOverlay);
  bitmaps.sidebarOverlay = loadImage(kSidebarOverlayPath);
}

void setSidebarPicture(BITMAP* picture) {
  // Passing the picture already installed only restarts the fade; destroying it first would leave
  // a dangling pointer.
  if (bitmaps.sidebarPicture && bitmaps.sidebarPicture != picture) destroy_bitmap(bitmaps.sidebarPicture);
  bitmaps.sidebarPicture = picture;
  sidebar.fadeCounter = kSidebarFadeStart;
  // Starting at 3 makes the next left call count to 4, a multiple of the period, so a new picture
  // is composed at once.
  sidebar.frameCounter = kSidebarFrameStart;
}

void installSidebarPicture(const char* path) { setSidebarPicture(loadImage(path)); }

void releaseSidebarImages() {
  if (bitmaps.sidebarPicture) destroy_bitmap(bitmaps.sidebarPicture);
  if (bitmaps.sidebarOverlay) destroy_bitmap(bitmaps.sidebarOverlay);
  // With null pointers the drawing functions skip these layers, and a second release does nothing.
  bitmaps.sidebarPicture = nullptr;
  bitmaps.sidebarOverlay = nullptr;
}

int drawSidebar(Side whichSide) {
  advance(whichSide);
  if (sidebar.frameCounter % kSidebarComposePeriod != 0) return 1;
  compose(bitmaps.sidebar, whichSide);
  return 0;
}

}  // namespace render
