// Columns of the link table (data/link.def), shared with the content builder.
#pragma once

#include <cstdint>

namespace ldef {
constexpr int offsetX = 0;
constexpr int offsetY = 1;
constexpr int offsetZ = 2;
constexpr int vx = 3;
constexpr int vy = 4;
constexpr int placement = 5;
constexpr int extraVx = 6;
constexpr int extraVy = 7;
constexpr int condition = 8;
constexpr int heading = 9;
constexpr int spin = 10;
constexpr int frame = 11;
constexpr int type = 12;
constexpr int flip = 13;
constexpr int hp = 14;
constexpr int moveRow = 15;
constexpr int deathScript = 16;
constexpr int headDiesToo = 17;
constexpr int links = 18;
constexpr int basePattern = 19;
constexpr int reloadDelay = 20;
constexpr int fireDelay = 21;
constexpr int next = 22;
constexpr int orientation = 23;
constexpr int spreadX = 24;
constexpr int spreadY = 25;
constexpr int spreadZ = 26;
constexpr int longerFrames = 27;
constexpr int mode = 28;
constexpr int group = 29;
constexpr int stepY = 30;
constexpr int stepZ = 31;
}  // namespace ldef

// Codes a numeric column of the link table may hold instead of a number (an offset, a heading, a delay, a
// spread); several columns give one number different meanings, so these stay numbers compared with the cell.
namespace lcode {
constexpr int headHalf = 888;      // columns 0 and 1: the head's half size minus K
constexpr int headDepth = 888;     // column 2: the head's z as the offset
constexpr int zeroDepth = 999;     // column 2: the link's z is 0
constexpr int angleCounter = 888;  // column 9
constexpr int headAngle = 889;
constexpr int mirrorToggle = 890;
constexpr int mirroredAngle = 900;
constexpr int angleCounterStep = 16;
constexpr int angleCounterLimit = 256;
constexpr int longFireDelay = 999;   // column 21: 64000 ticks
constexpr int shortFireDelay = 998;  // column 21: 36 ticks
constexpr int shortFireTicks = 36;
constexpr int nextRow = 888;  // column 22
constexpr int headBox = 888;  // columns 24..26: spread over the head's box or depth
constexpr int neverLed = 2;   // ThingDef column 11 of a link type that is given no leader
}  // namespace lcode

namespace things {

// How the offsets of a link are laid around its head: column 5.
enum class LinkPlacement : int32_t {
  asGiven = 0,
  turnedWithHead = 1,
  mirroredThroughHead = 2,  // when the head is turned at all
  unlisted,                 // any other number (a damaged table): as given
};
LinkPlacement linkPlacementOf(int32_t column);

// When a row's links come at all: column 8.
enum class LinkCondition : int32_t {
  always = 0,
  whileHeadAlive = 1,
  whileShipReady = 2,
  unlisted,  // any other number (a damaged table): always
};
LinkCondition linkConditionOf(int32_t column);

// What a link takes from its leader (or the link before it) every tick: column 23.
enum class LinkOrientation : int32_t {
  own = 0,
  leaderAngle = 1,
  previousAngle = 2,
  leaderDepth = 3,
  leaderAngleAndDepth = 4,
  turnVelocity = 888,        // nothing every tick; sets rotateVelocity at spawn
  leaderAngleTurning = 889,  // the leader's angle, and rotateVelocity at spawn
  unlisted,                  // any other number (a damaged table): as own
};
LinkOrientation linkOrientationOf(int32_t column);

// How a link follows its leader: the mode column (28) of its row, which Thing::linkMode keeps as read.
enum class LinkMode : int32_t {
  unlinked = -1,  // the unlinked marker: such a thing does not die with its leader
  copy = 0,       // takes the leader's motion
  copySurvives = 1,
  displacement = 2,
  rope = 4,
  snake = 5,
  curve = 6,
  chase = 7,
  curveToo = 8,
  rigid = 9,
  rigidSurvives = 10,
  glued = 999,  // sits on the ship
  unlisted,     // any other number (a damaged table): follows in no way
};

// The mode a column's number names: unlisted for a number no mode has.
LinkMode linkModeOf(int32_t column);

}  // namespace things
