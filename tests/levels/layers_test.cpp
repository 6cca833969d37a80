// Layer maps byte for byte, scrolling with parallax, row triggers and ends, effects, order, tile animation.
#include "levels/layers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "levels/housekeeping.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "levels/tile_animation.h"
#include "render/present.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "shell/timing.h"
#include "support/test_env.h"
#include "things/fixture.h"

namespace {

using fixture::MapRow;
using levels::layers;

constexpr char kMapPath[] = "level/levelA/levelAmap0.dat";

// Record n adds 1 to the screen shake each time it runs: a counter the tests read.
void countingRecord(int n) {
  // The record must be in place before the map loads, because the script of row 0 already runs
  // during loading.
  levels::levelScriptTable[n][scr::opcode] = op::screenShake;
  levels::levelScriptTable[n][scr::c1] = 1;
}
// The amplitude can serve as a counter because only levelHousekeeping lets the shake decay, and
// the tests here do not call it.
int runsCounted() { return static_cast<int>(levels::screenShake.amplitude); }

void loadMap(const std::string& map) {
  // The archive lists the map by its bare file name, while loadLayer is given the path with
  // directories. The file is written to the working directory, so the caller needs a WorkDir
  // first.
  testenv::writeArchive("kiv.dat", {{"levelAmap0.dat", map}});
  resources::openMainArchive();
  levels::loadLayer(0, kMapPath);
}

std::vector<MapRow> rows(int count, int scriptByte = 0) {
  // The two characters are tiles 0 and 1, and script byte 0 means that the row runs nothing.
  return std::vector<MapRow>(count, {"!\"", scriptByte});
}

TEST(LayerMap, ReadsHeaderRowsTilesAndScriptBytes) {
  testenv::WorkDir dir;
  fixture::resetWorld();
  countingRecord(7);
  // Drift and scroll rate are stored in tenths, so 5 and -12 become 0.5 and -1.2. Tiles are
  // characters counted from '!': '#' is 35 - 33 = 2 and '~' is 126 - 33 = 93.
  loadMap(fixture::mapFile(5, -12, 64, -8, 100, 2, 1, {{"!#", 7}, {"~!", 200}, {"\"\"", 0}}));
  const levels::Layer& l = layers[0];
  EXPECT_FLOAT_EQ(l.horizontalDrift, 0.5f);
  EXPECT_FLOAT_EQ(l.scrollRate, -1.2f);
  EXPECT_EQ(l.nearDepth, 64);
  EXPECT_EQ(l.farDepth, -8);
  EXPECT_EQ(l.tileSize, 100);
  EXPECT_EQ(l.width, 2);
  EXPECT_EQ(l.thingTestFlag, 1);
  EXPECT_EQ(l.visibleRows, 3);
  EXPECT_EQ(l.rowCount, 3);
  EXPECT_EQ(l.active, levels::kActiveLayer);
  EXPECT_EQ(l.wrapWidth, 400);
  // Six padding rows follow the three from the file, with tile 0 and no script, so reading ahead
  // of the last row stays within the map.
  EXPECT_EQ(l.mapSize, (3 + 6) * 2);
  const unsigned char expected[] = {0, 2, 93, 0, 1, 1, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(l.tileMap[i], expected[i]) << "tile " << i;
  EXPECT_EQ(levels::scriptByteAt(l, 0), 7);
  EXPECT_EQ(levels::scriptByteAt(l, 1), 200);
  EXPECT_EQ(levels::scriptByteAt(l, 2), 0);
  EXPECT_EQ(levels::scriptByteAt(l, 8), 0);  // the padding rows
  EXPECT_EQ(runsCounted(), 1) << "row 0's script runs when the map loads";
}

TEST(LayerMap, BadScriptNumbersStopWithError30AndTheRowIndex) {
  struct Case {
    std::string map;
    const char* message;
  } cases[] = {
      {fixture::mapFile(0, 0, 0, 0, 40, 2, 0, rows(3)) + "x",
       "Ack!  Error 30: Invalid script number on line 3\n\n"},
      {fixture::mapFile(0, 0, 0, 0, 40, 2, 0, {{"!!", 0}, {"!!", 0}, {"!!", 256}}),
       "Ack!  Error 30: Invalid script number on line 2\n\n"},
      {fixture::mapFile(0, 0, 0, 0, 40, 2, 0, {{"!!", -1}}),
       "Ack!  Error 30: Invalid script number on line 0\n\n"},
  };
  for (const Case& c : cases) {
    testenv::WorkDir dir;
    fixture::resetWorld();
    EXPECT_EQ(testenv::expectExit([&] { loadMap(c.map); }), 0);
    EXPECT_EQ(testenv::lastMessage(), c.message);
  }
}

TEST(LayerMap, ATileSizeBelowOneLeavesTheLayerInactive) {
  testenv::WorkDir dir;
  fixture::resetWorld();
  // A tile size of 0 is no fatal error: the map loads and the layer is just not drawn or scrolled.
  loadMap(fixture::mapFile(0, 0, 0, 0, 0, 2, 0, rows(3)));
  EXPECT_EQ(layers[0].active, levels::kInactiveLayer);
}

TEST(LayerScroll, RowsCrossAtTheParallaxSpeedAndRunTheirScripts) {
  struct Case {
    int nearDepth;
    int ticksPerRow;
  } cases[] = {{0, 20}, {128, 10}, {192, 5}};
  for (const Case& c : cases) {
    testenv::WorkDir dir;
    fixture::resetWorld();
    countingRecord(9);
    // 7 visible rows of 40 pixels; every row from 8 on triggers as it enters at the top.
    std::vector<MapRow> map = rows(8);
    for (int i = 0; i < 30; ++i) map.push_back({"!!", 9});
    loadMap(fixture::mapFile(0, 0, c.nearDepth, 0, 40, 2, 0, map));
    // The speed is multiplied by 256 / (256 - depth). Depth 0 gives 2 pixels a tick and 20 ticks
    // for a row of 40, depth 128 doubles that and depth 192 makes it four times as fast.
    levels::scroll.speed = 2.0f;
    for (int row = 1; row <= 3; ++row) {
      // All ticks but the last must leave the row as it is, so a layer that moves too fast is
      // caught as well as one that is too slow.
      for (int t = 0; t < c.ticksPerRow - 1; ++t) levels::scrollLayers();
      EXPECT_EQ(layers[0].currentRow, row - 1) << "depth " << c.nearDepth;
      levels::scrollLayers();
      EXPECT_EQ(layers[0].currentRow, row) << "depth " << c.nearDepth;
      // Row 7 + 1 = 8 is the first with a script: it enters when current row 1 becomes 2.
      EXPECT_EQ(runsCounted(), row - 1) << "depth " << c.nearDepth;
    }
  }
}

TEST(LayerScroll, BackwardScrollingRunsNoScriptsAndEndsBelowRowZero) {
  testenv::WorkDir dir;
  fixture::resetWorld();
  countingRecord(9);
  std::vector<MapRow> map = rows(1);
  for (int i = 0; i < 30; ++i) map.push_back({"!!", 9});
  loadMap(fixture::mapFile(0, 0, 0, 0, 40, 2, 0, map));
  // Placed by hand, so that there are rows to go back through. Rows 1 and 2 carry scripts, which
  // would be counted if moving backward ran them; row 0 has none, so loading adds nothing.
  layers[0].currentRow = 3;
  levels::scroll.speed = -20.0f;
  // At 20 pixels a tick a row takes two ticks, so these two lead from row 3 to row 2 and the six
  // below to row -1, where the layer ends.
  levels::scrollLayers();
  levels::scrollLayers();
  EXPECT_EQ(layers[0].currentRow, 2);
  EXPECT_EQ(layers[0].active, levels::kActiveLayer);
  // Cleared here, so that the 1 found below can only come from the ticks in which the layer ends.
  shell::loopFlags.drawOrderDirty = 0;
  for (int t = 0; t < 6; ++t) levels::scrollLayers();
  EXPECT_EQ(layers[0].currentRow, -1);
  EXPECT_EQ(layers[0].active, levels::kInactiveLayer);
  EXPECT_EQ(shell::loopFlags.drawOrderDirty, 1);
  EXPECT_EQ(runsCounted(), 0);
}

TEST(LayerScroll, ALayerEndsWhenItsLastScreenfulWouldScrollIn) {
  testenv::WorkDir dir;
  fixture::resetWorld();
  countingRecord(9);
  // 20 rows, 7 visible: the layer ends at current row 20 - 14 = 6; the last
  // seven rows' scripts never run.
  std::vector<MapRow> map = rows(13);
  for (int i = 0; i < 7; ++i) map.push_back({"!!", 9});
  loadMap(fixture::mapFile(0, 0, 0, 0, 40, 2, 0, map));
  // One whole row a tick. At current row 6 the row entering at the top is 6 + 6 = 12, the last one
  // without a script, so the count stays 0.
  levels::scroll.speed = 40.0f;
  for (int t = 0; t < 5; ++t) levels::scrollLayers();
  EXPECT_EQ(layers[0].active, levels::kActiveLayer);
  levels::scrollLayers();
  EXPECT_EQ(layers[0].currentRow, 6);
  EXPECT_EQ(layers[0].active, levels::kInactiveLayer);
  for (int t = 0; t < 10; ++t) levels::scrollLayers();
  EXPECT_EQ(layers[0].currentRow, 6) << "an ended layer no longer scrolls";
  EXPECT_EQ(runsCounted(), 0);
}

TEST(LayerScroll, DriftMovesHalfAPixelATickAndWrapsAt400) {
  testenv::WorkDir dir;
  fixture::resetWorld();
  loadMap(fixture::mapFile(5, 0, 0, 0, 40, 2, 0, rows(40)));
  layers[0].horizontalShift = 398.0f;
  levels::scrollLayers();
  EXPECT_FLOAT_EQ(layers[0].horizontalShift, 398.5f);
  // The shift goes through 399 and 399.5 to 400, which becomes 0.
  for (int t = 0; t < 3; ++t) levels::scrollLayers();
  EXPECT_FLOAT_EQ(layers[0].horizontalShift, 0.0f);
  layers[0].horizontalDrift = -0.5f;
  layers[0].horizontalShift = -400.0f;
  // -400 and the drift make -400.5, and adding the wrap width gives -0.5, so the shift keeps its
  // sign when it wraps.
  levels::scrollLayers();
  EXPECT_FLOAT_EQ(layers[0].horizontalShift, -0.5f);
}

TEST(LayerScroll, EffectsAnimateOnEveryLayerActiveOrNot) {
  fixture::resetWorld();
  levels::LayerEffect& dissolve = layers[3].effects[0];
  // The first value changes by the second on each tick: 10, 6, 2, and then 0 instead of -2.
  dissolve = {{10, -4}, static_cast<int>(levels::LayerEffectKind::dissolve)};
  levels::LayerEffect& checker = layers[5].effects[2];
  checker = {{1, 2, 9, 0}, static_cast<int>(levels::LayerEffectKind::checkerboard)};
  std::vector<int> swing;
  for (int t = 0; t < 12; ++t) {
    levels::scrollLayers();
    swing.push_back(checker.values[2]);
  }
  EXPECT_EQ(dissolve.values[0], 0) << "never below 0";
  // The third value starts at 9, climbs by 1 a tick to 18 and turns back. The fourth value keeps
  // the direction, and is 1 once the swing goes down.
  EXPECT_EQ(swing, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 17, 16, 15}));
  EXPECT_EQ(checker.values[3], 1);
}

