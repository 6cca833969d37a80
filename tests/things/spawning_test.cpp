// Spawning: hit-point codes, the allocators' eviction order, spawn records with their placement codes, score
// tags and the geometry helpers.
#include "things/spawning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "levels/catalogue.h"
#include "levels/layers.h"
#include "levels/script_record.h"
#include "player/play_def.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/fixture.h"
#include "things/placement.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using things::things;
namespace sp = scr::spawn;

constexpr int kType = 3;
constexpr int kFrame = 1;

// All cells start at zero and the type is set to kType before the pairs are applied, so a pair for
// sp::type replaces that default.
struct Record {
  int32_t cells[resources::kDefColumns] = {};
  Record(std::vector<std::pair<int, int>> values) {
    cells[sp::type] = kType;
    for (auto [c, v] : values) cells[c] = v;
  }
};

// Gives each test a fresh table with one type whose frame is 16 wide and 8 high. Tests that change
// frames, tables or the level do so after this call, because it lays the base they alter.
void world() {
  fixture::resetWorld();
  fixture::defineFrame(kFrame, 16, 8);
  fixture::defineType(kType, kFrame);
}

// The x (or y) of each of n spawns of the record, one thing each.
std::vector<int> placements(Record r, int n, bool yAxis = false) {
  // Reads the position and frees the thing before the next spawn, so a long run cannot fill the
  // table. The placement counters are not touched here, so they carry on from one spawn, and from
  // one call, to the next.
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    int slot = things::spawnFromScript(r.cells);
    out.push_back(static_cast<int>(yAxis ? things[slot].y : things[slot].x));
    things[slot].state = things::ThingState::free;
  }
  return out;
}

// Codes 900 to 998 are tenths above 900: 950 gives (950 - 900) / 10 = 5 and 998 gives 9.8. 999
// stands for 900000, 0 and 1 both give a quarter point, and other numbers such as 12 or 1000 pass
// through unchanged.
TEST(HitPoints, SpawnCodesBecomeHitPoints) {
  const std::pair<float, float> cases[] = {{999, 900000}, {1, 0.25f}, {0, 0.25f},   {950, 5.0f},
                                           {998, 9.8f},   {900, 0},   {1000, 1000}, {12, 12}};
  for (auto [code, hp] : cases) EXPECT_FLOAT_EQ(things::hitPointsAtSpawn(code), hp) << code;
}

TEST(SpawnThing, FillsTheRecordAndRefusesBadArguments) {
  world();
  resources::tables.thingTypes[kType][tdef::trackLayer] = 1;
  resources::tables.thingTypes[kType][tdef::depth] = 12;
  // The code 950 reaches both hp and maxHp as 5. The table cells above are set first because the
  // spawn copies depth 12 and starts layer tracking from them; the half width 8 comes from the 16
  // pixel frame.
  things::spawnThing(5, 1, 2, 3, 4, 5, 6, 1, kType, things::ThingState::normal, kFrame, 950);
  const things::Thing& t = things[5];
  EXPECT_FLOAT_EQ(t.vz, 6.0f);
  EXPECT_FLOAT_EQ(t.hp, 5.0f);
  EXPECT_FLOAT_EQ(t.maxHp, 5.0f);
  EXPECT_EQ(t.layer, things::kNoLayerFound);
  EXPECT_EQ(t.depth, 12);
  EXPECT_EQ(t.halfWidth, 8);
  EXPECT_EQ(t.fireDelay, 666);
  EXPECT_EQ(t.lifeTimer, -666);
  EXPECT_EQ(t.group, -1);
  EXPECT_EQ(t.circles[5], -1);
  EXPECT_EQ(shell::loopFlags.drawOrderDirty, 1);
  // Frame 0 and type 512 are both aimed at slot 6, so the slot staying free shows that each was
  // refused. Slot 4096 is one past the last slot, 4095.
  things::spawnThing(6, 0, 0, 0, 0, 0, 0, 0, kType, things::ThingState::normal, 0, 1);
  things::spawnThing(6, 0, 0, 0, 0, 0, 0, 0, 512, things::ThingState::normal, kFrame, 1);
  things::spawnThing(4096, 0, 0, 0, 0, 0, 0, 0, kType, things::ThingState::normal, kFrame, 1);
  EXPECT_FALSE(things::isLive(6));
}

