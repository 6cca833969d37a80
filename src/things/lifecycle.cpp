// killThing and removeThing: death rules, splinters and bonuses, death scripts, linked children, freeing.
#include "things/lifecycle.h"

#include <cstdlib>

#include "audio/samples.h"
#include "levels/game_mode.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "resources/tables.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/explosions.h"
#include "things/frames.h"
#include "things/link_def.h"
#include "things/movement.h"
#include "things/particles.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// A death runs in two stages. killThing applies the type's rules while the thing still occupies
// its slot, then enterDeath either starts the death animation or frees the slot; removeThing skips
// those rules and frees at once. Both call themselves through leaders, children and chain
// neighbours, and the per-slot flags are what end that recursion when links point back. Any new
// early return after a flag is set must clear it, or the slot could never be killed or removed
// again.
constexpr float kPanScale = 0.25f;
constexpr int kCentrePan = 128;
constexpr int kAtDyingThing = 999;  // death-script spawn x: place at the dying thing
constexpr int kSoundMarkedTicks = 1;

// Slots inside killThing or removeThing: children that point back at them
// (a chain's neighbours, a head that dies with its link) do not start over.
bool killing[kMaxThings];
bool removing[kMaxThings];

int splinterCount(int skill) {
  // Tested from the hardest skill down, so each line needs only its lower bound. Below medium
  // there are no splinters.
  if (skill >= skillLevel::master) return 8;
  if (skill >= skillLevel::advanced) return 4;
  if (skill == skillLevel::medium) return 2;
  return 0;
}

// Eight things of `type` flying out from the dying thing's centre less (4, 4).
void burstEight(const Thing& t, int type, int frame, float straight, int count, int life) {
  float x = t.x + t.halfWidth - kSplinterReduction;
  float y = t.y + t.halfHeight - kSplinterReduction;
  float diagonal = straight * 2.0f / 3.0f;
  // A count below eight uses only the first directions: 2 fires k = 0 and k = 1.
  for (int k = 0; k < count; ++k) {
    RotationResult v = eightWays(k, straight, diagonal);
    int slot = allocateThing();
    spawnThing(slot, x, y, 0, v.x, v.y, 0, 0, type, ThingState::normal, frame, 0);
    // A life of 0 leaves the flip and life timer as the spawn set them, which is how splinters are
    // made.
    if (life > 0) {
      things[slot].flip = 0;
      things[slot].lifeTimer = life;
    }
  }
}

void burstSplinters(const Thing& t) {
  int skill = currentSkill();
  // Skill 2 gives 0.2 + 0.3 = 0.5.
  float speed = skill * 0.1f + 0.3f;
  int frame = resources::tables.thingTypes[thingType::splinter][tdef::referenceFrame];
  burstEight(t, thingType::splinter, frame, speed, splinterCount(skill), 0);
}

void burstAbsorbBonuses(const Thing& t) {
  int guardX = static_cast<int>(player::ship.x + player::kShipCentreX) - kAbsorbGuardSize / 2;
  int guardY = static_cast<int>(player::ship.y + player::kShipCentreY) - kAbsorbGuardSize / 2;
  int x = static_cast<int>(t.x);
  int y = static_cast<int>(t.y);
  // A thing dying too close to the ship releases nothing: its box, twice its half sizes from its
  // corner, must lie clear of the 64 pixel square around the ship's centre.
  if (boxesOverlap(guardX, guardY, x, y, kAbsorbGuardSize, kAbsorbGuardSize, 2 * t.halfWidth,
                   2 * t.halfHeight)) {
    return;
  }
  int skill = currentSkill();
  float speed = static_cast<float>(skill) / 12.0f + 0.25f;
  // At skill 3 the speed is 0.25 + 0.25 = 0.5 and the life is 7 times the logic rate.
  burstEight(t, thingType::absorbBonus, kAbsorbBonusFrame, speed, kEightWays,
             (2 * skill + 1) * shell::kLogicRate);
}

