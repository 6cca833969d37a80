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

// What a layer effect does, classified from its type: the script's raw number (opcode 21), which may be
// any number. 0 is no effect; the named numbers animate; every other number still sends the layer down the
// effect path (the work bitmap and its blending) but draws nothing.
enum class LayerEffectKind : int {
  none = 0,
  wave = 1,          // bands of three rows swing sideways
  dissolve = 3,      // 2x2 blocks turn into the fill colour
  checkerboard = 5,  // a translucent checkerboard whose colour swings
  inert = -1,        // stands for every number the others do not name
};

// The effect path's blending is the eighth value of the layer's first effect slot, again any number of the
// script: effectBlending classifies it (numbers not named here blend masked, as 0 does).
constexpr int kBlendingValue = 7;
enum class EffectBlending : int {
  masked = 0,
  translucent = 1,  // through trans 128
  direct = 2,       // drawn onto the play-field, effects applied there
};
EffectBlending effectBlending(int value);

// A checkerboard's colour value moves between its first two values times this, one step a tick; the
// colour index drawn is the value divided by it.
constexpr int kCheckerSteps = 9;

// A dissolve's first value is out of this range: each 2x2 block turns when a draw from 0..range-1 is at
// least the value, so a value of the range or more shows the whole layer.
constexpr int kDissolveRange = 250;

struct LayerEffect {
  int values[kLayerEffectValues];
  int type;  // as the script gave it: read through layerEffectKind
};

LayerEffectKind layerEffectKind(int type);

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

// The layers, written by this folder (loading, scrolling, the layer opcodes); render/, things/ and player/
// only read them.
extern Layer layers[kMaxLayers];

// Every layer by near depth, rebuilt by scrollLayers each tick; read by render/ and things/terrain.cpp.
struct LayerOrder {
  LayerOrderEntry entries[kMaxLayers];
  int count;
};
extern LayerOrder layerOrder;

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
