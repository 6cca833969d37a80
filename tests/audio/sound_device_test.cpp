// Sound start-up without a device: the message, the music disabled flag, and headless runs that stay quiet.
#include "audio/sound_device.h"

#include <gtest/gtest.h>

#include "platform/system.h"
#include "support/test_env.h"

namespace {

class SoundDevice : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::setHeadless(true);
    audio::soundDevice.musicDisabled = 0;
  }
  testenv::WorkDir dir;
};

TEST_F(SoundDevice, NoDriverShowsTheMessageOnceAndDisablesMusic) {
  // Allegro runs without a system driver that offers sound here, so the
  // installation fails as on a machine without a sound device.
  platform::setHeadless(false);
  audio::startSound();
  ASSERT_EQ(testenv::messages().size(), 1u);
  EXPECT_EQ(testenv::messages()[0],
            "Unable to initialize sound.  You can still play with sound disabled.\n\n");
  EXPECT_EQ(audio::soundDevice.musicDisabled, 1);
  EXPECT_FALSE(audio::soundInstalled());
}

TEST_F(SoundDevice, HeadlessRunsHaveNoSoundAndSayNothing) {
  audio::startSound();
  EXPECT_TRUE(testenv::messages().empty());
  EXPECT_EQ(audio::soundDevice.musicDisabled, 1);
  EXPECT_FALSE(audio::soundInstalled());
}

}  // namespace