void releaseAnchors(int slot) {
  for (int i = 0; i < tableScan.thingLimit; ++i) {
    if (things[i].anchor == slot) things[i].moveDelay = kForever;
  }
}

// The death script; a spawn record whose x is 999 spawns at the dying thing.
void runDeathScript(const Thing& t) {
  int n = t.deathScript;
  // Numbers outside the table's runnable records go straight to runScript; this test has to come
  // before the table is indexed.
  if (n < levels::kFirstRunnableRecord || n >= levels::kScriptRecords) {
    levels::runScript(n);
    return;
  }
  int32_t* r = levels::levelScriptTable[n];
  bool placed = r[scr::opcode] == op::spawn && r[scr::spawn::x] == kAtDyingThing;
  if (placed) {
    // The shared record itself is changed for the length of the run. Only x is put back
    // afterwards, since the restored 999 makes the next death write y and z again.
    r[scr::spawn::x] = static_cast<int>(t.x + t.halfWidth);
    r[scr::spawn::y] = static_cast<int>(t.y + t.halfHeight);
    r[scr::spawn::z] = static_cast<int>(t.z);
  }
  levels::runScript(n);
  if (placed) r[scr::spawn::x] = kAtDyingThing;
}

void playDeathSound(int slot) {
  // The sign chooses the loudness: 7 plays sample 7 normally, -7 plays the same sample quieter.
  int sound = things[slot].acts[tact::deathSound];
  if (sound > 0) audio::playSound(sound, panAt(slot));
  if (sound < 0) audio::playSoundQuieter(-sound, panAt(slot), kQuieterDeathSound);
}

void deathEffects(int slot) {
  const Thing& t = things[slot];
  const int32_t* acts = t.acts;
  if (acts[tact::deathCircle] > 0) attachCircles(acts[tact::deathCircle], slot);
  if (acts[tact::firstDeathExplosion] > 0) startExplosion(slot, acts[tact::firstDeathExplosion]);
  if (acts[tact::deathExplosion] > 0) startExplosion(slot, acts[tact::deathExplosion]);
  if (acts[tact::deathShrapnel] > 0) {
    const Thing& u = things[slot];
    burstShrapnel(static_cast<int>(u.x + u.halfWidth), static_cast<int>(u.y + u.halfHeight),
                  static_cast<int>(u.z), acts[tact::deathShrapnel], slot);
  }
}

void killLeaderIfBound(const Thing& t) {
  int leader = t.leader;
  if (!validSlot(leader) || !isLive(leader)) return;
  // Row 0 stands for no link row. A leader that is already being killed refuses the second call,
  // so a head and its link cannot kill each other endlessly.
  int row = things[leader].linkRow;
  if (row > 0 && row < resources::kMaxLinks && resources::tables.links[row][ldef::headDiesToo] == 1)
    killThing(leader);
}

bool survivesLeader(LinkMode mode) {
  switch (mode) {
    case LinkMode::copySurvives:
    case LinkMode::rigidSurvives:
    case LinkMode::unlinked:
      return true;
    case LinkMode::copy:
    case LinkMode::displacement:
    case LinkMode::rope:
    case LinkMode::snake:
    case LinkMode::curve:
    case LinkMode::chase:
    case LinkMode::curveToo:
    case LinkMode::rigid:
    case LinkMode::glued:
    // An unlisted mode follows in no way, yet such a child still dies with its leader.
    case LinkMode::unlisted:
      return false;
  }
  return false;
}

bool followsWithLeader(const Thing& child, int slot) {
  return child.state != ThingState::free && child.leader == slot &&
         !survivesLeader(linkModeOf(child.linkMode));
}

