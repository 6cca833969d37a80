// Fuzzes play with damaged tables: the built pack with one table overlaid or swapped, then a fuzzed demo
// played through a level for a few hundred ticks, every eighth frame drawn.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/stage_tally.h"
#include "fuzz_support.h"
#include "input/demo.h"
#include "player/lives.h"
#include "render/frame.h"
#include "resources/archive.h"
#include "resources/definitions.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/startup.h"
#include "shell/timing.h"
#include "things/draw_order.h"

namespace {

// The input: a table choice (the high bit: start from another table's text),
// the source table, a 24-bit position and a length, that many bytes written
// over the table's text at the position, then the demo's header choices and
// its control bytes.
constexpr int kTableChoice = 0;
constexpr int kSourceChoice = 1;
constexpr int kPositionBytes = 3;
constexpr int kPrefixSize = 6;  // choice, source, position, overlay length
constexpr int kSwapBit = 0x80;
constexpr int kHeaderChoices = 10;
constexpr int kMaxTicks = 300;
constexpr int kDrawEvery = 8;
constexpr char kDefsArchive[] = "defs.dat";
constexpr char kDemoName[] = "fuzz.dmo";
constexpr int kDemoVersion = '7';
constexpr int kPositionCharacterBase = 33;

// The entries the definition loader reads, by bare name.
const char* const kTables[] = {"main.act", "tdef.def", "tact.def",  "shot.def",   "move.def", "circle.def",
                               "exp.def",  "link.def", "shrap.def", "tracks.dat", "play.act", "play.def"};
constexpr int kTableCount = sizeof kTables / sizeof kTables[0];
// Each demo header field's range, so the demo starts a game that plays.
constexpr int kHeaderRanges[kHeaderChoices] = {6, 6, 4, 4, 6, 2, 3, 7, 2, 2};
constexpr int kSkillBase = 3;
constexpr int kSkillField = 3;
constexpr int kPositionField = 2;

std::vector<std::string> packTexts;
resources::Archive pack;  // the built pack, kept aside while defs.dat is the main archive
bool ready = false;

std::string readEntry(const char* name) {
  std::string text;
  FILE* f = resources::openTextEntry(name, "rb");
  for (int c; f && (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  if (f) std::fclose(f);
  return text;
}

// The whole headless start over the built pack, once and again after a fatal report tore it down.
void startGame() {
  resources::openArchive(resources::archives.main, KIV_FUZZ_PACK, true);
  shell::initialiseGameData();
  packTexts.clear();
  for (const char* name : kTables) packTexts.push_back(readEntry(name));
  ready = true;
}

std::string damagedTable(const uint8_t* data, size_t size, size_t& used) {
  int choice = data[kTableChoice];
  int table = (choice & ~kSwapBit) % kTableCount;
  std::string text = packTexts[(choice & kSwapBit) ? data[kSourceChoice] % kTableCount : table];
  size_t position = 0;
  for (int i = 0; i < kPositionBytes; ++i) position = position << 8 | data[kSourceChoice + 1 + i];
  size_t length = std::min<size_t>(data[kPrefixSize - 1], size - kPrefixSize);
  position = text.empty() ? 0 : position % (text.size() + 1);
  text.resize(std::max(text.size(), position + length));
  std::memcpy(&text[position], data + kPrefixSize, length);
  used = kPrefixSize + length;
  return text;
}

// The definition tables read from an archive of the pack's tables with one damaged.
void loadDamagedTables(int table, const std::string& text) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < kTableCount; ++i) entries.emplace_back(kTables[i], i == table ? text : packTexts[i]);
  fuzzsupport::writeArchive(kDefsArchive, entries);
  pack = resources::archives.main;
  resources::archives.main.file = nullptr;
  resources::archives.main.present = false;
  resources::openArchive(resources::archives.main, kDefsArchive, true);
  resources::loadDefinitionTables();
  resources::closeArchive(resources::archives.main);
  resources::archives.main = pack;
  pack.file = nullptr;
}

void writeDemo(const uint8_t* data, size_t size) {
  std::string demo(1, static_cast<char>(kDemoVersion));
  for (int i = 0; i < kHeaderChoices; ++i) {
    int value = i < static_cast<int>(size) ? data[i] % kHeaderRanges[i] : 0;
    if (i == kSkillField) value += kSkillBase;
    demo += static_cast<char>(value + (i == kPositionField ? kPositionCharacterBase : '0'));
  }
  if (size > kHeaderChoices)
    demo.append(reinterpret_cast<const char*>(data + kHeaderChoices), size - kHeaderChoices);
  fuzzsupport::writeFile(kDemoName, demo);
}

void play(bool invulnerable) {
  input::demo.recording = input::Recording::none;
  input::demo.playbackRequested = true;
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "%s", kDemoName);
  frontend::progress.extraStagePlayedFlag = 0;
  frontend::goTo(frontend::Screen::none);
  shell::newGameReset();
  player::life.neverDestroyed = invulnerable;
  shell::loadLevelAtCoursePosition();
  for (int tick = 1; tick <= kMaxTicks; ++tick) {
    if (player::life.state == player::LifeState::gameOver) break;
    shell::clock.pendingTicks = 1;
    shell::processLogicTick();
    if (!input::demo.playing || frontend::leaving()) break;
    if (tick % kDrawEvery != 0) continue;
    if (shell::loopFlags.drawOrderDirty) {
      things::rebuildDrawOrder();
      shell::loopFlags.drawOrderDirty = 0;
    }
    render::drawGameFrame();
  }
}

// A fatal report shut the game down: the archives are closed, the data released.
void afterFatal() {
  if (pack.file) resources::closeArchive(pack);
  ready = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < static_cast<size_t>(kPrefixSize)) return 0;
  fuzzsupport::start();
  if (!ready && !fuzzsupport::guarded(startGame)) __builtin_trap();  // the built pack must load
  size_t used = 0;
  std::string text = damagedTable(data, size, used);
  int table = (data[kTableChoice] & ~kSwapBit) % kTableCount;
  bool invulnerable = (data[kSourceChoice] & 1) != 0;
  bool played = fuzzsupport::guarded([&] {
    loadDamagedTables(table, text);
    writeDemo(data + used, size - used);
    play(invulnerable);
  });
  input::endDemo();
  if (!played) afterFatal();
  fuzzsupport::takeLastMessage();
  return 0;
}
