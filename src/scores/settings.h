// The settings record (kivopt.dat) and the extras record (kivext.dat).
#pragma once

namespace scores {

constexpr int kControlCount = 8;
constexpr int kLoadedOk = 2;
constexpr int kNotLoaded = 3;
constexpr int kAutomaticScreenMode = -1;
constexpr int kMinSkill = 3;
constexpr int kMaxSkill = 6;
constexpr char kSettingsFileName[] = "kivopt.dat";
constexpr char kExtrasFileName[] = "kivext.dat";

namespace controlMethod {
constexpr int keyboard = 1;
constexpr int joystick = 2;
constexpr int mouse = 3;
}  // namespace controlMethod

struct Settings {
  int explosions;
  int controlMethod;
  int skill;
  int soundVolume;
  int musicVolume;
  int screenMode;
  int shipSpeed;
  int scalingEffect;
  int gameMode;
  int keyBindings[kControlCount];
  int joystickBindings[kControlCount];
};

struct Extras {
  int simulateLag;
  int showMusicInfo;
  int showScoreTags;
};

extern Settings settings;
extern Extras extras;
extern int frameSkipPolicy;  // reset with the defaults, never stored

void defaultSettings();
void defaultBindings();
void defaultExtras();

// Return kLoadedOk when the file was read, kNotLoaded when it is missing,
// unopenable or empty (nothing changed then).
int loadSettings();
int loadExtras();

// Write the file under a temporary name and rename it over the old one, so a
// crash mid-write never leaves half a file. Fatal error 20 when it cannot be
// written.
void saveSettings();
void saveExtras();

// The four-character field encoding: "[" and three characters '0' + digit.
void encodeField(int value, char out[4]);

}  // namespace scores
