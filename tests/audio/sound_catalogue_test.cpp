// The sound catalogue: level tags, which rows load when, priorities, and the archive errors of its rows.
#include "resources/sound_catalogue.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "audio/audio_fixtures.h"
#include "resources/archive.h"
#include "support/test_env.h"

namespace {
using namespace audiofixtures;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Each test writes its own kiv.dat into a fresh work directory and opens it as the main archive.
// The sample slots are global, so they are emptied before and after every test.
class SoundCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { resources::emptySampleSlots(); }
  void TearDown() override { resources::emptySampleSlots(); }

  // Takes the WAV entries by value because the catalogue text is added to them as the entry
  // sound.dat before the archive is written.
  void open(const std::string& catalogue, Entries wavs = {}) {
    wavs.emplace_back("sound.dat", catalogue);
    testenv::writeArchive("kiv.dat", wavs);
    resources::openMainArchive();
  }

  testenv::WorkDir dir;
};

// Two frames of 8-bit mono, enough for a row to load. The tests tell samples apart by slot and
// priority, not by sound.
const std::string kShortWav = wav8(1, 8000, "\x80\x90");

TEST_F(SoundCatalogue, LoadsEachRowWithItsLevelAndSwapsLevelRows) {
  // A row holds a tag character, a three-digit priority and a path, and text outside the brackets
  // is passed over. Slots follow the order of the rows, not the tags, so level 3 gets slot 1 and
  // level 1 gets slot 2.
  open("slot 0 [0 100 wav/global.wav]\n[3 050 level3.wav]\n[1 200 wav/level1.wav]\n",
       {{"global.wav", kShortWav}, {"level3.wav", kShortWav}, {"level1.wav", kShortWav}});
  resources::loadSoundCatalogue(resources::kGlobalSampleTag);
  SAMPLE* global = resources::samples.slots[0];
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->priority, 100);
  EXPECT_EQ(resources::samples.slots[1], nullptr);
  EXPECT_EQ(resources::samples.slots[2], nullptr);
  // The tag is kept even for a row whose sample was not loaded, so a later call can tell which
  // slots belong to its level.
  EXPECT_EQ(resources::samples.levelTags[1], 3);
  EXPECT_EQ(resources::samples.levelTags[2], 1);

  resources::loadSoundCatalogue(3);  // the level of index 2
  ASSERT_NE(resources::samples.slots[1], nullptr);
  EXPECT_EQ(resources::samples.slots[1]->priority, 50);
  // Comparing the pointer shows that it is the same sample, not an equal one loaded again.
  EXPECT_EQ(resources::samples.slots[0], global) << "global samples are never reloaded";

  resources::loadSoundCatalogue(1);
  EXPECT_EQ(resources::samples.slots[1], nullptr) << "the previous level's sample is unloaded";
  ASSERT_NE(resources::samples.slots[2], nullptr);
  EXPECT_EQ(resources::samples.slots[2]->priority, 200);
  EXPECT_EQ(resources::samples.slots[0], global);
}

TEST_F(SoundCatalogue, TagCharactersBeyondNineNameTheLaterLevels) {
  // Tags count on from '0' in ASCII: ':' is 58 - 48 = 10 and ';' is 59 - 48 = 11. Loading 11
  // therefore fills slot 0 and leaves slot 1 empty.
  open("[; 010 k.wav][: 010 j.wav]", {{"k.wav", kShortWav}, {"j.wav", kShortWav}});
  resources::loadSoundCatalogue(11);  // levelK, index 10
  EXPECT_NE(resources::samples.slots[0], nullptr);
  EXPECT_EQ(resources::samples.slots[1], nullptr);
  EXPECT_EQ(resources::samples.levelTags[1], 10);
}

TEST_F(SoundCatalogue, RowsPastTheLastSlotAreIgnored) {
  std::string rows;
  // Tag 5 is not the global tag, so these rows fill the slots without any WAV being read, and the
  // archive need not hold never.wav.
  for (int i = 0; i < resources::kMaxSamples + 5; ++i) rows += "[5 000 never.wav]\n";
  rows += "[0 000 missing.wav]";  // would be fatal if it were read
  open(rows);
  resources::loadSoundCatalogue(resources::kGlobalSampleTag);
  EXPECT_EQ(resources::samples.levelTags[resources::kMaxSamples - 1], 5);
  EXPECT_TRUE(testenv::messages().empty());
}

TEST_F(SoundCatalogue, MissingOrBrokenWavsAreArchiveErrors) {
  struct Case {
    const char* name;
    Entries wavs;
    std::string message;
  };
  const Case cases[] = {
      {"missing", {}, "Ack!  Error 200: Couldn't find file wav/gone.wav\n\n"},
      {"not a wav",
       {{"gone.wav", "RIFF\x04\0\0\0WAVX"}},
       "Ack!  Error 201: Error reading file wav/gone.wav\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open("[0 000 wav/gone.wav]", c.wavs);
    // The load ends the program with exit code 0 even on an error, so the message is what tells
    // the two cases apart.
    EXPECT_EQ(testenv::expectExit([] { resources::loadSoundCatalogue(resources::kGlobalSampleTag); }), 0);
    EXPECT_EQ(testenv::lastMessage(), c.message);
  }
}

}  // namespace
