// The main and patch archives: opening, bare-name look-up, seeking and text-entry extraction into the temp
// file.
#pragma once

#include <cstdio>

#include "resources/archive_format.h"

namespace resources {

constexpr int kMaxMainEntries = 2048;
constexpr int kMaxPatchEntries = 512;
constexpr int kBareNameBufferSize = 256;
constexpr char kArchiveBaseName[] = "kiv";
constexpr char kPatchArchiveName[] = "patch.dat";
// Text entries are copied out to a temp file of this process's own in the
// working folder: "kiv-<process>.tmp", created exclusively ("kiv-<process>-<n>.tmp"
// when a crashed run left that name behind), so runs sharing a folder never
// read each other's copies.
constexpr char kTempFilePrefix[] = "kiv";
constexpr char kTempFileSuffix[] = ".tmp";
constexpr int kTempFileNameSize = 64;
constexpr int kMaxTempFileTries = 100;

struct Archive {
  DirectoryItem items[kMaxMainEntries];
  int capacity;
  int count;
  FILE* file;
  long size;     // file size in bytes, to catch entries past a truncated end
  bool present;  // the file is open and its directory read
};

// The two archives, opened at start-up and closed at shut down (and by the error reporters).
struct Archives {
  Archive main;   // kiv.dat
  Archive patch;  // patch.dat, optional
};
extern Archives archives;

// Opens an archive and reads its directory. Required (main archive): a file
// that cannot be opened or has no directory terminator is archive error 202.
// Optional (patch archive): either leaves it absent.
void openArchive(Archive& archive, const char* fileName, bool required);
void openMainArchive();   // "kiv.dat"
void openPatchArchive();  // "patch.dat", optional

// The file-name part of a path (after the last "/" or "\"), in one shared
// buffer that the next call overwrites.
const char* bareName(const char* path);

// Index of the first item with exactly this name, or -1.
int findEntry(const Archive& archive, const char* name);

// Positions the archive file at the named entry. A missing name closes the
// archive and raises archive error 200; an entry that starts past the end of
// a truncated file raises archive error 201.
void seekEntry(Archive& archive, const char* name);

// Extracts the text entry of path from the main archive into the temp file
// and opens that for reading with the mode ("r" or "rb"). A temp file that
// cannot be created or written completely (a full disk) is fatal error 24.
// With no main archive open, the temp file is opened as it stands.
FILE* openTextEntry(const char* path, const char* mode);

// 0 when the main archive holds the bare name of path, -1 otherwise.
int entryExists(const char* path);

void closeArchive(Archive& archive);
void closeMainArchive();
// The name of this process's temp file (chosen at the first call, created at
// the first extraction). Stable storage: a signal handler may read it.
const char* tempFileName();
// Removes the temp file when this process created it (also run at exit).
void deleteTempFile();

}  // namespace resources
