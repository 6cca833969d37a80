// Sample playback through Allegro's mixer, the replay cooldowns and the stopping and release of slots.
#include "audio/samples.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>

#include "audio/sound_device.h"
#include "settings/settings.h"

namespace audio {

// Filters requests to play a sample slot and passes the accepted ones to a replaceable player
// function. Both play functions go through playWithReduction, which checks the slot, its cooldown
// and the volume setting before it picks a volume. A started slot then refuses further requests
// until its entry in the shared cooldown table is back at 0, which needs tickSampleCooldowns to
// run each tick or another writer to clear the entry.
int sampleCooldowns[resources::kMaxSamples];

namespace {

int playThroughAllegro(const SAMPLE* sample, int volume, int pan, int frequency, int loop) {
  if (!soundInstalled()) return kNoVoice;
  return play_sample(sample, volume, pan, frequency, loop);
}

SamplePlayer samplePlayer = playThroughAllegro;


bool validSlot(int slot) { return slot >= 0 && slot < resources::kMaxSamples; }

int playWithReduction(int slot, int pan, int reduction) {
  if (!validSlot(slot) || sampleCooldowns[slot] != 0) return kNoVoice;
  SAMPLE* sample = resources::samples.slots[slot];
  if (!sample || settings::options.soundVolume == 0) return kNoVoice;
  int jitter = std::rand() % kVolumeJitter;
  // The jitter shifts the volume by -7 to +8: a setting of 200 without reduction gives 193 to 208.
  // A setting of 255 could reach 263, hence the clamp in the call below.
  int volume = settings::options.soundVolume - jitter - reduction + kVolumeJitterCentre;
  int voice =
      samplePlayer(sample, std::clamp(volume, 0, kMaxSoundVolume), std::clamp(pan, 0, kMaxPan), kNormalFrequency, 0);
  // Set even when the player returned kNoVoice, so a run without a driver keeps the same cooldown
  // rhythm.
  sampleCooldowns[slot] = kReplayCooldown;
  return voice;
}

}  // namespace

int playSound(int slot, int pan) { return playWithReduction(slot, pan, 0); }

int playSoundQuieter(int slot, int pan, int reduction) { return playWithReduction(slot, pan, reduction); }

void tickSampleCooldowns() {
  for (int& cooldown : sampleCooldowns) {
    if (cooldown > 0) --cooldown;
  }
}

void setSampleCooldown(int slot, int ticks) {
  if (validSlot(slot)) sampleCooldowns[slot] = ticks;
}

void resetSampleSlots() {
  for (int& cooldown : sampleCooldowns) cooldown = 0;
  stopAllSamples();
}

void stopAllSamples() {
  if (!soundInstalled()) return;
  for (SAMPLE* sample : resources::samples.slots) {
    if (sample) stop_sample(sample);
  }
}

void releaseSamples() { resources::emptySampleSlots(); }

void setSamplePlayer(SamplePlayer player) { samplePlayer = player ? player : playThroughAllegro; }

}  // namespace audio
