// The HUD band: the translucent band, lives, shields, P.circles and the absorb gauge, score, weapon, and the
// right-aligned numbers of each game mode.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "levels/game_mode.h"
#include "player/loadout.h"
#include "render/hud.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;
using rendertest::glyphColour;

// The icons are solid squares in these two colours, so a single pixel tells iconsAt whether an
// icon was drawn and which kind it is.
constexpr int kShipIcon = 77;
constexpr int kShieldIcon = 78;

// Samples the pixel three right and three down from a character cell's corner. The tests compare
// it with glyphColour to tell which character stands there.
int glyphAt(int x, int y) { return Scene::at(x + 3, y + 3); }

// Puts the HUD inputs at quiet values once Scene has reset the world. One life shows no spare icon
// and a power gauge of 0 gives no P icons. The scene owns the two icon bitmaps and clears
// systemImages when it goes.
struct HudScene {
  Scene scene;
  HudScene() {
    resources::systemImages.shipIcon = scene.keep(frametest::solid(5, 5, kShipIcon));
    resources::systemImages.shieldIcon = scene.keep(frametest::solid(5, 5, kShieldIcon));
    player::life.lives = 1;
    player::scoring.powerGauge = 0;
    player::loadout.current = 0;
  }
  void draw() {
    // The band is blended over what the field holds, so each draw has to start from kBackground or
    // it would tint the previous HUD again.
    Scene::clearField();
    drawHud();
  }
  // Icons drawn at (74 + 9i, y).
  static int iconsAt(int y, int colour) {
    // Looks at the centre of each 5x5 icon and stops at the first gap, so only an unbroken run
    // from the left counts. The cap of 10 keeps the scan to columns 76 to 157.
    int n = 0;
    while (n < 10 && Scene::at(74 + 9 * n + 2, y + 2) == colour) ++n;
    return n;
  }
};

TEST(Hud, TheBandIsTranslucentWithASeparatorLine) {
  HudScene s;
  s.draw();
  // The band is blended down to row 17, the separator is row 18, and row 19 is already plain
  // field.
  EXPECT_EQ(Scene::at(60, 17), colourTables.trans128.data[colour::fill][kBackground]);
  EXPECT_EQ(Scene::at(279, 0), colourTables.trans128.data[colour::fill][kBackground]);
  EXPECT_EQ(Scene::at(60, 18), colourTables.trans128.data[colour::outline][kBackground]);
  EXPECT_EQ(Scene::at(60, 19), kBackground);
  EXPECT_EQ(glyphAt(1, 1), glyphColour('L', 0));
  EXPECT_EQ(glyphAt(1 + 8 * 8, 1), glyphColour(':', 0));
}

