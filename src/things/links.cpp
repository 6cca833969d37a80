// Spawning links: a LinkDef row's links around a head, their placement, firing, modes and nested rows.
#include "things/links.h"

#include "levels/game_mode.h"
#include "levels/script.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "shell/errors.h"
#include "shell/random_table.h"
#include "things/circles.h"
#include "things/frames.h"
#include "things/link_def.h"
#include "things/movement.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Row 0 lies outside this range, so a 0 in a row column means no row, and a chain whose next
// column holds 0 ends the loop in spawnLinks.
constexpr int kLowestLinkRow = 1;
constexpr int kHighestLinkRow = resources::kMaxLinks - 1;
constexpr int kScaledSkills = 5;
// Indexed by skill 0 to 4, with a smaller factor as the number rises: a fire delay of 10 becomes
// 60 at skill 0 and 20 at skill 4.
constexpr int kFireScale[kScaledSkills] = {6, 5, 4, 3, 2};
constexpr int kReloadScale[kScaledSkills] = {10, 8, 6, 4, 2};
constexpr float kExtraSpeed = 0.05f;

// Shared by every head and row since the last reset, so the order in which links are spawned
// decides which angle each one gets.
struct LinkState {
  int angleCounter;
  int angleToggle;
};
LinkState linkState;
// Counts the spawnLinks calls in progress. A call can come back here through a link's own row, or
// through its movement row, whose effects may spawn links as well.
int nesting = 0;

bool validRow(int row) { return row >= kLowestLinkRow && row <= kHighestLinkRow; }

int draw() { return shell::nextRandomValue(shell::kFirstCursor); }

// Negative codes are folded to kNegativeFrameBase - f, so -3 reads the row at base + 3. A number
// still outside the table reads row 0.
const int32_t* frameRow(int f) {
  if (f < 0) f = kNegativeFrameBase - f;
  return resources::tables.frames[f >= 0 && f < resources::kMaxFrames ? f : 0];
}

int typeRow(int type) { return type >= 0 && type < resources::kMaxThingTypes ? type : 0; }
int defaultFrameOf(int type) { return resources::tables.thingActions[typeRow(type)][tact::defaultFrame]; }

// An unlisted condition counts as met, so an unknown number in the column does not stop the row
// from spawning.
bool conditionHolds(const Thing& h, LinkCondition condition) {
  switch (condition) {
    case LinkCondition::whileHeadAlive:
      return h.hp > 0 && h.state != ThingState::dying;
    case LinkCondition::whileShipReady:
      return player::ship.state != player::ShipState::absent && player::ship.invulnerabilityTimer == 0;
    case LinkCondition::always:
    case LinkCondition::unlisted:
      return true;
  }
  return true;
}

// r mod n for a spread column: the box size or depth of 0 counts as 1.
int spread(int n) { return draw() % (n != 0 ? n : 1); }

struct Placement {
  float x, y, z;
};

