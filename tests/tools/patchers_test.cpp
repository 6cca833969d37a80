// The registry tools' logic against the recording host: every box, registry call, byte and exit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "blankfix.h"
#include "colorfix.h"
#include "patcher.h"
#include "recording_host.h"

namespace {

using patchers::BoxAnswer;
using patchers::ValueType;
namespace recording = patchers::recording;
using Log = std::vector<std::string>;

// The tools' texts, spelled out here so that a changed character in the tools fails.
const std::string kBlankCaption = "Fullscreen Blank Patcher";
const std::string kColorCaption = "Fullscreen Color Patcher";
const std::string kBlankNotNeeded =
    "This program will fix fullscreen mode failing to activate on Windows 8 or greater under certian "
    "conditions.\n\nSince you aren't running Windows 8 or greater, you do not need to run this fix.";
const std::string kBlankQuestion =
    "This program will fix fullscreen mode failing to activate on Windows 8 under certian conditions.\n\n"
    "This only needs to be run once, but if you move the executable location, you will have to run it "
    "again.\n\nProceed?";
const std::string kBlankApplied = "Fix applied successfully!";
const std::string kColorNotNeeded =
    "This program will fix the colors in fullscreen mode on Windows Vista or greater.\n\n"
    "Since you aren't running Windows Vista or greater, you do not need to run this fix.";
const std::string kColorQuestion =
    "This program will fix the colors in fullscreen mode on Windows Vista or greater.\n\n"
    "This only needs to be run once.\n\nProceed?";
const std::string kColorApplied =
    "Fix applied successfully!\n\nPlease note that the fix takes a moment to activate after entering "
    "fullscreen mode.";
// The two failure texts differ by a single line break. The blank fix and the color fix's first key
// use this one; the color fix's second key uses the other, so a test that swaps them fails.
const std::string kFailedTwoBreaks =
    "Unable to apply fix!\n\nTry running the program as an administrator by right-clicking and choosing "
    "''Run as administrator''.";
const std::string kFailedOneBreak =
    "Unable to apply fix!\nTry running the program as an administrator by right-clicking and choosing "
    "''Run as administrator''.";

// The path is written with its hive in front, as the host logs it. The same string indexes the
// registry map and fills failingKeys, so one constant serves expected calls, stored values and
// forced failures.
const std::string kLayersKey =
    "HKCU\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const std::string kMainKey = "HKLM\\SOFTWARE\\Microsoft\\DirectDraw\\Compatibility\\kiv torvo";
const std::string kGrellKey = "HKLM\\SOFTWARE\\Microsoft\\DirectDraw\\Compatibility\\kiv grell torvo";

// Builds the line the host logs for a message box, so that the tests compare box type, caption and
// text in one string.
std::string okBox(const std::string& caption, const std::string& text) {
  return "box OK [" + caption + "] " + text;
}
std::string yesNoBox(const std::string& caption, const std::string& text) {
  return "box YESNO [" + caption + "] " + text;
}

// Uses the recorder's own formatter, so string values in expected lines have the same spacing and
// letter case as the logged ones.
std::string hexOf(const std::vector<unsigned char>& bytes) {
  return recording::hexBytes(bytes.data(), bytes.size());
}

// The bytes of a string value: its characters and the terminating zero.
std::vector<unsigned char> stringBytes(const std::string& text) {
  std::vector<unsigned char> bytes(text.begin(), text.end());
  // The terminator counts as data: "kiv.exe" is stored as eight bytes, and a tool that passed only
  // the seven characters would fail the comparison.
  bytes.push_back(0);
  return bytes;
}

// The key number is the one logged by the matching create line. Numbers run on after a close: the
// color fix closes key 1 before its second key is created as key 2.
std::string setString(int key, const std::string& name, const std::string& text) {
  return "set key " + std::to_string(key) + " \"" + name + "\" REG_SZ " + hexOf(stringBytes(text));
}

// Takes the bytes as spelled-out hex rather than formatting them, so the expected text stands on
// its own.
std::string setBinary(int key, const std::string& name, const std::string& hex) {
  return "set key " + std::to_string(key) + " \"" + name + "\" REG_BINARY " + hex;
}

// Shared by the full color fix run and by the run whose second key fails, since both finish the
// first key. The delete is logged even when no such key exists, and creating afterwards starts
// from an empty key.
const Log kMainEntryCalls = {
    "delete " + kMainKey,
    "create " + kMainKey + " -> key 1",
    setString(1, "Name", "kiv.exe"),
    setBinary(1, "ID", "42 6b 78 5a"),
    setBinary(1, "Flags", "00 08 00 00"),
    "close key 1",
};

// Both tools act on one global host state, which is reset before each test, so no test sees
// another's log or registry. Tests that run a tool under several conditions reset again inside
// their loops. The state after a reset passes both version gates and lets the fix proceed, so
// tests set just what they vary.
class PatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { recording::reset(); }
  // Runs even when an ASSERT has ended the test body early, so a handle left open on a failure
  // path is still reported.
  void TearDown() override { EXPECT_TRUE(host().openKeys.empty()) << "a key handle was left open"; }
  recording::HostState& host() { return recording::state(); }
  const Log& log() { return host().log; }
};