// The script may give any number: the ones without a name take the path 0 or the unnamed numbers always
// took (an effect that draws nothing but still sends the layer down the effect path; masked blending;
// tiles through trans 128).
TEST(LayerNumbers, EveryScriptNumberClassifiesAsTheDrawingReadIt) {
  using levels::EffectBlending;
  using levels::LayerEffectKind;
  using levels::TileTranslucency;
  // The same number is read in three separate ways, each with its own fallback: 2 is inert as an
  // effect, yet it means direct blending and trans64. The extreme values make sure that no number
  // is used as an index unchecked.
  const struct {
    int number;
    LayerEffectKind kind;
    EffectBlending blending;
    TileTranslucency translucency;
  } cases[] = {
      {0, LayerEffectKind::none, EffectBlending::masked, TileTranslucency::trans128},
      {1, LayerEffectKind::wave, EffectBlending::translucent, TileTranslucency::trans90},
      {2, LayerEffectKind::inert, EffectBlending::direct, TileTranslucency::trans64},
      {3, LayerEffectKind::dissolve, EffectBlending::masked, TileTranslucency::trans192},
      {4, LayerEffectKind::inert, EffectBlending::masked, TileTranslucency::trans128},
      {5, LayerEffectKind::checkerboard, EffectBlending::masked, TileTranslucency::trans128},
      {6, LayerEffectKind::inert, EffectBlending::masked, TileTranslucency::trans128},
      {-1, LayerEffectKind::inert, EffectBlending::masked, TileTranslucency::trans128},
      {INT_MIN, LayerEffectKind::inert, EffectBlending::masked, TileTranslucency::trans128},
      {INT_MAX, LayerEffectKind::inert, EffectBlending::masked, TileTranslucency::trans128},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(levels::layerEffectKind(c.number), c.kind) << c.number;
    EXPECT_EQ(levels::effectBlending(c.number), c.blending) << c.number;
    EXPECT_EQ(levels::tileTranslucency(c.number), c.translucency) << c.number;
  }
}

