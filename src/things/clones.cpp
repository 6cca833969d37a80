// Copies of a spawned bullet: the clone modifiers 900..999 of a pattern and the clones of skill and mode.
// The case labels and table codes below are the modifier codes of ShotDef column 31.
#include <cmath>
#include <cstdlib>

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "shell/timing.h"
#include "shell/trig.h"
#include "things/bullets.h"
#include "things/frames.h"
#include "things/shot_def.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Multiplies a bullet that has just been spawned. applyCloneModifier makes a first clone and
// offers it to three families of codes in turn until one knows the code; some codes add further
// copies. makeModeClones then adds copies according to mode, skill and firing thing. Every copy is
// taken from the same bullet, which itself stays unchanged, so what is done to one clone does not
// carry over to the next. A copy that finds no slot is left out without any error.
constexpr int kBoomerangFrame = 572;
constexpr int kCloneFrame = 7;
constexpr float kAcceleration = 0.01f;  // a boomerang's acceleration is its velocity x 0.01
constexpr float kPathSteps = 12.0f;     // codes 976 and 977 move the first clone back 12 steps
constexpr float kWave = 2.1f;           // code 982
constexpr float kTwinSpeed = 1.1f;      // code 983's Master twin
constexpr float kModeTurn = 20.0f;      // Master clones below Absorb
constexpr float kAbsorbClone = 1.1f;
constexpr float kMasterClone = 0.9f;
constexpr float kHeadingNudge = 16.0f;               // codes 994 and 995
constexpr int kNoTwinRows[] = {173, 183, 311, 312};  // code 983: rows without the Master twin

struct Copy {
  float turn;
  float factor;
  bool reversed;
};

// A full copy of the bullet's record in a quiet slot; -1 when there is none.
// The copy carries no rings: the records belong to the bullet.
int copyOf(const Volley& v, int bullet) {
  int slot = allocateThingQuiet();
  // The allocator's offer may be a slot still in use here: copying into the firing thing or the
  // bullet would overwrite a record the volley still needs.
  if (slot == kNoSlot || slot == v.slot || slot == bullet) return kNoSlot;
  copyThing(slot, bullet);
  // The copied entries still name the bullet's ring records; if they stayed, detaching the clone's
  // rings would free those of the bullet.
  for (int& ring : things[slot].circles) ring = kNoSlot;
  shell::loopFlags.drawOrderDirty = 1;
  return slot;
}

bool turnsHeading(const Volley& v) { return v.s[shotdef::bulletHeading] >= shotcode::rotatedClones; }

void turnBy(Thing& c, float n, bool heading) {
  rotateVector(c.vx, c.vy, n);
  c.vx = rotationResult.x;
  c.vy = rotationResult.y;
  if (heading) c.angle += n;
}

void scale(Thing& c, float f) {
  c.vx *= f;
  c.vy *= f;
  c.vz *= f;
}

void reverse(Thing& c) {
  c.vx = -c.vx;
  c.vy = -c.vy;
  c.vz = -c.vz;
}

void scaleAxes(Thing& c, float fx, float fy) {
  c.vx *= fx;
  c.vy *= fy;
}

// "Slow": the component accelerates back (its acceleration its value x 0.01), then is multiplied by f.
void slowY(Thing& c, float f, float limit) {
  // Taken before the scaling, so it keeps the bullet's direction while a negative f sends the
  // clone the other way: vy 2 with f -0.5 gives ay 0.02 and vy -1.
  c.ay = c.vy * kAcceleration;
  c.vy *= f;
  c.maxSpeed = limit;
}

void slowX(Thing& c, float f, float limit) {
  c.ax = c.vx * kAcceleration;
  c.vx *= f;
  c.maxSpeed = limit;
}

