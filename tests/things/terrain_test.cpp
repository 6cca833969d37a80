// Things against the layers: solid tiles, strikes and craters, the calm levels, and the layer under a thing.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "player/scoring.h"
#include "resources/catalogues.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/collisions.h"
#include "things/explosion_def.h"
#include "things/fixture.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

constexpr int kType = 3;
constexpr int kFrame = 1;  // 8 x 8
constexpr int kDeathFrame = 2;
constexpr int kTileSize = 16;
constexpr int kWidth = 25;
constexpr int kVisibleRows = 18;
constexpr int kRows = 40;
constexpr int kImageTile = 10;  // a tile whose current image exists
constexpr int kBlankTile = 5;   // a tile without an image

// Layer 0 of 25 x 40 tiles of 16 pixels at depth `nearDepth`, all tiles blank.
levels::Layer& layer(int nearDepth = 0, int thingTestFlag = 0) {
  // The map gets 40 + 2 * 18 = 76 rows of 25 tiles, 1900 bytes and one more. Call this once within
  // the scope of a TerrainWorld: its destructor releases the map, and a second call would
  // overwrite the pointer to the first.
  levels::Layer& L = levels::layers[0];
  L.tileSize = kTileSize;
  L.width = kWidth;
  L.visibleRows = kVisibleRows;
  L.rowCount = kRows;
  L.allocatedRows = kRows + 2 * kVisibleRows;
  L.mapSize = L.allocatedRows * kWidth;
  L.tileMap = static_cast<unsigned char*>(std::calloc(L.mapSize + 1, 1));
  std::memset(L.tileMap, kBlankTile, L.mapSize);
  L.nearDepth = L.farDepth = nearDepth;
  L.thingTestFlag = thingTestFlag;
  L.active = levels::kActiveLayer;
  // Enters the layer in the depth order as its single entry, given as depth and then layer index.
  levels::layerOrder.entries[0] = {nearDepth, 0};
  levels::layerOrder.count = 1;
  return L;
}

// The map index under a centre at depth 0 on an unscrolled layer.
int indexUnder(int cx, int cy) { return (kVisibleRows - cy / kTileSize) * kWidth + cx / kTileSize; }

// A clean world with a tile image in kImageTile, released again at the end of the scope.
struct TerrainWorld {
  // Prepares the shared tables for one scope. A nonzero terrainExplosion lets the type collide
  // with terrain, and tests that want no collision set it back to 0.
  TerrainWorld() {
    fixture::resetWorld();
    fixture::defineFrame(kFrame, 8, 8);
    fixture::defineFrame(kDeathFrame, 8, 8);
    fixture::defineType(kType, kFrame);
    resources::tables.thingActions[kType][tact::terrainExplosion] = 1;
    // Clears every tile record first, so that kImageTile is the one tile made solid by its image.
    for (resources::TileRecord& r : resources::tiles.records)
      r = resources::TileRecord{0, 0, 0, -1, 0, 0, 0, 0};
    BITMAP* b = create_bitmap_ex(8, kTileSize, kTileSize);
    // Colour 0 is transparent in an 8 bit Allegro sprite, so the tile is filled with colour 1. The
    // RLE sprite is a copy of its own, which is why the bitmap can be destroyed at once.
    clear_to_color(b, 1);
    image = get_rle_sprite(b);
    destroy_bitmap(b);
    resources::tiles.images[kImageTile] = image;
    resources::tiles.records[kImageTile].currentImage = kImageTile;
  }
  ~TerrainWorld() {
    // Takes the sprite out of the shared table before destroying it, so the table is not left
    // pointing at freed memory.
    resources::tiles.images[kImageTile] = nullptr;
    destroy_rle_sprite(image);
    levels::releaseLayerMaps();
  }
  RLE_SPRITE* image;
};

// Tile 92 is solid without any image. The not-solid flag outweighs both reasons, the special
// number and the image, as the last two checks show.
TEST(Terrain, SolidTilesAreThoseWithAnImageOrTile92AndNotFlaggedPassable) {
  TerrainWorld w;
  EXPECT_TRUE(things::isSolidTile(92));
  EXPECT_TRUE(things::isSolidTile(kImageTile));
  EXPECT_FALSE(things::isSolidTile(kBlankTile));
  EXPECT_FALSE(things::isSolidTile(200)) << "no record past tile 127";
  resources::tiles.records[92].tileFlag = things::kNotSolidFlag;
  resources::tiles.records[kImageTile].tileFlag = things::kNotSolidFlag;
  EXPECT_FALSE(things::isSolidTile(92));
  EXPECT_FALSE(things::isSolidTile(kImageTile));
}

