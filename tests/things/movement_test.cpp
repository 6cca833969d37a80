// Movement steps: delays, go-to and wait modes, velocities, headings and aiming, triggers, the proximity
// trigger.
#include "things/movement.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "player/play_def.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "things/collisions.h"
#include "things/fixture.h"
#include "things/move_def.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

constexpr int kType = 3;
constexpr int kFrame = 1;

// Frees all things and zeroes the tables before defining the type, so rows and slots from an
// earlier call no longer count. The box is 8 x 8, which puts the centre 4 pixels from the
// position.
int world(float x = 100.0f, float y = 50.0f) {
  fixture::resetWorld();
  fixture::defineFrame(kFrame, 8, 8);
  fixture::defineType(kType, kFrame);
  return fixture::spawn(kType, x, y);
}

// A 0 in these cells is a real order, such as standing still, so they are filled with keep and a
// test changes only what it names. The remaining cells are not cleared and hold their values until
// the next world().
int32_t* row(int r, std::vector<std::pair<int, int>> cells) {
  int32_t* m = resources::tables.moves[r];
  for (int c : {mdef::vx, mdef::vy, mdef::vz, mdef::heading, mdef::spin, mdef::ax, mdef::ay, mdef::az,
                mdef::spinAccel, mdef::maxSpeed}) {
    m[c] = mcode::keep;
  }
  for (auto [c, v] : cells) m[c] = v;
  return m;
}

TEST(MoveSteps, DelayCodesAndNextRows) {
  struct Case {
    int delay;
    std::vector<int> delays;
  } cases[] = {{-3, {30}}, {0, {666}}, {999, {64000}}, {888, {160, 224, 160}}, {889, {96, 128}}, {45, {45}}};
  // Codes 888 and 889 alternate between two delays on successive uses, so the row is run several
  // times on one thing. The fresh world per code starts the alternation over.
  for (const Case& c : cases) {
    int slot = world();
    row(10, {{mdef::delay, c.delay}, {mdef::next, 888}});
    for (int expected : c.delays) {
      things::setMovePattern(slot, 10);
      EXPECT_EQ(things[slot].moveDelay, expected) << "code " << c.delay;
      // A next row of 888 means the one after the current row: 10 + 1 = 11.
      EXPECT_EQ(things[slot].nextMove, 11);
      EXPECT_EQ(things[slot].moveTimer, 0);
    }
  }
  int slot = world();
  things[slot].moveDelay = 5;
  row(10, {{mdef::delay, -3}, {mdef::keepTimer, 1}});
  things::setMovePattern(slot, 10);
  // Code -3 would have given 30, so the old 5 shows that keepTimer leaves the delay alone.
  EXPECT_EQ(things[slot].moveDelay, 5);
  things::setMovePattern(slot, 512);
  things::setMovePattern(slot, 0);
}

// The point is 100 away on both axes, and a speed cell of -100 turns that into 100 / 200 = 0.5.
// The braking is that velocity over -200, which is -0.0025 and opposes the motion. A vz cell of
// 999 gives no movement in z.
TEST(MoveSteps, AGotoStepHeadsForThePointAndBrakesThere) {
  int slot = world(100.0f, 50.0f);
  row(10, {{mdef::mode, mcode::gotoMode},
           {mdef::vx, 200},
           {mdef::vy, 150},
           {mdef::vz, 999},
           {mdef::gotoSpeed, -100}});
  things::setMovePattern(slot, 10);
  const Thing& t = things[slot];
  EXPECT_FLOAT_EQ(t.vx, 0.5f);
  EXPECT_FLOAT_EQ(t.vy, 0.5f);
  EXPECT_FLOAT_EQ(t.vz, 0.0f);
  EXPECT_FLOAT_EQ(t.ax, 0.5f / -200.0f);
  EXPECT_FLOAT_EQ(t.ay, 0.5f / -200.0f);
  EXPECT_FLOAT_EQ(t.targetX, 0.0f) << "a plain point is not stored as the target";
  // Placing the thing on the point makes both distances 0, and the same row is run again.
  things[slot].x = 200.0f;
  things[slot].y = 150.0f;
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(t.vx, 0.0f);
  EXPECT_FLOAT_EQ(t.ax, 0.0f) << "already there: no braking, no division by zero";
}

