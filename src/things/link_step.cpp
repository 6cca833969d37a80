// The per-tick link step: a link follows its leader by its mode, shares its flash and takes its orientation.
#include "levels/script.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "things/link_def.h"
#include "things/links.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// A link is moved by reading its leader, its chain neighbours or the ship as they stand at that
// moment, so the result depends on which of them have already moved in this tick. linkStep finds
// the leader, follow changes position or velocity by the link's mode, and orient then applies the
// row's angle and depth rule. The target fields change meaning with the mode: the leader's last
// position for displacement, a fixed offset for rigid links, and on a leader targetZ is the link
// count.
constexpr float kChaseStep = 0.04f;
constexpr float kChaseLimit = 3.0f;

bool validLink(int slot) { return slot != kNoSlot && validSlot(slot); }

// How far along from the far end towards the leader: 1 for link 0.
float blend(const Thing& s, const Thing& l) {
  // A leader whose link count is 0 (overwritten by a later step) keeps its links on it.
  if (l.targetZ == 0.0f) return 1.0f;
  // Link 1 of 4 gives 0.75 and link 3 gives 0.25, so higher indexes lie farther from the leader.
  return 1.0f - s.linkIndex / l.targetZ;
}

void copyMotion(Thing& s, const Thing& l) {
  s.vx = l.vx;
  s.vy = l.vy;
  s.vz = l.vz;
  s.ax = l.ax;
  s.ay = l.ay;
  s.az = l.az;
  s.rotateVelocity = l.rotateVelocity;
  // A leader that drifts with the scroll moves by more than its velocity. The link gets that share
  // here unless its own type drifts, which would count it twice.
  if (l.def[tdef::scrollDrift] == 1 && s.def[tdef::scrollDrift] != 1) s.y += levels::scroll.speed;
}

void followDisplacement(Thing& s, const Thing& l) {
  // The target fields hold the leader's position from the last step, so the link moves by the
  // difference: a leader going from 100 to 103 takes a link from 40 to 43. They must be refreshed
  // only after all three axes are used.
  s.x = s.x - s.targetX + l.x;
  s.y = s.y - s.targetY + l.y;
  s.z = s.z - s.targetZ + l.z;
  s.targetX = l.x;
  s.targetY = l.y;
  s.targetZ = l.z;
}

void hangOnRope(Thing& s, const Thing& l) {
  if (!validLink(s.linkPrev)) return;
  const Thing& q = things[s.linkPrev];
  float t = blend(s, l);
  rotateVector(static_cast<float>(l.acts[tact::ropeX]), static_cast<float>(l.acts[tact::ropeY]), l.angle);
  // rotationResult is shared, so this end is stored before the next rotateVector overwrites it.
  float px = static_cast<int>(rotationResult.x) + l.x;
  float py = static_cast<int>(rotationResult.y) + l.y;
  rotateVector(static_cast<float>(q.acts[tact::ropeX]), static_cast<float>(q.acts[tact::ropeY]), q.angle);
  float qx = rotationResult.x + q.x;
  float qy = rotationResult.y + q.y;
  // The link sits on the straight line between the leader's attachment point (t = 1) and that of
  // linkPrev (t = 0).
  s.x = t * px + (1 - t) * qx;
  s.y = t * py + (1 - t) * qy;
  s.z = t * l.z + (1 - t) * q.z;
}

void followSnake(Thing& s) {
  // Needs only the previous link, which lets linkStep use it for a link without a leader.
  if (!validLink(s.linkPrev)) return;
  const Thing& q = things[s.linkPrev];
  s.x = q.x;
  s.y = q.y;
  s.z = q.z;
  s.angle = q.angle;
}

void bendCurve(Thing& s, const Thing& l) {
  // A link lacking either neighbour stays where it is.
  if (!validLink(s.linkPrev) || !validLink(s.linkNext)) return;
  const Thing& p = things[s.linkPrev];
  const Thing& n = things[s.linkNext];
  float t = blend(s, l);
  float u = 1 - t;
  float ox = u * p.x + t * l.x;
  float oy = u * p.y + t * l.y;
  float oz = u * p.z + t * l.z;
  // At t = 0.5 the place is half the next link's, a quarter the previous one's and a quarter the
  // leader's.
  s.x = u * n.x + t * ox;
  s.y = u * n.y + t * oy;
  s.z = u * n.z + t * oz;
  s.angle = u * n.angle + t * s.angle;
}

