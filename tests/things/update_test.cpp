// The per-tick update: timers, motion, damage stages, frame commands, deaths, removals and off-screen rules.
#include "things/update.h"

#include <gtest/gtest.h>

#include <vector>

#include "levels/script.h"
#include "levels/script_record.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "things/fixture.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/offscreen.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace {

using things::Thing;
using things::things;

constexpr int kType = 3;
constexpr int kFrame = 1;
constexpr int kDeathFrame = 2;

// Rule 6 never removes a thing for being off the field, so a thing that vanishes in these tests
// did so for the reason under test.
void world() {
  fixture::resetWorld();
  fixture::defineFrame(kFrame, 8, 8);
  fixture::defineFrame(kDeathFrame, 8, 8);
  fixture::defineType(kType, kFrame);
  resources::tables.thingTypes[kType][tdef::offscreenRule] = 6;
}

// One tick of the thing pass with the shell's counters moving as the game loop moves them.
void tick() {
  // The update runs before the counter moves, so it sees the number of the tick that is beginning.
  things::updateThings();
  shell::countLogicTick();
}

// Packs the command and its parameter into the two halves of one cell. Call it after defineFrame
// for the same frame.
void command(int f, things::FrameCommand cmd, int param) {
  resources::tables.frames[f][resources::frame::commandAndParam] =
      resources::packHalves(static_cast<int>(cmd), param);
}

// The same timer ends in two ways. A living thing whose type has a death frame starts dying, with
// hp set to -999; one that is already dying is removed.
TEST(ThingTimers, LifeRunsOutIntoDeathOrRemoval) {
  world();
  resources::tables.thingActions[kType][tact::deathFrame] = kDeathFrame;
  int a = fixture::spawn(kType, 50, 50);
  int b = fixture::spawn(kType, 60, 50);
  things[a].lifeTimer = 1;
  things[b].lifeTimer = 1;
  things[b].state = things::ThingState::dying;
  tick();
  EXPECT_EQ(things[a].state, things::ThingState::dying);
  EXPECT_EQ(things[a].frame, kDeathFrame);
  EXPECT_FLOAT_EQ(things[a].hp, -999.0f);
  EXPECT_EQ(things[b].state, things::ThingState::free);
}

TEST(ThingTimers, AFrameChainEndingInZeroRemovesTheThing) {
  world();
  // Duration 1 and next frame 0: after a single tick the chain has nowhere to go, and the thing
  // goes with it.
  fixture::defineFrame(5, 8, 8, 1, 0);
  int slot = fixture::spawn(kType, 50, 50);
  things::setFrame(slot, 5);
  tick();
  EXPECT_FALSE(things::isLive(slot));
}

TEST(ThingTimers, FramesAdvanceAndTheDefaultFrameEndsTheFiringState) {
  world();
  // The default frame lasts 2 ticks and leads to frame 6, which lasts 3 and leads back. So frame 6
  // appears on ticks 2 to 4 and the default frame returns on tick 5, which also turns firing back
  // into normal.
  fixture::defineFrame(kFrame, 8, 8, 2, 6);
  fixture::defineFrame(6, 4, 4, 3, kFrame);
  int slot = fixture::spawn(kType, 50, 50);
  things[slot].state = things::ThingState::firing;
  std::vector<int> frames;
  for (int t = 0; t < 6; ++t) {
    tick();
    frames.push_back(things[slot].frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{kFrame, 6, 6, 6, kFrame, kFrame}));
  EXPECT_EQ(things[slot].state, things::ThingState::normal);
}

TEST(ThingTimers, AReloadPauseHandsOverToTheQueuedOrBasePattern) {
  struct Case {
    // A pattern of 0 means the thing is pausing. A queued pattern goes before the base pattern and
    // is used up: 12 is taken over 7. The reload delay becomes the next fire delay, with 888 and
    // 999 as codes and 40 taken as it stands.
    int reloadDelay, queued, expectedDelay, expectedPattern;
  } cases[] = {{888, 0, 100, 7}, {999, 0, 64000, 7}, {40, 12, 40, 12}};
  for (const Case& c : cases) {
    world();
    int slot = fixture::spawn(kType, 50, 50);
    Thing& t = things[slot];
    t.fireDelay = 2;
    t.firePattern = 0;
    t.basePattern = 7;
    t.queuedPattern = c.queued;
    t.reloadDelay = c.reloadDelay;
    t.patternSpin = 9;
    // The pause is 2 ticks long, so the handover happens on the second tick, which also clears the
    // timer and the spin left by the old pattern.
    tick();
    tick();
    EXPECT_EQ(t.fireDelay, c.expectedDelay);
    EXPECT_EQ(t.firePattern, c.expectedPattern);
    EXPECT_EQ(t.fireTimer, 0);
    EXPECT_EQ(t.queuedPattern, 0);
    EXPECT_EQ(t.patternSpin, 0);
  }
}

