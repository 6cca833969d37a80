// The level script's layer opcodes: scroll rates, drift, depths, effects, visible rows, row seeks.
#include "levels/layers.h"
#include "levels/opcodes.h"
#include "levels/script_record.h"
#include "shell/timing.h"

namespace levels {

namespace {

// Applies one script record to the layer it names. An effect record carries its layer in c1 and is
// handled before the general lookup; the other opcodes carry the layer in c2 and their value in
// c1. A layer number out of range is ignored. The new rates, rows and depths are picked up by the
// scrolling code on its next pass.
constexpr float kTenths = 0.1f;

Layer* layerAt(int k) { return k >= 0 && k < kMaxLayers ? &layers[k] : nullptr; }

void setEffect(const int32_t* r) {
  // Layer 0 acts as the gate for effects on every layer: while it is inactive the record is
  // dropped.
  if (layers[0].active == kInactiveLayer) return;
  Layer* layer = layerAt(r[scr::c1]);
  int slot = r[scr::c2];
  if (!layer || slot < 0 || slot >= kLayerEffects) return;
  LayerEffect& e = layer->effects[slot];
  e.type = r[scr::c3];
  for (int v = 0; v < kLayerEffectValues; ++v) e.values[v] = r[scr::c4 + v];
}

// Puts the match at currentRow + visibleRows, the row scrollLayer reads next, so its script runs
// on the next forward step. With 15 visible rows and a match at row 50, currentRow becomes 35.
// Without a match the layer stays put.
void seekForward(Layer& layer, int scriptByte) {
  for (int i = layer.currentRow; i < layer.rowCount; ++i) {
    if (scriptByteAt(layer, i) == scriptByte) {
      layer.currentRow = i - layer.visibleRows;
      return;
    }
  }
}

// Unlike the forward seek, the match itself becomes currentRow. Row 0 is never tested.
void seekBackward(Layer& layer, int scriptByte) {
  if (layer.currentRow <= 0) return;
  for (int i = layer.currentRow; i >= 1; --i) {
    if (scriptByteAt(layer, i) == scriptByte) {
      layer.currentRow = i;
      return;
    }
  }
}

}  // namespace

void executeLayerOpcode(const int32_t* r) {
  int opcode = r[scr::opcode];
  if (opcode == op::layerEffect) {
    setEffect(r);
    return;
  }
  Layer* layer = layerAt(r[scr::c2]);
  if (!layer) return;
  int value = r[scr::c1];
  switch (opcode) {
    case op::layerScrollRate:
      layer->scrollRate = value * kTenths;
      if (r[scr::c3] == 1) layer->horizontalShift = 0.0f;
      break;
    case op::layerDrift:
      layer->horizontalDrift = value * kTenths;
      if (r[scr::c3] == 1) layer->horizontalShift = 0.0f;
      break;
    case op::layerDepth:
      layer->nearDepth = value;
      shell::loopFlags.drawOrderDirty = 1;
      break;
    case op::layerVisibleRows:
      // The value counts field heights: 2 with 20-pixel tiles gives 600 / 20 = 30 rows. A slot
      // that never loaded a map has tile size 0, hence the test before dividing.
      if (layer->tileSize > 0) layer->visibleRows = value * kFieldHeight / layer->tileSize;
      break;
    case op::layerRowForward:
      layer->currentRow += value;
      break;
    case op::layerRowBack:
      layer->currentRow -= value;
      break;
    case op::seekForward:
      seekForward(*layer, value);
      break;
    case op::seekBackward:
      seekBackward(*layer, value);
      break;
    case op::layerDepthShift:
      layer->nearDepth += value;
      layer->farDepth += value;
      break;
    case op::layerRowFraction:
      layer->rowFraction = static_cast<float>(value);
      break;
    default:
      break;
  }
}

}  // namespace levels
