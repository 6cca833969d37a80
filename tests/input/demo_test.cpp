// Demo files: the header, recording and playback of control bytes, ending, the temporary file, descriptions, errors.
#include "input/demo.h"

#include <gtest/gtest.h>

#include <string>

#include "input/controls.h"
#include "player/loadout.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "support/test_env.h"

namespace {

using namespace input;

// The run flags the demo header carries go back to a plain game after every test.
struct Demo : ::testing::Test {
  void TearDown() override {
    // Ending comes first, because the end of a playback puts the earlier settings back and would
    // undo resets made before it.
    endDemo();
    demo.recording = Recording::none;
    demo.playing = 0;
    shell::session.scoreAttackFlag = 0;
    shell::session.bossRushFlag = 0;
    shell::session.course = 0;
    shell::session.coursePosition = 0;
    settings::defaultSettings();
  }
};

// The fields are set in the order in which the header stores them, so the header these values give
// can be read off from top to bottom.
void setExampleGame() {
  settings::defaultSettings();
  player::loadout.first = 2;
  player::loadout.second = 5;
  shell::session.coursePosition = 0;
  settings::options.skill = 4;
  settings::options.explosions = 2;
  shell::session.scoreAttackFlag = 1;
  settings::options.shipSpeed = 1;
  settings::options.gameMode = 3;
  shell::session.bossRushFlag = 0;
  shell::session.course = 1;
}

TEST_F(Demo, RecordingWritesTheHeaderAndOneByteADecodedTick) {
  testenv::WorkDir dir;
  setExampleGame();
  demo.recording = Recording::none;
  startDemoForNewGame();
  EXPECT_EQ(demo.recording, Recording::temporary);
  clearControls();
  // Up is 4 on purpose: one bit per control can only bring back 1, which shows that the game runs
  // on the decoded byte and so matches a later playback.
  controlState[control::up] = 4;
  controlState[control::fire] = 1;
  recordControls();
  EXPECT_EQ(controlState[control::up], 1) << "the recorder replays the byte it wrote";
  endDemo();
  // The header is the version 7, then loadout 2 and 5, the position as a character from '!' (33 +
  // 0), skill 4, explosions 2, score attack 1, ship speed 1, mode 3, boss rush 0 and course 1. The
  // byte 0x11 is Up and Fire.
  EXPECT_EQ(testenv::readText(kTemporaryDemoName), std::string("725!4211301") + "\x11");
}

TEST_F(Demo, PlaybackReplacesSettingsAndControlsUntilTheEndThenRestores) {
  testenv::WorkDir dir;
  testenv::writeText("a.dmo", std::string("7130621") + "0511" + "\x11\x80");
  setExampleGame();
  // 4 is neither the first nor the second weapon of either loadout, so getting it back at the end
  // shows that it was really saved.
  player::loadout.current = 4;
  std::snprintf(demo.playName, sizeof demo.playName, "a.dmo");
  // The request makes startDemoForNewGame play playName instead of starting a temporary recording.
  demo.playbackRequested = true;
  demo.recording = Recording::none;
  startDemoForNewGame();
  EXPECT_EQ(demo.recording, Recording::none);
  EXPECT_EQ(demo.playing, 1);
  EXPECT_EQ(player::loadout.first, 1);
  EXPECT_EQ(player::loadout.current, 1);
  EXPECT_EQ(shell::session.coursePosition, 15);  // '0' - 33
  EXPECT_EQ(settings::options.skill, 6);
  EXPECT_EQ(settings::options.gameMode, 5);
  EXPECT_EQ(shell::session.course, 1);
  ASSERT_TRUE(playBackControls());
  EXPECT_EQ(controlState[control::up], 1);
  EXPECT_EQ(controlState[control::fire], 1);
  // Each byte replaces the whole state: 0x80 sets Focus and drops Up.
  ASSERT_TRUE(playBackControls());
  EXPECT_EQ(controlState[control::focus], 1);
  EXPECT_EQ(controlState[control::up], 0);
  // The data held two bytes, so the third read finds none; it ends the playback and restores the
  // loadout, skill and position of the example game.
  EXPECT_FALSE(playBackControls());
  EXPECT_EQ(demo.playing, 0);
  EXPECT_EQ(player::loadout.first, 2);
  EXPECT_EQ(player::loadout.current, 4);
  EXPECT_EQ(settings::options.skill, 4);
  EXPECT_EQ(shell::session.coursePosition, 0);
}

TEST_F(Demo, PausingDiscardsTheTemporaryRecordingOnly) {
  testenv::WorkDir dir;
  setExampleGame();
  demo.recording = Recording::none;
  startDemoForNewGame();
  discardTemporaryRecording();
  EXPECT_EQ(demo.recording, Recording::none);
  EXPECT_FALSE(testenv::fileExists(kTemporaryDemoName));
  // A recording already marked as named is kept by startDemoForNewGame, and discarding leaves both
  // its state and its file alone.
  demo.recording = Recording::named;
  std::snprintf(demo.recordName, sizeof demo.recordName, "mine.dmo");
  startDemoForNewGame();
  discardTemporaryRecording();
  EXPECT_EQ(demo.recording, Recording::named);
  endDemo();
  EXPECT_TRUE(testenv::fileExists("mine.dmo"));
  demo.recording = Recording::none;
}

TEST_F(Demo, FileErrorsAreFatal) {
  testenv::WorkDir dir;
  EXPECT_EQ(testenv::expectExit([] { startDemoPlayback("none.dmo"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 33: Unable to access demo file\n\n");
  // The first character is the version; 6 instead of 7 is refused.
  testenv::writeText("old.dmo", "6000");
  EXPECT_EQ(testenv::expectExit([] { startDemoPlayback("old.dmo"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 34: Demo file version is incompatible; unable to play\n\n");
  EXPECT_EQ(testenv::expectExit([] { startDemoRecording("no/such/dir/x.dmo"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 14: Unable to create demo file\n\n");
}

TEST_F(Demo, DescriptionLines) {
  struct Case {
    const char* file;
    const char* text;
  } const cases[] = {
      {"725\"4211301", "Level A, Advanced, Massacre"},
      {"725!4201300", "Set 1, Advanced, Massacre"},
      {"725!3201301", "Set 2, Medium, Massacre"},
      {"725*6201510", "BOSS, Master, Chain"},  // position and course are ignored
      {"725)3210001", "Level EX1, Medium, Original"},
      {"725!3201302", ""},
      {"725!3221302", "Unknown!"},
      {"725!9210802", "Level 1, , "},
      {"6", "Incompatible demo version"},
  };
  testenv::WorkDir dir;
  // The 7th digit picks the form of the place: 1 names the level from the position ('"' is 34 - 33
  // = 1, Level A), 0 names the set from the last digit, and 2 gives "Unknown!". A 1 in the 10th
  // digit gives BOSS instead. Skill 9 and mode 8 have no name and leave their parts blank, while
  // set number 2 empties the whole line.
  for (const Case& c : cases) {
    testenv::writeText("d.dmo", c.file);
    char out[kDescriptionSize];
    demoDescription("d.dmo", out);
    EXPECT_STREQ(out, c.text) << c.file;
  }
  char out[kDescriptionSize];
  // Unlike startDemoPlayback, a missing file gives a text here and does not end the program.
  demoDescription("missing.dmo", out);
  EXPECT_STREQ(out, "Can't get file info");
}

}  // namespace
