// Columns and codes of the ring table (data/circle.def), shared with the content builder.
#pragma once

#include <cstdint>

namespace cdef {
constexpr int x = 0;  // 888 = the owner's halfWidth
constexpr int y = 1;  // 888 = the owner's halfHeight
constexpr int outline = 2;
constexpr int fill = 3;
constexpr int radius = 4;    // sixths of a pixel
constexpr int lifetime = 5;  // 888 = endless
constexpr int jitter = 6;
constexpr int inFront = 7;
constexpr int growth = 8;  // tenths of a sixth per tick, truncated
constexpr int nextRow = 9;
constexpr int kind = 10;  // 0 circle, 1 line
constexpr int lineAngle = 11;
constexpr int lineTurn = 12;  // tenths of a 256th per tick
constexpr int lineTranslucent = 13;

// What columns 2 to 4 hold for a line.
namespace line {
constexpr int endX = 2;
constexpr int endY = 3;
constexpr int colour = 4;
}  // namespace line
}  // namespace cdef

// Codes a numeric column of the ring table may hold instead of a number (an offset, a lifetime).
namespace ccode {
constexpr int ownerHalf = 888;
constexpr int endless = 888;
}  // namespace ccode

namespace things {

// What a ring record draws: the kind column (10), which Circle::kind keeps as read.
enum class RingKind : int32_t {
  circle = 0,
  line = 1,
  unlisted,  // any other number (a damaged table): takes neither shape's columns and is drawn as neither
};

// The kind a column's number names: unlisted for a number no kind has.
RingKind ringKindOf(int32_t column);

}  // namespace things
