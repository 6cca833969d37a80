// The level script: speed codes, chaining, the boss-rush gate, opcodes and the timed event queue.
#include "levels/script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "levels/catalogue.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/script_record.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/play_def.h"
#include "render/present.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "things/fixture.h"
#include "things/shots.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace {

using levels::levelScriptTable;
using things::things;

// Writes just the named cells and leaves the rest of the record as it was, so a test can call it
// again to add to or override a record built by a helper. The table is shared, so resetWorld has
// to come first.
void set(int n, std::vector<std::pair<int, int>> cells) {
  for (auto [column, value] : cells) levelScriptTable[n][column] = value;
}

// Record n adds 1 to the screen shake whenever it runs.
void counting(int n, int next = 0) {
  set(n, {{scr::opcode, op::screenShake}, {scr::c1, 1}, {scr::next, next}});
}
// The shake amplitude serves as the run counter: a counting record adds 1 per run, so after
// resetWorld the amplitude equals the number of runs.
int runs() { return static_cast<int>(levels::screenShake.amplitude); }

constexpr int kType = 3;

// Call it after resetWorld and before anything spawns kType, since a spawn needs both the type and
// the frame it refers to.
void oneType() {
  fixture::defineFrame(1, 8, 8);
  fixture::defineType(kType, 1);
}

// With copies and spacing at 0 the record spawns one thing at once. With a spacing it queues its
// spawns as timed events, so nothing appears until runTimedEvents is called.
void spawnRecord(int n, int copies, int spacing) {
  set(n, {{scr::opcode, op::spawn},
          {scr::spawn::type, kType},
          {scr::spawn::x, 100},
          {scr::spawn::y, 50},
          {scr::spawn::hp, 5},
          {scr::spawn::copies, copies},
          {scr::spawn::copySpacing, spacing}});
}

// Codes below 900 count tenths, so 25 is 2.5 and 899 is 89.9. From 900 up the code minus 900
// counts hundredths, so 905 is 0.05 and 1000 is 1.0. Zero and negative codes give 0.
TEST(SpeedCode, TenthsBelow900AndHundredthsAbove) {
  const std::pair<int, float> cases[] = {{-5, 0.0f},   {0, 0.0f},   {1, 0.1f},    {25, 2.5f},
                                         {899, 89.9f}, {900, 0.0f}, {905, 0.05f}, {1000, 1.0f}};
  for (auto [code, speed] : cases) EXPECT_FLOAT_EQ(levels::speedCode(code), speed) << code;
}

