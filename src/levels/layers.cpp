// Loading layer maps and scrolling the layers: drift, parallax, row triggers, layer ends, effects, order.
#include "levels/layers.h"

#include <cstdio>
#include <cstdlib>

#include "levels/script.h"
#include "resources/archive.h"
#include "resources/fields.h"
#include "shell/errors.h"
#include "shell/timing.h"

namespace levels {

// Turns map entries into layers and moves them every tick. Loading takes two passes over the
// entry, one to count rows and one to store them, and ends by running row 0's script. Scrolling
// adds up a pixel fraction, turns it into whole rows and runs the script of each row met going
// forward, until the layer reaches its end and is switched off. The order list is rebuilt after
// that from all slots, active or not.
Layer layers[kMaxLayers];
LayerOrder layerOrder = {};

namespace {

constexpr int kHeaderSkip = 1;  // byte 0
constexpr int kRowsStart = 37;  // the first row's first byte
constexpr int kHighestScriptByte = 255;
constexpr float kHeaderTenths = 0.1f;
constexpr int kDepthBase = 256;

// Static storage starts as zero, which is not kInactiveLayer, so without this start-up call
// scrollLayers would treat slots that were never loaded as active.
[[maybe_unused]] const bool layersInactive = (deactivateAllLayers(), true);

struct Header {
  int drift, scrollRate, nearDepth, farDepth, tileSize, width, thingTestFlag;
};

// The reads follow the order of the fields in the entry and each moves the file on, so they can't
// be reordered. Byte 0 is skipped first.
Header readHeader(FILE* file) {
  std::fgetc(file);
  Header h;
  h.drift = resources::readSignedField(file);
  h.scrollRate = resources::readSignedField(file);
  h.nearDepth = resources::readSignedField(file);
  h.farDepth = resources::readSignedField(file);
  h.tileSize = resources::readSignedField(file);
  h.width = resources::readSignedField(file);
  h.thingTestFlag = resources::readSignedField(file);
  return h;
}

// The spaces after the header give the row count. A space (32) lies below kTileCodeBase, so no
// tile number from 0 up can be mistaken for one. This runs to the end of the entry, so readRows
// has to seek back.
int countSpaces(FILE* file) {
  int spaces = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == ' ') ++spaces;
  }
  return spaces;
}

// Divides by the tile size, so the caller must have turned away sizes below 1. A 20-pixel tile
// gives 300 / 20 = 15 visible rows.
void startLayer(Layer& layer, const Header& h) {
  layer.horizontalDrift = h.drift * kHeaderTenths;
  layer.scrollRate = h.scrollRate * kHeaderTenths;
  layer.nearDepth = h.nearDepth;
  layer.farDepth = h.farDepth;
  layer.tileSize = h.tileSize;
  layer.width = h.width;
  layer.thingTestFlag = h.thingTestFlag;
  layer.wrapWidth = kWrapWidth;
  layer.visibleRows = kFieldHeight / h.tileSize;
  layer.rowFraction = 0.0f;
  layer.currentRow = 0;
  layer.horizontalShift = 0.0f;
  layer.active = kActiveLayer;
  for (LayerEffect& e : layer.effects) e = LayerEffect{};
}

void allocateRows(Layer& layer, FILE* file) {
  std::free(layer.tileMap);
  std::free(layer.scriptBytes);
  layer.tileMap = nullptr;
  layer.scriptBytes = nullptr;
  layer.allocatedRows = 0;
  // The two extra screens of rows stay zeroed: tile 0 and no script. 100 counted rows with 15
  // visible give 130, and at width 20 a map of 2600 bytes.
  long rows = static_cast<long>(layer.rowCount) + 2L * layer.visibleRows;
  // The drawing shows row 0 for rows outside the map, so the map always
  // holds a row of tile 0, even when it counts none.
  long mapBytes = (rows > 0 ? rows : 1) * layer.width;
  // A negative width makes mapBytes negative, so tileMap stays null and the error below reports
  // it. The extra byte keeps the request above zero, since calloc may return null for size 0
  // without having failed.
  if (rows >= 0 && mapBytes >= 0) layer.tileMap = static_cast<unsigned char*>(std::calloc(mapBytes + 1, 1));
  if (!layer.tileMap) {
    std::fclose(file);
    shell::fatalError(shell::fatal::mapSpace, layer.width * layer.rowCount);
  }
  layer.scriptBytes = static_cast<unsigned char*>(std::calloc(rows + 1, 1));
  if (!layer.scriptBytes) {
    std::fclose(file);
    shell::fatalError(shell::fatal::mapSpace, layer.rowCount);
  }
  layer.mapSize = static_cast<int>(mapBytes);
  // Set last, once both arrays exist, because scriptByteAt and readRows use it as their bound.
  layer.allocatedRows = static_cast<int>(rows);
}

