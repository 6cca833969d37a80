// The stage tally: the three bonuses, the safe counts, the extra life, counting and skipping, and every
// branch after a cleared stage.
#include "frontend/stage_tally.h"

#include <gtest/gtest.h>

#include "frontend/flow.h"
#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "menu_fixture.h"
#include "player/lives.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "things/placement.h"

namespace {

using frontend::AfterTally;
using frontend::tallyState;
using menutest::hold;
using menutest::release;

// A cleared stage of a normal game on SET 1: 10 of 20 targets hit, no hits
// taken, three lives, nothing spent.
class Tally : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    settings::options.skill = 3;
    setCurrentMode(GameMode::original);
    // Targets and hits are floats, so 10 of 20 gives a share of 0.5 and not an integer division's
    // 0.
    things::placement.targetsSpawned = 20.0f;
    player::scoring.hitTargetCount = 10.0f;
    player::life.diedThisLevel = 0;
    player::life.deaths = 0;
    player::shields.uses = 0;
    player::life.lives = 3;
    player::scoring.score = 1000;
    // Set after the scene's constructor has zeroed it. At position 1 there is neither an extra
    // life nor a completion bonus, so the default tally is 175000 + 350000 = 525000.
    shell::session.coursePosition = 1;
    frontend::progress.extraStagePlayedFlag = 0;
    levels::setCourseOrder(shell::kSet1);
  }
  static int total() {
    const frontend::TallyBonuses b = frontend::tallyBonuses();
    return b.destruction + b.perfect + b.completion;
  }
};

TEST_F(Tally, BonusesFollowSkillHitsAndTheCleanRunOfTheCourse) {
  // Full destruction is worth 50000 x (2 x skill + 1): 350000 at skill 3 and 650000 at skill 6. It
  // is scaled by hits over targets, so 10 of 20 at skill 3 gives 175000. The perfect bonus is the
  // unscaled amount, or 0 after a death in the level. Completion is paid at position 3 with at
  // most one mishap, otherwise at position 4, so a course that was paid at its fourth stage gets
  // nothing more for the extra one.
  const struct {
    int skill;
    float spawned, hit;
    int died, position, mishaps, scoreAttack, bossRush, lives;
    int destruction, perfect, completion;
  } cases[] = {
      {3, 20, 10, 0, 1, 0, 0, 0, 3, 175000, 350000, 0},
      {6, 20, 20, 0, 1, 0, 0, 0, 3, 650000, 650000, 0},
      {4, 3, 1, 1, 1, 0, 0, 0, 3, 150000, 0, 0},              // trunc(1/3 x 50000 x 9)
      {3, 20, 10, 0, 3, 1, 0, 0, 2, 175000, 350000, 700000},  // the fourth stage, clean
      {3, 20, 10, 0, 3, 2, 0, 0, 2, 175000, 350000, 0},
      {3, 20, 10, 0, 4, 2, 0, 0, 2, 175000, 350000, 700000},  // the extra stage after a rough course
      {3, 20, 10, 0, 4, 1, 0, 0, 2, 175000, 350000, 0},
      {3, 20, 10, 0, 3, 0, 1, 0, 2, 175000, 350000, 0},  // single stage: no completion
      {3, 20, 10, 0, 3, 0, 0, 1, 2, 175000, 350000, 0},  // BOSS run: no completion
  };
  for (const auto& c : cases) {
    settings::options.skill = c.skill;
    things::placement.targetsSpawned = c.spawned;
    player::scoring.hitTargetCount = c.hit;
    player::life.diedThisLevel = c.died;
    shell::session.coursePosition = c.position;
    // Mishaps are entered as deaths here, with the shield uses left at 0 by SetUp. The test of the
    // branches does it the other way round, so between them both counters are covered.
    player::life.deaths = c.mishaps;
    shell::session.scoreAttackFlag = c.scoreAttack;
    shell::session.bossRushFlag = c.bossRush;
    player::life.lives = c.lives;
    const frontend::TallyBonuses b = frontend::tallyBonuses();
    EXPECT_EQ(b.destruction, c.destruction) << c.skill << " " << c.hit << "/" << c.spawned;
    EXPECT_EQ(b.perfect, c.perfect) << c.died;
    EXPECT_EQ(b.completion, c.completion) << c.position << " " << c.mishaps;
  }
}

