// Columns and codes of the movement table (data/move.def), shared with the content builder.
#pragma once

#include <cstdint>

namespace mdef {
constexpr int linkRow = 0;
constexpr int delay = 1;
constexpr int next = 2;
constexpr int vx = 3;  // go-to and wait modes: the target point
constexpr int vy = 4;
constexpr int vz = 5;
constexpr int heading = 6;
constexpr int spin = 7;  // with an aiming heading: the turning step
constexpr int vxSpread = 8;
constexpr int vySpread = 9;
constexpr int vzAlternation = 10;
constexpr int ax = 11;
constexpr int ay = 12;
constexpr int az = 13;
constexpr int spinAccel = 14;
constexpr int fineUnits = 15;
constexpr int offsetX = 16;
constexpr int offsetY = 17;
constexpr int offsetZ = 18;
constexpr int maxSpeed = 19;
constexpr int circleRow = 20;
constexpr int rotateVelocity = 21;
constexpr int anchorGroup = 22;
constexpr int shrapnelRow = 23;
constexpr int explosionRow = 24;
constexpr int keepTimer = 25;
constexpr int fire = 26;
constexpr int gotoSpeed = 27;
constexpr int waitRowOrScroll = 28;
constexpr int mode = 29;
constexpr int steeringTarget = 30;
constexpr int trigger = 31;
}  // namespace mdef

// Codes a numeric column of the movement table may hold instead of a number (a velocity, a delay, a heading,
// a target, a sound). Several are ranges (aim codes 700..705, 800..803) and one number means different
// things in different columns, so they stay numbers compared with the cell.
namespace mcode {
constexpr int keep = 702;
constexpr int reverse = 703;
constexpr int nextRow = 888;
constexpr int delayLong = 999;        // 64000 ticks
constexpr int delayAlternateA = 888;  // 160 and 224
constexpr int delayAlternateB = 889;  // 96 and 128
constexpr int gotoMode = 998;
constexpr int waitMode = 999;
constexpr int gotoY = 887;  // y + 32
constexpr int keepZ = 999;
constexpr int headingCounter = 888;
constexpr int headingNegate = 889;
constexpr int headingCounterLow = 890;
constexpr int headingCounterHigh = 891;
constexpr int aimFirst = 700;
constexpr int aimTurnAway = 701;
constexpr int aimSnap = 703;
constexpr int aimWrapAbove = 704;
constexpr int aimWrapAll = 705;
constexpr int aimAnchor = 800;
constexpr int aimLeader = 801;
constexpr int aimLeaderAway = 802;
constexpr int aimAnchorSnap = 803;
constexpr int targetShip = 2;
constexpr int targetCentre = 3;
// Column 31 below this (and not 0): fire the patterns of a group (stop those of -group); from here on an
// action (things::TriggerAction).
constexpr int triggerGroupLimit = 900;
}  // namespace mcode

namespace things {

// What a movement step's trigger column (31) does from 900 up.
enum class TriggerAction : int32_t {
  limitLife = 992,
  dodgeShip = 993,
  killInPlane = 994,
  headingOnly = 995,  // the step ends after its heading: no effects, firing, targets or trigger
  terrainOn = 996,
  terrainOff = 997,
  kill = 998,
  stopFiring = 999,
  unlisted,  // any other number from 900 up (a damaged table): does nothing
};

// The action a column's number names: unlisted for a number no action has.
TriggerAction triggerActionOf(int32_t column);

}  // namespace things
