// The file-name entry: the characters a name takes, Backspace, Esc and Enter, the ".dmo" rule and the slots;
// keeping or discarding a recorded run.
#include "frontend/name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "menu_fixture.h"

namespace {

using frontend::nameEntry;
using frontend::nameEntryKey;
using frontend::NameKey;
using frontend::NameKind;
using menutest::hold;

// Every test starts from an empty name, slot 1 and the save kind, since nameEntry is a global that
// would otherwise keep what the last test typed. slotExists is not reset here, so a test that
// depends on it must set its own entry.
class NameEntry : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    nameEntry.name[0] = '\0';
    nameEntry.slot = 1;
    nameEntry.kind = NameKind::save;
  }
  // Keys are passed in the form of Allegro's readkey(), with the character in the low byte and the
  // scan code above it. This helper leaves the scan code at zero.
  static NameKey typed(char c) { return nameEntryKey(c); }
  // The character byte stays zero here, so the key can only be recognised by its scan code.
  static NameKey pressed(int scanCode) { return nameEntryKey(scanCode << 8); }
};

TEST_F(NameEntry, AcceptsTheCharactersFromExclamationMarkToLowerCaseZ) {
  // 33 to 122 is 90 codes; without the two slashes, which separate directories in a path, 88
  // remain.
  for (int c = 0; c < 256; ++c) {
    const bool expected = c >= 33 && c <= 122 && c != '/' && c != '\\';
    EXPECT_EQ(frontend::acceptedNameCharacter(c), expected) << c;
  }
  // Space is 32 and '{' is 123, one step outside either end of the range; '!' and 'z' are the ends
  // themselves.
  EXPECT_EQ(typed(' '), NameKey::ignored);
  EXPECT_EQ(typed('{'), NameKey::ignored);
  EXPECT_EQ(typed('!'), NameKey::changed);
  EXPECT_EQ(typed('z'), NameKey::changed);
  EXPECT_STREQ(nameEntry.name, "!z");
}

TEST_F(NameEntry, HoldsThirtyOneCharactersAndBackspaceRemovesTheLast) {
  // The 32nd to 40th characters must leave the length at 31, with nothing overwritten beyond the
  // limit.
  for (int i = 0; i < 40; ++i) typed('a' + i % 26);
  EXPECT_EQ(std::string(nameEntry.name).size(), 31u);
  EXPECT_EQ(pressed(KEY_BACKSPACE), NameKey::changed);
  EXPECT_EQ(std::string(nameEntry.name).size(), 30u);
  nameEntry.name[0] = '\0';
  EXPECT_EQ(pressed(KEY_BACKSPACE), NameKey::ignored);
}

TEST_F(NameEntry, EscEmptiesTheNameAndEnterFinishes) {
  typed('a');
  // The main Enter key carries its character 13 as a real key press does, while the keypad one is
  // sent by scan code alone; both must finish.
  EXPECT_EQ(nameEntryKey((KEY_ENTER << 8) | 13), NameKey::finished);
  EXPECT_EQ(pressed(KEY_ENTER_PAD), NameKey::finished);
  EXPECT_EQ(nameEntryKey((KEY_ESC << 8) | 27), NameKey::cancelled);
  EXPECT_STREQ(nameEntry.name, "");
}

TEST_F(NameEntry, EnterCompletesTheName) {
  const struct {
    const char* typed;
    NameKind kind;
    int slot;
    const char* name;
  } cases[] = {{"", NameKind::save, 3, "demo3.dmo"},    {"", NameKind::load, 8, "demo8.dmo"},
               {"abc", NameKind::save, 1, "abc.dmo"},   {"abc.txt", NameKind::save, 1, "abc.txt"},
               {"ab.c", NameKind::load, 1, "ab.c.dmo"}, {"x.dmo", NameKind::save, 1, "x.dmo"},
               {"", NameKind::plain, 1, ".dmo"}};
  // An empty name takes the slot's number unless the kind is plain, which leaves a bare ".dmo". A
  // three-letter extension is kept whatever it is, but the one letter after the dot in "ab.c" does
  // not count as one, so ".dmo" is added.
  for (const auto& c : cases) {
    std::snprintf(nameEntry.name, sizeof nameEntry.name, "%s", c.typed);
    nameEntry.kind = c.kind;
    nameEntry.slot = c.slot;
    frontend::completeName();
    EXPECT_STREQ(nameEntry.name, c.name) << c.typed;
  }
  // This is the full 31 characters, 26 + 5. With ".dmo" it makes 35, so the name array needs at
  // least 36 bytes with its terminator.
  std::snprintf(nameEntry.name, sizeof nameEntry.name, "%s", "abcdefghijklmnopqrstuvwxyzabcde");
  frontend::completeName();
  EXPECT_STREQ(nameEntry.name, "abcdefghijklmnopqrstuvwxyzabcde.dmo") << "the longest name still fits";
}

