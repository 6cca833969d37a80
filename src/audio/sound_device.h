// The digital sound driver: installing it at start-up and the music disabled flag.
#pragma once

namespace audio {

constexpr int kDigitalVoices = 32;
constexpr int kVolumePerVoice = 1;
constexpr int kDigitalVolume = 255;
constexpr char kSoundFailedMessage[] =
    "Unable to initialize sound.  You can still play with sound disabled.\n\n";

// The outcome of startSound, written there only.
struct SoundDevice {
  bool installed;     // a digital driver is installed
  int musicDisabled;  // 1 when none could be: music requests are ignored
};
extern SoundDevice soundDevice;

// Reserves the voices, sets the volumes and installs the autodetected digital
// driver (no MIDI). On failure shows the sound message and sets the music
// disabled flag; the game runs on silently. Headless runs have no sound by
// design: the flag is set without a message.
void startSound();

// True once a digital driver is installed.
bool soundInstalled();

}  // namespace audio
