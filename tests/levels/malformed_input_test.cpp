// Damaged level input that must stay inside its tables: layer maps found by fuzzing, course positions
// from a demo header.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "input/demo.h"
#include "levels/catalogue.h"
#include "levels/layers.h"
#include "render/bitmaps.h"
#include "render/frame_parts.h"
#include "resources/archive.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "support/test_env.h"
#include "things/fixture.h"

namespace {

constexpr char kMapPath[] = "level/levelA/levelAmap0.dat";

struct MapCase {
  const char* name;
  std::string map;
};

// A tile size above 300 leaves no visible rows; with no row counted either,
// the map held no row at all, yet the drawing shows row 0 for rows outside
// the map and read a whole row past the one byte allocated.
const MapCase kNoRows[] = {
    {"found by fuzzing: tile size 869, width 794, no rows", std::string("[+00\0"
                                                                        "1,+u00,\n+0&1,+utf80utf81 \n",
                                                                        31)},
    {"tile size 400, width 14, no rows", fixture::mapFile(0, 0, 0, 0, 400, 14, 0, {})},
};

TEST(LayerMapInput, AMapWithoutRowsStillHoldsRowZeroForTheDrawing) {
  for (const MapCase& c : kNoRows) {
    SCOPED_TRACE(c.name);
    testenv::WorkDir dir;
    fixture::resetWorld();
    render::createBitmaps();
    testenv::writeArchive("kiv.dat", {{"levelAmap0.dat", c.map}});
    resources::openMainArchive();
    levels::loadLayer(0, kMapPath);
    const levels::Layer& layer = levels::layers[0];
    ASSERT_EQ(layer.active, levels::kActiveLayer);
    ASSERT_EQ(layer.rowCount, 0);
    ASSERT_EQ(layer.visibleRows, 0);
    ASSERT_GE(layer.mapSize, layer.width);
    for (int j = 0; j < layer.width; ++j) ASSERT_EQ(layer.tileMap[j], 0) << "column " << j;
    render::drawLayer(0);
    levels::scrollLayers();
    EXPECT_EQ(layer.active, levels::kInactiveLayer) << "a map without rows ends at its first tick";
    levels::releaseLayerMaps();
  }
}

TEST(CoursePositionInput, PositionsPastTheCourseOrderNameTheirLevel) {
  levels::setCourseOrder(1);
  const int order[] = {1, 3, 4, 6};
  for (int p = 0; p < levels::kSetLength; ++p) EXPECT_EQ(levels::levelAtCoursePosition(p), order[p]);
  EXPECT_EQ(levels::levelAtCoursePosition(levels::kCourseOrderLength - 1), levels::kCourseOrderLength - 1);
  for (int p : {-33, -1, levels::kCourseOrderLength, 93, 222}) EXPECT_EQ(levels::levelAtCoursePosition(p), p);
  levels::resetCourseOrder();
}

// A demo's course position is one character minus 33, not validated: a set
// game started from it reads the course order at that position.
TEST(CoursePositionInput, ADemoPositionPastTheCourseOrderIsInvalidLevelError) {
  testenv::WorkDir dir;
  testenv::writeText("far.dmo", std::string("7") + "01~" + "3201000" + "\x10\x10");
  input::startDemoPlayback("far.dmo");
  ASSERT_EQ(shell::session.coursePosition, '~' - input::kPositionCharacterBase);
  ASSERT_EQ(shell::session.scoreAttackFlag, 0);
  shell::setCourseOrder();
  EXPECT_EQ(testenv::expectExit([] { shell::loadLevelAtCoursePosition(); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 26: Invalid level 93\n\n");
  input::endDemo();
}

}  // namespace
