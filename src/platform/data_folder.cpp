// The installed game's data folder: finding the installed pack from the program's own path, making the
// folder and its link to the pack, and entering it.
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/system.h"

#if !defined(_WIN32)
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef KIV_BIN_TO_PACK_DIR
#define KIV_BIN_TO_PACK_DIR "../share/kiv"
#endif

namespace platform {

const char* const kInstalledPackFolder = KIV_BIN_TO_PACK_DIR;

namespace {

constexpr char kDefaultDataHome[] = "/.local/share";
constexpr int kExitFailure = 1;

bool copyOut(const std::string& text, char* out, int outSize) {
  if (text.empty() || static_cast<int>(text.size()) >= outSize) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

#if !defined(_WIN32)
constexpr mode_t kPrivateFolder = 0700;

bool exists(const char* path) {
  struct stat s;
  return stat(path, &s) == 0;
}

// Makes the folder and the missing ones above it.
bool makeFolders(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return false;
  }
  struct stat s;
  return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// kiv.dat in the data folder: a link to the installed pack, made again when
// it is a link elsewhere (the game was installed somewhere else since).
bool linkPack(const char* pack) {
  struct stat s;
  if (lstat(kPackFileName, &s) == 0) {
    if (!S_ISLNK(s.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(kPackFileName, target, sizeof target - 1);
    if (n >= 0 && std::string(target, n) == pack) return true;
    if (unlink(kPackFileName) != 0) return false;
  }
  return symlink(pack, kPackFileName) == 0;
}

[[noreturn]] void failFolder(const std::string& folder) {
  const std::string text = "Unable to use the data folder " + folder + ": " + std::strerror(errno) + "\n\n";
  messageBox(text.c_str());
  exitProcess(kExitFailure);
}
#endif

}  // namespace

bool dataFolderPath(const char* xdgDataHome, const char* home, char* out, int outSize) {
  std::string base;
  // Only an absolute XDG_DATA_HOME counts; a relative one is ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') {
    base = xdgDataHome;
  } else if (home && home[0] == '/') {
    base = std::string(home) + kDefaultDataHome;
  } else {
    return false;
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  return copyOut(base + "/" + kDataFolderName, out, outSize);
}

bool installedPackPath(const char* programPath, char* out, int outSize) {
  const char* slash = programPath ? std::strrchr(programPath, '/') : nullptr;
  if (!slash) return false;
  const std::string bin(programPath, slash - programPath);
  return copyOut(bin + "/" + kInstalledPackFolder + "/" + kPackFileName, out, outSize);
}

void enterDataFolder() {
#if !defined(_WIN32)
  if (exists(kPackFileName)) return;
  char program[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
  if (n <= 0) return;
  program[n] = '\0';
  char pack[PATH_MAX];
  char resolved[PATH_MAX];
  if (!installedPackPath(program, pack, sizeof pack) || !realpath(pack, resolved)) return;
  char folder[PATH_MAX];
  if (!dataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), folder, sizeof folder)) return;
  if (!makeFolders(folder) || chdir(folder) != 0 || !linkPack(resolved)) failFolder(folder);
#endif
}

}  // namespace platform