// The level factors are 1.1, 1.075 and 1.05 for levels 1 to 3, so code 20 on level 1 becomes 2.2.
// With c2 set, just the target changes, to an unscaled 2.0, and the speed stays where it was.
TEST(ScriptOpcodes, ScrollSpeedTakesTheLevelFactorOnlyWhenSetAtOnce) {
  struct Case {
    int level, c1, c2;
    bool waiting;
    float speed, target;
  } cases[] = {
      {0, 20, 0, false, 2.0f, 2.0f},        {1, 20, 0, false, 2.2f, 2.2f}, {2, 20, 0, false, 2.15f, 2.15f},
      {3, 905, 0, false, 0.0525f, 0.0525f}, {1, 20, 1, false, 0.5f, 2.0f}, {0, 20, 0, true, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    fixture::resetWorld();
    levels::current.index = c.level;
    levels::scriptFlags.bossWait = c.waiting ? 1 : 0;
    // A start value that no case's code produces, so a speed or target still at 0.5 was left
    // untouched.
    levels::scroll.speed = levels::scroll.target = 0.5f;
    set(1, {{scr::opcode, op::scrollSpeed}, {scr::c1, c.c1}, {scr::c2, c.c2}});
    levels::runScript(1);
    EXPECT_FLOAT_EQ(levels::scroll.speed, c.speed) << "level " << c.level << " c1 " << c.c1;
    EXPECT_FLOAT_EQ(levels::scroll.target, c.target) << "level " << c.level << " c1 " << c.c1;
  }
}

// In the next column 888 means the record after this one, so on record 255 it would point past the
// table and the chain ends. A record naming itself runs once, and a longer loop is cut off at
// kMaxScriptDepth.
TEST(ScriptChain, FollowsTheNextColumnWithoutLoopingOrLeavingTheTable) {
  struct Case {
    const char* what;
    void (*build)();
    int start;
    int expectedRuns;
  } cases[] = {
      {"888 runs the next record", [] { counting(10, 888), counting(11); }, 10, 2},
      {"a record naming itself", [] { counting(10, 10); }, 10, 1},
      {"record 255 with 888", [] { counting(255, 888); }, 255, 1},
      {"an opcode of 0 does not chain",
       [] {
         set(10, {{scr::next, 11}}), counting(11);
       },
       10, 0},
      {"a negative opcode does not chain",
       [] {
         set(10, {{scr::opcode, -4}, {scr::next, 11}}), counting(11);
       },
       10, 0},
      {"opcode 18 does nothing but chains",
       [] {
         set(10, {{scr::opcode, 18}, {scr::next, 11}}), counting(11);
       },
       10, 1},
      {"record 0 never runs", [] { counting(0, 1), counting(1); }, 0, 0},
      {"a number past 255", [] { counting(255); }, 256, 0},
      {"two records naming each other end", [] { counting(20, 21), counting(21, 20); }, 20,
       levels::kMaxScriptDepth},
  };
  for (const Case& c : cases) {
    // The reset must come before build, which writes into the shared table, and it also returns
    // the run counter to 0.
    fixture::resetWorld();
    c.build();
    levels::runScript(c.start);
    EXPECT_EQ(runs(), c.expectedRuns) << c.what;
  }
}

// Record 6 calls itself twice, so a depth limit alone would still let the runs double at each
// level. The separate cap on runs per outer call is what keeps this short.
TEST(ScriptChain, ARecordCallingItselfOverAndOverEnds) {
  fixture::resetWorld();
  set(6, {{scr::opcode, op::callMany}, {scr::c1, 6}, {scr::c2, 6}, {scr::c3, 7}});
  counting(7);
  levels::runScript(6);
  // The exact count is left open; the test asks that some calls reach record 7 and that the total
  // stays within the cap.
  EXPECT_GT(runs(), 0);
  EXPECT_LE(runs(), levels::kMaxScriptRunsPerCall);
}

TEST(ScriptOpcodes, CallsRunTheirTargetsInOrder) {
  fixture::resetWorld();
  counting(40);
  set(41, {{scr::opcode, op::screenShake}, {scr::c1, 2}, {scr::c2, 1}});  // sets the shake to 2
  set(10, {{scr::opcode, op::callMany}, {scr::c1, 40}, {scr::c2, 41}, {scr::c3, 40}, {scr::c4, 300}});
  levels::runScript(10);
  // The order shows in the sum: add 1, set to 2, add 1 gives 3, while running record 41 last would
  // give 2 and running it first would give 4. Target 300 is outside the table and is skipped.
  EXPECT_EQ(runs(), 3);
  set(11, {{scr::opcode, op::call}, {scr::c1, 40}});
  levels::runScript(11);
  EXPECT_EQ(runs(), 4);
}

TEST(ScriptOpcodes, DelayedCallsComeDueAfterTheirDelay) {
  // A positive c1 is a delay in ticks, a negative one counts hundreds, so -2 waits 200 ticks, and
  // 0 comes due on the first tick.
  const std::pair<int, int> cases[] = {{-2, 200}, {0, 1}, {5, 5}};
  for (auto [c1, dueTick] : cases) {
    fixture::resetWorld();
    counting(50);
    set(10, {{scr::opcode, op::delayedCall}, {scr::c1, c1}, {scr::c2, 50}});
    levels::runScript(10);
    int ranAt = 0;
    // The limit of 250 lies beyond the longest delay of 200. If the target does not run, ranAt
    // stays 0 and matches no case.
    for (int tick = 1; tick <= 250 && ranAt == 0; ++tick) {
      levels::runTimedEvents();
      if (runs() == 1) ranAt = tick;
    }
    EXPECT_EQ(ranAt, dueTick) << "c1 " << c1;
  }
}

TEST(ScriptOpcodes, SpacedSpawnQueuesEveryCopyAndSpawnsNothingAtOnce) {
  fixture::resetWorld();
  oneType();
  spawnRecord(10, 3, 10);
  levels::runScript(10);
  EXPECT_EQ(fixture::liveThings(), 0);
  std::vector<int> spawnedAt;
  for (int tick = 1; tick <= 40; ++tick) {
    int before = fixture::liveThings();
    levels::runTimedEvents();
    if (fixture::liveThings() > before) spawnedAt.push_back(tick);
  }
  // Three copies come on top of the original, making four spawns. The original is queued with no
  // delay and appears on tick 1, and the copies follow at 10, 20 and 30.
  EXPECT_EQ(spawnedAt, (std::vector<int>{1, 10, 20, 30}));
  EXPECT_EQ(fixture::liveThings(), 4);
  // A queued run that still saw three copies would queue more of them, so the count of four things
  // and the column's value are checked together.
  EXPECT_EQ(levelScriptTable[10][scr::spawn::copies], 3) << "the copy count is restored";
}

TEST(ScriptOpcodes, SpawnIsSuppressedAndDoesNotChainWhileTheBossWaits) {
  fixture::resetWorld();
  oneType();
  spawnRecord(10, 0, 0);
  levelScriptTable[10][scr::next] = 11;
  counting(11);
  levels::scriptFlags.spawnSuppression = 1;
  levels::runScript(10);
  EXPECT_EQ(fixture::liveThings(), 0);
  // The two flags act differently. Suppression blocks the spawn but lets the chain reach record
  // 11, while bossWait in the second half lets the spawn happen and cuts the chain.
  EXPECT_EQ(runs(), 1);
  levels::scriptFlags.spawnSuppression = 0;
  levels::scriptFlags.bossWait = 1;
  levels::runScript(10);
  EXPECT_EQ(fixture::liveThings(), 1);
  EXPECT_EQ(runs(), 1) << "opcode 1 ends the chain while the boss waits";
}

// In game mode 3 a spawn of a shootable type also creates a twin with two thirds of the hit
// points, here 30 * 2 / 3 = 20. The twin has no death script, so record 44 is tied to one thing of
// the pair.
TEST(ScriptOpcodes, MassacreTwinsHaveTwoThirdsOfTheHitPointsAndNoDeathScript) {
  for (int shootable : {1, 0}) {
    fixture::resetWorld();
    oneType();
    resources::tables.thingTypes[kType][tdef::shootable] = shootable;
    settings::options.gameMode = 3;
    spawnRecord(10, 0, 0);
    set(10, {{scr::spawn::hp, 30}, {scr::spawn::vy, 10}, {scr::spawn::deathScript, 44}});
    levels::runScript(10);
    // A type that is not shootable gets no twin, so one thing is expected and the twin checks are
    // skipped.
    ASSERT_EQ(fixture::liveThings(), shootable ? 2 : 1);
    if (!shootable) continue;
    // Spawns fill slots from 1 upwards in an empty world, so the original is in slot 1 and its
    // twin in slot 2.
    const things::Thing& first = things[1];
    const things::Thing& twin = things[2];
    EXPECT_FLOAT_EQ(first.hp, 30.0f);
    EXPECT_FLOAT_EQ(twin.hp, 20.0f);
    EXPECT_FLOAT_EQ(twin.maxHp, 20.0f);
    EXPECT_FLOAT_EQ(twin.vy, 1.125f);
    EXPECT_EQ(first.deathScript, 44);
    EXPECT_EQ(twin.deathScript, 0);
  }
}

TEST(ScriptOpcodes, GroupGoneCallRunsItsTargetOnce) {
  fixture::resetWorld();
  oneType();
  counting(50);
  set(10, {{scr::opcode, op::callWhenGroupGone}, {scr::c1, 7}, {scr::c2, 50}});
  int slot = fixture::spawn(kType, 10, 10);
  things[slot].group = 7;
  levels::runScript(10);
  // While a member of group 7 is live the record does nothing and stays armed, so it can be run
  // again later.
  EXPECT_EQ(runs(), 0);
  things[slot].state = things::ThingState::free;
  levels::runScript(10);
  levels::runScript(10);
  EXPECT_EQ(runs(), 1);
  // After calling its target the record clears its own opcode. That is why the second run after
  // the group has gone adds nothing to the count.
  EXPECT_EQ(levelScriptTable[10][scr::opcode], 0);
}

TEST(ScriptOpcodes, GroupSpawnPlacesTheRecordOnEveryMember) {
  fixture::resetWorld();
  oneType();
  spawnRecord(60, 0, 0);
  set(10, {{scr::opcode, op::groupSpawn}, {scr::c1, 60}, {scr::c2, 4}});
  int a = fixture::spawn(kType, 10.5f, 20.0f);
  int b = fixture::spawn(kType, 200.0f, 30.0f);
  things[a].group = things[b].group = 4;
  things[a].z = -7.9f;
  levels::runScript(10);
  // Two members and one spawn for each. The members hold slots 1 and 2, so the new things land in
  // 3 and 4, in the order of their members.
  EXPECT_EQ(fixture::liveThings(), 4);
  EXPECT_FLOAT_EQ(things[3].x, 14.0f);  // trunc(10.5 + 4)
  EXPECT_FLOAT_EQ(things[3].y, 24.0f);
  // Positions are cut towards zero: -7.9 becomes -7, where rounding down would give -8.
  EXPECT_FLOAT_EQ(things[3].z, -7.0f);
  EXPECT_FLOAT_EQ(things[4].x, 204.0f);
}

// Mode 0 converts every second bullet starting with the first, mode 2 every fourth starting with
// the fourth, and modes 5 and 6 convert none.
TEST(ScriptOpcodes, CashInConvertsBulletsByModeAndRemovesTheRest) {
  struct Case {
    int mode;
    std::vector<bool> converted;
  } cases[] = {
      {0, {true, false, true, false, true, false, true, false}},
      {2, {false, false, false, true, false, false, false, true}},
      {5, {false, false, false, false, false, false, false, false}},
      {6, {false, false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    fixture::resetWorld();
    oneType();
    constexpr int kPickup = 9;
    fixture::defineFrame(2, 4, 4);
    fixture::defineType(kPickup, 2);
    resources::tables.thingTypes[kType][tdef::bullet] = 1;
    int32_t* row = resources::tables.playerParameters[pdef::shotTypesRow];
    row[pdef::pickupType1] = kPickup;
    row[pdef::cashInFrame] = 2;
    row[pdef::pickupTriggerSize] = 10;
    settings::options.gameMode = c.mode;
    // Spawned into an empty world, the eight bullets take slots 1 to 8 in order, so bullet i is
    // later read from slot 1 + i.
    for (int i = 0; i < 8; ++i) fixture::spawn(kType, 10.0f * i, 0);
    set(10, {{scr::opcode, op::cashIn}});
    levels::runScript(10);
    EXPECT_EQ(things::fireControl.ceaseFireTicks, 180);
    for (int i = 0; i < 8; ++i) {
      const things::Thing& t = things[1 + i];
      // The state is tested along with the type, because a type number alone does not show that
      // the slot is in use.
      bool pickup = t.state != things::ThingState::free && t.type == kPickup;
      EXPECT_EQ(pickup, c.converted[i]) << "mode " << c.mode << " bullet " << i;
      if (pickup) {
        EXPECT_FLOAT_EQ(t.vy, -1.0f);
        EXPECT_EQ(t.frame, 2);
        // The trigger size is twice the value of 10 in the parameter row.
        EXPECT_EQ(t.triggerSize, 20);
        // The bullet is converted in its own slot, so its definition pointer must move to the
        // pickup's row together with the type; otherwise it would keep using the bullet's
        // definition.
        EXPECT_EQ(t.def, resources::tables.thingTypes[kPickup]);
      }
    }
  }
}

TEST(ScriptOpcodes, BossDefeatRewritesTheSoundAndMusicRecordsAndQueuesThem) {
  fixture::resetWorld();
  resources::tables.playerParameters[pdef::shipRow][pdef::bossDefeatedSound] = 33;
  set(10, {{scr::opcode, op::bossDefeated}, {scr::c1, 2}});
  set(250, {{scr::next, 0}, {scr::c5, 77}});
  levels::runScript(10);
  const int records[] = {252, 251, 250, 249};
  const int pans[] = {160, 96, 160, 96};
  // Four sound records are queued from 252 down to 249, 64 ticks apart, at 64, 128, 192 and 256,
  // with the pan alternating between 160 and 96. The music record 254 follows in the fifth slot at
  // 360.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(levelScriptTable[records[i]][scr::opcode], op::sound);
    EXPECT_EQ(levelScriptTable[records[i]][scr::c1], 33);
    EXPECT_EQ(levelScriptTable[records[i]][scr::c2], pans[i]);
    EXPECT_EQ(levels::timedEvents[i].value, records[i]);
    EXPECT_EQ(levels::timedEvents[i].countdown, 64 * (i + 1));
  }
  EXPECT_EQ(levelScriptTable[250][scr::c5], 77) << "only opcode, sound and pan are written";
  EXPECT_EQ(levelScriptTable[254][scr::opcode], op::bossMusic);
  // The music number is c1 of the boss defeat record, copied into record 254.
  EXPECT_EQ(levelScriptTable[254][scr::c1], 2);
  EXPECT_EQ(levels::timedEvents[4].countdown, 360);
  EXPECT_EQ(levels::progress.endState, levels::LevelEnd::windDown);
  EXPECT_EQ(levels::progress.bannerCountdown, levels::kBannerStart);
}

TEST(ScriptOpcodes, FinalBossCashesInAtOnceAndEndsTheLevel480TicksLater) {
  fixture::resetWorld();
  set(10, {{scr::opcode, op::finalBossDefeated}});
  levels::runScript(10);
  EXPECT_EQ(levels::scriptFlags.bossPhase, 1);
  EXPECT_EQ(things::fireControl.ceaseFireTicks, 180);
  // Record 255 is overwritten with a level end and queued, so whatever a level script keeps in
  // that record is lost at this point.
  EXPECT_EQ(levelScriptTable[255][scr::opcode], op::levelEnd);
  EXPECT_EQ(levels::timedEvents[0].value, 255);
  EXPECT_EQ(levels::timedEvents[0].countdown, 480);
}

TEST(ScriptOpcodes, LevelEndNeedsLivesLeft) {
  for (int lives : {0, 2}) {
    fixture::resetWorld();
    player::life.lives = lives;
    set(10, {{scr::opcode, op::levelEnd}});
    levels::runScript(10);
    // With no lives left the record is ignored and the level goes on as playing, with the banner
    // not started.
    EXPECT_EQ(levels::progress.endState, lives ? levels::LevelEnd::cleared : levels::LevelEnd::playing);
    EXPECT_EQ(levels::progress.bannerCountdown, lives ? levels::kBannerStart : levels::kBannerEnd);
  }
}

TEST(ScriptOpcodes, ClearColumnsZeroesTheNamedColumnsOfItsOwnRecord) {
  fixture::resetWorld();
  set(10, {{scr::opcode, op::clearColumns},
           {scr::c1, 20},
           {scr::c2, 31},
           {scr::c3, 40},
           {20, 5},
           {scr::next, 11}});
  counting(11);
  // The chain is read after the opcode has done its work. The next column is among those cleared,
  // so record 11 is not reached.
  levels::runScript(10);
  EXPECT_EQ(levelScriptTable[10][20], 0);
  EXPECT_EQ(levelScriptTable[10][scr::next], 0);
  EXPECT_EQ(runs(), 0) << "its next column was cleared before the chain was read";
}

TEST(ScriptOpcodes, LayerOpcodesReshapeTheirLayer) {
  fixture::resetWorld();
  levels::Layer& l = levels::layers[2];
  l.active = levels::kActiveLayer;
  l.tileSize = 40;
  l.visibleRows = 7;
  l.currentRow = 10;
  l.rowCount = 30;
  unsigned char* bytes = static_cast<unsigned char*>(std::calloc(44, 1));
  // Row markers for the two seeks. Starting from row 10, the forward seek for 99 finds row 15 and
  // the backward seek for 98 finds row 4.
  bytes[15] = 99;
  bytes[4] = 98;
  l.scriptBytes = bytes;
  l.allocatedRows = 44;
  levels::layers[0].active = levels::kActiveLayer;
  set(1, {{scr::opcode, op::layerScrollRate}, {scr::c1, 15}, {scr::c2, 2}, {scr::next, 2}});
  set(2, {{scr::opcode, op::layerDepthShift}, {scr::c1, 8}, {scr::c2, 2}, {scr::next, 3}});
  set(3, {{scr::opcode, op::layerVisibleRows}, {scr::c1, 2}, {scr::c2, 2}, {scr::next, 4}});
  set(4, {{scr::opcode, op::seekForward}, {scr::c1, 99}, {scr::c2, 2}, {scr::next, 5}});
  set(5, {{scr::opcode, op::layerEffect},
          {scr::c1, 2},
          {scr::c2, 3},
          {scr::c3, 5},
          {scr::c4, 1},
          {scr::c11, 8}});
  // One call runs records 1 to 5 through their next columns, and the order counts: the visible
  // rows grow from 7 to 15 before the seek, which subtracts them from the row it finds. Seeking
  // first would give 15 - 7 = 8.
  levels::runScript(1);
  EXPECT_FLOAT_EQ(l.scrollRate, 1.5f);
  EXPECT_EQ(l.nearDepth, 8);
  EXPECT_EQ(l.farDepth, 8);
  EXPECT_EQ(l.visibleRows, 15);
  EXPECT_EQ(l.currentRow, 0) << "row 15 minus 15 visible rows";
  EXPECT_EQ(l.effects[3].type, 5);
  EXPECT_EQ(l.effects[3].values[0], 1);
  // Columns c4 to c11 fill values 0 to 7 of the effect, so c11 is the last of the eight.
  EXPECT_EQ(l.effects[3].values[7], 8);
  // Put back because the forward seek left the row at 0, from where nothing lies behind. The
  // backward seek stops on the found row itself and does not subtract the visible rows.
  l.currentRow = 10;
  set(6, {{scr::opcode, op::seekBackward}, {scr::c1, 98}, {scr::c2, 2}});
  levels::runScript(6);
  EXPECT_EQ(l.currentRow, 4);
}

TEST(BossRush, OnlyLayerRecordsRunUntilRecord250OpensTheGate) {
  fixture::resetWorld();
  shell::session.bossRushFlag = 1;
  levels::scriptFlags.bossWait = 1;
  levels::scriptFlags.spawnSuppression = 1;
  levels::current.index = 8;
  counting(5);
  set(6, {{scr::opcode, op::layerRowFraction}, {scr::c1, 12}, {scr::c2, 1}, {scr::next, 5}});
  counting(96);
  levels::runScript(5);
  levels::runScript(6);
  EXPECT_EQ(runs(), 0) << "a layer record runs, its chain to a screen-shake record does not";
  EXPECT_FLOAT_EQ(levels::layers[1].rowFraction, 12.0f);
  // Record 250 has no cells set here; in a boss rush its number alone opens the gate. On level 8
  // that clears both flags, stops the scrolling and runs record 96, whose opcode is then zeroed.
  levels::runScript(250);
  EXPECT_EQ(levels::scriptFlags.bossWait, 0);
  EXPECT_EQ(levels::scriptFlags.spawnSuppression, 0);
  EXPECT_EQ(runs(), 1) << "level 8 starts its boss with record 96";
  EXPECT_EQ(levelScriptTable[96][scr::opcode], 0);
  EXPECT_FLOAT_EQ(levels::scroll.speed, 0.0f);
  EXPECT_FLOAT_EQ(levels::scroll.target, 0.0f);
  // The same record that was blocked at the start now runs, which shows that the gate stays open.
  levels::runScript(5);
  EXPECT_EQ(runs(), 2);
}

TEST(BossRush, Record250SetsTheStartSpeedOnLevelsWithoutExtraRecords) {
  fixture::resetWorld();
  shell::session.bossRushFlag = 1;
  levels::scriptFlags.bossWait = 1;
  levels::current.index = 0;
  // The speed a boss rush level has after loading. Opening the gate on level 0 replaces it with
  // 0.8 for both speed and target.
  levels::scroll.speed = 64.0f;
  levels::runScript(250);
  EXPECT_FLOAT_EQ(levels::scroll.speed, 0.8f);
  EXPECT_FLOAT_EQ(levels::scroll.target, 0.8f);
}

TEST(TimedEvents, AFullQueueDropsNewEvents) {
  fixture::resetWorld();
  for (int i = 0; i < levels::kMaxTimedEvents; ++i) levels::addTimedEvent(5, 1, 0);
  levels::addTimedEvent(1, 2, 0);
  EXPECT_EQ(levels::firstFreeTimedEvent(), -1);
  // The extra event carries value 2, so finding 1 in each slot proves that it was dropped and did
  // not overwrite a queued one.
  for (const levels::TimedEvent& e : levels::timedEvents) EXPECT_EQ(e.value, 1);
}

TEST(TimedEvents, ASuppressedCopyHoldsTheQueueAndComesDueOnceMore) {
  fixture::resetWorld();
  oneType();
  spawnRecord(10, 0, 0);
  counting(50);
  levels::addTimedEvent(1, 10, levels::kSpawnCopyMarker);
  levels::addTimedEvent(1, 50, 0);
  levels::scriptFlags.spawnSuppression = 1;
  // The copy comes due while spawns are suppressed, so its countdown stays at 0 instead of being
  // freed. The queue stops there, and the event behind it waits although it was due on the same
  // tick.
  levels::runTimedEvents();
  EXPECT_EQ(runs(), 0) << "the queue stops at the held copy";
  EXPECT_EQ(levels::timedEvents[0].countdown, 0);
  levels::scriptFlags.spawnSuppression = 0;
  // With the suppression lifted, one call spawns the held copy and then runs the event behind it,
  // and both slots become free.
  levels::runTimedEvents();
  EXPECT_EQ(fixture::liveThings(), 1);
  EXPECT_EQ(runs(), 1);
  EXPECT_EQ(levels::timedEvents[0].countdown, levels::kFreeEvent);
  EXPECT_EQ(levels::timedEvents[1].countdown, levels::kFreeEvent);
}

}  // namespace