// Unlike plain coordinates, the codes 888 and 889 are stored as the target. Each switches between
// two values, 350 and 50 for x and 136 and 72 for y, so the second run must pick the other point.
TEST(MoveSteps, GotoCodesAlternateAndBecomeTheTarget) {
  int slot = world(0.0f, 0.0f);
  row(10, {{mdef::mode, mcode::gotoMode},
           {mdef::vx, 888},
           {mdef::vy, 889},
           {mdef::vz, 0},
           {mdef::gotoSpeed, -1}});
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(things[slot].targetX, 350.0f);
  EXPECT_FLOAT_EQ(things[slot].targetY, 136.0f);
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(things[slot].targetX, 50.0f);
  EXPECT_FLOAT_EQ(things[slot].targetY, 72.0f);
}

TEST(MoveSteps, AWaitStepHandsOnOnlyStrictlyWithinSixPixels) {
  for (auto [offset, handedOn] : {std::pair<float, bool>{5.0f, true}, {6.0f, false}}) {
    int slot = world(100.0f + offset, 50.0f);
    // In a wait row vx and vy are the point waited for, not velocities. The 3.0 therefore survives
    // unless row 11 takes over and sets 20 x 0.1 = 2.0.
    things[slot].vx = 3.0f;
    row(10, {{mdef::mode, mcode::waitMode},
             {mdef::vx, 100},
             {mdef::vy, 50},
             {mdef::vz, 0},
             {mdef::waitRowOrScroll, 11}});
    row(11, {{mdef::vx, 20}});
    things::setMovePattern(slot, 10);
    EXPECT_FLOAT_EQ(things[slot].vx, handedOn ? 2.0f : 3.0f) << offset;
  }
  int slot = world(100.0f, 50.0f);
  row(10, {{mdef::mode, mcode::waitMode},
           {mdef::vx, 100},
           {mdef::vy, 50},
           {mdef::vz, 0},
           {mdef::waitRowOrScroll, 10}});
  // Standing exactly on the point would hand on to the same row again and again, so the call has
  // to return by itself.
  things::setMovePattern(slot, 10);  // a wait row naming itself ends
}

TEST(MoveSteps, VelocitiesKeepReverseSpreadAndFineUnits) {
  int slot = world();
  Thing& t = things[slot];
  t.vx = 1.5f;
  t.vy = 2.0f;
  t.vz = 4.0f;
  // Velocity cells are tenths. A vz of 30 with an alternation of 3 gives 3.0 plus half of 2
  // tenths, then 3.0 plus the full 2 tenths. The vy cell stays on keep, so 2.0 is untouched.
  row(10, {{mdef::vx, mcode::reverse}, {mdef::vz, 30}, {mdef::vzAlternation, 3}});
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(t.vx, -1.5f);
  EXPECT_FLOAT_EQ(t.vy, 2.0f);
  EXPECT_FLOAT_EQ(t.vz, 3.1f) << "(3 - 1) x 0.5 on the first use";
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(t.vz, 3.2f) << "then (3 - 1)";
  // A positive spread adds its draw and a negative one subtracts it, giving 1.01 and 0.98. That
  // the first draw is 1 also shows that the two runs of row 10 drew nothing from this cursor.
  row(11, {{mdef::vx, 10}, {mdef::vxSpread, 2}, {mdef::vy, 10}, {mdef::vySpread, -1}});
  things::setMovePattern(slot, 11);
  EXPECT_FLOAT_EQ(t.vx, (10 + 1 * 0.1f) * 0.1f) << "first draw 1 % 20";
  EXPECT_FLOAT_EQ(t.vy, (10 - 2 * 0.1f) * 0.1f) << "second draw 2 % 10";
  // With fineUnits the cells count hundredths, so 10 becomes 0.1 and 5 becomes 0.05, while the
  // heading is still taken whole.
  row(12, {{mdef::vx, 10}, {mdef::fineUnits, 1}, {mdef::heading, 30}, {mdef::spin, 5}});
  things::setMovePattern(slot, 12);
  EXPECT_FLOAT_EQ(t.vx, 0.1f);
  EXPECT_FLOAT_EQ(t.angle, 30.0f);
  EXPECT_FLOAT_EQ(t.spin, 0.05f);
}