void boomerang(int k, int bullet, int frame, float f) {
  setFrame(k, frame);
  Thing& c = things[k];
  const Thing& b = things[bullet];
  c.ax = c.vx * kAcceleration;
  c.ay = c.vy * kAcceleration;
  c.vx *= f;
  c.vy *= f;
  // Read from the bullet because the clone's own velocity is already scaled; a bullet at (2, 4)
  // gives a limit of 3.
  c.maxSpeed = (std::fabs(b.vy) + std::fabs(b.vx)) / 2;
}

// The fraction is cut off: a vy of -2.7 gives 2, and one between -1 and 1 gives 0.
float truncatedVy(int bullet) { return static_cast<float>(std::abs(static_cast<int>(things[bullet].vy))); }

// Further copies of the bullet, each turned, scaled and perhaps reversed; stops at the first without a slot.
void copies(const Volley& v, int bullet, const Copy* list, int count) {
  for (int i = 0; i < count; ++i) {
    int slot = copyOf(v, bullet);
    if (slot == kNoSlot) return;
    Thing& t = things[slot];
    turnBy(t, list[i].turn, turnsHeading(v));
    scale(t, list[i].factor);
    if (list[i].reversed) reverse(t);
  }
}

// Copies moved along the bullet's path by the given numbers of velocity steps.
template <size_t N>
void pathCopies(const Volley& v, int bullet, const float (&steps)[N]) {
  // Each step count is measured from the bullet's position, not from the previous copy.
  for (float n : steps) {
    int slot = copyOf(v, bullet);
    if (slot == kNoSlot) return;
    Thing& t = things[slot];
    t.x += n * t.vx;
    t.y += n * t.vy;
    t.z += n * t.vz;
  }
}

void moveBack(Thing& c) {
  c.x -= kPathSteps * c.vx;
  c.y -= kPathSteps * c.vy;
  c.z -= kPathSteps * c.vz;
}

bool hasTwin(const Volley& v) {
  const GameMode mode = currentMode();
  bool mode983 = mode == GameMode::absorb || mode == GameMode::chain || mode == GameMode::death;
  if (!mode983 || currentSkill() != skillLevel::master || things[v.slot].def[tdef::bullet] != 0) return false;
  for (int row : kNoTwinRows) {
    if (v.row == row) return false;
  }
  return true;
}

void mirrorTwin(const Volley& v, int bullet) {
  if (!hasTwin(v)) return;
  int slot = copyOf(v, bullet);
  if (slot == kNoSlot) return;
  Thing& t = things[slot];
  // This copy comes from the bullet, so it does its own mirroring: for a bullet at (2, 3) the
  // first clone flies at (-2, 3) and the twin at (-2.2, 3.3).
  t.vx = -kTwinSpeed * t.vx;
  t.vy *= kTwinSpeed;
  t.spin = -t.spin;
}

// Codes that turn and scale the first clone and add turned copies of the bullet.
constexpr int kMostCopies = 5;
struct TurnedModifier {
  int code;
  float turn, factor;  // of the first clone
  int copies;
  Copy copy[kMostCopies];
};
// Turns are relative to the bullet, which flies on at 0. Code 967 puts the first clone at 12 and
// copies at -12, 4 and -4, a fan of five whose outer pair has 0.9 and inner pair 0.8 of the
// bullet's speed. The count must match the entries filled in: the unused ones hold factor 0, and a
// copy made from one would have no velocity.
constexpr TurnedModifier kTurnedModifiers[] = {
    {961, 1, 1.0f, 0, {}},
    {962, -1, 1.0f, 0, {}},
    {967, 12, 0.9f, 3, {{-12, 0.9f, false}, {4, 0.8f, false}, {-4, 0.8f, false}}},
    {968, 16, 0.9f, 3, {{-16, 0.9f, false}, {32, 0.8f, false}, {-32, 0.8f, false}}},
    {969, 12, 1.0f, 1, {{-12, 1.0f, false}}},
    {970, 26, 1.0f, 3, {{-26, 1.0f, false}, {10, 1.0f, true}, {-10, 1.0f, true}}},
    {971, 8, 1.0f, 3, {{-8, 1.0f, false}, {32, 1.0f, true}, {-32, 1.0f, true}}},
    {974, 0, 1.0f, 2, {{1, 1.0f, false}, {-1, 1.0f, false}}},
    {975, 0, 1.0f, 4, {{2, 1.0f, false}, {1, 1.0f, false}, {-1, 1.0f, false}, {-2, 1.0f, false}}},
    {978,
     3,
     1.0f,
     5,
     {{2, 1.0f, false}, {1, 1.0f, false}, {-1, 1.0f, false}, {-2, 1.0f, false}, {-3, 1.0f, false}}},
    {979, 32, 1.0f, 1, {{-32, 1.0f, false}}},
    {980, 8, 1.0f, 1, {{-8, 1.0f, false}}},
    {985, 16, 1.0f, 1, {{-16, 1.0f, false}}},
};

