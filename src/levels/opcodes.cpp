// The level script's opcodes other than the layer ones: spawning, speeds, music, groups, bosses, level end.
#include "levels/opcodes.h"

#include <allegro.h>

#include <cstdio>

#include "audio/music.h"
#include "audio/samples.h"
#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/housekeeping.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/play_def.h"
#include "player/weapons.h"
#include "resources/catalogues.h"
#include "resources/tables.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/explosion_def.h"
#include "things/explosions.h"
#include "things/frames.h"
#include "things/lifecycle.h"
#include "things/particles.h"
#include "things/placement.h"
#include "things/shots.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace levels {

namespace {

using things::Thing;
using things::things;

// Carries out one level script record: executeOpcode tries the layer opcodes, then the thing
// opcodes, then its own switch, and its result tells the script runner whether to follow the
// record's chain. Several operations write into levelScriptTable as well as read it, so they
// change what later runs of those records do. Work meant for later goes through addTimedEvent,
// which brings a record back by number.
constexpr int kMusicPathSize = 32;
constexpr int kSpeedCodeHighest = 900;  // copy spacing from 900 on: (c27 - 900) x i + 12
constexpr int kSpacingOffset = 12;
constexpr int kCentreX = 888;
constexpr int kCentreXValue = 200;
constexpr int kCentrePan = 128;
constexpr int kBossSoundPans[4] = {160, 96, 160, 96};
constexpr int kBossSoundDelays[4] = {64, 128, 192, 256};
constexpr int kLevelEndDelay = 480;
constexpr int kDelayedCallScale = -100;
constexpr int kMaxChainedRows = 256;
constexpr int kConvertedExtraFrames = 4;
constexpr float kConvertedHp = 0.2f;
constexpr float kConvertedRise = -1.0f;
constexpr float kMassacreTwinHp = 2.0f / 3.0f;
constexpr float kMassacreTwinSpeed = 1.125f;
constexpr int kScriptColumns = resources::kDefColumns;

bool live(const Thing& t) { return t.state != things::ThingState::free; }

float levelSpeedFactor() {
  switch (current.index) {
    case 1:
      return 1.1f;
    case 2:
    case 4:
      return 1.075f;
    case 3:
      return 1.05f;
    default:
      return 1.0f;
  }
}

// Mode c2 = 0 jumps speed and target together, scaled by the level; mode 1 moves the target alone,
// unscaled. With c1 = 20 on level 1 the first gives 2.0 x 1.1 = 2.2, the second 2.0.
void setScrollSpeed(const int32_t* r) {
  if (r[scr::c2] == 0) {
    float v = speedCode(r[scr::c1]) * levelSpeedFactor();
    scroll.speed = scroll.target = v;
  } else if (r[scr::c2] == 1) {
    scroll.target = speedCode(r[scr::c1]);
  }
}

bool validType(int type) { return type >= 1 && type < resources::kMaxThingTypes; }

// Queues copies + 1 spawns, as the loop starts at 0. Spacing 30 with 2 copies gives delays 0
// (raised to 1 by addTimedEvent), 30 and 60; spacing 910 gives 12, 22 and 32.
void queueCopies(int n, const int32_t* r) {
  int spacing = r[scr::spawn::copySpacing];
  for (int i = 0; i <= r[scr::spawn::copies]; ++i) {
    int delay =
        spacing < kSpeedCodeHighest ? spacing * i : (spacing - kSpeedCodeHighest) * i + kSpacingOffset;
    addTimedEvent(delay, n, kSpawnCopyMarker);
  }
}

// With a copy spacing nothing is placed now: even the first spawn goes through the event queue.
// During a boss wait the false result stops the record's chain, whether or not anything was
// placed.
bool spawn(int n, const int32_t* r) {
  if (!scriptFlags.spawnSuppression) {
    if (r[scr::spawn::copySpacing] != 0) {
      queueCopies(n, r);
    } else {
      things::spawnFromScript(levelScriptTable[n]);
      int twin = spawnMassacreTwin(n);
      if (twin > 0 && things[twin].shootable == 0) things::removeThing(twin);
    }
  }
  return !scriptFlags.bossWait;
}

void levelMusic(const int32_t* r) {
  char path[kMusicPathSize];
  std::snprintf(path, sizeof path, "mod/level%c%c.xm", 'A' + r[scr::c1], '0' + r[scr::c2]);
  audio::startMusic(path);
  shell::resetTickCounters();
}

void bossMusic(int number) {
  char path[kMusicPathSize];
  std::snprintf(path, sizeof path, "mod/boss0%i.xm", number);
  audio::startMusic(path);
  shell::resetTickCounters();
}

void nameBoss(int group) {
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (live(things[i]) && things[i].group == group && things[i].state != things::ThingState::dying) {
      things::bossThing = i;
      return;
    }
  }
}

