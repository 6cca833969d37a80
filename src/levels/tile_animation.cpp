// advanceTileAnimations over the 128 tile records of the current level.
#include "levels/tile_animation.h"

#include "resources/catalogues.h"

namespace levels {

// Counts each animated tile up once per call and, when the count equals its duration, takes image,
// duration and link from the linked record. Those are the linked record's fixed fields, so the
// order of records does not matter. A link of 0 or less, or past the tile range, keeps the current
// image.
void advanceTileAnimations() {
  auto& tileRecords = resources::tiles.records;
  for (resources::TileRecord& t : tileRecords) {
    if (t.currentImage == resources::kNoTileAnimation || t.currentNext == resources::kNoTileAnimation)
      continue;
    t.counter += 1;
    if (t.counter != t.currentDuration || t.currentNext <= 0 || t.currentNext >= resources::kMaxTiles)
      continue;
    const resources::TileRecord& next = tileRecords[t.currentNext];
    t.counter = 0;
    t.currentDuration = next.duration;
    t.currentImage = next.ownIndex;
    t.currentNext = next.next;
  }
}

}  // namespace levels
