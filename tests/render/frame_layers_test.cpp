// Drawing scrolling layers: rows and the row fraction, parallax of far layers, the wrap, translucent and
// skipped tiles, the effect path with its blending modes and effects, and the shadows cast on layers.
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace {

using namespace render;
using frametest::kBackground;
using frametest::Scene;

// At this size the 300-pixel field holds 15 rows and its 280-pixel width holds 14 tiles, which is
// why most layers here are 14 wide and use map row 15 as the top row.
constexpr int kTile = 20;
constexpr int kSolidTile = 1;
constexpr int kSolidColour = 50;
// Registered with flag 1 in LayerScene, which makes the tile translucent, while the solid tile
// keeps flag 0.
constexpr int kGlassTile = 2;
constexpr int kGlassColour = 60;

// Rows of a map: count rows, all tile 0 (no image) unless set.
std::vector<std::vector<int>> emptyRows(int count) { return std::vector<std::vector<int>>(count); }

// Gives a scene the two tiles the maps refer to. Tile 0 gets no image, so map cells left at 0
// leave the field as it was.
struct LayerScene {
  Scene scene;
  LayerScene() {
    scene.tile(kSolidTile, kTile, kTile, kSolidColour);
    scene.tile(kGlassTile, kTile, kTile, kGlassColour, 1);
  }
  void draw(int k = 0) {
    // The translucent results are worked out over kBackground, so the remains of an earlier draw
    // would change them.
    Scene::clearField();
    drawLayer(k);
  }
};

TEST(LayerDrawing, RowsRunUpFromTheCurrentRowAndMoveWithTheFraction) {
  LayerScene s;
  auto rows = emptyRows(40);
  rows[15] = {kSolidTile};  // visible rows 15: the top row of the field shows current row + 15
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  s.draw();
  EXPECT_EQ(Scene::at(0, 0), kSolidColour);
  EXPECT_EQ(Scene::at(19, 19), kSolidColour);
  EXPECT_EQ(Scene::at(20, 0), kBackground);
  EXPECT_EQ(Scene::at(0, 20), kBackground);
  // The fraction is cut to whole pixels: 7.9 moves the layer down by 7, so the tile covers rows 7
  // to 26.
  layer.rowFraction = 7.9f;
  s.draw();
  EXPECT_EQ(Scene::at(0, 6), kBackground);
  EXPECT_EQ(Scene::at(0, 7), kSolidColour);
  EXPECT_EQ(Scene::at(0, 26), kSolidColour);
  layer.rowFraction = 0.0f;
  // One row further on, the top of the field shows map row 16, and row 15 appears one tile lower,
  // at y 20.
  layer.currentRow = 1;
  s.draw();
  EXPECT_EQ(Scene::at(0, 20), kSolidColour);
  EXPECT_EQ(Scene::at(0, 0), kBackground);
}

TEST(LayerDrawing, RowsPastTheMapShowRowZero) {
  LayerScene s;
  auto rows = emptyRows(40);
  // Only column 1 of row 0 holds a tile, so a solid pixel at x 25 can come from row 0 alone.
  rows[0] = {0, kSolidTile};
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  // The map ends at row 39. The top six rows of the field ask for rows 45 to 40 and get row 0
  // instead, while the seventh shows row 39, which is empty.
  layer.currentRow = 30;  // the rows of the field show map rows 45 down to 30
  s.draw();
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Scene::at(25, i * kTile + 5), kSolidColour) << i;  // rows 45..40
  EXPECT_EQ(Scene::at(25, 6 * kTile + 5), kBackground);                                     // row 39
}