TEST(MoveSteps, AccelerationsAboveSteeringStrengthTakeTheCurrentPositionAsTarget) {
  int slot = world(120.0f, 60.0f);
  // Acceleration cells are thousandths. 900 counts as steering and stores the current x as target,
  // but 500 does not, so targetY stays 0.
  row(10, {{mdef::ax, 900}, {mdef::ay, 500}, {mdef::maxSpeed, 25}});
  things::setMovePattern(slot, 10);
  EXPECT_FLOAT_EQ(things[slot].ax, 0.9f);
  EXPECT_FLOAT_EQ(things[slot].targetX, 120.0f);
  EXPECT_FLOAT_EQ(things[slot].targetY, 0.0f);
  EXPECT_FLOAT_EQ(things[slot].maxSpeed, 2.5f);
}

TEST(MoveSteps, HeadingCodesShareOneCounter) {
  int slot = world();
  row(10, {{mdef::heading, 888}, {mdef::spin, 0}});
  row(11, {{mdef::heading, 890}, {mdef::spin, 0}});
  row(12, {{mdef::heading, 889}, {mdef::spin, 0}});
  std::vector<float> angles;
  // The counter moves on with each row whatever its code: the third use gives 32 / 9 = 3 in whole
  // numbers, plus 20, and the fourth is 3 x 16 = 48 although row 11 ran in between.
  for (int r : {10, 10, 11, 10, 12}) {
    things::setMovePattern(slot, r);
    angles.push_back(things[slot].angle);
  }
  EXPECT_EQ(angles, (std::vector<float>{0.0f, 16.0f, 32 / 9 + 20.0f, 48.0f, -48.0f}));
}

// For these codes the spin cell is the size of the turn, 20 giving 2 units, and the thing's own
// spin ends at 0. Codes 700 and 703 turn towards the ship and 701 and 705 away from it. Code 703
// jumps straight to the bearing.
TEST(MoveSteps, AimingTurnsByTheStepTowardsOrAwayAndSnaps) {
  struct Case {
    int code;
    float shipX, shipY, angle, expected;
  } cases[] = {
      // Straight below: the bearing is 0 (just below it), so a heading of 0 stays.
      {700, 92.0f, 200.0f, 0.0f, 0.0f},
      {700, 92.0f, 200.0f, 10.0f, 8.0f},
      {701, 92.0f, 200.0f, 10.0f, 12.0f},
      // To the right, level: bearing -64.
      {700, 300.0f, 38.0f, 0.0f, -2.0f},
      {703, 300.0f, 38.0f, 0.0f, -64.0f},
      {705, 300.0f, 38.0f, 0.0f, 2.0f},
  };
  for (const Case& c : cases) {
    int slot = world(100.0f, 50.0f);
    player::ship.x = c.shipX;
    player::ship.y = c.shipY;
    things[slot].angle = c.angle;
    things[slot].spin = 3.0f;
    row(10, {{mdef::heading, c.code}, {mdef::spin, 20}});
    things::setMovePattern(slot, 10);
    EXPECT_NEAR(things[slot].angle, c.expected, 1e-3) << "code " << c.code << " from " << c.angle;
    EXPECT_FLOAT_EQ(things[slot].spin, 0.0f);
  }
  int slot = world(100.0f, 50.0f);
  player::ship.x = 300.0f;
  player::ship.y = 38.0f;
  player::ship.invulnerabilityTimer = 10;
  row(10, {{mdef::heading, 703}, {mdef::spin, 20}});
  things::setMovePattern(slot, 10);
  EXPECT_NEAR(things[slot].angle, -2.0f, 1e-3) << "no snap while the ship is invulnerable";
  row(11, {{mdef::heading, 800}, {mdef::spin, 20}});
  things[slot].angle = 7.0f;
  things::setMovePattern(slot, 11);
  EXPECT_FLOAT_EQ(things[slot].angle, 7.0f) << "no anchor: only the spin stops";
}

