// Return to front end: where each way of ending a run leads, and what it leaves behind.
#include <gtest/gtest.h>

#include "frontend/return_to_front_end.h"
#include "menu_fixture.h"
#include "player/lives.h"

namespace {

using frontend::Screen;

TEST(ReturnToFrontEnd, EachEndingLeadsToItsScreen) {
  menutest::MenuScene scene;
  const struct {
    int lifeState;
    int scoreAttack, bossRush, playback;
    Screen screen;
  } cases[] = {{0, 0, 0, 0, Screen::title},
               {-319, 0, 0, 0, Screen::title},
               {-320, 0, 0, 0, Screen::highScoresEntry},
               {-320, 1, 0, 0, Screen::levelSelectResult},
               {-321, 0, 1, 0, Screen::levelSelectResult},
               {-320, 0, 0, 1, Screen::title}};
  for (const auto& c : cases) {
    player::playerLifeState = c.lifeState;
    shell::scoreAttackFlag = c.scoreAttack;
    shell::bossRushFlag = c.bossRush;
    input::demoPlaybackFlag = c.playback;
    EXPECT_EQ(frontend::frontEndDestination(), c.screen) << c.lifeState << c.scoreAttack << c.bossRush;
  }
  input::demoPlaybackFlag = 0;
  player::playerLifeState = 0;
}

TEST(ReturnToFrontEnd, SavesTheTablesAndClearsThePlayState) {
  menutest::MenuScene scene;
  scene.writeImageArchive();
  player::playerLifeState = frontend::kGameOverEnd;
  player::lives = 2;
  shell::pausedFlag = 1;
  shell::logicTickCounter = 99;
  frontend::returnToFrontEnd();
  EXPECT_EQ(scene.next(), Screen::highScoresEntry);
  EXPECT_TRUE(testenv::fileExists("kivhi3_0_0.dat"));
  EXPECT_EQ(player::playerLifeState, 0);
  EXPECT_EQ(player::lives, 0);
  EXPECT_EQ(shell::pausedFlag, 0);
  EXPECT_EQ(shell::logicTickCounter, 0u);
}

}  // namespace
