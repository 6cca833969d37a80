// Return to front end: where each way of ending a run leads, and what it leaves behind.
#include <gtest/gtest.h>

#include "frontend/return_to_front_end.h"
#include "menu_fixture.h"
#include "player/lives.h"

namespace {

using frontend::Screen;

// The first test feeds frontEndDestination a table of life states and session flags; the second
// runs the whole returnToFrontEnd and looks at what is left. A score screen is reached only from a
// game over that has run its full time outside demo playback. The other cases lead to the title.
TEST(ReturnToFrontEnd, EachEndingLeadsToItsScreen) {
  menutest::MenuScene scene;
  using player::LifeState;
  // The limit itself counts as finished: one tick less leads to the title, the exact count to the
  // score entry.
  const int end = player::kGameOverTicks;
  const struct {
    LifeState state;
    int ticks;
    int scoreAttack, bossRush, playback;
    Screen screen;
  } cases[] = {{LifeState::alive, 0, 0, 0, 0, Screen::title},
               {LifeState::gameOver, end - 1, 0, 0, 0, Screen::title},
               {LifeState::gameOver, end, 0, 0, 0, Screen::highScoresEntry},
               {LifeState::gameOver, end, 1, 0, 0, Screen::levelSelectResult},
               {LifeState::gameOver, end + 1, 0, 1, 0, Screen::levelSelectResult},
               {LifeState::gameOver, end, 0, 0, 1, Screen::title}};
  for (const auto& c : cases) {
    player::setLifeState(c.state, c.ticks);
    shell::session.scoreAttackFlag = c.scoreAttack;
    shell::session.bossRushFlag = c.bossRush;
    input::demo.playing = c.playback;
    EXPECT_EQ(frontend::frontEndDestination(), c.screen)
        << player::lifeStateNumber() << c.scoreAttack << c.bossRush;
  }
  // The playback flag and life state are global, so they are put back for the tests that follow.
  input::demo.playing = 0;
  player::life.state = player::LifeState::alive;
}

TEST(ReturnToFrontEnd, SavesTheTablesAndClearsThePlayState) {
  menutest::MenuScene scene;
  scene.writeImageArchive();
  player::endGameOver();
  player::life.lives = 2;
  shell::loopFlags.pausedFlag = 1;
  shell::clock.logicTickCounter = 99;
  frontend::returnToFrontEnd();
  // The destination depends on the life state, yet that state is alive again below, so it must be
  // worked out before the reset.
  EXPECT_EQ(scene.next(), Screen::highScoresEntry);
  EXPECT_TRUE(testenv::fileExists("kivhi3_0_0.dat"));
  EXPECT_EQ(player::life.state, player::LifeState::alive);
  EXPECT_EQ(player::life.lives, 0);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
  EXPECT_EQ(shell::clock.logicTickCounter, 0u);
}

}  // namespace
