// Ship movement: straight and diagonal steps, bounds, banking rows, speeds, fast mode, the view offset, the
// row timer and the engine flames.
#include <gtest/gtest.h>

#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/player_fixture.h"
#include "things/circles.h"

namespace {

using namespace playerfixture;
using input::control::down;
using input::control::focus;
using input::control::left;
using input::control::right;
using input::control::up;

// Both speeds must agree with the ship row that defineShipTables() writes: 200 * 0.01 is 2, and
// (200 - 50) * 0.01 is 1.5.
constexpr float kStraight = 2.0f;  // 200 hundredths
constexpr float kDiagonal = 1.5f;  // 50 hundredths slower

// moveShip() is called directly instead of through tick(), so the position and tilt checked are
// those of the steering alone. Screen y grows downwards, which makes the step for up negative;
// sideways steps leave the tilt at zero.
TEST(ShipMovement, EachDirectionMovesByTheStraightSpeedAndTilts) {
  struct Case {
    int control;
    float dx, dy;
    int tilt;
  };
  const Case cases[] = {
      {up, 0, -kStraight, 10}, {down, 0, kStraight, -10}, {left, -kStraight, 0, 0}, {right, kStraight, 0, 0}};
  for (const Case& c : cases) {
    newGame();
    setControl(c.control, true);
    player::moveShip();
    EXPECT_FLOAT_EQ(player::ship.x, player::kStartX + c.dx) << c.control;
    EXPECT_FLOAT_EQ(player::ship.y, player::kStartY + c.dy) << c.control;
    EXPECT_EQ(player::ship.tilt, c.tilt) << c.control;
  }
}

TEST(ShipMovement, DiagonalsUseTheDiagonalSpeedOnBothAxes) {
  newGame();
  setControl(up, true);
  setControl(left, true);
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.x, player::kStartX - kDiagonal);
  EXPECT_FLOAT_EQ(player::ship.y, player::kStartY - kDiagonal);
  // Up and down together: both apply, the later one sets the tilt.
  newGame();
  // The two steps cancel out, so y ends where it began, and the tilt of -10 shows that down is
  // handled after up.
  setControl(up, true);
  setControl(down, true);
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.y, player::kStartY);
  EXPECT_EQ(player::ship.tilt, -10);
}

// A step is allowed if the ship is still inside the bound when it starts, and the result is kept
// as it is. From 10.7 the first step lands on 8.7 and the second is refused. Code that reads the
// position must therefore accept a ship up to one step past the bound.
TEST(ShipMovement, BoundsAreTestedBeforeTheStepAndNeverClamped) {
  newGame();
  player::ship.x = 10.7f;
  setControl(left, true);
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.x, 10.7f - kStraight);
  player::moveShip();  // now at or past the bound: no step, but the bank row stays
  EXPECT_FLOAT_EQ(player::ship.x, 10.7f - kStraight);
  EXPECT_EQ(player::ship.state, player::ShipState::bankingLeft);

  newGame();
  player::ship.y = 0.0f;
  setControl(up, true);
  setControl(right, true);
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.y, 0.0f);
  EXPECT_EQ(player::ship.tilt, 0);
  // The choice between straight and diagonal speed looks at the keys held, not at the steps taken.
  // With up blocked at the edge the ship still moves 1.5 to the right instead of 2.
  EXPECT_FLOAT_EQ(player::ship.x, player::kStartX + kDiagonal);  // up still counts as held
  EXPECT_EQ(player::ship.frame, kBankRight);
}

// The row timer gives a restart away. Three ticks into a row of six it reads 3, and a moveShip()
// that set the row again would put it back to the start.
TEST(ShipMovement, BankingStartsOnceAndReturnsOnceOnRelease) {
  newGame();
  setControl(left, true);
  player::moveShip();
  EXPECT_EQ(player::ship.frame, kBankLeft);
  for (int i = 0; i < 3; ++i) player::advanceShipAnimation();
  player::moveShip();  // still banking: the row is not restarted
  EXPECT_EQ(player::ship.frameTimer, 3);
  setControl(left, false);
  player::moveShip();
  EXPECT_EQ(player::ship.frame, kFromLeft);
  // The state turns level at once on release, while the return row is still playing. That is what
  // keeps the next moveShip() from starting the row a second time.
  EXPECT_EQ(player::ship.state, player::ShipState::level);
  for (int i = 0; i < 2; ++i) player::advanceShipAnimation();
  player::moveShip();  // level state already: no second return row
  EXPECT_EQ(player::ship.frame, kFromLeft);
  EXPECT_EQ(player::ship.frameTimer, 2);
}

TEST(ShipAnimation, HeldRowsStayAndRowsIntoTheLevelRowEndTheBank) {
  newGame();
  setControl(right, true);
  player::moveShip();
  // The bank row lasts kBankTicks and then hands over to the banked row. That one has the duration
  // kFrameHeld and names itself as its successor, so even 1000 ticks do not leave it.
  for (int i = 0; i < kBankTicks; ++i) player::advanceShipAnimation();
  EXPECT_EQ(player::ship.frame, kBankedRight);
  for (int i = 0; i < 1000; ++i) player::advanceShipAnimation();
  EXPECT_EQ(player::ship.frame, kBankedRight);
  EXPECT_EQ(player::ship.state, player::ShipState::bankingRight);
  // A banked ship put on a row that leads to the level row is level once it gets there.
  player::setPlayerFrame(kFromRight);
  for (int i = 0; i < kBankTicks; ++i) player::advanceShipAnimation();
  EXPECT_EQ(player::ship.frame, kLevelRow);
  EXPECT_EQ(player::ship.state, player::ShipState::level);
}

