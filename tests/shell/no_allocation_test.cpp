// No logic tick allocates: level A of the built kiv.dat played through the game loop's own tick, in every
// game mode the menus offer, with each heap allocation of the process counted (C++ and C alike).
#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <new>
#include <string>

#include "frontend/flow.h"
#include "input/controls.h"
#include "input/demo.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "player/lives.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/sprites.h"
#include "resources/system_images.h"
#include "settings/settings.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/timing.h"
#include "support/test_env.h"
#include "things/thing.h"

// The sanitizers bring allocators of their own: the count runs in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
#define KIV_COUNTS_ALLOCATIONS 0
#else
#define KIV_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

[[maybe_unused]] void noteAllocation() {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#if KIV_COUNTS_ALLOCATIONS
// The C allocator of every library in the process (Allegro, DUMB, libpng, the C library itself) is this
// one; it forwards to the C library's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
  noteAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  noteAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
  noteAllocation();
  return __libc_realloc(block, size);
}
void free(void* block) noexcept { __libc_free(block); }
}

// C++ allocations count once, here, and take their memory from the C library directly.
void* operator new(std::size_t size) {
  noteAllocation();
  if (void* block = __libc_malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { __libc_free(block); }
void operator delete[](void* block) noexcept { __libc_free(block); }
void operator delete(void* block, std::size_t) noexcept { __libc_free(block); }
void operator delete[](void* block, std::size_t) noexcept { __libc_free(block); }
#endif

namespace {

const std::string kPackPath = std::string(KIV_BUILD_DIR) + "/kiv.dat";
constexpr int kLevelA = 0;
constexpr int kWarmUpTicks = 300;
constexpr int kMostCountedTicks = 20000;  // level A runs about 18000 ticks
constexpr int kSweepTicks = 100;          // the ship weaves left and right across the field
constexpr int kFewestCountedTicks = 3000;

void holdKey(int code, bool down) { const_cast<char*>(key)[code] = down ? 1 : 0; }

void weave(int tick) {
  const bool left = tick / kSweepTicks % 2 == 0;
  holdKey(settings::options.keyBindings[input::control::left], left);
  holdKey(settings::options.keyBindings[input::control::right], !left);
}

bool runEnded() { return frontend::leaving(); }

// One tick as the game loop runs it; false once the run has handed over to another screen.
bool tick(int n) {
  weave(n);
  shell::clock.pendingTicks = 1;
  shell::processLogicTick();
  return !runEnded();
}

class NoAllocation : public ::testing::TestWithParam<GameMode> {
 protected:
  void SetUp() override {
    if (!KIV_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are counted in the build without sanitizers";
    ASSERT_TRUE(testenv::fileExists(kPackPath)) << "build the content target first: " << kPackPath;
    settings::defaultSettings();
    setCurrentMode(GetParam());
    settings::options.musicVolume = 0;
    frontend::goTo(frontend::Screen::none);
    resources::openArchive(resources::archives.main, kPackPath.c_str(), true);
    resources::emptySpriteCatalogue();
    resources::loadSpriteCatalogue("data/sprite.dat", 0);
    resources::sprites.globalCount = resources::countSprites();
    resources::loadShipAndSystemImages();
    resources::loadDefinitionTables();
    ASSERT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
    startLevelA();
  }
  void TearDown() override {
    counting = false;
    for (int code : {static_cast<int>(KEY_Z), settings::options.keyBindings[input::control::left],
                     settings::options.keyBindings[input::control::right]})
      holdKey(code, false);
    player::life.neverDestroyed = false;
    input::discardTemporaryRecording();
    input::demo.recording = input::Recording::none;
    shell::session.scoreAttackFlag = 0;
    frontend::goTo(frontend::Screen::none);
    things::freeAllThings();
    levels::releaseLayerMaps();
    resources::releaseSystemImages();
    resources::releaseCatalogues();
  }

  // Level A as Select a level starts it, the ship firing and never destroyed.
  static void startLevelA() {
    input::demo.playbackRequested = false;
    input::demo.recording = input::Recording::none;
    shell::session.scoreAttackFlag = 1;
    shell::session.bossRushFlag = 0;
    shell::session.coursePosition = kLevelA;
    shell::newGameReset();
    player::life.neverDestroyed = true;
    shell::loadLevelAtCoursePosition();
    holdKey(KEY_Z, true);
  }

  testenv::WorkDir dir;
};

TEST_P(NoAllocation, LevelATicksAllocateNothingAfterTheWarmUp) {
  for (int n = 0; n < kWarmUpTicks; ++n) ASSERT_TRUE(tick(n));
  allocations = 0;
  counting = true;
  int counted = 0;
  while (counted < kMostCountedTicks && tick(kWarmUpTicks + counted)) ++counted;
  counting = false;
  EXPECT_EQ(allocations.load(), 0) << "allocations in " << counted << " ticks";
  EXPECT_GE(counted, kFewestCountedTicks) << "the run ended early: " << testenv::lastMessage();
  EXPECT_TRUE(testenv::messages().empty()) << testenv::lastMessage();
}

std::string modeName(const ::testing::TestParamInfo<GameMode>& info) {
  switch (info.param) {
    case GameMode::original:
      return "Original";
    case GameMode::massacre:
      return "Massacre";
    case GameMode::absorb:
      return "Absorb";
    case GameMode::chain:
      return "Chain";
    case GameMode::death:
      return "Death";
    case GameMode::sludge:
    case GameMode::maniac:
      break;
  }
  return "Unoffered";
}

INSTANTIATE_TEST_SUITE_P(MenuModes, NoAllocation,
                         ::testing::Values(GameMode::original, GameMode::massacre, GameMode::absorb,
                                           GameMode::chain, GameMode::death),
                         modeName);

}  // namespace
