// A host for the registry tools that records every call and keeps a registry in memory, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host.h"

namespace patchers::recording {

struct StoredValue {
  ValueType type;
  std::vector<unsigned char> data;
};

// Values by name.
using StoredKey = std::map<std::string, StoredValue>;

// The packed version of Windows 10 (10.0, build 19045).
constexpr std::uint32_t kWindows10Version = 0x4A65000A;

struct HostState {
  // What the host reports.
  std::uint32_t version = kWindows10Version;
  std::string currentDirectory = "C:\\Games\\KIV Torvo";
  bool directoryReadable = true;
  BoxAnswer yesNoAnswer = BoxAnswer::yes;
  // Full key paths ("HKLM\\SOFTWARE\\...") whose creation fails.
  std::set<std::string> failingKeys;

  // What the tool did, one line per box or registry call, in order:
  //   box OK|YESNO [caption] text
  //   create HKCU|HKLM\path -> key N        create HKCU|HKLM\path failed
  //   set key N "name" REG_SZ|REG_BINARY xx xx ...
  //   delete HKCU|HKLM\path
  //   close key N
  std::vector<std::string> log;
  // Keys by full path, as the tool left them.
  std::map<std::string, StoredKey> registry;
  // Handles created and not yet closed, with the full path each one opened.
  std::map<KeyHandle, std::string> openKeys;
  KeyHandle lastHandle = 0;
};

// The one recording host; reset() gives a fresh host with the defaults above and an empty registry.
HostState& state();
void reset();

// "HKCU\\path" or "HKLM\\path".
std::string fullKeyPath(RootKey root, const char* path);
// Bytes as lower-case hex pairs separated by spaces.
std::string hexBytes(const unsigned char* data, std::size_t size);

}  // namespace patchers::recording
