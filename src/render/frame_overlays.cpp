// The overlays above the world of a game frame: boss gauge, continue prompt, banners, game over, pause, the
// demo and frame-rate texts and the mouse marker.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "input/demo.h"
#include "levels/catalogue.h"
#include "levels/housekeeping.h"
#include "platform/scaled_screen.h"
#include "player/lives.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/draw_ops.h"
#include "render/frame_parts.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "settings/settings.h"
#include "shell/timing.h"
#include "things/thing.h"

namespace render {

namespace {

// Boss gauge rows and the share of the hit points below which it flashes.
constexpr int kGaugeTop = 18;
constexpr int kGaugeBottom = 22;
// One row short of the gauge's bottom, so the bar leaves the last background row free.
constexpr int kGaugeBarBottom = 21;
constexpr float kGaugeWidth = 280.0f;
// A share of the maximum, and inclusive: exactly a quarter of the hit points left already flashes.
constexpr float kGaugeWarningShare = 0.25f;

// Placements of the pictures and boxes.
constexpr int kPromptX = 60;
constexpr int kPromptY = 120;
constexpr char kContinueText[] = "Press ENTER to continue!";
constexpr int kBannerPictureX = 5;
constexpr int kBannerPictureY = 32;
// bannerBlink values up to and including this show the picture; higher ones hide it while the rest
// of the banner stays.
constexpr int kBlinkShownUpTo = 30;
// Both the height of the ragged edge and the modulus of its random test, so the chance of a white
// pixel falls evenly to 1 in 80 on the last row.
constexpr int kEdgeRows = 80;
constexpr int kTitleY = 60;
// Title width in characters: 35 of 8 pixels make 280, and half the unused characters' width goes
// to the left of the title.
constexpr int kTitleColumns = 35;
constexpr int kOuterBoxColour = 25;
constexpr char kGetReadyText[] = "Get Ready!";
constexpr int kGetReadyX = 100;
constexpr int kPauseX = 0;
constexpr int kPauseY = 120;
constexpr int kPauseDimEnd = 320;

constexpr int kDebugTextY = 290;
constexpr int kDemoPlayingX = 183;
constexpr int kDemoRecX = 215;

// A picture that is not there is skipped, so the boxes and texts of a banner still appear without
// it.
void drawPicture(BITMAP* picture, int x, int y) {
  if (picture) maskedCopy(bitmaps.playField, picture, x, y);
}

// Text inside the two outlines of the banner boxes: (x - 2, 58)-(right + 1, 69) and one pixel further in.
void boxedText(const char* text, int x, int right) {
  outlineRect(bitmaps.playField, x - 2, kTitleY - 2, right + 1, kTitleY + 9, kOuterBoxColour);
  outlineRect(bitmaps.playField, x - 1, kTitleY - 1, right, kTitleY + 8, colour::fill);
  drawOpaqueText(bitmaps.playField, text, x, kTitleY, fontVariant::normal);
}

// Every field pixel of the 80 rows under the curtain turns white the more often the nearer it is.
void dissolvingEdge(int b) {
  // On row d = 0 every pixel turns white, at d = 40 about half, at d = 79 one in 80.
  for (int d = 0; d < kEdgeRows; ++d) {
    const int y = b + d;
    // The curtain may still be above the field, so rows with negative y are passed over rather
    // than ending the loop: later rows can be visible.
    if (y < 0 || y >= kPlayFieldHeight) continue;
    for (int x = 0; x < kPlayFieldWidth; ++x) {
      if (std::rand() % kEdgeRows >= d) putPixel(bitmaps.playField, x, y, colour::outline);
    }
  }
}

// b is the lower edge of a white curtain reaching down from the top, so the field is covered
// further the larger b is. The title and the ship are drawn after the curtain and stay visible on
// it.
void levelStartBanner(int b) {
  fillRect(bitmaps.playField, 0, -2, kPlayFieldWidth, b, colour::outline);
  dissolvingEdge(b);
  if (levels::progress.bannerBlink <= kBlinkShownUpTo)
    drawPicture(resources::systemImages.begin, kBannerPictureX, kBannerPictureY);
  const int length = static_cast<int>(std::strlen(levels::current.title));
  // Centres the title: 10 characters start at (35 - 10) * 4 = 100 and end at 10 * 4 + 140 = 180,
  // the same span windDownBanner uses for its fixed text.
  const int x = (kTitleColumns - length) * 4;
  boxedText(levels::current.title, x, length * 4 + 140);
  // Must come before drawShip, which takes the size of the flame rings from the jitter. drawShip
  // also ages the rings it draws, so calling it here costs them life.
  toggleEngineFlameJitter();
  drawShip();
}

// The counterpart of the start curtain: white from b down past the bottom, so the smaller b is,
// the more is covered, and at 0 the whole field is.
void levelClearedBanner(int b) {
  fillRect(bitmaps.playField, 0, b, kPlayFieldWidth, kPlayFieldHeight + 2, colour::outline);
  if (levels::progress.bannerBlink <= kBlinkShownUpTo)
    drawPicture(resources::systemImages.complete, kBannerPictureX, kBannerPictureY);
}

void windDownBanner() {
  // The picture flickers with the tick parity, while the boxed text below is drawn on every call.
  if (shell::clock.tickParity == 1)
    drawPicture(resources::systemImages.warning, kBannerPictureX, kBannerPictureY);
  boxedText(kGetReadyText, kGetReadyX, kGetReadyX + 80);
}

}  // namespace

// Draws the background, then the bar over it, then the frame, each blended into the field.
void drawBossGauge() {
  const int boss = things::bossThing;
  // The boss number is used as an index on the next line, so this check has to come first.
  if (!things::validSlot(boss)) return;
  const things::Thing& t = things::things[boss];
  // Written as negated comparisons so that a NaN is turned away too. The test of maxHp also
  // protects the division below.
  if (!(t.hp > 0.0f) || t.state != things::ThingState::normal || !(t.maxHp > 0.0f)) return;
  // With 140 of 560 hit points the bar is 280 / 560 * 140 = 70 wide, and as that is exactly a
  // quarter it flashes.
  const int w = truncated(kGaugeWidth / t.maxHp * t.hp);
  const bool low = t.hp <= t.maxHp * kGaugeWarningShare;
  const int bar = low && shell::clock.tickParity == 0 ? colour::outline : colour::gauge;
  fillRect(bitmaps.playField, 0, kGaugeTop, kPlayFieldWidth, kGaugeBottom, colour::fill,
           &colourTables.trans192);
  fillRect(bitmaps.playField, 0, kGaugeTop, w + 1, kGaugeBarBottom, bar, &colourTables.trans192);
  // The side edges lie two pixels outside the field, so just the top and bottom lines of the frame
  // are seen.
  outlineRect(bitmaps.playField, -2, kGaugeTop, kPlayFieldWidth + 2, kGaugeBottom, colour::outline,
              &colourTables.trans192);
}

void drawContinuePrompt() {
  if (player::life.state != player::LifeState::endOfGameWait) return;
  BITMAP* prompt = resources::systemImages.continuePrompt;
  // A plain blit, unlike drawPicture: transparent pixels are copied too, and the prompt covers its
  // whole rectangle.
  if (prompt) blit(prompt, bitmaps.playField, 0, 0, kPromptX, kPromptY, prompt->w, prompt->h);
  fillRect(bitmaps.playField, 42, 155, 238, 167, colour::fill);
  outlineRect(bitmaps.playField, 43, 156, 237, 166, colour::outline);
  drawOpaqueText(bitmaps.playField, kContinueText, 45, 157, fontVariant::normal);
}

// The countdown both switches the banners off, once it is below kBannerShownFrom, and serves as
// the curtain edge of the start and cleared banners.
void drawBanners() {
  const int b = levels::progress.bannerCountdown;
  if (b < kBannerShownFrom) return;
  switch (levels::progress.endState) {
    case levels::LevelEnd::playing:
      levelStartBanner(b);
      break;
    case levels::LevelEnd::cleared:
      levelClearedBanner(b);
      break;
    case levels::LevelEnd::windDown:
      windDownBanner();
      break;
  }
}

void drawGameOver() {
  if (player::life.state == player::LifeState::gameOver)
    drawPicture(resources::systemImages.gameOver, kPromptX, kPromptY);
}

void drawPause() {
  // The continue prompt takes precedence: while it is up, neither the dimming nor the pause
  // picture is drawn.
  if (!shell::loopFlags.pausedFlag || player::life.state == player::LifeState::endOfGameWait) return;
  // Dims before the picture goes on, so the picture itself keeps its full brightness.
  fillRect(bitmaps.playField, 0, 0, kPauseDimEnd, kPauseDimEnd, colour::fill, &colourTables.trans128);
  drawPicture(resources::systemImages.pause, kPauseX, kPauseY);
}

void drawDebugTexts() {
  if (input::demo.playing) drawText(bitmaps.playField, "demo playing", kDemoPlayingX, kDebugTextY, 0);
  // Only a recording to a named file shows: every other game records itself to temp.dmo unseen.
  if (input::demo.recording == input::Recording::named)
    drawText(bitmaps.playField, "demo rec", kDemoRecX, kDebugTextY, 0);
  // Allegro's key array tells what is held down now, so the frame rate shows just as long as F is
  // pressed.
  if (key[KEY_F]) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", shell::clock.frameRateShown);
    drawText(bitmaps.playField, text, 0, kDebugTextY, 0);
  }
}

void drawMouseMarker() {
  if (settings::currentControlMethod() != settings::ControlMethod::mouse) return;
  // Turns a screen position into a field position: a mouse at 100 with the field starting at 20
  // marks column 80.
  const int x = platform::mouseScreenX() - displayState.fieldOffsetX;
  const int y = platform::mouseScreenY() - displayState.fieldOffsetY;
  const int p = shell::clock.tickParity;
  // Together with the two side pixels this makes a plus centred one row below the mouse position.
  // The parity shifts its colours by one, so it shimmers.
  for (int dy = 0; dy < 3; ++dy) putPixel(bitmaps.playField, x, y + dy, colour::outline + p);
  putPixel(bitmaps.playField, x - 1, y + 1, colour::fill - p);
  putPixel(bitmaps.playField, x + 1, y + 1, colour::fill - p);
}

}  // namespace render
