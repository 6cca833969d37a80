// Test support: a fresh working directory per test, captured message boxes and exits, fixture archives.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testenv {

// Thrown by the exit hook instead of ending the process.
struct ProcessExit {
  int code;
};

// Moves into a new empty directory for the test and back out afterwards;
// installs hooks that capture message boxes and turn process exits into
// ProcessExit exceptions.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Every message box text since the last WorkDir was made.
const std::vector<std::string>& messages();
std::string lastMessage();

// Writes an archive of (name, data) entries with the packer's own code.
void writeArchive(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries);
void writeText(const std::string& file, const std::string& data);
std::string readText(const std::string& file);
bool fileExists(const std::string& file);

// Runs f, expecting it to end the process; returns the exit code.
template <typename F>
int expectExit(F f) {
  try {
    f();
  } catch (const ProcessExit& e) {
    return e.code;
  }
  return -1000;
}

// The temporary sibling this process writes a settings or score file through.
std::string temporarySibling(const char* name);

// While it lives, a write that would take a file past `bytes` fails as on a
// full disk (the process's file-size limit; its signal is ignored meanwhile).
class WriteLimit {
 public:
  explicit WriteLimit(unsigned long bytes);
  ~WriteLimit();
  WriteLimit(const WriteLimit&) = delete;
  WriteLimit& operator=(const WriteLimit&) = delete;

 private:
  unsigned long saved_;
  void (*savedHandler_)(int);
};

}  // namespace testenv