TEST(LayerScroll, OrderListSortsEveryLayerByNearDepth) {
  fixture::resetWorld();
  const int depths[levels::kMaxLayers] = {30, -64, 128, 0, -64, 5, 200, -1};
  for (int k = 0; k < levels::kMaxLayers; ++k) layers[k].nearDepth = depths[k];
  levels::scrollLayers();
  ASSERT_EQ(levels::layerOrder.count, levels::kMaxLayers);
  for (int i = 1; i < levels::kMaxLayers; ++i) {
    // Two layers share depth -64, so equal neighbours are allowed.
    EXPECT_LE(levels::layerOrder.entries[i - 1].nearDepth, levels::layerOrder.entries[i].nearDepth);
  }
  for (int i = 0; i < levels::kMaxLayers; ++i) {
    const levels::LayerOrderEntry& e = levels::layerOrder.entries[i];
    // Sorting must keep each depth together with its own layer number, as the drawing order is
    // taken from the pairs.
    EXPECT_EQ(depths[e.layer], e.nearDepth);
  }
}

TEST(TileAnimation, ChainsStepWithEachTilesOwnDurationAndStopAtNoAnimation) {
  auto& tileRecords = resources::tiles.records;
  // 93 is the number that "~" is read as, and as the next image it means no animation. Giving it
  // to all the records keeps the tiles not set below still.
  for (resources::TileRecord& t : tileRecords) t = {93, 93, 0, 93, 0, 0, 93, 0};
  // 1 -> 2 -> 1 alternates (durations 2 and 3); 4 -> 0 never leaves tile 4; 5 is "~".
  tileRecords[1] = {1, 2, 2, 1, 0, 2, 2, 0};
  tileRecords[2] = {2, 1, 3, 2, 0, 3, 1, 0};
  tileRecords[4] = {4, 0, 1, 4, 0, 1, 0, 0};
  tileRecords[5] = {5, 93, 1, 5, 0, 1, 93, 0};
  std::vector<int> shown;
  for (int t = 0; t < 10; ++t) {
    levels::advanceTileAnimations();
    shown.push_back(tileRecords[1].currentImage);
  }
  // Tile 1 starts with its duration of 2: the first tick still shows image 1 and the second
  // changes to 2. Image 2 then stays for its own 3 ticks and image 1 for its 2, so the cycle is 5
  // ticks long.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 2, 1, 1, 2, 2, 2, 1}));
  EXPECT_EQ(tileRecords[4].currentImage, 4);
  EXPECT_EQ(tileRecords[5].currentImage, 5);
  EXPECT_EQ(tileRecords[5].counter, 0);
}

}  // namespace
