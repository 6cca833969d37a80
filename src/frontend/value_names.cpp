// Value names of the settings as the menus show them, and the menu game-mode cycle.
#include "frontend/value_names.h"

#include <cstdio>

#include "levels/game_mode.h"
#include "render/display.h"
#include "render/text.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace frontend {
namespace {

// Turns settings numbers into menu text and steps the game mode through the values that menus
// offer. The name functions look up fixed lists through pick, which guards the index; the
// selection-line functions build on those names, and drawSelectionLines puts the current settings
// and course on the screen. The two cycle functions work on the mode number alone and change no
// setting themselves.
constexpr int kSelectionLineStep = 16;

const char* const kControlMethodText[kControlMethodNames] = {"None", "Keyboard", "Joystick", "Mouse"};
const char* const kSkillText[kSkillNames] = {"...", "...", "...", "Medium", "Advanced", "Expert", "Master"};
// The position in each list is the stored setting value, so reordering a list would mislabel
// existing settings.
const char* const kGameModeText[kGameModeNames] = {"Original", "Sludge", "Maniac", "Massacre",
                                                   "Absorb",   "Chain",  "Death"};
const char* const kShipSpeedText[kShipSpeedNames] = {"Slow", "Medium", "Fast"};
const char* const kExplosionText[kExplosionNames] = {"No Shrapnel", "Less Shrapnel", "Normal",
                                                     "Excessive",   "Apocalyptic",   "Ludicrous"};

// Settings may hold damaged numbers; both bounds are tested so that none reads outside the list.
const char* pick(const char* const* names, int count, int value) {
  return value >= 0 && value < count ? names[value] : "";
}

}  // namespace

const char* controlMethodName(int method) { return pick(kControlMethodText, kControlMethodNames, method); }
const char* skillName(int skill) { return pick(kSkillText, kSkillNames, skill); }
const char* gameModeName(int mode) { return pick(kGameModeText, kGameModeNames, mode); }
const char* shipSpeedName(int speed) { return pick(kShipSpeedText, kShipSpeedNames, speed); }
const char* explosionsName(int amount) { return pick(kExplosionText, kExplosionNames, amount); }
const char* screenModeName(int mode) {
  return pick(render::kScreenModeLabels, render::kScreenModeCount, mode);
}
const char* scalingEffectName(int effect) {
  return pick(render::kScalingEffectLabels, render::kScalingEffectCount, effect);
}

// The ring runs Original, Massacre, Absorb, Chain, Death and back: 3 gives 4 and 6 gives 0.
// Sludge, Maniac and unknown numbers leave the switch and go to Massacre, so one step always lands
// on an offered mode.
int nextMenuGameMode(int raw) {
  switch (static_cast<GameMode>(raw)) {
    case GameMode::massacre:
      return modeNumber(GameMode::absorb);
    case GameMode::absorb:
      return modeNumber(GameMode::chain);
    case GameMode::chain:
      return modeNumber(GameMode::death);
    case GameMode::death:
      return modeNumber(GameMode::original);
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::maniac:
      break;
  }
  return modeNumber(GameMode::massacre);  // a damaged number too
}

// Walks the same ring backwards: 3 gives 0 and 0 gives 6. Sludge and Maniac lie between Original
// and Massacre, so a step back from either lands on Original.
int previousMenuGameMode(int raw) {
  switch (static_cast<GameMode>(raw)) {
    case GameMode::massacre:
      return modeNumber(GameMode::original);
    case GameMode::absorb:
      return modeNumber(GameMode::massacre);
    case GameMode::chain:
      return modeNumber(GameMode::absorb);
    case GameMode::death:
      return modeNumber(GameMode::chain);
    case GameMode::original:
      return modeNumber(GameMode::death);
    case GameMode::sludge:
    case GameMode::maniac:
      break;
  }
  return modeNumber(GameMode::original);  // a damaged number too
}

void modeSelectionLine(char* out, int size, int mode) {
  const GameMode m = static_cast<GameMode>(mode);
  // Modes 1 and 2 and negative numbers show "...". A number above the list passes this test, but
  // gameModeName returns "" for it, so the line ends after the colon.
  const bool offered = m == GameMode::original || m >= GameMode::massacre;
  std::snprintf(out, size, "Mode  : %s", offered ? gameModeName(mode) : "...");
}

void skillSelectionLine(char* out, int size, int skill) {
  std::snprintf(out, size, "Skill : %s", skillName(skill));
}

void courseSelectionLine(char* out, int size, int course) {
  // Courses count from 0 inside and from 1 on screen: course 0 shows "Set 1".
  std::snprintf(out, size, "Course: Set %i", course + 1);
}

void drawSelectionLines(BITMAP* field, int x, int y, bool withCourse) {
  using render::fontVariant::highlighted;
  // One buffer serves all the lines, so each must be drawn before the next is formatted.
  char line[kSelectionLineSize];
  modeSelectionLine(line, sizeof line, settings::options.gameMode);
  render::drawText(field, line, x, y, highlighted);
  skillSelectionLine(line, sizeof line, settings::options.skill);
  render::drawText(field, line, x, y + kSelectionLineStep, highlighted);
  if (!withCourse) return;
  courseSelectionLine(line, sizeof line, shell::session.course);
  render::drawText(field, line, x, y + 2 * kSelectionLineStep, highlighted);
}

}  // namespace frontend
