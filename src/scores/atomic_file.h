// Replacing a file in one step: write a temporary sibling, then rename it over the old file.
#pragma once

namespace scores {

constexpr int kSiblingNameSize = 512;

// The temporary sibling of name this process writes: "name.<process>.new", so
// two runs saving the same file at once never write into one sibling.
// False when it does not fit.
bool temporarySiblingName(char (&out)[kSiblingNameSize], const char* name);

// Writes size bytes to name through its temporary sibling; false when either
// step fails (the old file is then untouched and the temporary one removed).
bool writeFileAtomically(const char* name, const void* data, int size);

}  // namespace scores
