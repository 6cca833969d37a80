// Things against the ship and the ship's projectiles: contact damage, near misses, pickups, hits and sharing.
#include "things/collisions.h"

#include "audio/samples.h"
#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/play_def.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/frames.h"
#include "things/kill_score.h"
#include "things/lifecycle.h"
#include "things/movement.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Resolves what happens when a thing meets the ship and when one of the ship's projectiles meets
// things. shipContactTest runs the proximity trigger, picks a ship box, counts a near miss, checks
// the overlap and then collects a pickup or deals hull damage. projectileTest scans the thing
// table and, for each target, works out damage, kills or shares and gives feedback, then spends
// one of the projectile's hit points. Both work on slots of the shared things table, so they check
// that a slot is still live after steps that may have ended it.
constexpr int kPickupBoxX = 5;  // the ship's pickup box: (ship x + 5, ship y + 12), 14 x 14
constexpr int kPickupBoxY = 12;
constexpr int kPickupBoxSize = 14;
constexpr int kCoreBoxX = 11;  // the ship's core: (ship x + 11, ship y + 17), 2 x 2
constexpr int kCoreBoxY = 17;
constexpr int kCoreBoxSize = 2;
constexpr int kManiacCoreBoxX = 10;  // Maniac: (ship x + 10, ship y + 16), 4 x 4
constexpr int kManiacCoreBoxY = 16;
constexpr int kManiacCoreBoxSize = 4;
constexpr int kGrazeMargin = 4;  // near misses: (ship x - 4, ship y - 4), 32 x 40
constexpr int kGrazeWidth = 32;
constexpr int kGrazeHeight = 40;
constexpr int kShipDepth = 6;
constexpr int kGrazeBase = 7;     // a near miss adds 7 - skill
constexpr int kUnhurtBullet = 3;  // ThingDef column 29 = 3: loses nothing on contact
constexpr float kContactDamage = 2.0f;
constexpr int kReflectedTestPeriod = 3;
constexpr int kChainHitBoost = 17;
constexpr float kPlasmaDivisor = 275.0f;
constexpr float kImplosionShotDivisor = 7.0f;
constexpr float kSphereTargetHp = 2.0f;
constexpr int kFlashingProjectile = 1;
constexpr int kPiercingProjectile = 2;
constexpr float kShareFactor = 0.5f;
// The gauge a score and a gauge pickup add (by kind - 1): other modes, then Massacre and Absorb.
constexpr int kPickupGauge[2][2] = {{6, 3}, {30, 15}};
constexpr int kPowerGaugeCap = 40000;
constexpr int kShieldBonus = 100000;
constexpr int kMostReflectShields = 6;
constexpr int kChainPickupBoost = 100;

int shotType(int column) { return player::playDef(pdef::shotTypesRow, column); }
// The play table holds gun damage in hundredths of a hit point, so 250 gives 2.5.
float gunDamage(int column) { return player::playDef(pdef::gunRow, column) * 0.01f; }

int hitBoxX(const Thing& t) { return static_cast<int>(t.x + t.boxLeft); }
int hitBoxY(const Thing& t) { return static_cast<int>(t.y + t.boxTop); }

void hitFrameAndMove(int slot) {
  int frame = things[slot].acts[tact::hitFrame];
  if (frame > 0) {
    setFrame(slot, frame);
    setLiveState(slot, ThingState::hit);
  }
  // Zero or less means no reaction. The slot is checked again here because the frame and state
  // have just been changed.
  int move = things[slot].acts[tact::hitMove];
  if (move > 0 && isLive(slot)) setMovePattern(slot, move);
}

struct ShipBox {
  int x, y, size;
};

