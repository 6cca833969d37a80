// blankfix: registers the per-user compatibility layer that lets full-screen mode activate.
#include "blankfix.h"

#include <cstdio>

#include "patcher.h"

namespace patchers {
namespace {

const char kCaption[] = "Fullscreen Blank Patcher";
const char kNotNeededText[] =
    "This program will fix fullscreen mode failing to activate on Windows 8 or greater under certian "
    "conditions.\n\n"
    "Since you aren't running Windows 8 or greater, you do not need to run this fix.";
const char kQuestion[] =
    "This program will fix fullscreen mode failing to activate on Windows 8 under certian conditions.\n\n"
    "This only needs to be run once, but if you move the executable location, you will have to run it again."
    "\n\n"
    "Proceed?";
const char kAppliedText[] = "Fix applied successfully!";

const char kLayersKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const char kLayerString[] = "~ WIN7RTM";
// One value per edition, named by the full path the game runs from.
const char* const kValueNameFormats[] = {"%s\\kiv.exe", "%s\\kivGrell.exe"};
const char kLongestValueSuffix[] = "\\kivGrell.exe";

constexpr WindowsVersion kFirstVersionNeedingFix = {6, 2};
constexpr int kValueNameSize = kMaxDirectoryChars + sizeof kLongestValueSuffix;

// Writes both layer values; false when the current directory cannot be read.
bool writeLayerValues(KeyHandle key) {
  char directory[kMaxDirectoryChars + 1];
  if (!host::currentDirectory(directory)) return false;
  char name[kValueNameSize];
  for (const char* format : kValueNameFormats) {
    std::snprintf(name, sizeof name, format, directory);
    setStringValue(key, name, kLayerString);
  }
  return true;
}

}  // namespace

int runBlankfix() {
  if (versionBelow(windowsVersion(), kFirstVersionNeedingFix)) {
    tell(kCaption, kNotNeededText);
    return kExitNotNeeded;
  }
  if (!userAgrees(kCaption, kQuestion)) return kExitDeclined;
  KeyHandle key = 0;
  if (!host::createKey(RootKey::currentUser, kLayersKey, &key)) {
    tell(kCaption, kKeyFailedText);
    return kExitKeyFailed;
  }
  bool written = writeLayerValues(key);
  host::closeKey(key);
  if (!written) {
    // A directory that cannot be read would name values after garbage; report it instead.
    tell(kCaption, kKeyFailedText);
    return kExitKeyFailed;
  }
  tell(kCaption, kAppliedText);
  return kExitApplied;
}

}  // namespace patchers
