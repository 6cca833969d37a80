// Replacing a file in one step: write a temporary sibling, then rename it over the old file.
#pragma once

namespace scores {

// Writes size bytes to name through "name.new"; false when either step fails
// (the old file is then untouched and the temporary one removed).
bool writeFileAtomically(const char* name, const void* data, int size);

}  // namespace scores
