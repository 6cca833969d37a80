// The seam to the file system where the platforms differ: replacing a file by another in one step.
#pragma once

namespace platform {

// Renames `from` to `to`, replacing `to` when it exists; true on success.
bool replaceFile(const char* from, const char* to);

}  // namespace platform
