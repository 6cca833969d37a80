// Playing samples: the replay cooldown, the volume jitter and its clamps, pans and the slots that stay
// silent.
#include "audio/samples.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "resources/sound_catalogue.h"
#include "settings/settings.h"

namespace {

// The arguments of one call that got through to the sample player, in the order recordPlay
// receives them. A sound that playSound holds back leaves no entry.
struct PlayCall {
  const SAMPLE* sample;
  int volume, pan, frequency, loop;
};
std::vector<PlayCall> calls;

// Stands in for the mixer. The fixed voice 7 lets a test tell a voice handed back through
// playSound from kNoVoice.
int recordPlay(const SAMPLE* sample, int volume, int pan, int frequency, int loop) {
  calls.push_back({sample, volume, pan, frequency, loop});
  return 7;
}

class Samples : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    audio::setSamplePlayer(recordPlay);
    // Only slots 1 and 2 get a sample, four frames of 8-bit mono. Slot 3 stays empty, which the
    // test of silent slots relies on.
    for (int slot : {1, 2}) resources::samples.slots[slot] = create_sample(8, 0, 8000, 4);
    settings::options.soundVolume = 200;
    // The cooldowns are global, so a sound played by an earlier test could otherwise hold a slot
    // here.
    for (int& c : audio::sampleCooldowns) c = 0;
  }
  void TearDown() override {
    resources::emptySampleSlots();
    for (int& c : audio::sampleCooldowns) c = 0;
    audio::setSamplePlayer(nullptr);
  }
};

// The volumes rand() will give for this seed, computed the way the mixer call must.
std::vector<int> expectedVolumes(unsigned seed, int volume, int reduction, int count) {
  std::srand(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    // rand() % 16 gives 0 to 15, so the result runs from volume - 7 to volume + 8 before the
    // reduction. For 200 that is 193 to 208.
    int v = volume - std::rand() % 16 - reduction + 8;
    out.push_back(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
  return out;
}

TEST_F(Samples, SameSlotOnConsecutiveTicksPlaysOnceThenAgainOnTheThird) {
  std::vector<int> voices;
  for (int tick = 0; tick < 3; ++tick) {
    voices.push_back(audio::playSound(1, audio::kCentrePan));
    // The tick follows each attempt: the first plays, the second comes one tick later and is
    // refused, the third comes two ticks after the first and plays.
    audio::tickSampleCooldowns();
  }
  EXPECT_EQ(voices, (std::vector<int>{7, audio::kNoVoice, 7}));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].sample, resources::samples.slots[1]);
}

TEST_F(Samples, CooldownIsPerSlotAndThingDeathsHoldASlotForOneTick) {
  audio::playSound(1, 128);
  audio::playSound(2, 128);
  EXPECT_EQ(calls.size(), 2u) << "another slot is not held back";
  // Two ticks free slot 1 from its own play, so the refusal below can come only from the cooldown
  // set by hand.
  audio::tickSampleCooldowns();
  audio::tickSampleCooldowns();
  audio::setSampleCooldown(1, 1);
  EXPECT_EQ(audio::playSound(1, 128), audio::kNoVoice);
  audio::tickSampleCooldowns();
  EXPECT_EQ(audio::playSound(1, 128), 7);
}

TEST_F(Samples, LevelResetClearsEveryCooldown) {
  audio::playSound(1, 128);
  // No tick passes between the two plays, so only the reset can have freed the slot.
  audio::resetSampleSlots();
  EXPECT_EQ(audio::playSound(1, 128), 7);
}

TEST_F(Samples, VolumeIsTheSettingWithJitterAndReductionClampedToTheMixerRange) {
  struct Case {
    int soundVolume, reduction;
  };
  // 4 can fall to -3 and 250 can reach 258, so each meets one clamp. 100 with a reduction of 150
  // is below zero for every draw and must give 0.
  for (Case c : {Case{200, 0}, Case{4, 0}, Case{250, 0}, Case{200, 12}, Case{100, 150}, Case{255, 0}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.soundVolume << " reduction " << c.reduction);
    settings::options.soundVolume = c.soundVolume;
    std::vector<int> expected = expectedVolumes(1234, c.soundVolume, c.reduction, 40);
    // The same seed replays the sequence used for the expected volumes. The lists match only if
    // each sound takes exactly one number from rand().
    std::srand(1234);
    calls.clear();
    for (int i = 0; i < 40; ++i) {
      audio::playSoundQuieter(1, 128, c.reduction);
      // Clearing the cooldown by hand lets all 40 sounds through without ticks.
      audio::sampleCooldowns[1] = 0;
    }
    ASSERT_EQ(calls.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(calls[i].volume, expected[i]);
  }
}

TEST_F(Samples, LowSoundVolumeRangesFromZeroToTwelve) {
  settings::options.soundVolume = 4;
  std::srand(99);
  // Both start at the opposite end of the range, so the first recorded volume replaces them.
  int low = 255, high = 0;
  for (int i = 0; i < 400; ++i) {
    audio::playSound(1, 128);
    audio::sampleCooldowns[1] = 0;
    low = std::min(low, calls.back().volume);
    high = std::max(high, calls.back().volume);
  }
  EXPECT_EQ(low, 0);
  // The top is 4 + 8 with a draw of 0. The bottom would be 4 - 15 + 8 = -3, which the clamp lifts
  // to 0.
  EXPECT_EQ(high, 12);
}

TEST_F(Samples, PlaysOnceAtNormalFrequencyWithThePanClampedToTheMixer) {
  for (int pan : {0, 128, 255, -40, 300}) {
    audio::playSound(1, pan);
    audio::sampleCooldowns[1] = 0;
  }
  ASSERT_EQ(calls.size(), 5u);
  std::vector<int> pans;
  for (const PlayCall& call : calls) {
    pans.push_back(call.pan);
    // 1000 is Allegro's value for playing a sample at its recorded pitch.
    EXPECT_EQ(call.frequency, 1000);
    EXPECT_EQ(call.loop, 0);
  }
  EXPECT_EQ(pans, (std::vector<int>{0, 128, 255, 0, 255}));
}

TEST_F(Samples, SilentSlotsPlayNothingAndStartNoCooldown) {
  const int silentSlots[] = {3, -1, resources::kMaxSamples, 999};  // empty, and outside the catalogue
  for (int slot : silentSlots) EXPECT_EQ(audio::playSound(slot, 128), audio::kNoVoice);
  // A setting of 0 means silence. The jitter alone could otherwise lift it to as much as 8.
  settings::options.soundVolume = 0;
  EXPECT_EQ(audio::playSound(1, 128), audio::kNoVoice);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(audio::sampleCooldowns[1], 0);
  EXPECT_EQ(audio::sampleCooldowns[3], 0);
}

}  // namespace