// Step 3: which box of the ship the thing meets; false when it cannot hurt the ship now.
bool shipBoxFor(const Thing& t, ShipBox& box) {
  int sx = static_cast<int>(player::ship.x);
  int sy = static_cast<int>(player::ship.y);
  // Pickups are decided before the invulnerability, shield and collision kind checks, so the ship
  // can collect them while nothing can hurt it.
  if (pickupKindOf(t.def[tdef::pickupKind]) != PickupKind::none) {
    box = {sx + kPickupBoxX, sy + kPickupBoxY, kPickupBoxSize};
    return true;
  }
  // A thing with a nonzero bullet column passes whatever its collision kind says; other things
  // need a kind that touches the ship.
  if (t.def[tdef::bullet] == 0 && !collisionTestsOf(collisionKindOf(t.def[tdef::collisionKind])).touchesShip)
    return false;
  if (player::ship.invulnerabilityTimer > 0) return false;
  // A first shield wave in use blocks contact, except in Chain. shipContactTest stops on false, so
  // near misses are not counted then either.
  if (player::shields.waves[0].inUse != player::WaveState::free && currentMode() != GameMode::chain)
    return false;
  if (currentMode() == GameMode::maniac) {
    box = {sx + kManiacCoreBoxX, sy + kManiacCoreBoxY, kManiacCoreBoxSize};
  } else {
    box = {sx + kCoreBoxX, sy + kCoreBoxY, kCoreBoxSize};
  }
  return true;
}

// Step 4: a bullet passing close to the ship raises the Original multiplier.
void nearMiss(const Thing& t) {
  // Only bullet column 1 counts, so the bullets that lose nothing on contact (3) never raise the
  // multiplier.
  if (pickupKindOf(t.def[tdef::pickupKind]) != PickupKind::none || t.def[tdef::bullet] != 1 ||
      currentMode() != GameMode::original)
    return;
  // At the limit this returns before the flags are set, so a full multiplier neither flashes nor
  // grows.
  if (multiplier.counter >= multiplier.limit) return;
  int gx = static_cast<int>(player::ship.x) - kGrazeMargin;
  int gy = static_cast<int>(player::ship.y) - kGrazeMargin;
  // The bullet counts with its whole frame, twice its half sizes from x and y, rather than with
  // its smaller hit box.
  if (!boxesOverlap(gx, gy, static_cast<int>(t.x), static_cast<int>(t.y), kGrazeWidth, kGrazeHeight,
                    2 * t.halfWidth, 2 * t.halfHeight))
    return;
  player::scoring.multiplierDisplayFlag = 1;
  multiplier.grazeFlash = 1;
  // At skill 2 this adds 5; with a limit of 100, a counter of 98 becomes 103 and is cut to 100.
  // The bullet is not marked as counted, so it adds again on each call while it overlaps.
  multiplier.counter += kGrazeBase - currentSkill();
  if (multiplier.counter > multiplier.limit) multiplier.counter = multiplier.limit;
}

bool touchesShip(const Thing& t, const ShipBox& box) {
  int hx = hitBoxX(t);
  int hy = hitBoxY(t);
  if (!boxesOverlap(box.x, box.y, hx, hy, box.size, box.size, t.boxWidth, t.boxHeight)) return false;
  // A thing at depth 0 needs only the flat overlap; at other depths its depth range must also meet
  // the ship's.
  if (t.z == 0.0f) return true;
  return boxesOverlap3D(box.x, box.y, static_cast<int>(player::ship.z), hx, hy, static_cast<int>(t.z),
                        box.size, box.size, kShipDepth, t.boxWidth, t.boxHeight, t.depth);
}

// Steps 7 and 8: the hull takes the thing's damage, the thing takes 2 hit points.
void contactDamage(int slot) {
  int damage = things[slot].def[tdef::damage];
  player::ship.hullPoints -= damage;
  // The hit timer and sound are for a ship that survives the blow; a thing with no damage still
  // goes on to lose its own hit points below.
  if (player::ship.hullPoints > 0 && damage > 0) {
    player::ship.hitTimer = player::kHitTicks;
    audio::playSound(player::playDef(pdef::shipRow, pdef::hitSound), audio::kCentrePan);
  }
  Thing& t = things[slot];
  if (t.def[tdef::bullet] == kUnhurtBullet) return;
  // A thing with 3 hit points stays with 1 and reacts; one with 2 or fewer is killed and skips the
  // reaction.
  t.hp -= kContactDamage;
  if (t.hp <= 0) {
    killThing(slot);
    return;
  }
  t.flash = 1;
  // The same reaction as hitFrameAndMove, but without the hit movement.
  int frame = t.acts[tact::hitFrame];
  if (frame > 0) {
    setFrame(slot, frame);
    setLiveState(slot, ThingState::hit);
  }
}

// What a projectile takes from a target, and what it gives back.
struct Damage {
  float amount;
  // Hit points given straight back to the target, so the net loss is amount less refund.
  float refund;
};

