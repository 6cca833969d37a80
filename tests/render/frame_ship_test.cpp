// Drawing the ship: blinking, the ship rings with their order, ageing and offsets, the glow outline, the
// core marker, the hit flash, the shield waves and the Chain emitter marker.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "levels/game_mode.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;
using things::circleTable;

// Checks the ship and its attachments by drawing into a cleared field and reading single pixels at
// positions worked out from the ship at (100, 100). Rings live in the shared circle table, where a
// helper resets one record and hands back a reference to it. Drawing is not a pure read: it ages
// rings, flips their jitter and uses up the graze flag, so the number and order of draws within a
// test matter. Tick parity is set by hand wherever blinking, shifts or drawing order depend on it.
constexpr int kShipColour = 9;

// The ship as a 4x4 image at (100, 100) with a transparent top-left pixel, its rings hidden.
struct ShipScene {
  Scene scene;
  ShipScene() {
    // The image number given here must match the one selected through shipImage() below.
    BITMAP* image = scene.playerImage(1, frametest::solid(4, 4, kShipColour));
    putpixel(image, 0, 0, 0);
    inputs::shipImage() = 1;
    player::ship.x = 100.0f;
    player::ship.y = 100.0f;
    player::ship.state = player::ShipState::level;
  }
  void draw() {
    Scene::clearField();
    drawShip();
  }
};

// The radius is in sixths of a pixel and the jitter is added after the division, so 18 draws as 18
// / 6 + 1 = 4 on the first visit. The endless default life keeps a ring from ageing away between
// draws.
things::Circle& shipRing(int r, int x, int y, int radius, int fill, int outline,
                         int life = things::kEndlessRing) {
  things::Circle& c = circleTable[r];
  c = things::Circle{};
  c.ringX = x;
  c.ringY = y;
  c.radius = radius;
  c.fillColour = fill;
  c.outlineColour = outline;
  c.life = life;
  c.jitter = 1;
  return c;
}

TEST(ShipDrawing, TheShipBlinksWhileInvulnerableAndIsAbsentWithoutAShip) {
  ShipScene s;
  inputs::viewOffset() = 30;
  struct Case {
    int timer, parity;
    player::ShipState state;
    // Blinking needs both a running timer and an odd tick; the last case shows that an absent ship
    // stays hidden even when neither applies.
    bool drawn;
  } cases[] = {{0, 1, player::ShipState::level, true},
               {5, 0, player::ShipState::level, true},
               {5, 1, player::ShipState::level, false},
               {0, 0, player::ShipState::absent, false}};
  for (const Case& c : cases) {
    player::ship.invulnerabilityTimer = c.timer;
    shell::clock.tickParity = c.parity;
    player::ship.state = c.state;
    s.draw();
    EXPECT_EQ(Scene::at(71, 101) == kShipColour, c.drawn)
        << c.timer << " " << c.parity << " " << static_cast<int>(c.state);
    EXPECT_EQ(Scene::at(70, 100), kBackground);  // index 0 of the image stays transparent
  }
}

TEST(ShipDrawing, TheCoreMarkerCyclesItsColourEveryThreeTicks) {
  ShipScene s;
  struct Case {
    // The colour index is the counter divided by 3: 2 / 3 = 0 still gives 15, 3 / 3 = 1 gives 223,
    // and 17 / 3 = 5 gives 52.
    int counter, colour;
  } cases[] = {{0, 15}, {2, 15}, {3, 223}, {6, 100}, {9, 76}, {12, 11}, {17, 52}};
  for (const Case& c : cases) {
    inputs::markerCounter() = c.counter;
    s.draw();
    // (u, v) = (110, 116): a 2x2 centre at (111, 117) inside a ring of index 3.
    for (int dy = 1; dy <= 2; ++dy) {
      for (int dx = 1; dx <= 2; ++dx) EXPECT_EQ(Scene::at(110 + dx, 116 + dy), c.colour) << c.counter;
    }
    EXPECT_EQ(Scene::at(111, 116), 3);
    EXPECT_EQ(Scene::at(110, 117), 3);
    EXPECT_EQ(Scene::at(113, 118), 3);
    EXPECT_EQ(Scene::at(112, 119), 3);
    EXPECT_EQ(Scene::at(110, 116), kBackground);
  }
}

