// Sound on a real driver: with ALSA's null device the start-up sound step installs sound and the pack's music
// plays.
#include <allegro.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/music.h"
#include "audio/sample_slots.h"
#include "audio/samples.h"
#include "audio/sound_device.h"
#include "audio/track_title.h"
#include "platform/system.h"
#include "resources/archive.h"
#include "resources/definitions.h"
#include "resources/sound_catalogue.h"
#include "settings/settings.h"
#include "support/test_env.h"

// posix_spawnp does not pass on an environment by itself. Handing it this one gives Xvfb the same
// variables the test process has.
extern char** environ;

namespace {

const std::string kArchivePath = KIV_BUILD_DIR "/kiv.dat";
constexpr int kFirstDisplay = 140;
constexpr int kLastDisplay = 199;
// With rest(16) after each poll the loop lasts at least about 1.4 seconds, and its thirds fall at
// polls 30 and 60.
constexpr int kPolls = 90;

// An X server for Allegro's X system driver, which loads the ALSA sound
// module; started only when no display is set.
class XDisplay {
 public:
  XDisplay() {
    // A display that is already set is used as it stands. pid_ then stays -1, so the destructor
    // neither stops a server nor clears DISPLAY.
    if (std::getenv("DISPLAY")) {
      ready_ = true;
      return;
    }
    for (int n = kFirstDisplay; n <= kLastDisplay && !ready_; ++n) {
      // A lock file means another server holds this number, so the search moves on to the next
      // one.
      if (testenv::fileExists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      std::string display = ":" + std::to_string(n);
      const char* argv[] = {"Xvfb",      display.c_str(), "-screen", "0",
                            "640x480x8", "-nolisten",     "tcp",     nullptr};
      // Without Xvfb the constructor leaves ready_ false, and the test skips instead of failing.
      if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
      // The server is usable once its socket exists. The wait is at most 100 steps of 50 ms, about
      // 5 seconds, and DISPLAY is set only after that.
      for (int wait = 0; wait < 100 && !ready_; ++wait) {
        ready_ = testenv::fileExists("/tmp/.X11-unix/X" + std::to_string(n));
        if (!ready_) usleep(50000);
      }
      if (ready_) setenv("DISPLAY", display.c_str(), 1);
    }
  }
  ~XDisplay() {
    // The guard matters because kill(-1) would signal every process the user may signal. waitpid
    // then reaps the child so that no zombie is left.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      unsetenv("DISPLAY");
    }
  }
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::exit(1);
}

// The start-up sound step, then samples and music as the game drives them.
[[noreturn]] void playOnTheNullDevice() {
  allegro_exit();  // the tests' own Allegro has no sound drivers
  platform::setHeadless(false);
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) fail("Allegro did not start");
  audio::startSound();
  if (!testenv::messages().empty()) fail("message box: " + testenv::messages()[0]);
  if (!audio::soundInstalled() || audio::soundDevice.musicDisabled) fail("sound was not installed");
  resources::openArchive(resources::archives.main, kArchivePath.c_str(), true);
  resources::loadSoundCatalogue(resources::kGlobalSampleTag);
  resources::readTrackList("data/tracks.dat");
  settings::options.soundVolume = 200;
  settings::options.musicVolume = 200;
  settings::extras.showMusicInfo = 1;
  audio::startMusic("mod/menu.xm");
  if (!audio::musicPlaying()) fail("menu.xm did not start");
  if (audio::trackTitle.countdown != 300 || audio::trackTitleText()[0] == '\0') fail("no track title");
  if (audio::playSound(audio::slot::confirm, audio::kCentrePan) == audio::kNoVoice)
    fail("no voice for a sample");
  for (int i = 0; i < kPolls; ++i) {
    // Poll 30 halves the music and poll 60 restores it, so polling runs in all three states: full,
    // halved and restored.
    if (i == kPolls / 3) audio::halveMusicForPause();
    if (i == 2 * kPolls / 3) audio::restoreMusicAfterPause();
    audio::pollMusic();
    rest(16);
  }
  audio::startMusic("mod/intro.it");
  if (!audio::musicPlaying()) fail("intro.it did not start");
  audio::pollMusic();
  // intro.it is still playing here, so a failed start must also end the module before it.
  audio::startMusic("mod/levelZ.xm");
  if (audio::musicPlaying()) fail("a missing module left music playing");
  std::fprintf(stderr, "sound and music ran on the null device\n");
  std::exit(0);
}

TEST(NullSoundDevice, StartUpInstallsSoundAndTheMusicPlays) {
  if (!testenv::fileExists(kArchivePath)) GTEST_SKIP() << "build the content target first";
  testenv::WorkDir dir;
  XDisplay display;
  if (!display.ready()) GTEST_SKIP() << "no X display and no Xvfb";
  testenv::writeText("alsa-null.conf", "pcm.!default { type null }\n");
  // Set before the death test starts, because the child process inherits the variable and ALSA
  // reads it there.
  setenv("ALSA_CONFIG_PATH", (dir.path() + "/alsa-null.conf").c_str(), 1);
  // The threadsafe style runs the test binary again for the child, which repeats this body up to
  // EXPECT_EXIT. The child inherits DISPLAY, so its own XDisplay starts no second server.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(playOnTheNullDevice(), ::testing::ExitedWithCode(0), "sound and music ran on the null device");
  unsetenv("ALSA_CONFIG_PATH");
}

}  // namespace
