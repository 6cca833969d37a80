// kivpack: building from a folder, listing, extracting, and its errors, through the library and the command.
#include "packer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// The explicit lengths, 13 and 16 bytes, are the source of the offsets expected below. kWav also
// needs its length because it holds zero bytes, at which a plain C string would end.
const std::string kPngHead("\x89PNG\r\n\x1a\n rest", 13);
const std::string kWav = std::string("RIFF\x10\0\0\0WAVEfmt ", 16);

// Runs the command through the shell and folds the result into one string, exit
// status|stdout|stderr, so a silent success is "0||". Both streams go to files in the current
// directory, so set up a testenv::WorkDir first. args is passed unquoted, so the shell splits it
// at spaces.
std::string kivpack(const std::string& args) {
  std::string command = std::string(KIV_BUILD_DIR) + "/tools/kivpack/kivpack " + args + " >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  return std::to_string(WEXITSTATUS(status)) + "|" + testenv::readText("out.txt") + "|" +
         testenv::readText("err.txt");
}

// The order by bare name (a.wav, b.png, tdef.def) differs from the order by path, where
// data/tdef.def would come before png/system/b.png.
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
  // Offsets count from the byte after '*': a.wav takes 16 bytes, so b.png starts at 16, and its 13
  // bytes put tdef.def at 29. Only the text entry is followed by the mark.
  std::string expected = "[a.wav]0]\n[b.png]16]\n[tdef.def]29]\n*" + kWav + kPngHead + "[+001]{->:";
  EXPECT_EQ(testenv::readText("kiv.dat"), expected);
  // The listing gives positions in the file, not the directory's offsets. The three directory
  // lines take 10 + 11 + 14 = 35 bytes, so '*' is at 35, base is 36 and the entries are listed at
  // 36, 52 and 65.
  long base = static_cast<long>(expected.find('*')) + 1;
  EXPECT_EQ(kivpack("list kiv.dat"), "0|a.wav\t" + std::to_string(base) + "\nb.png\t" +
                                         std::to_string(base + 16) + "\ntdef.def\t" +
                                         std::to_string(base + 29) + "\n|");
  resources::openMainArchive();  // the game reads it too
  EXPECT_EQ(resources::archives.main.count, 3);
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
  // Entries keep only the bare file name, so files from different subfolders can collide.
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
  EXPECT_EQ(kivpack("list noend.dat"),
            "1||kivpack: noend.dat: not an archive (the directory has no '*' terminator)\n");
  // The directory itself is well formed, but offset 900 points far beyond the 13 bytes of the
  // file.
  testenv::writeText("cut.dat", "[a.txt]900]*x");
  EXPECT_EQ(kivpack("extract cut.dat a.txt o"),
            "1||kivpack: cut.dat: entry 'a.txt' starts past the end of the file (truncated archive?)\n");
  EXPECT_EQ(kivpack("extract cut.dat " + longName + " o").substr(0, 2), "1|");
  EXPECT_EQ(kivpack("extract cut.dat b.txt o"), "1||kivpack: cut.dat: no entry named 'b.txt'\n");
  EXPECT_EQ(kivpack("frobnicate").substr(0, 9), "1||usage:");
}

// A folder whose one file has this name and these bytes: packed, or refused with a message and no archive.
std::string packOne(const std::string& name, const std::string& data, const std::string& out = "one.dat") {
  // Both leftovers must go: an old input file would be packed along with the new one, and an old
  // archive would make a refused build look as if it had written something.
  fs::remove_all("one");
  fs::remove(out);
  fs::create_directories("one");
  testenv::writeText("one/" + name, data);
  return kivpack("build one " + out);
}