// Starts every test with the ordinary slots full and the reserve empty. Filling begins at slot 1,
// as slot 0 is not handed out and spawnFromScript returns 0 for nothing spawned. With 10 hit
// points these things do not count as feeble.
class FullTable : public ::testing::Test {
 protected:
  void SetUp() override {
    world();
    for (int s = 1; s < things::kReserveStart; ++s) fixture::spawn(kType, 0, 0, 10);
  }
};

// Each step adds a better victim and leaves the earlier ones in place, so every new answer shows
// that the newcomer outranks them all. From first choice to last: a free slot, a score tag, a
// bullet, a pickup, a feeble thing, a dying thing, then slot 4080.
TEST_F(FullTable, EvictsInTheFixedOrder) {
  // The quiet and score tag allocators give up with -1 although the reserve is still empty; the
  // reserve is open to allocateThing alone among the three.
  EXPECT_EQ(things::allocateThingQuiet(), -1);
  EXPECT_EQ(things::allocateScoreTagSlot(), -1);
  EXPECT_EQ(things::allocateThing(), 4080) << "a free reserve slot";
  // Fills the reserve as well, so that from here on allocateThing has to evict.
  for (int s = 4080; s < 4096; ++s) fixture::spawn(kType, 0, 0, 10);
  EXPECT_EQ(things::allocateThing(), 4080) << "the last resort";
  things[100].state = things::ThingState::dying;
  EXPECT_EQ(things::allocateThing(), 100);
  // Slot 200 lies above the dying thing at 100, so winning here is due to its rank and not to a
  // lower slot number.
  things[200].maxHp = 1.0f;
  EXPECT_EQ(things::allocateThing(), 200) << "a feeble thing before a dying one";
  constexpr int kPickup = 9;
  fixture::defineType(kPickup, kFrame);
  // What counts as a pickup is read from the player parameters, so the type has to be entered
  // there before slot 300 is bound to it.
  resources::tables.playerParameters[pdef::shotTypesRow][pdef::pickupType2] = kPickup;
  things::bindType(things[300], kPickup);
  EXPECT_EQ(things::allocateThing(), 300);
  resources::tables.thingTypes[kType + 1][tdef::bullet] = 1;
  things::bindType(things[400], kType + 1);
  EXPECT_EQ(things::allocateThing(), 400) << "a bullet";
  EXPECT_EQ(things::allocateThingQuiet(), -1) << "bullets are not for the quiet allocator";
  things::bindType(things[500], thingType::scoreTag);
  things[500].flip = -30;
  EXPECT_EQ(things::allocateThing(), 500) << "a score tag, even with a dying thing at a lower slot";
  EXPECT_EQ(things::allocateThingQuiet(), 500);
  things[600].state = things::ThingState::free;
  EXPECT_EQ(things::allocateThing(), 600);
  // The search runs upward from its start and does not wrap: from 601 it misses slot 600, from 0
  // it finds it. It also shows that allocateThing only chose slot 600 and did not occupy it.
  EXPECT_EQ(things::findFreeSlotFrom(601), -1);
  EXPECT_EQ(things::findFreeSlotFrom(0), 600);
  EXPECT_EQ(things::findFreeSlotFrom(4080), -1);
}

// copies counts the extra things, so 3 spawns four, in slots 1 to 4, and the last slot is
// returned. Each copy draws the next column of code 889 and then adds its index times stepX: the
// third is 144 + 2 * 10 = 164.
TEST(SpawnFromScript, CopiesStepApartAndEachTakesItsOwnCode) {
  world();
  Record r({{sp::x, 889}, {sp::y, 40}, {sp::copies, 3}, {sp::stepX, 10}, {sp::hp, 5}});
  int last = things::spawnFromScript(r.cells);
  EXPECT_EQ(last, 4);
  const int xs[] = {40, 92 + 10, 144 + 20, 196 + 30};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(things[1 + i].x, xs[i]) << i;
  // A type of 256 and a copy count of -1 both spawn nothing, and both are reported as 0.
  Record bad({{sp::type, 256}});
  EXPECT_EQ(things::spawnFromScript(bad.cells), 0);
  Record none({{sp::copies, -1}});
  EXPECT_EQ(things::spawnFromScript(none.cells), 0);
}

