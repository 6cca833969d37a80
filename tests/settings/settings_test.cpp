// kivopt.dat and kivext.dat: the byte-exact default file, short files, clamps, negative values, write
// failure.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_env.h"

namespace {

using namespace settings;

// Checks how the options and extras are written to and read from their files, by comparing whole
// file texts and by changing the globals between a save and a load. A field is four characters, a
// bracket and three digits, so field n starts at n * 4; the nine general options come first and
// the key bindings follow. A save goes through a temporary sibling file, which is why a failed one
// can leave the old file intact.
const std::string kDefaultFile =
    "[002[001[003[255[192[000[001[000[000[084[085[082[083[026[024[003[022[00/[00/[00/[00/[000[001[002[003";

TEST(SettingsFile, DefaultsWriteTheExampleFileAndItRoundTrips) {
  testenv::WorkDir dir;
  defaultSettings();
  saveSettings();
  EXPECT_EQ(testenv::readText(kSettingsFileName), kDefaultFile);
  EXPECT_FALSE(testenv::fileExists(testenv::temporarySibling(kSettingsFileName)));
  // Both values are moved off their defaults so that the load has something to restore.
  options.skill = 5;
  options.keyBindings[0] = 1;
  ASSERT_EQ(loadSettings(), kLoadedOk);
  EXPECT_EQ(options.skill, 3);
  EXPECT_EQ(options.keyBindings[0], 84);
  saveSettings();
  EXPECT_EQ(testenv::readText(kSettingsFileName), kDefaultFile);
}

TEST(SettingsFile, NineFieldsLoadAndKeepTheBindings) {
  testenv::WorkDir dir;
  defaultSettings();
  // 99 is not the default of this binding (26), so finding it afterwards shows that a short file
  // leaves the bindings alone and does not reset them.
  options.keyBindings[4] = 99;
  testenv::writeText(kSettingsFileName, "[004[003[005[100[050[003[002[003[006");
  ASSERT_EQ(loadSettings(), kLoadedOk);
  EXPECT_EQ(options.explosions, 4);
  EXPECT_EQ(options.controlMethod, 3);
  EXPECT_EQ(options.skill, 5);
  EXPECT_EQ(options.gameMode, 6);
  EXPECT_EQ(options.keyBindings[4], 99);
}

TEST(SettingsFile, SkillIsClampedAndNegativeValuesReadBack) {
  // The accepted range is 3 to 6: 9 comes down to 6, 0 goes up to 3 and 4 stays.
  struct Case {
    const char* skillField;
    int skill;
  } const cases[] = {{"[009", 6}, {"[000", 3}, {"[004", 4}};
  for (const Case& c : cases) {
    testenv::WorkDir dir;
    defaultSettings();
    std::string file = kDefaultFile;
    // Offset 8 is the third field, the skill.
    file.replace(8, 4, c.skillField);
    testenv::writeText(kSettingsFileName, file);
    loadSettings();
    EXPECT_EQ(options.skill, c.skill) << c.skillField;
  }
  testenv::WorkDir dir;
  defaultSettings();
  options.keyBindings[7] = -22;
  saveSettings();
  // Binding 7 is field 9 + 7 = 16. For -22 the tens and units are each -2, and '0' - 2 is '.',
  // which gives \"0..\".
  EXPECT_EQ(testenv::readText(kSettingsFileName).substr(16 * 4, 4), "[0..");
  options.keyBindings[7] = 0;
  loadSettings();
  EXPECT_EQ(options.keyBindings[7], -22);
  // The stored \"00/\" reads as -1, since '/' is the character just before '0'.
  EXPECT_EQ(options.joystickBindings[0], -1);
}

TEST(SettingsFile, MissingOrEmptyFilesChangeNothing) {
  testenv::WorkDir dir;
  defaultSettings();
  options.musicVolume = 7;
  EXPECT_EQ(loadSettings(), kNotLoaded);
  testenv::writeText(kSettingsFileName, "");
  EXPECT_EQ(loadSettings(), kNotLoaded);
  EXPECT_EQ(options.musicVolume, 7);
  defaultExtras();
  extras.showMusicInfo = 1;
  EXPECT_EQ(loadExtras(), kNotLoaded);
  EXPECT_EQ(extras.showMusicInfo, 1);
}

TEST(SettingsFile, AFewBytesLoadWithoutHarm) {
  testenv::WorkDir dir;
  defaultSettings();
  // Not even one whole field. That still counts as loaded, so the skill is held only to its range.
  testenv::writeText(kSettingsFileName, "[00");
  EXPECT_EQ(loadSettings(), kLoadedOk);
  EXPECT_GE(options.skill, kMinSkill);
  EXPECT_LE(options.skill, kMaxSkill);
  EXPECT_EQ(options.keyBindings[0], 84);
}

TEST(ExtrasFile, ShowScoreTagsClampsAndTheRestIsTakenAsStored) {
  testenv::WorkDir dir;
  testenv::writeText(kExtrasFileName, "[000[005[002");
  defaultExtras();
  ASSERT_EQ(loadExtras(), kLoadedOk);
  EXPECT_EQ(extras.simulateLag, 0);
  EXPECT_EQ(extras.showMusicInfo, 5);
  EXPECT_EQ(extras.showScoreTags, 1);
  defaultExtras();
  saveExtras();
  EXPECT_EQ(testenv::readText(kExtrasFileName), "[001[000[001");
}

TEST(SettingsFile, UnwritableFileIsError20AndKeepsTheOldFile) {
  testenv::WorkDir dir;
  testenv::writeText(kExtrasFileName, "[001[001[001");
  // A directory occupying the temporary name keeps the new file from being created.
  std::filesystem::create_directory(testenv::temporarySibling(kExtrasFileName));
  defaultExtras();
  EXPECT_EQ(testenv::expectExit([] { saveExtras(); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 20: Unable to save options\n\n");
  EXPECT_EQ(testenv::readText(kExtrasFileName), "[001[001[001");
}

// A full disk: the new file cannot be written whole, so the old one stays.
TEST(SettingsFile, AFullDiskIsError20AndKeepsTheOldFile) {
  // The extras file is 12 bytes, so 5 breaks off in the middle and 0 allows nothing.
  for (unsigned long room : {0ul, 5ul}) {
    testenv::WorkDir dir;
    testenv::writeText(kExtrasFileName, "[001[001[001");
    defaultExtras();
    int code;
    {
      // Ends with the block, so the limit no longer applies during the checks.
      testenv::WriteLimit full(room);
      code = testenv::expectExit([] { saveExtras(); });
    }
    EXPECT_EQ(code, 0) << room;
    EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 20: Unable to save options\n\n") << room;
    EXPECT_EQ(testenv::readText(kExtrasFileName), "[001[001[001") << room;
    EXPECT_FALSE(testenv::fileExists(testenv::temporarySibling(kExtrasFileName))) << room;
  }
}

}  // namespace