// Steps 1 to 4 of one link: offsets, placement, position and spreads.
Placement place(const Thing& h, const int32_t* a, int i) {
  int type = a[ldef::type];
  // A frame column of 0 falls back to the type's default frame. The value k, half of that frame's
  // halfWidth in whole numbers (17 gives 8), is then taken off on both axes wherever a position is
  // measured from the head's half size or box.
  int f = a[ldef::frame] != 0 ? a[ldef::frame] : defaultFrameOf(type);
  int k = frameRow(f)[resources::frame::halfWidth] / 2;
  float dx = static_cast<float>(a[ldef::offsetX] == lcode::headHalf ? h.halfWidth - k : a[ldef::offsetX]);
  float dy = static_cast<float>(a[ldef::offsetY] == lcode::headHalf ? h.halfHeight - k : a[ldef::offsetY]);
  float dz = a[ldef::offsetZ] == lcode::headDepth ? h.z : static_cast<float>(a[ldef::offsetZ]);
  if (a[ldef::offsetZ] == lcode::zeroDepth) dz = 0.0f;
  // Steps are added before any turning, so under turnedWithHead a stepped row swings round as one
  // line. With stepY 10, links 0, 1 and 2 get 0, 10 and 20.
  dy += i * a[ldef::stepY];
  dz += i * a[ldef::stepZ];
  const LinkPlacement layout = linkPlacementOf(a[ldef::placement]);
  if (layout == LinkPlacement::turnedWithHead) {
    rotateVector(dx, dy, h.angle);
    // rotateVector leaves its answer in the shared rotationResult, so it is copied out before
    // another rotation can replace it.
    dx = rotationResult.x;
    dy = rotationResult.y;
  } else if (layout == LinkPlacement::mirroredThroughHead && h.angle != 0.0f) {
    const int32_t* g = frameRow(defaultFrameOf(type));
    // Reflects the link's box inside the head's box, whose width is 2 * halfWidth. With a head
    // half of 32, a link half of 8 and dx 10, the result is 64 - 16 - 10 = 38: the gap of 10 on
    // the left becomes a gap of 10 on the right. A head at angle 0 keeps the plain offsets.
    dx = 2 * h.halfWidth - 2 * g[resources::frame::halfWidth] - dx;
    dy = 2 * h.halfHeight - 2 * g[resources::frame::halfHeight] - dy;
  }
  Placement p{h.x + dx, h.y + dy, h.z + dz};
  // The headBox code scatters the link over the head's own box. With boxWidth 40, boxLeft 5, k 4
  // and a draw of 87, the shift is 87 % 40 + 5 - 4 = 8. A column of 0 makes no draw, so the random
  // sequence stays where it was.
  if (a[ldef::spreadX] == lcode::headBox) {
    p.x += spread(h.boxWidth) + h.boxLeft - k;
  } else if (a[ldef::spreadX] != 0) {
    p.x += spread(a[ldef::spreadX]);
  }
  if (a[ldef::spreadY] == lcode::headBox) {
    p.y += spread(h.boxHeight) + h.boxTop - k;
  } else if (a[ldef::spreadY] != 0) {
    p.y += spread(a[ldef::spreadY]);
  }
  if (a[ldef::spreadZ] == lcode::headBox) {
    // Depth has no left edge or k to allow for: the shift runs from 0 to depth - 1 from the link's
    // z.
    p.z += spread(h.depth);
  } else if (a[ldef::spreadZ] != 0) {
    p.z += spread(a[ldef::spreadZ]);
  }
  // Tested a second time because the head's z, stepZ and the z spread have been added by now; the
  // code overrides them all and puts the link at depth 0.
  if (a[ldef::offsetZ] == lcode::zeroDepth) p.z = 0.0f;
  return p;
}

// Reading the counter or the toggle also moves it on, so this must be called once per link. Any
// number that is not one of the three codes is the angle itself.
float linkAngle(const Thing& h, int code) {
  if (code == lcode::angleCounter) {
    int value = linkState.angleCounter;
    linkState.angleCounter += lcode::angleCounterStep;
    // The test is "above", so a counter equal to the limit is still handed out before the sequence
    // restarts at 0.
    if (linkState.angleCounter > lcode::angleCounterLimit) linkState.angleCounter = 0;
    return static_cast<float>(value);
  }
  if (code == lcode::headAngle) return h.angle;
  if (code == lcode::mirrorToggle) {
    bool first = linkState.angleToggle == 0;
    linkState.angleToggle = first ? 1 : 0;
    return first ? 0.0f : static_cast<float>(lcode::mirroredAngle);
  }
  return static_cast<float>(code);
}

// Fixed timing, or a skill outside the tables, returns the value unscaled.
int scaled(int value, const int (&scale)[kScaledSkills], bool fixed) {
  int skill = currentSkill();
  if (fixed || skill < 0 || skill >= kScaledSkills) return value;
  return value * scale[skill];
}

// Steps 8 to 16: the link's fields, firing and movement.
void setUp(int slot, int head, const int32_t* a, int row, int i) {
  Thing& t = things[slot];
  const int32_t* def = t.def;
  // For a neverLed type the leader field stays as spawnThing left it, though linkMode and
  // linkIndex are still set.
  if (def[tdef::childDeath] != lcode::neverLed) t.leader = head;
  t.linkMode = a[ldef::mode];
  t.ownLinkRow = row;
  t.linkIndex = i;
  t.angle = linkAngle(things[head], a[ldef::heading]);
  t.deathScript = a[ldef::deathScript];
  t.spin = a[ldef::spin] * 0.1f;
  t.basePattern = a[ldef::basePattern];
  t.group = a[ldef::group];
  const LinkOrientation orientation = linkOrientationOf(a[ldef::orientation]);
  if (orientation == LinkOrientation::turnVelocity || orientation == LinkOrientation::leaderAngleTurning)
    t.rotateVelocity = 1;
  if (a[ldef::frame] != 0) setFrame(slot, a[ldef::frame]);
  Thing& u = things[slot];
  u.hp -= def[tdef::spawnHpReduction];
  // Taken after the reduction, so the reduced hp is the link's full hp.
  u.maxHp = u.hp;
  if (u.basePattern != 0) {
    u.fireTimer = 0;
    int delay = a[ldef::fireDelay];
    u.fireDelay = delay == lcode::longFireDelay    ? kLongDelay
                  : delay == lcode::shortFireDelay ? lcode::shortFireTicks
                                                   : delay;
    u.firePattern = u.basePattern;
    u.fireRepeats = 0;
  }
  bool fixed = def[tdef::fixedTiming] != 0;
  // Scaling comes after the delay codes are resolved, so the long and short codes are multiplied
  // by the skill factor too.
  u.fireDelay = scaled(u.fireDelay, kFireScale, fixed);
  u.reloadDelay = scaled(a[ldef::reloadDelay], kReloadScale, fixed);
  // Runs after the firing fields are set, because the movement row may replace them: a positive
  // fire column sets a delay of 1, which the scaling above must not multiply. The row can also
  // kill the link, hence the second isLive test in spawnLink.
  if (a[ldef::moveRow] != 0) setMovePattern(slot, a[ldef::moveRow]);
  if (def[tdef::circleRow] != 0) attachCircles(def[tdef::circleRow], slot);
  Thing& w = things[slot];
  int longer = a[ldef::longerFrames];
  // Frames that last for ever are left alone. The column counts in halves, rounded down: 5 adds 2.
  if (longer > 0 && w.frameDuration != kForever) w.frameDuration += longer / 2;
}