// Finds the weapon whose typeB is this shot type. The current weapon is tried first, so it wins
// when several share a type; otherwise the lowest index does, and -1 means no weapon fires it.
int weaponOfShot(int type) {
  int current = player::loadout.current;
  if (current >= 0 && current < player::kWeaponCount && player::loadout.weapons[current].typeB == type)
    return current;
  for (int k = 0; k < player::kWeaponCount; ++k) {
    if (player::loadout.weapons[k].typeB == type) return k;
  }
  return -1;
}

void chainHit() {
  if (currentMode() == GameMode::chain) player::scoring.chainBoost += kChainHitBoost;
}

// The implosion shot hands the sphere its target.
void captureForSphere(int t) {
  if (!player::isWeapon(player::loadout.current, player::Weapon::implosion)) return;
  int sphere = player::weaponRecord(player::Weapon::implosion).standingSlot;
  // The sphere takes a target only while it has none, so a later hit cannot replace the one it
  // holds.
  if (!validSlot(sphere) || !isLive(sphere) || things[sphere].leader != kNoSlot) return;
  const Thing& target = things[t];
  // Things with 2 or fewer maximum hit points, and those whose lower edge is still above y 0, are
  // not captured.
  if (target.maxHp > kSphereTargetHp && target.y + target.boxBottom >= 0) {
    things[sphere].leader = t;
    setLiveState(sphere, ThingState::sphereHolding);
  }
}

// The first matching type decides, so the order of the tests matters when types coincide. Call it
// once per hit: it also raises the chain boost and may hand the sphere a target.
Damage damageOf(int p, int t) {
  const Thing& shot = things[p];
  int type = shot.type;
  if (type == shotType(pdef::centreShotType)) {
    chainHit();
    return {gunDamage(pdef::centreDamage), 0.0f};
  }
  if (type == shotType(pdef::sideShotType)) {
    chainHit();
    return {gunDamage(pdef::sideDamage), 0.0f};
  }
  int k = weaponOfShot(type);
  if (k >= 0) {
    // Plasma damage follows the shot's remaining hit points: 550 gives 2.0. Since spend takes one
    // per target, later targets in the same scan lose slightly less.
    if (player::isWeapon(player::loadout.current, player::Weapon::plasma))
      return {shot.hp / kPlasmaDivisor, 0.0f};
    float f = player::loadout.weapons[k].factor1;
    // With a factor of 6 the target loses 6 and gets 4 back, a net 2. The thing the shot has as
    // its leader gets no refund and loses the full 6.
    bool gives = player::isWeapon(player::loadout.current, player::Weapon::implosion) && shot.leader != t;
    return {f, gives ? f * 2.0f / 3.0f : 0.0f};
  }
  if (type == shotType(pdef::reflectedType)) {
    float d = gunDamage(pdef::reflectedDamage);
    return {shot.def[tdef::fixedTiming] == 1 ? d / 8.0f : d, 0.0f};
  }
  if (type == shotType(pdef::homingShotType)) {
    chainHit();
    return {gunDamage(pdef::homingDamage), 0.0f};
  }
  if (type == player::weaponRecord(player::Weapon::implosion).typeA) {
    captureForSphere(t);
    return {player::weaponRecord(player::Weapon::implosion).factor1 / kImplosionShotDivisor, 0.0f};
  }
  // Whole-number division: a damage column of 25 gives 2, and anything from 0 to 9 gives 0.
  return {static_cast<float>(shot.def[tdef::damage] / 10), 0.0f};
}

// A link must be in its normal state, so one that is showing a hit or dying takes no share.
bool isSharedLink(const Thing& link, int t) {
  return link.state == ThingState::normal && link.leader == t && link.def[tdef::shootable] == 1;
}

