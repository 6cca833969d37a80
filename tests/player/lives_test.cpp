// Lives: destruction and its costs, respawn, the end-of-game wait, the game-over countdown and the
// solid-tile test under the ship.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/flow.h"
#include "input/demo.h"
#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "player/player_fixture.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "shell/game_state.h"
#include "support/test_env.h"

namespace {

using namespace playerfixture;

// The hull is set to zero from outside and the player's step inside tick() finds it, so the
// destruction goes through the game's own path. That one tick already counts: lifeStateNumber()
// stands at 1 on return, and the loops below start their counts from there.
void destroy() {
  player::ship.hullPoints = 0;
  tick();
}

// The quarter is a whole-number division: 139 / 4 gives 34, and 100 / 4 gives 25. The mode is set
// after newGame(), so the start itself runs under the mode the world reset leaves behind.
TEST(Destruction, QuartersTheGaugeOrClearsItInChain) {
  const struct {
    int mode, gauge, after;
  } cases[] = {{modeNumber(GameMode::original), 139, 34},
               {modeNumber(GameMode::death), 100, 25},
               {modeNumber(GameMode::chain), 139, 0}};
  for (const auto& c : cases) {
    newGame();
    settings::options.gameMode = c.mode;
    player::scoring.powerGauge = c.gauge;
    player::scoring.chainBoost = 50;
    destroy();
    EXPECT_EQ(player::scoring.powerGauge, c.after) << c.mode;
    EXPECT_EQ(player::scoring.chainBoost, 0);
    EXPECT_EQ(player::ship.state, player::ShipState::absent);
    EXPECT_EQ(player::life.lives, 2);
    EXPECT_EQ(player::life.deaths, 1);
    EXPECT_EQ(player::life.diedThisLevel, 1);
    EXPECT_EQ(player::ship.frame, player::kDestructionRow);
  }
}

TEST(Destruction, UnlimitedLivesStayUnlimited) {
  newGame();
  // The unlimited count is a marker value, not a large number; taking one life off it would turn
  // it into an ordinary count.
  player::life.lives = player::kUnlimitedLives;
  destroy();
  EXPECT_EQ(player::life.lives, player::kUnlimitedLives);
}

TEST(Destruction, RespawnsAfterAHundredTicksWhereTheShipWasAcross) {
  newGame();
  player::ship.x = 77.0f;
  player::ship.y = 40.0f;
  // Both values are moved away from their starting ones, so the checks after the respawn can only
  // pass if the respawn restores them.
  player::shields.reflectStock = 0;
  player::loadout.mainGun.volleyCounter = 5;
  destroy();
  // destroy() ran tick 1 and this loop adds kRespawnAt - 2 more, which leaves the count at
  // kRespawnAt - 1, the last tick before the ship returns.
  for (int i = 1; i < player::kRespawnAt - 1; ++i) tick();
  EXPECT_EQ(player::life.state, player::LifeState::destroyed);
  EXPECT_EQ(player::lifeStateNumber(), player::kRespawnAt - 1);
  tick();
  EXPECT_EQ(player::life.state, player::LifeState::alive);
  EXPECT_EQ(player::ship.hullPoints, player::kHullPoints);
  EXPECT_EQ(player::ship.invulnerabilityTimer, player::kInvulnerableTicks);
  EXPECT_EQ(player::ship.x, 77.0f);
  EXPECT_EQ(player::ship.y, player::kStartY);
  EXPECT_EQ(player::shields.reflectStock, player::kShieldStockAtStart);
  EXPECT_EQ(player::loadout.mainGun.volleyCounter, 0);
  // The destruction row shows the ship again and leads back to the level row.
  for (int i = 0; i < kRespawnRowTicks; ++i) tick();
  EXPECT_EQ(player::ship.frame, kLevelRow);
}

// The work folder is a member, so it exists before SetUp() writes the archive and opens it.
struct GameOver : ::testing::Test {
  testenv::WorkDir dir;
  void SetUp() override {
    testenv::writeArchive("kiv.dat", {{"pal01.png", fixture::png(16, 16)}});
    resources::openMainArchive();
    frontend::goTo(frontend::Screen::none);  // a screen an earlier test asked for would end the wait at once
  }
};

TEST_F(GameOver, TheThirdDestructionEndsTheGameAfterTheCountdowns) {
  newGame();
  input::demo.recording = input::Recording::none;
  ASSERT_EQ(player::life.lives, 3);
  for (int life = 0; life < 2; ++life) {
    destroy();
    while (player::life.state != player::LifeState::alive) tick();
    // The respawn has just started the invulnerability timer. Clearing it keeps the next
    // destruction independent of that protection.
    player::ship.invulnerabilityTimer = 0;
  }
  destroy();
  EXPECT_EQ(player::life.lives, 0);
  // Starts at 1 because destroy() has already run the first tick of the explosion.
  int explosion = 1;
  while (player::life.state == player::LifeState::destroyed) {
    tick();
    ++explosion;
  }
  EXPECT_EQ(explosion, player::kRespawnAt);
  // With no continues the end-of-game wait ends in the tick it starts.
  EXPECT_EQ(player::life.state, player::LifeState::gameOver);
  // The life state number counts up from 1 during the explosion but lies below zero here: -2 as
  // the game-over countdown begins and -320 once it has ended.
  EXPECT_EQ(player::lifeStateNumber(), -2);
  EXPECT_EQ(shell::loopFlags.pausedFlag, 0);
  int gameOver = 0;
  while (!frontend::leaving()) {
    tick();
    ++gameOver;
    // Turns a countdown that fails to request a screen into a test failure instead of an endless
    // loop.
    ASSERT_LT(gameOver, 1000);
  }
  EXPECT_EQ(gameOver, player::kGameOverTicks);
  EXPECT_EQ(frontend::requestedScreen(), frontend::Screen::returnToFrontEnd);
  EXPECT_TRUE(player::gameOverEnded());
  EXPECT_EQ(player::lifeStateNumber(), -320);
  // The requested screen is global and outlives the test, so it is cleared for whatever runs next.
  frontend::goTo(frontend::Screen::none);
}

// A layer of one tile column under the ship: tile 92 (solid without an image) or `tile`.
struct SolidTiles : ::testing::Test {
  // newGame() comes first because its world reset also releases layer maps; a map allocated before
  // it would be lost.
  void SetUp() override {
    newGame();
    levels::Layer& L = levels::layers[0];
    L = levels::Layer{};
    L.active = levels::kActiveLayer;
    L.tileSize = 40;
    L.width = 10;
    // Whole-number division: 300 / 40 gives 7 full rows, the 7 in the row sum below.
    L.visibleRows = 300 / 40;
    L.rowCount = 6;
    L.currentRow = 0;
    // Freed with the other layers' maps by the next world reset.
    L.tileMap = static_cast<unsigned char*>(std::calloc(L.width * L.rowCount, 1));
    L.allocatedRows = L.rowCount;
    // The ship's centre (200, 272) is column 5, screen row 6: map row 0 + 7 - 6 = 1.
    L.tileMap[1 * 10 + 5] = resources::kSolidTileImage;
  }
  void TearDown() override { levels::releaseLayerMaps(); }
};

TEST_F(SolidTiles, HurtTwoPointsATickAndFlash) {
  tick();
  EXPECT_EQ(player::ship.hullPoints, player::kHullPoints - 2);
  EXPECT_EQ(player::ship.hitTimer, player::kHitTicks);
  EXPECT_EQ(player::ship.shadowLayer, 0);
  // With the tick above this makes twelve. A count of 1 afterwards shows that the hull gave out on
  // exactly the twelfth tick, since an earlier destruction would have counted further.
  for (int i = 0; i < 11; ++i) tick();
  EXPECT_EQ(player::life.state, player::LifeState::destroyed);
  EXPECT_EQ(player::lifeStateNumber(), 1);
}

// Each case changes a single condition and leaves the others at zero, so a failure points at the
// one exception named in `what`.
TEST_F(SolidTiles, SpareTheShipWhenInvulnerableOnCalmLevelsInBossRunsAndOnFlagTwo) {
  const struct {
    const char* what;
    int invulnerable, level, bossRush, flag, depth;
  } cases[] = {{"invulnerable", 10, 0, 0, 0, 0}, {"level 6", 0, 6, 0, 0, 0}, {"level 7", 0, 7, 0, 0, 0},
               {"boss run", 0, 0, 1, 0, 0},      {"flag 2", 0, 0, 0, 2, 0},  {"far layer", 0, 0, 0, 0, -20}};
  for (const auto& c : cases) {
    // Rebuilds the world and the tile for every case. It must come before the assignments below,
    // because it replaces layer 0 with a fresh Layer and would wipe the depths.
    SetUp();
    player::ship.invulnerabilityTimer = c.invulnerable;
    levels::current.index = c.level;
    shell::session.bossRushFlag = c.bossRush;
    resources::tiles.records[resources::kSolidTileImage].tileFlag = c.flag;
    levels::layers[0].nearDepth = levels::layers[0].farDepth = c.depth;
    tick();
    EXPECT_EQ(player::ship.hullPoints, player::kHullPoints) << c.what;
    // These are globals shared with other tests, so each pass puts them back itself instead of
    // relying on the next reset.
    resources::tiles.records[resources::kSolidTileImage].tileFlag = 0;
    shell::session.bossRushFlag = 0;
    levels::current.index = 0;
  }
}

}  // namespace