// The far end of a rope or curve row: the free slot above the head at which
// the count of free slots reaches the row's number of links; error 29 without it.
int farEnd(int head, int links) {
  int count = 0;
  for (int slot = head + 1; slot < kMaxThings; ++slot) {
    // The count rises on free slots alone. For 3 links with free slots at head + 1, head + 4 and
    // head + 5, the answer is head + 5.
    if (things[slot].state == ThingState::free && ++count == links) return slot;
  }
  shell::fatalError(shell::fatal::chainThings);
}

bool readsFarEnd(LinkMode mode) {
  return mode == LinkMode::rope || mode == LinkMode::curve || mode == LinkMode::curveToo;
}

// Step 17: what the link's mode needs at spawn; false when a neighbour search finds no slot.
bool setUpMode(int slot, int head, const int32_t* a, int i, int& end) {
  Thing& t = things[slot];
  const Thing& h = things[head];
  const LinkMode mode = linkModeOf(t.linkMode);
  if (mode == LinkMode::copy || mode == LinkMode::copySurvives) {
    // Replaces the velocity from the row, so a copying link starts out moving exactly as its head
    // does.
    t.vx = h.vx;
    t.vy = h.vy;
    t.vz = h.vz;
  } else if (mode == LinkMode::displacement) {
    t.targetX = h.x;
    t.targetY = h.y;
    t.targetZ = h.z;
  } else if (mode == LinkMode::rigid || mode == LinkMode::rigidSurvives) {
    // The target fields change meaning with the mode: here they hold the link's centre relative to
    // the head's position. A link at x 130 with halfWidth 8 and a head at 100 stores 38; a
    // displacement link stores the head's position instead.
    t.targetX = t.x - h.x + t.halfWidth;
    t.targetY = t.y - h.y + t.halfHeight;
  }
  if (readsFarEnd(mode)) {
    // Searched once, at link 0, and kept in the caller's variable so that later links of the row
    // share the same far end.
    if (i == 0) end = farEnd(head, a[ldef::links] + 1);
    t.linkPrev = end;
  }
  if (mode == LinkMode::snake) {
    t.linkPrev = findFreeSlotFrom(head);
    // The neighbour is looked up, not reserved. On failure the link itself stays alive, but
    // spawnLink stops before giving it its link rows or spawning nested ones.
    if (t.linkPrev == kNoSlot) return false;
  }
  if (mode == LinkMode::curve || mode == LinkMode::curveToo) {
    t.linkNext = findFreeSlotFrom(head);
    if (t.linkNext == kNoSlot) return false;
  }
  return true;
}

// Step 3 for link i of the row.
void spawnLink(int head, int row, int i, int& end) {
  const int32_t* a = resources::tables.links[row];
  // Placed before a slot is looked for, so the random draws and their effect on later draws happen
  // even when no slot is free.
  Placement p = place(things[head], a, i);
  // The extra column counts by its size alone: vx 15 with extraVx -4 gives 1.5 + 0.2 = 1.7.
  float vx = a[ldef::vx] * 0.1f + (a[ldef::extraVx] < 0 ? -a[ldef::extraVx] : a[ldef::extraVx]) * kExtraSpeed;
  float vy = a[ldef::vy] * 0.1f + (a[ldef::extraVy] < 0 ? -a[ldef::extraVy] : a[ldef::extraVy]) * kExtraSpeed;
  int slot = findFreeSlotFrom(head);
  if (slot == kNoSlot) return;
  int type = a[ldef::type];
  spawnThing(slot, p.x, p.y, p.z, vx, vy, 0, a[ldef::flip], type, ThingState::normal, defaultFrameOf(type),
             static_cast<float>(a[ldef::hp]));
  // A type or frame spawnThing refuses leaves the slot free: nothing is set up on it.
  if (!isLive(slot)) return;
  setUp(slot, head, a, row, i);
  if (!isLive(slot) || !setUpMode(slot, head, a, i, end)) return;
  Thing& t = things[slot];
  t.stageLinkRow = t.def[tdef::stageLinkRow];
  t.linkRow = t.def[tdef::linkRow];
  // Makes the new link a head in turn. A type naming the row being spawned would otherwise recurse
  // to the nesting limit, and one naming the next row would repeat links the chain is about to
  // spawn.
  if (t.linkRow != 0 && t.linkRow != row && t.linkRow != a[ldef::next]) spawnLinks(slot, t.linkRow);
}

