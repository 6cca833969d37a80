// Archive writer and reader for the kivpack tool, built on the game's own directory and text-entry code.
#include "packer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "resources/archive_format.h"

namespace kivpack {
namespace fs = std::filesystem;

namespace {

// Turns a folder into a single archive and reads such archives back. collectDirectory gathers
// files by bare name and refuses what could not be restored; buildArchive then lays out directory,
// terminator and bodies. Listing and extracting both start from readArchiveDirectory, whose items
// carry absolute file positions. Text entries end at a marker, while binary ones have none and end
// where the next entry or the file does. Failing functions return false and leave the reason in
// error.
constexpr int kMaxListedItems = 1 << 16;

// Closes the file on each return path of its user. Copying one would close the same file twice, so
// it is passed by reference.
struct OpenFile {
  FILE* file = nullptr;
  ~OpenFile() {
    if (file) std::fclose(file);
  }
};

// Leaves the file open in the caller's OpenFile, so extractEntry can go on reading from it.
bool readArchiveDirectory(const std::string& path, OpenFile& in, std::vector<resources::DirectoryItem>& items,
                          std::string& error) {
  in.file = std::fopen(path.c_str(), "rb");
  if (!in.file) {
    error = "cannot open archive " + path;
    return false;
  }
  // The reader fills a plain array, so the vector is grown to full capacity first and cut to the
  // real count once the directory has been read.
  items.resize(kMaxListedItems);
  resources::DirectoryResult result = resources::readDirectory(in.file, items.data(), kMaxListedItems);
  if (result.status == resources::DirectoryStatus::nameTooLong) {
    error = path + ": entry name '" + printableName(result.longName) + "' is longer than 31 characters";
    return false;
  }
  if (result.status == resources::DirectoryStatus::noTerminator) {
    error = path + ": not an archive (the directory has no '*' terminator)";
    return false;
  }
  items.resize(result.count);
  return true;
}

constexpr char kPatchArchiveName[] = "patch.dat";
constexpr unsigned char kDelete = 0x7f;

// Takes an unsigned char because bytes from 0x80 up could be negative as plain char and would then
// pass for control characters.
bool isControl(unsigned char c) { return c < 0x20 || c == kDelete; }

// The first problem of a collected folder, or empty.
std::string entryProblem(const PackEntry& entry, const std::string& path) {
  if (isBinaryEntry(entry.data) || textReadsBack(entry.data)) return "";
  return "text file " + path +
         " would not read back whole: it holds \"{->:\" (the end-of-text mark) or a \"{\" in its last three "
         "bytes";
}

// Leaves the file position at the end, so the caller must seek before reading.
long fileSizeOf(FILE* file) {
  std::fseek(file, 0, SEEK_END);
  return std::ftell(file);
}

}  // namespace

bool isBinaryEntry(const std::string& data) {
  return resources::isBinarySignature(reinterpret_cast<const unsigned char*>(data.data()),
                                      static_cast<int>(data.size()));
}

std::string buildArchive(const std::vector<PackEntry>& entries) {
  std::string directory;
  std::string body;
  for (const PackEntry& entry : entries) {
    // The offset counts from the start of the body and is taken before the data is added. If the
    // first entry is a two-byte text, it gets 0; with its four-byte marker it fills six bytes, so
    // the second entry gets 6.
    directory += "[" + entry.name + "]" + std::to_string(body.size()) + "]\n";
    body += entry.data;
    if (!isBinaryEntry(entry.data)) body += resources::kEndOfTextMarker;
  }
  return directory + resources::kDirectoryEnd + body;
}

std::string nameProblem(const std::string& name) {
  if (name.size() > static_cast<size_t>(resources::kMaxNameLength)) return "is longer than 31 characters";
  if (name.find(resources::kItemEnd) != std::string::npos)
    return "holds a ']', which ends a name in the directory";
  if (name.find('\\') != std::string::npos)
    return "holds a backslash; the game looks up only what follows it";
  for (unsigned char c : name) {
    if (isControl(c)) return "holds a control character";
  }
  return "";
}

bool textReadsBack(const std::string& text) {
  const size_t n = text.size();
  const size_t group = resources::kEndOfTextMarkerLength;
  for (size_t i = 0; i < n;) {
    if (text[i] != '{') {
      ++i;
      continue;
    }
    // The reader takes a "{" with its next three bytes, the marker's own among them when too near the end.
    if (i + group > n || text.compare(i, group, resources::kEndOfTextMarker) == 0) return false;
    // Skips whole groups as the reader does. In "{{->:" the first brace takes "{->" along, so the
    // marker inside is not seen and the text passes. "a{bcd" passes too, while "a{bc" fails
    // because its group would need a fifth byte.
    i += group;
  }
  return true;
}

int archiveCapacity(const std::string& path) {
  return fs::path(path).filename() == kPatchArchiveName ? resources::kMaxPatchEntries
                                                        : resources::kMaxMainEntries;
}

bool outputOutsideFolder(const std::string& dir, const std::string& out, std::string& error) {
  std::error_code ec;
  const fs::path folder = fs::canonical(dir, ec);
  if (ec) return true;  // a missing or unreadable folder fails later with its own message
  // The output need not exist yet, which canonical() would reject; the weak form resolves the part
  // that does exist.
  const fs::path file = fs::weakly_canonical(fs::absolute(out), ec);
  if (ec) return true;
  const fs::path relative = file.lexically_relative(folder);
  // An empty result means the paths have no common root, and a leading ".." means the file lies
  // outside the folder. A plain "out.dat" or "sub/out.dat" lies inside.
  if (relative.empty() || *relative.begin() == "..") return true;
  error = "the output " + out + " lies inside the folder being packed (" + dir + ")";
  return false;
}

// A newline byte comes out as \x0a. Backslashes are doubled so that a name really containing those
// four characters cannot look the same.
std::string printableName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c == '\\') {
      out += "\\\\";
    } else if (isControl(c)) {
      char text[8];
      std::snprintf(text, sizeof text, "\\x%02x", c);
      out += text;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool collectDirectory(const std::string& dir, std::vector<PackEntry>& entries, std::string& error,
                      int capacity) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = "not a directory: " + dir;
    return false;
  }
  // Keeps names sorted, so the entry order does not depend on the order of the directory walk, and
  // exposes a second file with the same bare name.
  std::map<std::string, std::string> pathOfName;
  for (fs::recursive_directory_iterator it(dir, ec), end; it != end; it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    std::string name = it->path().filename().string();
    std::string path = it->path().string();
    const std::string problem = nameProblem(name);
    if (!problem.empty()) {
      error = "file name '" + printableName(name) + "' " + problem + ": " + printableName(path);
      return false;
    }
    auto [found, inserted] = pathOfName.emplace(name, path);
    if (!inserted) {
      // The paths are put in order so that the message is the same whichever file the walk met
      // first.
      const std::string& a = std::min(found->second, path);
      const std::string& b = std::max(found->second, path);
      error = "two files share the name '" + name + "': " + a + " and " + b;
      return false;
    }
  }
  // A failed start or step turns the iterator into the end iterator, which can finish the loop
  // without reaching the break, so the error is checked again here.
  if (ec) {
    error = "cannot read directory " + dir + ": " + ec.message();
    return false;
  }
  if (pathOfName.size() > static_cast<size_t>(capacity)) {
    error = dir + " holds " + std::to_string(pathOfName.size()) + " files; an archive holds at most " +
            std::to_string(capacity);
    return false;
  }
  entries.clear();
  for (const auto& [name, path] : pathOfName) {
    PackEntry entry{name, {}};
    if (!readFile(path, entry.data, error)) return false;
    // Yields an empty string for a good entry, so this also clears error on the way to success.
    error = entryProblem(entry, path);
    if (!error.empty()) return false;
    entries.push_back(std::move(entry));
  }
  return true;
}

