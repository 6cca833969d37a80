// Where the installed game plays: the data folder from XDG_DATA_HOME and HOME, and the installed pack from
// the program's own path.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string folderFor(const char* xdg, const char* home) {
  char out[256];
  return platform::dataFolderPath(xdg, home, out, sizeof out) ? out : "(none)";
}

TEST(DataFolder, XdgDataHomeThenHome) {
  EXPECT_EQ(folderFor("/x/data", "/home/u"), "/x/data/kiv");
  EXPECT_EQ(folderFor("/x/data//", "/home/u"), "/x/data/kiv");
  EXPECT_EQ(folderFor(nullptr, "/home/u"), "/home/u/.local/share/kiv");
  EXPECT_EQ(folderFor("", "/home/u"), "/home/u/.local/share/kiv");          // set but empty
  EXPECT_EQ(folderFor("rel/data", "/home/u"), "/home/u/.local/share/kiv");  // relative: ignored
  EXPECT_EQ(folderFor("/", "/home/u"), "/kiv");
  EXPECT_EQ(folderFor(nullptr, nullptr), "(none)");
  EXPECT_EQ(folderFor(nullptr, "home"), "(none)");
}

TEST(DataFolder, PathsThatDoNotFitAreRefused) {
  char out[16];
  EXPECT_TRUE(
      platform::dataFolderPath("/abcdefghij", nullptr, out, sizeof out));  // 15 characters and the end
  EXPECT_STREQ(out, "/abcdefghij/kiv");
  EXPECT_FALSE(platform::dataFolderPath("/abcdefghijk", nullptr, out, sizeof out));
}

TEST(InstalledPack, BesideTheProgramsBinFolder) {
  char out[256];
  ASSERT_TRUE(platform::installedPackPath("/opt/kiv/bin/kiv", out, sizeof out));
  EXPECT_STREQ(out, (std::string("/opt/kiv/bin/") + platform::kInstalledPackFolder + "/kiv.dat").c_str());
  EXPECT_FALSE(platform::installedPackPath("kiv", out, sizeof out));
  EXPECT_FALSE(platform::installedPackPath(nullptr, out, sizeof out));
}

}  // namespace
