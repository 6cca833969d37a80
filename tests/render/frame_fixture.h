// Test support for the game frame: a scene of zeroed tables, fixture colour tables, font, sprites, tiles
// and system images, with pixel helpers for the play-field.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "input/demo.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "render/text.h"
#include "render_fixture.h"
#include "resources/catalogues.h"
#include "resources/sprites.h"
#include "resources/system_images.h"
#include "things/fixture.h"
#include "things/thing_def.h"

namespace frametest {

// The colour the play-field is cleared to before a piece is drawn.
constexpr int kBackground = 200;

// A palette where every index has its own colour, so that the translucency
// tables mix distinct colours: a 6x6x7 colour cube in 1..252 and greys above.
inline void fixturePalette(RGB* palette) {
  palette[0] = RGB{0, 0, 0, 0};
  for (int i = 1; i < 256; ++i) {
    const int k = i - 1;
    if (k < 252) {
      palette[i] = RGB{static_cast<unsigned char>((k % 6) * 12), static_cast<unsigned char>((k / 6 % 6) * 12),
                       static_cast<unsigned char>((k / 36) * 10), 0};
    } else {
      const unsigned char v = static_cast<unsigned char>(20 + k - 252);
      palette[i] = RGB{v, v, v, 0};
    }
  }
}

// Builds the colour tables from the fixture palette unless they already are.
inline void useFixtureTables() {
  PALETTE wanted;
  fixturePalette(wanted);
  static bool built = false;
  if (built && std::memcmp(wanted, render::colourTables.palette, sizeof wanted) == 0) return;
  std::memcpy(render::colourTables.palette, wanted, sizeof wanted);
  render::buildColourTables();
  built = true;
}

// w x h sprite whose pixel (x, y) is 1 + (y * w + x) % 250: every pixel its own non-zero colour.
inline BITMAP* patterned(int w, int h) {
  BITMAP* b = create_bitmap_ex(8, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) putpixel(b, x, y, 1 + (y * w + x) % 250);
  }
  return b;
}
inline int patternAt(int w, int x, int y) { return 1 + (y * w + x) % 250; }

inline BITMAP* solid(int w, int h, int colour) {
  BITMAP* b = create_bitmap_ex(8, w, h);
  clear_to_color(b, colour);
  return b;
}

// FNV-1a over the play-field's pixels.
inline uint32_t fieldHash() {
  uint32_t h = 2166136261u;
  for (int y = 0; y < render::kPlayFieldHeight; ++y) {
    for (int x = 0; x < render::kPlayFieldWidth; ++x) {
      h ^= render::bitmaps.playField->line[y][x];
      h *= 16777619u;
    }
  }
  return h;
}

// One test's world: display bitmaps, zeroed tables, fixture tables and font,
// stand-ins at their defaults, the play-field cleared to kBackground. Every
// sprite, tile and image it hands out is destroyed with it. One scene at a time:
// a new scene resets the tables an older one still points into.
class Scene {
 public:
  Scene() {
    fixture::resetWorld();
    render::inputs::resetInputs();
    useFixtureTables();
    render::bitmaps.font = rendertest::fixtureFont();
    resources::systemImages = resources::SystemImages{};
    for (auto& record : resources::tiles.records) record = resources::TileRecord{93, 93, 0, 93, 0, 0, 93, 0};
    for (auto& c : things::circleTable) c = things::Circle{};
    for (int r = 0; r < things::kFirstThingRing; ++r) things::circleTable[r].life = things::kFreeRing;
    things::drawList.count = 0;
    shell::loopFlags.pausedFlag = 0;
    input::demo.playing = 0;
    input::demo.recording = input::Recording::none;
    key[KEY_F] = 0;
    std::srand(1);
    clear_to_color(render::bitmaps.playField, kBackground);
  }
  ~Scene() {
    for (BITMAP* b : bitmaps_) destroy_bitmap(b);
    for (int s : spriteSlots_) resources::sprites.images[s] = nullptr;
    for (int s : brightSlots_) resources::sprites.brightened[s] = nullptr;
    for (int s : rotatedSlots_) {
      for (BITMAP*& copy : resources::sprites.rotated[s]) copy = nullptr;
    }
    for (int s : playerSlots_) resources::sprites.playerImages[s] = nullptr;
    for (int t : tileSlots_) {
      destroy_rle_sprite(resources::tiles.images[t]);
      resources::tiles.images[t] = nullptr;
    }
    resources::systemImages = resources::SystemImages{};
    render::releaseFont();
    render::inputs::resetInputs();
    shell::loopFlags.pausedFlag = 0;
    shell::clock.tickParity = 0;
    things::bossThing = things::kNoSlot;
    things::drawList.count = 0;
    for (levels::Layer& layer : levels::layers) layer.tileMap = layer.scriptBytes = nullptr;
    levels::deactivateAllLayers();
  }