// Each list is the run of x values from a fresh world, and where a list ends on its first value
// the code has completed its cycle. Code 889 goes through six columns 52 apart, 40 to 300, and
// starts over; 701 toggles 16 pixels either side of 192.
TEST(SpawnFromScript, PlacementCodesOfXFollowTheirCountersAndToggles) {
  struct Case {
    int code;
    int level;
    std::vector<int> xs;
  } cases[] = {
      {888, 0, {0, 50, 100}},
      {888, 2, {392, 350, 300}},
      {889, 0, {40, 92, 144, 196, 248, 300, 40}},
      {890, 0, {40, 360, 40}},
      {891, 0, {100, 125, 150}},
      {893, 0, {356}},
      {894, 0, {120, 148, 176, 204, 232, 260, 120}},
      {895, 0, {80, 256, 80}},
      {897, 0, {0, 30, 60}},
      {901, 0, {335, 67, 335}},
      {902, 0, {60, 140, 220, 300, 60}},
      {903, 0, {40, 260}},
      {904, 0, {250, 175, 100, 325, 250}},
      {905, 0, {150, 225, 300, 75}},
      {906, 0, {80, 240, 212, 184, 156}},
      {700, 0, {192}},
      {701, 0, {176, 208, 176}},
      {702, 0, {184, 216}},
  };
  for (const Case& c : cases) {
    world();
    // The level is set after world() and before the spawns, since code 888 picks its direction
    // from it.
    levels::current.index = c.level;
    EXPECT_EQ(placements(Record({{sp::x, c.code}}), static_cast<int>(c.xs.size())), c.xs)
        << "code " << c.code;
  }
}

// Columns are multiples of 40, and those strictly within 48 pixels of the ship are passed over.
// With the ship at 100 the gap is 52 to 148, so 80 and 120 are out while 40 and 160 may be used.
// Thirty spawns for each ship position give the choice many chances to land wrongly.
TEST(SpawnFromScript, ColumnCodeAvoidsTheShip) {
  for (float shipX : {0.0f, 37.0f, 100.0f, 188.0f, 300.0f, 372.0f}) {
    world();
    player::ship.x = shipX;
    std::vector<int> xs = placements(Record({{sp::x, 898}}), 30);
    for (int x : xs) EXPECT_FALSE(shipX - 48 < x && x < shipX + 48) << "ship " << shipX << " x " << x;
    EXPECT_EQ(xs[0] % 40, 0);
  }
}

TEST(SpawnFromScript, SweepsAddHalfTheDepthAndCodesKeepThingsOnTheField) {
  world();
  // The division is on whole numbers: 7 / 2 is 3, so each x moves by 7 - 3 = 4, and the sweep 0,
  // 50 becomes 4, 54.
  Record sweep({{sp::x, 888}, {sp::z, 7}});
  EXPECT_EQ(placements(sweep, 2), (std::vector<int>{4, 54})) << "x = n + z - z / 2";
  world();
  Record edge({{sp::x, 905}});
  // Uses up the first three columns, 150, 225 and 300. The next call continues the same counter
  // and gets the fourth, 75.
  placements(edge, 3);
  EXPECT_EQ(placements(edge, 1), (std::vector<int>{75}));
  world();
  Record right({{sp::x, 900}});
  // Widened after world(), which would set the frame back to 16. The half width is now 120, which
  // gives the limit 400 - 120 = 280.
  fixture::defineFrame(kFrame, 240, 8);
  EXPECT_EQ(placements(right, 1), (std::vector<int>{280})) << "pulled in to 400 - half width";
}

