// Firing: the main gun's eight-volley cycle and rear shot, homing shots, the selected weapon's shots, the
// weapon switch and switching weapons on and off.
#include "player/weapons.h"

#include <cmath>
#include <initializer_list>

#include "audio/samples.h"
#include "input/controls.h"
#include "levels/game_mode.h"
#include "player/lives.h"
#include "player/parameters.h"
#include "player/shields.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "things/circles.h"
#include "things/lifecycle.h"
#include "things/movement.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace player {

namespace {

using things::Thing;

constexpr int kMuzzleFlashTicks = 4;
constexpr int kShortFlashTicks = 2;
constexpr int kMainGunQuieter = 12;
constexpr int kSwitchQuieter = 32;
constexpr int kCannonQuieter = 146;
constexpr int kLaserQuieter = 150;
constexpr int kMissileQuieter = 32;
constexpr int kPlasmaQuieter = 42;
constexpr int kFlashJitter = 3;
// Muzzle-flash outline colours and radii (sixths) of ring 0.
constexpr int kLaserFlash = 13, kLaserFlashRadius = 10;
constexpr int kMissileFlash = 14, kMissileFlashRadius = 14;
constexpr int kImplosionFlash = 24, kImplosionFlashRadius = 12;
constexpr int kPlasmaFlash = 10, kPlasmaFlashRadius = 12;
constexpr float kRearClearance = 28.0f;  // a rear target lies more than this below the ship
constexpr float kFieldBottom = 300.0f;
constexpr float kHomingStep = 0.1f;  // homing shots cover 10 pixels per tick over the three axes
// The index also sets the firing order, since spawnBots derives each bot's starting timer from it.
constexpr int kBotOffsets[kBotCount][2] = {{-15, -11}, {25, -11}, {-15, 29}, {25, 29}};
constexpr float kStandingHp = 90000.0f;
constexpr float kTurretParking = -640.0f;
constexpr float kSphereParkingY = -1024.0f;

bool held(int control) { return input::controlState[control] != 0; }

Thing& thingAt(int slot) { return things::things[slot]; }

int gunCell(int column) { return playDef(pdef::gunRow, column); }
int shotType(int column) { return playDef(pdef::shotTypesRow, column); }

// Leaves the ring's jitter alone; the shots that want a trembling flash set it after this call.
void flashRing(ShipRing ring, int outline, int radius, int life) {
  things::Circle& c = shipRing(ring);
  c.outlineColour = outline;
  c.radius = radius;
  c.life = life;
}

// Spawned at (dx, dy) from the ship's reference point.
int spawnNearShip(int type, float dx, float dy, float vx, float vy, float hp = 1.0f, float vz = 0.0f) {
  return spawnShipShot(type, ship.x + dx, ship.y + dy, vx, vy, hp, vz);
}

// Shots are spawned with their left edge on the wanted x. The half width is known only once the
// thing exists, so the shift to the middle follows the spawn.
void centreOnSpawn(int slot) { thingAt(slot).x -= thingAt(slot).halfWidth; }

// With the ship at y 256 only things between 284 and 300 qualify, and they must lie exactly at
// depth 0.
bool isRearTarget(const Thing& t) {
  return t.state != things::ThingState::free && t.state != things::ThingState::dying &&
         t.def[tdef::shootable] == 1 && t.hp > 0 && t.y > ship.y + kRearClearance && t.y < kFieldBottom &&
         t.z == 0.0f;
}

bool rearTargetExists() {
  for (int slot = 0; slot < things::tableScan.thingLimit && slot < things::kMaxThings; ++slot) {
    if (isRearTarget(thingAt(slot))) return true;
  }
  return false;
}

// The counter moves before it is used. With a limit of 8, volleys 1 to 7 are followed by 0, which
// waits twice the reload. Odd volleys fire the centre shot, even ones the side pair, so the
// wrapped volley is a side pair.
void fireVolley() {
  MainGun& g = loadout.mainGun;
  int reload = gunCell(pdef::gunReload);
  if (++g.volleyCounter >= g.volleyLimit) {
    g.fireCooldown = 2 * reload;
    g.volleyCounter = 0;
  } else {
    g.fireCooldown = reload;
  }
  shipRing(ShipRing::mainGunFlash).life = kMuzzleFlashTicks;
  // The speed is positive and y grows downwards: forward shots take -v, the rear shot takes v.
  float v = mainGunShotSpeed();
  if (g.volleyCounter % 2 == 0) {
    spawnNearShip(shotType(pdef::sideShotType), 2, 6, 0, -v);
    spawnNearShip(shotType(pdef::sideShotType), 18, 6, 0, -v);
  } else {
    spawnNearShip(shotType(pdef::centreShotType), 9, -3, 0, -v);
    if (rearTargetExists()) spawnNearShip(shotType(pdef::sideShotType), 10, 8, 0, v);
  }
  audio::playSoundQuieter(playDef(pdef::shipRow, pdef::mainGunSound), audio::kCentrePan, kMainGunQuieter);
}

void mainGunStep() {
  const bool fire = held(input::control::fire);
  if (fire && loadout.mainGun.fireCooldown == 0) {
    fireVolley();
  } else if (!fire && loadout.mainGun.fireCooldown == 0) {
    loadout.mainGun.volleyCounter = 0;
  }
}

// The search box hangs on the ship: at (188, 256) it covers x 148 to 252 and y -12 to 288, mostly
// ahead of the ship. Free, dying and spent things are turned down before their definition is read.
bool isHomingTarget(const Thing& t) {
  if (t.state == things::ThingState::free || t.state == things::ThingState::dying || t.hp <= 0) return false;
  if (t.def[tdef::shootable] != 1 || t.def[tdef::homingTarget] != 1) return false;
  return things::boxesOverlap(static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(ship.x - 40),
                              static_cast<int>(ship.y - 268), 2 * t.halfWidth, 2 * t.halfHeight, 104, 300);
}

// Dividing by a tenth of the summed distances fixes the speed and aims at the target's middle.
// Distances of 30, -60 and 10 sum to 100, so s is 10 and the velocity is 3, -6, 1; s is also the
// number of ticks to where the target now stands.
void launchHomingShot(const Thing& t) {
  float dx = t.x + t.halfWidth - (ship.x + 8);
  float dy = t.y + t.halfHeight - (ship.y + 12);
  float dz = t.z - ship.z;
  float s = (std::fabs(dx) + std::fabs(dy) + std::fabs(dz)) * kHomingStep;
  // A target exactly on the launch point would otherwise give zero divided by zero.
  if (s == 0.0f) s = 1.0f;
  spawnNearShip(shotType(pdef::homingShotType), 8, 12, dx / s, dy / s, 1.0f, dz / s);
  audio::playSound(playDef(pdef::shipRow, pdef::homingSound), audio::kCentrePan);
}

void homingStep() {
  if (loadout.mainGun.homingCooldown != 0) return;
  // Set before the search, so a scan that finds no target also waits out the full reload.
  loadout.mainGun.homingCooldown = gunCell(pdef::homingReload);
  int served = 0;
  // Targets are served in slot order, not by distance, and the scan ends once the shot limit is
  // reached.
  for (int slot = 0;
       slot < things::tableScan.thingLimit && slot < things::kMaxThings && served < kMaxHomingShots; ++slot) {
    if (!isHomingTarget(thingAt(slot))) continue;
    launchHomingShot(thingAt(slot));
    ++served;
  }
}

void fireCannon(WeaponRecord& w) {
  if (!things::validSlot(w.standingSlot)) return;
  const Thing& turret = thingAt(w.standingSlot);
  const float theta = turret.angle;
  const float tx = turret.x, ty = turret.y;
  things::rotateVector(2, 0, theta);
  // rotateVector leaves its answer in one shared result, so the muzzle offset is copied before the
  // next call overwrites it.
  const things::RotationResult muzzle = things::rotationResult;
  things::rotateVector(0, -4, theta);
  const things::RotationResult velocity = things::rotationResult;
  int slot = things::allocateThing();
  things::spawnThing(slot, tx + muzzle.x, ty + muzzle.y, ship.z, velocity.x, velocity.y, 0, 0, w.typeA,
                     things::ThingState::normal, kCannonShotFrame, 1.0f);
  Thing& shot = thingAt(slot);
  shot.angle = theta;
  constexpr int kBossLife = 90, kNoBossLife = 30, kBossGoneLife = 15, kBossGone = -2;
  // The shot lives 90 with a boss on the field, 15 when the boss slot holds -2, and 30 for other
  // negative values.
  shot.lifeTimer = things::bossThing >= 0           ? kBossLife
                   : things::bossThing == kBossGone ? kBossGoneLife
                                                    : kNoBossLife;
  audio::playSoundQuieter(w.sound, audio::kCentrePan, kCannonQuieter);
}

void fireLaser(WeaponRecord& w) {
  int slot = spawnNearShip(w.typeB, 12, -3, 0, -6.0f);
  Thing& shot = thingAt(slot);
  // The beam takes the angle laserSwing has reached at this moment, while its velocity stays
  // straight up.
  shot.angle = w.laserAngle;
  shot.damageStage = 1;
  centreOnSpawn(slot);
  flashRing(ShipRing::muzzle, kLaserFlash, kLaserFlashRadius, kMuzzleFlashTicks);
  audio::playSoundQuieter(w.sound, audio::kCentrePan, kLaserQuieter);
}

void fireMissile(WeaponRecord& w) {
  int slot = spawnNearShip(w.typeB, 12, 12, 0, -1.3f);
  centreOnSpawn(slot);
  Thing& shot = thingAt(slot);
  shot.ay = -0.08f;
  // Missiles leave tilted to alternate sides, each with a spin opposite to its tilt. The toggle is
  // read twice here and must flip only afterwards, or angle and spin would no longer match.
  shot.angle = loadout.missileToggle == 0 ? -12.0f : 12.0f;
  shot.spin = loadout.missileToggle == 0 ? 0.3f : -0.3f;
  loadout.missileToggle ^= 1;
  shot.damageStage = 1;
  shot.lifeTimer = 256;
  flashRing(ShipRing::muzzle, kMissileFlash, kMissileFlashRadius, kMuzzleFlashTicks);
  audio::playSoundQuieter(w.sound, audio::kCentrePan, kMissileQuieter);
}

void fireImplosion(WeaponRecord& w) {
  int slot = spawnNearShip(w.typeA, 12, -8, 0, -8.0f, 999.0f);
  centreOnSpawn(slot);
  // Ties the shot to the standing sphere by slot number.
  thingAt(slot).leader = w.standingSlot;
  things::setMovePattern(slot, shotType(pdef::implosionMove));
  flashRing(ShipRing::muzzle, kImplosionFlash, kImplosionFlashRadius, kShortFlashTicks);
  // No sound is played on firing; sphereEffects plays this weapon's sound while the sphere holds a
  // target.
  shipRing(ShipRing::muzzle).jitter = kFlashJitter;
}

// The ship's animation row decides the sideways speed: rows 3 and 5 throw the shot twice as far
// aside as 2, 6, 4 and 7, and other rows fire straight.
float plasmaDrift() {
  switch (ship.frame) {
    case 2:
    case 6:
      return -3.0f;
    case 3:
      return -6.0f;
    case 4:
    case 7:
      return 3.0f;
    case 5:
      return 6.0f;
    default:
      return 0.0f;
  }
}

void firePlasma(WeaponRecord& w) {
  constexpr float kPlasmaHpPerFactor = 275.0f;
  // Hit points carry the shot's strength: a factor of 2 gives 550, and Massacre's 2.5 gives 687.5.
  int slot = spawnNearShip(w.typeB, 12, -8, plasmaDrift(), -10.5f, w.factor1 * kPlasmaHpPerFactor);
  centreOnSpawn(slot);
  int r = shell::nextRandomValue(shell::kFirstCursor);
  Thing& shot = thingAt(slot);
  shot.angle = static_cast<float>(r % 256);
  shot.spin = 1.6f;
  flashRing(ShipRing::muzzle, kPlasmaFlash, kPlasmaFlashRadius, kShortFlashTicks);
  shipRing(ShipRing::muzzle).jitter = kFlashJitter;
  audio::playSoundQuieter(w.sound, audio::kCentrePan, kPlasmaQuieter);
}

// The cooldown is set before the weapon is chosen, so it also cycles for the bots, which fire
// nothing here.
void selectedWeaponStep() {
  if (!isWeaponNumber(loadout.current)) return;
  WeaponRecord& w = loadout.weapons[loadout.current];
  if (w.cooldown != 0 || w.enabled != 1) return;
  w.cooldown = w.reload;
  // Whole-number arithmetic rounds down: 30 becomes 20, 10 becomes 6.
  if (pCircleActive()) w.cooldown = w.cooldown * 2 / 3;
  switch (weaponAt(loadout.current)) {
    case Weapon::vCannon:
      fireCannon(w);
      break;
    case Weapon::sLaser:
      fireLaser(w);
      break;
    case Weapon::missiles:
      fireMissile(w);
      break;
    case Weapon::implosion:
      fireImplosion(w);
      break;
    case Weapon::plasma:
      firePlasma(w);
      break;
    case Weapon::bots:
      break;  // the bots fire by themselves
  }
}

// The old things go first. Were the order reversed, changing between two equal choices would also
// remove the things just spawned.
void changeWeapon(int to) {
  switchWeaponOff(loadout.current);
  switchWeaponOn(to);
  loadout.current = to;
}

void weaponSwitchStep() {
  const int pressed = held(input::control::switchWeapons) ? 1 : 0;
  // Acts only on the tick the control goes down; the stored state stops a held control from
  // switching back and forth.
  if (pressed && !loadout.switchControlHeld) {
    if (loadout.current == loadout.first) {
      changeWeapon(loadout.second);
    } else if (loadout.current == loadout.second) {
      changeWeapon(loadout.first);
    }
    audio::playSoundQuieter(playDef(pdef::shipRow, pdef::switchSound), audio::kCentrePan, kSwitchQuieter);
  }
  loadout.switchControlHeld = pressed;
}

void removeAllOfType(int type) {
  // Zero and negative types mean the weapon has no such thing, so nothing is searched for.
  if (type <= 0) return;
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    if (things::isLive(slot) && thingAt(slot).type == type) things::removeThing(slot);
  }
}

