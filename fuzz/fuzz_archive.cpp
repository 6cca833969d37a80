// Fuzzes the archive directory reader and text-entry extraction: the input is a whole kiv.dat.
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "resources/archive.h"
#include "resources/archive_format.h"

namespace {

// Entries extracted per input: enough to reach every kind of offset without
// making one input slow.
constexpr int kMaxExtracted = 32;
// A small table, so directories longer than their capacity are common.
constexpr int kSmallCapacity = 4;

void readWhole(FILE* file) {
  while (std::fgetc(file) != EOF) {
  }
  std::fclose(file);
}

// The directory grammar alone, straight from memory, into a small table.
void readDirectoryFromMemory(const uint8_t* data, size_t size) {
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return;
  resources::DirectoryItem items[kSmallCapacity];
  resources::DirectoryResult result = resources::readDirectory(file, items, kSmallCapacity);
  std::fclose(file);
  if (result.count < 0 || result.count > kSmallCapacity) __builtin_trap();
  for (int i = 0; i < result.count; ++i) {
    if (std::memchr(items[i].name, '\0', sizeof items[i].name) == nullptr) __builtin_trap();
  }
}

void extractEveryEntry() {
  resources::openMainArchive();
  int count = resources::archives.main.count;
  for (int i = 0; i < count && i < kMaxExtracted && resources::archives.main.present; ++i) {
    char name[resources::kNameSlotSize];
    std::memcpy(name, resources::archives.main.items[i].name, sizeof name);
    resources::entryExists(name);
    if (FILE* text = resources::openTextEntry(name, i % 2 ? "r" : "rb")) readWhole(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  if (size > 0) readDirectoryFromMemory(data, size);
  fuzzsupport::writeFile(resources::kPatchArchiveName, data, size);
  fuzzsupport::guarded([] { resources::openPatchArchive(); });
  fuzzsupport::writeFile("kiv.dat", data, size);
  fuzzsupport::guarded(extractEveryEntry);
  fuzzsupport::releaseAll();
  return 0;
}
