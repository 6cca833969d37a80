// Drawing a scrolling layer of the draw order: its tile rows with parallax and wrap, translucent tiles, the
// effect path with its wave, dissolve and checkerboard, and the shadows cast on it.
#include <allegro.h>

#include <cstdlib>

#include "levels/layers.h"
#include "levels/script.h"
#include "player/ship.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/draw_ops.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "resources/catalogues.h"
#include "resources/sprites.h"
#include "resources/tables.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace render {

namespace {

using levels::Layer;
using levels::LayerEffect;

// Rows drawn above the field, in screens, so that tall tiles starting far up still reach into view.
constexpr int kRowsAboveInScreens = 10;
// Far layers scroll sideways less: their view is pulled toward the middle of the world's 0..120.
constexpr int kViewMiddle = 60;
// The range the view is clamped to. layerView pulls the offset toward kViewMiddle, so an offset
// inside 0..120 stays inside it.
constexpr int kViewMax = 120;
// Compared with a tile record's current image, not with the number on the map, so a tile vanishes
// for as long as its record points at this image.
constexpr int kInvisibleTile = 92;

constexpr int kWaveBand = 3;
constexpr float kWaveFrictionScale = 0.01f;
constexpr int kDissolveBlock = 2;
constexpr int kCheckerSquare = 32;

constexpr int kShadowColour = 16;
// Inclusive limit on a thing's shadow radius: 255 is still drawn, 256 is skipped.
constexpr int kLargestShadow = 255;

// The trans128 case breaks out of the switch and shares the final return, so a value outside the
// listed cases also gets a valid table instead of none.
const COLOR_MAP* translucentTileTable() {
  switch (levels::tileTranslucency(levels::scriptFlags.layerTranslucency)) {
    case levels::TileTranslucency::trans90:
      return &colourTables.trans90;
    case levels::TileTranslucency::trans64:
      return &colourTables.trans64;
    case levels::TileTranslucency::trans192:
      return &colourTables.trans192;
    case levels::TileTranslucency::trans128:
      break;
  }
  return &colourTables.trans128;
}

// A layer at depth zero or nearer scrolls with the full view offset. A farther one has its
// distance from the middle scaled by 256 / (256 - depth): at depth -256, offsets 0 and 120 become
// 30 and 90.
int layerView(const Layer& layer) {
  const int offset = inputs::viewOffset();
  if (layer.nearDepth >= 0) return offset;
  // The depth is negative here, so the divisor is above 256 and can never be zero.
  const int v = ((offset - kViewMiddle) * 256) / (256 - layer.nearDepth) + kViewMiddle;
  // The scaling shrinks the distance from the middle, so this clamp acts only when the offset
  // itself lies outside 0..120.
  return v < 0 ? 0 : (v > kViewMax ? kViewMax : v);
}

// What stays the same for a whole run of drawTiles. View and table are worked out once there
// rather than again for every tile.
struct TilePass {
  BITMAP* target;
  const Layer* layer;
  int view;
  const COLOR_MAP* table;
};

// Exactly flag 1 selects the translucent table; any other flag value passes no table.
void putTile(const TilePass& pass, RLE_SPRITE* tile, int flag, int x, int y) {
  drawRunLength(pass.target, tile, x, y, flag == 1 ? pass.table : nullptr);
}

// Goes from map number to tile record, from there to the record's current image, and draws that
// image. Animated tiles therefore change without the map being touched. A layer with a sideways
// shift may need a second copy of a tile where the layer wraps round.
void drawTile(const TilePass& pass, int tileNumber, int column, int y) {
  // The tile map holds bytes up to 255; only the 128 tile records exist.
  if (tileNumber >= resources::kMaxTiles) return;
  const resources::TileRecord& record = resources::tiles.records[tileNumber];
  const int image = record.currentImage;
  // The current image is a separate index from the tile number and needs its own range check
  // before it is used on the image array.
  if (image < 0 || image >= resources::kMaxTiles) return;
  if (image == kInvisibleTile || image == resources::kNoTileAnimation) return;
  RLE_SPRITE* tile = resources::tiles.images[image];
  // drawTiles starts many rows above the field, so most early tiles end here. A tile 40 high is
  // skipped at y = -40 but still shows one row at y = -39.
  if (!tile || y + tile->h <= 0) return;
  const Layer& layer = *pass.layer;
  const float worldX = static_cast<float>(column * layer.tileSize) + layer.horizontalShift;
  const float view = static_cast<float>(pass.view);
  const int x = truncated(worldX - view);
  // Without a shift there is no seam, so one copy is enough, and it is skipped when it lies
  // outside the field.
  if (layer.horizontalShift == 0.0f) {
    if (x <= kPlayFieldWidth && x + tile->w - 1 >= 0) putTile(pass, tile, record.tileFlag, x, y);
    return;
  }
  const float wrap = static_cast<float>(layer.wrapWidth);
  putTile(pass, tile, record.tileFlag, x, y);
  // A tile crossing the right end of the wrap also appears at the left. With a wrap of 320 and
  // view 0, a 32 wide tile at 308 reaches 340 and gets a second copy at -12.
  if (worldX + tile->w >= wrap) putTile(pass, tile, record.tileFlag, truncated(worldX - wrap - view), y);
  // The mirror case for a shift to the left: at world x -20 and a wrap of 320 the second copy
  // stands at 300.
  if (worldX < 0.0f) putTile(pass, tile, record.tileFlag, truncated(worldX + wrap - view), y);
}

// Screen rows run downward while map rows run upward: with 10 visible rows and current row 50, i =
// 0 shows map row 60 and i = 10 shows row 50. Drawing from the top down lets a lower row cover the
// overhang of tall tiles above it.
void drawTiles(const Layer& layer, BITMAP* target) {
  const TilePass pass{target, &layer, layerView(layer), translucentTileTable()};
  const int rows = layer.visibleRows;
  const int fraction = truncated(layer.rowFraction);
  for (int i = -kRowsAboveInScreens * rows; i <= rows; ++i) {
    const int y = i * layer.tileSize + fraction;
    // y grows with i because drawLayer admits only positive tile sizes, so the first row below the
    // field ends the loop.
    if (y >= kPlayFieldHeight) break;
    int mapRow = layer.currentRow + rows - i;
    // Rows outside the map repeat row 0. The test against allocatedRows keeps the read inside the
    // memory really held, even if rowCount is larger.
    if (mapRow < 0 || mapRow >= layer.rowCount || mapRow >= layer.allocatedRows) mapRow = 0;
    const unsigned char* row = layer.tileMap + mapRow * layer.width;
    for (int j = 0; j < layer.width; ++j) drawTile(pass, row[j], j, y);
  }
}

// Kind 1: bands of three rows swing sideways, the swing easing back toward the middle.
void applyWave(BITMAP* target, const LayerEffect& effect) {
  // p is the sideways displacement and q its change per band; f always pushes q against the sign
  // of p. From p = 0, q = 2 and f = 0.5 the first bands get p = 1.5, 2.5 and 3.0, drawn at shifts
  // 1, 2 and 3.
  float p = static_cast<float>(effect.values[0]);
  float q = static_cast<float>(effect.values[1]);
  const float f = static_cast<float>(effect.values[2]) * kWaveFrictionScale;
  for (int y = 0; y + kWaveBand - 1 <= kPlayFieldHeight - 1; y += kWaveBand) {
    if (p >= 0.0f) {
      q -= f;
    } else {
      q += f;
    }
    p += q;
    // The band is copied onto itself, so the columns it moves away from keep their old pixels: a
    // shift of 3 leaves columns 0 to 2 as they were.
    blit(target, target, 0, y, truncated(p), y, kPlayFieldWidth, kWaveBand);
  }
}

// Kind 3: 2x2 blocks turn into the fill colour, more of them the lower the first value.
void applyDissolve(BITMAP* target, const LayerEffect& effect) {
  for (int y = 0; y < kPlayFieldHeight; y += kDissolveBlock) {
    for (int x = 0; x < kPlayFieldWidth; x += kDissolveBlock) {
      // A block is kept when its random number is below the value: 0 fills every block, and
      // kDissolveRange or more leaves the picture whole. The numbers are drawn anew on each call,
      // so the pattern flickers.
      if (std::rand() % levels::kDissolveRange < effect.values[0]) continue;
      for (int dy = 0; dy < kDissolveBlock; ++dy) {
        for (int dx = 0; dx < kDissolveBlock; ++dx) putPixel(target, x + dx, y + dy, colour::fill);
      }
    }
  }
}

// Kind 5: a translucent checkerboard whose colour swings with the third value.
void applyCheckerboard(BITMAP* target, const LayerEffect& effect) {
  // Integer division, so the colour moves on by one for every kCheckerSteps of the value.
  const int colour = effect.values[2] / levels::kCheckerSteps;
  for (int row = 0; row * kCheckerSquare < kPlayFieldHeight; ++row) {
    for (int column = 0; column * kCheckerSquare < kPlayFieldWidth; ++column) {
      // Squares with an even sum of row and column are tinted, starting with the top left one; the
      // others keep the layer as drawn.
      if ((row + column) % 2 != 0) continue;
      const int x = column * kCheckerSquare;
      const int y = row * kCheckerSquare;
      fillRect(target, x, y, x + kCheckerSquare - 1, y + kCheckerSquare - 1, colour, &colourTables.trans64);
    }
  }
}

void applyEffect(BITMAP* target, const LayerEffect& effect) {
  switch (levels::layerEffectKind(effect.type)) {
    case levels::LayerEffectKind::wave:
      applyWave(target, effect);
      break;
    case levels::LayerEffectKind::dissolve:
      applyDissolve(target, effect);
      break;
    case levels::LayerEffectKind::checkerboard:
      applyCheckerboard(target, effect);
      break;
    case levels::LayerEffectKind::none:
    case levels::LayerEffectKind::inert:
      break;
  }
}

// An inert effect counts here although applyEffect does nothing for it: its layer still goes
// through the blending mode of the effect path.
bool usesEffectPath(const Layer& layer) {
  return levels::layerEffectKind(layer.effects[0].type) != levels::LayerEffectKind::none ||
         levels::layerEffectKind(layer.effects[1].type) != levels::LayerEffectKind::none;
}

// The first effect alone decides the blending. In direct mode the effects work on the play-field
// and so also change what was drawn there before; otherwise they touch just this layer in the work
// bitmap, which is then copied over.
void drawThroughEffects(const Layer& layer) {
  const levels::EffectBlending mode = levels::effectBlending(layer.effects[0].values[levels::kBlendingValue]);
  BITMAP* target = mode == levels::EffectBlending::direct ? bitmaps.playField : bitmaps.work;
  // The work bitmap is reused, so old contents must go first. Pixels no tile covers stay
  // transparent and let the field show through the masked copy.
  if (target != bitmaps.playField) clear_to_color(target, colour::transparent);
  drawTiles(layer, target);
  // Runs after the tiles and in slot order, so a later effect works on the result of an earlier
  // one.
  for (const LayerEffect& effect : layer.effects) applyEffect(target, effect);
  if (mode == levels::EffectBlending::direct) return;
  if (mode == levels::EffectBlending::translucent) {
    translucentCopy(bitmaps.playField, bitmaps.work, 0, 0, &colourTables.trans128);
  } else {
    maskedCopy(bitmaps.playField, bitmaps.work, 0, 0);
  }
}

// Null for a slot out of range as well as for an empty one; drawShipShadow then draws nothing.
BITMAP* shipImage() {
  const int slot = inputs::shipImage();
  if (slot < 0 || slot >= resources::kMaxPlayerImages) return nullptr;
  return resources::sprites.playerImages[slot];
}

void drawShipShadow(const Layer& layer) {
  BITMAP* image = shipImage();
  const int row = inputs::playerFrame();
  if (!image || row < 0 || row >= resources::kMaxPlayerFrames) return;
  const int32_t* frame = resources::tables.playerFrames[row];
  // Half the sum of the half sizes, less for a far layer: a 28x32 image at layer depth -40 gives
  // (14 + 16 - 20) / 2 = 5.
  const int radius = (image->w / 2 + image->h / 2 + layer.nearDepth / 2) / 2;
  const float depth = static_cast<float>(layer.nearDepth);
  // Projected at the layer's depth, not the ship's, so that the shadow lies on the layer.
  const ScreenPoint c = project(player::ship.x + frame[resources::frame::halfWidth],
                                player::ship.y + frame[resources::frame::halfHeight], depth);
  fillCircle(bitmaps.playField, c.x, c.y, radius, kShadowColour, &colourTables.trans128);
}

// The size shrinks with the thing's z and with a farther layer. Half sizes 10 and 14, z -40 and
// layer depth -8 give (34 - 4) / 2 = 15; sizes 3 and 5 make that 22, size 4 makes it 7.
int thingShadowRadius(const things::Thing& t, const Layer& layer) {
  const int base = (truncated(t.halfWidth + t.halfHeight - t.z / 4.0f) + layer.nearDepth / 2) / 2;
  switch (t.def[tdef::trackLayer]) {  // the shadow size
    case 2:
      return truncated(base * 1.25f);
    case 3:
    case 5:
      return truncated(base * 1.5f);
    case 4:
      return base / 2;
    default:
      return base;
  }
}

}  // namespace

