// The sound catalogue: 128 sample slots with their level tags, filled from data/sound.dat.
#pragma once

struct SAMPLE;

namespace resources {

constexpr int kMaxSamples = 128;
constexpr int kGlobalSampleTag = 0;  // loaded at start-up and kept for the whole run
constexpr char kLevelTagBase = '0';  // a row's tag character minus this is its tag
constexpr char kSoundCataloguePath[] = "data/sound.dat";

// The sample slots and the level tag of each, filled by loadSoundCatalogue and played by audio/.
struct SampleSlots {
  SAMPLE* slots[kMaxSamples];
  int levelTags[kMaxSamples];
};
extern SampleSlots samples;

// Destroys every loaded sample and clears every level tag.
void emptySampleSlots();

// Replaces the level samples: slots with a tag other than 0 are emptied, then
// every row sets its slot's tag and an empty slot whose tag is the requested
// one gets its WAV from the main archive. A missing WAV is archive error 200,
// one that does not decode archive error 201. Rows beyond the 128th are
// ignored.
void loadSoundCatalogue(int tag);

}  // namespace resources