bool writeFile(const std::string& path, const std::string& data, std::string& error) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    error = "cannot create " + path;
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
  // Closing flushes buffered data and can fail on its own, for example on a full disk. It stands
  // left of && so that the file is closed even after a failed write.
  ok = std::fclose(out) == 0 && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}

bool readFile(const std::string& path, std::string& data, std::string& error) {
  OpenFile in;
  in.file = std::fopen(path.c_str(), "rb");
  if (!in.file) {
    error = "cannot open " + path;
    return false;
  }
  data.clear();
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in.file)) > 0) data.append(buffer, got);
  // A read of zero bytes means either the end of the file or an error; this tells them apart.
  if (std::ferror(in.file)) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

bool listArchive(const std::string& path, std::vector<ListedItem>& items, std::string& error) {
  OpenFile in;
  std::vector<resources::DirectoryItem> directory;
  if (!readArchiveDirectory(path, in, directory, error)) return false;
  items.clear();
  for (const auto& item : directory) items.push_back({item.name, static_cast<long>(item.offset)});
  return true;
}

bool extractEntry(const std::string& path, const std::string& name, std::string& data, std::string& error) {
  OpenFile in;
  std::vector<resources::DirectoryItem> directory;
  if (!readArchiveDirectory(path, in, directory, error)) return false;
  auto match = std::find_if(directory.begin(), directory.end(),
                            [&](const resources::DirectoryItem& item) { return name == item.name; });
  if (match == directory.end()) {
    error = path + ": no entry named '" + name + "'";
    return false;
  }
  long size = fileSizeOf(in.file);
  long start = match->offset;
  if (start < 0 || start > size) {
    error = path + ": entry '" + name + "' starts past the end of the file (truncated archive?)";
    return false;
  }
  unsigned char head[17] = {};
  std::fseek(in.file, start, SEEK_SET);
  int headLength = static_cast<int>(std::fread(head, 1, sizeof head, in.file));
  // Reading the head moved the position, so both the text and the binary branch need it back at
  // the entry's start.
  std::fseek(in.file, start, SEEK_SET);
  data.clear();
  if (!resources::isBinarySignature(head, headLength)) {
    // copyTextEntry writes to a FILE, so the text passes through a temporary file that disappears
    // when closed.
    FILE* out = std::tmpfile();
    if (!out) {
      error = "cannot create a temporary file";
      return false;
    }
    resources::copyTextEntry(in.file, out);
    long length = std::ftell(out);
    std::rewind(out);
    data.resize(length);
    bool ok = std::fread(&data[0], 1, length, out) == static_cast<size_t>(length);
    std::fclose(out);
    if (!ok) error = "cannot read back the entry";
    return ok;
  }
  long end = size;
  // Looks for the nearest larger offset, as directory order need not follow file order. With
  // offsets 100, 300 and 200 in a 500-byte file, the entry at 100 ends at 200 and the one at 300
  // ends at 500.
  for (const auto& item : directory) {
    if (item.offset > start && item.offset < end) end = item.offset;
  }
  data.resize(end - start);
  if (std::fread(&data[0], 1, data.size(), in.file) != data.size()) {
    error = path + ": cannot read entry '" + name + "'";
    return false;
  }
  return true;
}

}  // namespace kivpack