void spawnBots(WeaponRecord& w) {
  w.standingValue = shotType(pdef::botsStandingValue);
  for (int i = 0; i < kBotCount; ++i) {
    int slot = spawnNearShip(w.typeA, kBotOffsets[i][0], kBotOffsets[i][1], 0, 0);
    // Spreads the four bots over one round: with a reload of 10 they start at 0, 10, 20 and 30,
    // and the last one spawned is the first to fire.
    thingAt(slot).frameTimer = i * w.reload;
    thingAt(slot).frameDuration = things::kForever;
  }
}

int spawnStanding(int type, float x, float y) { return spawnShipShot(type, x, y, 0, 0, kStandingHp); }

}  // namespace

int spawnShipShot(int type, float x, float y, float vx, float vy, float hp, float vz) {
  // A type outside the table gets frame 0 instead of reading past the array.
  int frame = type >= 0 && type < resources::kMaxThingTypes
                  ? resources::tables.thingTypes[type][tdef::referenceFrame]
                  : 0;
  int slot = things::allocateThing();
  things::spawnThing(slot, x, y, ship.z, vx, vy, vz, 0, type, things::ThingState::normal, frame, hp);
  return slot;
}

float mainGunShotSpeed() {
  switch (currentMode()) {
    case GameMode::chain:
      return 5.0f;
    case GameMode::death:
      return 3.0f;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::maniac:
    case GameMode::massacre:
    case GameMode::absorb:
      break;
  }
  return 4.0f;  // a damaged mode number too
}