TEST(ThingTimers, BelowTheStopFiringLineAThingNeverFiresAgain) {
  world();
  resources::tables.thingActions[kType][tact::stopFiringLine] = 100;
  // The line is tested before the thing moves. The first tick starts at y 99 and ends at 101 with
  // the delay unchanged; the second starts below 100 and sets 666, the value that means no more
  // firing.
  int slot = fixture::spawn(kType, 50, 99);
  things[slot].fireDelay = 50;
  things[slot].vy = 2.0f;
  tick();
  EXPECT_EQ(things[slot].fireDelay, 50);
  tick();
  EXPECT_EQ(things[slot].fireDelay, 666);
  // Turning the thing back upward does not bring back the old delay of 50, which has been
  // overwritten.
  things[slot].vy = -5.0f;
  tick();
  EXPECT_EQ(things[slot].fireDelay, 666);
}

TEST(MoveThing, AccelerationStopsAtTheSpeedLimitAndSteeringOscillates) {
  world();
  int slot = fixture::spawn(kType, 50, 50);
  Thing& t = things[slot];
  t.maxSpeed = 2.0f;
  t.ax = 0.5f;
  std::vector<float> vx;
  // The speed grows by 0.5 a step and is held at 2.0, so the fifth step adds nothing.
  for (int i = 0; i < 5; ++i) {
    things::moveThing(slot);
    vx.push_back(t.vx);
  }
  EXPECT_EQ(vx, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f, 2.0f}));
  world();
  slot = fixture::spawn(kType, 50, 50);
  Thing& s = things[slot];
  s.ax = 1.0f;
  // With a target set, the acceleration steers towards it and is not added in full: the first step
  // gives a vx of 0.2, not 1.0.
  s.targetX = 51.0f;
  things::moveThing(slot);
  EXPECT_NEAR(s.vx, 0.2f, 1e-6);
  // cameBack can be set only once passed is true. Without that the start at x 50, left of the
  // target, would already count as a return.
  bool passed = false, cameBack = false;
  for (int i = 0; i < 40; ++i) {
    things::moveThing(slot);
    passed = passed || s.x > 51.0f;
    cameBack = cameBack || (passed && s.x < 51.0f);
  }
  EXPECT_TRUE(passed && cameBack) << "it overshoots and swings back";
}

TEST(MoveThing, RotatedVelocitySpinScrollDriftAndAngleWrap) {
  world();
  resources::tables.thingTypes[kType][tdef::scrollDrift] = 1;
  levels::scroll.speed = 0.5f;
  int slot = fixture::spawn(kType, 50, 50);
  Thing& t = things[slot];
  t.rotateVelocity = 1;
  t.vy = 1.0f;
  t.angle = 2040.0f;
  t.spin = 10.0f;
  things::moveThing(slot);
  // Works out the expected move with the angle from before the spin. It has to come after
  // moveThing, because both share rotationResult. The scroll drift of 0.5 is added to y afterwards
  // and is not rotated.
  things::rotateVector(0.0f, 1.0f, 2040.0f);
  EXPECT_FLOAT_EQ(t.x, 50.0f + things::rotationResult.x);
  EXPECT_FLOAT_EQ(t.y, 50.0f + things::rotationResult.y + 0.5f);
  // A full turn is 2048 units: 2040 + 10 = 2050 wraps to 2.
  EXPECT_FLOAT_EQ(t.angle, 2.0f);
  resources::tables.thingTypes[kType][tdef::inert] = 1;
  t.ax = 1.0f;
  t.angle = 2040.0f;
  things::moveThing(slot);
  EXPECT_FLOAT_EQ(t.angle, 2050.0f) << "inert things keep their angle unwrapped";
  // Inert things ignore acceleration as well, so vx stays 0 although ax is 1.
  EXPECT_FLOAT_EQ(t.vx, 0.0f);
}

