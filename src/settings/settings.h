// The settings record (kivopt.dat) and the extras record (kivext.dat): their values, defaults and files.
#pragma once

namespace settings {

constexpr int kControlCount = 8;
constexpr int kLoadedOk = 2;
constexpr int kNotLoaded = 3;
constexpr int kMinSkill = 3;
constexpr int kMaxSkill = 6;
constexpr char kSettingsFileName[] = "kivopt.dat";
constexpr char kExtrasFileName[] = "kivext.dat";

// The control method setting. kivopt.dat may hold any number: one without a name here reads no
// controls, as "None" and the mouse method do (the mouse steers through its own path).
enum class ControlMethod : int {
  none = 0,
  keyboard = 1,
  joystick = 2,
  mouse = 3,
};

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

// Read by everyone. Written by the settings files here and by the screens that change a setting: the
// options and control set-up screens (frontend/options.cpp, control_config.cpp), the extras screen, the
// game set-up questions (skill, mode, ship speed: frontend/choice_boxes.cpp) and the high-score screen's
// mode and skill browsing. Other writers, each for a reason of its own:
// - start-up (shell/startup.cpp): the automatic screen mode and the detected control method when there
//   is no kivopt.dat; input::joystickSetUp the control method it detects;
// - render::setDisplayMode: the screen mode that worked after a fallback; the menus' F1 (800x600);
// - frontend's readMenuControls: the mouse method swapped for the keyboard while a menu reads, restored;
// - a played demo (input/demo.cpp): the skill, explosions, ship speed and game mode of its header, raw;
// - kivreplay, the benchmarks, the fuzzers and the tests, which set up a run themselves.
// The fields hold the raw numbers of the file or the demo (any value): they are classified where they
// are used (currentMode() in levels/game_mode.h, currentControlMethod() below, render's
// currentScreenMode() and currentScalingEffect()), so damaged values take the same path they always did.
extern Settings options;
// The extras screen and the settings file; start-up raises simulateLag before the first screen.
extern Extras extras;
extern int frameSkipPolicy;  // reset with the defaults, never stored

// The control method the raw setting names, and the setting set to a named method.
inline ControlMethod currentControlMethod() { return static_cast<ControlMethod>(options.controlMethod); }
inline void setControlMethod(ControlMethod method) { options.controlMethod = static_cast<int>(method); }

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

}  // namespace settings