// Queues c1 + 1 runs of record c3: c1 = 2 and c2 = 50 give delays 0 (raised to 1), 50 and 100.
// Under spawn suppression the request is dropped, not postponed.
void repeatScript(const int32_t* r) {
  if (scriptFlags.spawnSuppression || r[scr::c1] < 0) return;
  for (int i = 0; i <= r[scr::c1]; ++i) addTimedEvent(r[scr::c2] * i, r[scr::c3], 0);
}

// With c2 = 0 a negative c1 weakens the running shake, and the floor at 0 stops it from going
// negative.
void shake(const int32_t* r) {
  float& amplitude = screenShake.amplitude;
  if (r[scr::c2] == 0) {
    amplitude += r[scr::c1];
  } else {
    amplitude = static_cast<float>(r[scr::c1]);
  }
  if (amplitude < 0) amplitude = 0.0f;
}

void shrapnelBurst(const int32_t* r) {
  int x = r[scr::c1] == kCentreX ? kCentreXValue : r[scr::c1];
  things::burstShrapnel(x, r[scr::c2], r[scr::c3], r[scr::c4], 0);
}

// Unused operands may stay 0, because the runner rejects numbers below 1, but each call still
// takes one from the outermost call's run budget.
void callMany(const int32_t* r) {
  for (int c = scr::c1; c <= scr::c27; ++c) runScript(r[c]);
}

void forEachLive(bool (*match)(const Thing&, int), int value, void (*act)(int slot, int argument),
                 int argument) {
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (live(things[i]) && match(things[i], value)) act(i, argument);
  }
}

bool ofType(const Thing& t, int type) { return t.type == type; }
bool ofGroup(const Thing& t, int group) { return t.group == group; }
bool normalOfGroup(const Thing& t, int group) {
  return t.state == things::ThingState::normal && t.group == group;
}
void setBasePattern(int slot, int pattern) { things[slot].basePattern = pattern; }
void killOrRemove(int slot, int how) {
  if (how == 0) {
    things::killThing(slot);
  } else {
    things::removeThing(slot);
  }
}

void removePickups(int, int) {
  int type = resources::tables.playerParameters[pdef::shotTypesRow][pdef::pickupType1];
  forEachLive(ofType, type, killOrRemove, 1);
}

// The pickup removal sits inside the loop, so it follows each member handled and does not happen
// when the group has no member in the normal state.
void killGroup(const int32_t* r) {
  for (int i = 0; i < things::kMaxThings; ++i) {
    if (!normalOfGroup(things[i], r[scr::c1])) continue;
    killOrRemove(i, r[scr::c2]);
    if (r[scr::c3] == 1) removePickups(0, 0);
  }
}

// A c1 of 0 or less counts in hundreds of ticks: -3 waits 300, while 250 waits 250.
void delayedCall(const int32_t* r) {
  int delay = r[scr::c1] > 0 ? r[scr::c1] : kDelayedCallScale * r[scr::c1];
  addTimedEvent(delay, r[scr::c2], 0);
}

void endLevel() {
  if (player::life.lives == 0) return;
  audio::startMusic("mod/endlevel.xm");
  player::removeLingeringWeaponThings();
  progress.endState = LevelEnd::cleared;
  progress.bannerCountdown = kBannerStart;
}

