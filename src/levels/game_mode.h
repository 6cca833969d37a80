// The game modes and skills as the level and thing rules test them (stored in the settings record).
#pragma once

#include "settings/settings.h"

// The game mode setting. kivopt.dat and a demo header can hold any number: currentMode() converts the
// raw field, and a number without a name here takes the path every rule takes for "none of these"
// (the code after each switch), as it always did.
enum class GameMode : int {
  original = 0,
  sludge = 1,
  maniac = 2,
  massacre = 3,
  absorb = 4,
  chain = 5,
  death = 6,
};

// The skill stays a number: the rules compute with it (life timers, bonuses, graze steps), and the
// settings file clamps it to kMinSkill..kMaxSkill while a demo header may hold any value.
namespace skillLevel {
constexpr int medium = 3;
constexpr int advanced = 4;
constexpr int expert = 5;
constexpr int master = 6;
}  // namespace skillLevel

// The number a mode is stored as in the settings record and the files.
constexpr int modeNumber(GameMode mode) { return static_cast<int>(mode); }

inline GameMode currentMode() { return static_cast<GameMode>(settings::options.gameMode); }
// For the drivers that set a run up themselves (kivreplay, tests, benchmarks).
inline void setCurrentMode(GameMode mode) { settings::options.gameMode = modeNumber(mode); }
inline int currentSkill() { return settings::options.skill; }