// Step 7: a hit on a thing that shares its damage may pass half of it to one of its links.
void shareDamage(int t, float h) {
  if (things[t].def[tdef::shareDamage] != 1) return;
  int n = 0;
  for (int i = 0; i < tableScan.thingLimit && i < kMaxThings; ++i) n += isSharedLink(things[i], t) ? 1 : 0;
  // Leaving before the draw keeps the third random cursor where it was when there is nobody to
  // share with.
  if (n == 0) return;
  int k = n + 1;
  int r = shell::nextRandomValue(shell::kThirdCursor);
  // With 3 links k is 4, and a draw that is a multiple of 4 leaves the whole loss on the target.
  if (r % k == 0) return;
  // h is the target's hit points before the hit. From 50 down to 44 the share is 3, so the target
  // goes back to 47. Any refund is already in the difference.
  float s = (h - things[t].hp) * kShareFactor;
  things[t].hp += s;
  // Passes over the links until one of them takes the share; a table with no
  // fitting value gives up after one round of it instead of looping for ever.
  int draws = 0;
  bool taken = false;
  while (!taken && draws < kShareDraws) {
    for (int i = 0; i < tableScan.thingLimit && i < kMaxThings && draws < kShareDraws; ++i) {
      if (!isSharedLink(things[i], t)) continue;
      // Only real links count as draws, so gaps in the table do not use up the limit.
      ++draws;
      int value = shell::nextRandomValue(shell::kThirdCursor);
      if (value % k != 0) continue;
      taken = true;
      things[i].hp -= s;
      if (things[i].hp <= 0) killThing(i);
    }
  }
}

// Step 8: the target's flash, sound, hit frame and hit movement.
void feedback(int p, int t) {
  // A flashing projectile lights the target and plays its hit sound on each hit. A piercing one
  // lights it on ticks of even parity only and stays silent. The hit frame and movement follow for
  // either, and for other values too.
  int behaviour = things[p].def[tdef::projectile];
  Thing& target = things[t];
  if (behaviour == kFlashingProjectile) {
    target.flash = 1;
    int sound = target.acts[tact::hitSound];
    if (sound > 0) audio::playSound(sound, panAt(t));
  } else if (behaviour == kPiercingProjectile && shell::clock.tickParity == 0) {
    target.flash = 1;
  }
  hitFrameAndMove(t);
}

bool isTarget(int i, int p) {
  const Thing& t = things[i];
  if (t.state == ThingState::free || t.shootable == 0) return false;
  const Thing& shot = things[p];
  int px = static_cast<int>(shot.x);
  int py = static_cast<int>(shot.y);
  // Both edges are cut to whole numbers before subtracting, so the size matches the cells covered.
  // The shot's box starts at its x and y, not at boxLeft and boxTop.
  int pw = static_cast<int>(shot.x + shot.boxRight) - px;
  int ph = static_cast<int>(shot.y + shot.boxBottom) - py;
  int tx = hitBoxX(t);
  int ty = hitBoxY(t);
  if (!boxesOverlap(tx, ty, px, py, t.boxWidth, t.boxHeight, pw, ph)) return false;
  // A target at depth 0 is hit whatever the shot's depth.
  if (t.z != 0.0f &&
      !boxesOverlap3D(tx, ty, static_cast<int>(t.z), px, py, static_cast<int>(shot.z), t.boxWidth,
                      t.boxHeight, t.depth, shot.boxRight, shot.boxBottom, shot.depth))
    return false;
  // A projectile never hits itself or a thing that has it as leader, and dying things no longer
  // absorb shots.
  return i != p && t.leader != p && t.state != ThingState::dying;
}

// Steps 4 to 8 for one target.
void hit(int p, int t) {
  // Kept for damageBonus and shareDamage, which need the value from before the loss.
  float h = things[t].hp;
  Damage d = damageOf(p, t);
  things[t].hp -= d.amount;
  things[t].hp += d.refund;
  // The refund is added before this check, so a target with 3 hit points, hit for 6 with 4 back,
  // survives with 1.
  if (things[t].hp <= 0) {
    if (things[p].def[tdef::projectile] != 0) scoreKill(p, t);
    killThing(t);
    return;
  }
  // Runs before shareDamage, while the target's hit points still show the whole loss.
  damageBonus(p, t, h);
  shareDamage(t, h);
  if (isLive(t)) feedback(p, t);
}

// Step 9: the projectile loses a hit point per target; true when it is spent.
bool spend(int p) {
  Thing& shot = things[p];
  shot.flash = 1;
  shot.hp -= 1.0f;
  // A shot with 3 hit points can strike three targets in one scan; the third brings it to 0 and
  // ends the scan.
  if (shot.hp > 0) return false;
  shot.hp = 0.0f;
  // A spent piercing projectile stays in the table at 0 hit points. While it remains live, each
  // later test can strike one more target before this returns true again.
  if (shot.def[tdef::projectile] != kPiercingProjectile) killThing(p);
  return true;
}

