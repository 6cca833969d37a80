// Fuzzes the layer map loader: the input is one map entry, loaded, scrolled and drawn for a few ticks.
#include <allegro.h>

#include "fuzz_support.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "render/bitmaps.h"
#include "render/frame_parts.h"
#include "resources/archive.h"
#include "resources/catalogues.h"

namespace {

constexpr int kTicks = 24;
constexpr float kScrollSpeed = 3.5f;
constexpr int kTileColour = 50;

// Every tile slot holds a small solid tile; odd ones are drawn translucently.
void makeTiles() {
  for (int t = 0; t < resources::kMaxTiles; ++t) {
    BITMAP* image = create_bitmap_ex(8, 4 + t % 13, 4 + t % 7);
    clear_to_color(image, kTileColour);
    resources::tiles.images[t] = get_rle_sprite(image);
    destroy_bitmap(image);
    resources::tiles.records[t] = resources::TileRecord{t, 93, 0, t, 0, 0, 93, t % 2};
  }
}

void loadScrollAndDraw() {
  levels::loadLayer(0, "level/levelA/levelAmap0.dat");
  for (int tick = 0; tick < kTicks; ++tick) {
    if (levels::layers[0].active != levels::kInactiveLayer) render::drawLayer(0);
    levels::scrollLayers();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  // A fatal report releases the bitmaps and tiles on its way out.
  if (!render::bitmaps.playField) render::createBitmaps();
  if (!resources::tiles.images[0]) makeTiles();
  // With no archive open, the map entry is read from the temp file as it stands.
  fuzzsupport::writeFile(resources::tempFileName(), data, size);
  levels::scroll.speed = kScrollSpeed;
  levels::deactivateAllLayers();
  fuzzsupport::guarded(loadScrollAndDraw);
  levels::releaseLayerMaps();
  resources::deleteTempFile();
  fuzzsupport::takeLastMessage();
  return 0;
}
