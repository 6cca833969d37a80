// The composed game frame: the order of the draw-order list and the overlays, and hashes of whole frames of
// a scene with layers, things, rings, the ship, particles, the boss gauge, a banner and the HUD.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "levels/game_mode.h"

namespace {

using namespace render;
using frametest::Scene;

constexpr int kTile = 20;

TEST(GameFrame, StartsFromTheFillColourAndLeavesTheColourMapAlone) {
  Scene scene;
  // A colour the frame does not fill with, so the checks below see what drawGameFrame painted and
  // not what was there before.
  Scene::clearField(99);
  // Allegro's translucent drawing works through this global. The frame may switch tables while it
  // draws but has to leave the caller's choice in place.
  color_map = &colourTables.trans90;
  drawGameFrame();
  EXPECT_EQ(Scene::at(100, 100), colour::fill);
  EXPECT_EQ(Scene::at(100, 299), colour::fill);
  EXPECT_EQ(color_map, &colourTables.trans90);
}

TEST(GameFrame, LaterEntriesOfTheDrawOrderLieInFront) {
  Scene scene;
  scene.tile(1, kTile, kTile, 50);
  std::vector<std::vector<int>> rows(20);
  // Layer rows count upwards from the bottom. The field is 300 / 20 = 15 tiles high, so field row
  // 5 is entry 10, and 14 tiles fill its 280 pixels of width.
  rows[15 - 5] = std::vector<int>(14, 1);  // field row 5: y 100..119
  scene.layer(0, kTile, 14, rows).nearDepth = 10;
  scene.sprite(60, frametest::solid(4, 4, 9));
  const int slot = scene.thing(31, 41, 60, 100.0f, 105.0f);
  things::Particle& p = things::particles[0];
  // Particles are global, so the slot is reset before its fields are set; otherwise values from an
  // earlier test could remain.
  p = things::Particle{};
  p.x = 110 * things::kFixedOne;
  p.y = 110 * things::kFixedOne;
  p.shape = 1;
  p.colours[0] = 7;
  p.lifeLeft = 100;
  p.drawGroup = 1;
  player::ship.state = player::ShipState::absent;

  // Each entry is a key and an id. The id is a plain slot for a thing, or an offset from a base
  // for a layer or a particle group.
  things::drawList.entries[0] = {0, slot};
  things::drawList.entries[1] = {8, things::kLayerDrawId};
  things::drawList.entries[2] = {9, things::kParticleGroupDrawId + 1};
  things::drawList.count = 3;
  drawGameFrame();
  EXPECT_EQ(Scene::at(101, 106), 50);
  EXPECT_EQ(Scene::at(110, 110), 7);
  // The two swaps leave layer, particles, thing, with keys 8, 9, 0. The thing now covers the tile,
  // so drawing follows the position in the list and not the key. The particle lies outside the 4 x
  // 4 sprite and shows either way.
  std::swap(things::drawList.entries[0], things::drawList.entries[1]);
  std::swap(things::drawList.entries[1], things::drawList.entries[2]);
  drawGameFrame();
  EXPECT_EQ(Scene::at(101, 106), 9);
  EXPECT_EQ(Scene::at(110, 110), 7);

  // The list as the things code builds it: the layer (key 10 - 2) in front of the thing (key 0).
  things::rebuildDrawOrder();
  drawGameFrame();
  EXPECT_EQ(Scene::at(101, 106), 50);
  EXPECT_EQ(Scene::at(110, 110), 7);  // particle group 1 (key 64) in front of both
}

TEST(GameFrame, TheHudIsDrawnOverThePauseDimming) {
  Scene scene;
  resources::systemImages.pause = scene.keep(frametest::solid(280, 40, 78));
  shell::loopFlags.pausedFlag = 1;
  drawGameFrame();
  const int dimmed = colourTables.trans128.data[colour::fill][colour::fill];
  EXPECT_EQ(Scene::at(100, 100), dimmed);
  EXPECT_EQ(Scene::at(100, 130), 78);
  // The HUD pixel is the outline colour blended over the dimmed field. Drawn before the dimming,
  // it would have been blended over the plain fill and then dimmed itself.
  EXPECT_EQ(Scene::at(60, 18), colourTables.trans128.data[colour::outline][dimmed]);
}

// A scene with something of every kind, drawn at a given tick.
struct ComposedScene {
  // Declared as a member so that it exists before the constructor body adds tiles, layers and
  // sprites to it, and lives as long as the composed scene.
  Scene scene;
  ComposedScene() {
    scene.tile(1, kTile, kTile, 50);
    scene.tile(2, kTile, kTile, 60, 1);
    scene.tile(3, 40, 40, 70);
    std::vector<std::vector<int>> far(40), near(40);
    for (int r = 0; r < 40; ++r) {
      far[r] = std::vector<int>(20, (r % 3 == 0) ? 1 : 2);
      near[r] = std::vector<int>(10, 0);
      // One tile per row, moving one column right each time and wrapping after ten: row 13 has it
      // in column 3.
      near[r][r % 10] = 3;
    }
    levels::Layer& back = scene.layer(0, kTile, 20, far);
    back.nearDepth = -64;
    back.rowFraction = 7.5f;
    back.currentRow = 3;
    levels::Layer& front = scene.layer(1, 40, 10, near);
    front.nearDepth = 16;
    front.horizontalShift = -12.5f;
    front.currentRow = 5;
    front.effects[0].type = static_cast<int>(levels::LayerEffectKind::wave);
    front.effects[0].values[0] = 2;
    front.effects[0].values[1] = 1;
    front.effects[0].values[2] = 40;
    front.effects[1].type = static_cast<int>(levels::LayerEffectKind::checkerboard);
    front.effects[1].values[2] = 9 * 120;
    front.effects[0].values[7] = 1;

    scene.sprite(60, frametest::patterned(12, 10));
    scene.sprite(61, frametest::patterned(4, 4));
    scene.sprite(62, frametest::patterned(20, 20));
    scene.brightened(61, frametest::solid(4, 4, 240));
    int a = scene.thing(31, 41, 60, 150.0f, 80.0f);
    // More than three full turns of 256: 900 - 768 = 132. It brings an angle outside 0 to 255 into
    // the frame.
    things::things[a].angle = 900.0f;
    int b = scene.thing(32, 42, 61, 170.0f, 200.0f);
    resources::tables.thingTypes[32][tdef::bullet] = 1;
    // Goes with the brightened image stored for frame 61 above, the frame this thing uses.
    things::things[b].flash = 1;
    int c = scene.thing(33, 43, 62, 90.0f, 140.0f);
    things::things[c].angle = 37.0f;
    things::things[c].z = 40.0f;
    things::things[c].layer = 1;
    resources::tables.thingTypes[33][tdef::trackLayer] = 3;
    int d = scene.thing(34, 44, 60, 230.0f, 120.0f);
    resources::tables.thingTypes[34][tdef::drawingKind] = 1;
    things::Circle& ring = things::circleTable[4];
    ring = things::Circle{};
    ring.radius = 90;
    ring.outlineColour = 33;
    ring.fillColour = 34;
    ring.life = things::kEndlessRing;
    ring.ringX = 6;
    ring.ringY = 5;
    ring.jitter = 1;
    // Entry 4 of the circle table belongs to this thing. The loop further down fills entries 0 to
    // 3, so the two sets do not overlap.
    things::things[d].circles[0] = 4;
    things::bossThing = c;
    things::things[c].maxHp = 40.0f;
    // 30 of 40 hit points, so the boss gauge is drawn partly filled, at three quarters.
    things::things[c].hp = 30.0f;

    scene.playerImage(1, frametest::patterned(24, 32));
    player::ship.x = 180.0f;
    player::ship.y = 230.0f;
    player::ship.state = player::ShipState::level;
    inputs::viewOffset() = 55;
    inputs::markerCounter() = 7;
    inputs::hitTimer() = 2;
    inputs::shipShadowLayer() = 0;
    resources::tables.playerFrames[0][resources::frame::halfWidth] = 12;
    resources::tables.playerFrames[0][resources::frame::halfHeight] = 16;
    struct RingStart {
      int x, y, radius, outline, fill, life;
    } rings[] = {
        {10, 4, 6, 3, 15, 3}, {15, 23, 30, 13, 15, -2}, {11, 0, 11, 3, 15, -1}, {8, 23, 30, 13, 15, -2}};
    for (int r = 0; r < 4; ++r) {
      things::Circle& s = things::circleTable[r];
      s = things::Circle{};
      s.ringX = rings[r].x;
      s.ringY = rings[r].y;
      s.radius = rings[r].radius;
      s.outlineColour = rings[r].outline;
      s.fillColour = rings[r].fill;
      s.life = rings[r].life;
      s.jitter = 1;
    }
    inputs::shieldWave(0) = {0.0f, 0.0f, player::WaveState::launched, 0.0f, 40.0f};

    // The remainders mix shapes, depths, groups and glows without random numbers. Particle 7 sits
    // at x 82, y 60 + 259 % 200 = 119 and depth 0, with shape 2, a sparkle and no glow. x runs
    // from 40 to 274, inside the 280 wide field.
    for (int i = 0; i < 40; ++i) {
      things::Particle& p = things::particles[i];
      p = things::Particle{};
      p.x = (40 + i * 6) * things::kFixedOne;
      p.y = (60 + (i * 37) % 200) * things::kFixedOne;
      p.z = ((i % 5) * 20 - 40) * things::kFixedOne;
      p.shape = i % 5;
      for (int k = 0; k < 4; ++k) p.colours[k] = 100 + i + k;
      p.colourStep = i % 4;
      p.lifeLeft = 5 + i;
      p.drawGroup = i % 3;
      p.sparkle = i % 7 == 0 ? 4 : 0;
      p.glowSize = i % 4 == 0 ? 12 : 0;
      p.glowColour = 140;
      p.glowBase = 5;
      p.glowSpread = 3;
    }

    setCurrentMode(GameMode::original);
    player::life.lives = 4;
    player::scoring.powerGauge = 321;
    inputs::score() = 98765;
    std::strcpy(levels::current.title, "TEST RUN");
    levels::progress.endState = levels::LevelEnd::playing;
    levels::progress.bannerCountdown = 40;
    levels::progress.bannerBlink = 10;
    // Must come last: the frame is drawn from this list, which has to be built from the finished
    // layers, things and particles.
    things::rebuildDrawOrder();
  }
  uint32_t frameHash(int parity) {
    shell::clock.tickParity = parity;
    // Seeded again for every frame, so both parities start from the same random sequence and
    // differ only through the parity and what the scene carries over.
    std::srand(7);
    drawGameFrame();
    return frametest::fieldHash();
  }
};

TEST(GameFrame, ComposedFramesMatchTheirHashes) {
  ComposedScene s;
  // Drawn second on the same scene. The stored hashes belong to this order, even before odd.
  const uint32_t even = s.frameHash(0);
  const uint32_t odd = s.frameHash(1);
  // Guards the two hashes below: the parity has to change at least one pixel of the field.
  EXPECT_NE(even, odd);
  EXPECT_EQ(even, 4064732589u);
  EXPECT_EQ(odd, 4089663787u);
}

TEST(GameFrame, AComposedFrameDependsOnlyOnTheSceneAndTheGenerators) {
  // Kept outside the inner block, which destroys the first scene before the second is built. The
  // second one sets up the global state anew, so an equal hash shows that nothing of the first
  // frame leaks into it.
  uint32_t first;
  {
    ComposedScene s;
    first = s.frameHash(0);
  }
  ComposedScene again;
  EXPECT_EQ(again.frameHash(0), first);
}

}  // namespace