using BlankfixTest = PatcherTest;
using ColorfixTest = PatcherTest;

// Compares the whole log, so an extra call, a missing close or a changed order fails as surely as
// a wrong value. The question precedes the first registry call, and the success box follows the
// close.
TEST_F(BlankfixTest, WritesTheLayerForBothExecutablesOfTheCurrentDirectory) {
  host().currentDirectory = "C:\\Games\\KIV Torvo";

  EXPECT_EQ(patchers::runBlankfix(), 0);

  Log expected = {
      yesNoBox(kBlankCaption, kBlankQuestion),
      "create " + kLayersKey + " -> key 1",
      setString(1, "C:\\Games\\KIV Torvo\\kiv.exe", "~ WIN7RTM"),
      setString(1, "C:\\Games\\KIV Torvo\\kivGrell.exe", "~ WIN7RTM"),
      "close key 1",
      okBox(kBlankCaption, kBlankApplied),
  };
  EXPECT_EQ(log(), expected);
}

TEST_F(BlankfixTest, NamesTheValuesAfterWhicheverDirectoryItRunsIn) {
  // Exactly the accepted maximum, the upper edge of the valid range; the test of unreadable
  // directories uses one character more and expects failure.
  const std::string kLongest(patchers::kMaxDirectoryChars, 'd');
  for (const std::string& directory : {std::string("D:\\Elsewhere"), std::string("E:\\"), kLongest}) {
    SCOPED_TRACE(directory);
    recording::reset();
    host().currentDirectory = directory;

    EXPECT_EQ(patchers::runBlankfix(), 0);

    // Indexing creates an empty key if the tool made none, so a missing key shows up in the size
    // check below instead of crashing.
    const recording::StoredKey& layers = host().registry[kLayersKey];
    // Two values and no more: together with the two lookups below, this rules out stray values
    // under other names.
    ASSERT_EQ(layers.size(), 2u);
    for (const char* executable : {"\\kiv.exe", "\\kivGrell.exe"}) {
      auto value = layers.find(directory + executable);
      ASSERT_NE(value, layers.end()) << executable;
      EXPECT_EQ(value->second.type, ValueType::string);
      EXPECT_EQ(value->second.data, stringBytes("~ WIN7RTM"));
    }
  }
}

// A refused create yields no handle, so the expected log has neither a set nor a close after it,
// and the tool goes straight to the failure box.
TEST_F(BlankfixTest, KeyThatCannotBeCreatedFailsWithExitTwo) {
  host().failingKeys = {kLayersKey};

  EXPECT_EQ(patchers::runBlankfix(), 2);

  Log expected = {
      yesNoBox(kBlankCaption, kBlankQuestion),
      "create " + kLayersKey + " failed",
      okBox(kBlankCaption, kFailedTwoBreaks),
  };
  EXPECT_EQ(log(), expected);
  EXPECT_TRUE(host().registry.empty());
}

