// Loading and emptying the sample slots of the sound catalogue.
#include "resources/sound_catalogue.h"

#include <allegro.h>

#include <cstdio>

#include "resources/archive.h"
#include "resources/fields.h"
#include "resources/wav.h"
#include "shell/errors.h"

namespace resources {

SampleSlots samples;

namespace {

struct SoundRow {
  int tag;
  int priority;
  char name[kBareNameBufferSize];
};

void emptySlot(int slot) {
  if (samples.slots[slot]) destroy_sample(samples.slots[slot]);
  samples.slots[slot] = nullptr;
}

// "[", the tag character, one skipped character, the priority field and the
// WAV name up to "]". False at the end of the file or inside an unfinished row.
bool readSoundRow(FILE* file, SoundRow& row) {
  if (!skipToItemStart(file)) return false;
  int tagCharacter = std::fgetc(file);
  if (tagCharacter == EOF || std::fgetc(file) == EOF) return false;
  row.tag = tagCharacter - kLevelTagBase;
  row.priority = readThreeDigitField(file);
  return readNameUntilBracket(file, row.name, sizeof row.name);
}

void loadSample(FILE* catalogue, int slot, const SoundRow& row) {
  if (findEntry(archives.main, bareName(row.name)) < 0) {
    std::fclose(catalogue);
    shell::archiveError(shell::archive::notFound, row.name);
  }
  seekEntry(archives.main, bareName(row.name));
  SAMPLE* sample = decodeWav(archives.main.file);
  if (!sample) {
    std::fclose(catalogue);
    shell::archiveError(shell::archive::readError, row.name);
  }
  sample->priority = row.priority;
  samples.slots[slot] = sample;
}

}  // namespace

void emptySampleSlots() {
  for (int slot = 0; slot < kMaxSamples; ++slot) {
    emptySlot(slot);
    samples.levelTags[slot] = kGlobalSampleTag;
  }
}

void loadSoundCatalogue(int tag) {
  for (int slot = 0; slot < kMaxSamples; ++slot) {
    if (samples.levelTags[slot] != kGlobalSampleTag) emptySlot(slot);
  }
  FILE* catalogue = openTextEntry(kSoundCataloguePath, "r");
  if (!catalogue) return;
  SoundRow row;
  // The catalogue has no room past its last slot: further rows are not read.
  for (int slot = 0; slot < kMaxSamples && readSoundRow(catalogue, row); ++slot) {
    samples.levelTags[slot] = row.tag;
    if (!samples.slots[slot] && row.tag == tag) loadSample(catalogue, slot, row);
  }
  std::fclose(catalogue);
}

}  // namespace resources
