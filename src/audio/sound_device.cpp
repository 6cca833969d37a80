// Start-up of the digital sound driver and the flags that record its outcome.
#include "audio/sound_device.h"

#include <allegro.h>

#include "platform/system.h"

namespace audio {

SoundDevice soundDevice = {false, 0};

namespace {

bool installDigitalDriver() {
  // Without a running system driver Allegro has nothing to install sound on.
  if (system_driver == nullptr) return false;
  reserve_voices(kDigitalVoices, 0);
  set_volume_per_voice(kVolumePerVoice);
  set_volume(kDigitalVolume, -1);
  return install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
}
}  // namespace

void startSound() {
  if (platform::headless()) {
    soundDevice.musicDisabled = 1;
    return;
  }
  if (!installDigitalDriver()) {
    platform::messageBox(kSoundFailedMessage);
    soundDevice.musicDisabled = 1;
    return;
  }
  soundDevice.installed = true;
}

bool soundInstalled() { return soundDevice.installed; }

}  // namespace audio