// Reads every row to the end of the entry; a row past the counted ones is
// still checked but no longer stored.
void readRows(Layer& layer, FILE* file) {
  std::fseek(file, kRowsStart, SEEK_SET);
  for (int i = 0;; ++i) {
    // Reads one character ahead to tell the end of the entry from another row, then puts it back
    // as the row's first tile.
    int c = std::fgetc(file);
    if (c == EOF) return;
    std::ungetc(c, file);
    bool stored = i < layer.allocatedRows;
    for (int column = 0; column < layer.width; ++column) {
      int tile = std::fgetc(file) - kTileCodeBase;
      if (stored) layer.tileMap[i * layer.width + column] = static_cast<unsigned char>(tile);
    }
    int scriptByte = resources::readSignedField(file);
    // The number is stored in one byte, so 256 would wrap to 0 and read as no script.
    if (scriptByte < 0 || scriptByte > kHighestScriptByte) {
      std::fclose(file);
      shell::fatalError(shell::fatal::scriptNumber, i);
    }
    if (stored) layer.scriptBytes[i] = static_cast<unsigned char>(scriptByte);
    std::fgetc(file);
  }
}

void scrollLayer(Layer& layer) {
  layer.horizontalShift += layer.horizontalDrift;
  // One correction per tick is enough as long as the drift stays below the wrap width.
  if (layer.horizontalShift >= layer.wrapWidth) {
    layer.horizontalShift -= layer.wrapWidth;
  } else if (layer.horizontalShift < -layer.wrapWidth) {
    layer.horizontalShift += layer.wrapWidth;
  }
  // Nearer layers move faster: at depth 128 a speed of 1 gives 256 / 128 = 2 pixels, at depth 0 it
  // gives 1. The layer's own rate is added afterwards, so it moves even when the field's speed is
  // 0.
  float step = scroll.speed * kDepthBase / (kDepthBase - layer.nearDepth) + layer.scrollRate;
  layer.rowFraction += step;
  if (step > 0) {
    // Bounded by the rows the layer holds, so no step can cross rows without end.
    while (layer.rowFraction >= layer.tileSize && layer.currentRow < layer.allocatedRows) {
      // The script belongs to the row visibleRows ahead and runs before currentRow moves on. From
      // row 0 with 15 visible, the first step reads row 15; row 0 itself ran at load.
      int scriptByte = scriptByteAt(layer, layer.currentRow + layer.visibleRows);
      if (scriptByte != 0) runScript(scriptByte);
      layer.currentRow += 1;
      layer.rowFraction -= layer.tileSize;
    }
  } else {
    // Going back runs no scripts. The loop can leave currentRow at -1, which the end test below
    // turns into an inactive layer.
    while (layer.rowFraction <= -layer.tileSize && layer.currentRow >= 0) {
      layer.currentRow -= 1;
      layer.rowFraction += layer.tileSize;
    }
  }
  // With 100 rows and 15 visible the layer ends on reaching row 70. A map of no more than two
  // screens ends on its first tick. The arrays are kept; only the active mark changes.
  if (layer.currentRow >= layer.rowCount - 2 * layer.visibleRows || layer.currentRow < 0) {
    layer.active = kInactiveLayer;
    shell::loopFlags.drawOrderDirty = 1;
  }
}

// v[0] is the level and v[1] its change per tick: 250 with -5 reaches 0 after 50 ticks and stays
// there. There is no upper stop.
void animateDissolve(int* v) {
  v[0] += v[1];
  if (v[0] < 0) v[0] = 0;
}