TEST(ShipSpeeds, SettingAndModeScaleTheSpeedsAndFocusSwitchesNextTick) {
  struct Case {
    int shipSpeed, mode;
    float factor;
  };
  const Case cases[] = {{0, modeNumber(GameMode::original), 1.0f},
                        {1, modeNumber(GameMode::original), 1.13f},
                        {2, modeNumber(GameMode::original), 1.26f},
                        {2, modeNumber(GameMode::death), 1.26f * 1.15f}};
  for (const Case& c : cases) {
    // The setup is done by hand because newGame() would set the ship speed option back to 0.
    fixture::resetWorld();
    defineShipTables();
    settings::options.shipSpeed = c.shipSpeed;
    settings::options.gameMode = c.mode;
    player::SpeedPair p = player::speedsForNewGame();
    // The expected speeds repeat the game's arithmetic step by step, because EXPECT_EQ compares
    // floats exactly and one combined factor could differ in the last bit. The slowdown is
    // subtracted before scaling: at setting 2 in Death mode, straight is 2 * 1.26 * 1.15 = 2.898
    // and diagonal 1.5 * 1.26 * 1.15 = 2.1735.
    float straight = 200 * 0.01f;
    float diagonal = straight - 50 * 0.01f;
    if (c.shipSpeed == 1) straight *= 1.13f, diagonal *= 1.13f;
    if (c.shipSpeed == 2) straight *= 1.26f, diagonal *= 1.26f;
    if (c.mode == modeNumber(GameMode::death)) straight *= 1.15f, diagonal *= 1.15f;
    EXPECT_EQ(p.straight, straight) << c.shipSpeed << " " << c.mode;
    EXPECT_EQ(p.diagonal, diagonal) << c.shipSpeed << " " << c.mode;
    EXPECT_NEAR(p.straight, 2.0f * c.factor, 1e-5f);
  }
  newGame();
  setControl(focus, true);
  setControl(right, true);
  // moveShip() takes its step with the current speed pair and picks up the focus key for the
  // following one. The first call moves 2 and the second 2 * 1.5 = 3, so the ship goes from 188 to
  // 190 and then 193.
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.x, player::kStartX + kStraight);  // the fast pair applies from the next tick
  EXPECT_EQ(player::ship.fastMode, 1);
  player::moveShip();
  EXPECT_FLOAT_EQ(player::ship.x, player::kStartX + kStraight + kStraight * 1.5f);
  setControl(focus, false);
  player::moveShip();
  EXPECT_EQ(player::ship.fastMode, 0);
  // Letting go restores the normal pair itself, not just the flag, so repeated use of focus does
  // not build up the factor of 1.5.
  EXPECT_FLOAT_EQ(player::ship.speed.straight, kStraight);
}

// The values fit three tenths of the ship's centre, x + 12, rounded down and held between 0 and
// 120. At 188 that is 200 * 0.3 = 60, at -8 it is 1.2 and so 1, and at 387 it is 119.7 and so 119.
// The outermost cases would leave the range without the limits.
TEST(ShipView, OffsetFollowsTheShipWithinItsBounds) {
  const struct {
    float x;
    int offset;
  } cases[] = {{-100.0f, 0},  {-9.0f, 0},    {-8.0f, 1},   {188.0f, 60},
               {387.0f, 119}, {388.0f, 120}, {500.0f, 120}};
  for (const auto& c : cases) {
    player::ship.x = c.x;
    player::followWithView();
    EXPECT_EQ(player::ship.viewOffset, c.offset) << c.x;
  }
}

TEST(ShipRings, RowsPlaceTheRingsUnlessTheyKeepThem) {
  newGame();
  int32_t* F = resources::tables.playerFrames[kBankLeft];
  // The first ring's place shares its column with the keep marker that actRow() writes, so storing
  // a position here also removes the marker. kBankedLeft still has it, which is why the later
  // change of row leaves the rings alone.
  F[resources::frame::commandAndParam] = resources::packHalves(9, 23);
  F[resources::frame::ring1] = resources::packHalves(15, 22);
  // A negative half has to survive the packing with its sign. This one column places two rings,
  // the muzzle and the main gun flash.
  F[resources::frame::ring2] = resources::packHalves(11, -1);
  player::setPlayerFrame(kBankLeft);
  const things::Circle* c = things::circleTable;
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::flameLeft)].ringX, 9);
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::flameRight)].ringY, 22);
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::muzzle)].ringY, -1);
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::mainGunFlash)].ringY, -1);
  player::setPlayerFrame(kBankedLeft);  // keeps the rings
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::flameLeft)].ringX, 9);
  // The flames follow the scroll speed and the tilt.
  levels::scroll.speed = levels::scroll.target = 1.5f;
  player::ship.tilt = player::kTiltUp;
  player::easeScrollAndFlames();
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::flameLeft)].radius, 19);
  EXPECT_EQ(c[player::ringIndex(player::ShipRing::flameRight)].radius, 19);
}

TEST(ShipRings, NewGameGivesTheRingStartValues) {
  newGame();
  const things::Circle& muzzle = things::circleTable[player::ringIndex(player::ShipRing::muzzle)];
  EXPECT_EQ(muzzle.ringX, 10);
  EXPECT_EQ(muzzle.radius, 6);
  // The muzzle ring starts out free, while the flames are endless from the first tick; `life`
  // carries both markers in place of a count.
  EXPECT_EQ(muzzle.life, things::kFreeRing);
  const things::Circle& flame = things::circleTable[player::ringIndex(player::ShipRing::flameRight)];
  EXPECT_EQ(flame.outlineColour, 13);
  EXPECT_EQ(flame.life, things::kEndlessRing);
}

}  // namespace
