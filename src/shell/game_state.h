// Game flags that several subsystems read: the course and the kind of run.
#pragma once

namespace shell {

constexpr int kSet1 = 0;
constexpr int kSet2 = 1;

extern int course;           // 0 = SET 1, 1 = SET 2
extern int scoreAttackFlag;  // 1 = a single-level run
extern int bossRushFlag;     // 1 = the boss run
extern int coursePosition;   // index into the course order of the level being played

}  // namespace shell