TEST(LayerDrawing, FarLayersScrollSidewaysLess) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {0, 0, 0, 0, 0, kSolidTile};  // world x 100..119
  levels::Layer& layer = s.scene.layer(0, kTile, 20, rows);
  inputs::viewOffset() = 100;
  // The tile appears at 100 - v. Depth -256 gives v = 10240 / 512 + 60 = 80 and column 20; -128
  // gives 26 + 60 = 86 and column 14. A positive depth is not projected: 64 scrolls exactly like
  // 0.
  struct Case {
    int nearDepth, screenX;
  } cases[] = {{0, 0}, {64, 0}, {-256, 20}, {-128, 14}};  // v = (40 x 256) / (256 - d) + 60
  for (const Case& c : cases) {
    layer.nearDepth = c.nearDepth;
    s.draw();
    EXPECT_EQ(Scene::at(c.screenX, 5), kSolidColour) << c.nearDepth;
    // One tile further right must be empty, and so must the pixel to the left, which pins the tile
    // to an exact column.
    EXPECT_EQ(Scene::at(c.screenX + kTile, 5), kBackground) << c.nearDepth;
    if (c.screenX > 0) {
      EXPECT_EQ(Scene::at(c.screenX - 1, 5), kBackground) << c.nearDepth;
    }
  }
}

TEST(LayerDrawing, ShiftedLayersWrapAroundTheWorld) {
  LayerScene s;
  // Twenty tiles of 20 pixels make the map 400 wide, so the marked tiles sit at the two ends of
  // the wrap.
  auto rows = emptyRows(20);
  rows[15] = std::vector<int>(20, 0);
  rows[15][19] = kSolidTile;  // world x 380
  rows[15][0] = kGlassTile;   // world x 0
  levels::Layer& layer = s.scene.layer(0, kTile, 20, rows);
  // Level 0 picks trans128, the table the expected glass colour is taken from.
  levels::scriptFlags.layerTranslucency = 0;
  const int glass = colourTables.trans128.data[kGlassColour][kBackground];
  // A copy is drawn only when the shift pushes a tile over an end of the world. In the second case
  // the glass at -15 is drawn again at 385, which is screen column 265 with the view at 120, so
  // column 270 shows it.
  struct Case {
    float shift;
    int view;
    int column;  // screen column that shows the tile
    int colour;
  } cases[] = {
      {10.0f, 0, 5, kSolidColour},       // 390 reaches 400: also at -10
      {-15.0f, 120, 270, glass},         // -15 is below 0: also at 385
      {-15.0f, 120, 250, kSolidColour},  // 365 itself
      {0.0f, 120, 270, kSolidColour},    // unshifted: 380 - 120 = 260, nothing wraps
  };
  for (const Case& c : cases) {
    layer.horizontalShift = c.shift;
    inputs::viewOffset() = c.view;
    s.draw();
    EXPECT_EQ(Scene::at(c.column, 5), c.colour) << c.shift << " view " << c.view;
  }
  // Back at no shift and no view, column 5 belongs to the glass tile alone. A stray copy of the
  // solid tile would change the blended colour.
  layer.horizontalShift = 0.0f;
  inputs::viewOffset() = 0;
  s.draw();
  EXPECT_EQ(Scene::at(5, 5), glass);  // no copy of the far tile on the left
}

TEST(LayerDrawing, TranslucentTilesUseTheScriptsTable) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {kGlassTile};
  s.scene.layer(0, kTile, 14, rows);
  // Indexed by the script's level. The order is not by strength: levels 0 to 3 mean 128, 90, 64
  // and 192.
  const COLOR_MAP* tables[] = {&colourTables.trans128, &colourTables.trans90, &colourTables.trans64,
                               &colourTables.trans192};
  for (int level = 0; level < 4; ++level) {
    levels::scriptFlags.layerTranslucency = level;
    s.draw();
    EXPECT_EQ(Scene::at(5, 5), tables[level]->data[kGlassColour][kBackground]) << level;
  }
}