// Plays the defeat sound at once, then turns four fixed records into sound records and queues
// them, panned to alternate sides. Whatever opcode the level had in those records is lost; their
// chain column is kept.
void bossDefeated(const int32_t* r) {
  audio::stopMusic();
  int sound = resources::tables.playerParameters[pdef::shipRow][pdef::bossDefeatedSound];
  audio::playSound(sound, kCentrePan);
  for (int i = 0; i < 4; ++i) {
    int32_t* target = levelScriptTable[record::bossSounds[i]];
    target[scr::opcode] = op::sound;
    target[scr::c1] = sound;
    target[scr::c2] = kBossSoundPans[i];
    addTimedEvent(kBossSoundDelays[i], record::bossSounds[i], 0);
  }
  // A timed event carries a record number but no operands, so the tune's number has to be stored
  // in a record first.
  int32_t* music = levelScriptTable[record::bossMusic];
  music[scr::opcode] = op::bossMusic;
  music[scr::c1] = r[scr::c1];
  addTimedEvent(queuedDelay::bossMusic, record::bossMusic, 0);
  progress.endState = LevelEnd::windDown;
  progress.bannerCountdown = kBannerStart;
}

// A bullet turned into a pickup of the first pickup type by the cash-in.
void convertToPickup(int slot) {
  const int32_t* row = resources::tables.playerParameters[pdef::shotTypesRow];
  Thing& t = things[slot];
  things::bindType(t, row[pdef::pickupType1]);
  things::setFrame(slot, row[pdef::cashInFrame]);
  t.frameDuration += kConvertedExtraFrames;
  t.z = 0.0f;
  t.vx = 0.0f;
  t.vy = kConvertedRise;
  t.vz = 0.0f;
  t.ax = 0.0f;
  t.ay = row[pdef::pickupFall] * 0.01f;
  t.angle = 0.0f;
  t.spin = 0.0f;
  t.hp = kConvertedHp;
  t.maxSpeed = row[pdef::pickupMaxSpeed] * 0.1f;
  t.terrainExplosion = 0;
  t.layer = things::kLayerUntracked;
  t.fireDelay = t.moveDelay = t.lifeTimer = things::kForever;
  t.rotateVelocity = 1;
  t.triggerMove = row[pdef::pickupTriggerMove];
  const GameMode mode = currentMode();
  int scale = (mode == GameMode::massacre || mode == GameMode::absorb) ? 4 : 2;
  t.triggerSize = row[pdef::pickupTriggerSize] * scale;
  t.leader = t.linkPrev = t.linkNext = things::kNoSlot;
  // The rings are let go properly, so an endless ring does not keep its record.
  things::detachRings(slot);
}

// k is the bullet's count within one cash-in, from 1. Of ten bullets maniac converts the 4th and
// 8th, chain and death none, and the other modes the five odd ones.
bool convertsCashedBullet(int k) {
  switch (currentMode()) {
    case GameMode::maniac:
      return k % 4 == 0;
    case GameMode::chain:
    case GameMode::death:
      return false;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::massacre:
    case GameMode::absorb:
      break;
  }
  return k % 2 == 1;  // a damaged mode number too
}

// Numbers just the bullets, in slot order, so which ones become pickups depends on their slots and
// not on their position on screen.
void cashIn() {
  things::fireControl.ceaseFireTicks = things::kCeaseFireTicks;
  int k = 0;
  for (int i = 0; i < things::kMaxThings; ++i) {
    const Thing& t = things[i];
    // The type test comes first because t.def is read only for types from 1 up.
    if (t.state != things::ThingState::normal || t.type < 1 || t.def[tdef::bullet] == 0) continue;
    ++k;
    if (convertsCashedBullet(k)) {
      convertToPickup(i);
    } else {
      things::removeThing(i);
    }
  }
  shell::loopFlags.drawOrderDirty = 1;
}

// Runs the target once per live group member, first moving a spawn target to that member's centre:
// x 100 with half width 16 writes 116. The coordinates stay in the table afterwards. A target with
// another opcode runs unchanged.
void groupSpawn(const int32_t* r) {
  int target = r[scr::c1];
  bool valid = target >= kFirstRunnableRecord && target < kScriptRecords;
  for (int i = 0; i < things::kMaxThings; ++i) {
    const Thing& t = things[i];
    if (!live(t) || t.group != r[scr::c2]) continue;
    if (valid && levelScriptTable[target][scr::opcode] == op::spawn) {
      int32_t* s = levelScriptTable[target];
      s[scr::spawn::x] = static_cast<int>(t.x + t.halfWidth);
      s[scr::spawn::y] = static_cast<int>(t.y + t.halfHeight);
      s[scr::spawn::z] = static_cast<int>(t.z);
    }
    runScript(target);
  }
}

