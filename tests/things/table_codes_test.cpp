// Reading kinds, modes and commands out of table cells: every number a cell can hold, named or not.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>

#include "things/circle_def.h"
#include "things/frames.h"
#include "things/link_def.h"
#include "things/move_def.h"
#include "things/offscreen.h"
#include "things/thing_def.h"

namespace {

using things::CollisionKind;
using things::FrameCommand;
using things::LinkMode;

// A number names its value exactly; the numbers around each named one and the far ends of the cell name none.
TEST(TableCodes, OnlyTheNamedNumbersNameAValue) {
  // A plain cast would carry 5 or -1 into the enum as a value without a name, so the reader has to
  // map such cells to unlisted. Rows -1 and 5 sit directly outside the named run 0 to 4.
  struct Kind {
    int32_t cell;
    CollisionKind kind;
  } kinds[] = {{0, CollisionKind::none},
               {1, CollisionKind::ship},
               {2, CollisionKind::projectiles},
               {3, CollisionKind::both},
               {4, CollisionKind::touch},
               {-1, CollisionKind::unlisted},
               {5, CollisionKind::unlisted},
               {INT32_MIN, CollisionKind::unlisted},
               {INT32_MAX, CollisionKind::unlisted}};
  // The cell is printed on failure, since the loop alone would not tell which row went wrong.
  for (const Kind& k : kinds) EXPECT_EQ(things::collisionKindOf(k.cell), k.kind) << k.cell;

  // The named modes have holes, so a check of lowest and highest would not do: 3 and 11 name
  // nothing, and 999 stands alone between 998 and 1000. Here -1 is a real value, unlinked, unlike
  // in the other tables of this test.
  struct Mode {
    int32_t cell;
    LinkMode mode;
  } modes[] = {{-1, LinkMode::unlinked}, {0, LinkMode::copy},        {2, LinkMode::displacement},
               {3, LinkMode::unlisted},  {4, LinkMode::rope},        {10, LinkMode::rigidSurvives},
               {11, LinkMode::unlisted}, {-2, LinkMode::unlisted},   {998, LinkMode::unlisted},
               {999, LinkMode::glued},   {1000, LinkMode::unlisted}, {INT32_MIN, LinkMode::unlisted}};
  for (const Mode& m : modes) EXPECT_EQ(things::linkModeOf(m.cell), m.mode) << m.cell;

  // Placement and condition both name 2 and stop before 3, so one list of bad cells serves the two
  // readers.
  for (int32_t cell : {-1, 3, INT32_MAX}) {
    EXPECT_EQ(things::linkPlacementOf(cell), things::LinkPlacement::unlisted) << cell;
    EXPECT_EQ(things::linkConditionOf(cell), things::LinkCondition::unlisted) << cell;
  }
  EXPECT_EQ(things::linkPlacementOf(2), things::LinkPlacement::mirroredThroughHead);
  EXPECT_EQ(things::linkConditionOf(2), things::LinkCondition::whileShipReady);
  // Two separate runs are named: a low one ending at 4, and the pair 888 and 889. Cells 5, 887 and
  // 890 check that neither run spreads beyond its ends.
  struct Orientation {
    int32_t cell;
    things::LinkOrientation orientation;
  } orientations[] = {{0, things::LinkOrientation::own},
                      {4, things::LinkOrientation::leaderAngleAndDepth},
                      {5, things::LinkOrientation::unlisted},
                      {887, things::LinkOrientation::unlisted},
                      {888, things::LinkOrientation::turnVelocity},
                      {889, things::LinkOrientation::leaderAngleTurning},
                      {890, things::LinkOrientation::unlisted},
                      {-1, things::LinkOrientation::unlisted}};
  for (const Orientation& o : orientations)
    EXPECT_EQ(things::linkOrientationOf(o.cell), o.orientation) << o.cell;

  // A frame's command shares its cell with a parameter, each in one half, so the far ends tried
  // here are those of a 16 bit number and not of int32_t.
  struct Command {
    int32_t cell;
    FrameCommand command;
  } commands[] = {{0, FrameCommand::none},          {5, FrameCommand::lengthen},
                  {6, FrameCommand::unlisted},      {-1, FrameCommand::unlisted},
                  {665, FrameCommand::unlisted},    {666, FrameCommand::moveRings},
                  {777, FrameCommand::kill},        {778, FrameCommand::unlisted},
                  {-32768, FrameCommand::unlisted}, {32767, FrameCommand::unlisted}};
  for (const Command& c : commands) EXPECT_EQ(things::frameCommandOf(c.cell), c.command) << c.cell;

  // The rules end at 10. A cell of 11 becomes unlisted and does not fall back to rule 0, which
  // would remove things two sizes out.
  struct Rule {
    int32_t cell;
    things::OffscreenRule rule;
  } rules[] = {{0, things::OffscreenRule::twoSizesOut},
               {6, things::OffscreenRule::never},
               {10, things::OffscreenRule::wrapRound},
               {11, things::OffscreenRule::unlisted},
               {-1, things::OffscreenRule::unlisted}};
  for (const Rule& r : rules) EXPECT_EQ(things::offscreenRuleOf(r.cell), r.rule) << r.cell;

  // The trigger actions lie between 991 and 1000, both of which must stay unnamed. 900 is also
  // tried, so that a large number is not enough to be taken for an action.
  struct Action {
    int32_t cell;
    things::TriggerAction action;
  } actions[] = {{991, things::TriggerAction::unlisted},    {992, things::TriggerAction::limitLife},
                 {995, things::TriggerAction::headingOnly}, {999, things::TriggerAction::stopFiring},
                 {1000, things::TriggerAction::unlisted},   {900, things::TriggerAction::unlisted}};
  for (const Action& a : actions) EXPECT_EQ(things::triggerActionOf(a.cell), a.action) << a.cell;

  // Cell 3 is a gap between two named kinds, gauge at 2 and shield at 4, so the numbers above it
  // must not be shifted down to close it.
  struct Pickup {
    int32_t cell;
    things::PickupKind kind;
  } pickups[] = {{0, things::PickupKind::none},     {2, things::PickupKind::gauge},
                 {3, things::PickupKind::unlisted}, {4, things::PickupKind::shield},
                 {5, things::PickupKind::unlisted}, {-1, things::PickupKind::unlisted}};
  for (const Pickup& p : pickups) EXPECT_EQ(things::pickupKindOf(p.cell), p.kind) << p.cell;

  // 888 names an orientation but not a ring kind: each reader has its own set of numbers, and a
  // code from one column means nothing in another.
  for (int32_t cell : {-1, 2, 888}) EXPECT_EQ(things::ringKindOf(cell), things::RingKind::unlisted) << cell;
  EXPECT_EQ(things::ringKindOf(0), things::RingKind::circle);
  EXPECT_EQ(things::ringKindOf(1), things::RingKind::line);
}

// What each collision kind asks the per-tick pass for; a damaged number asks for nothing, as 0 does.
TEST(TableCodes, CollisionKindsChooseTheTests) {
  // Kind 3 asks for all three tests, while 4 leaves out projectiles. Kind 1 wants ship contact
  // without touchesShip, so those two flags cannot be merged into one.
  struct Case {
    int32_t cell;
    bool shipContact, projectiles, touchesShip;
  } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
               {3, true, true, true},    {4, true, false, true},  {5, false, false, false},
               {-1, false, false, false}};
  for (const Case& c : cases) {
    // Goes through both steps, cell to kind and kind to tests, so that 5 and -1 arrive as unlisted
    // and must switch every test off.
    const things::CollisionTests t = things::collisionTestsOf(things::collisionKindOf(c.cell));
    EXPECT_EQ(t.shipContact, c.shipContact) << c.cell;
    EXPECT_EQ(t.projectiles, c.projectiles) << c.cell;
    EXPECT_EQ(t.touchesShip, c.touchesShip) << c.cell;
  }
}

}  // namespace
