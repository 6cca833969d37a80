// Reading and writing kivopt.dat and kivext.dat in their fixed four-character fields.
#include "settings/settings.h"

#include <cstdio>
#include <cstring>

#include "scores/atomic_file.h"
#include "shell/errors.h"

namespace settings {

// Keeps the current settings and extras in memory and converts them to and from rows of
// four-character fields on disk. Loading and saving the settings both walk one ordered list of
// pointers into options, so that order is the file layout. A load writes straight into the live
// record, so a missing file, or one that ends before the bindings, leaves the values set earlier
// in place.
Settings options;
Extras extras;
int frameSkipPolicy = 0;

namespace {

constexpr int kDefaultKeys[kControlCount] = {84, 85, 82, 83, 26, 24, 3, 22};
constexpr int kDefaultJoystick[kControlCount] = {-1, -1, -1, -1, 0, 1, 2, 3};
constexpr int kFieldLength = 4;

// Reads one field: three characters taken as digits, the fourth discarded.
int readField(FILE* file) {
  // The "[" in front is already gone, taken by openForLoad or as the fourth character of the field
  // before. From "255[" this returns 100*2 + 10*5 + 5 = 255 and takes the next field's "[" along.
  int c1 = std::fgetc(file);
  int c2 = std::fgetc(file);
  int c3 = std::fgetc(file);
  std::fgetc(file);
  return 100 * (c1 - 48) + 10 * (c2 - 48) + (c3 - 48);
}

// Opens a settings file for reading and consumes its first "[";
// nullptr when it is missing or empty.
FILE* openForLoad(const char* name) {
  FILE* file = std::fopen(name, "r");
  if (!file) return nullptr;
  if (std::fgetc(file) == EOF) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

// The first kHeadFieldCount pointers must stay the single settings and the bindings must follow,
// because loadSettings reads the two groups separately. Moving an entry changes the meaning of
// existing files.
void settingsFields(int* out[]) {
  int n = 0;
  out[n++] = &options.explosions;
  out[n++] = &options.controlMethod;
  out[n++] = &options.skill;
  out[n++] = &options.soundVolume;
  out[n++] = &options.musicVolume;
  out[n++] = &options.screenMode;
  out[n++] = &options.shipSpeed;
  out[n++] = &options.scalingEffect;
  out[n++] = &options.gameMode;
  for (int& k : options.keyBindings) out[n++] = &k;
  for (int& j : options.joystickBindings) out[n++] = &j;
}

constexpr int kSettingsFieldCount = 9 + 2 * kControlCount;
constexpr int kHeadFieldCount = 9;

// The buffer has room for the longer record, 25 fields or 100 bytes, so count must not exceed
// kSettingsFieldCount.
void saveFields(const char* name, int* const* fields, int count) {
  char text[kSettingsFieldCount * kFieldLength];
  for (int i = 0; i < count; ++i) encodeField(*fields[i], text + i * kFieldLength);
  if (!scores::writeFileAtomically(name, text, count * kFieldLength))
    shell::fatalError(shell::fatal::saveOptions);
}

}  // namespace

// Writes no terminating zero. A -1, as in kDefaultJoystick, becomes "[00/", since "/" is the
// character before "0", and readField turns it back into -1.
void encodeField(int value, char out[4]) {
  out[0] = '[';
  out[1] = static_cast<char>('0' + value / 100);
  out[2] = static_cast<char>('0' + (value % 100) / 10);
  out[3] = static_cast<char>('0' + value % 10);
}

void defaultBindings() {
  std::memcpy(options.keyBindings, kDefaultKeys, sizeof kDefaultKeys);
  std::memcpy(options.joystickBindings, kDefaultJoystick, sizeof kDefaultJoystick);
}

void defaultSettings() {
  options.explosions = 2;
  setControlMethod(ControlMethod::keyboard);
  options.skill = 3;
  options.soundVolume = 255;
  options.musicVolume = 192;
  options.screenMode = 0;
  options.shipSpeed = 1;
  options.scalingEffect = 0;
  options.gameMode = 0;
  defaultBindings();
  frameSkipPolicy = 0;
}

void defaultExtras() {
  extras.simulateLag = 1;
  extras.showMusicInfo = 0;
  extras.showScoreTags = 1;
}

int loadSettings() {
  FILE* file = openForLoad(kSettingsFileName);
  if (!file) return kNotLoaded;
  int* fields[kSettingsFieldCount];
  settingsFields(fields);
  for (int i = 0; i < kHeadFieldCount; ++i) *fields[i] = readField(file);
  if (options.skill < kMinSkill) options.skill = kMinSkill;
  if (options.skill > kMaxSkill) options.skill = kMaxSkill;
  // In a file of exactly nine fields, the ninth read looks for a following "[" and meets the end,
  // which sets this flag; the bindings then keep their values.
  if (!std::feof(file)) {
    for (int i = kHeadFieldCount; i < kSettingsFieldCount; ++i) *fields[i] = readField(file);
  }
  std::fclose(file);
  return kLoadedOk;
}

int loadExtras() {
  FILE* file = openForLoad(kExtrasFileName);
  if (!file) return kNotLoaded;
  extras.simulateLag = readField(file);
  extras.showMusicInfo = readField(file);
  extras.showScoreTags = readField(file);
  // Also catches a file that ends before this field, where the end-of-file codes add up to a
  // negative number.
  if (extras.showScoreTags != 0 && extras.showScoreTags != 1) extras.showScoreTags = 1;
  std::fclose(file);
  return kLoadedOk;
}

void saveSettings() {
  int* fields[kSettingsFieldCount];
  settingsFields(fields);
  saveFields(kSettingsFileName, fields, kSettingsFieldCount);
}

void saveExtras() {
  // Must list the fields in the order loadExtras reads them.
  int* fields[] = {&extras.simulateLag, &extras.showMusicInfo, &extras.showScoreTags};
  saveFields(kExtrasFileName, fields, 3);
}

}  // namespace settings
