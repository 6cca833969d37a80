// Columns and codes of the bullet-pattern table (data/shot.def), shared with the content builder.
#pragma once

namespace shotdef {
constexpr int bulletType = 0;  // 0 = the row spawns no bullets
constexpr int volleyDelay = 1;
constexpr int nextRow = 2;  // 888 = this row + 1
constexpr int aimX = 3;     // aim point, or velocity in tenths in direct mode
constexpr int aimY = 4;
constexpr int aimZ = 5;
constexpr int offsetX = 6;  // alternating aim offsets (three-step cycles)
constexpr int offsetY = 7;
constexpr int groupTrigger = 8;
constexpr int travelTime = 9;  // hundredths of a tick per pixel; 0 = ThingDef column 14
constexpr int speedAlternation = 10;
constexpr int muzzleX = 11;  // 888 = the thing's centre
constexpr int muzzleY = 12;
constexpr int directMode = 13;
constexpr int baseTurn = 14;
constexpr int ring = 15;  // negative: the ring is placed at the muzzle
constexpr int repeats = 16;
constexpr int travelTimePerBullet = 17;
constexpr int turnPerBullet = 18;
constexpr int extraBullets = 19;  // bullets - 1
constexpr int bulletHeading = 20;
constexpr int muzzleTurning = 21;  // negative n: each bullet fires row n
constexpr int bulletSpin = 22;
constexpr int bulletFrame = 23;    // negative n: bullets on frame n
constexpr int reloadOrSound = 24;  // positive: reload delay; negative: sound
constexpr int movement = 25;       // positive: on each bullet; negative: on the firing thing
constexpr int bulletLife = 26;     // negative: life; otherwise rotateVelocity
constexpr int queuedPattern = 27;
constexpr int turnStep = 28;
constexpr int travelTimeStep = 29;
constexpr int sideEffect = 30;       // positive: shrapnel row; negative: link row
constexpr int soundOrModifier = 31;  // sound, hit points, turn codes, clone modifiers
}  // namespace shotdef

// Codes a numeric column of the bullet-pattern table may hold instead of a number (a muzzle offset, an aim
// point, a heading, a turn, a sound). Several are thresholds or ranges (900 and up, 700 and up) and one
// number means different things in different columns, so they stay numbers compared with the cell.
namespace shotcode {
constexpr int nextRow = 888;
constexpr int centre = 888;  // muzzle columns
constexpr int highestPointX = 400;
constexpr int highestPointY = 500;
constexpr int directScrollSpeed = 999;  // direct-mode y velocity
// Aim codes of columns 3 and 4.
constexpr int atShip = 700;
constexpr int atShipLessOffset = 701;
constexpr int atThing = 702;
constexpr int aheadOfShip = 703;
constexpr int atShipToo = 704;
constexpr int atGroup15 = 715;
constexpr int startAtThingZ = 966;  // column 5
// Column 17 above this: tenths per index.
constexpr int tenthsPerBullet = 900;
// Heading codes (column 20).
constexpr int headingCounter = 888;
constexpr int headingThing = 889;
constexpr int headingThingLeft = 890;
constexpr int headingThingRight = 891;
constexpr int headingShip = 700;
constexpr int headingGroup = 892;
constexpr int headingVelocity = 998;
constexpr int headingAimPoint = 999;
constexpr int rotatedClones = 700;  // column 20 from here on also turns clone headings
// Column 21.
constexpr int turnWithThing = 2;
// Column 22.
constexpr int alternateSpin = 888;
// Turn accumulator codes (column 28).
constexpr int turnAddTen = 888;
constexpr int turnNegate = 999;
constexpr int turnCancel = -999;
constexpr int turnNone = -997;
constexpr int turnReversed = -998;
constexpr int turnOnePerBullet = -996;
constexpr int turnMinusTwoPerBullet = -995;
constexpr int turnMinusThreePerBullet = -994;
// Column 31.
constexpr int highestSound = 127;
constexpr int turnPlus2R = 889;
constexpr int turnPlus4R = 890;
constexpr int turnPlus8R = 891;
constexpr int turnMinus4R = 892;
constexpr int turnMinus2R = 893;
constexpr int turnMinus16R = 894;
constexpr int firstModifier = 900;
}  // namespace shotcode
