// Sound effects: playing sample slots with volume jitter and the per-slot replay cooldown.
#pragma once

#include "resources/sound_catalogue.h"

namespace audio {

constexpr int kNoVoice = -1;
constexpr int kCentrePan = 128;
constexpr int kMaxPan = 255;
constexpr int kMaxSoundVolume = 255;
constexpr int kNormalFrequency = 1000;  // Allegro's "as recorded"
constexpr int kVolumeJitter = 16;       // the random part of the volume, 0..15
constexpr int kVolumeJitterCentre = 8;
constexpr int kReplayCooldown = 2;  // ticks: the same slot starts at most every second tick

// Ticks until each slot may play again; 0 = playable. One table, written here and by the menu loop
// (frontend/menu.cpp), which frees the two menu sounds for every step.
extern int sampleCooldowns[resources::kMaxSamples];

// Plays the slot once at pan 0..255 (128 = centre) with the sound volume
// setting and a little random variation; returns the Allegro voice or
// kNoVoice. Nothing plays while the slot cools down, when it is empty or
// outside the catalogue, or with the sound volume at 0.
int playSound(int slot, int pan);
// The same, reduction steps quieter.
int playSoundQuieter(int slot, int pan, int reduction);

// Level housekeeping, once per tick: every cooldown above 0 drops by 1.
void tickSampleCooldowns();
// Thing deaths hold a slot back for a tick.
void setSampleCooldown(int slot, int ticks);
// Level load: every cooldown cleared and every slot stopped.
void resetSampleSlots();

// Stops every slot that is playing (leaving a game or a demo).
void stopAllSamples();
// Shut down: destroys every sample slot.
void releaseSamples();

// Where playSound sends a sample; tests record the arguments instead.
// nullptr restores Allegro's play_sample (silent without a driver).
using SamplePlayer = int (*)(const SAMPLE* sample, int volume, int pan, int frequency, int loop);
void setSamplePlayer(SamplePlayer player);

}  // namespace audio