TEST(MoveSteps, TriggerCodes) {
  int slot = world();
  Thing& t = things[slot];
  t.fireDelay = 5;
  t.basePattern = 4;
  t.firePattern = 9;
  // Code 999 sets the fire delay to 666 and returns the pattern from 9 to its base of 4.
  row(10, {{mdef::trigger, 999}});
  things::setMovePattern(slot, 10);
  EXPECT_EQ(t.fireDelay, 666);
  EXPECT_EQ(t.firePattern, 4);
  row(11, {{mdef::trigger, 992}});
  things::setMovePattern(slot, 11);
  EXPECT_EQ(t.lifeTimer, 416);
  // The row is run by the first thing but acts on the second, which is found through its group
  // number.
  int other = fixture::spawn(kType, 0, 0);
  things[other].group = 6;
  things[other].fireDelay = 5;
  row(12, {{mdef::trigger, -6}});
  things::setMovePattern(slot, 12);
  EXPECT_EQ(things[other].fireDelay, 666) << "a negative code stops group 6 firing";
  row(13, {{mdef::trigger, 995}, {mdef::offsetX, 50}});
  things::setMovePattern(slot, 13);
  EXPECT_FLOAT_EQ(t.x, 100.0f) << "995 stops after the heading";
  // Comes last because this code frees the slot the earlier steps work on.
  row(14, {{mdef::trigger, 998}, {mdef::offsetX, 50}});
  things::setMovePattern(slot, 14);
  EXPECT_FALSE(things::isLive(slot));
}

TEST(ProximityTrigger, TheShipsSquareStartsTheMoveOnceForOneShotTypes) {
  int slot = world(200.0f, 200.0f);
  resources::tables.thingTypes[kType][tdef::oneShotTrigger] = 1;
  row(10, {{mdef::vy, -30}});
  things[slot].triggerMove = 10;
  things[slot].triggerSize = 20;
  // The ship's centre is 12 right of and 16 below its position. At x 150 the 20 pixel square
  // covers 152 to 172 and ends short of the box at 200.
  player::ship.x = 150.0f;
  player::ship.y = 200.0f;
  things::shipContactTest(slot);
  EXPECT_FLOAT_EQ(things[slot].vy, 0.0f) << "out of reach";
  player::ship.x = 183.0f;  // square 185..205 touches the box 200..208
  things::shipContactTest(slot);
  EXPECT_FLOAT_EQ(things[slot].vy, -3.0f);
  // Clearing the trigger is what keeps a one-shot type from starting the move again on a later
  // contact.
  EXPECT_EQ(things[slot].triggerMove, 0);
}

TEST(ProximityTrigger, WithoutAShipAPickupStops) {
  int slot = world(200.0f, 200.0f);
  // A type counts as a pickup through this parameter cell, which is set after world() because the
  // reset zeroes the table.
  resources::tables.playerParameters[pdef::shotTypesRow][pdef::pickupType1] = kType;
  things[slot].triggerMove = 10;
  things[slot].moveDelay = 40;
  things[slot].angle = 30.0f;
  player::ship.state = player::ShipState::absent;
  things::testProximityTrigger(slot);
  EXPECT_EQ(things[slot].moveDelay, 666);
  EXPECT_FLOAT_EQ(things[slot].angle, 0.0f);
}

}  // namespace
