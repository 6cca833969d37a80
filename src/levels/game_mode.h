// The game modes and skills as the level and thing rules test them (stored in the settings record).
#pragma once

#include "scores/settings.h"

namespace gameMode {
constexpr int original = 0;
constexpr int sludge = 1;
constexpr int maniac = 2;
constexpr int massacre = 3;
constexpr int absorb = 4;
constexpr int chain = 5;
constexpr int death = 6;
}  // namespace gameMode

namespace skillLevel {
constexpr int medium = 3;
constexpr int advanced = 4;
constexpr int expert = 5;
constexpr int master = 6;
}  // namespace skillLevel

inline int currentMode() { return scores::settings.gameMode; }
inline int currentSkill() { return scores::settings.skill; }