// Picks the column of kPickupGauge: 1 for Massacre and Absorb, 0 otherwise.
int gaugeModeIndex() {
  return currentMode() == GameMode::massacre || currentMode() == GameMode::absorb ? 1 : 0;
}

// Absorb and Chain turn the pickup into something else and return early. The other modes add a
// reflect shield, or pay a score bonus once six are in stock.
void shieldPickup(int slot) {
  switch (currentMode()) {
    case GameMode::absorb:
      player::shields.latch = 0;
      return;
    case GameMode::chain:
      player::scoring.powerGauge += player::shields.pCircleCost;
      player::scoring.chainBoost += kChainPickupBoost;
      return;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::maniac:
    case GameMode::massacre:
    case GameMode::death:
      break;
  }
  if (player::shields.reflectStock < kMostReflectShields) {
    ++player::shields.reflectStock;
    return;
  }
  // Skill 3 pays 300000; skill 0 pays nothing.
  int bonus = currentSkill() * kShieldBonus;
  addToScore(bonus);
  showScoreTag(slot, bonus);
  // The pickup vanishes; its rings go with it.
  detachRings(slot);
  // Freed by hand rather than killed, so the draw list must be rebuilt: it still names this slot.
  things[slot].state = ThingState::free;
  shell::loopFlags.drawOrderDirty = 1;
}

}  // namespace

void shipContactTest(int slot) {
  testProximityTrigger(slot);
  // Checked after the trigger, which may have changed the thing. The trigger itself runs even when
  // the ship is absent.
  if (!isLive(slot) || things[slot].state == ThingState::dying) return;
  if (player::ship.state == player::ShipState::absent) return;
  ShipBox box{};
  if (!shipBoxFor(things[slot], box)) return;
  // Before the contact test, so a bullet that goes on to hit the ship counts as a near miss as
  // well.
  nearMiss(things[slot]);
  if (!touchesShip(things[slot], box)) return;
  const PickupKind kind = pickupKindOf(things[slot].def[tdef::pickupKind]);
  if (kind != PickupKind::none) {
    collectPickup(slot, kind);
    // A pickup that is still live falls through to contactDamage, which takes hit points from it
    // as from any other thing.
    if (!isLive(slot)) return;
  }
  contactDamage(slot);
}

void projectileTest(int slot) {
  // Reflected shots are tested only on ticks whose counter is a multiple of 3, which limits how
  // often they can strike.
  const Thing& p = things[slot];
  if (p.type == shotType(pdef::reflectedType) && shell::clock.logicTickCounter % kReflectedTestPeriod != 0)
    return;
  for (int i = 0; i < tableScan.thingLimit && i < kMaxThings; ++i) {
    // Checked on each pass because resolving the previous hit may have ended the projectile
    // itself.
    if (!isLive(slot) || things[slot].state == ThingState::dying) return;
    if (!isTarget(i, slot)) continue;
    hit(slot, i);
    if (spend(slot)) return;
  }
}

void collectPickup(int slot, PickupKind kind) {
  // Uses the gauge as it was before this pickup adds to it: a gauge of 500 at a factor of 1.5
  // scores 750. The fraction is dropped.
  int value = static_cast<int>(player::scoring.powerGauge * multiplierFactor());
  multiplier.effective = value;
  int m = gaugeModeIndex();
  switch (kind) {
    case PickupKind::score:
    case PickupKind::gauge:
      addToScore(value);
      // kind must be 1 or 2 here, which the two case labels ensure. A score pickup in Massacre
      // adds 3, a gauge pickup in Death adds 30.
      player::scoring.powerGauge += kPickupGauge[static_cast<int>(kind) - 1][m];
      break;
    case PickupKind::shield:
      shieldPickup(slot);
      break;
    case PickupKind::none:
    case PickupKind::unlisted:
      break;
  }
  // Clamped after the switch so that the amount a shield pickup adds in Chain is held within 0 to
  // 40000 too.
  if (player::scoring.powerGauge < 0) player::scoring.powerGauge = 0;
  if (player::scoring.powerGauge > kPowerGaugeCap) player::scoring.powerGauge = kPowerGaugeCap;
}

}  // namespace things