// The main gun step runs without fire held too, because it has to notice the release. Switching
// comes last, so on the tick of a switch the old weapon may still fire.
void weaponStep() {
  if (life.state != LifeState::alive) return;
  mainGunStep();
  if (held(input::control::fire)) {
    homingStep();
    selectedWeaponStep();
  }
  reflectStep();
  weaponSwitchStep();
}

// Neither removes earlier things nor changes loadout.current, so callers switch the old weapon off
// first and record the choice themselves. Bots and turret are set out around the ship, which must
// already be in place.
void switchWeaponOn(int k) {
  if (!isWeaponNumber(k)) return;
  WeaponRecord& w = loadout.weapons[k];
  switch (weaponAt(k)) {
    case Weapon::bots:
      spawnBots(w);
      break;
    case Weapon::vCannon:
      w.standingSlot = spawnStanding(w.typeB, kTurretParking, kTurretParking);
      // The turret is created off the field and moved to the ship at once, since its offset needs
      // the half sizes of the spawned thing.
      placeTurret(w.standingSlot);
      break;
    case Weapon::sLaser:
      w.laserAngle = 0.0f;
      w.swingDirection = Swing::up;
      break;
    case Weapon::implosion:
      w.standingSlot = spawnStanding(w.typeB, ship.x, kSphereParkingY);
      break;
    case Weapon::missiles:
    case Weapon::plasma:
      break;  // nothing stands on the field for them
  }
}

