// colorfix: registers the machine-wide DirectDraw entries that fix 8-bit full-screen colours.
#include "colorfix.h"

#include <cstdint>
#include <cstdio>

#include "edition_stamps.h"
#include "patcher.h"

namespace patchers {
namespace {

const char kCaption[] = "Fullscreen Color Patcher";
const char kNotNeededText[] =
    "This program will fix the colors in fullscreen mode on Windows Vista or greater.\n\n"
    "Since you aren't running Windows Vista or greater, you do not need to run this fix.";
const char kQuestion[] =
    "This program will fix the colors in fullscreen mode on Windows Vista or greater.\n\n"
    "This only needs to be run once.\n\n"
    "Proceed?";
const char kAppliedText[] =
    "Fix applied successfully!\n\n"
    "Please note that the fix takes a moment to activate after entering fullscreen mode.";
// The second edition's failure text has a single line break; kept as the tool has always shown it.
const char kSecondKeyFailedText[] =
    "Unable to apply fix!\n"
    "Try running the program as an administrator by right-clicking and choosing ''Run as administrator''.";

const char kCompatibilityKeyFormat[] = "SOFTWARE\\Microsoft\\DirectDraw\\Compatibility\\%s";
const char kNameValue[] = "Name";
const char kIdValue[] = "ID";
const char kFlagsValue[] = "Flags";
constexpr std::uint32_t kCompatibilityFlags = 0x00000800;
constexpr int kKeyPathSize = 96;
// Windows Vista is 6.0, so only the major number decides.
constexpr WindowsVersion kFirstVersionNeedingFix = {6, 0};

struct DirectDrawEntry {
  const char* keyName;
  const char* executable;
  std::uint32_t stamp;
  const char* failureText;
};

const DirectDrawEntry kEntries[] = {
    {"kiv torvo", "kiv.exe", kMainEditionStamp, kKeyFailedText},
    {"kiv grell torvo", "kivgrell.exe", kGrellEditionStamp, kSecondKeyFailedText},
};

// Replaces the entry's key with exactly its three values; false when the key cannot be created.
bool writeEntry(const DirectDrawEntry& entry) {
  char path[kKeyPathSize];
  std::snprintf(path, sizeof path, kCompatibilityKeyFormat, entry.keyName);
  host::deleteKey(RootKey::localMachine, path);
  KeyHandle key = 0;
  if (!host::createKey(RootKey::localMachine, path, &key)) return false;
  setStringValue(key, kNameValue, entry.executable);
  setBinary32Value(key, kIdValue, entry.stamp);
  setBinary32Value(key, kFlagsValue, kCompatibilityFlags);
  host::closeKey(key);
  return true;
}

}  // namespace

int runColorfix() {
  if (versionBelow(windowsVersion(), kFirstVersionNeedingFix)) {
    tell(kCaption, kNotNeededText);
    return kExitNotNeeded;
  }
  if (!userAgrees(kCaption, kQuestion)) return kExitDeclined;
  for (const DirectDrawEntry& entry : kEntries) {
    if (!writeEntry(entry)) {
      tell(kCaption, entry.failureText);
      return kExitKeyFailed;
    }
  }
  tell(kCaption, kAppliedText);
  return kExitApplied;
}

}  // namespace patchers