// A directory the host cannot report (unreadable, or longer than the tools accept) would name the
// values after whatever the buffer held: nothing is written and the failure is reported.
TEST_F(BlankfixTest, UnreadableCurrentDirectoryWritesNothingAndFails) {
  for (bool tooLong : {false, true}) {
    SCOPED_TRACE(tooLong ? "too long" : "unreadable");
    recording::reset();
    if (tooLong) {
      host().currentDirectory = std::string(patchers::kMaxDirectoryChars + 1, 'd');
    } else {
      host().directoryReadable = false;
    }

    EXPECT_EQ(patchers::runBlankfix(), 2);

    // The key is already open when the directory turns out to be unusable. It is therefore created
    // and closed in the log with no set between, and stays behind without values.
    Log expected = {
        yesNoBox(kBlankCaption, kBlankQuestion),
        "create " + kLayersKey + " -> key 1",
        "close key 1",
        okBox(kBlankCaption, kFailedTwoBreaks),
    };
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(host().registry[kLayersKey].empty());
  }
}

// The first key is finished and closed before the second is deleted. The two entries share their
// Flags bytes but differ in Name and in the first byte of ID, 42 against 3f.
TEST_F(ColorfixTest, ReplacesBothDirectDrawKeysWithTheirThreeValues) {
  EXPECT_EQ(patchers::runColorfix(), 0);

  Log expected = kMainEntryCalls;
  Log grell = {
      "delete " + kGrellKey,
      "create " + kGrellKey + " -> key 2",
      setString(2, "Name", "kivgrell.exe"),
      setBinary(2, "ID", "3f 6b 78 5a"),
      setBinary(2, "Flags", "00 08 00 00"),
      "close key 2",
  };
  // The shared list holds registry calls alone, so the question goes in front of it and the second
  // key's calls and the closing box go behind.
  expected.insert(expected.begin(), yesNoBox(kColorCaption, kColorQuestion));
  expected.insert(expected.end(), grell.begin(), grell.end());
  expected.push_back(okBox(kColorCaption, kColorApplied));
  EXPECT_EQ(log(), expected);
}

TEST_F(ColorfixTest, RunningTwiceLeavesExactlyThreeValuesInEachKey) {
  // A value the tool never writes: it can vanish only if the whole key is deleted first, as
  // overwriting the three known values would leave four.
  host().registry[kMainKey]["Stale"] = {ValueType::binary, {1, 2, 3}};
  host().registry[kGrellKey]["Name"] = {ValueType::string, stringBytes("old.exe")};

  EXPECT_EQ(patchers::runColorfix(), 0);
  // The second run meets the keys the first one left, so it covers replacing the tool's own output
  // as well as foreign leftovers.
  EXPECT_EQ(patchers::runColorfix(), 0);

  struct Expected {
    std::string key;
    std::string executable;
    std::vector<unsigned char> stamp;
  };
  for (const Expected& entry : {Expected{kMainKey, "kiv.exe", {0x42, 0x6B, 0x78, 0x5A}},
                                Expected{kGrellKey, "kivgrell.exe", {0x3F, 0x6B, 0x78, 0x5A}}}) {
    SCOPED_TRACE(entry.key);
    // A copy, because looking up a missing name with [] inserts it; the registry stays as the tool
    // left it. The size is checked before those lookups for the same reason.
    recording::StoredKey stored = host().registry[entry.key];
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored["Name"].type, ValueType::string);
    EXPECT_EQ(stored["Name"].data, stringBytes(entry.executable));
    EXPECT_EQ(stored["ID"].type, ValueType::binary);
    EXPECT_EQ(stored["ID"].data, entry.stamp);
    EXPECT_EQ(stored["Flags"].type, ValueType::binary);
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    EXPECT_EQ(stored["Flags"].data, (std::vector<unsigned char>{0x00, 0x08, 0x00, 0x00}));
  }
}