TEST(LayerDrawing, InvisibleAndMissingTilesAreSkipped) {
  LayerScene s;
  // Images 92 and 93 really exist here, so their cases prove that the tiles are skipped by number
  // and not for want of a picture.
  s.scene.tile(92, kTile, kTile, 70);
  s.scene.tile(93, kTile, kTile, 71);
  // The other images are a negative number, 128, and 7, which has no bitmap in this scene. The
  // last case varies the map byte instead.
  struct Case {
    int mapByte, image;
  } cases[] = {{5, 92}, {5, 93}, {5, -1}, {5, 128}, {5, 7}, {200, 0}};
  for (const Case& c : cases) {
    auto rows = emptyRows(20);
    rows[15] = {c.mapByte};
    s.scene.layer(0, kTile, 14, rows);
    // The check keeps a map byte of kMaxTiles or more from being used as an index into the
    // records.
    if (c.mapByte < resources::kMaxTiles) resources::tiles.records[c.mapByte].currentImage = c.image;
    s.draw();
    EXPECT_EQ(Scene::changedPixels(), 0) << c.mapByte << " image " << c.image;
  }
}

TEST(LayerEffects, TheBlendingModePutsTheWorkBitmapOnTheField) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {kSolidTile};
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  levels::LayerEffect& checker = layer.effects[0];
  checker.type = static_cast<int>(levels::LayerEffectKind::checkerboard);
  // The colour is stored times 9 in the third value, so 297 stands for 33.
  checker.values[2] = 9 * 33;  // colour 33
  // Tables are read as [source][destination]: the checker colour is laid over the tile's colour
  // through trans64.
  const int overTile = colourTables.trans64.data[33][kSolidColour];
  // Value 7 is the mode. Modes 0 and 1 draw into a work bitmap that starts at index 0, so an empty
  // square blends 33 with 0; mode 0 then copies it masked and mode 1 blends it through trans128.
  // Mode 2 works straight on the field, so there the square blends with kBackground.
  struct Case {
    int mode;
    int onTile, onEmptySquare, offSquare;
  } cases[] = {
      {0, overTile, colourTables.trans64.data[33][0], kBackground},
      {1, colourTables.trans128.data[overTile][kBackground],
       colourTables.trans128.data[colourTables.trans64.data[33][0]][kBackground], kBackground},
      {2, overTile, colourTables.trans64.data[33][kBackground], kBackground},
  };
  // If this blend came out as 0, the masked copy of mode 0 would treat the square as transparent
  // and the expected colour could not appear.
  ASSERT_NE(colourTables.trans64.data[33][0], 0);
  for (const Case& c : cases) {
    checker.values[7] = c.mode;
    s.draw();
    EXPECT_EQ(Scene::at(5, 5), c.onTile) << c.mode;
    // Columns 5 and 25 lie in the same checker square but only 5 is on the tile. Column 40 lies in
    // the next square, which is left alone, and (40, 40) is on the diagonal, where the pattern is
    // on again.
    EXPECT_EQ(Scene::at(25, 5), c.onEmptySquare) << c.mode;
    EXPECT_EQ(Scene::at(40, 5), c.offSquare) << c.mode;
    EXPECT_EQ(Scene::at(40, 40), c.onEmptySquare) << c.mode;
  }
}

TEST(LayerEffects, OnlyTheFirstTwoSlotsOpenTheEffectPath) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {kSolidTile};
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  // Alone in slot 2 the dissolve has no effect, as the layer takes the plain path.
  layer.effects[2].type = static_cast<int>(levels::LayerEffectKind::dissolve);  // would turn everything to 16
  s.draw();
  EXPECT_EQ(Scene::at(40, 40), kBackground);
  // A wave that moves nothing is enough to open the effect path from slot 1, and the dissolve in
  // slot 2 then runs too. Its first value is 0, so no block is kept and even the empty field turns
  // to the fill colour.
  layer.effects[1].type = static_cast<int>(levels::LayerEffectKind::wave);  // all zero: no movement
  s.draw();
  EXPECT_EQ(Scene::at(40, 40), colour::fill);
  EXPECT_EQ(Scene::at(5, 5), colour::fill);
}

