// kivpack: building from a folder, listing, extracting, and its errors, through the library and the command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "packer.h"
#include "resources/archive.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

const std::string kPngHead("\x89PNG\r\n\x1a\n rest", 13);
const std::string kWav = std::string("RIFF\x10\0\0\0WAVEfmt ", 16);

std::string kivpack(const std::string& args) {
  std::string command = std::string(KIV_BUILD_DIR) + "/tools/kivpack/kivpack " + args + " >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  return std::to_string(WEXITSTATUS(status)) + "|" + testenv::readText("out.txt") + "|" + testenv::readText("err.txt");
}

void makeTree() {
  fs::create_directories("tree/data");
  fs::create_directories("tree/png/system");
  testenv::writeText("tree/data/tdef.def", "[+001]");
  testenv::writeText("tree/png/system/b.png", kPngHead);
  testenv::writeText("tree/a.wav", kWav);
}

TEST(Packer, BuildsSortedEntriesWithMarkersOnlyAfterText) {
  testenv::WorkDir dir;
  makeTree();
  EXPECT_EQ(kivpack("build tree kiv.dat"), "0||");
  std::string expected = "[a.wav]0]\n[b.png]16]\n[tdef.def]29]\n*" + kWav + kPngHead + "[+001]{->:";
  EXPECT_EQ(testenv::readText("kiv.dat"), expected);
  long base = static_cast<long>(expected.find('*')) + 1;
  EXPECT_EQ(kivpack("list kiv.dat"), "0|a.wav\t" + std::to_string(base) + "\nb.png\t" + std::to_string(base + 16) +
                                          "\ntdef.def\t" + std::to_string(base + 29) + "\n|");
  resources::openMainArchive();  // the game reads it too
  EXPECT_EQ(resources::mainArchive.count, 3);
}

TEST(Packer, ExtractsTextToItsMarkerAndBinaryToTheNextEntry) {
  testenv::WorkDir dir;
  makeTree();
  kivpack("build tree kiv.dat");
  EXPECT_EQ(kivpack("extract kiv.dat tdef.def t.out"), "0||");
  EXPECT_EQ(testenv::readText("t.out"), "[+001]");
  EXPECT_EQ(kivpack("extract kiv.dat a.wav w.out"), "0||");
  EXPECT_EQ(testenv::readText("w.out"), kWav);
  EXPECT_EQ(kivpack("extract kiv.dat b.png p.out"), "0||");
  EXPECT_EQ(testenv::readText("p.out"), kPngHead);
}

TEST(Packer, ErrorsAreOneLineAndExitOne) {
  testenv::WorkDir dir;
  makeTree();
  fs::create_directories("dup/x");
  testenv::writeText("dup/same.txt", "1");
  testenv::writeText("dup/x/same.txt", "2");
  std::string out = kivpack("build dup d.dat");
  EXPECT_EQ(out, "1||kivpack: two files share the name 'same.txt': dup/same.txt and dup/x/same.txt\n");
  std::string longName(32, 'q');
  testenv::writeText("tree/" + longName, "x");
  EXPECT_EQ(kivpack("build tree l.dat").substr(0, 2), "1|");
  EXPECT_EQ(kivpack("build missing m.dat"), "1||kivpack: not a directory: missing\n");
  EXPECT_EQ(kivpack("list nothing.dat"), "1||kivpack: cannot open archive nothing.dat\n");
  testenv::writeText("noend.dat", "[a]0]");
  EXPECT_EQ(kivpack("list noend.dat"), "1||kivpack: noend.dat: not an archive (the directory has no '*' terminator)\n");
  testenv::writeText("cut.dat", "[a.txt]900]*x");
  EXPECT_EQ(kivpack("extract cut.dat a.txt o"), "1||kivpack: cut.dat: entry 'a.txt' starts past the end of the file (truncated archive?)\n");
  EXPECT_EQ(kivpack("extract cut.dat " + longName + " o").substr(0, 2), "1|");
  EXPECT_EQ(kivpack("extract cut.dat b.txt o"), "1||kivpack: cut.dat: no entry named 'b.txt'\n");
  EXPECT_EQ(kivpack("frobnicate").substr(0, 9), "1||usage:");
}

}  // namespace