TEST(ShipRings, FlamesSitTwoPixelsUpAndFlashRingsShiftOnEvenTicks) {
  ShipScene s;
  inputs::viewOffset() = 50;
  // Radius 18 sixths = 3, plus the jitter 1: 4.
  shipRing(1, 15, 23, 18, 20, 21);
  // Unlike ring 1, this one keeps its height and moves one pixel right on even ticks. Separate
  // fill and outline colours show which ring a pixel belongs to.
  shipRing(2, 11, 0, 18, 30, 31);
  shell::clock.tickParity = 0;
  s.draw();
  EXPECT_EQ(Scene::at(65, 121), 20);  // centre (100 + 15 - 50, 100 + 23 - 2)
  EXPECT_EQ(Scene::at(65, 117), 21);  // the outline on radius 4
  EXPECT_EQ(Scene::at(62, 100), 30);  // centre (100 + 11 - 50 + 1, 100)
  EXPECT_EQ(Scene::at(62, 96), 31);
  shell::clock.tickParity = 1;
  s.draw();  // jitter now 2: radius 5; no shift on odd ticks
  EXPECT_EQ(Scene::at(61, 95), 31);
  EXPECT_EQ(Scene::at(65, 116), 21);
}

TEST(ShipRings, EachVisitAgesTheRingAndAlternatesItsJitter) {
  ShipScene s;
  // Ring 0 is visited three times in a frame, so life 5 falls to 2 and the jitter goes 1, 2, 1, 2.
  things::Circle& flash = shipRing(0, 10, 4, 18, 20, 21, 5);
  things::Circle& flame = shipRing(1, 15, 23, 18, 22, 23);
  things::Circle& front = shipRing(2, 11, 0, 18, 24, 25, 4);
  front.front = 1;
  s.draw();
  EXPECT_EQ(flash.life, 2);  // visited three times
  EXPECT_EQ(flash.jitter, 2);
  EXPECT_EQ(flame.life, things::kEndlessRing);
  EXPECT_EQ(flame.jitter, 2);
  EXPECT_EQ(front.life, 4);  // rings in front are not aged
  EXPECT_EQ(front.jitter, 1);
  s.draw();
  EXPECT_EQ(flash.life, things::kFreeRing);  // 2, 1, then hidden
  EXPECT_EQ(flash.jitter, 2);                // its third visit found it hidden
  s.draw();
  EXPECT_EQ(flash.life, things::kFreeRing);
  EXPECT_EQ(flash.jitter, 2);  // a hidden ring is not visited
}

TEST(ShipRings, OddTicksSwapTheFirstTwoRingsAndFrontRingsCoverTheShip) {
  ShipScene s;
  // Both rings share one centre, so the colour seen there is that of the ring drawn last.
  shipRing(3, 15, 23, 18, 40, 40);
  shipRing(1, 15, 23, 18, 41, 41);
  shell::clock.tickParity = 0;
  s.draw();
  EXPECT_EQ(Scene::at(115, 121), 41);  // 3 then 1
  shell::clock.tickParity = 1;
  s.draw();
  EXPECT_EQ(Scene::at(115, 121), 40);  // 1 then 3

  // Ring 2 is centred on an opaque pixel of the ship, so the colour read there tells which of the
  // two was drawn on top.
  shipRing(2, 2, 2, 6, 42, 42).front = 1;
  s.draw();
  EXPECT_EQ(Scene::at(102, 102), 42);  // over the ship, without the parity shift
  circleTable[2].front = 0;
  shell::clock.tickParity = 0;
  s.draw();
  EXPECT_EQ(Scene::at(102, 102), kShipColour);
}

TEST(ShipRings, OnlyRadiiBetweenOneAnd55AreDrawn) {
  ShipScene s;
  struct Case {
    // -6 gives -1 + 1 = 0 and 330 gives 55 + 1 = 56, both just outside the limits; 0 and 324 give
    // 1 and 55, just inside.
    int radius;  // sixths, plus jitter 1
    bool drawn;
  } cases[] = {{-6, false}, {0, true}, {324, true}, {330, false}};
  for (const Case& c : cases) {
    // Rebuilding the ring for each case puts the jitter back to 1, which the previous draw had
    // changed.
    shipRing(1, 50, 50, c.radius, 20, 20);
    s.draw();
    EXPECT_EQ(Scene::at(150, 148) == 20, c.drawn) << c.radius;
  }
}

TEST(ShipDrawing, TheGlowOutlineLastsOneFramePerGrazeOrWhileAPCircleIsAffordable) {
  ShipScene s;
  const int glow = colourTables.trans64.data[15][kBackground];
  setCurrentMode(GameMode::original);
  // The flag is consumed by the draw that shows it, so the second draw below has no outline.
  inputs::grazeFlashFlag() = 1;
  s.draw();
  EXPECT_EQ(Scene::at(99, 101), glow);
  // The transparent corner between two opaque pixels is lit once for each of them.
  EXPECT_EQ(Scene::at(100, 100), colourTables.trans64.data[15][glow]);
  EXPECT_EQ(inputs::grazeFlashFlag(), 0);
  s.draw();
  EXPECT_EQ(Scene::at(99, 101), kBackground);

  setCurrentMode(GameMode::chain);
  // The graze flag is already 0 here, so the gauge alone lights the outline: 70 is enough and 69
  // is not.
  player::scoring.powerGauge = 70;
  s.draw();
  EXPECT_EQ(Scene::at(104, 101), glow);
  player::scoring.powerGauge = 69;
  s.draw();
  EXPECT_EQ(Scene::at(104, 101), kBackground);
}

