// Columns of the shrapnel table (data/shrap.def), shared with the content builder.
#pragma once

namespace sdef {
// Names the cells of a shrapnel row by position, so that the code and the content builder agree on
// the layout; the values are column indexes, not settings.
constexpr int xRange = 0;
constexpr int xBase = 1;
constexpr int yRange = 2;
constexpr int yBase = 3;
constexpr int zRange = 4;
constexpr int zBase = 5;
constexpr int gravity = 6;
constexpr int firstColour = 7;  // four colours, 7..10
constexpr int shapeRange = 11;
constexpr int lifeRange = 12;
constexpr int lifeBase = 13;
constexpr int addScrollSpeed = 14;
constexpr int addOwnerVelocity = 15;
constexpr int count = 16;
constexpr int cyclePeriod = 17;
constexpr int sparkle = 18;
constexpr int next = 19;
constexpr int direction = 20;
constexpr int drawGroup = 21;
constexpr int cornerX = 22;
constexpr int cornerY = 23;
constexpr int glowRange = 24;
constexpr int glowColour = 25;
constexpr int glowBase = 26;
// Columns 27 to 30 have no name here, so this index does not follow on from glowBase.
constexpr int remap = 31;
}  // namespace sdef