TEST_F(Tally, NoTargetsGiveNoDestructionAndHitsNeverExceedTheTargets) {
  // prepareTally raises the target count to 1, so the share becomes 0/1 and not the undefined 0/0.
  things::placement.targetsSpawned = 0.0f;
  player::scoring.hitTargetCount = 0.0f;
  frontend::prepareTally();
  EXPECT_EQ(things::placement.targetsSpawned, 1.0f);
  EXPECT_EQ(tallyState.bonuses.destruction, 0);
  // Nine hits on four targets are cut to four, which gives the full 350000. Uncut, the share of
  // 9/4 would pay 787500.
  things::placement.targetsSpawned = 4.0f;
  player::scoring.hitTargetCount = 9.0f;
  frontend::prepareTally();
  EXPECT_EQ(player::scoring.hitTargetCount, 4.0f);
  EXPECT_EQ(tallyState.bonuses.destruction, 350000);
}

TEST_F(Tally, AnExtraLifeAfterTheFirstAndThirdStageOfAWholeCourse) {
  const struct {
    int position, scoreAttack, lives, expected;
  } cases[] = {{0, 0, 3, 4}, {1, 0, 3, 3}, {2, 0, 3, 4}, {3, 0, 3, 3}, {0, 1, 3, 3}, {2, 0, 100, 100}};
  for (const auto& c : cases) {
    shell::session.coursePosition = c.position;
    shell::session.scoreAttackFlag = c.scoreAttack;
    player::life.lives = c.lives;
    frontend::prepareTally();
    EXPECT_EQ(player::life.lives, c.expected) << c.position << " " << c.scoreAttack << " " << c.lives;
  }
}

TEST_F(Tally, UnlimitedLivesRestartTheScoreAtEveryTally) {
  player::life.lives = player::kUnlimitedLives;
  // The score goes from 1000 to 0 before the bonus is counted, so with unlimited lives each tally
  // starts afresh and shows only its own points.
  frontend::prepareTally();
  EXPECT_EQ(player::scoring.score, 0);
  EXPECT_GT(tallyState.remaining, 0);
}

TEST_F(Tally, SkippingInTheQuietTicksAddsTheWholeBonusAndLeavesAtOnce) {
  frontend::prepareTally();
  // Taken before the first tick, since stepTally lowers remaining as it moves points into the
  // score.
  const int bonus = tallyState.remaining;
  for (int i = 0; i < 30; ++i) frontend::stepTally();
  EXPECT_EQ(player::scoring.score, 1000) << "counted before tick 140";
  hold(KEY_ESC);
  // One tick with Esc down must move the whole bonus and finish, without the second wait that
  // follows a normal count.
  frontend::stepTally();
  EXPECT_EQ(player::scoring.score, 1000 + bonus);
  EXPECT_EQ(tallyState.remaining, 0);
  EXPECT_TRUE(tallyState.finished);
}

TEST_F(Tally, CountingMovesTwoToThreeThousandPointsATickThenWaits) {
  frontend::prepareTally();
  const int bonus = tallyState.remaining;
  // Stops one tick short of the quiet time: 139 ticks move nothing, and the 140th makes the first
  // move.
  for (int i = 0; i < frontend::kTallyQuietTicks - 1; ++i) frontend::stepTally();
  EXPECT_EQ(tallyState.remaining, bonus);
  frontend::stepTally();
  const int moved = bonus - tallyState.remaining;
  // The amount varies from tick to tick, so only its bounds can be checked.
  EXPECT_GE(moved, frontend::kCountBoundBase);
  EXPECT_LE(moved, frontend::kCountBoundBase + frontend::kCountBoundRange);
  // Starts at 1 for the counting tick already run. At 2000 points or more a tick, 525000 takes at
  // most 263 ticks, so the limit of 1000 only keeps a stuck count from looping forever.
  int ticks = 1;
  while (tallyState.remaining > 0 && ticks < 1000) {
    frontend::stepTally();
    ++ticks;
  }
  // The last tick may move only what is left; a full step would push the score past 1000 + bonus.
  EXPECT_EQ(player::scoring.score, 1000 + bonus);
  EXPECT_EQ(tallyState.ticks, 0) << "the wait starts again when the bonus is in";
  for (int i = 0; i < frontend::kTallyQuietTicks - 1; ++i) frontend::stepTally();
  EXPECT_EQ(tallyState.ticks, frontend::kTallyQuietTicks - 1);
  EXPECT_FALSE(tallyState.finished);
  frontend::stepTally();
  EXPECT_TRUE(tallyState.finished) << "finished 140 ticks after the count";
}

