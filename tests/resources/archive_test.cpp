// The archive: directory grammar, look-up by bare name, text-entry extraction, the patch archive, errors.
#include <gtest/gtest.h>

#include <allegro.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "resources/archive.h"
#include "resources/png.h"
#include "support/test_env.h"

namespace {

using resources::archives;

// Reads an entry through the stream that openTextEntry returns, in binary mode so line ends stay
// as stored. EXPECT_NE does not stop the function, so the later checks of f turn a null stream
// into an empty string rather than a crash.
std::string extract(const char* path) {
  FILE* f = resources::openTextEntry(path, "rb");
  EXPECT_NE(f, nullptr);
  std::string out;
  // An int, so that a 0xFF byte stays distinct from EOF.
  int c;
  while (f && (c = std::fgetc(f)) != EOF) out += static_cast<char>(c);
  if (f) std::fclose(f);
  return out;
}

// The second name contains "*" and "[", so neither ends the directory nor starts an item while a
// name is being read. Its offset text " 3xyz" counts as 3: leading space and trailing letters are
// ignored. Three bytes into "ABCDEF" leaves "DEF".
TEST(ArchiveDirectory, ReadsItemsBetweenAnyOtherBytes) {
  testenv::WorkDir dir;
  // Offsets are relative to the byte after "*"; text outside items is skipped.
  testenv::writeText("kiv.dat", "junk [a.txt]0]\r\n [b*[x.txt] 3xyz] more *ABCDEF");
  resources::openMainArchive();
  ASSERT_TRUE(archives.main.present);
  ASSERT_EQ(archives.main.count, 2);
  EXPECT_STREQ(archives.main.items[1].name, "b*[x.txt");
  long dataStart = std::string("junk [a.txt]0]\r\n [b*[x.txt] 3xyz] more *").size();
  EXPECT_EQ(archives.main.items[0].offset, dataStart);
  EXPECT_EQ(archives.main.items[1].offset, dataStart + 3);
  EXPECT_EQ(extract("b*[x.txt"), "DEF");
}

// The offset text runs to the next "]", so here it is "[5", which is no number and gives 0. Had
// the 5 been used, the entry would start at the end of "hello" and come out empty.
TEST(ArchiveDirectory, OffsetInASecondPairOfBracketsReadsZero) {
  testenv::WorkDir dir;
  testenv::writeText("kiv.dat", "[a.txt][5]]*hello");
  resources::openMainArchive();
  ASSERT_EQ(archives.main.count, 1);
  EXPECT_EQ(extract("a.txt"), "hello");
}

// Offset 3 points straight at the end marker, so picking the second item would extract nothing
// instead of "one".
TEST(ArchiveDirectory, FirstOfTwoSameNamesWins) {
  testenv::WorkDir dir;
  testenv::writeText("kiv.dat", "[t.txt]0][t.txt]3]*one{->:two");
  resources::openMainArchive();
  EXPECT_EQ(extract("t.txt"), "one");
}

// The longest name that loads has 31 characters; one more ends the program while the directory is
// being read.
TEST(ArchiveDirectory, NameLengthLimitIs31) {
  testenv::WorkDir dir;
  std::string ok(31, 'n'), tooLong(32, 'n');
  testenv::writeText("kiv.dat", "[" + ok + "]0]*x");
  resources::openMainArchive();
  EXPECT_EQ(archives.main.count, 1);
  resources::closeMainArchive();
  testenv::writeText("kiv.dat", "[" + tooLong + "]0]*x");
  // The exit code is 0 for errors as well, so the message is what tells one failure from another.
  EXPECT_EQ(testenv::expectExit([] { resources::openMainArchive(); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 203: File name '" + tooLong + "' is too long (max 32 chars)\n\n");
}

// A missing file and a directory that never reaches its "*" end in the same message. The first
// call runs while the folder is still empty.
TEST(ArchiveDirectory, DamagedOrMissingMainArchiveIsError202) {
  testenv::WorkDir dir;
  EXPECT_EQ(testenv::expectExit([] { resources::openMainArchive(); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 202: Unable to open datafile kiv.dat\n\n");
  testenv::writeText("kiv.dat", "[a.txt]0]");  // no "*"
  EXPECT_EQ(testenv::expectExit([] { resources::openMainArchive(); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 202: Unable to open datafile kiv.dat\n\n");
}

// Unlike the main archive, the patch is optional: both failures just leave present false, and no
// message may appear.
TEST(ArchiveDirectory, MissingOrDamagedPatchArchiveIsSilentlyAbsent) {
  testenv::WorkDir dir;
  resources::openPatchArchive();
  EXPECT_FALSE(resources::archives.patch.present);
  testenv::writeText("patch.dat", "[a.png]0]");
  resources::openPatchArchive();
  EXPECT_FALSE(resources::archives.patch.present);
  EXPECT_TRUE(testenv::messages().empty());
}

TEST(ArchiveLookup, UsesTheBareNameCaseSensitively) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"menu01.png", "x"}});
  resources::openMainArchive();
  // 0 means found and -1 means missing. Both kinds of slash end the folder part, which plays no
  // role in the look-up.
  EXPECT_EQ(resources::entryExists("png/system/menu01.png"), 0);
  EXPECT_EQ(resources::entryExists("menu01.png"), 0);
  EXPECT_EQ(resources::entryExists("png\\system\\menu01.png"), 0);
  EXPECT_EQ(resources::entryExists("png/system/Menu01.png"), -1);
  EXPECT_STREQ(resources::bareName("level/levelA/levelAmap1.dat"), "levelAmap1.dat");
  EXPECT_STREQ(resources::bareName("plain"), "plain");
}

// The message shows the bare name, without "data/". The last check sees that the error path closes
// the main archive before the program ends.
TEST(ArchiveLookup, MissingEntryClosesTheArchiveAndIsError200) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"a.txt", "x"}});
  resources::openMainArchive();
  EXPECT_EQ(testenv::expectExit([] { resources::openTextEntry("data/none.def", "r"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 200: Couldn't find file none.def\n\n");
  EXPECT_FALSE(archives.main.present);
}

// The data is five bytes long and b.txt claims to start at 500. Opening the archive does not
// notice this; the error comes when that entry is read, and a.txt still extracts.
TEST(ArchiveLookup, EntryPastTheEndOfATruncatedArchiveIsError201) {
  testenv::WorkDir dir;
  testenv::writeText("kiv.dat", "[a.txt]0][b.txt]500]*short");
  resources::openMainArchive();
  EXPECT_EQ(extract("a.txt"), "short");
  EXPECT_EQ(testenv::expectExit([] { resources::openTextEntry("b.txt", "r"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 201: Error reading file b.txt\n\n");
}

// A "{" and the next three bytes are taken as a group: "->:" ends the entry, anything else is
// copied and scanning resumes after the group. In "a{{->:b{->:" the first group is "{{->", so ":b"
// follows as plain text and the last "{->:" ends the entry.
TEST(TextEntry, EndOfTextMarkerRules) {
  struct Case {
    const char* stored;
    const char* extracted;
  } const cases[] = {
      {"abc{->:rest", "abc"},
      {"a{xyzb{->:", "a{xyzb"},      // "{" and three other bytes are copied
      {"a{{->:b{->:", "a{{->:b"},    // the second "{" sits among the first one's followers
      {"{-{->:", "{-{->:"},           // so does this one; the entry then runs to the end
      {"tail{-", "tail{-"},           // a "{" cut short by the end of the file
      {"last entry", "last entry"},   // the last entry may end at the end of the file
  };
  for (const Case& c : cases) {
    testenv::WorkDir dir;
    testenv::writeText("kiv.dat", std::string("[e.txt]0]*") + c.stored);
    resources::openMainArchive();
    EXPECT_EQ(extract("e.txt"), c.extracted) << c.stored;
  }
}

// This is the reverse of images, where the patch wins: a definition file present in both archives
// is read from the main one.
TEST(TextEntry, TextModeReadsTheTempFileAndDefinitionsComeFromTheMainArchive) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"tdef.def", "main"}});
  testenv::writeArchive("patch.dat", {{"tdef.def", "patch"}});
  resources::openMainArchive();
  resources::openPatchArchive();
  EXPECT_EQ(extract("data/tdef.def"), "main");
  // The copy outlives the closed stream, which shows that the entry was read by way of the temp
  // file.
  EXPECT_EQ(testenv::readText(resources::tempFileName()), "main");
}

// Rebuilds the expected name for each try: for process 123, attempt 0 is "kiv-123.tmp" and attempt
// 1 is "kiv-123-1.tmp".
std::string tempNameOfThisProcess(int attempt) {
  char name[resources::kTempFileNameSize];
  if (attempt == 0) {
    std::snprintf(name, sizeof name, "kiv-%d.tmp", static_cast<int>(getpid()));
  } else {
    std::snprintf(name, sizeof name, "kiv-%d-%d.tmp", static_cast<int>(getpid()), attempt);
  }
  return name;
}

// The temp file is this process's own: created exclusively under a name with
// the process number, past names another run left behind, and removed at the end.
TEST(TempFile, IsCreatedExclusivelyPastNamesInUseAndRemovedByShutDownPaths) {
  testenv::WorkDir dir;
  resources::deleteTempFile();  // a fresh process in this folder
  const std::string taken = tempNameOfThisProcess(0);
  // Occupies the first name, so creation has to move on to attempt 1 and must leave this content
  // alone.
  testenv::writeText(taken, "another run's copy");
  testenv::writeText("kiv.tmp", "an old run's copy");
  testenv::writeArchive("kiv.dat", {{"a.txt", "mine"}});
  resources::openMainArchive();
  EXPECT_EQ(extract("a.txt"), "mine");
  EXPECT_EQ(resources::tempFileName(), tempNameOfThisProcess(1));
  EXPECT_EQ(testenv::readText(taken), "another run's copy");
  EXPECT_EQ(testenv::readText("kiv.tmp"), "an old run's copy");
  resources::deleteTempFile();
  EXPECT_FALSE(testenv::fileExists(resources::tempFileName()));
  // Deletion must remove the file this process created and not the one it found.
  EXPECT_TRUE(testenv::fileExists(taken));
}

TEST(TempFile, NoNameLeftToCreateIsError24) {
  testenv::WorkDir dir;
  resources::deleteTempFile();
  // A folder blocks exclusive creation just as a file does, so taking every name up to the limit
  // leaves nothing to try.
  for (int attempt = 0; attempt < resources::kMaxTempFileTries; ++attempt) {
    ASSERT_EQ(mkdir(tempNameOfThisProcess(attempt).c_str(), 0700), 0) << attempt;
  }
  testenv::writeArchive("kiv.dat", {{"a.txt", "x"}});
  resources::openMainArchive();
  EXPECT_EQ(testenv::expectExit([] { resources::openTextEntry("a.txt", "r"); }), 0);
  EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 24: Couldn't write temp data file\n\n");
  EXPECT_FALSE(archives.main.present);
}

// A copy cut short by a full disk
// (nothing written, part of the first buffer, exactly one buffer) is error 24,
// never half a table.
TEST(TempFile, AShortWriteIsError24) {
  // The big entry is 5000 bytes longer than BUFSIZ, so each of the three limits stops its copy
  // before the end.
  for (unsigned long limit : {0ul, 100ul, static_cast<unsigned long>(BUFSIZ)}) {
    testenv::WorkDir dir;
    testenv::writeArchive("kiv.dat", {{"big.txt", std::string(5000 + BUFSIZ, 'x')}, {"small.txt", "ok"}});
    resources::openMainArchive();
    // Extracting a small entry first shows that the archive works and that the later failure comes
    // from the limit.
    EXPECT_EQ(extract("small.txt"), "ok");
    int code;
    {
      // The inner block confines the limit to this call, so the next pass can write its own
      // archive.
      testenv::WriteLimit full(limit);
      code = testenv::expectExit([] { resources::openTextEntry("big.txt", "r"); });
    }
    EXPECT_EQ(code, 0) << limit;
    EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 24: Couldn't write temp data file\n\n") << limit;
  }
}

// Makes real PNG data by saving a 3x2 bitmap of one colour and reading the file back. It writes
// tmp.png to the current folder, so a test must create its WorkDir before calling pngOf.
class ArchiveImages : public ::testing::Test {
 protected:
  static std::string pngOf(int colour) {
    BITMAP* b = create_bitmap_ex(8, 3, 2);
    clear_to_color(b, colour);
    PALETTE pal;
    // Allegro palette components run from 0 to 63, hence i / 4 for 256 entries.
    for (int i = 0; i < 256; ++i) pal[i] = RGB{static_cast<unsigned char>(i / 4), 0, 0, 0};
    EXPECT_EQ(resources::savePng("tmp.png", b, pal), 0);
    destroy_bitmap(b);
    return testenv::readText("tmp.png");
  }
};

TEST_F(ArchiveImages, AnImageInBothArchivesComesFromThePatch) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"ship.png", pngOf(5)}, {"only.png", pngOf(9)}});
  testenv::writeArchive("patch.dat", {{"ship.png", pngOf(7)}});
  resources::openMainArchive();
  resources::openPatchArchive();
  BITMAP* patched = resources::loadArchiveImage("png/game/ship.png");
  BITMAP* plain = resources::loadArchiveImage("png/game/only.png");
  ASSERT_NE(patched, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(getpixel(patched, 2, 1), 7);
  EXPECT_EQ(getpixel(plain, 0, 0), 9);
  // At 8 bits getpixel returns palette indices, which is what the colour checks above compare.
  EXPECT_EQ(bitmap_color_depth(plain), 8);
  destroy_bitmap(patched);
  destroy_bitmap(plain);
}

TEST_F(ArchiveImages, ANonPngEntryDecodesToNothing) {
  testenv::WorkDir dir;
  // The signature and IHDR chunk of a PNG take 33 bytes, so 40 bytes keep a valid header and break
  // off in the next chunk. Both entries must return null here rather than end the program.
  testenv::writeArchive("kiv.dat", {{"bad.png", "this is not an image"}, {"cut.png", pngOf(3).substr(0, 40)}});
  resources::openMainArchive();
  EXPECT_EQ(resources::loadArchiveImage("bad.png"), nullptr);
  EXPECT_EQ(resources::loadArchiveImage("cut.png"), nullptr);
}

}  // namespace
