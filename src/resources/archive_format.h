// The archive file format: reading a directory and copying a text entry, shared by the game and kivpack.
#pragma once

#include <cstdint>
#include <cstdio>

namespace resources {

constexpr int kNameSlotSize = 32;       // bytes of a directory name slot
constexpr int kMaxNameLength = 31;      // longest name that fits its slot
constexpr int kLongNameBufferSize = 256;
constexpr char kDirectoryEnd = '*';
constexpr char kItemStart = '[';
constexpr char kItemEnd = ']';
constexpr char kEndOfTextMarker[] = "{->:";
constexpr int kEndOfTextMarkerLength = 4;

struct DirectoryItem {
  char name[kNameSlotSize];
  int32_t offset;  // absolute file position once the directory is read
};

enum class DirectoryStatus {
  ok,
  nameTooLong,   // an item's name has 32 or more characters
  noTerminator,  // the file ended before the "*" that ends the directory
};

struct DirectoryResult {
  DirectoryStatus status = DirectoryStatus::ok;
  int count = 0;              // items stored (at most the capacity)
  long dataStart = 0;         // position of the first byte after "*"
  char longName[kLongNameBufferSize] = "";  // the offending name for nameTooLong
};

// Reads a directory from the start of the file. Items beyond the capacity are
// read and dropped, so a damaged archive cannot write past the table.
DirectoryResult readDirectory(FILE* file, DirectoryItem* items, int capacity);

// Converts text like the standard atol: leading white space, optional sign,
// digits, the rest ignored; anything else reads as 0. Saturates at the int32
// range instead of overflowing.
int32_t parseOffset(const char* text);

// Copies a text entry from the file's current position to out, up to the
// end-of-text marker or the end of the file. A "{" is copied together with the
// three bytes after it unless they complete the marker.
void copyTextEntry(FILE* in, FILE* out);

// True when the bytes at the start of an entry are a PNG, RIFF WAVE, XM or IT
// signature (entries that carry no end-of-text marker).
bool isBinarySignature(const unsigned char* bytes, int length);

}  // namespace resources