  BITMAP* keep(BITMAP* b) {
    bitmaps_.push_back(b);
    return b;
  }
  // Sprite slot n holds the bitmap, with no brightened or rotated copies of its own.
  BITMAP* sprite(int n, BITMAP* b) {
    resources::sprites.images[n] = keep(b);
    resources::sprites.brightened[n] = nullptr;
    if (n < resources::kRotatedSpriteSlots) {
      for (BITMAP*& copy : resources::sprites.rotated[n]) copy = nullptr;
    }
    spriteSlots_.push_back(n);
    return b;
  }
  BITMAP* brightened(int n, BITMAP* b) {
    resources::sprites.brightened[n] = keep(b);
    brightSlots_.push_back(n);
    return b;
  }
  void rotatedCopy(int n, int step, BITMAP* b) {
    resources::sprites.rotated[n][step] = keep(b);
    rotatedSlots_.push_back(n);
  }
  BITMAP* playerImage(int n, BITMAP* b) {
    resources::sprites.playerImages[n] = keep(b);
    playerSlots_.push_back(n);
    return b;
  }
  // Tile t shows image t, solid in the colour, with its flag.
  void tile(int t, int w, int h, int colour, int flag = 0) {
    BITMAP* b = solid(w, h, colour);
    resources::tiles.images[t] = get_rle_sprite(b);
    destroy_bitmap(b);
    tileSlots_.push_back(t);
    resources::tiles.records[t] = resources::TileRecord{t, 93, 0, t, 0, 0, 93, flag};
  }

  // Type `type` on frame f showing sprite n: returns a normal thing at (x, y).
  int thing(int type, int f, int n, float x, float y) {
    BITMAP* b = resources::sprites.images[n];
    fixture::defineFrame(f, b->w, b->h);
    resources::tables.frames[f][resources::frame::sprite] = n;
    fixture::defineType(type, f);
    return fixture::spawn(type, x, y);
  }

  // A layer of tile size ts and width w whose map rows (bottom first) are given as tile numbers.
  levels::Layer& layer(int k, int ts, int w, const std::vector<std::vector<int>>& rows) {
    levels::Layer& l = levels::layers[k];
    l = levels::Layer{};
    maps_.emplace_back();
    std::vector<unsigned char>& map = maps_.back();
    for (const auto& row : rows) {
      for (int j = 0; j < w; ++j)
        map.push_back(static_cast<unsigned char>(j < static_cast<int>(row.size()) ? row[j] : 0));
    }
    l.tileMap = map.data();
    l.active = levels::kActiveLayer;
    l.tileSize = ts;
    l.width = w;
    l.visibleRows = 300 / ts;
    l.rowCount = static_cast<int>(rows.size());
    l.allocatedRows = l.rowCount;
    l.wrapWidth = levels::kWrapWidth;
    return l;
  }

  static int at(int x, int y) { return getpixel(render::bitmaps.playField, x, y); }
  static void clearField(int colour = kBackground) { clear_to_color(render::bitmaps.playField, colour); }
  // Pixels of the field that differ from the background.
  static int changedPixels() {
    int n = 0;
    for (int y = 0; y < render::kPlayFieldHeight; ++y) {
      for (int x = 0; x < render::kPlayFieldWidth; ++x) n += at(x, y) != kBackground ? 1 : 0;
    }
    return n;
  }

 private:
  rendertest::FakeDisplay display_;
  std::vector<BITMAP*> bitmaps_;
  std::vector<int> spriteSlots_, brightSlots_, rotatedSlots_, playerSlots_, tileSlots_;
  std::vector<std::vector<unsigned char>> maps_;
};

// Translucent result of colour s over destination d through a table.
inline int blend(const COLOR_MAP& table, int s, int d) { return table.data[s][d]; }

}  // namespace frametest