float chase(float v, float leaderCentre, float ownCentre) {
  // Equal centres count as ahead, so the speed changes on every step and the link swings around
  // its leader instead of settling. From rest it takes about 75 steps to reach the limit.
  v += leaderCentre < ownCentre ? -kChaseStep : kChaseStep;
  if (v > kChaseLimit) return kChaseLimit;
  if (v < -kChaseLimit) return -kChaseLimit;
  return v;
}

void keepRigid(Thing& s, const Thing& l) {
  // The target is where the link's centre lies from the leader's unturned corner. Taking off the
  // half sizes makes the turn go around the leader's centre: target 50 with half width 20 turns an
  // arm of 30.
  rotateVector(s.targetX - l.halfWidth, s.targetY - l.halfHeight, l.angle);
  s.x = l.x + l.halfWidth + rotationResult.x - s.halfWidth;
  s.y = l.y + l.halfHeight + rotationResult.y - s.halfHeight;
}

void glueToShip(Thing& s) {
  s.x = player::ship.x + player::kShipCentreX - s.halfWidth;
  s.y = player::ship.y + player::kShipCentreY - s.halfHeight;
  s.z = player::ship.z;
}

void follow(Thing& s, const Thing& l) {
  switch (linkModeOf(s.linkMode)) {
    case LinkMode::copy:
    case LinkMode::copySurvives:
      copyMotion(s, l);
      break;
    case LinkMode::displacement:
      followDisplacement(s, l);
      break;
    case LinkMode::rope:
      hangOnRope(s, l);
      break;
    case LinkMode::snake:
      followSnake(s);
      break;
    case LinkMode::curve:
    case LinkMode::curveToo:
      bendCurve(s, l);
      break;
    case LinkMode::chase:
      s.vx = chase(s.vx, l.x + l.halfWidth, s.x + s.halfWidth);
      s.vy = chase(s.vy, l.y + l.halfHeight, s.y + s.halfHeight);
      break;
    case LinkMode::rigid:
    case LinkMode::rigidSurvives:
      keepRigid(s, l);
      break;
    case LinkMode::glued:
      glueToShip(s);
      break;
    case LinkMode::unlinked:
    case LinkMode::unlisted:
      break;
  }
}

// Step 3: an armour part flashes with its leader; the row's orientation rule.
void orient(Thing& s, const Thing& l) {
  // The flash is only passed on, never cleared here, and parts that can be shot keep their own.
  if (l.flash == 1 && s.shootable == 0) s.flash = 1;
  int row = s.ownLinkRow;
  if (row < 0 || row >= resources::kMaxLinks) return;
  switch (linkOrientationOf(resources::tables.links[row][ldef::orientation])) {
    case LinkOrientation::leaderAngle:
    case LinkOrientation::leaderAngleTurning:
      s.angle = l.angle;
      break;
    case LinkOrientation::previousAngle:
      if (validLink(s.linkPrev)) s.angle = things[s.linkPrev].angle;
      break;
    case LinkOrientation::leaderDepth:
      s.z = l.z;
      break;
    case LinkOrientation::leaderAngleAndDepth:
      s.angle = l.angle;
      s.z = l.z;
      break;
    case LinkOrientation::own:
    case LinkOrientation::turnVelocity:
    case LinkOrientation::unlisted:
      break;
  }
}

}  // namespace

void linkStep(int slot) {
  Thing& s = things[slot];
  if (s.leader == kNoSlot || !validSlot(s.leader)) {
    // Without a leader only types marked as never led go on, and only in the two modes that need
    // none.
    if (s.def[tdef::childDeath] != lcode::neverLed) return;
    const LinkMode mode = linkModeOf(s.linkMode);
    if (mode == LinkMode::snake) followSnake(s);
    if (mode == LinkMode::glued) glueToShip(s);
    return;
  }
  const Thing& l = things[s.leader];
  follow(s, l);
  // Runs after follow, so the row's rule overrides an angle or depth that the mode has just set.
  if (s.leader > 0) orient(s, l);
}

}  // namespace things
