// kivloop: plays a demo through the game's own screens and game loop (headless, every frame drawn and
// presented into a memory screen as the window shows it), or records one by pressing the bound keys, and
// writes the agreement trace that kivreplay --trace writes too.
#include <allegro.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/flow.h"
#include "frontend/runs.h"
#include "input/demo.h"
#include "levels/level_loader.h"
#include "platform/display.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "render/display.h"
#include "replay.h"
#include "settings/settings.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "trace.h"

namespace {

constexpr int kBadArgumentExit = 2;
constexpr int kDemoHeaderSize = 1 + input::kDemoHeaderFields;
constexpr char kUsage[] =
    "usage: kivloop --dir DIR --trace FILE [--batch N[,N...]] [--invulnerable] [--before DEMO]... (--play "
    "DEMO | "
    "--record OUT CONTROLS), absolute paths\n";

struct Arguments {
  std::string dir, trace, play, record, controls;
  std::vector<std::string> before;
  std::vector<int> batch;
  bool invulnerable;
};

[[noreturn]] void usage() {
  std::fputs(kUsage, stderr);
  std::exit(kBadArgumentExit);
}

std::vector<int> batchPattern(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const int n = std::atoi(item.c_str());
    if (n < 1) usage();
    out.push_back(n);
  }
  if (out.empty()) usage();
  return out;
}

Arguments parse(int argc, char** argv) {
  Arguments a{};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      a.dir = argv[++i];
    } else if (arg == "--trace" && hasValue) {
      a.trace = argv[++i];
    } else if (arg == "--batch" && hasValue) {
      a.batch = batchPattern(argv[++i]);
    } else if (arg == "--before" && hasValue) {
      a.before.push_back(argv[++i]);
    } else if (arg == "--invulnerable") {
      a.invulnerable = true;
    } else if (arg == "--play" && hasValue) {
      a.play = argv[++i];
    } else if (arg == "--record" && i + 2 < argc) {
      a.record = argv[++i];
      a.controls = argv[++i];
    } else {
      usage();
    }
  }
  if (a.dir.empty() || a.trace.empty() || a.play.empty() == a.record.empty()) usage();
  return a;
}

// --- The slow machine: the ticks of each pass of the game loop, cycled.

std::vector<int> batches;
size_t nextBatch = 0;

int batchOfTicks() { return batches[nextBatch++ % batches.size()]; }

// --- The window: a memory screen of the mode's size, so that presenting does all it does on screen.

int memoryScreen(platform::DisplayDriver, int width, int height) {
  if (screen) destroy_bitmap(screen);
  screen = create_bitmap_ex(8, width, height);
  clear_to_color(screen, 0);
  return 0;
}

void openWindow() {
  platform::setGraphicsModeHook(memoryScreen);
  render::setDisplayMode(render::FallbackPolicy::fallBack, settings::options.screenMode);
}

// The screens a run goes through; any other one ends it (the title, the high scores, the way back).
bool inTheRun(frontend::Screen next) {
  return next == frontend::Screen::game || next == frontend::Screen::stageTally;
}

// --- Recording: the controls file's header sets the run up, its bytes are the keys held tick by tick.

std::string controls;
size_t nextControl = kDemoHeaderSize;

void holdKeys(int byte) {
  for (int i = 0; i < settings::kControlCount; ++i) {
    const int code = settings::options.keyBindings[i];
    if (code > 0 && code < KEY_MAX) const_cast<char*>(key)[code] = static_cast<char>((byte >> i) & 1);
  }
}

// After each tick: the next tick's keys, or the end of the recording when the controls run out.
void pressNextKeys() {
  if (nextControl < controls.size()) {
    holdKeys(static_cast<unsigned char>(controls[nextControl++]));
    return;
  }
  holdKeys(0);
  input::endDemo();
  input::demo.recording = input::Recording::none;
  frontend::goTo(frontend::Screen::returnToFrontEnd);
}

std::string readFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) usage();
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  std::fclose(f);
  return data;
}

int headerDigit(int field) { return controls[1 + field] - '0'; }

// The settings the set-up screens would leave, taken from the controls file's header.
frontend::Run setUpFromHeader() {
  player::loadout.first = headerDigit(0);
  player::loadout.second = headerDigit(1);
  shell::session.coursePosition = controls[3] - input::kPositionCharacterBase;
  settings::options.skill = headerDigit(3);
  settings::options.explosions = headerDigit(4);
  shell::session.scoreAttackFlag = headerDigit(5);
  settings::options.shipSpeed = headerDigit(6);
  settings::options.gameMode = headerDigit(7);
  shell::session.bossRushFlag = headerDigit(8);
  shell::session.course = headerDigit(9);
  if (shell::session.bossRushFlag) return frontend::Run::bossRun;
  return shell::session.scoreAttackFlag ? frontend::Run::levelRun : frontend::Run::normalGame;
}

void record(const Arguments& a) {
  controls = readFile(a.controls);
  if (controls.size() <= static_cast<size_t>(kDemoHeaderSize)) usage();
  const frontend::Run run = setUpFromHeader();
  input::demo.recording = input::Recording::named;
  std::snprintf(input::demo.recordName, sizeof input::demo.recordName, "%s", a.record.c_str());
  frontend::chooseRun(run, shell::session.coursePosition);
  levels::loadLevel(frontend::beginChosenRun());
  holdKeys(static_cast<unsigned char>(controls[nextControl++]));
  kivreplay::startTrace(a.trace, kivreplay::kTraceEvery, pressNextKeys);
  frontend::runScreens(frontend::Screen::game, inTheRun);
}

bool beforeTheTitle(frontend::Screen next) { return next != frontend::Screen::title; }

// A demo watched before, as a player watches one after another: played, then the way back to the front end
// up to the title screen, in the same process; untraced.
void watchBefore(const std::string& demo) {
  input::demo.playbackRequested = true;
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "%s", demo.c_str());
  const frontend::Screen after = frontend::runScreens(frontend::Screen::playDemo, inTheRun);
  frontend::runScreens(after, beforeTheTitle);
}

void play(const Arguments& a) {
  input::demo.playbackRequested = true;
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "%s", a.play.c_str());
  kivreplay::startTrace(a.trace, kivreplay::kTraceEvery);
  frontend::runScreens(frontend::Screen::playDemo, inTheRun);
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments a = parse(argc, argv);
  batches = a.batch.empty() ? std::vector<int>{1} : a.batch;
  shell::setHeadlessBatch(batchOfTicks);
  // The game plays in its working folder; the paths given are absolute.
  if (chdir(a.dir.c_str()) != 0) usage();
  kivreplay::startHeadless();
  openWindow();
  // As kivreplay --invulnerable: the ship takes its hits but is never destroyed.
  player::life.neverDestroyed = a.invulnerable;
  for (const std::string& demo : a.before) watchBefore(demo);
  if (a.play.empty()) {
    record(a);
  } else {
    play(a);
  }
  kivreplay::finishTrace("game-loop");
  return 0;
}
END_OF_MAIN()
