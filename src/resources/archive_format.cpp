// Directory grammar, offset conversion, text-entry copying and binary signatures of the archive format.
#include "resources/archive_format.h"

#include <cctype>
#include <cstring>

namespace resources {
namespace {

// Reads the directory at the front of an archive, copies text entries out and recognises some
// binary formats by their first bytes. readDirectory collects names and offsets up to the
// directory's end mark, then turns the offsets, which count from the end of the directory, into
// positions in the file. copyTextEntry starts wherever the input stream stands, so the caller must
// seek first, and it stops at the mark {->: or the end of the file.
constexpr int kOffsetTextSize = 64;

// Reads bytes up to "]" or the end of the file into buf (truncated to
// bufSize - 1 characters); returns the number of characters before "]".
int readUntilItemEnd(FILE* file, char* buf, int bufSize, long& bytesRead) {
  int length = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    ++bytesRead;
    if (c == kItemEnd) break;
    // Characters that do not fit are dropped but still counted, so the caller can tell that a name
    // was too long even though its text was cut.
    if (length < bufSize - 1) buf[length] = static_cast<char>(c);
    ++length;
  }
  buf[length < bufSize - 1 ? length : bufSize - 1] = '\0';
  return length;
}

}  // namespace

int32_t parseOffset(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  int64_t value = 0;
  while (std::isdigit(*p)) {
    value = value * 10 + (*p - '0');
    // Holding the value one above INT32_MAX stops a long run of digits from overflowing, yet lets
    // -2147483648 through exactly.
    if (value > INT32_MAX) value = static_cast<int64_t>(INT32_MAX) + 1;
    ++p;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return static_cast<int32_t>(value);
}

DirectoryResult readDirectory(FILE* file, DirectoryItem* items, int capacity) {
  DirectoryResult result;
  long bytesRead = 0;
  bool terminated = false;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    ++bytesRead;
    if (c == kDirectoryEnd) {
      terminated = true;
      break;
    }
    if (c != kItemStart) continue;
    char name[kLongNameBufferSize];
    int nameLength = readUntilItemEnd(file, name, sizeof name, bytesRead);
    if (nameLength > kMaxNameLength) {
      result.status = DirectoryStatus::nameTooLong;
      std::memcpy(result.longName, name, sizeof name);
      return result;
    }
    char offsetText[kOffsetTextSize];
    // The offset text begins right after the bracket that closed the name and runs to the next
    // one.
    readUntilItemEnd(file, offsetText, sizeof offsetText, bytesRead);
    // Items beyond the capacity are dropped but still read, so the byte count and the start of the
    // data stay right.
    if (result.count < capacity) {
      DirectoryItem& item = items[result.count++];
      // The copy below brings no terminating zero; this fill supplies it.
      std::memset(item.name, 0, sizeof item.name);
      std::memcpy(item.name, name, nameLength);
      item.offset = parseOffset(offsetText);
    }
  }
  result.dataStart = bytesRead;
  for (int i = 0; i < result.count; ++i) {
    // After a directory of 100 bytes an offset of 20 becomes 120. The sum is made in 64 bits and
    // held at INT32_MAX, so it cannot wrap to a negative position.
    int64_t absolute = static_cast<int64_t>(items[i].offset) + bytesRead;
    items[i].offset = absolute > INT32_MAX ? INT32_MAX : static_cast<int32_t>(absolute);
  }
  if (!terminated) result.status = DirectoryStatus::noTerminator;
  return result;
}

void copyTextEntry(FILE* in, FILE* out) {
  int c;
  while ((c = std::fgetc(in)) != EOF) {
    if (c != '{') {
      std::fputc(c, out);
      continue;
    }
    char follow[3];
    int got = 0;
    // Looks up to three bytes ahead; fewer means the file ended.
    while (got < 3) {
      int d = std::fgetc(in);
      if (d == EOF) break;
      follow[got++] = static_cast<char>(d);
    }
    // The mark itself is not copied.
    if (got == 3 && follow[0] == '-' && follow[1] == '>' && follow[2] == ':') return;
    // Not the mark, so the brace and the bytes read after it are ordinary text and go out
    // unchanged.
    std::fputc('{', out);
    std::fwrite(follow, 1, got, out);
    if (got < 3) return;
  }
}

// Each test checks the length first, so a short buffer is never read past its end. Bytes 4 to 7 of
// a RIFF file hold its size and are skipped; 17 is the length of the module text without its
// closing zero.
bool isBinarySignature(const unsigned char* bytes, int length) {
  static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static const char kXm[] = "Extended Module: ";
  if (length >= 8 && std::memcmp(bytes, kPng, 8) == 0) return true;
  if (length >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
    return true;
  if (length >= 17 && std::memcmp(bytes, kXm, 17) == 0) return true;
  if (length >= 4 && std::memcmp(bytes, "IMPM", 4) == 0) return true;
  return false;
}

}  // namespace resources
