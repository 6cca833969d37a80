// Atomic replacement of settings and score files.
#include "scores/atomic_file.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/process.h"

namespace scores {

// Saves a file by completing a sibling next to it first; the name holds the process number, and a
// name cut short by snprintf is refused, since it could denote another file.
bool temporarySiblingName(char (&out)[kSiblingNameSize], const char* name) {
  int length = std::snprintf(out, sizeof out, "%s.%d.new", name, platform::processId());
  return length >= 0 && length < kSiblingNameSize;
}

bool writeFileAtomically(const char* name, const void* data, int size) {
  char temp[kSiblingNameSize];
  if (!temporarySiblingName(temp, name)) return false;
  FILE* file = std::fopen(temp, "wb");
  if (!file) return false;
  bool ok = std::fwrite(data, 1, size, file) == static_cast<size_t>(size);
  ok = (std::fflush(file) == 0) && ok;
  // Calling fclose before testing ok closes the file even after a failed write, and it must be
  // closed before the replacement.
  ok = (std::fclose(file) == 0) && ok;
  if (ok) ok = platform::replaceFile(temp, name);
  if (!ok) std::remove(temp);
  return ok;
}

}  // namespace scores
