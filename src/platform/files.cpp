// Replacing a file on POSIX systems: rename replaces its target in one step.
#include "platform/files.h"

#include <cstdio>

namespace platform {

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

}  // namespace platform
