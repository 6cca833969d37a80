// Music: which archive entries DUMB reads as modules, the bounds of the entry it reads, and the track title.
#include "audio/music.h"

#include <dumb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "audio/audio_fixtures.h"
#include "audio/module_file.h"
#include "audio/sound_device.h"
#include "audio/track_title.h"
#include "resources/archive.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "support/test_env.h"

namespace {
using namespace audiofixtures;

class ModuleFile : public ::testing::Test {
 protected:
  testenv::WorkDir dir;
};

// Frees the module at once, since the tests need only the yes or no.
bool loads(const char* name) {
  DUH* module = audio::readArchiveModule(name);
  if (module) unload_duh(module);
  return module != nullptr;
}

TEST_F(ModuleFile, TheLastLetterOfTheNamePicksTheReader) {
  const std::string xm = tinyXm(64);
  const std::string it = tinyIt();
  // The text entries keep the modules away from both ends of the archive. tune.mod holds good XM
  // bytes and the two wrong entries hold each other's format, so a reader that went by content
  // would load all three.
  testenv::writeArchive("kiv.dat", {{"a.txt", "text entry before"},
                                    {"tune.xm", xm},
                                    {"tune.it", it},
                                    {"tune.mod", xm},
                                    {"wrong.xm", it},
                                    {"wrong.it", xm},
                                    {"z.txt", "text entry after"}});
  resources::openMainArchive();
  struct Case {
    const char* name;
    bool module;
  };
  const Case cases[] = {{"tune.xm", true},   {"tune.it", true},   {"tune.mod", false},
                        {"wrong.xm", false}, {"wrong.it", false}, {"absent.xm", false}};
  for (const Case& c : cases) EXPECT_EQ(loads(c.name), c.module) << c.name;
  EXPECT_TRUE(testenv::messages().empty()) << "a missing module is silence, not an error";
}

TEST_F(ModuleFile, DumbNeverReadsPastItsEntry) {
  // A module cut short must fail even though the next entry's bytes could
  // stand in for its missing sample data.
  std::string whole = tinyXm(400);
  testenv::writeArchive(
      "kiv.dat", {{"cut.xm", whole.substr(0, whole.size() - 100)}, {"next.xm", whole}, {"whole.xm", whole}});
  resources::openMainArchive();
  EXPECT_FALSE(loads("cut.xm"));
  EXPECT_TRUE(loads("next.xm"));
  EXPECT_TRUE(loads("whole.xm")) << "the last entry runs to the end of the file";
}

TEST_F(ModuleFile, MusicRequestsAreIgnoredWhenDisabledOrAtVolumeZero) {
  testenv::writeArchive("kiv.dat", {{"tune.xm", tinyXm(64)}});
  resources::openMainArchive();
  settings::options.musicVolume = 0;
  // The module itself is valid, so silence here can come only from the setting. The second half
  // raises the volume first, so that the disabled flag alone is tested.
  audio::startMusic("mod/tune.xm");
  EXPECT_FALSE(audio::musicPlaying());
  settings::options.musicVolume = 200;
  audio::soundDevice.musicDisabled = 1;
  audio::startMusic("mod/tune.xm");
  EXPECT_FALSE(audio::musicPlaying());
  // With nothing playing, these three calls need only return without crashing.
  audio::stopMusic();
  audio::pollMusic();
  audio::setMusicVolume(100);
  // The device state is shared by the whole process, so the flag is put back for later tests.
  audio::soundDevice.musicDisabled = 0;
}

class TrackTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zeroed records matter to setTrack, which writes no terminators and relies on the zeros
    // already there.
    std::memset(resources::tables.tracks, 0, sizeof resources::tables.tracks);
    audio::trackTitle = {"", 0, audio::kNoTrack};
  }
  // Running SetUp again clears the shared table and title, so no record reaches another test.
  void TearDown() override { SetUp(); }

  // Copies at most the field size, so a text as long as its field is stored without a terminator.
  // A second call on the same index would leave the tail of a longer earlier text.
  static void setTrack(int index, const std::string& file, const std::string& title,
                       const std::string& author) {
    resources::TrackRecord& track = resources::tables.tracks[index];
    std::memcpy(track.fileName, file.data(), std::min(file.size(), sizeof track.fileName));
    std::memcpy(track.title, title.data(), std::min(title.size(), sizeof track.title));
    std::memcpy(track.author, author.data(), std::min(author.size(), sizeof track.author));
  }
};

TEST_F(TrackTitleTest, MatchingRecordSetsTextIndexAndFiveSecondsOfFrames) {
  setTrack(0, "menu.xm", "Opening", "Team");
  setTrack(3, "levelA.xm", "First", "Team");
  setTrack(7, "levelA.xm", "Second", "Crew");
  // Records 3 and 7 both match, so the search must go on past the first hit; title and author are
  // then joined with a hyphen.
  audio::showTrackTitle("levelA.xm");
  EXPECT_STREQ(audio::trackTitleText(), "Second-Crew") << "the last match wins";
  EXPECT_EQ(audio::trackTitle.track, 7);
  // Five seconds at 60 frames each.
  EXPECT_EQ(audio::trackTitle.countdown, 300);
}

TEST_F(TrackTitleTest, NamesMustMatchWholeFields) {
  setTrack(0, "levelA.xm", "Stage", "Team");
  setTrack(1, std::string(32, 'n'), "Full field", "Team");
  // In order: a name one letter short, one letter long, a bare ending, an empty name and another
  // letter case. The empty name must not match the unused records, whose file names are all zeros.
  for (const char* name : {"levelA.x", "levelA.xmm", "elA.xm", "", "LEVELA.XM"}) {
    audio::showTrackTitle(name);
    EXPECT_EQ(audio::trackTitle.countdown, 0) << name;
  }
  audio::showTrackTitle(std::string(32, 'n').c_str());
  EXPECT_STREQ(audio::trackTitleText(), "Full field-Team") << "a 32-character name fills its field";
}

TEST_F(TrackTitleTest, LongTitleAndAuthorAreCutAtTheTextEnd) {
  setTrack(0, "long.xm", std::string(64, 't'), std::string(64, 'a'));
  audio::showTrackTitle("long.xm");
  std::string text = audio::trackTitleText();
  EXPECT_EQ(text.size(), static_cast<size_t>(audio::kTrackTitleSize - 1));
  // 64 letters, the hyphen and 62 letters make 127, which leaves one byte of the buffer for the
  // terminator; the last two letters of the author are dropped.
  EXPECT_EQ(text, std::string(64, 't') + "-" + std::string(62, 'a'));
}

}  // namespace