void switchWeaponOff(int k) {
  if (!isWeaponNumber(k)) return;
  const WeaponRecord& w = loadout.weapons[k];
  // The standing thing is typeA for the bots but typeB for the turret and the sphere, whose typeA
  // are their shots.
  if (isWeapon(k, Weapon::bots)) removeAllOfType(w.typeA);
  if (isWeapon(k, Weapon::vCannon) || isWeapon(k, Weapon::implosion)) removeAllOfType(w.typeB);
  if (!isWeapon(k, Weapon::implosion) || w.typeA <= 0) return;
  // Implosion shots in flight are not removed; they are frozen on their current frame.
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    if (things::isLive(slot) && thingAt(slot).type == w.typeA) thingAt(slot).frameDuration = things::kForever;
  }
}

// The step is stored in tenths. With a step of 15 and a limit of 20 the angle climbs by 1.5 to
// 19.5, then 21, and only then turns round, so it can pass the limit by less than one step.
void laserSwing() {
  if (!isWeapon(loadout.current, Weapon::sLaser)) return;
  WeaponRecord& w = weaponRecord(Weapon::sLaser);
  const float step = shotType(pdef::laserSwingStep) * 0.1f;
  const int limit = shotType(pdef::laserSwingLimit);
  if (w.swingDirection == Swing::up) {
    w.laserAngle += step;
  } else {
    w.laserAngle -= step;
  }
  if (w.laserAngle >= limit) w.swingDirection = Swing::down;
  if (w.laserAngle <= -limit) w.swingDirection = Swing::up;
}

void removeLingeringWeaponThings() { switchWeaponOff(loadout.current); }

// A reload of 20 becomes 13 and a factor of 2 becomes 2.5. The results overwrite the records, so
// every further call compounds them.
void applyMassacreWeaponFactors() {
  for (int k : {loadout.first, loadout.second}) {
    if (!isWeaponNumber(k)) continue;
    loadout.weapons[k].reload = loadout.weapons[k].reload * 2 / 3;
    loadout.weapons[k].factor1 *= 1.25f;
  }
}

// Clears only the running state; types, reloads and factors in the weapon records are kept.
void resetWeaponsForNewGame() {
  loadout.mainGun = MainGun{0, 0, kVolleyLimit, 0};
  loadout.missileToggle = 0;
  loadout.switchControlHeld = 0;
  for (WeaponRecord& w : loadout.weapons) {
    w.cooldown = 0;
    w.standingSlot = things::kNoSlot;
    w.standingValue = 0;
    w.laserAngle = 0.0f;
    w.swingDirection = Swing::up;
    w.charge = 0;
  }
}

void resetWeaponsForLevel() {
  loadout.current = loadout.first;
  switchWeaponOn(loadout.current);
}

}  // namespace player