// Works as a toggle: during a wait it ends the wait whatever c2 says, otherwise it starts one if
// c2 is 0. The scroll speed is set in both cases, without easing. A boss rush ignores the record,
// since there the gate in script.cpp ends the wait.
void bossHalt(const int32_t* r) {
  if (shell::session.bossRushFlag) return;
  if (scriptFlags.bossWait) {
    scriptFlags.bossWait = 0;
    scriptFlags.spawnSuppression = 0;
  } else if (r[scr::c2] == 0) {
    scriptFlags.bossWait = 1;
    scriptFlags.spawnSuppression = 1;
  }
  scroll.speed = scroll.target = speedCode(r[scr::c1]);
}

// Clearing the pointer makes a second call for the same tile return early instead of freeing the
// sprite twice.
void destroyTile(int tile) {
  if (tile < 0 || tile >= resources::kMaxTiles || !resources::tiles.images[tile]) return;
  destroy_rle_sprite(resources::tiles.images[tile]);
  resources::tiles.images[tile] = nullptr;
}

// Puts each linked row at the same point. A row outside the table, such as 0, ends the chain, and
// the cap ends one that loops back on itself.
void explosionChain(const int32_t* r) {
  int row = r[scr::c1];
  for (int chained = 0; chained < kMaxChainedRows; ++chained) {
    if (row < 1 || row > things::kMaxExplosionRow) return;
    things::spawnExplosion(r[scr::c2], r[scr::c3], r[scr::c4], row, things::kNoParent);
    row = resources::tables.explosions[row][xdef::next];
  }
}

// Does nothing while a member remains, dying ones included, so the record has to be run again to
// notice the group's end. The opcode is cleared before the call, so it fires once even if the
// called record leads back here.
void callWhenGroupGone(int32_t* r) {
  for (const Thing& t : things) {
    if (live(t) && t.group == r[scr::c1]) return;
  }
  r[scr::opcode] = 0;
  runScript(r[scr::c2]);
}

void groupFire(const int32_t* r) {
  int pattern = r[scr::c2];
  for (int i = 0; i < things::kMaxThings; ++i) {
    Thing& t = things[i];
    if (!normalOfGroup(t, r[scr::c1])) continue;
    t.basePattern = pattern;
    t.reloadDelay = 8;
    t.fireTimer = 0;
    t.fireDelay = 1;
    t.firePattern = pattern;
    t.fireRepeats = 0;
    things::firePattern(i, pattern);
  }
}

// Each operand names a column of this same record. An operand of 0 names the opcode itself, so the
// record is switched off after this run; 31 clears the chain column, which the runner reads
// afterwards, so the chain stops at once.
void clearColumns(int32_t* r) {
  for (int c = scr::c1; c <= scr::c10; ++c) {
    int column = r[c];
    if (column >= 0 && column < kScriptColumns) r[column] = 0;
  }
}

// One record serves twice: it runs now as a cash-in, then is rewritten as the level end and
// queued. The cash-in has to run before the rewrite, because both uses share the opcode column.
void finalBossDefeated() {
  audio::stopMusic();
  scriptFlags.bossPhase = 1;
  int32_t* last = levelScriptTable[record::finalCashIn];
  last[scr::opcode] = op::cashIn;
  runScript(record::finalCashIn);
  last[scr::opcode] = op::levelEnd;
  addTimedEvent(kLevelEndDelay, record::finalCashIn, 0);
}

