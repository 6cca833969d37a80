// Fuzzes PNG decoding as the sprite and tile catalogues call it: one byte of choices, then the image entry.
#include <allegro.h>
#include <zlib.h>

#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "resources/archive.h"
#include "resources/catalogues.h"

namespace {

// The sprite effects with processing of their own (every other number does nothing).
constexpr int kEffects[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 14, 20, 21};
constexpr int kEffectCount = sizeof kEffects / sizeof kEffects[0];
// Course positions with special images, and one without.
constexpr int kCoursePositions[] = {0, 1, 5, 6};
constexpr int kRotatingSlot = 0;
constexpr int kPlainSlot = 300;  // no rotated copies above slot 255
constexpr char kImageName[] = "img.png";

COLOR_MAP brightTable;
unsigned char toneTable[256];

void makeEffectTables() {
  for (int a = 0; a < PAL_SIZE; ++a) {
    toneTable[a] = static_cast<unsigned char>(255 - a);
    for (int b = 0; b < PAL_SIZE; ++b) brightTable.data[a][b] = static_cast<unsigned char>((a + b) / 2);
  }
  resources::effectTables = {&brightTable, &brightTable, &brightTable, toneTable, toneTable};
}

struct Choices {
  int effect;
  int slot;
  int coursePosition;
  bool fromPatch;
};

Choices choose(uint8_t byte) {
  return Choices{kEffects[(byte & 0x0f) % kEffectCount], byte & 0x10 ? kPlainSlot : kRotatingSlot,
                 kCoursePositions[(byte >> 5) & 3], (byte & 0x80) != 0};
}

// Recomputes the CRC of every whole chunk after the signature, so mutations
// reach the decoder instead of stopping at libpng's checksum test.
std::string withChunkCrcs(std::string image) {
  constexpr size_t kSignature = 8, kLength = 4, kType = 4, kCrc = 4;
  size_t at = kSignature;
  while (at + kLength + kType <= image.size()) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(image.data()) + at;
    size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
    if (length > image.size() - at - kLength - kType) break;
    size_t crcAt = at + kLength + kType + length;
    if (crcAt + kCrc > image.size()) break;
    uLong crc = crc32(0, p + kLength, static_cast<uInt>(kType + length));
    for (size_t i = 0; i < kCrc; ++i) image[crcAt + i] = static_cast<char>(crc >> (24 - 8 * i));
    at = crcAt + kCrc;
  }
  return image;
}

void writeArchives(const Choices& c, const std::string& image) {
  char spriteRow[64];
  std::snprintf(spriteRow, sizeof spriteRow, "[001 %03d %s]\n", c.effect, kImageName);
  std::string tileRow = std::string("[~ 010 001 ") + kImageName + "]\n";
  std::vector<std::pair<std::string, std::string>> entries = {{"sprite.dat", spriteRow},
                                                              {"tile.dat", tileRow}};
  entries.push_back({kImageName, c.fromPatch ? std::string("not this one") : image});
  fuzzsupport::writeArchive("kiv.dat", entries);
  if (c.fromPatch) {
    fuzzsupport::writeArchive(resources::kPatchArchiveName, {{kImageName, image}});
  } else {
    std::remove(resources::kPatchArchiveName);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  if (!resources::effectTables.bright175) makeEffectTables();
  if (size < 1) return 0;
  Choices c = choose(data[0]);
  writeArchives(c, withChunkCrcs(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
  resources::imageCoursePosition = c.coursePosition;
  fuzzsupport::guarded([&] {
    resources::openMainArchive();
    resources::openPatchArchive();
    resources::emptySpriteCatalogue();
    resources::loadSpriteCatalogue("data/sprite.dat", c.slot);
  });
  fuzzsupport::guarded([] {
    resources::openMainArchive();
    resources::openPatchArchive();
    resources::loadTileCatalogue("level/levelA/tile.dat");
  });
  fuzzsupport::releaseAll();
  return 0;
}
