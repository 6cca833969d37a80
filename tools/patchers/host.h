// The host layer the registry tools run on: version, current directory, message boxes, registry keys.
#pragma once

#include <cstdint>

namespace patchers {

// The longest current directory the tools accept, in characters without the terminating zero.
constexpr int kMaxDirectoryChars = 260;

enum class RootKey { currentUser, localMachine };
enum class ValueType { string, binary };
enum class BoxButtons { ok, yesNo };
enum class BoxAnswer { ok, yes, no, none };

// An open registry key; its meaning belongs to the host.
using KeyHandle = std::uintptr_t;

namespace host {

// The operating system version in its packed form: low byte major, next byte minor.
std::uint32_t version();
// Fills `out` with the process's current directory; false when it cannot be read or is too long.
bool currentDirectory(char (&out)[kMaxDirectoryChars + 1]);
// Shows a box with no owner window and reports the button pressed.
BoxAnswer messageBox(const char* caption, const char* text, BoxButtons buttons);
// Creates or opens `path` below `root` for writing.
bool createKey(RootKey root, const char* path, KeyHandle* key);
void setValue(KeyHandle key, const char* name, ValueType type, const unsigned char* data, std::uint32_t size);
void deleteKey(RootKey root, const char* path);
void closeKey(KeyHandle key);

}  // namespace host
}  // namespace patchers
