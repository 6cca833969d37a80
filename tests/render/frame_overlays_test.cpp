// The overlays of the game frame: boss gauge, continue prompt, banners, game over, pause, debug texts and
// the mouse marker.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "input/demo.h"
#include "levels/catalogue.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;
using rendertest::glyphColour;

// Reads inside the character cell rather than at its corner, for comparison with glyphColour.
int glyphAt(int x, int y) { return Scene::at(x + 3, y + 3); }

// Makes a real thing the boss, with 100 as its maximum so that hit points read as percentages. The
// constructor leaves hp alone, so each test sets it before drawing. Scene's destructor puts
// bossThing back to kNoSlot.
struct BossScene {
  Scene scene;
  int slot;
  BossScene() {
    scene.sprite(60, frametest::solid(4, 4, 9));
    slot = scene.thing(31, 41, 60, 10.0f, 100.0f);
    things::things[slot].maxHp = 100.0f;
    things::bossThing = slot;
  }
  // Looks the boss up by slot on every call, so a test can change its fields between draws.
  things::Thing& boss() { return things::things[slot]; }
  void draw() {
    Scene::clearField();
    drawBossGauge();
  }
};

TEST(BossGauge, WidthFollowsTheHitPointsAndFlashesAtAQuarter) {
  BossScene s;
  // The gauge is laid down in two steps: first a band over the background, then the bar over that
  // band. The bar's expected colour therefore starts from this value.
  const int band = colourTables.trans192.data[colour::fill][kBackground];
  // The width is 280 x hp / maxHp cut to a whole number: 26 gives 72.8, so 72, and 1 gives 2. At
  // 25, exactly a quarter, the bar starts to flash, using 15 at parity 0 and 32 at parity 1; 26
  // still stays at 32.
  struct Case {
    float hp;
    int parity;
    int width;  // w: the bar ends at w + 1
    int colour;
  } cases[] = {{50.0f, 0, 140, 32}, {100.0f, 0, 280, 32}, {26.0f, 0, 72, 32},
               {25.0f, 0, 70, 15},  {25.0f, 1, 70, 32},   {1.0f, 0, 2, 15}};
  for (const Case& c : cases) {
    s.boss().hp = c.hp;
    shell::clock.tickParity = c.parity;
    s.draw();
    const int bar = colourTables.trans192.data[c.colour][band];
    // At full hit points the bar would end at column 281, past the field, so its last visible
    // column 279 is read instead.
    EXPECT_EQ(Scene::at(c.width + 1 < 280 ? c.width + 1 : 279, 20), bar) << c.hp;
    if (c.width + 2 < 280) {
      EXPECT_EQ(Scene::at(c.width + 2, 20), band) << c.hp;
    }
    EXPECT_EQ(Scene::at(0, 22),
              colourTables.trans192.data[colour::outline][band]);  // the outline's bottom edge
    EXPECT_EQ(Scene::at(c.width + 1 < 280 ? c.width + 1 : 279, 21), bar);
    // Rows 17 and 23 lie just outside the gauge and must stay untouched.
    EXPECT_EQ(Scene::at(0, 17), kBackground);
    EXPECT_EQ(Scene::at(0, 23), kBackground);
  }
}

TEST(BossGauge, NeedsALiveBossInTheNormalState) {
  BossScene s;
  // A boss of 0 in this table means the slot the scene spawned; the negative numbers are used as
  // they are. A maximum of 0 has to be turned away before the width is worked out, since it is the
  // divisor.
  struct Case {
    int boss;
    float hp, maxHp;
    things::ThingState state;
  } cases[] = {{-1, 50, 100, things::ThingState::normal},
               {-2, 50, 100, things::ThingState::normal},
               {0, 0, 100, things::ThingState::normal},
               {0, 50, 100, things::ThingState::dying},
               {0, 50, 0, things::ThingState::normal}};
  for (const Case& c : cases) {
    things::bossThing = c.boss == 0 ? s.slot : c.boss;
    s.boss().hp = c.hp;
    s.boss().maxHp = c.maxHp;
    s.boss().state = c.state;
    s.draw();
    EXPECT_EQ(Scene::changedPixels(), 0)
        << c.boss << " " << c.hp << " " << c.maxHp << " " << static_cast<int>(c.state);
  }
}

