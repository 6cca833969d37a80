// Links: spawning rows around a head (offsets, spreads, placement, angles, firing, far ends, nesting,
// bounded chains) and the link step of every mode.
#include "things/links.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "levels/game_mode.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "support/test_env.h"
#include "things/fixture.h"
#include "things/lifecycle.h"
#include "things/link_def.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"
#include "things/update.h"

namespace {

using things::Thing;
using things::things;

// The types and frames are arbitrary rows of tables that resetWorld has just zeroed. The two boxes
// differ in size, so half extents of 16 and 10 for the head and 4 for a link stay distinct in the
// expected positions.
constexpr int kHead = 3;
constexpr int kLink = 4;
constexpr int kEnd = 5;
constexpr int kHeadFrame = 1;  // 32 x 20
constexpr int kLinkFrame = 2;  // 8 x 8

// Resets first and defines second, because resetWorld zeroes the frame and type tables. A call
// also frees everything spawned so far, so slots taken from an earlier call are stale. Tests that
// need another skill, ship state or type value must set it after this call.
int world(float x = 100.0f, float y = 50.0f) {
  fixture::resetWorld();
  fixture::defineFrame(kHeadFrame, 32, 20);
  fixture::defineFrame(kLinkFrame, 8, 8);
  fixture::defineType(kHead, kHeadFrame);
  fixture::defineType(kLink, kLinkFrame);
  fixture::defineType(kEnd, kLinkFrame);
  return fixture::spawn(kHead, x, y);
}

// Writes straight into the link table and touches only the type and the named cells, so other
// cells keep what an earlier call put there until world() clears the table. The type is set before
// the loop, which lets a cell list replace kLink with another type.
int32_t* row(int r, std::initializer_list<std::pair<int, int>> cells) {
  int32_t* a = resources::tables.links[r];
  a[ldef::type] = kLink;
  for (auto [c, v] : cells) a[c] = v;
  return a;
}

// Slots are scanned upwards, so the result is in slot order, and the tests rely on that matching
// the order of spawning. A negative head accepts links of any leader. Things of other types are
// left out even when they are led by the head.
std::vector<int> linksOf(int head) {
  std::vector<int> found;
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (things::isLive(i) && things[i].type == kLink && (things[i].leader == head || head < 0))
      found.push_back(i);
  }
  return found;
}

// The links cell counts the links after the first one, so 3 gives four links with indexes 0 to 3,
// and the step cells are multiplied by that index.
TEST(SpawnLinks, ARowSpawnsItsLinksAroundTheHead) {
  int head = world();
  row(10, {{ldef::offsetX, 888},
           {ldef::offsetY, 5},
           {ldef::offsetZ, 7},
           {ldef::links, 3},
           {ldef::stepY, 10},
           {ldef::stepZ, 2},
           {ldef::vx, 10},
           {ldef::extraVx, -4},
           {ldef::hp, 20},
           {ldef::spin, 15},
           {ldef::group, 9},
           {ldef::mode, 2},
           {ldef::deathScript, 33}});
  // The reduction comes from the link's type and is taken from the row's hp: 20 - 5 = 15, for both
  // hp and maxHp.
  resources::tables.thingTypes[kLink][tdef::spawnHpReduction] = 5;
  things::spawnLinks(head, 10);
  std::vector<int> l = linksOf(head);
  ASSERT_EQ(l.size(), 4u);
  // On a head, targetZ holds the number of links spawned. The rope step later divides by it.
  EXPECT_FLOAT_EQ(things[head].targetZ, 4.0f);
  for (int i = 0; i < 4; ++i) {
    const Thing& t = things[l[i]];
    EXPECT_GT(l[i], head) << "links land after their head";
    EXPECT_EQ(t.linkIndex, i);
    EXPECT_EQ(t.ownLinkRow, 10);
    EXPECT_EQ(t.linkMode, 2);
    // With a 32 wide head and an 8 wide link this is 100 + 16 - 2 = 114. The y offset of 5 is a
    // plain one, so the last link stands at 50 + 5 + 30 = 85.
    EXPECT_FLOAT_EQ(t.x, 100.0f + 16 - 2) << "888: the head's half width less a quarter of the link frame";
    EXPECT_FLOAT_EQ(t.y, 50.0f + 5 + 10 * i);
    EXPECT_FLOAT_EQ(t.z, 7.0f + 2 * i);
    EXPECT_FLOAT_EQ(t.vx, 1.2f);
    EXPECT_FLOAT_EQ(t.hp, 15.0f);
    EXPECT_FLOAT_EQ(t.maxHp, 15.0f);
    EXPECT_FLOAT_EQ(t.spin, 1.5f);
    EXPECT_EQ(t.group, 9);
    EXPECT_EQ(t.deathScript, 33);
    EXPECT_FLOAT_EQ(t.targetX, 100.0f) << "mode 2 remembers the head's position";
  }
}