// v[2] swings between nine times v[0] and nine times v[1], with v[3] as direction (0 up, 1 down).
// Values 2 and 4 give 18 to 36, so 18 ticks each way. The turns test for equality, so v[2] must
// start between the ends.
void animateCheckerboard(int* v) {
  if (v[3] == 0) {
    v[2] += 1;
    if (v[2] == kCheckerSteps * v[1]) v[3] = 1;
  } else if (v[3] == 1) {
    v[2] -= 1;
    if (v[2] == kCheckerSteps * v[0]) v[3] = 0;
  }
}

void animateEffect(LayerEffect& e) {
  switch (layerEffectKind(e.type)) {
    case LayerEffectKind::dissolve:
      animateDissolve(e.values);
      break;
    case LayerEffectKind::checkerboard:
      animateCheckerboard(e.values);
      break;
    case LayerEffectKind::none:
    case LayerEffectKind::wave:  // the wave's values are read, not advanced
    case LayerEffectKind::inert:
      break;
  }
}

// Insertion sort. The strict comparison keeps equal depths in slot order, so depths 5, 3, 5 list
// layers 1, 0, 2 and ties do not swap from tick to tick.
void sortLayerOrder() {
  for (int i = 1; i < layerOrder.count; ++i) {
    LayerOrderEntry e = layerOrder.entries[i];
    int j = i - 1;
    for (; j >= 0 && layerOrder.entries[j].nearDepth > e.nearDepth; --j)
      layerOrder.entries[j + 1] = layerOrder.entries[j];
    layerOrder.entries[j + 1] = e;
  }
}

}  // namespace

LayerEffectKind layerEffectKind(int type) {
  switch (type) {
    case static_cast<int>(LayerEffectKind::none):
    case static_cast<int>(LayerEffectKind::wave):
    case static_cast<int>(LayerEffectKind::dissolve):
    case static_cast<int>(LayerEffectKind::checkerboard):
      return static_cast<LayerEffectKind>(type);
    default:
      return LayerEffectKind::inert;
  }
}

EffectBlending effectBlending(int value) {
  switch (value) {
    case static_cast<int>(EffectBlending::translucent):
    case static_cast<int>(EffectBlending::direct):
      return static_cast<EffectBlending>(value);
    default:
      return EffectBlending::masked;
  }
}

// 0 doubles as "no script", so callers may ask for rows past either end, as scrollLayer and the
// seeks do.
int scriptByteAt(const Layer& layer, int row) {
  if (row < 0 || row >= layer.allocatedRows || !layer.scriptBytes) return 0;
  return layer.scriptBytes[row];
}

void deactivateAllLayers() {
  for (Layer& layer : layers) layer.active = kInactiveLayer;
}

void releaseLayerMaps() {
  for (Layer& layer : layers) {
    std::free(layer.tileMap);
    std::free(layer.scriptBytes);
    layer.tileMap = nullptr;
    layer.scriptBytes = nullptr;
    layer.allocatedRows = 0;
    layer.active = kInactiveLayer;
  }
}

void loadLayer(int k, const char* path) {
  if (k < 0 || k >= kMaxLayers) return;
  FILE* file = resources::openTextEntry(path, "rb");
  if (!file) return;
  Header h = readHeader(file);
  // A tile size below 1 cannot scroll (nor divide the field into rows): the layer stays inactive.
  if (h.tileSize < 1) {
    std::fclose(file);
    return;
  }
  Layer& layer = layers[k];
  startLayer(layer, h);
  layer.rowCount = countSpaces(file);
  allocateRows(layer, file);
  readRows(layer, file);
  std::fclose(file);
  // Scrolling starts reading at row visibleRows, so row 0 gets its turn here, once the rows are
  // stored.
  int first = scriptByteAt(layer, 0);
  if (first != 0) runScript(first);
}

void scrollLayers() {
  layerOrder.count = 0;
  for (int k = 0; k < kMaxLayers; ++k) {
    Layer& layer = layers[k];
    if (layer.active != kInactiveLayer) scrollLayer(layer);
    // Effects advance on inactive layers too, and the slot still gets its entry below, so the list
    // always ends with kMaxLayers entries.
    for (LayerEffect& e : layer.effects) animateEffect(e);
    layerOrder.entries[layerOrder.count++] = {layer.nearDepth, k};
  }
  sortLayerOrder();
}

}  // namespace levels