TEST(Packer, TextEntriesArePackedOnlyWhenTheyReadBackWhole) {
  testenv::WorkDir dir;
  // The reader takes a '{' and the next three bytes as one group and stops when that group is the
  // mark. In "xa{bc" the group would be "{bc{", which swallows the first byte of the appended
  // mark, so the end is missed. In "{{->:y" the first group is "{{->", so the mark inside is
  // passed over and the appended one still ends the text.
  const struct {
    const char* what;
    std::string text;
    bool packed;
  } cases[] = {
      {"empty", "", true},
      {"a '{' four bytes from the end", "x{abc", true},
      {"a '{' three bytes from the end", "xa{bc", false},
      {"a '{' two bytes from the end", "xab{c", false},
      {"a '{' last", "ends with {", false},
      {"the mark inside", "a{->:b", false},
      {"the mark at the end", "ab{->:", false},
      {"a '{' whose group hides the mark", "{{->:y", true},
      {"a mark cut short at the end", "ab{->", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string result = packOne("t.txt", c.text);
    if (c.packed) {
      ASSERT_EQ(result, "0||");
      EXPECT_EQ(kivpack("extract one.dat t.txt back.txt"), "0||");
      EXPECT_EQ(testenv::readText("back.txt"), c.text);
    } else {
      EXPECT_EQ(result,
                "1||kivpack: text file one/t.txt would not read back whole: it holds \"{->:\" (the "
                "end-of-text mark) or a \"{\" in its last three bytes\n");
      EXPECT_FALSE(fs::exists("one.dat"));
    }
  }
  // Binary entries carry no mark and end where their format ends: any bytes go.
  EXPECT_EQ(packOne("b.png", kPngHead + "{->:{"), "0||");
}

TEST(Packer, NamesThatTheDirectoryCannotHoldAreRefused) {
  testenv::WorkDir dir;
  EXPECT_EQ(packOne(std::string(31, 'n'), "x"), "0||");
  // shown is the name as the message prints it: a control byte becomes \x and two hex digits, and
  // a backslash is doubled. The "b" after \x01 is a separate literal because it would otherwise be
  // read as another hex digit.
  const struct {
    std::string name;
    std::string shown;
    std::string problem;
  } cases[] = {
      {std::string(32, 'n'), std::string(32, 'n'), "is longer than 31 characters"},
      {"a]5]", "a]5]", "holds a ']', which ends a name in the directory"},
      {"a\x01"
       "b",
       "a\\x01b", "holds a control character"},
      {"a\tb", "a\\x09b", "holds a control character"},
      {"a\x7f", "a\\x7f", "holds a control character"},
      {"a\\b", "a\\\\b", "holds a backslash; the game looks up only what follows it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(packOne(c.name, "x"),
              "1||kivpack: file name '" + c.shown + "' " + c.problem + ": one/" + c.shown + "\n");
    EXPECT_FALSE(fs::exists("one.dat"));
  }
}

TEST(Packer, NoMoreFilesThanTheGamesReaderHolds) {
  testenv::WorkDir dir;
  fs::create_directories("many");
  for (int i = 0; i < 512; ++i) testenv::writeText("many/f" + std::to_string(i), "x");
  // The limit follows the output's file name: 512 entries for patch.dat, also when it goes to
  // another folder, and 2048 for kiv.dat.
  EXPECT_EQ(kivpack("build many patch.dat"), "0||");
  testenv::writeText("many/f512", "x");
  EXPECT_EQ(kivpack("build many out/patch.dat"),
            "1||kivpack: many holds 513 files; an archive holds at most 512\n");
  for (int i = 513; i < 2048; ++i) testenv::writeText("many/f" + std::to_string(i), "x");
  EXPECT_EQ(kivpack("build many kiv.dat"), "0||");
  std::vector<kivpack::ListedItem> items;
  std::string error;
  ASSERT_TRUE(kivpack::listArchive("kiv.dat", items, error)) << error;
  EXPECT_EQ(items.size(), 2048u);
  testenv::writeText("many/f2048", "x");
  fs::remove("kiv.dat");
  EXPECT_EQ(kivpack("build many kiv.dat"),
            "1||kivpack: many holds 2049 files; an archive holds at most 2048\n");
  EXPECT_FALSE(fs::exists("kiv.dat"));
}

TEST(Packer, TheOutputMustNotLieInsideTheFolder) {
  testenv::WorkDir dir;
  makeTree();
  // The check has to see through ".." and cope with a folder that does not exist yet, tree/new,
  // while the message shows the path as it was typed.
  for (const std::string out : {"tree/kiv.dat", "tree/data/../kiv.dat", "tree/new/kiv.dat"}) {
    EXPECT_EQ(kivpack("build tree " + out),
              "1||kivpack: the output " + out + " lies inside the folder being packed (tree)\n");
    EXPECT_FALSE(fs::exists(out));
  }
  EXPECT_EQ(kivpack("build tree/data tree/kiv.dat"), "0||") << "beside the folder is fine";
}

TEST(Packer, ListingShowsNoRawControlCharacters) {
  testenv::WorkDir dir;
  std::string error;
  // The archive is made through the library because the build command refuses names like these.
  ASSERT_TRUE(
      kivpack::writeFile("odd.dat", kivpack::buildArchive({{"a\x1b[2Jb", "1"}, {"c\\d", "2"}}), error));
  const std::string out = kivpack("list odd.dat");
  EXPECT_EQ(out.rfind("0|a\\x1b[2Jb\t", 0), 0u) << out;
  EXPECT_NE(out.find("\nc\\\\d\t"), std::string::npos) << out;
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

}  // namespace