TEST(LayerEffects, DissolveKeepsBlocksByItsFirstValue) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {kSolidTile};
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  layer.effects[0].type = static_cast<int>(levels::LayerEffectKind::dissolve);
  layer.effects[0].values[0] = 250;  // a random number mod 250 never reaches it
  s.draw();
  EXPECT_EQ(Scene::at(5, 5), kSolidColour);
  EXPECT_EQ(Scene::changedPixels(), kTile * kTile);
  // The field has 140 x 150 = 21000 blocks of 2x2, and about half of them now turn to the fill
  // colour. The tile's 100 blocks differ from the background either way, adding about 50 to the
  // count, well inside the margin of 600.
  layer.effects[0].values[0] = 125;
  s.draw();
  const int blocks = Scene::changedPixels() / 4;
  EXPECT_GT(blocks, 21000 / 2 - 600);
  EXPECT_LT(blocks, 21000 / 2 + 600);
  EXPECT_EQ(Scene::changedPixels() % 4, 0);  // whole 2x2 blocks
}

TEST(LayerEffects, TheWaveMovesBandsOfThreeRowsByItsSwing) {
  LayerScene s;
  auto rows = emptyRows(20);
  rows[15] = {kSolidTile};
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  layer.effects[0].type = static_cast<int>(levels::LayerEffectKind::wave);
  layer.effects[0].values[7] = 2;  // straight onto the field
  // The tile moves from columns 0 to 19 to columns 5 to 24.
  layer.effects[0].values[0] = 5;  // p = 5, q = 0, no friction: every band 5 pixels right
  s.draw();
  EXPECT_EQ(Scene::at(24, 5), kSolidColour);
  EXPECT_EQ(Scene::at(25, 5), kBackground);
  EXPECT_EQ(Scene::at(2, 5), kSolidColour);  // the uncovered edge keeps what it held
  // p = 0, q = 3, f = 1: the swing eases back and overshoots.
  layer.effects[0].values[0] = 0;
  layer.effects[0].values[1] = 3;
  layer.effects[0].values[2] = 100;
  s.draw();
  // For each band q changes first and is then added to p. From q = 3 it runs 2, 1, 0, -1, -2, -3,
  // so p becomes 2, 3, 3, 2, 0, -3.
  const int expectedShift[] = {2, 3, 3, 2, 0, -3};  // p after each band: q -= 1 while p >= 0
  for (int band = 0; band < 6; ++band) {
    const int shift = expectedShift[band];
    // The middle row of each band of three is read, and the tile's right edge, normally between
    // columns 19 and 20, shows the shift.
    const int y = band * 3 + 1;
    EXPECT_EQ(Scene::at(19 + shift, y), kSolidColour) << band;
    EXPECT_EQ(Scene::at(20 + shift, y), kBackground) << band;
  }
}

