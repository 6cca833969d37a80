// Building, listing and extracting archives: the kivpack tool and the tests' fixture builder.
#pragma once

#include <string>
#include <vector>

#include "resources/archive.h"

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

// Every regular file below dir under its bare name, sorted by name, for an
// archive that reads back exactly as the folder is. Fails, saying why, on two
// files with the same bare name (naming both), a name the directory cannot
// hold as it is (see nameProblem), more files than the archive's reader holds
// (capacity), or a text file that would not read back whole (see
// textReadsBack).
bool collectDirectory(const std::string& dir, std::vector<PackEntry>& entries, std::string& error,
                      int capacity = resources::kMaxMainEntries);

// What keeps a name from being stored as it is, or empty: 32 or more
// characters, a "]" (it ends the name in the directory), a control character,
// or a backslash (the game looks up only what follows it).
std::string nameProblem(const std::string& name);

// True when a text entry followed by its end-of-text marker reads back as
// exactly this text: no "{" whose three followers are "->:" (the text would
// end there) and no "{" among the last three bytes (it would take in the
// marker, and the reader would run on into the next entry).
bool textReadsBack(const std::string& text);

// The entries a reader of the archive at this path holds: 512 for patch.dat,
// 2048 for any other name (the main archive's table).
int archiveCapacity(const std::string& path);

// Fails when the output file would lie inside the folder being packed (the
// next build would pack the archive into itself).
bool outputOutsideFolder(const std::string& dir, const std::string& out, std::string& error);

// A name as a terminal line shows it: control characters and backslashes
// written as \xNN and \\, everything else as it is.
std::string printableName(const std::string& name);

bool writeFile(const std::string& path, const std::string& data, std::string& error);
bool readFile(const std::string& path, std::string& data, std::string& error);

// The directory items of an archive in directory order.
bool listArchive(const std::string& path, std::vector<ListedItem>& items, std::string& error);

// An entry as the game reads it: a text entry up to its marker, a binary
// entry from its offset to the next entry's offset or the end of the file.
bool extractEntry(const std::string& path, const std::string& name, std::string& data, std::string& error);

}  // namespace kivpack
