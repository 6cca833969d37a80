// The steps both registry tools share: exit codes, the version gate, the boxes, value writes.
#pragma once

#include <cstdint>

#include "host.h"

namespace patchers {

constexpr int kExitApplied = 0;
constexpr int kExitDeclined = 1;
constexpr int kExitKeyFailed = 2;
constexpr int kExitNotNeeded = 3;

// Shown by both tools when a key cannot be created or opened for writing.
extern const char kKeyFailedText[];

struct WindowsVersion {
  int major;
  int minor;
};

WindowsVersion windowsVersion();
// True when `version` comes before `first`.
bool versionBelow(WindowsVersion version, WindowsVersion first);

void tell(const char* caption, const char* text);
// Asks a YES/NO question; only an explicit No declines.
bool userAgrees(const char* caption, const char* question);

// A string value whose stored length counts the terminating zero.
void setStringValue(KeyHandle key, const char* name, const char* text);
// A four-byte binary value, little-endian.
void setBinary32Value(KeyHandle key, const char* name, std::uint32_t value);

}  // namespace patchers