bool turnedFamily(const Volley& v, int bullet, Thing& k, int code) {
  for (const TurnedModifier& m : kTurnedModifiers) {
    if (m.code != code) continue;
    if (m.turn != 0.0f) turnBy(k, m.turn, turnsHeading(v));
    if (m.factor != 1.0f) scale(k, m.factor);
    copies(v, bullet, m.copy, m.copies);
    return true;
  }
  return false;
}

// Codes that reshape the first clone's velocity.
bool reshapedFamily(const Volley& v, int bullet, int slot, Thing& k, int code) {
  switch (code) {
    case 960:
      boomerang(slot, bullet, kBoomerangFrame, -0.6f);
      return true;
    case 963:
      boomerang(slot, bullet, kCloneFrame, -0.8f);
      return true;
    case 964:
      setFrame(slot, kCloneFrame);
      slowY(k, -0.5f, std::fabs(things[bullet].vy));
      return true;
    case 965:
      setFrame(slot, kCloneFrame);
      slowX(k, -0.9f, std::fabs(things[bullet].vx));
      return true;
    case 966:
      setFrame(slot, kCloneFrame);
      slowY(k, -0.9f, std::fabs(things[bullet].vy));
      return true;
    case 981:
      slowY(k, -0.4f, truncatedVy(bullet));
      return true;
    case 982:
      // Each component is itself the angle, so the results stay within -2.1 to 2.1, and a vy of 0
      // becomes 2.1.
      k.vx = shell::sinFloat(k.vx) * kWave;
      k.vy = shell::cosFloat(k.vy) * kWave;
      return true;
    case 984:
      slowY(k, -0.6f, truncatedVy(bullet));
      return true;
    case 991: {
      float limit = truncatedVy(bullet);
      slowY(k, -0.5f, limit);
      // Copied from the bullet, so -0.22 applies to the full vy and not to the first clone's
      // halved one. Both share the limit read above.
      int twin = copyOf(v, bullet);
      if (twin != kNoSlot) slowY(things[twin], -0.22f, limit);
      return true;
    }
    case 997:
      slowY(k, -0.5f, truncatedVy(bullet));
      return true;
    default:
      return false;
  }
}

