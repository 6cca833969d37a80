// Fatal and archive reports: exact message texts, temp file removal, exit code 0.
#include <gtest/gtest.h>

#include <cstdio>

#include "resources/archive.h"
#include "shell/errors.h"
#include "support/test_env.h"

namespace {

// Checks the texts of fatal and archive reports and the way such a report ends the program. The
// formatting tests fill a local buffer and compare it whole; the others first leave a temp file
// behind through extractOneEntry, then run the report under expectExit and look at the exit code,
// the recorded messages and the file.
struct FatalCase {
  int code;
  int argument;
  const char* expected;
};

TEST(FatalError, FormatsEveryKindOfCode) {
  // Codes 4 and 35 are known but have no text, and 35 ignores its argument. 41, 999 and -1 are not
  // known and get the general text, still with their own number.
  const FatalCase cases[] = {
      {1, 0, "Ack!  Error 1: Can't run more than one instance of the game at once.\n\n"},
      {4, 0, "Ack!  Error 4: \n\n"},   // a code without text
      {35, 7, "Ack!  Error 35: \n\n"},
      {17, 4096, "Ack!  Error 17: Unable to allocate space for map/script data, requested amount was 4096 bytes\n\n"},
      {23, 77, "Ack!  Error 23: Duplicate sprite ID 77\n\n"},
      {30, 12, "Ack!  Error 30: Invalid script number on line 12\n\n"},
      {40, -3, "Ack!  Error 40: Invalid demo input value -3\n\n"},
      {41, 0, "Ack!  Error 41: Unknown Error\n\n"},
      {999, 5, "Ack!  Error 999: Unknown Error\n\n"},
      {-1, 0, "Ack!  Error -1: Unknown Error\n\n"},
  };
  for (const FatalCase& c : cases) {
    char text[300];
    shell::formatFatalMessage(text, sizeof text, c.code, c.argument);
    EXPECT_STREQ(text, c.expected) << "code " << c.code;
  }
}

TEST(FatalError, TextArgumentFillsTheTextPlaceholder) {
  char text[300];
  shell::formatFatalMessage(text, sizeof text, 8, "no driver");
  EXPECT_STREQ(text, "Ack!  Error 8: Unable to init graphics mode : no driver\n\n");
}

TEST(ArchiveError, ShowsCodePlus200AndTheName) {
  // The printed number is the code plus 200, so 6 shows as 206. Code 5 has no text and 7 is
  // unknown. The long name exceeds the 32 characters the message speaks of and is still printed in
  // full.
  struct Case {
    int code;
    const char* name;
    const char* expected;
  } const cases[] = {
      {0, "menu01.png", "Ack!  Error 200: Couldn't find file menu01.png\n\n"},
      {2, "kiv.dat", "Ack!  Error 202: Unable to open datafile kiv.dat\n\n"},
      {3, "a_name_that_is_far_too_long_for_a_slot.png",
       "Ack!  Error 203: File name 'a_name_that_is_far_too_long_for_a_slot.png' is too long (max 32 chars)\n\n"},
      {5, "x", "Ack!  Error 205: \n\n"},
      {6, "pal.png", "Ack!  Error 206: Invalid color format in file pal.png\n\n"},
      {7, "x", "Ack!  Error 207: Unknown Error\n\n"},
  };
  for (const auto& c : cases) {
    char text[300];
    shell::formatArchiveMessage(text, sizeof text, c.code, c.name);
    EXPECT_STREQ(text, c.expected) << "code " << c.code;
  }
}

// A text entry leaves the process's temp file behind until a report or shut down.
void extractOneEntry() {
  // openMainArchive takes no name, so the archive must already be there as kiv.dat; callers create
  // their WorkDir first.
  testenv::writeArchive("kiv.dat", {{"a.txt", "text"}});
  resources::openMainArchive();
  std::fclose(resources::openTextEntry("a.txt", "r"));
  // A failed ASSERT here leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(testenv::fileExists(resources::tempFileName()));
}

TEST(FatalError, DeletesTheTempFileShowsOneBoxAndExitsWithZero) {
  testenv::WorkDir dir;
  extractOneEntry();
  int code = testenv::expectExit([] { shell::fatalError(20); });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(testenv::fileExists(resources::tempFileName()));
  // One report must give one message, with none added by the clean-up.
  ASSERT_EQ(testenv::messages().size(), 1u);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 20: Unable to save options\n\n");
}

TEST(ArchiveError, EndsTheProgramTheSameWay) {
  testenv::WorkDir dir;
  extractOneEntry();
  EXPECT_EQ(testenv::expectExit([] { shell::archiveError(1, "ship.png"); }), 0);
  EXPECT_FALSE(testenv::fileExists(resources::tempFileName()));
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 201: Error reading file ship.png\n\n");
}

}  // namespace