int nextRowOf(int row) {
  int next = resources::tables.links[row][ldef::next];
  return next == lcode::nextRow ? row + 1 : next;
}

bool visited(const int* rows, int count, int row) {
  for (int i = 0; i < count; ++i) {
    if (rows[i] == row) return true;
  }
  return false;
}

}  // namespace

// Walks the chain row by row, handing each link to spawnLink, which may call back here with that
// link as the head. The condition is tested for the first row; rows reached through the next
// column spawn without a test of their own.
void spawnLinks(int slot, int row) {
  if (!validSlot(slot) || !validRow(row) || !isLive(slot)) return;
  if (!conditionHolds(things[slot], linkConditionOf(resources::tables.links[row][ldef::condition]))) return;
  if (nesting >= kMaxLinkNesting) return;
  ++nesting;
  // The head keeps the first row's link count here; chained rows do not add to it.
  things[slot].targetZ = static_cast<float>(resources::tables.links[row][ldef::links] + 1);
  int rows[kMaxLinkRows];
  int count = 0;
  // A chain that comes back to a row it has spawned ends there, as one that names itself does.
  while (validRow(row) && count < kMaxLinkRows && !visited(rows, count, row)) {
    rows[count++] = row;
    int end = kNoSlot;
    // The bound is inclusive: a links column of 0 spawns one link and 4 spawns five.
    for (int i = 0; i <= resources::tables.links[row][ldef::links]; ++i) spawnLink(slot, row, i, end);
    row = nextRowOf(row);
  }
  --nesting;
}

void resetLinkLevelState() {
  linkState = LinkState{};
  nesting = 0;  // a fatal error may have left the spawn that raised it open
}

// With no default label, a compiler that checks switches can point out an enumerator added without
// a case here.
LinkMode linkModeOf(int32_t column) {
  const LinkMode mode = static_cast<LinkMode>(column);
  switch (mode) {
    case LinkMode::unlinked:
    case LinkMode::copy:
    case LinkMode::copySurvives:
    case LinkMode::displacement:
    case LinkMode::rope:
    case LinkMode::snake:
    case LinkMode::curve:
    case LinkMode::chase:
    case LinkMode::curveToo:
    case LinkMode::rigid:
    case LinkMode::rigidSurvives:
    case LinkMode::glued:
      return mode;
    case LinkMode::unlisted:
      break;
  }
  return LinkMode::unlisted;
}

// For an unlisted layout place() neither turns nor mirrors, so the offsets are used as given.
LinkPlacement linkPlacementOf(int32_t column) {
  const LinkPlacement layout = static_cast<LinkPlacement>(column);
  switch (layout) {
    case LinkPlacement::asGiven:
    case LinkPlacement::turnedWithHead:
    case LinkPlacement::mirroredThroughHead:
      return layout;
    case LinkPlacement::unlisted:
      break;
  }
  return LinkPlacement::unlisted;
}

LinkCondition linkConditionOf(int32_t column) {
  const LinkCondition condition = static_cast<LinkCondition>(column);
  switch (condition) {
    case LinkCondition::always:
    case LinkCondition::whileHeadAlive:
    case LinkCondition::whileShipReady:
      return condition;
    case LinkCondition::unlisted:
      break;
  }
  return LinkCondition::unlisted;
}

// At spawn, setUp acts on just the two turning values, which set rotateVelocity.
LinkOrientation linkOrientationOf(int32_t column) {
  const LinkOrientation orientation = static_cast<LinkOrientation>(column);
  switch (orientation) {
    case LinkOrientation::own:
    case LinkOrientation::leaderAngle:
    case LinkOrientation::previousAngle:
    case LinkOrientation::leaderDepth:
    case LinkOrientation::leaderAngleAndDepth:
    case LinkOrientation::turnVelocity:
    case LinkOrientation::leaderAngleTurning:
      return orientation;
    case LinkOrientation::unlisted:
      break;
  }
  return LinkOrientation::unlisted;
}

}  // namespace things
