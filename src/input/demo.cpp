// Demo recording and playback, the demo header, and the description of a demo file.
#include "input/demo.h"

#include <cstring>

#include "input/controls.h"
#include "player/loadout.h"
#include "settings/settings.h"
#include "shell/errors.h"
#include "shell/game_state.h"

namespace input {

// Writes the game's controls to a file tick by tick and feeds them back later, under the same
// settings. A demo file is a version character, ten header characters and then one byte for each
// recorded tick. Starting a recording stores the current settings in the header; starting a
// playback saves those settings, puts the file's in their place and relies on endDemo to restore
// them. Recording and playback share one file handle, so only one of them can run at a time.
Demo demo = {Recording::none, 0, "", "", false};

namespace {

FILE* demoFile = nullptr;

// The header fields in file order.
struct DemoHeader {
  // The position in this array is the position in the file, so renumbering the field constants
  // changes the file format.
  int values[kDemoHeaderFields];
};

namespace field {
constexpr int firstWeapon = 0;
constexpr int secondWeapon = 1;
constexpr int coursePosition = 2;
constexpr int skill = 3;
constexpr int explosions = 4;
constexpr int scoreAttack = 5;
constexpr int shipSpeed = 6;
constexpr int gameMode = 7;
constexpr int bossRush = 8;
constexpr int course = 9;
}  // namespace field

// A playback replaces the header settings until it ends.
DemoHeader savedHeader;
// Kept apart from the header because the weapon in hand is not stored in the file.
int savedCurrentWeapon = 0;
bool playbackActive = false;

// Gives the address of the live setting, so currentHeader and applyHeader share one mapping and
// cannot disagree on the order. An index outside the named fields falls to the course.
int* headerSetting(int index) {
  switch (index) {
    case field::firstWeapon:
      return &player::loadout.first;
    case field::secondWeapon:
      return &player::loadout.second;
    case field::coursePosition:
      return &shell::session.coursePosition;
    case field::skill:
      return &settings::options.skill;
    case field::explosions:
      return &settings::options.explosions;
    case field::scoreAttack:
      return &shell::session.scoreAttackFlag;
    case field::shipSpeed:
      return &settings::options.shipSpeed;
    case field::gameMode:
      return &settings::options.gameMode;
    case field::bossRush:
      return &shell::session.bossRushFlag;
    default:
      return &shell::session.course;
  }
}

DemoHeader currentHeader() {
  DemoHeader h;
  for (int i = 0; i < kDemoHeaderFields; ++i) h.values[i] = *headerSetting(i);
  return h;
}

void applyHeader(const DemoHeader& h) {
  for (int i = 0; i < kDemoHeaderFields; ++i) *headerSetting(i) = h.values[i];
}

void closeDemoFile() {
  if (demoFile) std::fclose(demoFile);
  demoFile = nullptr;
}

const char* modeName(int c) {
  static const char* const kNames[] = {"Original", "Sludge", "Maniac", "Massacre", "Absorb", "Chain", "Death"};
  return c >= '0' && c <= '6' ? kNames[c - '0'] : "";
}

const char* skillName(int c) {
  static const char* const kNames[] = {"...", "...", "...", "Medium", "Advanced", "Expert", "Master"};
  return c >= '0' && c <= '6' ? kNames[c - '0'] : "";
}

// Takes the raw file character, where '!' (33) stands for position 0: '#' is 35, so it picks entry
// 2, the label "2". EOF is outside the range and gives an empty label.
const char* levelLabel(int c) {
  static const char* const kLabels[] = {"1", "A", "2", "B", "C", "3", "D", "4", "EX1", "EX2"};
  return c >= '!' && c <= '*' ? kLabels[c - '!'] : "";
}

}  // namespace

void startDemoRecording(const char* fileName) {
  demoFile = std::fopen(fileName, "wb");
  if (!demoFile) shell::fatalError(shell::fatal::demoCreate);
  DemoHeader h = currentHeader();
  std::fputc(kDemoVersion, demoFile);
  // Playback reads one character per field, so each plain value must be a single digit, 0 to 9.
  // The course position is shifted into one printable character instead, which leaves room for
  // larger numbers: position 12 becomes '-' (45).
  std::fprintf(demoFile, "%i%i%c%i%i%i%i%i%i%i", h.values[0], h.values[1],
               h.values[2] + kPositionCharacterBase, h.values[3], h.values[4], h.values[5], h.values[6],
               h.values[7], h.values[8], h.values[9]);
}

void startDemoPlayback(const char* fileName) {
  demoFile = std::fopen(fileName, "rb");
  if (!demoFile) shell::fatalError(shell::fatal::demoAccess);
  if (std::fgetc(demoFile) != kDemoVersion) {
    closeDemoFile();
    shell::fatalError(shell::fatal::demoVersion);
  }
  // Must come before applyHeader, which overwrites what is saved here. The version test has passed
  // by now, so a refused file leaves the settings as they were.
  savedHeader = currentHeader();
  savedCurrentWeapon = player::loadout.current;
  DemoHeader h;
  for (int i = 0; i < kDemoHeaderFields; ++i) {
    int c = std::fgetc(demoFile);
    // Undoes the writing: '3' is 51 - 48 = 3, while a course position of 3 is stored as '$', 36 -
    // 33 = 3.
    h.values[i] = c - (i == field::coursePosition ? kPositionCharacterBase : '0');
  }
  applyHeader(h);
  player::loadout.current = player::loadout.first;
  demo.playing = 1;
  playbackActive = true;
}

void startDemoForNewGame() {
  // A named recording goes before a requested playback, and the request then stays set for a later
  // game.
  if (demo.recording == Recording::named) {
    startDemoRecording(demo.recordName);
  } else if (demo.playbackRequested) {
    demo.playbackRequested = false;
    startDemoPlayback(demo.playName);
  } else if (demo.recording == Recording::none) {
    demo.recording = Recording::temporary;
    startDemoRecording(kTemporaryDemoName);
  }
}

void recordControls() {
  int byte = encodeControls();
  if (demoFile) std::fputc(byte, demoFile);
  // Runs even with no file open. It also levels the values to 0 or 1: a control held on joystick
  // and keyboard together can count 2 and comes back as 1.
  decodeControls(byte);
}

bool playBackControls() {
  int byte = demoFile ? std::fgetc(demoFile) : EOF;
  // A byte with all eight controls pressed reads as 255, which stays distinct from EOF. A missing
  // file counts as the end too.
  if (byte == EOF) {
    demo.playing = 0;
    endDemo();
    return false;
  }
  decodeControls(byte);
  return true;
}

// Can be called again without effect, since closing clears the handle and playbackActive lets the
// restore happen once. That flag is needed beside demo.playing, which playBackControls has already
// cleared when it calls here.
void endDemo() {
  if (demo.recording == Recording::named || demo.recording == Recording::temporary) closeDemoFile();
  if (!playbackActive) return;
  playbackActive = false;
  closeDemoFile();
  applyHeader(savedHeader);
  player::loadout.current = savedCurrentWeapon;
}

void discardTemporaryRecording() {
  if (demo.recording != Recording::temporary) return;
  demo.recording = Recording::none;
  // Closed before the removal, because some systems refuse to delete an open file.
  closeDemoFile();
  std::remove(kTemporaryDemoName);
}

void demoDescription(const char* fileName, char out[kDescriptionSize]) {
  FILE* file = std::fopen(fileName, "rb");
  if (!file) {
    std::snprintf(out, kDescriptionSize, "Can't get file info");
    return;
  }
  if (std::fgetc(file) != kDemoVersion) {
    std::fclose(file);
    std::snprintf(out, kDescriptionSize, "Incompatible demo version");
    return;
  }
  int h[kDemoHeaderFields];
  // The characters stay undecoded here, so the tests below compare with '0' and '1'. Skill '5',
  // mode '2' and boss rush '1' give "BOSS, Expert, Maniac". A file that stops early yields EOF,
  // which matches none of the names.
  for (int& c : h) c = std::fgetc(file);
  std::fclose(file);
  const char* skill = skillName(h[field::skill]);
  const char* mode = modeName(h[field::gameMode]);
  if (h[field::bossRush] == '1') {
    std::snprintf(out, kDescriptionSize, "BOSS, %s, %s", skill, mode);
  } else if (h[field::scoreAttack] == '1') {
    std::snprintf(out, kDescriptionSize, "Level %s, %s, %s", levelLabel(h[field::coursePosition]), skill, mode);
  } else if (h[field::scoreAttack] == '0') {
    // Each format must take exactly two strings, skill then mode. A course other than '0' or '1'
    // leaves the line empty.
    const char* set = h[field::course] == '0' ? "Set 1, %s, %s" : h[field::course] == '1' ? "Set 2, %s, %s" : nullptr;
    if (set) {
      std::snprintf(out, kDescriptionSize, set, skill, mode);
    } else {
      out[0] = '\0';
    }
  } else {
    std::snprintf(out, kDescriptionSize, "Unknown!");
  }
}

}  // namespace input
