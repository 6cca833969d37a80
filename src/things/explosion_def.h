// Columns of the explosion table (data/exp.def), shared with the content builder.
#pragma once

namespace xdef {
constexpr int x = 0;  // 888 centred, 999 random point of the hit box
constexpr int y = 1;
constexpr int z = 2;  // 888 = 0
constexpr int xSpread = 3;
constexpr int ySpread = 4;
constexpr int zSpread = 5;
constexpr int vx = 6;
constexpr int vy = 7;
constexpr int vz = 8;
constexpr int vxSpread = 9;
constexpr int vySpread = 10;
constexpr int vzSpread = 11;
constexpr int angle = 12;
constexpr int spin = 13;
constexpr int spinSpread = 14;
constexpr int type = 15;
constexpr int pieces = 16;
constexpr int delay = 17;
constexpr int frameSpread = 18;
constexpr int inheritMotion = 19;
constexpr int follow = 20;
constexpr int next = 21;
constexpr int shrapnelRow = 22;
constexpr int alternative = 23;
constexpr int shrapnelBonus = 24;
constexpr int frame = 25;
constexpr int moveOrMirror = 26;
constexpr int circleOrShake = 27;
constexpr int turnStep = 28;
constexpr int ay = 29;
constexpr int hpOrSound = 30;
constexpr int lifeOrGroup = 31;
}  // namespace xdef