TEST(Overlays, TheContinuePromptShowsItsPictureBoxAndText) {
  Scene scene;
  BITMAP* prompt = scene.keep(frametest::solid(160, 32, 77));
  // One pixel of index 0 tells a plain copy from a masked one, which would leave the background
  // showing there.
  putpixel(prompt, 0, 0, 0);
  resources::systemImages.continuePrompt = prompt;
  player::life.state = player::LifeState::endOfGameWait;
  drawContinuePrompt();
  EXPECT_EQ(Scene::at(60, 120), 0);  // copied whole, index 0 included
  EXPECT_EQ(Scene::at(219, 151), 77);
  // The box spans columns 42 to 238 and rows 155 to 167, with a second one a pixel inside it. The
  // text has 24 characters from column 45, so it ends at column 236, within both.
  EXPECT_EQ(Scene::at(42, 155), colour::fill);
  EXPECT_EQ(Scene::at(238, 167), colour::fill);
  EXPECT_EQ(Scene::at(43, 156), colour::outline);
  EXPECT_EQ(glyphAt(45, 157), glyphColour('P', 0));
  EXPECT_EQ(glyphAt(45 + 8 * 23, 157), glyphColour('!', 0));
  Scene::clearField();
  // Only the waiting state brings up the prompt, its box and its text.
  player::life.state = player::LifeState::alive;
  drawContinuePrompt();
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(Overlays, PauseDimsTheFieldExceptDuringTheContinuePrompt) {
  Scene scene;
  resources::systemImages.pause = scene.keep(frametest::solid(280, 40, 78));
  shell::loopFlags.pausedFlag = 1;
  drawPause();
  // The dimming reaches the last corner of the field, while the picture is copied on top undimmed.
  EXPECT_EQ(Scene::at(10, 10), colourTables.trans128.data[colour::fill][kBackground]);
  EXPECT_EQ(Scene::at(279, 299), colourTables.trans128.data[colour::fill][kBackground]);
  EXPECT_EQ(Scene::at(10, 120), 78);
  Scene::clearField();
  // The paused flag is still set here, so it is the life state alone that holds the pause screen
  // back.
  player::life.state = player::LifeState::endOfGameWait;
  drawPause();
  EXPECT_EQ(Scene::changedPixels(), 0);
  shell::loopFlags.pausedFlag = 0;
  player::life.state = player::LifeState::alive;
  drawPause();
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(Overlays, GameOverShowsBelowTheContinueState) {
  Scene scene;
  resources::systemImages.gameOver = scene.keep(frametest::solid(160, 32, 79));
  using player::LifeState;
  // None of these states may draw anything, so the field needs no clearing between them.
  for (LifeState state : {LifeState::alive, LifeState::destroyed, LifeState::endOfGameWait}) {
    player::setLifeState(state, state == LifeState::destroyed ? 1 : 0);
    drawGameOver();
    EXPECT_EQ(Scene::changedPixels(), 0) << static_cast<int>(state);
  }
  player::setLifeState(LifeState::gameOver);
  drawGameOver();
  EXPECT_EQ(Scene::at(60, 120), 79);
}

// Each banner picture has its own colour, so one pixel tells which was drawn. The ship is absent
// by default, because it is drawn over the curtain and would cover some of it.
struct BannerScene {
  Scene scene;
  BannerScene() {
    resources::systemImages.begin = scene.keep(frametest::solid(10, 10, 81));
    resources::systemImages.complete = scene.keep(frametest::solid(10, 10, 82));
    resources::systemImages.warning = scene.keep(frametest::solid(10, 10, 83));
    std::strcpy(levels::current.title, "AB");
    player::ship.state = player::ShipState::absent;
  }
  // Sets the three values the banners depend on and redraws on a clean field. With the default
  // blink of 0 the picture is visible.
  void draw(levels::LevelEnd endState, int countdown, int blink = 0) {
    levels::progress.endState = endState;
    levels::progress.bannerCountdown = countdown;
    levels::progress.bannerBlink = blink;
    Scene::clearField();
    drawBanners();
  }
};

// The curtain is drawn in the outline colour, so a count of 280 means a fully covered row and 0
// means the curtain does not reach it.
int whitePixelsInRow(int y) {
  int n = 0;
  for (int x = 0; x < kPlayFieldWidth; ++x) n += Scene::at(x, y) == colour::outline ? 1 : 0;
  return n;
}

TEST(Banners, TheLevelStartCurtainRisesWithADissolvingEdge) {
  BannerScene s;
  // The countdown is the last solid row. Below it, a pixel at distance d is drawn about once in d
  // + 1 times.
  s.draw(levels::LevelEnd::playing, 150);
  EXPECT_EQ(whitePixelsInRow(0), kPlayFieldWidth);
  EXPECT_EQ(whitePixelsInRow(150), kPlayFieldWidth);  // distance 0: always
  // About 280 / 11 = 25 pixels are expected at distance 10 and about 4 at distance 70, so the
  // comparison allows for chance.
  EXPECT_GT(whitePixelsInRow(160), whitePixelsInRow(220));
  EXPECT_LT(whitePixelsInRow(229), 30);  // distance 79: one in 80
  // The dissolving edge is 80 rows deep, so from row 150 it ends with row 229.
  EXPECT_EQ(whitePixelsInRow(230), 0);
  EXPECT_EQ(Scene::at(5, 32), 81);  // the blink counter at most 30
  // The title "AB": x = (35 - 2) x 4 = 132 inside two boxes.
  EXPECT_EQ(Scene::at(130, 58), 25);
  // The text covers 132 to 147 by 60 to 67. The inner box is one pixel larger on every side and
  // the outer box two.
  EXPECT_EQ(Scene::at(149, 69), 25);
  EXPECT_EQ(Scene::at(131, 59), colour::fill);
  EXPECT_EQ(Scene::at(148, 68), colour::fill);
  EXPECT_EQ(glyphAt(132, 60), glyphColour('A', 0));
  EXPECT_EQ(glyphAt(140, 60), glyphColour('B', 0));
  // Past 30 the picture is left out, and the curtain behind it shows at the same pixel.
  s.draw(levels::LevelEnd::playing, 150, 32);
  EXPECT_EQ(Scene::at(5, 32), colour::outline);
}

TEST(Banners, ShowFromTheStartCountdownDownToMinus259) {
  BannerScene s;
  // The last value that still shows the title. Even the 80-row edge lies far above the field by
  // now, so no curtain is left.
  s.draw(levels::LevelEnd::playing, -259);
  EXPECT_EQ(Scene::at(130, 58), 25);
  EXPECT_EQ(whitePixelsInRow(0), 0);  // the curtain has left the field
  s.draw(levels::LevelEnd::playing, -260);
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(Banners, TheLevelStartFlickersTheFlamesAndDrawsTheShipOverTheCurtain) {
  BannerScene s;
  s.scene.playerImage(1, frametest::solid(4, 4, 9));
  player::ship.state = player::ShipState::level;
  player::ship.x = 100.0f;
  player::ship.y = 100.0f;
  things::circleTable[1].jitter = 1;
  things::circleTable[3].jitter = 2;
  // A countdown of 200 covers row 101 completely, so finding the ship's colour there proves that
  // it is drawn after the curtain.
  s.draw(levels::LevelEnd::playing, 200);
  EXPECT_EQ(Scene::at(101, 101), 9);
  // Drawing the level start also writes to circleTable: the jitter values 1 and 2 change places.
  EXPECT_EQ(things::circleTable[1].jitter, 2);
  EXPECT_EQ(things::circleTable[3].jitter, 1);
}

TEST(Banners, LevelClearedAndWindDownBanners) {
  BannerScene s;
  // Here the curtain covers everything from the countdown row down, with no dissolving edge above
  // it: row 99 is clear and row 100 is covered.
  s.draw(levels::LevelEnd::cleared, 100);
  EXPECT_EQ(Scene::at(10, 99), kBackground);
  EXPECT_EQ(Scene::at(10, 100), colour::outline);
  EXPECT_EQ(Scene::at(279, 299), colour::outline);
  EXPECT_EQ(Scene::at(5, 32), 82);
  // The curtain now starts at row 20 and lies behind the picture, which is still shown at 30 and
  // gone at 31.
  s.draw(levels::LevelEnd::cleared, 20, 30);
  EXPECT_EQ(Scene::at(5, 32), 82);
  s.draw(levels::LevelEnd::cleared, 20, 31);
  EXPECT_EQ(Scene::at(5, 32), colour::outline);  // the curtain without the picture

  shell::clock.tickParity = 1;
  // The warning is shown only on ticks of parity 1. Its text is ten characters wide, from column
  // 100 to 179, and the boxes reach one and two pixels further, as with the title.
  s.draw(levels::LevelEnd::windDown, 100);
  EXPECT_EQ(Scene::at(5, 32), 83);
  EXPECT_EQ(Scene::at(98, 58), 25);
  EXPECT_EQ(Scene::at(181, 69), 25);
  EXPECT_EQ(Scene::at(99, 59), colour::fill);
  EXPECT_EQ(glyphAt(100, 60), glyphColour('G', 0));
  EXPECT_EQ(glyphAt(172, 60), glyphColour('!', 0));
  shell::clock.tickParity = 0;
  s.draw(levels::LevelEnd::windDown, 100);
  // On the other parity neither the picture nor a curtain is there.
  EXPECT_EQ(Scene::at(5, 32), kBackground);
}

TEST(Overlays, DemoAndFrameRateTexts) {
  Scene scene;
  input::demo.playing = 1;
  input::demo.recording = input::Recording::named;
  drawDebugTexts();
  // The two texts are independent and can show together: playback starts at column 183 and a named
  // recording at 215. The frame rate at column 0 needs the F key.
  EXPECT_EQ(glyphAt(183, 290), glyphColour('d', 0));
  EXPECT_EQ(glyphAt(215, 290), glyphColour('d', 0));
  EXPECT_EQ(glyphAt(215 + 56, 290), glyphColour('c', 0));
  EXPECT_EQ(glyphAt(0, 290), kBackground);
  // A normal game's own recording to temp.dmo shows nothing.
  input::demo.playing = 0;
  input::demo.recording = input::Recording::temporary;
  Scene::clearField();
  drawDebugTexts();
  EXPECT_EQ(glyphAt(215, 290), kBackground);
  input::demo.playing = 0;
  input::demo.recording = input::Recording::none;
  Scene::clearField();
  shell::clock.frameRateShown = 57;
  key[KEY_F] = 1;
  drawDebugTexts();
  // The key table belongs to the library and is global, so the key is released by hand straight
  // after the draw.
  key[KEY_F] = 0;
  EXPECT_EQ(glyphAt(0, 290), glyphColour('5', 0));
  EXPECT_EQ(glyphAt(8, 290), glyphColour('7', 0));
  EXPECT_EQ(glyphAt(183, 290), kBackground);
}

TEST(Overlays, TheMouseMarkerAlternatesItsColoursWithTheParity) {
  Scene scene;
  settings::setControlMethod(settings::ControlMethod::mouse);
  // The marker is placed relative to the field: mouse column 170 less the offset 120 gives 50, and
  // row 60 stays as it is.
  displayState.fieldOffsetX = 120;
  displayState.fieldOffsetY = 0;
  mouse_x = 170;
  mouse_y = 60;
  for (int parity : {0, 1}) {
    shell::clock.tickParity = parity;
    Scene::clearField();
    drawMouseMarker();
    // The marker is a small cross whose top is the mouse position: three pixels down, and one on
    // each side of the middle. The upright takes 15 and the sides 16 at parity 0, and they swap at
    // parity 1.
    for (int dy = 0; dy < 3; ++dy) EXPECT_EQ(Scene::at(50, 60 + dy), 15 + parity);
    EXPECT_EQ(Scene::at(49, 61), 16 - parity);
    EXPECT_EQ(Scene::at(51, 61), 16 - parity);
    EXPECT_EQ(Scene::changedPixels(), 5);
  }
  settings::setControlMethod(settings::ControlMethod::keyboard);
  Scene::clearField();
  drawMouseMarker();
  EXPECT_EQ(Scene::changedPixels(), 0);
  // These globals are put back by hand, because the body of Scene's destructor does not touch
  // them.
  mouse_x = mouse_y = 0;
  displayState.fieldOffsetX = 0;
}

}  // namespace
