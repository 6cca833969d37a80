// Drawing the HUD band: the translucent band, lives, shields, P.circles or the absorb gauge, score, weapon
// and the right-hand numbers of each game mode.
#include "render/hud.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame_inputs.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "shell/timing.h"

namespace render {

// Composes the HUD on the play-field bitmap: a blended band goes down first, then text, icons and
// gauges on top of it. Values are read afresh on each call from the player state, the render
// inputs and the current game mode, and nothing is kept here between calls. The mode chooses what
// the second row shows on the left and what the right-hand numbers mean. The name table is indexed
// by the loadout's current weapon number, so its order must follow those numbers.
const char* const kWeaponShortNames[kWeaponCount] = {"Bots",     "V.Cannon",  "S.Laser",
                                                     "Missiles", "Implosion", "Plasma S."};

namespace {

constexpr int kLeftColumn = 1;
constexpr int kMiddleColumn = 120;
constexpr int kRightEdge = 279;
constexpr int kFirstRow = 1;
constexpr int kSecondRow = 9;
constexpr int kIconColumn = 74;
constexpr int kIconStep = 9;
constexpr int kLivesIconRow = 0;
constexpr int kLivesCountX = 84;
constexpr int kMostLifeIcons = 5;

constexpr int kAbsorbBarTop = 11;
constexpr int kAbsorbBarBottom = 16;
constexpr int kAbsorbReadyTicks = 12 * shell::kLogicRate;
constexpr int kAbsorbBarScale = 22;
constexpr int kAbsorbDigitX = 106;
constexpr float kAbsorbStep = 0.25f;

constexpr int kChainBarX = 240;
constexpr int kChainBarScale = 8;

constexpr float kGrazeQuarter = 8750.0f;  // the multiplier limit 35000 / 4
constexpr float kMostGrazeMultiplier = 4.0f;

constexpr int kTextSize = 32;

BITMAP* field() { return bitmaps.playField; }

void text(const char* s, int x, int y) { drawText(field(), s, x, y, fontVariant::normal); }

void number(const char* format, int value, int x, int y) {
  // snprintf cuts anything longer than 31 characters, so a long value cannot overrun the buffer.
  char s[kTextSize];
  std::snprintf(s, sizeof s, format, value);
  text(s, x, y);
}

// Highlighted text ending at the right edge: it grows to the left, 8 pixels per character.
void rightAligned(const char* s, int y) {
  const int length = static_cast<int>(std::strlen(s));
  // The five characters of "x1.50" take 40 pixels and so start at x = 239.
  drawText(field(), s, kRightEdge - length * kGlyphSize, y, fontVariant::highlighted);
}

void icons(BITMAP* icon, int count, int y) {
  // A missing image draws no icons, and a zero or negative count skips the loop.
  if (!icon) return;
  for (int i = 0; i < count; ++i) maskedCopy(field(), icon, kIconColumn + kIconStep * i, y);
}

void drawBand() {
  fillRect(field(), 0, 0, kPlayFieldWidth - 1, kHudBandBottom, colour::fill, &colourTables.trans128);
  drawLine(field(), 0, kHudLineY, kPlayFieldWidth - 1, kHudLineY, colour::outline, &colourTables.trans128);
}

void drawLives() {
  text("LIVES   :", kLeftColumn, kFirstRow);
  // One life is left out of the count: 6 lives give five icons, while 7 give a single icon
  // followed by "x6". With 0 lives the count is -1 and no icon appears.
  const int spare = player::life.lives - 1;
  BITMAP* icon = resources::systemImages.shipIcon;
  if (spare > kMostLifeIcons) {
    icons(icon, 1, kLivesIconRow);
    number("x%i", spare, kLivesCountX, kFirstRow);
  } else {
    icons(icon, spare, kLivesIconRow);
  }
}

void drawAbsorbRow() {
  text("ABSORB  :", kLeftColumn, kSecondRow);
  const int cooldown = inputs::absorbCooldown();
  // The bar grows as the cooldown runs down, one pixel per 22 ticks, and is longest at cooldown 0.
  const int e = (kAbsorbReadyTicks - cooldown) / kAbsorbBarScale;
  // Once the cooldown is 0 the bar alternates between two colours with the tick parity.
  const int bar = cooldown == 0 && shell::clock.tickParity == 0 ? colour::outline : colour::gauge;
  fillRect(field(), kIconColumn, kAbsorbBarTop, kIconColumn + e, kAbsorbBarBottom, bar);
  // 1.0 shows 1, each further quarter one more.
  const int digit = static_cast<int>((inputs::absorbMultiplier() - 1.0f) / kAbsorbStep) + 1;
  number("%i", digit, kAbsorbDigitX, kSecondRow);
}

void drawShieldRow() {
  BITMAP* icon = resources::systemImages.shieldIcon;
  if (currentMode() == GameMode::absorb) {
    drawAbsorbRow();
  } else if (currentMode() == GameMode::chain) {
    text("P.CIRCLE:", kLeftColumn, kSecondRow);
    const int cost = inputs::pCircleCost();
    // Whole circles only: a gauge of 700 at cost 200 gives 3. The test on cost avoids a division
    // by zero.
    const int affordable = cost > 0 ? player::scoring.powerGauge / cost : 0;
    icons(icon, std::min(affordable, kMaxHudIcons), kSecondRow);
  } else {
    text("R.SHIELD:", kLeftColumn, kSecondRow);
    icons(icon, std::min(inputs::reflectShieldStock(), kMaxHudIcons), kSecondRow);
  }
}

void drawScoreAndWeapon() {
  number("SCORE:%i", inputs::score(), kMiddleColumn, kFirstRow);
  const int weapon = player::loadout.current;
  // A weapon number outside the table gives an empty name, so only the label is drawn.
  const char* name = weapon >= 0 && weapon < kWeaponCount ? kWeaponShortNames[weapon] : "";
  char s[kTextSize];
  std::snprintf(s, sizeof s, "%s%s", "WPN  :", name);
  text(s, kMiddleColumn, kSecondRow);
}

void drawRightNumbers() {
  char s[kTextSize];
  if (currentMode() == GameMode::original && inputs::multiplierDisplayFlag() == 1) {
    // A counter of 17500 shows x3.00, and from 26250 on the display stays at x4.00.
    const float multiplier = std::min(kMostGrazeMultiplier, inputs::grazeCounter() / kGrazeQuarter + 1.0f);
    std::snprintf(s, sizeof s, "x%1.2f", multiplier);
  } else {
    std::snprintf(s, sizeof s, "%i", player::scoring.powerGauge);
  }
  rightAligned(s, kFirstRow);
  if (currentMode() == GameMode::chain) {
    // The chain bar takes the place of the second number, one pixel per 8 points of boost: 80
    // reaches x = 250.
    fillRect(field(), kChainBarX, kAbsorbBarTop, kChainBarX + inputs::chainBoost() / kChainBarScale,
             kAbsorbBarBottom, colour::gauge);
  } else if (currentMode() != GameMode::death) {
    std::snprintf(s, sizeof s, "%i", currentSkill() * inputs::chainBoost());
    rightAligned(s, kSecondRow);
  }
}

}  // namespace

void drawHud() {
  // The band must come first because it blends with the pixels already there; drawn later, it
  // would tint the text and icons.
  drawBand();
  drawLives();
  drawShieldRow();
  drawScoreAndWeapon();
  drawRightNumbers();
}

}  // namespace render
