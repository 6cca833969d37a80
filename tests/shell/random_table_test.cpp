// The deterministic random table: token rule, cursor order and independence, short files.
#include <gtest/gtest.h>

#include <string>

#include "resources/archive.h"
#include "shell/random_table.h"
#include "support/test_env.h"

namespace {

// Needs a live WorkDir in the caller, since kiv.dat is written to the current directory. A test
// that loads twice closes the main archive between the two calls.
void loadFrom(const std::string& text) {
  testenv::writeArchive("kiv.dat", {{"rand.dat", text}});
  resources::openMainArchive();
  shell::loadRandomTable();
}

TEST(RandomTable, FirstDrawIsEntryOneAndEntryZeroComesAfterTheLast) {
  testenv::WorkDir dir;
  std::string text;
  // Entry i holds i * 3, so a drawn value tells its index: 3 is entry 1 and 6 is entry 2.
  for (int i = 0; i < shell::kRandomTableSize; ++i) text += std::to_string(i * 3) + "]\n";
  loadFrom(text);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 3);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 6);
  // Two draws are done; these read entries 3 up to the last one, so the next draw has to wrap to
  // entry 0.
  for (int i = 3; i < shell::kRandomTableSize; ++i) shell::nextRandomValue(shell::kFirstCursor);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 0);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 3);
}

TEST(RandomTable, CursorsAdvanceIndependently) {
  testenv::WorkDir dir;
  loadFrom("10]11]12]13]14]");
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 11);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 12);
  // A cursor that has not been used still starts at entry 1, however far the first one has gone;
  // the first then resumes at 13.
  EXPECT_EQ(shell::nextRandomValue(shell::kSecondCursor), 11);
  EXPECT_EQ(shell::nextRandomValue(shell::kThirdCursor), 11);
  EXPECT_EQ(shell::nextRandomValue(shell::kPresentationCursor), 11);
  EXPECT_EQ(shell::nextRandomValue(shell::kFirstCursor), 13);
}

TEST(RandomTable, TokensReadLikeAtol) {
  testenv::WorkDir dir;
  // white space before a sign, junk after digits, a token starting with "[".
  loadFrom("0] \n -42abc]+7][99]\t12]");
  EXPECT_EQ(shell::randomTable.entries[0], 0);
  EXPECT_EQ(shell::randomTable.entries[1], -42);
  EXPECT_EQ(shell::randomTable.entries[2], 7);
  // "[99" has neither sign nor digit in front, so it reads as 0, yet it still uses up an entry: 12
  // lands in entry 4.
  EXPECT_EQ(shell::randomTable.entries[3], 0);
  EXPECT_EQ(shell::randomTable.entries[4], 12);
}

TEST(RandomTable, ShortFileLeavesLaterEntriesAsTheyWere) {
  testenv::WorkDir dir;
  std::string full;
  for (int i = 0; i < 20; ++i) full += "500]";
  // Filling with 500 first lets an untouched entry be told from one that was set to 0.
  loadFrom(full);
  resources::closeMainArchive();
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += std::to_string(i) + "]";
  loadFrom(ten + "\n");
  EXPECT_EQ(shell::randomTable.entries[9], 9);
  EXPECT_EQ(shell::randomTable.entries[10], 500);  // the final line break stores nothing
  EXPECT_EQ(shell::randomTable.entries[19], 500);
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 0);
}

}  // namespace
