// Starting, stopping, polling and the volume of the one module that plays.
#include "audio/music.h"

#include <aldumb.h>
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "audio/module_file.h"
#include "audio/sound_device.h"
#include "audio/track_title.h"
#include "resources/archive.h"
#include "settings/settings.h"

namespace audio {
namespace {

// Set and cleared together with player. The player renders from this module, so the module must
// outlive it.
DUH* module = nullptr;
AL_DUH_PLAYER* player = nullptr;
bool dumbRegistered = false;

void registerDumbOnce() {
  if (dumbRegistered) return;
  dumbRegistered = true;
  dumb_register_stdfiles();
  std::atexit(dumb_exit);
}

// True when there is no music to hear. Starting and stopping share this test, which startMusic
// depends on.
bool musicRequestsIgnored() { return soundDevice.musicDisabled || settings::options.musicVolume == 0; }

}  // namespace

void startMusic(const char* path) {
  registerDumbOnce();
  if (module) stopMusic();
  // stopMusic declines under this same condition, so past this line no old module is left for the
  // assignments below to overwrite and leak.
  if (musicRequestsIgnored()) return;
  char name[resources::kBareNameBufferSize];
  std::snprintf(name, sizeof name, "%s", resources::bareName(path));
  DUH* loaded = readArchiveModule(name);
  if (!loaded) return;
  dumb_resampling_quality = kLinearResampling;
  AL_DUH_PLAYER* started = al_start_duh(loaded, kMusicChannels, 0, 1.0f, kMusicBufferSamples, kMusicRate);
  if (!started) {
    // Nothing has been published yet, so the loaded module is still owned here and must be freed.
    unload_duh(loaded);
    return;
  }
  al_duh_set_priority(started, kMusicVoicePriority);
  module = loaded;
  player = started;
  // Has to follow the assignment of player, as setMusicVolume does nothing without one.
  setMusicVolume(settings::options.musicVolume);
  if (settings::extras.showMusicInfo) showTrackTitle(name);
}

void stopMusic() {
  // Kept as specified: with the music volume at 0 a module that plays keeps
  // playing (silently, its volume was lowered with the setting).
  if (musicRequestsIgnored() || !module) return;
  // The player goes first because it still reads from the module.
  al_stop_duh(player);
  unload_duh(module);
  player = nullptr;
  module = nullptr;
}

void setMusicVolume(int volume) {
  if (!player) return;
  float level = volume * kMusicVolumeScale;
  // Clamped to the 0 to 1 range DUMB expects, whatever number the setting holds.
  if (level < 0.0f) level = 0.0f;
  if (level > 1.0f) level = 1.0f;
  al_duh_set_volume(player, level);
}

// DUMB fills the audio buffer only when polled, so this must be called regularly while a module
// plays or the sound breaks up.
void pollMusic() {
  if (player) al_poll_duh(player);
}

// Integer division: 5 becomes 2 and 1 becomes silence. The setting itself is untouched, so
// restoring just applies it again.
void halveMusicForPause() { setMusicVolume(settings::options.musicVolume / 2); }

void restoreMusicAfterPause() { setMusicVolume(settings::options.musicVolume); }

// Tells whether a player exists, not whether it is audible: a module silenced by volume 0 still
// counts.
bool musicPlaying() { return player != nullptr; }

}  // namespace audio
