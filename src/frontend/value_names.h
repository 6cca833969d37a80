// The names menus show for settings values, and the game-mode and skill cycles the menus step through.
#pragma once

struct BITMAP;

namespace frontend {

constexpr int kControlMethodNames = 4;
constexpr int kSkillNames = 7;
constexpr int kGameModeNames = 7;
constexpr int kShipSpeedNames = 3;
constexpr int kExplosionNames = 6;

// Each returns "" for a value outside its list.
const char* controlMethodName(int method);  // 0 "None", 1..3 "Keyboard", "Joystick", "Mouse"
const char* skillName(int skill);           // 0..2 "...", 3..6 "Medium" .. "Master"
const char* gameModeName(int mode);         // all seven, Sludge and Maniac included
const char* shipSpeedName(int speed);
const char* explosionsName(int amount);
const char* screenModeName(int mode);
const char* scalingEffectName(int effect);

// The modes the menus offer, 0, 3, 4, 5, 6, with wrap-around; Sludge and
// Maniac (reachable only from the settings file) step like Original.
int nextMenuGameMode(int mode);
int previousMenuGameMode(int mode);

// The selection lines of the high-score and level screens: "Mode  : ...",
// "Skill : ...", "Course: Set 1" / "Course: Set 2".
constexpr int kSelectionLineSize = 32;
void modeSelectionLine(char* out, int size, int mode);
void skillSelectionLine(char* out, int size, int skill);
void courseSelectionLine(char* out, int size, int course);
// The mode and skill lines of the settings, and the course line when asked,
// 16 pixels apart from (x, y) down, in the highlighted variant.
void drawSelectionLines(BITMAP* field, int x, int y, bool withCourse);

}  // namespace frontend
