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

// Codes of the link table's columns.
namespace lcode {
constexpr int headHalf = 888;      // columns 0 and 1: the head's half size minus K
constexpr int headDepth = 888;     // column 2: the head's z as the offset
constexpr int zeroDepth = 999;     // column 2: the link's z is 0
constexpr int turnedWithHead = 1;  // column 5
constexpr int mirroredThroughHead = 2;
constexpr int whileHeadAlive = 1;  // column 8
constexpr int whileShipReady = 2;
constexpr int angleCounter = 888;  // column 9
constexpr int headAngle = 889;
constexpr int mirrorToggle = 890;
constexpr int mirroredAngle = 900;
constexpr int angleCounterStep = 16;
constexpr int angleCounterLimit = 256;
constexpr int longFireDelay = 999;   // column 21: 64000 ticks
constexpr int shortFireDelay = 998;  // column 21: 36 ticks
constexpr int shortFireTicks = 36;
constexpr int nextRow = 888;    // column 22
constexpr int leaderAngle = 1;  // column 23, every tick
constexpr int previousAngle = 2;
constexpr int leaderDepth = 3;
constexpr int leaderAngleAndDepth = 4;
constexpr int turnVelocity = 888;  // also sets rotateVelocity at spawn
constexpr int leaderAngleTurning = 889;
constexpr int headBox = 888;  // columns 24..26: spread over the head's box or depth
constexpr int neverLed = 2;   // ThingDef column 11 of a link type that is given no leader
}  // namespace lcode

namespace things {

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
inline LinkMode linkModeOf(int32_t column) {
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

}  // namespace things
