// Fuzzer support: the process set-up, the hooks that turn a fatal report into an exception, file helpers.
#include "fuzz_support.h"

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "levels/layers.h"
#include "packer.h"
#include "platform/system.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/sound_catalogue.h"

namespace fuzzsupport {
namespace {

constexpr char kFatalPrefix[] = "Ack!  Error ";
constexpr char kUnknownError[] = ": Unknown Error\n\n";

// Shared by the two hooks: each message box overwrites it, and the exit hook judges a fatal report
// by whatever was stored last.
std::string lastMessage;
std::string workFolder;

void keepMessage(const char* text) { lastMessage = text; }

// The box of a code the reporters have no text for.
bool unknownCode(const std::string& text) {
  // For "Ack!  Error 42: Unknown Error\n\n" the scan starts at index 12, stops at 14, and the rest
  // must equal the suffix exactly. The text must be at least as long as the prefix, or compare
  // throws std::out_of_range.
  size_t digits = std::strlen(kFatalPrefix);
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  return text.compare(digits, std::string::npos, kUnknownError) == 0;
}

// The engine's readers end with exit code 0 after a numbered message box;
// anything else is a fault worth stopping for.
void throwFatal(int code) {
  bool numbered = lastMessage.compare(0, std::strlen(kFatalPrefix), kFatalPrefix) == 0;
  // The prefix test comes before unknownCode, which relies on the prefix being there.
  if (code != 0 || !numbered || unknownCode(lastMessage)) {
    std::fprintf(stderr, "fuzz: exit %d after message \"%s\"\n", code, lastMessage.c_str());
    std::abort();
  }
  // Unwinds through the engine's frames to the nearest guarded call, so code that can report a
  // fatal error has to run inside one.
  throw FatalExit{code};
}

void removeWorkFolder() {
  // The error_code overload reports failure without throwing, since an exception leaving an exit
  // handler would terminate the process.
  std::error_code ec;
  std::filesystem::remove_all(workFolder, ec);
}

void makeWorkFolder() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X characters in place, hence the
  // writable, null-terminated copy below.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kivfuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    std::perror("fuzz: mkdtemp");
    std::abort();
  }
  workFolder = name.data();
  // From here on, the bare file names that the fuzzers write resolve inside this folder.
  std::filesystem::current_path(workFolder);
  std::atexit(removeWorkFolder);
}

}  // namespace

void start() {
  static bool started = false;
  // The fuzzers call this for every input, but only the first call does the work.
  if (started) return;
  started = true;
  platform::setHeadless(true);
  install_allegro(SYSTEM_NONE, &errno, std::atexit);
  set_color_depth(8);
  platform::setMessageHook(keepMessage);
  platform::setExitHook(throwFatal);
  makeWorkFolder();
}

std::string takeLastMessage() {
  // Swapping with an empty string also clears the stored message, so one input's report cannot be
  // taken for the next one's.
  std::string text;
  text.swap(lastMessage);
  return text;
}

void writeFile(const char* name, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(name, "wb");
  if (!file) {
    std::perror(name);
    std::abort();
  }
  // An empty input still leaves an empty file, because opening with "wb" has already truncated any
  // earlier contents.
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void writeFile(const char* name, const std::string& data) {
  writeFile(name, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

void writeArchive(const char* name, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<kivpack::PackEntry> packed;
  for (const auto& [entryName, data] : entries) packed.push_back({entryName, data});
  writeFile(name, kivpack::buildArchive(packed));
}

void releaseAll() {
  resources::releaseCatalogues();
  resources::emptySampleSlots();
  levels::releaseLayerMaps();
  resources::closeArchive(resources::archives.main);
  resources::closeArchive(resources::archives.patch);
  resources::deleteTempFile();
  lastMessage.clear();
}

}  // namespace fuzzsupport