// k is used as an index unchecked and must name an existing layer. The size checks here are what
// drawTiles relies on.
void drawLayer(int k) {
  const Layer& layer = levels::layers[k];
  if (!layer.tileMap || layer.tileSize <= 0 || layer.width <= 0) return;
  if (usesEffectPath(layer)) {
    drawThroughEffects(layer);
  } else {
    drawTiles(layer, bitmaps.playField);
  }
}

// Shadows are blended into the play-field as it stands, so they tint whatever was drawn there
// before this call.
void drawLayerShadows(int k) {
  const Layer& layer = levels::layers[k];
  if (player::ship.state != player::ShipState::absent && inputs::shipShadowLayer() == k)
    drawShipShadow(layer);
  const float depth = static_cast<float>(layer.nearDepth);
  for (const things::Thing& t : things::things) {
    // The def test matters here because thingShadowRadius reads the shadow size from it.
    if (t.state == things::ThingState::free || t.layer != k || !t.def) continue;
    const int radius = thingShadowRadius(t, layer);
    // A thing high above a far layer can come out with a radius of zero or less and then casts no
    // shadow.
    if (radius < 1 || radius > kLargestShadow) continue;
    const ScreenPoint c = project(t.x + t.halfWidth, t.y + t.halfHeight, depth);
    fillCircle(bitmaps.playField, c.x, c.y, radius, kShadowColour, &colourTables.trans128);
  }
}

}  // namespace render
