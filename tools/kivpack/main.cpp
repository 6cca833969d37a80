// kivpack: packs a folder into an archive, lists an archive, extracts one entry.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "packer.h"

namespace {

// Picks a command by its word and exact argument count, then runs one of three functions that
// chain packer calls and stop at the first failure. The reason travels back in an error string to
// fail(), which prints it and supplies exit code 1. A command line that matches nothing prints
// this text and also returns 1.
constexpr char kUsage[] =
    "usage: kivpack build DIR OUT.dat\n"
    "       kivpack list ARCHIVE\n"
    "       kivpack extract ARCHIVE NAME OUT\n";

int fail(const std::string& error) {
  std::fprintf(stderr, "kivpack: %s\n", error.c_str());
  return 1;
}

int build(const char* dir, const char* out) {
  std::vector<kivpack::PackEntry> entries;
  std::string error;
  // Has to precede the collecting, which would otherwise gather an output file already lying in
  // the folder as an entry.
  if (!kivpack::outputOutsideFolder(dir, out, error)) return fail(error);
  if (!kivpack::collectDirectory(dir, entries, error, kivpack::archiveCapacity(out))) return fail(error);
  // The output is opened after the whole folder has been read and checked, so a rejected folder
  // leaves an older archive untouched.
  if (!kivpack::writeFile(out, kivpack::buildArchive(entries), error)) return fail(error);
  return 0;
}

int list(const char* archive) {
  std::vector<kivpack::ListedItem> items;
  std::string error;
  if (!kivpack::listArchive(archive, items, error)) return fail(error);
  for (const auto& item : items)
    std::printf("%s\t%ld\n", kivpack::printableName(item.name).c_str(), item.offset);
  return 0;
}

int extract(const char* archive, const char* name, const char* out) {
  if (std::strlen(name) > 31)
    return fail(std::string("entry name '") + name + "' is longer than 31 characters");
  std::string data;
  std::string error;
  if (!kivpack::extractEntry(archive, name, data, error)) return fail(error);
  if (!kivpack::writeFile(out, data, error)) return fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "build") == 0) return build(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "list") == 0) return list(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "extract") == 0) return extract(argv[2], argv[3], argv[4]);
  std::fputs(kUsage, stderr);
  return 1;
}