TEST(Hud, SpareLivesShowAsIconsOrOneIconAndACount) {
  HudScene s;
  // The life in play is not shown as spare: 2 lives give one icon and 6 give five. From 7 on, one
  // icon and a count replace the row. With 0 lives there is no spare to show and the result must
  // not go negative.
  struct Case {
    int lives, icons;
    bool count;
  } cases[] = {{1, 0, false}, {2, 1, false}, {6, 5, false}, {7, 1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    player::life.lives = c.lives;
    s.draw();
    EXPECT_EQ(HudScene::iconsAt(0, kShipIcon), c.icons) << c.lives;
    EXPECT_EQ(glyphAt(84, 1) == glyphColour('x', 0), c.count) << c.lives;
  }
  player::life.lives = 7;
  s.draw();
  // The count also leaves out the life in play, so 7 lives read "x6", with the digit one cell
  // right of the 'x' at 84.
  EXPECT_EQ(glyphAt(92, 1), glyphColour('6', 0));
}

TEST(Hud, TheSecondRowShowsTheModesDefence) {
  HudScene s;
  // Original and Death show the stock, and a stock of 9 stops at five icons. Chain ignores the
  // stock and shows one icon for each full 70 points of gauge: 139 gives 1, 350 gives 5 and 69
  // gives none.
  struct Case {
    int mode, stock, gauge;
    char label;
    int icons;
  } cases[] = {
      {modeNumber(GameMode::original), 9, 0, 'R', 5}, {modeNumber(GameMode::death), 2, 0, 'R', 2},
      {modeNumber(GameMode::chain), 9, 139, 'P', 1},  {modeNumber(GameMode::chain), 0, 350, 'P', 5},
      {modeNumber(GameMode::chain), 0, 69, 'P', 0},
  };
  for (const Case& c : cases) {
    settings::options.gameMode = c.mode;
    inputs::reflectShieldStock() = c.stock;
    player::scoring.powerGauge = c.gauge;
    s.draw();
    EXPECT_EQ(glyphAt(1, 9), glyphColour(c.label, 0)) << c.mode;
    EXPECT_EQ(HudScene::iconsAt(9, kShieldIcon), c.icons) << c.mode << " " << c.stock << " " << c.gauge;
  }
}

TEST(Hud, TheAbsorbGaugeFillsAsTheCooldownRunsOut) {
  HudScene s;
  setCurrentMode(GameMode::absorb);
  const int band = colourTables.trans128.data[colour::fill][kBackground];
  // With 22 ticks to a column, cooldown 0 gives 74 + 720 / 22 = 106 and 360 gives 74 + 16 = 90.
  // Only the full bar changes colour with the tick parity. At 720 the bar is still one column
  // wide.
  struct Case {
    int cooldown, parity;
    int end;  // last column of the bar: 74 + (720 - cooldown) / 22
    int colour;
  } cases[] = {{0, 0, 106, colour::outline},
               {0, 1, 106, colour::gauge},
               {360, 0, 90, colour::gauge},
               {720, 0, 74, colour::gauge}};
  for (const Case& c : cases) {
    inputs::absorbCooldown() = c.cooldown;
    shell::clock.tickParity = c.parity;
    s.draw();
    EXPECT_EQ(glyphAt(1, 9), glyphColour('A', 0));
    EXPECT_EQ(Scene::at(74, 11), c.colour) << c.cooldown;
    EXPECT_EQ(Scene::at(c.end < 105 ? c.end : 105, 16), c.colour) << c.cooldown;  // the digit covers 106
    // The column after the bar must still be bare band. A full bar is left out because the digit
    // stands there.
    if (c.end < 105) {
      EXPECT_EQ(Scene::at(c.end + 1, 13), band) << c.cooldown;
    }
  }
  // The digit counts quarter steps above 1.0, starting at '1': 1.75 is three steps and gives '4',
  // 3.0 is eight and gives '9'.
  struct Digit {
    float multiplier;
    char digit;
  } digits[] = {{1.0f, '1'}, {1.25f, '2'}, {1.75f, '4'}, {2.0f, '5'}, {3.0f, '9'}};
  for (const Digit& d : digits) {
    inputs::absorbMultiplier() = d.multiplier;
    s.draw();
    EXPECT_EQ(glyphAt(106, 9), glyphColour(d.digit, 0)) << d.multiplier;
  }
}

TEST(Hud, ScoreAndWeaponTexts) {
  HudScene s;
  inputs::score() = 0;
  s.draw();
  EXPECT_EQ(glyphAt(120 + 8 * 5, 1), glyphColour(':', 0));
  EXPECT_EQ(glyphAt(120 + 8 * 6, 1), glyphColour('0', 0));
  // The cell after the single '0' is bare band, so a zero score is neither blank nor padded.
  EXPECT_EQ(glyphAt(120 + 8 * 7, 1), colourTables.trans128.data[colour::fill][kBackground]);
  EXPECT_EQ(glyphAt(120 + 8 * 6, 9), glyphColour('B', 0));  // "WPN  :Bots"
  struct Case {
    int weapon;
    const char* name;
  } cases[] = {{1, "V.Cannon"}, {4, "Implosion"}, {5, "Plasma S."}};
  for (const Case& c : cases) {
    player::loadout.current = c.weapon;
    s.draw();
    for (int i = 0; c.name[i]; ++i) {
      if (c.name[i] == ' ') continue;
      EXPECT_EQ(glyphAt(120 + 8 * (6 + i), 9), glyphColour(c.name[i], 0)) << c.name << " " << i;
    }
  }
}

TEST(Hud, TheTopRightNumberEndsAtTheRightEdgeAndGrowsLeftward) {
  HudScene s;
  // Outside Original, and in Original with the flag off, the number is the power gauge. With the
  // flag on, these cases fit 1 + graze / 8750 held at 4.00: 4375 gives 1.50, 17500 gives 3.00, and
  // 35000 and 90000 both give 4.00.
  struct Case {
    int mode, gauge, flag, graze;
    const char* text;
  } cases[] = {
      {modeNumber(GameMode::chain), 5, 0, 0, "5"},
      {modeNumber(GameMode::massacre), 12345, 1, 0, "12345"},  // the display flag only matters in Original
      {modeNumber(GameMode::original), 77, 0, 35000, "77"},
      {modeNumber(GameMode::original), 77, 1, 17500, "x3.00"},
      {modeNumber(GameMode::original), 77, 1, 4375, "x1.50"},
      {modeNumber(GameMode::original), 77, 1, 35000, "x4.00"},
      {modeNumber(GameMode::original), 77, 1, 90000, "x4.00"},
  };
  for (const Case& c : cases) {
    settings::options.gameMode = c.mode;
    player::scoring.powerGauge = c.gauge;
    inputs::multiplierDisplayFlag() = c.flag;
    inputs::grazeCounter() = c.graze;
    s.draw();
    const int length = static_cast<int>(std::strlen(c.text));
    // The text's last cell ends at column 278, so "77" starts at 263 and "x4.00" at 239. The cell
    // left of it must be bare band, which rules out padding.
    const int x = 279 - 8 * length;
    for (int i = 0; i < length; ++i)
      EXPECT_EQ(glyphAt(x + 8 * i, 1), glyphColour(c.text[i], 64)) << c.text << " " << i;
    EXPECT_EQ(glyphAt(x - 8, 1), colourTables.trans128.data[colour::fill][kBackground]) << c.text;
  }
}

TEST(Hud, TheSecondRowRightShowsTheChainBoostByMode) {
  HudScene s;
  inputs::chainBoost() = 20;
  settings::options.skill = 5;
  setCurrentMode(GameMode::original);
  s.draw();
  EXPECT_EQ(glyphAt(279 - 24, 9), glyphColour('1', 64));  // 5 x 20 = "100"
  EXPECT_EQ(glyphAt(279 - 8, 9), glyphColour('0', 64));
  setCurrentMode(GameMode::death);
  s.draw();
  EXPECT_EQ(glyphAt(279 - 8, 9), colourTables.trans128.data[colour::fill][kBackground]);
  // Chain draws a bar here in place of the number. A boost of 80 fills it up to column 250 and
  // leaves 251 as band.
  setCurrentMode(GameMode::chain);
  inputs::chainBoost() = 80;
  s.draw();
  EXPECT_EQ(Scene::at(240, 11), colour::gauge);
  EXPECT_EQ(Scene::at(250, 16), colour::gauge);
  EXPECT_EQ(Scene::at(251, 13), colourTables.trans128.data[colour::fill][kBackground]);
}

}  // namespace