TEST(SpawnFromScript, PlacementCodesOfYAndZAndAngle) {
  world();
  // The seventh row stops at 292 instead of 300 to stay on the field, and the eighth starts over
  // at 0.
  EXPECT_EQ(placements(Record({{sp::y, 888}}), 8, true),
            (std::vector<int>{0, 50, 100, 150, 200, 250, 292, 0}));
  world();
  EXPECT_EQ(placements(Record({{sp::y, 890}}), 3, true), (std::vector<int>{150, 175, 200}));
  world();
  EXPECT_EQ(placements(Record({{sp::y, 700}}), 1, true), (std::vector<int>{268}));
  world();
  shell::clock.logicTickCounter = 12;
  // Code 891 in the y cell decides x as well. At tick 12 two spawns alternate between the left and
  // right sides, one frame width out at -16 and 416; at tick 13 the spawn comes in above the field
  // at -8, one frame height out.
  Record edge({{sp::y, 891}});
  EXPECT_EQ(placements(edge, 2), (std::vector<int>{-16, 416}));
  shell::clock.logicTickCounter = 13;
  EXPECT_EQ(placements(edge, 1, true), (std::vector<int>{-8}));
  world();
  levels::layers[0].nearDepth = 40;
  // The temporary Record lives until the end of the full expression, so its cells stay valid
  // throughout the call. Code 999 places the thing one unit beyond the near depth of layer 0: 40 +
  // 1 = 41.
  int slot = things::spawnFromScript(Record({{sp::z, 999}, {sp::angle, 889}}).cells);
  EXPECT_FLOAT_EQ(things[slot].z, 41.0f);
  EXPECT_FLOAT_EQ(things[slot].angle, 0.0f);
  slot = things::spawnFromScript(Record({{sp::z, 889}, {sp::angle, 889}}).cells);
  EXPECT_FLOAT_EQ(things[slot].z, -64.0f - 1);  // first draw of the first cursor is 1
  EXPECT_FLOAT_EQ(things[slot].angle, 900.0f);
  slot = things::spawnFromScript(Record({{sp::angle, 890}}).cells);
  EXPECT_FLOAT_EQ(things[slot].angle, 1.0f) << "the second cursor";
  // The first cursor has moved once, for the z of code 889, so the angle code 890 left it alone.
  EXPECT_EQ(shell::randomTable.cursors[shell::kFirstCursor], 1);
}

TEST(SpawnFromScript, FireDelaysAreScaledBySkillUnlessTimingIsFixed) {
  struct Case {
    // At skill 6 the delays stay as written. Skill 4 doubles both, while skill 3 triples the fire
    // delay (20 to 60) and quadruples the reload delay (30 to 120). With fixedTiming set, skill 3
    // leaves them alone too.
    int skill, fixed, fireDelay, reloadDelay;
  } cases[] = {{3, 0, 60, 120}, {6, 0, 20, 30}, {4, 0, 40, 60}, {3, 1, 20, 30}};
  for (const Case& c : cases) {
    world();
    settings::options.skill = c.skill;
    resources::tables.thingTypes[kType][tdef::fixedTiming] = c.fixed;
    int slot = things::spawnFromScript(
        Record({{sp::basePattern, 5}, {sp::fireDelay, 20}, {sp::reloadDelay, 30}}).cells);
    EXPECT_EQ(things[slot].fireDelay, c.fireDelay) << "skill " << c.skill;
    EXPECT_EQ(things[slot].reloadDelay, c.reloadDelay) << "skill " << c.skill;
    EXPECT_EQ(things[slot].firePattern, 5);
  }
  world();
  // 999 and 777 are codes in these cells, not tick counts, so the results are not multiples of
  // them.
  int slot = things::spawnFromScript(
      Record({{sp::basePattern, 5}, {sp::fireDelay, 999}, {sp::reloadDelay, 777}}).cells);
  EXPECT_EQ(things[slot].fireDelay, 64000);
  EXPECT_EQ(things[slot].reloadDelay, 64);
}