// The old key has already been deleted when the create fails. No call for the second key may
// follow, and the exit code is 2.
TEST_F(ColorfixTest, FirstKeyFailureStopsBeforeTheSecond) {
  host().failingKeys = {kMainKey};

  EXPECT_EQ(patchers::runColorfix(), 2);

  Log expected = {
      yesNoBox(kColorCaption, kColorQuestion),
      "delete " + kMainKey,
      "create " + kMainKey + " failed",
      okBox(kColorCaption, kFailedTwoBreaks),
  };
  EXPECT_EQ(log(), expected);
}

// There is no rollback: the first key keeps its three values although the tool reports failure.
TEST_F(ColorfixTest, SecondKeyFailureLeavesTheFirstWritten) {
  host().failingKeys = {kGrellKey};

  EXPECT_EQ(patchers::runColorfix(), 2);

  Log expected = kMainEntryCalls;
  expected.insert(expected.begin(), yesNoBox(kColorCaption, kColorQuestion));
  expected.push_back("delete " + kGrellKey);
  expected.push_back("create " + kGrellKey + " failed");
  expected.push_back(okBox(kColorCaption, kFailedOneBreak));
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(host().registry[kMainKey].size(), 3u);
  // Uses count because [] would insert the very key whose absence is being checked.
  EXPECT_EQ(host().registry.count(kGrellKey), 0u);
}

// Packed as the version query reports it: build number in the high word, minor, major in the low byte.
struct VersionCase {
  const char* name;
  std::uint32_t packed;
  bool blankfixRuns;
  bool colorfixRuns;
};

// In 0x23F00206 the low byte 06 is the major version, the next byte 02 the minor one, and the high
// word 0x23F0 is build 9200. Versions 6.0 and 6.1 tell the tools apart: the color fix runs from
// 6.0, the blank fix from 6.2.
const VersionCase kVersionCases[] = {
    {"5.1", 0x0A280105, false, false}, {"5.2", 0x0ECE0205, false, false}, {"6.0", 0x17720006, false, true},
    {"6.1", 0x1DB10106, false, true},  {"6.2", 0x23F00206, true, true},   {"6.3", 0x25800306, true, true},
    {"10.0", 0x4A65000A, true, true},
};

// Declining is what a passed gate leads to here, so each case also shows that No writes nothing.
TEST_F(PatcherTest, VersionGatesAndDeclining) {
  struct Tool {
    int (*run)();
    std::string caption;
    std::string notNeeded;
    std::string question;
    // A pointer to member selects the tool's own column of the version table, so one loop can
    // check both tools.
    bool VersionCase::*runs;
  };
  const Tool kTools[] = {
      {patchers::runBlankfix, kBlankCaption, kBlankNotNeeded, kBlankQuestion, &VersionCase::blankfixRuns},
      {patchers::runColorfix, kColorCaption, kColorNotNeeded, kColorQuestion, &VersionCase::colorfixRuns},
  };
  for (const Tool& tool : kTools) {
    for (const VersionCase& version : kVersionCases) {
      SCOPED_TRACE(tool.caption + " on " + version.name);
      recording::reset();
      host().version = version.packed;
      host().yesNoAnswer = BoxAnswer::no;

      int exitCode = tool.run();

      // A passed gate shows only the question and ends with 1 after No; a closed gate shows only
      // the notice and ends with 3. Either way the registry must stay empty.
      if (version.*tool.runs) {
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(log(), Log{yesNoBox(tool.caption, tool.question)});
      } else {
        EXPECT_EQ(exitCode, 3);
        EXPECT_EQ(log(), Log{okBox(tool.caption, tool.notNeeded)});
      }
      EXPECT_TRUE(host().registry.empty());
    }
  }
}

// Only an explicit No declines: a box that could not be shown does not stop the fix.
TEST_F(PatcherTest, OnlyNoDeclines) {
  // Stands for a box that gave no answer. Both tools must still end with 0, as after a Yes.
  host().yesNoAnswer = BoxAnswer::none;
  EXPECT_EQ(patchers::runBlankfix(), 0);
  EXPECT_EQ(patchers::runColorfix(), 0);
}

}  // namespace