TEST_F(Tally, EveryBranchAfterAClearedStage) {
  const struct {
    const char* what;
    int position, scoreAttack, bossRush, mode, mishaps, extraPlayed;
    AfterTally kind;
    int level, positionAfter;
  } cases[] = {
      {"single stage", 5, 1, 0, 0, 0, 0, AfterTally::levelSelect, 0, 5},
      {"next stage of SET 1", 1, 0, 0, 0, 0, 0, AfterTally::nextLevel, 5, 2},
      {"clean course earns the extra stage", 3, 0, 0, 0, 1, 0, AfterTally::nextLevel, levels::kExtraLevel, 4},
      {"rough course ends", 3, 0, 0, 0, 2, 0, AfterTally::ending, 0, 4},
      {"Absorb always plays it", 3, 0, 0, modeNumber(GameMode::absorb), 5, 0, AfterTally::nextLevel,
       levels::kExtraLevel, 4},
      {"the extra stage ends the game", 4, 0, 0, modeNumber(GameMode::death), 0, 1, AfterTally::ending, 0, 5},
      {"BOSS run goes on", 6, 0, 1, 0, 0, 0, AfterTally::nextLevel, 7, 7},
      {"BOSS run ends after the eighth", 7, 0, 1, 0, 0, 0, AfterTally::levelSelect, 0, 8},
      // A demo header can hold a position below the course order: it names its level as the reset order
      // does and is never read from outside the order.
      {"position from a demo below the order", -3, 0, 0, 0, 0, 0, AfterTally::nextLevel, -2, -2},
  };
  // nextAfterTally changes the state it reads, moving the course position on and marking the extra
  // stage as played. Each case therefore sets all its inputs again and calls it just once.
  for (const auto& c : cases) {
    shell::session.coursePosition = c.position;
    shell::session.scoreAttackFlag = c.scoreAttack;
    shell::session.bossRushFlag = c.bossRush;
    settings::options.gameMode = c.mode;
    // One shield use still counts as a clean course and two do not; Absorb ignores the count, as
    // its case with five shows.
    player::shields.uses = c.mishaps;
    frontend::progress.extraStagePlayedFlag = c.extraPlayed;
    // BOSS runs follow the reset order, in which the position is the level number: after position
    // 6 comes level 7.
    if (c.bossRush) levels::resetCourseOrder();
    const frontend::TallyNext next = frontend::nextAfterTally();
    EXPECT_EQ(next.kind, c.kind) << c.what;
    // For the other outcomes the 0 in the table only fills the column and is not an expected
    // level.
    if (c.kind == AfterTally::nextLevel) {
      EXPECT_EQ(next.level, c.level) << c.what;
    }
    // Only a single stage leaves the position alone. The endings move it on too, from 3 to 4 and
    // from 4 to 5.
    EXPECT_EQ(shell::session.coursePosition, c.positionAfter) << c.what;
    if (c.level == levels::kExtraLevel) {
      EXPECT_EQ(frontend::progress.extraStagePlayedFlag, 1) << c.what;
    }
    if (!c.bossRush) levels::setCourseOrder(shell::kSet1);
  }
}

TEST_F(Tally, TheLevelsHousekeepingHandsOverToTheTallyScreen) {
  frontend::stageTally();
  // The scene started with no screen requested, so this request can only come from the call above.
  EXPECT_EQ(scene.next(), frontend::Screen::stageTally);
}

}  // namespace