void killChildren(int slot) {
  bool vanishes = things[slot].acts[tact::deathFrame] == 0;
  for (int i = 0; i < kMaxThings; ++i) {
    Thing& child = things[i];
    if (i == slot || !followsWithLeader(child, slot)) continue;
    // Without a death frame this slot is about to be freed, so the child drops its index first;
    // otherwise it would point at whatever thing takes the slot next.
    if (vanishes) child.leader = kNoSlot;
    if (child.state != ThingState::dying) {
      // The absolute value is needed because a negative number names the same sample.
      int sound = std::abs(child.acts[tact::deathSound]);
      if (sound != 0) audio::setSampleCooldown(sound, kSoundMarkedTicks);
      killThing(i);
    }
    // Tested again after killThing, which may have started the child's death animation or freed
    // it. A child whose type has 0 here skips the animation, including one that was dying already.
    if (child.state == ThingState::dying && child.def[tdef::childDeath] == 0) removeThing(i);
  }
}

void enterDeath(int slot) {
  Thing& t = things[slot];
  t.hp = kKilledHp;
  int deathFrame = t.acts[tact::deathFrame];
  // The slot is freed directly, not through removeThing, so no removal explosion follows.
  if (deathFrame == 0) {
    t.state = ThingState::free;
    return;
  }
  // Must precede setFrame: a kill command on the death frame frees the thing only if it finds it
  // dying.
  setLiveState(slot, ThingState::dying);
  t.fireDelay = kForever;
  t.moveDelay = kForever;
  if (t.def[tdef::fallOnDeath] == 1) t.vy = levels::scroll.speed;
  if (t.def[tdef::trackLayerWhenDying] == 0) t.layer = kLayerUntracked;
  setFrame(slot, deathFrame);
  int dyingMove = things[slot].acts[tact::dyingMove];
  // Comes after setFrame so that the type's dying move replaces any pattern set by the death
  // frame's event.
  if (dyingMove != 0) setMovePattern(slot, dyingMove);
}

}  // namespace

int panAt(int slot) {
  const Thing& t = things[slot];
  // A thing centred 100 pixels right of ship.x pans to 25 + 128 = 153. Nothing is clamped here.
  return static_cast<int>((t.x + t.halfWidth - player::ship.x) * kPanScale + kCentrePan);
}

void killThing(int slot) {
  if (!validSlot(slot) || killing[slot]) return;
  Thing& t = things[slot];
  // A negative type is refused before the type's rules are read.
  if (t.state == ThingState::free || t.state == ThingState::dying || t.type < 0) return;
  killing[slot] = true;
  player::releaseImplosionTarget(slot);
  if (t.type == thingType::splitter) burstSplinters(t);
  if (currentMode() == GameMode::absorb && t.def[tdef::shootable] != 0 && t.def[tdef::fixedTiming] == 0) {
    burstAbsorbBonuses(t);
  }
  if (bossThing == slot) bossThing = kNoSlot;
  if (t.group != 0) releaseAnchors(slot);
  // The script, sounds and explosions read the thing's position and type, so they have to run
  // before enterDeath changes or frees it.
  if (t.deathScript != 0) runDeathScript(t);
  detachRings(slot);
  playDeathSound(slot);
  deathEffects(slot);
  killLeaderIfBound(t);
  if (t.linkRow != 0 || t.stageLinkRow != 0) killChildren(slot);
  enterDeath(slot);
  shell::loopFlags.drawOrderDirty = 1;
  killing[slot] = false;
}

void removeThing(int slot) {
  if (!validSlot(slot) || removing[slot]) return;
  Thing& t = things[slot];
  if (t.state == ThingState::free) return;
  removing[slot] = true;
  detachRings(slot);
  if (bossThing == slot) bossThing = kNoSlot;
  if (t.acts[tact::removalExplosion] > 0) startExplosion(slot, t.acts[tact::removalExplosion]);
  // Things without a link row skip the scan of the whole table.
  if (t.linkRow > 0 || t.stageLinkRow > 0 || t.ownLinkRow > 0) {
    for (int i = 0; i < kMaxThings; ++i) {
      const Thing& other = things[i];
      // Neighbours count as well as children, so removing one link takes its whole chain with it,
      // one recursive call after another.
      if (i != slot && (other.leader == slot || other.linkPrev == slot || other.linkNext == slot))
        removeThing(i);
    }
  }
  t.state = ThingState::free;
  shell::loopFlags.drawOrderDirty = 1;
  removing[slot] = false;
}

}  // namespace things
