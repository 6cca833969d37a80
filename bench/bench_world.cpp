// The benchmarks' headless world on the real content pack: its directory, the memory screen, the weave
// replay and the constructed worst case with its snapshot.
#include "bench_world.h"

#include <allegro.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/flow.h"
#include "input/demo.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "levels/timed_events.h"
#include "platform/display.h"
#include "player/lives.h"
#include "player/parameters.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "render/display.h"
#include "replay.h"
#include "resources/archive.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "skipped_tally.h"
#include "things/circles.h"
#include "things/particles.h"
#include "things/placement.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace kivbench {
namespace {

namespace fs = std::filesystem;

constexpr int kDemoEvery = 60;
// Free slots kept while heads with links are spawned: a rope or curve head
// needs its links' slots free above it.
constexpr int kLinkReserve = 256;
constexpr int kMaxFillRounds = 64;
// The level's script things take this many slots; their bullets fill the rest.
constexpr int kScriptThingSlots = 1024;
constexpr int kMaxVolleyRounds = 256;
constexpr int kMaxBurstRounds = 4096;
constexpr int kSettleTicks = 240;  // the ship has flown in and fires
constexpr int kFieldLeft = 20;
constexpr int kFieldSpan = 360;  // world x 20..379
constexpr int kFieldTop = 10;
constexpr int kFieldDepth = 220;                   // y 10..229, above the ship
constexpr int kShrapnelRows[] = {10, 11, 12, 13};  // level A's metal, sparks, big burst, smoke
constexpr int kSourceLayers = 4;

std::string startDir;
std::string workDir;
bool worstCaseStanding = false;  // the level and snapshot buildWorstCase left are still loaded

int memoryScreen(platform::DisplayDriver, int width, int height) {
  if (screen) destroy_bitmap(screen);
  screen = create_bitmap_ex(8, width, height);
  clear_to_color(screen, 0);
  return 0;
}

std::string packPath() {
  const char* given = std::getenv("KIV_PACK");
  return given && *given ? given : KIV_PACK_DEFAULT;
}

void enterWorkDir() {
  startDir = fs::current_path().string();
  char pattern[] = "/tmp/kivbench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("kivbench: mkdtemp");
    std::exit(1);
  }
  workDir = pattern;
  fs::create_symlink(fs::absolute(packPath()), workDir + "/kiv.dat");
  fs::current_path(workDir);
}

// A small deterministic generator for the scene's placement (the game's own generators stay untouched).
struct Lcg {
  uint32_t state;
  int next(int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(range));
  }
};

void holdKey(int code, bool down) { const_cast<char*>(key)[code] = down ? 1 : 0; }

void leaveAnyRun() {
  input::endDemo();
  input::demo.playing = 0;
  input::demo.recording = input::Recording::none;
  frontend::goTo(frontend::Screen::none);
}

// Level A as Select a level starts it, with the temporary recording the game keeps of every run.
void startLevelARun() {
  leaveAnyRun();
  worldChanged();
  input::demo.playbackRequested = false;
  shell::session.scoreAttackFlag = 1;
  shell::session.bossRushFlag = 0;
  shell::session.coursePosition = kLevelA;
  shell::newGameReset();
  player::life.neverDestroyed = true;
  shell::loadLevelAtCoursePosition();
  shell::resetTickCounters();
  holdKey(KEY_Z, true);
}

std::vector<int> spawnRecords() {
  std::vector<int> records;
  for (int n = levels::kFirstRunnableRecord; n < levels::kScriptRecords; ++n) {
    if (levels::levelScriptTable[n][scr::opcode] == op::spawn) records.push_back(n);
  }
  return records;
}

bool hasLinks(int n) {
  const int type = levels::levelScriptTable[n][scr::spawn::type];
  if (type < 1 || type >= resources::kMaxThingTypes) return false;
  const int32_t* def = resources::tables.thingTypes[type];
  return def[tdef::linkRow] != 0 || def[tdef::stageLinkRow] != 0;
}

int freeSlots() { return things::kMaxThings - things::kFirstAllocatableSlot - liveThings(); }

// Every spawn record of the level's script in turn until they hold their
// share of the table; heads with links only while their links still fit.
void spawnScriptThings() {
  const std::vector<int> records = spawnRecords();
  const int room = things::kMaxThings - kScriptThingSlots;
  for (int round = 0; round < kMaxFillRounds && freeSlots() > room; ++round) {
    for (int n : records) {
      if (freeSlots() <= room) break;
      if (hasLinks(n) && freeSlots() < room + kLinkReserve) continue;
      things::spawnFromScript(levels::levelScriptTable[n]);
    }
  }
}