TEST(SpawnFromScript, HitPointsVelocityCyclesAndTargetCount) {
  world();
  resources::tables.thingTypes[kType][tdef::spawnHpReduction] = 3;
  resources::tables.thingTypes[kType][tdef::shootable] = 1;
  // Code 950 gives 5 hit points, and the type's reduction of 3 leaves 2. Speeds and their bonuses
  // are in tenths, so vx 10 with bonus 5 means 1.0 and 0.5.
  Record r({{sp::hp, 950},
            {sp::vx, 10},
            {sp::vxBonus, 5},
            {sp::vy, 20},
            {sp::vyBonus, 1},
            {sp::copies, 3},
            {sp::group, 4}});
  things::spawnFromScript(r.cells);
  EXPECT_FLOAT_EQ(things[1].hp, 2.0f);
  EXPECT_FLOAT_EQ(things[1].maxHp, 2.0f);
  // The two bonus cycles have different lengths: vx repeats after three copies and vy after two,
  // so the fourth copy has the first one's vx but not its vy.
  const float vx[] = {1.5f, 0.0f, 1.0f, 1.5f};
  const float vy[] = {2.1f, 2.0f, 2.1f, 2.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(things[1 + i].vx, vx[i]) << i;
    EXPECT_FLOAT_EQ(things[1 + i].vy, vy[i]) << i;
    EXPECT_EQ(things[1 + i].group, 4);
  }
  // One target is counted per copy of a shootable type, not one per script record.
  EXPECT_FLOAT_EQ(things::placement.targetsSpawned, 4.0f);
  fixture::defineType(thingType::toughSpawn, kFrame);
  Record tough({{sp::type, thingType::toughSpawn}, {sp::hp, 5}});
  // This type comes out with 180 hit points although the record asks for 5.
  EXPECT_FLOAT_EQ(things[things::spawnFromScript(tough.cells)].hp, 180.0f);
}

// The tag starts at the middle of the source, 100 + 8, and moves left 4 pixels for each digit:
// five digits make 20, so x is 88. The score is kept negated in flip, the field by which the tag
// carries its number.
TEST(ScoreTag, SitsAboveTheSourceShiftedByItsDigits) {
  world();
  fixture::defineType(thingType::scoreTag, kFrame);
  int source = fixture::spawn(kType, 100, 50);
  things::showScoreTag(source, 12345);
  const things::Thing& tag = things[2];
  EXPECT_FLOAT_EQ(tag.x, 100 + 8 - 20);
  EXPECT_FLOAT_EQ(tag.y, 38);
  EXPECT_FLOAT_EQ(tag.vy, -0.2f);
  EXPECT_EQ(tag.flip, -12345);
  EXPECT_EQ(tag.lifeTimer, 30);
  EXPECT_FLOAT_EQ(tag.hp, 0.25f);
  // A score of zero makes no tag, so only the source and the first tag are live.
  things::showScoreTag(source, 0);
  EXPECT_EQ(fixture::liveThings(), 2);
}

TEST(Geometry, RotationAndInclusiveBoxes) {
  // The answer is left in the shared rotationResult and has to be read before the next call
  // overwrites it. An angle of 64 is a quarter turn, which takes (0, 2) to (-2, 0).
  things::rotateVector(0.0f, 2.0f, 64.0f);
  EXPECT_NEAR(things::rotationResult.x, -2.0f, 1e-6);
  EXPECT_NEAR(things::rotationResult.y, 0.0f, 1e-6);
  things::rotateVector(1.0f, 0.0f, 0.0f);
  EXPECT_EQ(things::rotationResult.x, 1.0f);
  EXPECT_EQ(things::rotationResult.y, 0.0f);
  // The arguments are both positions, then both sizes. The first box ends at 10, so one starting
  // at 10 touches and one starting at 11 misses.
  EXPECT_EQ(things::boxesOverlap(0, 0, 10, 10, 10, 10, 5, 5), 1) << "touching corners overlap";
  EXPECT_EQ(things::boxesOverlap(0, 0, 11, 0, 10, 10, 5, 5), 0);
  EXPECT_EQ(things::boxesOverlap3D(0, 0, 40, 0, 0, 0, 4, 4, 20, 4, 4, 6), 0) << "depth 40..60 misses 0..6";
  // The depth range 6 to 26 meets 0 to 6 at its edge, so depth is inclusive just as x and y are.
  EXPECT_EQ(things::boxesOverlap3D(0, 0, 6, 0, 0, 0, 4, 4, 20, 4, 4, 6), 1);
}

}  // namespace