TEST_F(NameEntry, UpAndDownWrapOverTheEightSlots) {
  hold(KEY_UP);
  frontend::nameEntryControls();
  EXPECT_EQ(nameEntry.slot, 8);
  // Up must be let go first, or both directions would be down in the next call.
  menutest::clearKeys();
  hold(KEY_DOWN);
  frontend::nameEntryControls();
  EXPECT_EQ(nameEntry.slot, 1);
  EXPECT_EQ(scene.lastSound(), audio::slot::move);
}

TEST_F(NameEntry, FireOnAnEmptySlotToLoadFromDoesNothing) {
  nameEntry.kind = NameKind::load;
  nameEntry.slot = 2;
  nameEntry.slotExists[2] = false;
  hold(KEY_Z);
  EXPECT_FALSE(frontend::nameEntryControls());
  EXPECT_TRUE(menutest::playedSounds().empty());
  // Z stays down between the two calls, so the only change is that the slot now has a file; the
  // refused press must not have used up the key.
  nameEntry.slotExists[2] = true;
  EXPECT_TRUE(frontend::nameEntryControls());
  EXPECT_STREQ(nameEntry.name, "demo2.dmo");
  EXPECT_EQ(scene.lastSound(), audio::slot::confirm);
}

TEST_F(NameEntry, EnterDoesNotFireInTheEntry) {
  hold(KEY_ENTER);
  EXPECT_FALSE(frontend::nameEntryControls()) << "Enter stays a key of the name";
}

TEST_F(NameEntry, ARecordedRunIsKeptInTheChosenSlot) {
  testenv::writeText("temp.dmo", "7new");
  testenv::writeText("demo1.dmo", "7old");
  input::demo.recording = input::Recording::temporary;
  // Fire is already down when the blocking screen opens, so it confirms slot 1 without a Player
  // thread. The demo already in that slot is replaced.
  hold(KEY_Z);
  frontend::offerDemoSave();
  EXPECT_EQ(input::demo.recording, input::Recording::none);
  EXPECT_FALSE(testenv::fileExists("temp.dmo"));
  EXPECT_EQ(testenv::readText("demo1.dmo"), "7new");
}

TEST_F(NameEntry, AnAnswerOfFourCharactersOrFewerDiscardsTheRecording) {
  // The limit is the length of ".dmo", so a plain name left empty, which completeName turns into
  // just that, is discarded too. "a.dmo" with five characters is the shortest answer kept.
  for (const char* answer : {"", "a.dm"}) {
    testenv::writeText("temp.dmo", "7");
    frontend::keepRecordingAs(answer);
    EXPECT_FALSE(testenv::fileExists("temp.dmo")) << answer;
    EXPECT_FALSE(testenv::fileExists(answer)) << answer;
  }
  testenv::writeText("temp.dmo", "7");
  frontend::keepRecordingAs("a.dmo");
  EXPECT_TRUE(testenv::fileExists("a.dmo"));
}

TEST_F(NameEntry, NothingIsOfferedWithoutATemporaryRecording) {
  testenv::writeText("temp.dmo", "7");
  // The recording state decides, not the file: temp.dmo exists here and must still be left alone.
  input::demo.recording = input::Recording::named;
  frontend::offerDemoSave();
  EXPECT_TRUE(testenv::fileExists("temp.dmo"));
  EXPECT_EQ(input::demo.recording, input::Recording::named);
}

}  // namespace