bool shooter(int slot) {
  const things::Thing& t = things::things[slot];
  return things::isLive(slot) && t.type <= things::kHighestScriptType && t.def && t.def[tdef::bullet] == 0 &&
         t.firePattern >= things::kLowestShotRow && t.firePattern <= things::kHighestShotRow;
}

// The script's things fire their patterns at the ship, volley after volley,
// until the bullets have taken every slot a bullet may have (the reserve at the
// table's end stays free, as in play), or a round brings no new bullet.
void fireUntilFull() {
  for (int round = 0, before = -1; round < kMaxVolleyRounds; ++round) {
    const int live = liveThings();
    if (live == before) return;
    before = live;
    for (int slot = 0; slot < things::kMaxThings; ++slot) {
      if (things::findFreeSlotFrom(things::kFirstAllocatableSlot) < 0) return;
      if (shooter(slot)) things::firePattern(slot, things::things[slot].firePattern);
    }
  }
}

// Heads and single things spread over the field above the ship, so they fire
// at it and its shots meet them; links follow their heads.
void spreadOverField(Lcg& lcg) {
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    things::Thing& t = things::things[slot];
    if (!things::isLive(slot) || t.linkPrev != things::kNoSlot || t.type > things::kHighestScriptType)
      continue;
    t.x = static_cast<float>(kFieldLeft + lcg.next(kFieldSpan));
    t.y = static_cast<float>(kFieldTop + lcg.next(kFieldDepth));
  }
}

void fillParticles(Lcg& lcg) {
  for (int round = 0; round < kMaxBurstRounds && liveParticles() < things::kMaxParticles; ++round) {
    const int row = kShrapnelRows[round % (sizeof kShrapnelRows / sizeof kShrapnelRows[0])];
    things::burstShrapnel(kFieldLeft + lcg.next(kFieldSpan), kFieldTop + lcg.next(kFieldDepth), 0, row, 0);
  }
}

unsigned char* copyOf(const unsigned char* data, int bytes) {
  unsigned char* copy = static_cast<unsigned char*>(std::calloc(bytes + 1, 1));
  if (data) std::memcpy(copy, data, bytes);
  return copy;
}

// Layers 4..7 scroll copies of level A's four maps (their own heap copies, freed by the next load);
// their rows run no script, so the spawns stay the level's own.
void addCopiedLayers() {
  for (int k = kSourceLayers; k < levels::kMaxLayers; ++k) {
    const levels::Layer& source = levels::layers[k - kSourceLayers];
    levels::Layer& layer = levels::layers[k];
    layer = source;
    layer.tileMap = copyOf(source.tileMap, source.mapSize);
    layer.scriptBytes = copyOf(nullptr, source.allocatedRows);
    layer.horizontalDrift = source.horizontalDrift + 0.25f * static_cast<float>(k);
  }
}

// What a tick changes that the worst case must get back.
struct Snapshot {
  things::Thing things[things::kMaxThings];
  things::Particle particles[things::kMaxParticles];
  things::Circle circles[things::kMaxRings];
  levels::TimedEvent events[levels::kMaxTimedEvents];
  levels::Layer layers[levels::kMaxLayers];
  things::PlacementState placement;
  player::WeaponRecord weapons[player::kWeaponCount];
  int scanLimit, particleScanLimit, bossThing, levelTickCounter;
  int cursors[shell::kRandomCursorCount];
  float shipX, shipY, scrollSpeed;
  uint32_t logicTickCounter;
};

Snapshot& snapshot() {
  static Snapshot* s = new Snapshot;
  return *s;
}

template <typename T, size_t N>
void copyArray(T (&to)[N], const T (&from)[N]) {
  std::memcpy(to, from, sizeof to);
}

