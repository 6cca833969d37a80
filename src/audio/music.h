// Module music: one XM or IT module at a time, streamed through Allegro by DUMB.
#pragma once

namespace audio {

constexpr int kMusicChannels = 2;  // stereo
constexpr long kMusicBufferSamples = 8192;
constexpr int kMusicRate = 44100;
constexpr int kMusicVoicePriority = 255;
constexpr int kLinearResampling = 1;
constexpr float kMusicVolumeScale = 0.003921569f;  // 1/255

// Replaces the current module with the one at path (looked up by bare name
// in the main archive). Silence when music is disabled, the music volume
// setting is 0, or the module is missing or unreadable.
void startMusic(const char* path);
// Stops and unloads the module, unless music is disabled or the music volume
// setting is 0 (a module started before the setting was lowered keeps playing).
void stopMusic();
// Player volume v / 255, clamped to 0..1; only while a module plays.
void setMusicVolume(int volume);
// Lets the player refill the stream; once per logic tick and in every wait.
void pollMusic();

// Pausing plays the music at half the setting; unpausing restores it.
void halveMusicForPause();
void restoreMusicAfterPause();

bool musicPlaying();

}  // namespace audio
