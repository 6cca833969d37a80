// The track title shown for a few seconds when a module starts and "show music info" is on.
#pragma once

namespace audio {

constexpr int kTrackTitleSize = 128;
constexpr int kTrackTitleSeconds = 5;
constexpr int kNoTrack = -1;

struct TrackTitle {
  char text[kTrackTitleSize];  // "title-author"
  int countdown;               // drawn frames left; the frame presenter counts it down
  int track;                   // index of the matching track-list record, or kNoTrack
};

extern TrackTitle trackTitle;

// The title text of the module started last ("" before any matched).
const char* trackTitleText();

// Looks the module's bare file name up in the track list; on a match (the
// last matching record wins) sets the text, the record index and a countdown
// of five seconds of frames.
void showTrackTitle(const char* moduleName);

}  // namespace audio
