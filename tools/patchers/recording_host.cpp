// A host for the registry tools that records every call and keeps a registry in memory, for tests.
#include "recording_host.h"

#include <cstdio>
#include <cstring>

namespace patchers {
namespace recording {

// Plays the operating system for a test, with every host function working on one shared HostState.
// A test sets the answers first, runs a tool, then reads the log, the registry and the handles
// left open. createKey ties a new handle to a full path, and setValue and closeKey find the key
// again through that handle. The state outlives a run, so call reset() between tests.
HostState& state() {
  static HostState current;
  return current;
}

// Assigns over the same object, so references already taken from state() stay valid but see the
// defaults.
void reset() { state() = HostState(); }

std::string fullKeyPath(RootKey root, const char* path) {
  return std::string(root == RootKey::currentUser ? "HKCU\\" : "HKLM\\") + path;
}

std::string hexBytes(const unsigned char* data, std::size_t size) {
  std::string text;
  // Room for two hex digits and the terminating zero; an unsigned char never needs more than ff.
  char pair[4];
  for (std::size_t i = 0; i < size; i++) {
    std::snprintf(pair, sizeof pair, "%02x", data[i]);
    if (i > 0) text += ' ';
    text += pair;
  }
  return text;
}

namespace {

std::string handleText(KeyHandle key) { return "key " + std::to_string(key); }

// The open key's path, or an empty string after logging the misuse of a handle that is not open.
std::string openKeyPath(KeyHandle key, const char* call) {
  // Callers take an empty result as the signal to stop. An open key's path is never empty, since
  // fullKeyPath always adds a root prefix.
  auto found = state().openKeys.find(key);
  if (found != state().openKeys.end()) return found->second;
  state().log.push_back(std::string(call) + " " + handleText(key) + " (not open)");
  return std::string();
}

}  // namespace
}  // namespace recording

namespace host {
using namespace recording;

std::uint32_t version() { return state().version; }

bool currentDirectory(char (&out)[kMaxDirectoryChars + 1]) {
  const std::string& directory = state().currentDirectory;
  // A path of 260 characters passes and fills all 261 bytes of out with its zero; 261 characters
  // are refused.
  if (!state().directoryReadable || directory.size() > static_cast<std::size_t>(kMaxDirectoryChars))
    return false;
  std::memcpy(out, directory.c_str(), directory.size() + 1);
  return true;
}

BoxAnswer messageBox(const char* caption, const char* text, BoxButtons buttons) {
  bool yesNo = buttons == BoxButtons::yesNo;
  state().log.push_back(std::string("box ") + (yesNo ? "YESNO" : "OK") + " [" + caption + "] " + text);
  return yesNo ? state().yesNoAnswer : BoxAnswer::ok;
}

bool createKey(RootKey root, const char* path, KeyHandle* key) {
  std::string full = fullKeyPath(root, path);
  // Tested before anything changes, so a failed create uses up no handle number and leaves *key
  // untouched.
  if (state().failingKeys.count(full) > 0) {
    state().log.push_back("create " + full + " failed");
    return false;
  }
  // Adds an empty key if the path is new and keeps the values of an existing one, matching
  // create-or-open.
  state().registry[full];
  *key = ++state().lastHandle;
  state().openKeys[*key] = full;
  state().log.push_back("create " + full + " -> " + handleText(*key));
  return true;
}

void setValue(KeyHandle key, const char* name, ValueType type, const unsigned char* data,
              std::uint32_t size) {
  std::string path = openKeyPath(key, "set");
  if (path.empty()) return;
  bool isString = type == ValueType::string;
  state().log.push_back("set " + handleText(key) + " \"" + name + "\" " +
                        (isString ? "REG_SZ " : "REG_BINARY ") + hexBytes(data, size));
  state().registry[path][name] = StoredValue{type, std::vector<unsigned char>(data, data + size)};
}

void deleteKey(RootKey root, const char* path) {
  std::string full = fullKeyPath(root, path);
  state().log.push_back("delete " + full);
  // Erasing an absent key does nothing, yet the call is still logged.
  state().registry.erase(full);
}

void closeKey(KeyHandle key) {
  if (openKeyPath(key, "close").empty()) return;
  // Forgetting the handle makes a second close, or a later set, log "(not open)".
  state().openKeys.erase(key);
  state().log.push_back("close " + handleText(key));
}

}  // namespace host
}  // namespace patchers
