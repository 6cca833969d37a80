// The scrolling layers: map files, per-tick scrolling with row triggers, layer effects and the layer order.
#pragma once

namespace levels {

constexpr int kMaxLayers = 8;
constexpr int kLayerEffects = 4;
constexpr int kLayerEffectValues = 8;
constexpr int kActiveLayer = 1;
constexpr int kInactiveLayer = -1;
constexpr int kWrapWidth = 400;
constexpr int kFieldHeight = 300;
constexpr int kTileCodeBase = 33;  // tile number = map character - 33

// Values of LayerEffect::type that animate.
namespace layerEffect {
constexpr int wave = 1;
constexpr int dissolve = 3;
constexpr int checkerboard = 5;
}  // namespace layerEffect

struct LayerEffect {
  int values[kLayerEffectValues];
  int type;
};

struct Layer {
  float scrollRate;
  float rowFraction;
  float horizontalShift;
  float horizontalDrift;
  int nearDepth;
  int farDepth;
  int active;
  int tileSize;
  int thingTestFlag;
  int mapSize;
  int width;
  int visibleRows;
  int rowCount;
  int wrapWidth;
  int currentRow;
  LayerEffect effects[kLayerEffects];
  unsigned char* scriptBytes;  // rowCount + 2 x visible rows at load
  unsigned char* tileMap;      // (rowCount + 2 x visible rows) x width
  int allocatedRows;           // rows both arrays hold
};

// One pair of the layer order list, sorted by near depth ascending.
struct LayerOrderEntry {
  int nearDepth;
  int layer;
};

extern Layer layers[kMaxLayers];
extern LayerOrderEntry layerOrder[kMaxLayers];
extern int layerOrderCount;

// Loads layer k from a map entry and runs its first row's script.
void loadLayer(int k, const char* path);

void deactivateAllLayers();

// Shut down: frees every layer's tile map and script bytes.
void releaseLayerMaps();

// Per tick: drift, scroll and row triggers of every active layer, the layer
// effects of every layer, and the layer order list.
void scrollLayers();

// The script byte of a row, 0 outside the rows the layer holds.
int scriptByteAt(const Layer& layer, int row);

}  // namespace levels
