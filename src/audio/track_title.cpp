// Matching a started module against the track list and formatting its title.
#include "audio/track_title.h"

#include <cstdio>
#include <cstring>

#include "resources/tables.h"
#include "shell/timing.h"

namespace audio {

TrackTitle trackTitle = {"", 0, kNoTrack};

namespace {

// Track-list strings fill their fields without a terminator.
int fieldLength(const char* field, int size) {
  const void* end = std::memchr(field, '\0', static_cast<size_t>(size));
  return end ? static_cast<int>(static_cast<const char*>(end) - field) : size;
}

bool fileNameMatches(const resources::TrackRecord& track, const char* name) {
  int length = fieldLength(track.fileName, resources::kTrackFileNameSize);
  return length > 0 && static_cast<int>(std::strlen(name)) == length &&
         std::memcmp(track.fileName, name, static_cast<size_t>(length)) == 0;
}

}  // namespace

const char* trackTitleText() { return trackTitle.text; }

void showTrackTitle(const char* moduleName) {
  for (int i = 0; i < resources::kMaxTracks; ++i) {
    const resources::TrackRecord& track = resources::tables.tracks[i];
    if (!fileNameMatches(track, moduleName)) continue;
    trackTitle.countdown = kTrackTitleSeconds * shell::kLogicRate;
    trackTitle.track = i;
    // A title and author longer than the text together are cut at its end.
    std::snprintf(trackTitle.text, sizeof trackTitle.text, "%.*s-%.*s",
                  fieldLength(track.title, resources::kTrackTitleSize), track.title,
                  fieldLength(track.author, resources::kTrackAuthorSize), track.author);
  }
}

}  // namespace audio
