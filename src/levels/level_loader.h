// Loading a level: every subsystem's per-level reset and the level's title, sprites, tiles, script, layers,
// samples and music, in their fixed order.
#pragma once

namespace levels {

constexpr int kLevelPathSize = 64;
constexpr int kPowerGaugeLevelStart = 400;  // skill x 100 + 400
constexpr int kPowerGaugeExtraStart = 800;  // skill x 100 + 800 on the extra level
constexpr int kBossRushGaugePerSkill = 200;
constexpr int kScriptFixLevel = 3;
constexpr int kScriptFixRecord = 37;
constexpr int kScriptFixColumn = 9;
constexpr int kScriptFixValue = 120;

// Fatal error 26 for an index outside 0..25.
void loadLevel(int index);

// The description entry into the level title: up to a "[" or the end, at most 47 characters.
void readLevelTitle(const char* path);

}  // namespace levels
