// Fuzzes the .def, .act and track-list readers and the fixed adjustments: every table reads the input.
#include <allegro.h>

#include <cstring>

#include "audio/track_title.h"
#include "fuzz_support.h"
#include "levels/script.h"
#include "resources/archive.h"
#include "resources/definitions.h"
#include "resources/sprites.h"
#include "resources/tables.h"

namespace {

// A few images of different sizes, so frame rows translate identifiers and
// centre offsets on real sizes; the other slots stay empty.
constexpr int kImageSlots = 4;
constexpr int kImageSizes[kImageSlots][2] = {{16, 16}, {32, 8}, {1, 40}, {97, 3}};
constexpr int kFirstIdentifier = 1;

void makeImages() {
  for (int slot = 0; slot < kImageSlots; ++slot) {
    resources::sprites.images[slot] = create_bitmap_ex(8, kImageSizes[slot][0], kImageSizes[slot][1]);
    resources::sprites.ids[slot] = kFirstIdentifier + slot;
    resources::sprites.playerImages[slot] = create_bitmap_ex(8, kImageSizes[slot][1], kImageSizes[slot][0]);
  }
  for (int slot = kImageSlots; slot < resources::kMaxSprites; ++slot) resources::sprites.ids[slot] = -1;
}

void checkFrames(const resources::FrameRow* rows, int count, int images) {
  for (int i = 0; i < count; ++i) {
    int image = rows[i][resources::frame::sprite];
    if (image < 0 || image >= images) __builtin_trap();
  }
}

// The title of every module the track list names.
void showEveryTitle() {
  for (const resources::TrackRecord& track : resources::tables.tracks) {
    char name[resources::kTrackFileNameSize + 1] = "";
    std::memcpy(name, track.fileName, resources::kTrackFileNameSize);
    audio::showTrackTitle(name);
    if (std::memchr(audio::trackTitle.text, '\0', sizeof audio::trackTitle.text) == nullptr) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  // A fatal report releases every image on its way out.
  if (!resources::sprites.images[0]) makeImages();
  // With no archive open, every text entry is read from the temp file as it stands.
  fuzzsupport::writeFile(resources::tempFileName(), data, size);
  std::memset(resources::tables.tracks, 0, sizeof resources::tables.tracks);
  fuzzsupport::guarded([] {
    resources::loadDefinitionTables();
    checkFrames(resources::tables.frames, resources::kMaxFrames, resources::kMaxSprites);
    checkFrames(resources::tables.playerFrames, resources::kMaxPlayerFrames, resources::kMaxPlayerImages);
    showEveryTitle();
    std::memset(levels::levelScriptTable, 0, sizeof levels::levelScriptTable);
    resources::readDefinitionFile("level/levelA/levelAscr.dat", levels::levelScriptTable,
                                  levels::kScriptRecords);
  });
  resources::deleteTempFile();
  fuzzsupport::takeLastMessage();
  return 0;
}
