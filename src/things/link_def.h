// Columns of the link table (data/link.def), shared with the content builder.
#pragma once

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

// Link modes whose children survive their leader, and the unlinked marker.
namespace linkMode {
constexpr int unlinked = -1;
constexpr int copySurvives = 1;
constexpr int rigidSurvives = 10;
}  // namespace linkMode
