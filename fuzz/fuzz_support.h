// Fuzzer support: headless Allegro, a private working folder, fatal reports turned into an outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzzsupport {

// Thrown by the exit hook: the engine ended the program through its fatal
// reporters (a defined outcome for malformed input), carrying the exit code.
struct FatalExit {
  int code;
};

// Once per process: headless Allegro with an 8-bit colour depth, the message
// and exit hooks, and a fresh working folder of this process (removed at
// exit) made the current directory.
void start();

// Runs f; true when it returned, false when it ended through a fatal report.
// A fatal report whose text is not a numbered "Ack!  Error" box, or an exit
// with another code than 0, aborts the fuzzer: those are faults.
template <typename F>
bool guarded(F f) {
  try {
    f();
    return true;
  } catch (const FatalExit&) {
    return false;
  }
}

// The text of the last message box (empty when none since the last call).
std::string takeLastMessage();

void writeFile(const char* name, const uint8_t* data, size_t size);
void writeFile(const char* name, const std::string& data);
// An archive of (bare name, bytes) entries written with the packer's own code.
void writeArchive(const char* name, const std::vector<std::pair<std::string, std::string>>& entries);

// Releases everything the readers may hold after an input: catalogues,
// samples, layer maps, both archives and the temp file.
void releaseAll();

}  // namespace fuzzsupport
