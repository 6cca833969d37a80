// Shared pieces of the front-end tests: a headless menu scene with scripted keys, mouse and recorded sounds,
// and a driver thread that plays the timer and a player's key presses for the blocking screens.
#pragma once

#include <allegro.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <vector>

#include "audio/sample_slots.h"
#include "audio/samples.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "input/controls.h"
#include "input/demo.h"
#include "render/display.h"
#include "render/render_fixture.h"
#include "resources/archive.h"
#include "resources/sound_catalogue.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "support/test_env.h"

namespace menutest {

inline std::vector<int>& playedSounds() {
  static std::vector<int> played;
  return played;
}

inline int recordSound(const SAMPLE* sample, int, int, int, int) {
  for (int slot : {audio::slot::move, audio::slot::confirm}) {
    if (resources::samples.slots[slot] == sample) playedSounds().push_back(slot);
  }
  return 0;
}

inline void clearKeys() { std::memset(const_cast<char*>(key), 0, KEY_MAX); }
inline void hold(int code) { const_cast<char*>(key)[code] = 1; }
inline void release(int code) { const_cast<char*>(key)[code] = 0; }

// A working directory, the fake display, the play-field bitmaps, default
// settings, no keys, the mouse at the origin and the two menu sounds
// recorded instead of played.
class MenuScene {
 public:
  testenv::WorkDir dir;
  rendertest::FakeDisplay display;

  MenuScene() {
    clearKeys();
    mouse_x = mouse_y = mouse_b = 0;
    shell::session.course = shell::kSet1;
    shell::session.scoreAttackFlag = shell::session.bossRushFlag = shell::session.coursePosition = 0;
    shell::loopFlags.quitRequested = 0;
    shell::clock.pendingTicks = 0;
    render::displayState.fieldOffsetX = render::displayState.fieldOffsetY = 0;
    input::clearControls();
    input::demo.recording = input::Recording::none;
    input::demo.playing = 0;
    input::demo.playbackRequested = false;
    for (int slot : {audio::slot::move, audio::slot::confirm})
      resources::samples.slots[slot] = create_sample(8, 0, 1000, 4);
    playedSounds().clear();
    audio::setSamplePlayer(recordSound);
    frontend::goTo(frontend::Screen::none);
  }
  ~MenuScene() {
    audio::setSamplePlayer(nullptr);
    for (int slot : {audio::slot::move, audio::slot::confirm}) {
      destroy_sample(resources::samples.slots[slot]);
      resources::samples.slots[slot] = nullptr;
    }
    clearKeys();
    mouse_b = 0;
    frontend::goTo(frontend::Screen::none);
    // The kind of run is read by other subsystems' tests: leave none behind.
    shell::session.scoreAttackFlag = shell::session.bossRushFlag = shell::session.coursePosition = 0;
  }

  // The pointer where the player put the mouse, in play-field coordinates.
  static void pointAt(int x, int y) {
    mouse_x = render::displayState.fieldOffsetX + x - frontend::kPointerHotSpot;
    mouse_y = render::displayState.fieldOffsetY + y - frontend::kPointerHotSpot;
  }
  static void click() { mouse_b = 1; }
  static frontend::Screen next() { return frontend::requestedScreen(); }
  // kiv.dat with the images the blocking screens load.
  static void writeImageArchive() {
    RGB palette[256];
    rendertest::greyPalette(palette);
    testenv::writeArchive("kiv.dat", {{"kivfonthi.png", rendertest::pngWith(608, 16, palette)},
                                      {"menu01c.png", rendertest::pngWith(57, 285, palette)},
                                      {"sidebar_menu1.png", rendertest::pngWith(60, 300, palette)}});
    resources::openMainArchive();
  }
  static int lastSound() { return playedSounds().empty() ? -1 : playedSounds().back(); }
};

// Plays the timer (a pending tick every millisecond) and presses and
// releases the keys in order, each for a few milliseconds, over and over
// until stopped.
// The blocking screens (initials entry, closing wipe) run in the test's own
// thread meanwhile.
class Player {
 public:
  explicit Player(std::vector<int> presses) : presses_(std::move(presses)) {
    thread_ = std::thread([this] { run(); });
  }
  ~Player() {
    stop_ = true;
    thread_.join();
    clearKeys();
  }

 private:
  void run() {
    using namespace std::chrono_literals;
    size_t next = 0;
    int phase = 0;
    while (!stop_) {
      std::this_thread::sleep_for(1ms);
      shell::clock.pendingTicks = shell::clock.pendingTicks + 1;
      if (presses_.empty() || ++phase < kPhaseTicks) continue;
      phase = 0;
      if (key[presses_[next]]) {
        release(presses_[next]);
        next = (next + 1) % presses_.size();
      } else {
        hold(presses_[next]);
      }
    }
  }
  static constexpr int kPhaseTicks = 15;
  std::vector<int> presses_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace menutest
