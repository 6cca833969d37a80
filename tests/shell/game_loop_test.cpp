// System keys: pause, unpause, Esc with and without demos, R, Y, the level-end fly-out, the end of a playback.
#include "shell/game_loop.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/flow.h"
#include "input/controls.h"
#include "input/demo.h"
#include "player/lives.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "support/test_env.h"

namespace {

using frontend::Screen;

// Drives shell::systemKeys one tick at a time by writing straight into Allegro's key array, then
// reads the result from the shared state: the pause flag, the pending ticks, the demo, the lives
// and the requested screen. All of that is global and outlives a test, so SetUp puts it into a
// known state and TearDown ends any demo and clears the screen request.
class SystemKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    releaseAll();
    settings::defaultSettings();
    shell::loopFlags.pausedFlag = 0;
    shell::session.scoreAttackFlag = 0;
    shell::session.bossRushFlag = 0;
    player::life.state = player::LifeState::alive;
    input::demo.recording = input::Recording::none;
    input::demo.playing = 0;
    frontend::goTo(Screen::none);
  }
  void TearDown() override {
    releaseAll();
    // Done while the working directory still exists, since dir is destroyed only after TearDown.
    input::endDemo();
    input::demo.recording = input::Recording::none;
    frontend::goTo(Screen::none);
  }
  // Allegro declares the array volatile, which memset does not accept, hence the cast.
  static void releaseAll() { std::memset(const_cast<char*>(key), 0, KEY_MAX); }
  // One tick with the key held, then released.
  static void press(int code) {
    const_cast<char*>(key)[code] = 1;
    shell::systemKeys();
    const_cast<char*>(key)[code] = 0;
  }
  testenv::WorkDir dir;
};

TEST_F(SystemKeys, PTogglesThePauseAndUnpausingDiscardsTicks) {
  press(KEY_P);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 1);
  // Ticks that piled up during the pause are thrown away, so the game does not rush to catch up on
  // them.
  shell::clock.pendingTicks = 5;
  press(KEY_P);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
  EXPECT_EQ(shell::clock.pendingTicks, 0);
  player::life.state = player::LifeState::endOfGameWait;  // the continue prompt ignores P
  press(KEY_P);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
}

TEST_F(SystemKeys, EscPausesAndDiscardsTheTemporaryRecording) {
  // With no recording requested, a new game records into the temporary demo file.
  input::startDemoForNewGame();
  ASSERT_TRUE(testenv::fileExists(input::kTemporaryDemoName));
  press(KEY_ESC);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 1);
  EXPECT_FALSE(frontend::leaving());
  EXPECT_FALSE(testenv::fileExists(input::kTemporaryDemoName));
  EXPECT_EQ(input::demo.recording, input::Recording::none);
  press(KEY_N);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
}

TEST_F(SystemKeys, EscDuringANamedRecordingLeavesWithoutPausing) {
  // The mode and the name must be set before the demo starts, as that call creates the file.
  input::demo.recording = input::Recording::named;
  std::snprintf(input::demo.recordName, sizeof input::demo.recordName, "mine.dmo");
  input::startDemoForNewGame();
  // Set to 2 so that the 0 below can only come from Esc.
  player::life.lives = 2;
  press(KEY_ESC);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
  EXPECT_EQ(player::life.lives, 0);
  EXPECT_EQ(frontend::requestedScreen(), Screen::returnToFrontEnd);
  EXPECT_TRUE(testenv::fileExists("mine.dmo"));
}

TEST_F(SystemKeys, RRestartsOnlyAPausedSingleLevelRunWithoutDemos) {
  // The first row meets every condition and restarts; each of the others changes a single one of
  // them, so a failure points to the condition that was ignored.
  struct Case {
    int paused, scoreAttack, bossRush;
    input::Recording recording;
    bool restarts;
  } const cases[] = {
      {1, 1, 0, input::Recording::none, true},
      {0, 1, 0, input::Recording::none, false},
      {1, 0, 0, input::Recording::none, false},
      {1, 1, 1, input::Recording::none, false},
      {1, 1, 0, input::Recording::temporary, false},
  };
  for (const Case& c : cases) {
    // Clears the restart requested by the row before, which would otherwise count for this one.
    frontend::goTo(Screen::none);
    shell::loopFlags.pausedFlag = c.paused;
    shell::session.scoreAttackFlag = c.scoreAttack;
    shell::session.bossRushFlag = c.bossRush;
    input::demo.recording = c.recording;
    press(KEY_R);
    EXPECT_EQ(frontend::requestedScreen() == Screen::restartLevel, c.restarts)
        << c.paused << c.scoreAttack << c.bossRush << static_cast<int>(c.recording);
  }
}

TEST_F(SystemKeys, YWhilePausedGoesBackToTheFrontEnd) {
  press(KEY_Y);
  EXPECT_FALSE(frontend::leaving());
  shell::loopFlags.pausedFlag = 1;
  press(KEY_Y);
  EXPECT_EQ(frontend::requestedScreen(), Screen::returnToFrontEnd);
}

TEST_F(SystemKeys, PlaybackReplacesControlsAndItsEndLeaves) {
  // The header is followed by a single input byte, 0x01 for up, so the playback lasts one tick.
  testenv::writeText("p.dmo", std::string("70100100000") + "\x01");
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "p.dmo");
  input::demo.playbackRequested = true;
  input::startDemoForNewGame();
  // Down is really held, to show that the keyboard does not reach the controls during playback.
  const_cast<char*>(key)[KEY_DOWN] = 1;
  shell::systemKeys();
  EXPECT_EQ(input::controlState[input::control::up], 1);
  EXPECT_EQ(input::controlState[input::control::down], 0);
  // No input is left for this second tick, so the playback ends and the game leaves for the front
  // end.
  shell::systemKeys();
  EXPECT_EQ(frontend::requestedScreen(), Screen::returnToFrontEnd);
  EXPECT_EQ(input::demo.playing, 0);
}

}  // namespace