TEST(Terrain, AStrikeCostsSixteenHitPoints) {
  // The thing is 8 by 8, so at 96, 96 its centre is at 100, 100. In the last row the centre is at
  // y 400, which makes the map row 18 - 25 = -7, before the start of the map, and no tile may be
  // read there.
  struct Case {
    const char* what;
    int tile, level, terrainExplosion;
    float x, y, z;
    bool hurt;
  } cases[] = {
      {"tile 92", 92, 0, 1, 96, 96, 0, true},
      {"a tile with an image", kImageTile, 0, 1, 96, 96, 0, true},
      {"a blank tile", kBlankTile, 0, 1, 96, 96, 0, false},
      {"level 6", 92, 6, 1, 96, 96, 0, false},
      {"level 7", 92, 7, 1, 96, 96, 0, false},
      {"no terrain collision", 92, 0, 0, 96, 96, 0, false},
      {"another depth", 92, 0, 1, 96, 96, 50, false},
      {"a centre below the map", 92, 0, 1, 96, 396, 0, false},
  };
  for (const Case& c : cases) {
    TerrainWorld w;
    // The layer is made anew for each case, because the TerrainWorld of the previous case released
    // its map at the end of the loop body.
    levels::Layer& L = layer();
    levels::current.index = c.level;
    resources::tables.thingActions[kType][tact::terrainExplosion] = c.terrainExplosion;
    int slot = fixture::spawn(kType, c.x, c.y, 40.0f);
    things[slot].z = c.z;
    std::memset(L.tileMap, c.tile, L.mapSize);
    things::terrainTest(slot);
    // One strike takes 16 of the 40 hit points and leaves 24.
    EXPECT_FLOAT_EQ(things[slot].hp, c.hurt ? 24.0f : 40.0f) << c.what;
    EXPECT_EQ(things[slot].flash, c.hurt ? 1 : 0) << c.what << ": flashes on even ticks";
  }
}

TEST(Terrain, OnlyTheTileUnderTheCentreCounts) {
  TerrainWorld w;
  levels::Layer& L = layer();
  int slot = fixture::spawn(kType, 96, 96, 40.0f);
  // The tile under the centre is (18 - 100 / 16) * 25 + 100 / 16 = 12 * 25 + 6 = 306. These two
  // lines make solid its right neighbour, 307, and the tile one row up, 331, since the index grows
  // towards the top.
  L.tileMap[indexUnder(100, 100) + 1] = 92;
  L.tileMap[indexUnder(100, 100) + kWidth] = 92;
  things::terrainTest(slot);
  EXPECT_FLOAT_EQ(things[slot].hp, 40.0f);
  L.tileMap[indexUnder(100, 100)] = 92;
  things::terrainTest(slot);
  EXPECT_FLOAT_EQ(things[slot].hp, 24.0f);
}

TEST(Terrain, CratersInSolidGroundAndDeathsOnTheTerrain) {
  TerrainWorld w;
  levels::Layer& L = layer();
  std::memset(L.tileMap, 92, L.mapSize);
  resources::tables.thingActions[kType][tact::terrainExplosion] = 5;
  // 77 is a marker: a crater overwrites the z of explosion row 5, the row chosen by
  // terrainExplosion, so a surviving 77 means that no crater was made.
  resources::tables.explosions[5][xdef::z] = 77;
  int slot = fixture::spawn(kType, 96, 96, 40.0f);
  things::terrainTest(slot);
  EXPECT_EQ(resources::tables.explosions[5][xdef::z], 2)
      << "first-cursor draw 1: 1 % 4 + near depth 0 + 1 - z 0";
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 1);

  // With the left neighbour blank the strike still costs its 16 points, 24 down to 8, but the
  // ground is no longer solid all round and the crater is left out.
  L.tileMap[indexUnder(100, 100) - 1] = kBlankTile;
  resources::tables.explosions[5][xdef::z] = 77;
  things::terrainTest(slot);
  EXPECT_EQ(resources::tables.explosions[5][xdef::z], 77) << "a neighbour that is not solid: no crater";
  EXPECT_FLOAT_EQ(things[slot].hp, 8.0f);

  setCurrentMode(GameMode::chain);
  resources::tables.thingTypes[kType][tdef::projectile] = 1;
  // The third strike takes more than the 8 points left. The death frame has to be set before it,
  // or the thing would be freed at once and never be seen dying.
  resources::tables.thingActions[kType][tact::deathFrame] = kDeathFrame;
  levels::scroll.speed = 1.5f;
  things::terrainTest(slot);
  EXPECT_EQ(things[slot].state, things::ThingState::dying);
  EXPECT_FLOAT_EQ(things[slot].vy, 1.5f) << "a dying thing falls with the scroll";
  EXPECT_EQ(player::scoring.chainBoost, 8);
}

TEST(Terrain, LayerTrackingFindsTheLayerUnderTheThing) {
  // 888 is the answer when no layer is found, and -1 marks a thing that does not track layers. The
  // flag decides how the layer counts: 0 by its tiles, 1 not at all, 2 even where it is blank. On
  // a tick that is a multiple of 3 the old value is kept.
  struct Case {
    const char* what;
    unsigned tick;
    int tile, flag, nearDepth, layerBefore, expected;
  } cases[] = {
      {"solid under it", 1, 92, 0, 0, 888, 0},
      {"nothing solid", 1, kBlankTile, 0, 0, 0, 888},
      {"a multiple of 3", 3, 92, 0, 0, 888, 888},
      {"untracked", 1, 92, 0, 0, -1, -1},
      {"a layer that things ignore", 1, 92, 1, 0, 888, 888},
      {"a layer that always counts", 1, kBlankTile, 2, 0, 888, 0},
      {"a layer nearer than the thing", 1, 92, 0, 10, 888, 888},
  };
  for (const Case& c : cases) {
    TerrainWorld w;
    levels::Layer& L = layer(c.nearDepth, c.flag);
    std::memset(L.tileMap, c.tile, L.mapSize);
    // Collision is switched off, so the results show that layer tracking does not depend on it.
    resources::tables.thingActions[kType][tact::terrainExplosion] = 0;
    int slot = fixture::spawn(kType, 96, 96, 40.0f);
    // Set after the spawn, which gives the field a value of its own.
    things[slot].layer = c.layerBefore;
    shell::clock.logicTickCounter = c.tick;
    things::terrainTest(slot);
    EXPECT_EQ(things[slot].layer, c.expected) << c.what;
  }
}

}  // namespace
