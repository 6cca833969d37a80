// Test support: working directories, hooks and fixture archives.
#include "support/test_env.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "packer.h"
#include "platform/system.h"
#include "resources/archive.h"
#include "scores/atomic_file.h"

namespace testenv {
namespace {
// Shared by the whole process: the constructor of WorkDir empties it, so the texts stay readable
// after a WorkDir is gone.
std::vector<std::string> captured;

void captureMessage(const char* text) { captured.emplace_back(text); }
// Throwing leaves the code that asked for the exit, so nothing after that call runs, as with a
// real exit; expectExit catches the exception.
void throwExit(int code) { throw ProcessExit{code}; }
}  // namespace

WorkDir::WorkDir() {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/kivtest-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
  captured.clear();
  platform::setMessageHook(captureMessage);
  platform::setExitHook(throwExit);
}

// The archives are closed and the old directory is restored before the tree is deleted. Removal
// reports through ec, because an exception must not leave a destructor.
WorkDir::~WorkDir() {
  resources::closeArchive(resources::archives.main);
  resources::closeArchive(resources::archives.patch);
  std::filesystem::current_path(previous_);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

const std::vector<std::string>& messages() { return captured; }
std::string lastMessage() { return captured.empty() ? std::string() : captured.back(); }

void writeArchive(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<kivpack::PackEntry> packed;
  for (const auto& [name, data] : entries) packed.push_back({name, data});
  std::string error;
  if (!kivpack::writeFile(file, kivpack::buildArchive(packed), error)) throw std::runtime_error(error);
}

void writeText(const std::string& file, const std::string& data) {
  std::string error;
  if (!kivpack::writeFile(file, data, error)) throw std::runtime_error(error);
}

std::string readText(const std::string& file) {
  std::string data, error;
  if (!kivpack::readFile(file, data, error)) throw std::runtime_error(error);
  return data;
}

bool fileExists(const std::string& file) { return std::filesystem::exists(file); }

}  // namespace testenv

namespace testenv {
namespace {
// Allegro without a display: memory bitmaps, colour maps and DUMB rendering.
class HeadlessAllegro : public ::testing::Environment {
 public:
  // Runs once before the first test. The colour depth of 8 applies to bitmaps created later
  // without a depth of their own.
  void SetUp() override {
    platform::setHeadless(true);
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
  }
};
// Initialising this variable registers the environment before main starts the tests; GoogleTest
// takes ownership of the object.
const ::testing::Environment* const headlessAllegro =
    ::testing::AddGlobalTestEnvironment(new HeadlessAllegro);
}  // namespace
std::string temporarySibling(const char* name) {
  char temp[scores::kSiblingNameSize];
  EXPECT_TRUE(scores::temporarySiblingName(temp, name));
  return temp;
}

// The signal is ignored before the limit drops, since SIGXFSZ would by default end the process
// instead of letting the write fail. Only the soft limit changes; the hard limit stays, so the
// destructor may raise the soft one again without privileges.
WriteLimit::WriteLimit(unsigned long bytes) {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  saved_ = limit.rlim_cur;
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit goes back up before the old signal handler returns, so no write meets the low limit
// with the signal active.
WriteLimit::~WriteLimit() {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = saved_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace testenv
