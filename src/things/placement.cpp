// spawnFromScript: placement codes of x, y, z and angle, velocity cycles, firing and link set-up per copy.
#include "things/placement.h"

#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/layers.h"
#include "levels/script_record.h"
#include "player/ship.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/frames.h"
#include "things/links.h"
#include "things/movement.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

PlacementState placement;

namespace {

namespace sp = scr::spawn;

constexpr int kCodeBase = 888;  // codes of x, y and angle start here
constexpr int kFieldWidth = 400;
constexpr int kFieldHeight = 300;
constexpr int kSweepStep = 50;
constexpr int kColumnStep = 40;
constexpr int kShipClearance = 48;
constexpr int kShortLevel = 7;  // sweeps and columns stop at 320 there
constexpr int kShortLimit = 320;
constexpr int kEdgeRowPeriod = 6;
constexpr int kEdgeRowY = 13;
constexpr int kAlternateOffset = 16;
constexpr int kMirroredAngle = 900;
constexpr int kFullTurn = 256;
constexpr int kLongDelayCode = 999;
constexpr int kReloadCode = 777;
constexpr int kReloadCodeValue = 64;
constexpr int kToughHp = 180;
constexpr int kScaledSkills = 5;
constexpr int kFireScale[kScaledSkills] = {6, 5, 4, 3, 2};
constexpr int kReloadScale[kScaledSkills] = {10, 8, 6, 4, 2};

int draw() { return shell::nextRandomValue(shell::kFirstCursor); }

// Alternates between the two values, starting with first when t is 0. Codes that share a toggle
// share the alternation: an x 890 spawn makes the next 903 spawn take its second value.
int toggle(int& t, int first, int second) {
  if (t == 0) {
    t = 1;
    return first;
  }
  t = t == 1 ? 0 : 1;
  return second;
}

// Returns the counter's value, then steps it and wraps it to 0 above the limit.
int stepUp(int& counter, int step, int limit) {
  int value = counter;
  counter += step;
  if (counter > limit) counter = 0;
  return value;
}

int placeZ(int code) {
  switch (code) {
    case 888:
      return draw() % 64 - 32;
    case 889:
      return -64 - draw() % 96;
    case 890:
      return draw() % 96 + 64;
    case 891:
      return -128 - draw() % 120;
    case 892:
      return draw() % 16 + 48;
    case 999:
      return levels::layers[0].nearDepth + 1;
    default:
      return code;
  }
}

bool sweepsRight(int level) {
  return level == 0 || level == 1 || level == 3 || level == 4 || level == 7 || level == 8 || level == 9;
}

// Half of the depth g is added to the sweep, so z -50 shifts x by -25. Rightward levels return the
// counter before stepping it: 0, 50 up to 400, or up to 300 on the short level. The others step
// first, so from 0 they begin at 400 and go down to 0.
int sweepX(int g) {
  int& n = placement.sweep;
  int level = levels::current.index;
  if (sweepsRight(level)) {
    int x = n + g - g / 2;
    n += kSweepStep;
    if (n > (level == kShortLevel ? kShortLimit : kFieldWidth)) n = 0;
    return x;
  }
  n -= kSweepStep;
  if (n < 0) n = kFieldWidth;
  return n + g - g / 2;
}

// Columns 40 apart, skipping those within 48 pixels of the ship.
int columnAvoidingShip() {
  int limit = levels::current.index == kShortLevel ? kShortLimit : kFieldWidth;
  int x;
  // Ends because the open 96-pixel window round the ship can hold at most three columns, while
  // even the short limit of 320 gives nine. Skipped columns are used up, not kept for the next
  // spawn.
  do {
    x = stepUp(placement.column, kColumnStep, limit);
  } while (player::ship.x - kShipClearance < x && x < player::ship.x + kShipClearance);
  return x;
}

int underShip(float offset, int w) { return static_cast<int>(player::ship.x + offset - w / 2); }

int placeShipX(int code, int w) {
  switch (code) {
    case 700:
      return underShip(player::kShipCentreX, w);
    case 701:
      return underShip(player::kShipCentreX, w) +
             toggle(placement.toggle701, -kAlternateOffset, kAlternateOffset);
    case 702:
      // Mirrors the ship's centre across the field, then shifts by 16 pixels left and right in
      // turn: a centre at 100 gives 284, then 316.
      return static_cast<int>(kFieldWidth - (player::ship.x + player::kShipCentreX)) +
             toggle(placement.toggle702, -kAlternateOffset, kAlternateOffset);
    default:
      return underShip(6.0f, w);
  }
}

int placeCodeX(int code, int g, int w) {
  PlacementState& p = placement;
  switch (code) {
    case 888:
      return sweepX(g);
    case 889:
      return stepUp(p.spread52, 52, 260) + 40;
    case 890:
      return toggle(p.toggleA, 40, 360);
    case 891:
      return stepUp(p.spread25, 25, 200) + 100;
    case 892:
      return 28;
    case 893:
      return 372 - w;
    case 894:
      return stepUp(p.spread28, 28, 140) + 120;
    case 895:
      return toggle(p.toggleB, 80, 256);
    case 896:
      return stepUp(p.spread30, 30, 210) + 128;
    case 897:
      return stepUp(p.column30, 30, 280);
    case 898:
      return columnAvoidingShip();
    case 899:
      return 130;
    case 900:
      return 291;
    case 901:
      return toggle(p.toggle901, 335, 67);
    // Uses the same counter as code 898, so spawns with either code move the other along. Alone
    // and from 0 it gives 60, 140, 220, 300 and then 60 again.
    case 902: {
      int x = p.column + 60;
      p.column += 80;
      if (p.column >= 280) p.column = 0;
      return x;
    }
    case 903:
      return toggle(p.toggleA, 40, 260);
    case 904:
      // Steps before use: from the reset value 325 the base runs 250, 175, 100, 325 and repeats.
      // Code 905 does the same upwards: 150, 225, 300, 75.
      p.falling75 -= 75;
      if (p.falling75 < 75) p.falling75 = 325;
      return p.falling75 + g - g / 2;
    case 905:
      p.rising75 += 75;
      if (p.rising75 > 325) p.rising75 = 75;
      return p.rising75 + g - g / 2;
    case 906: {
      // The counter starts at 0, so the first spawn lands at 80. After that it wraps to 160 and
      // the positions run 240, 212, 184, 156, 128, 100 and round again.
      int x = p.falling28 + 80;
      p.falling28 -= 28;
      if (p.falling28 < 0) p.falling28 = 160;
      return x;
    }
    default:
      return code;
  }
}

int placeX(int code, int g, int w) {
  // Only 700 to 703 are ship codes; other values below 888 are plain coordinates, including 704 to
  // 887.
  if (code >= 700 && code <= 703) return placeShipX(code, w);
  if (code < kCodeBase) return code;
  return placeCodeX(code, g, w);
}

int placeY(int code, int& x, int w, int h) {
  PlacementState& p = placement;
  int y;
  switch (code) {
    case 700:
      return static_cast<int>(player::ship.y + player::kShipCentreY - h / 2);
    case 888:
      y = stepUp(p.rows50, 50, 300);
      break;
    case 889:
      y = stepUp(p.rows25, 25, 150);
      break;
    case 890:
      y = stepUp(p.rowsLow25, 25, 150) + 150;
      break;
    case 891:
      // On every sixth logic tick the thing enters from the left or right side in turn, which
      // replaces the x already placed. On other ticks it starts one height above the field with
      // its x unchanged.
      if (shell::clock.logicTickCounter % kEdgeRowPeriod == 0) {
        y = kEdgeRowY;
        x = toggle(p.toggleEdge, -w, w + kFieldWidth);
      } else {
        y = -h;
      }
      break;
    case 892:
      y = stepUp(p.rows10, 10, 80);
      break;
    case 893:
      y = stepUp(p.rows10High, 10, 100);
      break;
    default:
      return code;
  }
  // Keeps counted rows wholly above the bottom edge: row 300 with a height of 40 becomes 260.
  // Plain y values and code 700 have returned earlier and are not limited.
  if (y + h > kFieldHeight) y = kFieldHeight - h;
  return y;
}

float placeAngle(int code) {
  switch (code) {
    case 888:
      return static_cast<float>(stepUp(placement.angleCounter, 16, kFullTurn));
    case 889:
      return static_cast<float>(toggle(placement.angleToggle, 0, kMirroredAngle));
    case 890:
      // Angles draw from the second random cursor and depths from the first, so a random angle
      // does not shift the sequence of depths.
      return static_cast<float>(shell::nextRandomValue(shell::kSecondCursor) % kFullTurn);
    default:
      return static_cast<float>(code);
  }
}

struct Motion {
  float vx, vy, vz, spin;
};

Motion motionOf(const int32_t* r) {
  Motion m{r[sp::vx] * 0.1f, r[sp::vy] * 0.1f, r[sp::vz] * 0.1f, r[sp::spin] * 0.1f};
  // Record speeds are in tenths. A bonus column starts a cycle shared by all records: bonus,
  // standstill, plain speed. With vx 20 and bonus 5 successive copies get 2.5, 0 and 2.0. The y
  // cycle has just two steps, with and without the bonus.
  if (r[sp::vxBonus] != 0) {
    int step = placement.vxCycle;
    placement.vxCycle = (step + 1) % 3;
    if (step == 0) m.vx += r[sp::vxBonus] * 0.1f;
    if (step == 1) m.vx = 0.0f;
  }
  if (r[sp::vyBonus] != 0) {
    int step = placement.vyCycle;
    placement.vyCycle = (step + 1) % 2;
    if (step == 0) m.vy += r[sp::vyBonus] * 0.1f;
  }
  return m;
}

int scaledBySkill(int value, const int (&scale)[kScaledSkills], bool fixed) {
  int skill = currentSkill();
  // Fixed timing and a skill outside 0 to 4 keep the value as it is. Otherwise a fire delay of 10
  // becomes 60 at skill 0 and 20 at skill 4.
  if (fixed || skill < 0 || skill >= kScaledSkills) return value;
  return value * scale[skill];
}

void setUpFiring(Thing& t, const int32_t* r) {
  bool fixed = t.def[tdef::fixedTiming] != 0;
  // Needs t.basePattern set by the caller. A thing without a pattern keeps the firing fields it
  // was spawned with; its reload delay is set either way.
  if (t.basePattern != 0) {
    t.fireTimer = 0;
    int delay = r[sp::fireDelay];
    // Codes are replaced before the skill scaling, so the long delay is multiplied too, and a
    // delay of 0 counts as 1 tick before scaling.
    t.fireDelay = delay == kLongDelayCode ? kLongDelay : delay == 0 ? 1 : delay;
    t.firePattern = t.basePattern;
    t.fireRepeats = 0;
    t.fireDelay = scaledBySkill(t.fireDelay, kFireScale, fixed);
  }
  int reload = r[sp::reloadDelay] == kReloadCode ? kReloadCodeValue : r[sp::reloadDelay];
  t.reloadDelay = scaledBySkill(reload, kReloadScale, fixed);
}

int spawnCopy(const int32_t* r, int i) {
  int type = r[sp::type];
  const int32_t* def = resources::tables.thingTypes[type];
  // Tests the record's own z column, not the resolved depth, so a depth code keeps a thing out of
  // the tally even if it draws depth 0.
  if (def[tdef::notCounted] == 0 && def[tdef::shootable] == 1 && r[sp::z] == 0)
    placement.targetsSpawned += 1.0f;
  int frame = resources::tables.thingActions[type][tact::defaultFrame];
  // A default frame outside the table takes its size from frame 0, so the lookup stays within the
  // array.
  const int32_t* f = resources::tables.frames[frame >= 0 && frame < resources::kMaxFrames ? frame : 0];
  int w = 2 * f[resources::frame::halfWidth];
  int h = 2 * f[resources::frame::halfHeight];
  // The order matters: x needs the depth, and y may overwrite x. The codes are resolved again for
  // each copy, so the shared counters advance once per copy and the record's step offsets come on
  // top.
  int z = placeZ(r[sp::z]);
  int x = placeX(r[sp::x], z, w);
  int y = placeY(r[sp::y], x, w, h);
  float angle = placeAngle(r[sp::angle]);
  Motion m = motionOf(r);
  int slot = allocateThing();
  spawnThing(slot, static_cast<float>(x + i * r[sp::stepX]), static_cast<float>(y + i * r[sp::stepY]),
             static_cast<float>(z + i * r[sp::stepZ]), m.vx, m.vy, m.vz, r[sp::flip], type,
             ThingState::normal, frame, static_cast<float>(r[sp::hp]));
  Thing& t = things[slot];
  // Applies to coded x values only, after the copy offset is added; plain coordinates and ship
  // codes may lie beyond the right side.
  if (r[sp::x] >= kCodeBase && t.x > kFieldWidth - t.halfWidth)
    t.x = static_cast<float>(kFieldWidth - t.halfWidth);
  t.angle = angle;
  t.spin = m.spin;
  t.deathScript = r[sp::deathScript];
  t.basePattern = r[sp::basePattern];
  t.rotateVelocity = r[sp::rotateVelocity];
  t.triggerSize = r[sp::triggerSize];
  t.triggerMove = r[sp::triggerMove];
  if (r[sp::group] > 0) t.group = r[sp::group];
  if (def[tdef::spawnHpReduction] != 0) t.hp -= def[tdef::spawnHpReduction];
  if (type == thingType::toughSpawn) t.hp = kToughHp;
  // Taken last, so the maximum includes the definition's reduction, or the fixed 180 that replaces
  // it for the toughSpawn type.
  t.maxHp = t.hp;
  // Changes the frame after placement, so the position was worked out from the default frame's
  // size.
  if (r[sp::frame] > 0) setFrame(slot, r[sp::frame]);
  setUpFiring(things[slot], r);
  // Runs after the firing and trigger fields are filled in, so nothing the movement row sets is
  // overwritten by them.
  if (r[sp::moveRow] != 0) setMovePattern(slot, r[sp::moveRow]);
  if (def[tdef::circleRow] != 0) attachCircles(def[tdef::circleRow], slot);
  Thing& u = things[slot];
  // A positive link row in the record takes precedence over the one in the thing's definition.
  u.linkRow = r[sp::linkRow] > 0 ? r[sp::linkRow] : def[tdef::linkRow];
  if (u.linkRow != 0) spawnLinks(slot, u.linkRow);
  things[slot].stageLinkRow = def[tdef::stageLinkRow];
  return slot;
}

}  // namespace

void resetPlacement() {
  placement = PlacementState{};
  // These two counters step before they are used, so a start at 0 would shift where their
  // sequences begin.
  placement.falling75 = 325;
  placement.rising75 = 75;
}

int spawnFromScript(const int32_t* row) {
  int type = row[sp::type];
  if (type < 1 || type > kHighestScriptType || row[sp::copies] < 0) return 0;
  int slot = 0;
  // The column counts extra copies, so 0 spawns one thing and 3 spawns four.
  for (int i = 0; i <= row[sp::copies]; ++i) slot = spawnCopy(row, i);
  return slot;
}

}  // namespace things