// Codes that scale or flip the first clone.
void scaledFamily(const Volley& v, int bullet, Thing& k, int code) {
  switch (code) {
    case 972:
      // The angle is not touched, so the clone keeps the bullet's heading while it flies the other
      // way vertically.
      k.vy = -k.vy;
      break;
    case 973:
      scale(k, 1.1f);
      break;
    case 976:
      moveBack(k);
      // With the first clone at -12 this gives seven evenly spaced places from -12 to 12; the copy
      // at 0 lies on the bullet itself.
      pathCopies(v, bullet, {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f, 12.0f});
      break;
    case 977:
      moveBack(k);
      pathCopies(v, bullet, {-8.0f, -2.0f, 4.0f, 10.0f});
      break;
    case 983:
      k.vx = -k.vx;
      k.spin = -k.spin;
      mirrorTwin(v, bullet);
      break;
    case 986:
      scale(k, 0.3f);
      break;
    case 987:
      reverse(k);
      break;
    case 988: {
      // The pair passes on either side of the bullet's path: from (2, 2) one flies at (1.2, 2.8)
      // and the other at (2.8, 1.2).
      scaleAxes(k, 0.6f, 1.4f);
      int twin = copyOf(v, bullet);
      if (twin != kNoSlot) scaleAxes(things[twin], 1.4f, 0.6f);
      break;
    }
    case 989:
      scaleAxes(k, 1.5f, 0.5f);
      break;
    case 990:
      scaleAxes(k, 0.5f, 1.5f);
      break;
    case 992:
      scaleAxes(k, 1.2f, 0.8f);
      break;
    case 993:
      scaleAxes(k, 0.8f, 1.2f);
      break;
    case 994:
      // Only the heading changes; the clone keeps the bullet's velocity.
      k.angle -= kHeadingNudge;
      break;
    case 995:
      k.angle += kHeadingNudge;
      break;
    case 996: {
      scale(k, 0.8f);
      int twin = copyOf(v, bullet);
      if (twin != kNoSlot) scale(things[twin], 1.2f);
      break;
    }
    case 998:
      scale(k, 0.5f);
      break;
    case 999:
      scale(k, 0.9f);
      break;
    default:
      break;  // any other code: the first clone is a plain copy
  }
}

void scaledClone(const Volley& v, int bullet, float f) {
  int slot = copyOf(v, bullet);
  if (slot != kNoSlot) scale(things[slot], f);
}

void turnedClone(const Volley& v, int bullet, float n, bool turnVelocity, bool turnHeading) {
  int slot = copyOf(v, bullet);
  if (slot == kNoSlot) return;
  Thing& c = things[slot];
  if (turnVelocity) {
    rotateVector(c.vx, c.vy, n);
    c.vx = rotationResult.x;
    c.vy = rotationResult.y;
  }
  if (turnHeading) c.angle += n;
}

}  // namespace

void applyCloneModifier(const Volley& v, int bullet, int code) {
  int slot = copyOf(v, bullet);
  if (slot == kNoSlot) return;
  Thing& k = things[slot];
  if (turnedFamily(v, bullet, k, code)) return;
  if (reshapedFamily(v, bullet, slot, k, code)) return;
  // Has to come last, since it takes whatever code the other two families refused.
  scaledFamily(v, bullet, k, code);
}

void makeModeClones(const Volley& v, int bullet) {
  const GameMode mode = currentMode();
  const Thing& firer = things[v.slot];
  bool plainFirer = firer.def[tdef::bullet] == 0;
  // Applies at any skill and to any firing thing. On Master a plain firer that is not exempt also
  // gets the 0.9 copy below, so three speeds fly together.
  if (mode == GameMode::absorb) scaledClone(v, bullet, kAbsorbClone);
  bool exempt = firer.type == thingType::noMasterClonesA || firer.type == thingType::noMasterClonesB;
  if (currentSkill() == skillLevel::master && plainFirer && !exempt) {
    // Depends on the order of GameMode: modes before absorb get the turned pair, absorb and those
    // after it one slower copy. A mode added to the enum falls under one rule or the other by its
    // place.
    if (mode < GameMode::absorb) {
      // spawnBullet stores a bulletLife of 1 in rotateVelocity; clones of such bullets keep the
      // velocity and differ only in heading.
      bool turnVelocity = v.s[shotdef::bulletLife] != 1;
      turnedClone(v, bullet, kModeTurn, turnVelocity, true);
      turnedClone(v, bullet, -kModeTurn, turnVelocity, true);
    } else {
      scaledClone(v, bullet, kMasterClone);
    }
  }
  if (mode == GameMode::death && plainFirer) {
    float spread = levels::current.shotSpreadAngle;
    // Unlike the Master pair, these turn their heading only when the pattern's heading cell asks
    // for it. They are added on top of any Master clones.
    turnedClone(v, bullet, spread, true, turnsHeading(v));
    turnedClone(v, bullet, -spread, true, turnsHeading(v));
  }
}

}  // namespace things