TEST(LayerShadows, TheShipsShadowFallsOnItsShadowLayer) {
  LayerScene s;
  s.scene.playerImage(1, frametest::solid(24, 32, 9));
  resources::tables.playerFrames[0][resources::frame::halfWidth] = 12;
  resources::tables.playerFrames[0][resources::frame::halfHeight] = 16;
  levels::Layer& layer = s.scene.layer(0, kTile, 14, emptyRows(20));
  // Adding the half sizes 12 and 16 gives the centre, which is also the centre of the field. The
  // shadow therefore stays put at both depths and only its radius changes.
  player::ship.x = 128.0f;
  player::ship.y = 134.0f;  // centre (140, 150): projection leaves it in place
  inputs::shipShadowLayer() = 0;
  const int shade = colourTables.trans128.data[16][kBackground];
  struct Case {
    int depth, radius;
  } cases[] = {{0, 14}, {64, 30}};  // (12 + 16 + depth / 2) / 2
  for (const Case& c : cases) {
    layer.nearDepth = c.depth;
    Scene::clearField();
    drawLayerShadows(0);
    // The topmost pixel of the circle and the one above it fix the radius exactly: for 14 they are
    // rows 136 and 135.
    EXPECT_EQ(Scene::at(140, 150 - c.radius), shade) << c.depth;
    EXPECT_EQ(Scene::at(140, 149 - c.radius), kBackground) << c.depth;
  }
  // The shadow falls only on the layer named here, so drawing the shadows of layer 0 must now
  // leave the field alone.
  inputs::shipShadowLayer() = 1;
  Scene::clearField();
  drawLayerShadows(0);
  EXPECT_EQ(Scene::changedPixels(), 0);
  inputs::shipShadowLayer() = 0;
  player::ship.state = player::ShipState::absent;
  drawLayerShadows(0);
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(LayerShadows, ThingShadowsScaleWithTheirSizeCode) {
  LayerScene s;
  s.scene.sprite(60, frametest::solid(20, 12, 9));
  // Half of the 20x12 sprite is 10 and 6, which takes the corner (90, 100) to the centre (100,
  // 106).
  const int slot = s.scene.thing(31, 41, 60, 90.0f, 100.0f);  // centre (100, 106)
  things::Thing& t = things::things[slot];
  t.layer = 0;
  s.scene.layer(0, kTile, 14, emptyRows(20));
  const int shade = colourTables.trans128.data[16][kBackground];
  // With code 1 the radius is 16 / 2 = 8; at z 40 it is (16 - 10) / 2 = 3, and at z 80 the sum is
  // negative and nothing is drawn. At z 0 the other codes turn the 8 into 10, 12, 4 and 12.
  struct Case {
    int size;
    float z;
    int radius;  // 0 for none
  } cases[] = {{1, 0.0f, 8},  {2, 0.0f, 10}, {3, 0.0f, 12}, {4, 0.0f, 4},
               {5, 0.0f, 12}, {1, 40.0f, 3}, {1, 80.0f, 0}};  // (trunc(10 + 6 - z / 4) + 0) / 2
  for (const Case& c : cases) {
    resources::tables.thingTypes[31][tdef::trackLayer] = c.size;
    t.z = c.z;
    Scene::clearField();
    drawLayerShadows(0);
    if (c.radius == 0) {
      EXPECT_EQ(Scene::changedPixels(), 0) << c.size << " at " << c.z;
      continue;
    }
    EXPECT_EQ(Scene::at(100, 106 - c.radius), shade) << c.size << " at " << c.z;
    EXPECT_EQ(Scene::at(100, 105 - c.radius), kBackground) << c.size << " at " << c.z;
  }
  // A thing casts its shadow only on the layer it belongs to.
  t.layer = 1;
  Scene::clearField();
  drawLayerShadows(0);
  EXPECT_EQ(Scene::changedPixels(), 0);
}

TEST(LayerShadows, ALayerLeftOutOfTheThingTestCastsNone) {
  LayerScene s;
  s.scene.sprite(60, frametest::solid(20, 12, 9));
  // The centre is (100, 156) and the radius 8, so the shadow starts at row 148 and covers the
  // pixel read at (100, 150).
  const int slot = s.scene.thing(31, 41, 60, 90.0f, 150.0f);
  things::things[slot].layer = 0;
  resources::tables.thingTypes[31][tdef::trackLayer] = 1;
  auto rows = emptyRows(20);
  rows[15 - 7] = std::vector<int>(14, kSolidTile);  // field row 7: y 140..159
  levels::Layer& layer = s.scene.layer(0, kTile, 14, rows);
  // The list holds a single entry, for the layer, so the pixel shows tile and shadow and not the
  // thing's own sprite.
  things::drawList.entries[0] = {-2, things::kLayerDrawId};
  things::drawList.count = 1;
  drawGameFrame();
  EXPECT_EQ(Scene::at(100, 150), colourTables.trans128.data[16][kSolidColour]);
  // The flag takes away only the shadow; the tile itself is still drawn.
  layer.thingTestFlag = 1;
  drawGameFrame();
  EXPECT_EQ(Scene::at(100, 150), kSolidColour);
  // With the layer off the pixel shows the fill colour, not kBackground, because the whole frame
  // lays down its own ground.
  layer.active = levels::kInactiveLayer;
  drawGameFrame();
  EXPECT_EQ(Scene::at(100, 150), colour::fill);
}

}  // namespace
