// The end-of-stage tally: the bonuses of a cleared stage, counting them into the score, and what comes next.
#pragma once

namespace frontend {

constexpr int kTallyQuietTicks = 140;  // nothing is counted before, and the tally waits this long after
constexpr int kTallyMusicTick = 220;
constexpr int kCountBoundBase = 2000;  // points moved per tick: about 2000 to 3000
constexpr int kCountBoundRange = 1000;
constexpr int kCountSoundPeriod = 4;
constexpr int kTallyStripPeriod = 280;
constexpr int kBossRunStages = 8;
constexpr int kCourseStages = 4;  // course positions 0..3; position 4 is the extra stage

struct TallyBonuses {
  int destruction;
  int perfect;
  int completion;
};

struct TallyState {
  TallyBonuses bonuses;
  int remaining;  // B: the bonus not yet in the score
  int ticks;      // t
  int stripA, stripB;
  bool finished;
};
extern TallyState tallyState;

// The bonuses of the stage just cleared, from the stage statistics, the
// skill, the lives and the kind of run.
TallyBonuses tallyBonuses();

// Entry without the display: the counts made safe (T at least 1, D at most
// T), the extra life after the first and third stage, the bonuses, the
// score restarting at 0 with unlimited lives.
void prepareTally();
void stepTally();
void drawTally();

// What follows a finished tally.
enum class AfterTally { levelSelect, frontEnd, nextLevel, ending };
struct TallyNext {
  AfterTally kind;
  int level;  // the level to load for nextLevel
};
// Advances the course position and decides; sets the extra-stage flag when
// the extra stage comes next.
TallyNext nextAfterTally();

// Called by the level housekeeping when a cleared stage's fly-out has
// finished: the game loop hands over to the tally screen.
void stageTally();

// Screen::stageTally: the tally, then the next stage in the game loop, "Select
// a level", the ending or the way back to the front end.
void runStageTallyScreen();

}  // namespace frontend
