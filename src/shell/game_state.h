// The session: the course and the kind of run, read by several subsystems.
#pragma once

namespace shell {

constexpr int kSet1 = 0;
constexpr int kSet2 = 1;

// The run being played. Written by the front end's screens that start a run (title, level select, runs,
// extras, stage tally), by a played demo's header (input/demo.cpp reads every field unvalidated) and by
// kivreplay, the benchmarks and the fuzzers, which set a run up themselves; the shell's new game reset
// clears the course position of a whole-set run.
struct Session {
  int course;           // kSet1 or kSet2 (a demo header may hold any value)
  int scoreAttackFlag;  // 1 = a single-level run
  int bossRushFlag;     // 1 = the boss run
  int coursePosition;   // index into the course order of the level being played
};

extern Session session;

}  // namespace shell
