// startExplosion and spawnExplosion: placement on a thing, spreads, thinning, mode speed-ups and pickups.
#include "things/explosions.h"

#include <cmath>

#include "audio/samples.h"
#include "levels/game_mode.h"
#include "levels/housekeeping.h"
#include "levels/script.h"
#include "levels/timed_events.h"
#include "player/play_def.h"
#include "resources/tables.h"
#include "shell/random_table.h"
#include "things/circles.h"
#include "things/collisions.h"
#include "things/explosion_def.h"
#include "things/movement.h"
#include "things/particles.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"
#include "things/thing_actions.h"
#include "things/thing_def.h"

namespace things {

namespace {

// Turns rows of the explosion table into spawned things, at once or through a timed event.
// startExplosion walks a chain of rows and places each on a thing, while explodeOnThing places a
// single row; both reach spawnExplosion, which may switch to an alternative row. spawnPieces then
// draws each piece, finds it a slot and has finishPiece apply the remaining columns. The nesting
// counter is shared by the entry points, and rotationResult must be read straight after each
// rotateVector call.
constexpr int kCentred = 888;
constexpr int kRandomInBox = 999;
constexpr int kZeroDepth = 888;
constexpr int kRandomAngle = 888;
constexpr int kFullTurn = 256;
constexpr int kAddScrollSpeed = 1;
constexpr int kAddParentVelocity = 2;
constexpr int kCentrePan = 128;
// Rows chained through column 21 end after this many in one call, so rows
// that lead back to each other cannot hold the game in one tick.
constexpr int kMaxChainedRows = 256;

// Counts the startExplosion and spawnExplosion calls in progress; an immediate row uses one level
// of each. Early returns must come before the increment, or the count would never fall back.
int nesting = 0;

// Row 0 is not valid, which is how a next column of 0 ends a chain.
bool validRow(int row) { return row >= 1 && row <= kMaxExplosionRow; }

int draw() { return shell::nextRandomValue(shell::kFirstCursor); }

// A random draw for a spread column: + (r mod n) for positive n, - (r mod -n) for negative n.
int signedSpread(int n) {
  // Avoids a remainder by zero, and takes no draw from the table.
  if (n == 0) return 0;
  int r = draw();
  return n > 0 ? r % n : -(r % -n);
}

const int32_t* frameRow(int f) {
  // Negative frames map to rows above 1000: -5 becomes 1005. Anything still out of range falls
  // back to row 0.
  if (f < 0) f = 1000 - f;
  if (f < 0 || f >= resources::kMaxFrames) f = 0;
  return resources::tables.frames[f];
}

int defaultFrameOf(int type) {
  if (type < 0 || type >= resources::kMaxThingActions) return 0;
  return resources::tables.thingActions[type][tact::defaultFrame];
}

const int32_t* pieceFrame(const int32_t* a, bool following) {
  int frame = a[xdef::frame];
  // A following explosion ignores the row's own frame and is measured by the default frame of its
  // type.
  return frameRow(following || frame == 0 ? defaultFrameOf(a[xdef::type]) : frame);
}

struct Axis {
  float position;
  int half;
  int offset, frameHalf;
  int spread;
  // A reference, so placeAxis can change the thing's own box size.
  int& boxSize;
  int boxStart;
};

float placeAxis(int code, Axis axis, bool following) {
  using namespace resources;
  if (code == kCentred || (following && code == kRandomInBox)) {
    // Centres the piece's frame and moves it back half the spread. With position 100, half 16,
    // offset 0, frame half 4 and spread 8, this gives 108.
    return axis.position + axis.half - (axis.offset + axis.frameHalf) - axis.spread / 2;
  }
  if (code == kRandomInBox) {
    // An empty box would make the remainder below divide by zero; the 1 stays in the thing.
    if (axis.boxSize == 0) axis.boxSize = 1;
    return axis.position + axis.boxStart + (draw() % axis.boxSize) - (axis.offset + axis.frameHalf);
  }
  return code + axis.position;
}

struct Point {
  int x, y, z;
};

Point placeOn(Thing& t, const int32_t* a, bool following) {
  using namespace resources;
  const int32_t* b = pieceFrame(a, following);
  Axis ax{t.x, t.halfWidth, b[frame::offsetX], b[frame::halfWidth], a[xdef::xSpread], t.boxWidth, t.boxLeft};
  float x = placeAxis(a[xdef::x], ax, following);
  bool fixedX = a[xdef::x] != kCentred && a[xdef::x] != kRandomInBox;
  // Mirrors a fixed offset for a flipped thing. At x 100 with half width 16, a piece with boxRight
  // 8 and offset 4 lands at 120, so it ends 4 short of the right edge at 132.
  if (fixedX && !following && t.flip == 1) x = 2 * t.halfWidth - b[frame::boxRight] - a[xdef::x] + t.x;
  Axis ay{t.y,         t.halfHeight, b[frame::offsetY], b[frame::halfHeight], a[xdef::ySpread],
          t.boxHeight, t.boxTop};
  float y = placeAxis(a[xdef::y], ay, following);
  int z = (!following && a[xdef::z] == kZeroDepth) ? 0 : static_cast<int>(a[xdef::z] + t.z);
  return {static_cast<int>(x), static_cast<int>(y), z};
}

void queueRow(int slot, int row, const int32_t* a, Point p) {
  int e = levels::firstFreeTimedEvent();
  // With no free event the delayed row is dropped.
  if (e < 0) return;
  levels::TimedEvent& event = levels::timedEvents[e];
  event.countdown = a[xdef::delay];
  event.value = row + kExplosionEventBase;
  // A following row stores the slot instead of a point, so no position is kept for it; other rows
  // keep the point worked out now.
  if (a[xdef::follow] == 1) {
    event.marker = slot;
    return;
  }
  event.x = p.x;
  event.y = p.y;
  event.z = p.z;
  event.marker = levels::kAtPointMarker;
}

struct Piece {
  int x, y, z;
  float vx, vy, vz, spin;
};

Piece drawPiece(int x, int y, int z, const int32_t* a, int factor, int spread) {
  Piece p{};
  // The horizontal spread only ever adds, which is why placeAxis first takes off half of it when
  // centring.
  p.x = x + (a[xdef::xSpread] != 0 ? draw() % a[xdef::xSpread] : 0);
  p.y = y + signedSpread(a[xdef::ySpread]);
  p.z = z + signedSpread(a[xdef::zSpread]);
  p.vx = a[xdef::vx] * 0.1f;
  p.vy = a[xdef::vy] * 0.1f;
  p.vz = a[xdef::vz] * 0.1f;
  p.spin = a[xdef::spin] * 0.1f;
  if (spread != 0) {
    // With a factor of 8 and a spread of 2 this shifts each speed by -2 to 1.5 in steps of 0.5.
    p.vx = p.vx - spread + (draw() % factor) * 0.5f;
    p.vy = p.vy - spread + (draw() % factor) * 0.5f;
  }
  p.vx += signedSpread(a[xdef::vxSpread]) * 0.1f;
  // Ten times the range at a tenth of the step: a spread of 3 gives 0 to 0.29, where the x speed
  // would get 0, 0.1 or 0.2.
  p.vy += signedSpread(10 * a[xdef::vySpread]) * 0.01f;
  p.vz += signedSpread(a[xdef::vzSpread]) * 0.1f;
  p.spin += signedSpread(10 * a[xdef::spinSpread]) * 0.01f;
  return p;
}

// Thinning by skill; true when the piece survives.
bool survivesThinning() {
  // The count runs on across pieces and explosions, so even single pieces are thinned: skill 0
  // keeps one in 16, skill 4 drops one in 3.
  ++fireControl.thinningCount;
  switch (currentSkill()) {
    case 0:
      return fireControl.thinningCount % 16 == 0;
    case 1:
      return fireControl.thinningCount % 12 == 0;
    case 2:
      return fireControl.thinningCount % 8 == 0;
    case 3:
      return fireControl.thinningCount % 4 == 0;
    case 4:
      return fireControl.thinningCount % 3 != 0;
    default:
      return true;
  }
}

void speedUpByMode(Thing& t) {
  float f = 1.0f;
  if (currentMode() == GameMode::maniac) f = 1.3f;
  if (currentMode() == GameMode::death) {
    // Takes the mean of the two scaled speeds. Speeds of 1 and 1 give 1.55, so the factor is 1.4;
    // 0.5 and 0.5 give 0.775, so the slower piece gets the full 1.55.
    f = (std::fabs(1.55f * t.vy) + std::fabs(1.55f * t.vx)) * 0.5f >= 1.4f ? 1.4f : 1.55f;
  }
  if (f == 1.0f) return;
  t.vx *= f;
  t.vy *= f;
  t.vz *= f;
}

void settlePickup(int slot, int index) {
  Thing& t = things[slot];
  const int32_t* row = resources::tables.playerParameters[pdef::shotTypesRow];
  const GameMode mode = currentMode();
  // Chain has no pickups lying about: the piece just spawned is freed again.
  if (mode == GameMode::chain) {
    t.state = ThingState::free;
    return;
  }
  if (mode == GameMode::death) {
    // In Death the pickup takes effect at once, without the ship touching it.
    collectPickup(slot, pickupKindOf(t.def[tdef::pickupKind]));
    things[slot].state = ThingState::free;
    return;
  }
  t.z = 0.0f;
  t.vx = 0.0f;
  // Each further pickup of the same burst starts 0.1 faster, so they do not fall as one.
  t.vy = 0.1f * index;
  t.ay = row[pdef::pickupFall] * 0.01f;
  t.maxSpeed = row[pdef::pickupMaxSpeed] * 0.1f;
  t.rotateVelocity = 1;
  t.triggerMove = row[pdef::pickupTriggerMove];
  int size = row[pdef::pickupTriggerSize];
  t.triggerSize = (mode == GameMode::massacre || mode == GameMode::absorb) ? 2 * size : size;
}

// Steps 9 to 16 for one spawned piece.
void finishPiece(int slot, const int32_t* a, const Piece& p, int parent, int& pickups) {
  Thing& t = things[slot];
  t.ay = a[xdef::ay] * 0.001f;
  if (a[xdef::inheritMotion] == kAddScrollSpeed) t.vy += levels::scroll.speed;
  if (a[xdef::inheritMotion] == kAddParentVelocity && parent != kNoParent) {
    const Thing& q = things[parent];
    // The parent's velocity is turned by its angle first, so the piece inherits the direction the
    // parent really moves in.
    rotateVector(q.vx, q.vy, q.angle);
    t.vx += rotationResult.x;
    t.vy += rotationResult.y;
    t.vz += q.vz;
  }
  t.angle = a[xdef::angle] == kRandomAngle ? static_cast<float>(draw() % kFullTurn) : a[xdef::angle];
  t.spin = p.spin;
  // From here several columns have two uses, chosen by sign: a movement pattern or a mirror, rings
  // or a screen shake, frame time or thinning, hit points or a sound, a life timer or a group.
  // Zero leaves the piece as spawned.
  int move = a[xdef::moveOrMirror];
  if (move > 0) setMovePattern(slot, move);
  if (move < 0) things[slot].flip = 1;
  int ring = a[xdef::circleOrShake];
  if (ring > 0) attachCircles(ring, slot);
  if (ring < 0) levels::screenShake.amplitude = static_cast<float>(-ring);
  Thing& u = things[slot];
  int frames = a[xdef::frameSpread];
  // A frame held for ever must keep its special value, so no spread is added to it.
  if (frames > 0 && u.frameDuration != kForever) u.frameDuration += draw() % frames;
  if (frames < 0) {
    if (!survivesThinning()) u.state = ThingState::free;
    speedUpByMode(u);
  }
  int hp = a[xdef::hpOrSound];
  if (hp > 0) u.hp = static_cast<float>(hp);
  if (hp < 0) audio::playSound(-hp, kCentrePan);
  int life = a[xdef::lifeOrGroup];
  if (life > 0) u.lifeTimer = life;
  if (life < 0) u.group = -life;
  if (isPickupType(u.type)) settlePickup(slot, pickups++);
}

// Steps 3 to 16 of one row at a point.
void spawnPieces(int x, int y, int z, const int32_t* a, int parent) {
  if (a[xdef::shrapnelRow] != 0) burstShrapnel(x, y, z, a[xdef::shrapnelRow], kNoParent);
  int factor = shrapnelFactor;
  int last = a[xdef::pieces];
  int spread = 0;
  if (a[xdef::shrapnelBonus] == 1 && factor > 0) {
    // With 2 pieces and a factor of 8, last is 18 and spread is 2. A negative result becomes 0, so
    // one piece still appears.
    last = a[xdef::pieces] + 2 * factor;
    if (last < 0) last = 0;
    spread = factor / 4;
  }
  int type = a[xdef::type];
  int frame = a[xdef::frame] != 0 ? a[xdef::frame] : defaultFrameOf(type);
  int previous = 0;
  int pickups = 0;
  // The end is included: a pieces column of 0 spawns one thing, 2 spawns three, and a negative one
  // without the bonus spawns none.
  for (int k = 0; k <= last; ++k) {
    Piece p = drawPiece(x, y, z, a, factor, spread);
    if (a[xdef::turnStep] != 0) {
      // Fans the pieces out: a step of 64 turns them by 0, 64, 128 and 192, a quarter of the
      // 256-unit circle each time.
      rotateVector(p.vx, p.vy, static_cast<float>(a[xdef::turnStep] * k));
      p.vx = rotationResult.x;
      p.vy = rotationResult.y;
    }
    int slot = findFreeSlotFrom(previous);
    if (slot == kNoSlot) continue;
    // The next search starts from this slot instead of from the beginning of the table.
    previous = slot;
    spawnThing(slot, p.x, p.y, p.z, p.vx, p.vy, p.vz, 0, type, ThingState::normal, frame, 1);
    finishPiece(slot, a, p, parent, pickups);
  }
}

}  // namespace

void startExplosion(int slot, int row) {
  if (!validSlot(slot) || nesting >= kMaxExplosionNesting) return;
  ++nesting;
  for (int chained = 0; chained < kMaxChainedRows && validRow(row); ++chained) {
    const int32_t* a = resources::tables.explosions[row];
    Point p = placeOn(things[slot], a, false);
    if (a[xdef::delay] == 0) {
      spawnExplosion(p.x, p.y, p.z, row, slot);
    } else {
      queueRow(slot, row, a, p);
    }
    // Read from the row named in the chain, even if spawnExplosion switched to its alternative.
    row = resources::tables.explosions[row][xdef::next];
  }
  --nesting;
}

// Spawns at once and ignores the row's delay and next columns, unlike startExplosion.
void explodeOnThing(int slot, int row) {
  if (!validSlot(slot) || !isLive(slot) || !validRow(row)) return;
  Point p = placeOn(things[slot], resources::tables.explosions[row], true);
  spawnExplosion(p.x, p.y, p.z, row, slot);
}

void spawnExplosion(int x, int y, int z, int row, int parent) {
  if (!validRow(row) || nesting >= kMaxExplosionNesting) return;
  int alternative = resources::tables.explosions[row][xdef::alternative];
  // An odd draw switches to the alternative. The row is checked again afterwards, so an
  // alternative outside the table spawns nothing.
  if (alternative != 0 && draw() % 2 != 0) row = alternative;
  if (!validRow(row)) return;
  ++nesting;
  spawnPieces(x, y, z, resources::tables.explosions[row], parent);
  --nesting;
}

}  // namespace things