// The random table holds its own indexes, so the n-th draw gives n and each spread can be worked
// out by hand. The code 888 takes the range from the head's box, while 7 is used as the range
// itself.
TEST(SpawnLinks, SpreadsDrawFromTheFirstCursorAndTheHeadsBox) {
  int head = world();
  // Set after world() so that the z spread meets a range of 0, which would otherwise be a division
  // by zero in the remainder.
  things[head].depth = 0;
  row(10, {{ldef::spreadX, 888}, {ldef::spreadY, 7}, {ldef::spreadZ, 888}});
  things::spawnLinks(head, 10);
  std::vector<int> l = linksOf(head);
  ASSERT_EQ(l.size(), 1u);
  // Draws 1, 2, 3: x + 1 % 32 + boxLeft 0 - K 2; y + 2 % 7; z + 3 % 1 (a depth of 0 counts as 1).
  EXPECT_FLOAT_EQ(things[l[0]].x, 100.0f + 1 - 2);
  EXPECT_FLOAT_EQ(things[l[0]].y, 50.0f + 2);
  EXPECT_FLOAT_EQ(things[l[0]].z, 0.0f);
  // Three spreads make three draws in the order x, y, z. An extra draw or another order would
  // shift the values expected above.
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 3);
}

TEST(SpawnLinks, PlacementTurnsOrMirrorsWithTheHead) {
  struct Case {
    int placement;
    float angle;
    float x, y;
  } cases[] = {
      {2, 0.0f, 110.0f, 53.0f},   // plain offset at angle 0
      {2, 10.0f, 114.0f, 59.0f},  // mirrored through the centre: 32 - 8 - 10, 20 - 8 - 3
      {1, 64.0f, 97.0f, 60.0f},   // turned a quarter: (10, 3) becomes (-3, 10)
  };
  // Each case gets a fresh world, since the head's angle and the row both change. A full turn is
  // 256 units, so 64 is a quarter. The mirrored case gives 100 + 14 and 50 + 9, keeping the link's
  // box inside the head's.
  for (const Case& c : cases) {
    int head = world();
    things[head].angle = c.angle;
    row(10, {{ldef::offsetX, 10}, {ldef::offsetY, 3}, {ldef::placement, c.placement}});
    things::spawnLinks(head, 10);
    std::vector<int> l = linksOf(head);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(things[l[0]].x, c.x, 1e-4) << c.placement << " " << c.angle;
    EXPECT_NEAR(things[l[0]].y, c.y, 1e-4) << c.placement << " " << c.angle;
  }
}