void saveSnapshot() {
  Snapshot& s = snapshot();
  copyArray(s.things, things::things);
  copyArray(s.particles, things::particles);
  copyArray(s.circles, things::circleTable);
  copyArray(s.events, levels::timedEvents);
  copyArray(s.layers, levels::layers);
  copyArray(s.weapons, player::loadout.weapons);
  copyArray(s.cursors, shell::randomTable.cursors);
  s.placement = things::placement;
  s.scanLimit = things::tableScan.thingLimit;
  s.particleScanLimit = things::tableScan.particleLimit;
  s.bossThing = things::bossThing;
  s.levelTickCounter = levels::progress.tickCounter;
  s.shipX = player::ship.x;
  s.shipY = player::ship.y;
  s.scrollSpeed = levels::scroll.speed;
  s.logicTickCounter = shell::clock.logicTickCounter;
}

}  // namespace

void startWorld() {
  enterWorkDir();
  platform::setGraphicsModeHook(memoryScreen);
  kivreplay::startHeadless();
}

void leaveWorld() {
  leaveAnyRun();
  holdKey(KEY_Z, false);
  resources::deleteTempFile();
  resources::closeArchive(resources::archives.main);
  fs::current_path(startDir);
  std::error_code ignored;
  fs::remove_all(workDir, ignored);
}

const char* weaveDemoPath() { return KIV_WEAVE_DEMO; }

void openScreen(int mode, int look) {
  settings::options.scalingEffect = look;
  render::setDisplayMode(render::FallbackPolicy::reportFailure, mode);
}

long long replayWeaveTo(long long tick) {
  leaveAnyRun();
  worldChanged();
  kivreplay::ReplayOptions options{};
  options.demo = weaveDemoPath();
  options.maxTicks = tick;
  options.every = kDemoEvery;
  options.invulnerable = true;
  return kivreplay::replay(options).ticks;
}

void replayTick() {
  shell::clock.pendingTicks = 1;
  shell::processLogicTick();
}

long long busiestWeaveTick() {
  static long long busiest = -1;
  if (busiest >= 0) return busiest;
  replayWeaveTo(0);
  int most = -1;
  for (long long tick = 0; input::demo.playing && !frontend::leaving(); ++tick) {
    const int live = liveThings();
    if (live > most) most = live, busiest = tick;
    replayTick();
  }
  return busiest;
}

void buildWorstCase() {
  startLevelARun();
  for (int t = 0; t < kSettleTicks; ++t) gameTick();
  Lcg lcg{1};
  spawnScriptThings();
  spreadOverField(lcg);
  fireUntilFull();
  fillParticles(lcg);
  addCopiedLayers();
  shell::loopFlags.drawOrderDirty = 1;
  saveSnapshot();
  worstCaseStanding = true;
}

void useWorstCase() {
  if (!worstCaseStanding) buildWorstCase();
  restoreWorstCase();
}

void worldChanged() { worstCaseStanding = false; }

void restoreWorstCase() {
  const Snapshot& s = snapshot();
  copyArray(things::things, s.things);
  copyArray(things::particles, s.particles);
  copyArray(things::circleTable, s.circles);
  copyArray(levels::timedEvents, s.events);
  copyArray(levels::layers, s.layers);
  copyArray(player::loadout.weapons, s.weapons);
  copyArray(shell::randomTable.cursors, s.cursors);
  things::placement = s.placement;
  things::tableScan.thingLimit = s.scanLimit;
  things::tableScan.thingLiveBound =
      things::kMaxThings - 1;  // the tables were copied in: nothing is known of them
  things::tableScan.particleLiveBound = things::kMaxParticles - 1;
  things::tableScan.particleLimit = s.particleScanLimit;
  things::bossThing = s.bossThing;
  levels::progress.tickCounter = s.levelTickCounter;
  player::ship.x = s.shipX;
  player::ship.y = s.shipY;
  levels::scroll.speed = s.scrollSpeed;
  shell::clock.logicTickCounter = s.logicTickCounter;
  shell::loopFlags.drawOrderDirty = 1;
}

void gameTick() {
  shell::clock.pendingTicks = 1;
  shell::processLogicTick();
}

int liveThings() {
  int n = 0;
  for (int slot = 0; slot < things::kMaxThings; ++slot) n += things::isLive(slot) ? 1 : 0;
  return n;
}

int liveBullets() {
  int n = 0;
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    const things::Thing& t = things::things[slot];
    n += things::isLive(slot) && t.def && t.def[tdef::bullet] != 0 ? 1 : 0;
  }
  return n;
}

int liveParticles() {
  int n = 0;
  for (const things::Particle& p : things::particles) n += p.shape != things::kFreeParticle ? 1 : 0;
  return n;
}

}  // namespace kivbench
