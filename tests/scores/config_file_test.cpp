// The "key = value" reader shared by kivnet.cfg and kiv.cfg: trimming, comments, lines without "=", and
// over-long lines at the buffer's boundary.
#include "scores/config_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

std::vector<std::string> pairs;

void collect(const char* key, const char* value) { pairs.push_back(std::string(key) + "|" + value); }

std::vector<std::string> read(const std::string& text) {
  testenv::writeText("test.cfg", text);
  pairs.clear();
  EXPECT_TRUE(scores::readConfigFile("test.cfg", collect));
  return pairs;
}

TEST(ConfigFile, PairsTrimmedCommentsAndLinesWithoutEqualsSkipped) {
  testenv::WorkDir dir;
  EXPECT_EQ(read("# comment = no\n\n  a =  1 \nno equals\nb=\n = c\nd = e = f\r\nlast=x"),
            (std::vector<std::string>{"a|1", "b|", "|c", "d|e = f", "last|x"}));
  pairs.clear();
  EXPECT_FALSE(scores::readConfigFile("missing.cfg", collect));
  EXPECT_TRUE(pairs.empty());
}

TEST(ConfigFile, TheLongestLineIsReadAndOneMoreIsSkippedToItsEnd) {
  testenv::WorkDir dir;
  // 512 bytes of buffer: 510 characters and the newline fit, 511 do not.
  const std::string longest = "k=" + std::string(508, 'v');
  const std::string tooLong = "k=" + std::string(509, 'w');
  EXPECT_EQ(read(longest + "\nnext=1\n"), (std::vector<std::string>{"k|" + std::string(508, 'v'), "next|1"}));
  const std::vector<std::string> got = read(tooLong + "\nnext=1\n");
  EXPECT_EQ(got, (std::vector<std::string>{"next|1"}));
}

}  // namespace