TEST(DamageStage, StagesChangeOnlyOnEverySixthTick) {
  world();
  int slot = fixture::spawn(kType, 50, 50, 100);
  // Starting at 1, the sixth update sees tick 6 and the twelfth sees tick 12. Each of these raises
  // the stage by one, so even a thing already down to 20 of 100 hit points does not jump straight
  // to its final stage.
  shell::clock.logicTickCounter = 1;
  things[slot].hp = 20.0f;
  std::vector<int> stages;
  for (int t = 0; t < 12; ++t) {
    tick();
    stages.push_back(things[slot].damageStage);
  }
  EXPECT_EQ(stages, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
}

TEST(FrameCommands, SetHitPointsLifeAndLength) {
  world();
  fixture::defineFrame(5, 8, 8, 10);
  command(5, things::FrameCommand::setHp, 40);
  fixture::defineFrame(6, 8, 8, 10);
  command(6, things::FrameCommand::setLife, 33);
  fixture::defineFrame(7, 8, 8, 10);
  // The frame's 10 ticks become 13, so the parameter 7 is not simply added. A duration of 666
  // marks an untimed frame and is left alone.
  command(7, things::FrameCommand::lengthenIfTimed, 7);
  fixture::defineFrame(8, 8, 8, 666);
  command(8, things::FrameCommand::lengthenIfTimed, 7);
  int slot = fixture::spawn(kType, 50, 50);
  things::setFrame(slot, 5);
  EXPECT_FLOAT_EQ(things[slot].hp, 40.0f);
  things::setFrame(slot, 6);
  EXPECT_EQ(things[slot].lifeTimer, 33);
  things::setFrame(slot, 7);
  EXPECT_EQ(things[slot].frameDuration, 13);
  things::setFrame(slot, 8);
  EXPECT_EQ(things[slot].frameDuration, 666);
  // A negative frame number is turned into one above 1000: -5 becomes 1005.
  things::setFrame(slot, -5);
  EXPECT_EQ(things[slot].frame, 1005);
}

// branchArmed is shared by all calls. While it is clear the tick parity decides: parity 0
// branches, parity 1 stays and sets the flag. Once it is set the random table decides, so the
// order of the four calls matters.
TEST(FrameCommands, BranchesOnFirstUseByTickParityThenAtRandom) {
  world();
  fixture::defineFrame(5, 8, 8);
  command(5, things::FrameCommand::branch, 9);
  fixture::defineFrame(9, 4, 4);
  int slot = fixture::spawn(kType, 50, 50);
  shell::clock.tickParity = 0;
  things::setFrame(slot, 5);
  EXPECT_EQ(things[slot].frame, 9) << "parity 0 branches and leaves the flag clear";
  EXPECT_EQ(things::branchArmed, 0);
  shell::clock.tickParity = 1;
  things::setFrame(slot, 5);
  EXPECT_EQ(things[slot].frame, 5);
  EXPECT_EQ(things::branchArmed, 1);
  things::setFrame(slot, 5);  // draw 1: odd, stay
  EXPECT_EQ(things[slot].frame, 5);
  things::setFrame(slot, 5);  // draw 2: even, branch
  EXPECT_EQ(things[slot].frame, 9);
}

// Frame 5 sends to 6 and 6 sends back to 5, so the branching must be bounded within one setFrame
// call. Which of the two frames it ends on is left open.
TEST(FrameCommands, FramesThatBranchToEachOtherEndWithinTheCall) {
  world();
  fixture::defineFrame(5, 8, 8);
  command(5, things::FrameCommand::branch, 6);
  fixture::defineFrame(6, 8, 8);
  command(6, things::FrameCommand::branch, 5);
  int slot = fixture::spawn(kType, 50, 50);
  things::setFrame(slot, 5);
  EXPECT_TRUE(things[slot].frame == 5 || things[slot].frame == 6);
}

// The first kill finds a death frame and starts the dying state; the second finds the thing
// already dying and frees it. A death animation can therefore end itself with this command.
TEST(FrameCommands, CommandKillKillsThenRemovesADyingThing) {
  world();
  fixture::defineFrame(5, 8, 8);
  command(5, things::FrameCommand::kill, 0);
  resources::tables.thingActions[kType][tact::deathFrame] = kDeathFrame;
  int slot = fixture::spawn(kType, 50, 50);
  things::setFrame(slot, 5);
  EXPECT_EQ(things[slot].state, things::ThingState::dying);
  things::setFrame(slot, 5);
  EXPECT_EQ(things[slot].state, things::ThingState::free);
}

TEST(KillThing, DeathScriptsSpawnAtTheDyingThing) {
  world();
  int32_t* r = levels::levelScriptTable[20];
  r[scr::opcode] = op::spawn;
  r[scr::spawn::type] = kType;
  // Code 999 in x means the position of the dying thing. The child appears at its centre with the
  // fraction cut off: 30.7 + 4 = 34.7 gives 34, and a depth of 5.5 gives 5.
  r[scr::spawn::x] = 999;
  int slot = fixture::spawn(kType, 30.7f, 40.0f);
  things[slot].z = 5.5f;
  things[slot].deathScript = 20;
  things::killThing(slot);
  EXPECT_FALSE(things::isLive(slot)) << "no death frame: freed at once";
  const Thing& child = things[2];
  EXPECT_FLOAT_EQ(child.x, 34.0f);
  EXPECT_FLOAT_EQ(child.y, 44.0f);
  EXPECT_FLOAT_EQ(child.z, 5.0f);
  // The script row must still hold the code afterwards, not the position worked out for this
  // death, or the next thing to use the row would spawn its child here.
  EXPECT_EQ(r[scr::spawn::x], 999);
}

TEST(KillThing, ASplitterBurstsBySkillAndABossIsForgotten) {
  // Pairs of skill and number of splinters. The splitter is freed by its death, so the live count
  // is the splinters alone.
  const std::pair<int, int> cases[] = {{6, 8}, {5, 4}, {4, 4}, {3, 2}};
  for (auto [skill, splinters] : cases) {
    world();
    fixture::defineType(thingType::splitter, kFrame);
    fixture::defineType(thingType::splinter, kFrame);
    settings::options.skill = skill;
    int slot = fixture::spawn(thingType::splitter, 100, 100);
    things::bossThing = slot;
    things::killThing(slot);
    EXPECT_EQ(fixture::liveThings(), splinters) << "skill " << skill;
    EXPECT_EQ(things::bossThing, -1);
    EXPECT_FLOAT_EQ(things[2].x, 100.0f);
    // The splinter's speed rises with skill: 0.6 at skill 3 and 0.9 at skill 6.
    EXPECT_FLOAT_EQ(things[2].vx, skill * 0.1f + 0.3f);
  }
}

// The child is cut loose before it is killed, so its leader is already -1 and it does not point at
// the freed head. Its own type has a death frame, yet childDeath 0 removes it without playing
// that. The second child lives on because of its link mode 1.
TEST(KillThing, AHeadWithoutDeathFrameFreesItsChildrenBeforeKillingThem) {
  world();
  resources::tables.thingActions[kType + 1][tact::deathFrame] = kDeathFrame;
  fixture::defineType(kType + 1, kFrame);
  int head = fixture::spawn(kType, 50, 50);
  things[head].linkRow = 4;
  int child = fixture::spawn(kType + 1, 60, 50);
  int survivor = fixture::spawn(kType + 1, 70, 50);
  things[child].leader = head;
  things[survivor].leader = head;
  things[survivor].linkMode = 1;
  things::killThing(head);
  EXPECT_EQ(things[child].leader, -1);
  EXPECT_EQ(things[child].state, things::ThingState::free) << "childDeath 0 removes it at once";
  EXPECT_EQ(things[survivor].state, things::ThingState::normal);
}

TEST(KillThing, LinksThatKillEachOtherEnd) {
  world();
  resources::tables.thingActions[kType][tact::deathFrame] = kDeathFrame;
  resources::tables.thingTypes[kType][tdef::childDeath] = 1;  // dying children play their death frames
  resources::tables.links[4][17] = 1;
  int a = fixture::spawn(kType, 50, 50);
  int b = fixture::spawn(kType, 60, 50);
  // Each thing is the leader of the other, so killing one reaches back to itself. The call must
  // stop at a thing that is already dying, and both end up there instead of being freed.
  things[a].linkRow = 4;
  things[a].leader = b;
  things[b].linkRow = 4;
  things[b].leader = a;
  things::killThing(a);
  EXPECT_EQ(things[a].state, things::ThingState::dying);
  EXPECT_EQ(things[b].state, things::ThingState::dying);
}

// The chain runs a, b, c and back to a. The removal must follow it to the end without going round
// for ever, and a thing outside the chain stays.
TEST(RemoveThing, RemovesLinkedThingsAndEndsOnChainsThatPointBack) {
  world();
  int a = fixture::spawn(kType, 50, 50);
  int b = fixture::spawn(kType, 60, 50);
  int c = fixture::spawn(kType, 70, 50);
  int loose = fixture::spawn(kType, 80, 50);
  things[a].linkRow = 2;
  things[a].linkNext = b;
  things[b].ownLinkRow = 2;
  things[b].linkPrev = a;
  things[b].linkNext = c;
  things[c].ownLinkRow = 2;
  things[c].linkPrev = b;
  things[c].linkNext = a;
  things::removeThing(a);
  EXPECT_FALSE(things::isLive(a));
  EXPECT_FALSE(things::isLive(b));
  EXPECT_FALSE(things::isLive(c));
  EXPECT_TRUE(things::isLive(loose));
}

TEST(OffScreen, RulesRemoveBounceAndWrap) {
  // The field is 400 by 300 and the thing 8 by 8. Rule 0 allows two sizes out, so -16 stays and
  // -17 goes, and a negative z widens the margin: -40 stays at z -24. Most rows come in pairs
  // either side of a limit, and rule 11, which names nothing, removes nothing.
  struct Case {
    int rule;
    float x, y, z;
    bool removed;
  } cases[] = {
      {0, -17, 100, 0, true},   {0, -16, 100, 0, false},    {0, 100, 317, 0, true},
      {0, 100, 100, 209, true}, {0, -40, 100, -24, false},  {1, -500, 100, 0, false},
      {1, -513, 100, 0, true},  {2, -900, 100, 0, false},   {2, 100, 349, 0, true},
      {3, 100, -49, 0, true},   {3, 100, 600, 0, false},    {4, 100, 396, 0, false},
      {4, 100, 397, 0, true},   {5, -49, 100, 0, true},     {6, -9000, 9000, 900, false},
      {7, -13, 100, 0, true},   {7, -12, 100, 139, true},   {7, -12, 100, 138, false},
      {8, 100, -1, 0, true},    {8, 100, 297, 0, true},     {9, 100, 9000, 0, false},
      {10, 100, -5, 0, true},   {11, -9000, 100, 0, false},
  };
  for (const Case& c : cases) {
    world();
    resources::tables.thingTypes[kType][tdef::offscreenRule] = c.rule;
    int slot = fixture::spawn(kType, c.x, c.y);
    things[slot].z = c.z;
    things::offScreenTest(slot);
    EXPECT_EQ(!things::isLive(slot), c.removed)
        << "rule " << c.rule << " at " << c.x << "," << c.y << "," << c.z;
  }
}

// One thing is used throughout and the rule of its type is changed between steps, which works
// because the test reads the table at each call.
TEST(OffScreen, Rule8BouncesRule10WrapsAndProjectilesGoWhenWhollyOff) {
  world();
  resources::tables.thingTypes[kType][tdef::offscreenRule] = 8;
  int slot = fixture::spawn(kType, -1, 100);
  things[slot].vx = -2.0f;
  things::offScreenTest(slot);
  // Rule 8 reverses vx at the left edge, although the same rule removes a thing that leaves at the
  // top or bottom.
  EXPECT_FLOAT_EQ(things[slot].vx, 2.0f);
  resources::tables.thingTypes[kType][tdef::offscreenRule] = 10;
  things[slot].x = -5.0f;
  things::offScreenTest(slot);
  // Leaving on the left at -5 brings the thing in at 398 on the right, and passing the bottom at
  // 301 brings it in at -4 above. Going out at the top is different: the table above expects
  // removal at y -5.
  EXPECT_FLOAT_EQ(things[slot].x, 398.0f);
  things[slot].y = 301.0f;
  things::offScreenTest(slot);
  EXPECT_FLOAT_EQ(things[slot].y, -4.0f);
  resources::tables.thingTypes[kType][tdef::offscreenRule] = 9;
  // Rule 9 alone keeps a thing even at y 9000, as the table above shows. The projectile flag is
  // what removes this one, at x 401 with its whole frame past the right edge.
  resources::tables.thingTypes[kType][tdef::projectile] = 1;
  things[slot].x = 401.0f;
  things::offScreenTest(slot);
  EXPECT_FALSE(things::isLive(slot));
}

}  // namespace