TEST(SpawnLinks, AngleCodesShareTheirCounterAndToggleAcrossRows) {
  int head = world();
  // Eighteen links are needed to see the counter wrap: link 16 gets 16 x 16 = 256 and link 17
  // starts again at 0.
  row(10, {{ldef::links, 17}, {ldef::heading, 888}});
  things::spawnLinks(head, 10);
  std::vector<int> l = linksOf(head);
  ASSERT_EQ(l.size(), 18u);
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(things[l[i]].angle, static_cast<float>((i % 17) * 16)) << i;

  head = world();
  // Code 890 switches between 0 and 900 from link to link. Row 10 uses 0, 900, 0, and the single
  // link of row 11 must carry on with 900, so the switch has to outlive one spawnLinks call.
  row(10, {{ldef::links, 2}, {ldef::heading, 890}});
  row(11, {{ldef::links, 0}, {ldef::heading, 890}});
  things::spawnLinks(head, 10);
  things::spawnLinks(head, 11);
  l = linksOf(head);
  ASSERT_EQ(l.size(), 4u);
  const float expected[] = {0.0f, 900.0f, 0.0f, 900.0f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(things[l[i]].angle, expected[i]);
}

// At skill 3 the fire delay is tripled, as in 666 x 3 = 1998, and a reload of 10 becomes 40. Skill
// 5 or a type with fixedTiming leaves both values of the row as they are.
TEST(SpawnLinks, FiringIsSetUpWithSkillScaling) {
  struct Case {
    int skill, fixedTiming, pattern, delay, reload;
    int fireDelay, reloadDelay;
  } cases[] = {
      {3, 0, 7, 998, 10, 108, 40}, {3, 0, 7, 999, 10, 192000, 40}, {5, 0, 7, 20, 10, 20, 10},
      {3, 1, 7, 20, 10, 20, 10},   {3, 0, 0, 20, 10, 1998, 40},  // no pattern: the 666 is scaled too
  };
  for (const Case& c : cases) {
    int head = world();
    // Has to follow world(), which puts the skill back to 5.
    settings::options.skill = c.skill;
    resources::tables.thingTypes[kLink][tdef::fixedTiming] = c.fixedTiming;
    row(10, {{ldef::basePattern, c.pattern}, {ldef::fireDelay, c.delay}, {ldef::reloadDelay, c.reload}});
    things::spawnLinks(head, 10);
    std::vector<int> l = linksOf(head);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(things[l[0]].fireDelay, c.fireDelay) << c.delay;
    EXPECT_EQ(things[l[0]].reloadDelay, c.reloadDelay);
    EXPECT_EQ(things[l[0]].firePattern, c.pattern);
    EXPECT_EQ(things[l[0]].basePattern, c.pattern);
  }
}

// Condition 0 spawns whatever the state of head and ship. Condition 1 looks at the head's hp: 5
// passes and -1 does not. Condition 2 needs the ship in its level state with no invulnerability
// time left, so either one alone blocks the row.
TEST(SpawnLinks, ConditionsOfTheFirstRow) {
  struct Case {
    int condition;
    float headHp;
    player::ShipState shipState;
    int invulnerable;
    bool spawns;
  };
  constexpr player::ShipState kAbsent = player::ShipState::absent, kLevel = player::ShipState::level;
  const Case cases[] = {{0, 0.0f, kAbsent, 5, true},  {1, 5.0f, kLevel, 0, true},
                        {1, -1.0f, kLevel, 0, false}, {2, 5.0f, kLevel, 0, true},
                        {2, 5.0f, kAbsent, 0, false}, {2, 5.0f, kLevel, 3, false}};
  for (const Case& c : cases) {
    int head = world();
    // The head is spawned with 10 hp and the ship starts in the level state, so the values of the
    // case are written over those after the reset.
    things[head].hp = c.headHp;
    player::ship.state = c.shipState;
    player::ship.invulnerabilityTimer = c.invulnerable;
    row(10, {{ldef::condition, c.condition}});
    things::spawnLinks(head, 10);
    EXPECT_EQ(linksOf(head).size(), c.spawns ? 1u : 0u) << c.condition;
  }
}

TEST(SpawnLinks, ChainedRowsNestedRowsAndTheirBounds) {
  int head = world();
  // As a next row, 888 stands for the row that follows, here 11. Row 11 names row 10 again, and
  // the walk must end there with one link from each row.
  row(10, {{ldef::next, 888}});
  row(11, {{ldef::next, 10}});  // back to the first row: each row spawns once
  things::spawnLinks(head, 10);
  EXPECT_EQ(linksOf(head).size(), 2u);

  // Link types whose rows spawn each other: links of links, as deep as the nesting allows.
  head = world();
  // Row 12 spawns a kLink, whose type starts row 13, which spawns a kEnd, whose type starts row 12
  // again. Nothing in the tables ends this cycle, so the nesting bound has to.
  resources::tables.thingTypes[kLink][tdef::linkRow] = 13;
  resources::tables.thingTypes[kEnd][tdef::linkRow] = 12;
  row(12, {});
  row(13, {{ldef::type, kEnd}});
  things::spawnLinks(head, 12);
  int spawned = 0;
  // Each level adds a single thing, so the number of things besides the head equals the depth
  // reached.
  for (int i = 0; i < things::kMaxThings; ++i) spawned += things::isLive(i) && i != head ? 1 : 0;
  EXPECT_EQ(spawned, things::kMaxLinkNesting);
  int link = linksOf(head)[0];
  EXPECT_EQ(things[link].linkRow, 13);
  int led = 0;
  // Counted by leader alone, because the thing led by this link is a kEnd and linksOf would skip
  // it.
  for (int i = 0; i < things::kMaxThings; ++i) led += things::isLive(i) && things[i].leader == link ? 1 : 0;
  EXPECT_EQ(led, 1) << "the link is the head of its own link";

  // A type whose link row is the row that spawned it does not start that row again.
  head = world();
  resources::tables.thingTypes[kLink][tdef::linkRow] = 12;
  row(12, {});
  things::spawnLinks(head, 12);
  // Passing -1 counts links of any leader, so a second link led by the first one would show up
  // here too.
  EXPECT_EQ(linksOf(-1).size(), 1u);

  // Rows 0 and 512 have no expectation of their own: the calls have to return without spawning
  // from them or ending the test.
  things::spawnLinks(head, 0);
  things::spawnLinks(head, 512);
}

TEST(SpawnLinks, RopeRowsWithoutEnoughSlotsAboveTheHeadEndWithError29) {
  testenv::WorkDir dir;
  world();
  // Fills the slots from 1 up, so that the two freed below are the only room above the head. The
  // row asks for four links, which cannot fit.
  for (int i = 1; i < things::kMaxThings; ++i) {
    things::spawnThing(i, 0, 0, 0, 0, 0, 0, 0, kEnd, things::ThingState::normal, kLinkFrame, 1);
  }
  int head = 4000;
  // Spawned directly into a chosen slot instead of through allocateThing, because the test depends
  // on how many free slots lie above the head.
  things::spawnThing(head, 0, 0, 0, 0, 0, 0, 0, kHead, things::ThingState::normal, kHeadFrame, 1);
  things[4001].state = things::ThingState::free;
  things[4002].state = things::ThingState::free;
  row(10, {{ldef::links, 3}, {ldef::mode, 4}});
  EXPECT_EQ(testenv::expectExit([&] { things::spawnLinks(head, 10); }), 0);
  EXPECT_NE(testenv::lastMessage().find("Not enough things for chained thing"), std::string::npos);
  // The exit cuts spawnLinks off partway, so the link state is reset before another test runs.
  things::resetLinkLevelState();
}

// A head with a rope row of four links and a far end spawned after them.
struct Rope {
  int head;
  std::vector<int> links;
  int end;
};

// The order matters: the row is spawned first and the end afterwards, because the links take the
// next thing spawned as their far end. The attachment points are set after world(), which zeroes
// the action table.
Rope rope() {
  Rope r;
  r.head = world(100.0f, 50.0f);
  resources::tables.thingActions[kHead][tact::ropeX] = 4;
  resources::tables.thingActions[kHead][tact::ropeY] = 6;
  resources::tables.thingActions[kEnd][tact::ropeX] = 2;
  resources::tables.thingActions[kEnd][tact::ropeY] = 3;
  row(10, {{ldef::links, 3}, {ldef::mode, 4}});
  things::spawnLinks(r.head, 10);
  r.links = linksOf(r.head);
  r.end = fixture::spawn(kEnd, 200.0f, 150.0f);
  return r;
}

TEST(LinkStep, RopeLinksHangFromTheHeadTowardsTheFarEnd) {
  Rope r = rope();
  ASSERT_EQ(r.links.size(), 4u);
  EXPECT_FLOAT_EQ(things[r.head].targetZ, 4.0f);
  for (int l : r.links) EXPECT_EQ(things[l].linkPrev, r.end) << "the far end is the next thing spawned";
  // Only the far end is raised, so a link's z shows directly how far along the rope it lies.
  things[r.end].z = 40.0f;
  for (int l : r.links) things::linkStep(l);
  // P = head + (4, 6) = (104, 56); Q = end + (2, 3) = (202, 153).
  const float t[] = {1.0f, 0.75f, 0.5f, 0.25f};
  // The weight of the head's point is 1 - i / 4. Link 0 sits on that point and link 3 three
  // quarters of the way to the end, so no link lies on the end itself. Link 1 gets x = 78 + 50.5 =
  // 128.5.
  for (int i = 0; i < 4; ++i) {
    const Thing& link = things[r.links[i]];
    EXPECT_FLOAT_EQ(link.x, t[i] * 104.0f + (1 - t[i]) * 202.0f) << i;
    EXPECT_FLOAT_EQ(link.y, t[i] * 56.0f + (1 - t[i]) * 153.0f) << i;
    EXPECT_FLOAT_EQ(link.z, (1 - t[i]) * 40.0f) << i;
  }
  // The head's attachment point turns with it and is truncated; the far end's is not.
  things[r.head].angle = 20.0f;
  things::linkStep(r.links[0]);
  // rotateVector leaves its answer in the shared rotationResult, so it is called right before the
  // value is read and after the link step.
  things::rotateVector(4.0f, 6.0f, 20.0f);
  EXPECT_FLOAT_EQ(things[r.links[0]].x, 100.0f + static_cast<int>(things::rotationResult.x));
  // A head whose count was overwritten with 0 keeps its links on it instead of dividing by zero.
  things[r.head].targetZ = 0.0f;
  // Link 3 normally takes a quarter of its position from the head. With a count of 0 it must take
  // all of it and land where link 0 does.
  things::linkStep(r.links[3]);
  EXPECT_FLOAT_EQ(things[r.links[3]].x, things[r.links[0]].x);
}

TEST(LinkStep, ASnakeTrailsItsFarEndOneTickBehind) {
  int head = world(100.0f, 50.0f);
  resources::tables.thingTypes[kLink][tdef::offscreenRule] = 6;
  resources::tables.thingTypes[kEnd][tdef::offscreenRule] = 6;
  resources::tables.thingTypes[kHead][tdef::offscreenRule] = 6;
  row(10, {{ldef::links, 2}, {ldef::mode, 5}});
  things::spawnLinks(head, 10);
  std::vector<int> l = linksOf(head);
  ASSERT_EQ(l.size(), 3u);
  int end = fixture::spawn(kEnd, 100.0f, 50.0f);
  // The links form a chain in which each follows the one spawned after it, and the last follows
  // the end. That last connection exists only once the end has been spawned.
  EXPECT_EQ(things[l[0]].linkPrev, l[1]);
  EXPECT_EQ(things[l[1]].linkPrev, l[2]);
  EXPECT_EQ(things[l[2]].linkPrev, end);
  things[end].vx = 2.0f;
  std::vector<float> endX;
  for (int t = 0; t < 6; ++t) {
    things::updateThings();
    endX.push_back(things[end].x);
    // The first two ticks are skipped because link 1 lags two ticks and needs endX[t - 2]. An end
    // position recorded on tick 1 shows up in link 2 on tick 2 and in link 1 on tick 3.
    if (t >= 2) {
      EXPECT_FLOAT_EQ(things[l[2]].x, endX[t - 1]) << "tick " << t;
      EXPECT_FLOAT_EQ(things[l[1]].x, endX[t - 2]) << "tick " << t;
    }
  }
}

// The link starts at (110, 53). Mode 0 leaves it there because the step copies the velocity
// without moving the link. In mode 7 the link's centre (114, 57) lies left of and above its goal,
// so both velocities are positive.
TEST(LinkStep, ModesFollowTheLeader) {
  struct Case {
    int mode;
    float x, y, vx, vy;  // of the link after one step
  } cases[] = {
      {0, 110.0f, 53.0f, 0.5f, -0.25f},   // copies the velocity
      {2, 115.0f, 51.0f, 0.0f, 0.0f},     // moved by the head's displacement (5, -2)
      {7, 110.0f, 53.0f, 0.04f, 0.04f},   // chases the head's centre (121, 58)
      {9, 115.0f, 51.0f, 0.0f, 0.0f},     // rigid: keeps its offset from the head's centre
      {999, 196.0f, 268.0f, 0.0f, 0.0f},  // glued to the ship's centre
  };
  for (const Case& c : cases) {
    int head = world(100.0f, 50.0f);
    row(10, {{ldef::offsetX, 10}, {ldef::offsetY, 3}, {ldef::mode, c.mode}});
    things::spawnLinks(head, 10);
    int link = linksOf(head)[0];
    // Cleared so that a velocity found afterwards can only come from the link step. The head is
    // moved by hand below, since updateThings is not run here.
    things[link].vx = things[link].vy = 0.0f;
    Thing& h = things[head];
    h.vx = 0.5f;
    h.vy = -0.25f;
    h.x += 5.0f;
    h.y -= 2.0f;
    things::linkStep(link);
    EXPECT_NEAR(things[link].x, c.x, 1e-4) << c.mode;
    EXPECT_NEAR(things[link].y, c.y, 1e-4) << c.mode;
    EXPECT_NEAR(things[link].vx, c.vx, 1e-6) << c.mode;
    EXPECT_NEAR(things[link].vy, c.vy, 1e-6) << c.mode;
  }
  // Rigid links turn with their leader about its centre.
  int head = world(100.0f, 50.0f);
  // The link spawns at (130, 56), so its centre is (134, 60), level with the head's centre (116,
  // 60). After the turn the link's corner belongs at (112, 74).
  row(10, {{ldef::offsetX, 30}, {ldef::offsetY, 6}, {ldef::mode, 9}});
  things::spawnLinks(head, 10);
  int link = linksOf(head)[0];
  things[head].angle = 64.0f;
  things::linkStep(link);
  // Centre offset (34 - 16, 10 - 10) = (18, 0) turned a quarter: (0, 18).
  EXPECT_NEAR(things[link].x, 100.0f + 16 - 4, 1e-4);
  EXPECT_NEAR(things[link].y, 50.0f + 10 + 18 - 4, 1e-4);
}

// A boss's turning parts: a hub that moves with its head (mode 2) and turns by its own spin is the head of
// its own row of rigid links, which circle round the hub's centre on opposite sides as the head moves on.
TEST(LinkStep, LinksOfATurningLinkCircleItWhileItsHeadMoves) {
  constexpr int kHub = 6;
  constexpr int kHubFrame = 3;  // 2 x 2
  constexpr int kReach = 40;    // distance of each link's centre from the hub's centre
  int head = world(100.0f, 150.0f);
  fixture::defineFrame(kHubFrame, 2, 2);
  fixture::defineType(kHub, kHubFrame);
  // Because the type names row 11, spawning the hub from row 10 also spawns the hub's own links,
  // and one spawnLinks call builds both levels.
  resources::tables.thingTypes[kHub][tdef::linkRow] = 11;
  // The hub's centre on the head's centre (116, 160); link 0 below it, link 1 above it.
  row(10, {{ldef::type, kHub}, {ldef::offsetX, 15}, {ldef::offsetY, 9}, {ldef::mode, 2}});
  // The hub's corner is (115, 159). Link 0 lands at (112, 196) with its centre at (116, 200), and
  // the step of -80 puts the centre of link 1 at (116, 120), each 40 from the hub's centre.
  row(11, {{ldef::offsetX, -3},
           {ldef::offsetY, kReach - 3},
           {ldef::links, 1},
           {ldef::stepY, -2 * kReach},
           {ldef::mode, 9}});
  things[head].linkRow = 10;
  things::spawnLinks(head, 10);
  ASSERT_EQ(linksOf(head).size(), 0u) << "the rigid links are led by the hub, not by the head";
  int hub = -1;
  // linksOf finds only things of type kLink, so the hub is looked up by its own type.
  for (int i = 0; i < things::kMaxThings; ++i) hub = things::isLive(i) && things[i].type == kHub ? i : hub;
  ASSERT_NE(hub, -1);
  std::vector<int> l = linksOf(hub);
  ASSERT_EQ(l.size(), 2u);
  things[head].vx = 1.0f;
  things[hub].spin = 64.0f;  // a quarter turn a tick
  // Link 0 starts below the hub at (0, 40) and a quarter turn takes it to (-40, 0). On tick 1 the
  // hub's centre is at 117, so the centres of the links are at 77 and 157. Four ticks complete the
  // circle.
  struct Case {
    float dx, dy;  // link 0's centre from the hub's centre after the tick; link 1 is opposite
  } ticks[] = {{-kReach, 0}, {0, -kReach}, {kReach, 0}, {0, kReach}};
  int n = 0;
  for (const Case& c : ticks) {
    things::updateThings();
    ++n;
    float cx = 116.0f + n;
    // Positions are top left corners, so half a box is added to get a centre: 1 for the hub and 4
    // for a link.
    EXPECT_FLOAT_EQ(things[hub].x + 1, cx) << "the hub moves with its head, tick " << n;
    EXPECT_FLOAT_EQ(things[hub].y + 1, 160.0f) << n;
    for (int i = 0; i < 2; ++i) {
      float side = i == 0 ? 1.0f : -1.0f;
      EXPECT_NEAR(things[l[i]].x + 4, cx + side * c.dx, 1e-3) << "link " << i << ", tick " << n;
      EXPECT_NEAR(things[l[i]].y + 4, 160.0f + side * c.dy, 1e-3) << "link " << i << ", tick " << n;
    }
  }
  // The head's death takes the hub and, through it, the hub's own links.
  things::killThing(head);
  EXPECT_EQ(fixture::liveThings(), 0);
}

// Orientation 0 keeps the link's own angle and z. Codes 1 and 889 take the leader's angle, 3 takes
// its z, and 4 takes both.
TEST(LinkStep, ArmourFlashesWithItsLeaderAndTakesItsOrientation) {
  struct Case {
    int orientation;
    float angle, z;
  } cases[] = {{0, 5.0f, 3.0f}, {1, 40.0f, 3.0f}, {889, 40.0f, 3.0f}, {3, 5.0f, 12.0f}, {4, 40.0f, 12.0f}};
  for (const Case& c : cases) {
    int head = world();
    row(10, {{ldef::orientation, c.orientation}, {ldef::offsetZ, 3}, {ldef::mode, 1}});
    things::spawnLinks(head, 10);
    int link = linksOf(head)[0];
    EXPECT_EQ(things[link].rotateVelocity, c.orientation == 889 ? 1 : 0);
    // The link's angle differs from the head's, and its z of 3 from the row differs from 12, so a
    // copied value can be told from a kept one. A copied z is the head's 12, without the offset
    // added.
    things[link].angle = 5.0f;
    things[head].angle = 40.0f;
    things[head].z = 12.0f;
    things[head].flash = 1;
    things::linkStep(link);
    EXPECT_FLOAT_EQ(things[link].angle, c.angle) << c.orientation;
    EXPECT_FLOAT_EQ(things[link].z, c.z) << c.orientation;
    EXPECT_EQ(things[link].flash, 1) << "not shootable: flashes with its leader";
  }
  int head = world();
  resources::tables.thingTypes[kLink][tdef::shootable] = 1;
  row(10, {{ldef::mode, 1}});
  things::spawnLinks(head, 10);
  int link = linksOf(head)[0];
  things[head].flash = 1;
  things::linkStep(link);
  EXPECT_EQ(things[link].flash, 0) << "a shootable link flashes only when hit itself";
}

}  // namespace