TEST(ShipDrawing, TheHitFlashRingsTheShipsCentre) {
  ShipScene s;
  inputs::hitTimer() = 3;
  shell::clock.tickParity = 0;
  s.draw();  // centre (112, 116), radius 15
  // 116 - 15 = 101 is the bright circle, with a dimmer one on either side.
  EXPECT_EQ(Scene::at(112, 101), 15);
  EXPECT_EQ(Scene::at(112, 100), 11);
  EXPECT_EQ(Scene::at(112, 102), 11);
  shell::clock.tickParity = 1;
  player::ship.invulnerabilityTimer = 0;
  s.draw();
  // On odd ticks the bright circle grows by one pixel, to radius 16.
  EXPECT_EQ(Scene::at(112, 100), 15);
  inputs::hitTimer() = 0;
  s.draw();
  EXPECT_EQ(Scene::at(112, 100), kBackground);
}

TEST(ShipDrawing, ShieldWavesTravelWithTheShipOrStayAtTheirLaunchPointInChain) {
  ShipScene s;
  inputs::viewOffset() = 40;
  inputs::ShieldWave& wave = inputs::shieldWave(0);
  // The stored position (150, 200) is ignored outside Chain, where the wave is centred on the
  // ship. The radius 30.7 truncates to 30, which puts the outer edge at 116 - 30 = 86.
  wave = {150.0f, 200.0f, player::WaveState::launched, 0.0f, 30.7f};
  shell::clock.tickParity = 0;
  s.draw();  // centre (100 + 12 - 40, 100 + 16)
  EXPECT_EQ(Scene::at(72, 86), 15);
  EXPECT_EQ(Scene::at(72, 88), 11);  // radius 28 (and 27 one row lower)
  EXPECT_EQ(Scene::at(72, 91), 9);   // radius 25 one row lower
  EXPECT_EQ(Scene::at(72, 110), colourTables.trans128.data[9][kBackground]);
  shell::clock.tickParity = 1;
  s.draw();  // the core only, in 53
  EXPECT_EQ(Scene::at(72, 86), kBackground);
  EXPECT_EQ(Scene::at(72, 110), colourTables.trans128.data[53][kBackground]);

  // The parity is still odd, so the core alone is drawn, now around the wave's own point: 150 - 40
  // = 110 across and 200 down.
  setCurrentMode(GameMode::chain);
  s.draw();
  EXPECT_EQ(Scene::at(110, 200), colourTables.trans128.data[53][kBackground]);
  EXPECT_EQ(Scene::at(110, 179), colourTables.trans128.data[53][kBackground]);  // radius 30 - 9
  EXPECT_EQ(Scene::at(110, 178), kBackground);
  wave.inUse = inputs::kShieldWaveFree;
  s.draw();
  EXPECT_EQ(Scene::at(110, 200), kBackground);
}

TEST(ShipDrawing, TheChainEmitterMarkerWaitsForTheBannerAndStopsWithTheBoss) {
  ShipScene s;
  inputs::viewOffset() = 20;
  setCurrentMode(GameMode::chain);
  struct Case {
    // The second and third cases each change one condition of the first, so either one is shown to
    // hide the marker by itself.
    int countdown, bossPhase;
    bool drawn;
  } cases[] = {{-260, 0, true}, {-259, 0, false}, {-260, 1, false}};
  for (const Case& c : cases) {
    levels::progress.bannerCountdown = c.countdown;
    levels::scriptFlags.bossPhase = c.bossPhase;
    s.draw();
    EXPECT_EQ(Scene::at(180, 150) == 15, c.drawn) << c.countdown << " " << c.bossPhase;
    // The ring around the marker may lie 10 or 11 pixels from its centre; either is accepted, as
    // this test does not set the tick parity.
    EXPECT_EQ(Scene::at(180, 140) == 2 || Scene::at(180, 139) == 2, c.drawn);
  }
  setCurrentMode(GameMode::death);
  // Restores the values that showed the marker in Chain, so the mode is the one thing left to hide
  // it.
  levels::scriptFlags.bossPhase = 0;
  levels::progress.bannerCountdown = -260;
  s.draw();
  EXPECT_EQ(Scene::at(180, 150), kBackground);
}

}  // namespace