// Opcodes that only act on the things; false when the opcode is not one of them.
bool thingOpcode(int opcode, int32_t* r) {
  switch (opcode) {
    case op::bossBar:
      nameBoss(r[scr::c1]);
      return true;
    // The pattern opcodes select by c2 and take the pattern from c1; the kill opcodes select by
    // c1.
    case op::typePattern:
      forEachLive(ofType, r[scr::c2], setBasePattern, r[scr::c1]);
      return true;
    case op::typeKill:
      forEachLive(ofType, r[scr::c1], killOrRemove, r[scr::c2]);
      return true;
    case op::groupPattern:
      forEachLive(ofGroup, r[scr::c2], setBasePattern, r[scr::c1]);
      return true;
    case op::groupKill:
      killGroup(r);
      return true;
    case op::cashIn:
      cashIn();
      return true;
    case op::groupSpawn:
      groupSpawn(r);
      return true;
    case op::callWhenGroupGone:
      callWhenGroupGone(r);
      return true;
    case op::groupFire:
      groupFire(r);
      return true;
    default:
      return false;
  }
}

// Relies on opcodes 6 to 8 and 21 to 26 being consecutive: a new opcode numbered inside either
// range would go to the layer code.
bool isLayerOpcode(int opcode) {
  return (opcode >= op::layerScrollRate && opcode <= op::layerDepth) ||
         (opcode >= op::layerEffect && opcode <= op::seekBackward) || opcode == op::layerDepthShift ||
         opcode == op::layerRowFraction;
}

}  // namespace

// Spawns the whole record again and adjusts just the returned slot: 90 hit points become 60. The
// type is checked before it indexes thingTypes.
int spawnMassacreTwin(int n) {
  const int32_t* r = levelScriptTable[n];
  int type = r[scr::spawn::type];
  if (currentMode() != GameMode::massacre || !validType(type)) return 0;
  if (resources::tables.thingTypes[type][tdef::fixedTiming] != 0 || r[scr::spawn::z] != 0) return 0;
  int slot = things::spawnFromScript(levelScriptTable[n]);
  if (slot <= 0) return 0;
  Thing& t = things[slot];
  t.hp *= kMassacreTwinHp;
  t.maxHp *= kMassacreTwinHp;
  t.vy *= kMassacreTwinSpeed;
  t.deathScript = 0;
  return slot;
}

// An opcode skipped by a boss wait, or one with no operation, still returns true, so its chain
// goes on. A spawn during the wait returns false and ends it.
bool executeOpcode(int n) {
  int32_t* r = levelScriptTable[n];
  int opcode = r[scr::opcode];
  if (isLayerOpcode(opcode)) {
    executeLayerOpcode(r);
    return true;
  }
  if (thingOpcode(opcode, r)) return true;
  switch (opcode) {
    case op::spawn:
      return spawn(n, r);
    case op::scrollSpeed:
      if (!scriptFlags.bossWait) setScrollSpeed(r);
      break;
    case op::levelMusic:
      if (!scriptFlags.bossWait && player::life.state != player::LifeState::gameOver) levelMusic(r);
      break;
    case op::repeatScript:
      repeatScript(r);
      break;
    case op::screenShake:
      shake(r);
      break;
    case op::shrapnelBurst:
      if (!scriptFlags.bossWait) shrapnelBurst(r);
      break;
    case op::call:
      runScript(r[scr::c1]);
      break;
    case op::callMany:
      callMany(r);
      break;
    case op::delayedCall:
      if (shell::session.bossRushFlag && scriptFlags.bossWait) return false;
      delayedCall(r);
      break;
    case op::sound:
      if (!scriptFlags.bossWait) audio::playSound(r[scr::c1], r[scr::c2]);
      break;
    case op::levelEnd:
      endLevel();
      break;
    case op::bossDefeated:
      bossDefeated(r);
      break;
    case op::bossMusic:
      bossMusic(r[scr::c1]);
      break;
    case op::toggleSuppression:
      scriptFlags.spawnSuppression = scriptFlags.spawnSuppression ? 0 : 1;
      break;
    case op::bossHalt:
      bossHalt(r);
      break;
    case op::destroyTile:
      destroyTile(r[scr::c1]);
      break;
    case op::explosionChain:
      if (!scriptFlags.bossWait) explosionChain(r);
      break;
    case op::stopMusic:
      audio::stopMusic();
      break;
    case op::layerTranslucency:
      scriptFlags.layerTranslucency = r[scr::c1];
      break;
    case op::clearColumns:
      clearColumns(r);
      break;
    case op::finalBossDefeated:
      finalBossDefeated();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace levels
