// Building, listing and extracting archives: the kivpack tool and the tests' fixture builder.
#pragma once

#include <string>
#include <vector>

namespace kivpack {

struct PackEntry {
  std::string name;  // bare name, at most 31 characters
  std::string data;  // the file's bytes
};

struct ListedItem {
  std::string name;
  long offset;  // absolute file position
};

// True when an entry is stored without an end-of-text marker.
bool isBinaryEntry(const std::string& data);

// The archive bytes for these entries, in this order: the bracketed
// directory, "*", then every entry, text entries followed by "{->:".
std::string buildArchive(const std::vector<PackEntry>& entries);

// Every regular file below dir under its bare name, sorted by name. Fails on
// two files with the same bare name (naming both) or a name of 32 or more
// characters.
bool collectDirectory(const std::string& dir, std::vector<PackEntry>& entries, std::string& error);

bool writeFile(const std::string& path, const std::string& data, std::string& error);
bool readFile(const std::string& path, std::string& data, std::string& error);

// The directory items of an archive in directory order.
bool listArchive(const std::string& path, std::vector<ListedItem>& items, std::string& error);

// An entry as the game reads it: a text entry up to its marker, a binary
// entry from its offset to the next entry's offset or the end of the file.
bool extractEntry(const std::string& path, const std::string& name, std::string& data, std::string& error);

}  // namespace kivpack
