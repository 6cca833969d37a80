// kivreplay: plays a demo headless as fast as it can and prints the end state as one JSON line.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game_state.h"
#include "input/demo.h"
#include "levels/catalogue.h"
#include "player/lives.h"
#include "player/scoring.h"
#include "replay.h"
#include "resources/archive.h"
#include "shell/game_state.h"
#include "trace.h"

namespace {

// Turns the command line into replay options, runs one replay and reports how the run stood at its
// end. Relative output and demo paths are made absolute before the working directory changes to
// the one given by --dir, so they still point to where the user meant. The trace is opened before
// the replay and closed after it, and the state file and the printed line both read the game's
// global state, so they have to come after the replay returns. Bad arguments leave through usage()
// with exit code 2.
constexpr int kBadArgumentExit = 2;
constexpr int kOutputErrorExit = 1;
constexpr int kDefaultEvery = 60;
constexpr char kUsage[] =
    "usage: kivreplay [--dir DIR] [--max-ticks N] [--state FILE] [--frames DIR [--every K]] [--invulnerable] "
    "[--peaks] [--trace FILE] DEMO\n";

struct Arguments {
  std::string dir;
  std::string state;
  kivreplay::ReplayOptions replay;
};

[[noreturn]] void usage() {
  std::fputs(kUsage, stderr);
  std::exit(kBadArgumentExit);
}

// Accepts only a complete decimal number: "12x" stops at the x, an empty text moves end nowhere,
// and an overflow shows in errno, which is cleared first because strtoll sets it only on failure.
// Each of these ends in usage().
long long number(const char* text, long long lowest) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < lowest) usage();
  return v;
}

#ifdef _WIN32
bool isAbsolute(const std::string& path) {
  return path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':');
}
int makeDirectory(const char* path) { return mkdir(path); }
#else
bool isAbsolute(const std::string& path) { return path[0] == '/'; }
int makeDirectory(const char* path) { return mkdir(path, 0777); }
#endif

// Paths given on the command line are taken from where kivreplay was started.
std::string fromStartDir(const std::string& path) {
  // An empty path means the option was not given and must stay empty, since later code tests for
  // that.
  if (path.empty() || isAbsolute(path)) return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) usage();
  return std::string(cwd) + "/" + path;
}

Arguments parse(int argc, char** argv) {
  // The inner values are positional and follow the field order of ReplayOptions, so a field added
  // there needs its value at the same place here.
  Arguments a{"", "", {"", -1, "", kDefaultEvery, false, false, ""}};
  bool everyGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that lacks its value as the last argument matches no branch, and its leading dash
    // keeps it from being taken as the demo, so it reaches usage().
    const bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      a.dir = argv[++i];
    } else if (arg == "--max-ticks" && hasValue) {
      a.replay.maxTicks = number(argv[++i], 0);
    } else if (arg == "--state" && hasValue) {
      a.state = argv[++i];
    } else if (arg == "--frames" && hasValue) {
      a.replay.framesDir = argv[++i];
    } else if (arg == "--every" && hasValue) {
      a.replay.every = static_cast<int>(number(argv[++i], 1));
      everyGiven = true;
    } else if (arg == "--invulnerable") {
      a.replay.invulnerable = true;
    } else if (arg == "--trace" && hasValue) {
      a.replay.trace = argv[++i];
    } else if (arg == "--peaks") {
      a.replay.peaks = true;
    } else if (!arg.empty() && arg[0] != '-' && a.replay.demo.empty()) {
      a.replay.demo = arg;
    } else {
      usage();
    }
  }
  // everyGiven is needed because every already holds 60 by default and cannot show whether the
  // option was used.
  if (a.replay.demo.empty() || (everyGiven && a.replay.framesDir.empty()) || a.replay.every > 1000000000)
    usage();
  a.replay.demo = fromStartDir(a.replay.demo);
  a.state = fromStartDir(a.state);
  a.replay.framesDir = fromStartDir(a.replay.framesDir);
  a.replay.trace = fromStartDir(a.replay.trace);
  return a;
}

void prepareDirectories(const Arguments& a) {
  // A directory left from an earlier run is reused. Only the last path component is created, so a
  // missing parent ends in usage().
  if (!a.replay.framesDir.empty() && makeDirectory(a.replay.framesDir.c_str()) != 0 && errno != EEXIST)
    usage();
  if (!a.dir.empty() && chdir(a.dir.c_str()) != 0) usage();
}

void writeStateFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "kivreplay: cannot write %s\n", path.c_str());
    std::exit(kOutputErrorExit);
  }
  std::string json = kivreplay::stateJson();
  json += '\n';
  bool ok = std::fwrite(json.data(), 1, json.size(), f) == json.size();
  // Buffered data may fail to reach the disk only at fclose, so its result counts too. It stands
  // first in the condition so that the file is closed even after a short write.
  if (std::fclose(f) != 0 || !ok) {
    std::fprintf(stderr, "kivreplay: cannot write %s\n", path.c_str());
    std::exit(kOutputErrorExit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments a = parse(argc, argv);
  prepareDirectories(a);
  kivreplay::startHeadless();
  if (!a.replay.trace.empty()) kivreplay::startTrace(a.replay.trace, kivreplay::kTraceEvery);
  const kivreplay::ReplayResult r = kivreplay::replay(a.replay);
  kivreplay::finishTrace(kivreplay::runEndName(r.end));
  resources::deleteTempFile();
  if (!a.state.empty()) writeStateFile(a.state);
  std::printf(
      "{\"ticks\":%lld,\"score\":%d,\"lives\":%d,\"level\":%d,\"position\":%d,\"life_state\":%d,"
      "\"end\":\"%s\",\"hash\":\"%016" PRIx64 "\"",
      r.ticks, player::scoring.score, player::life.lives, levels::current.index,
      shell::session.coursePosition, player::lifeStateNumber(), kivreplay::runEndName(r.end),
      kivreplay::stateHash());
  // The JSON object is still open here, which lets the peaks join it before the closing brace.
  if (a.replay.peaks)
    std::printf(",\"peak_things\":%d,\"peak_particles\":%d", r.peaks.things, r.peaks.particles);
  std::printf("}\n");
  std::fflush(stdout);
  return 0;
}
