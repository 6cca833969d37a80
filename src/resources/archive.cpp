// Opening the two archives, finding entries by bare name and copying text entries out to the temp file.
#include "resources/archive.h"

#include <cstdlib>
#include <cstring>

#include "platform/process.h"
#include "shell/errors.h"

namespace resources {

// Keeps the directories of the two archives in memory and serves entries by bare file name.
// openArchive fills an Archive, and look-ups succeed only while it is marked present.
// openTextEntry seeks in the main archive, copies one entry to the temp file and returns a new
// stream on it, which the caller closes. The temp file and its name are shared by the whole
// process, and each extraction replaces the text before it, so finish reading one entry before
// opening the next.
Archives archives = {{{}, kMaxMainEntries, 0, nullptr, 0, false},
                     {{}, kMaxPatchEntries, 0, nullptr, 0, false}};

namespace {
char bareNameBuffer[kBareNameBufferSize];
char tempName[kTempFileNameSize];
bool tempCreated = false;

void nameTempFile(int attempt) {
  int process = platform::processId();
  if (attempt == 0) {
    std::snprintf(tempName, sizeof tempName, "%s-%d%s", kTempFilePrefix, process, kTempFileSuffix);
  } else {
    std::snprintf(tempName, sizeof tempName, "%s-%d-%d%s", kTempFilePrefix, process, attempt,
                  kTempFileSuffix);
  }
}

[[noreturn]] void tempFileFailed() {
  closeArchive(archives.main);
  shell::fatalError(shell::fatal::tempFile);
}

// The first extraction creates the file exclusively, stepping past names a
// crashed run left behind; later ones rewrite the file this process owns.
FILE* openTempForWriting() {
  if (tempCreated) return std::fopen(tempFileName(), "wb");
  for (int attempt = 0; attempt < kMaxTempFileTries; ++attempt) {
    // For process 41 the names tried are kiv-41.tmp, kiv-41-1.tmp, kiv-41-2.tmp and so on.
    nameTempFile(attempt);
    bool exists = false;
    FILE* out = platform::createFileExclusive(tempName, &exists);
    if (out) {
      tempCreated = true;
      // deleteTempFile allows the file to be created again later; the flag keeps the exit handler
      // from being registered twice.
      static bool removedAtExit = false;
      if (!removedAtExit) std::atexit(deleteTempFile);
      removedAtExit = true;
      return out;
    }
    // A failure for some other reason than a taken name would not be cured by another number.
    if (!exists) return nullptr;
  }
  return nullptr;
}

long fileSize(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(file);
  // readDirectory reads from the current position, so the stream must be back at the start.
  std::rewind(file);
  return size < 0 ? 0 : size;
}
}  // namespace

void closeArchive(Archive& archive) {
  if (archive.file) std::fclose(archive.file);
  archive.file = nullptr;
  archive.present = false;
  archive.count = 0;
}

void openArchive(Archive& archive, const char* fileName, bool required) {
  // Closing first keeps a repeated open from leaking the earlier stream.
  closeArchive(archive);
  archive.file = std::fopen(fileName, "rb");
  if (!archive.file) {
    if (required) shell::archiveError(shell::archive::openDatafile, fileName);
    return;
  }
  archive.size = fileSize(archive.file);
  DirectoryResult result = readDirectory(archive.file, archive.items, archive.capacity);
  if (result.status == DirectoryStatus::nameTooLong) {
    // The result carries its own copy of the long name, so it can still be reported after the
    // close.
    closeArchive(archive);
    shell::archiveError(shell::archive::nameTooLong, result.longName);
  }
  if (result.status == DirectoryStatus::noTerminator) {
    // A directory that never ends is a damaged archive, not an empty one.
    closeArchive(archive);
    if (required) shell::archiveError(shell::archive::openDatafile, fileName);
    return;
  }
  archive.count = result.count;
  archive.present = true;
}

void openMainArchive() {
  char name[kBareNameBufferSize];
  std::snprintf(name, sizeof name, "%s.dat", kArchiveBaseName);
  openArchive(archives.main, name, true);
}

void openPatchArchive() { openArchive(archives.patch, kPatchArchiveName, false); }

const char* bareName(const char* path) {
  const char* start = path;
  // Restarting after every separator leaves the part behind the last one: png/system/kivfont.png
  // gives kivfont.png.
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') start = p + 1;
  }
  std::snprintf(bareNameBuffer, sizeof bareNameBuffer, "%s", start);
  return bareNameBuffer;
}

int findEntry(const Archive& archive, const char* name) {
  if (!archive.present) return -1;
  for (int i = 0; i < archive.count; ++i) {
    if (std::strcmp(archive.items[i].name, name) == 0) return i;
  }
  return -1;
}

void seekEntry(Archive& archive, const char* name) {
  int index = findEntry(archive, name);
  if (index < 0) {
    closeArchive(archive);
    shell::archiveError(shell::archive::notFound, name);
  }
  long offset = archive.items[index].offset;
  // fseek can succeed beyond the end of a file, so the offset is compared with the size as well.
  if (offset < 0 || offset > archive.size || std::fseek(archive.file, offset, SEEK_SET) != 0) {
    closeArchive(archive);
    shell::archiveError(shell::archive::readError, name);
  }
}

FILE* openTextEntry(const char* path, const char* mode) {
  if (archives.main.present) {
    char name[kBareNameBufferSize];
    // Copied out of the shared buffer, which the next bareName call would overwrite.
    std::snprintf(name, sizeof name, "%s", bareName(path));
    seekEntry(archives.main, name);
    FILE* out = openTempForWriting();
    if (!out) tempFileFailed();
    copyTextEntry(archives.main.file, out);
    // A short write (a full disk) shows as the stream's error or a failed
    // close; reading the cut copy would play with half a table.
    bool writeFailed = std::ferror(out) != 0;
    // Buffered data may reach the disk only at the close, so its result counts as well as the
    // stream's error flag.
    if (std::fclose(out) != 0) writeFailed = true;
    if (writeFailed) tempFileFailed();
  }
  return std::fopen(tempFileName(), mode);
}

int entryExists(const char* path) { return findEntry(archives.main, bareName(path)) >= 0 ? 0 : -1; }

void closeMainArchive() { closeArchive(archives.main); }

const char* tempFileName() {
  if (tempName[0] == '\0') nameTempFile(0);
  return tempName;
}

void deleteTempFile() {
  // A file of that name that this process did not create is left in place.
  if (!tempCreated) return;
  std::remove(tempName);
  // The next extraction then goes through exclusive creation again instead of reopening the old
  // name.
  tempCreated = false;
}

}  // namespace resources
