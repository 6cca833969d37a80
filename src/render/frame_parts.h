// The pieces of the game frame shared by its files: the perspective projection and each kind of drawing.
#pragma once

namespace render {

// Screen geometry of the projection: the field's centre and the depth of the eye.
constexpr float kProjectionCentreX = 140.0f;
constexpr float kProjectionCentreY = 150.0f;
constexpr float kEyeDepth = 256.0f;
constexpr float kRotationRadiansPerStep = 0.02454369f;  // 2 pi / 256

// Mirror codes in a thing's angle.
constexpr float kMirrorLeftRight = 900.0f;
constexpr float kMirrorTopBottom = 901.0f;
constexpr float kMirrorBoth = 902.0f;

// Banners show while the level banner countdown is at or above this.
constexpr int kBannerShownFrom = -259;

struct ScreenPoint {
  int x, y;
};

// Truncates toward zero; values beyond the drawable range (and NaN) come out
// far outside the field, so whatever uses them is clipped or skipped.
int truncated(float value);

// 256 / (256 - z): how much a size grows at depth z.
float depthScale(float z);
// A world point at depth z on the play-field: the view offset is taken off x,
// then both coordinates move away from the field's centre by the depth scale.
ScreenPoint project(float x, float y, float z);

// True for an angle that turns drawings: nonzero and not a mirror code.
bool turnsDrawings(float angle);
// Rotates (x, y) by angle 256ths of a turn about the origin.
void rotateOffset(float x, float y, float angle, float* rx, float* ry);

// The kinds of entry of the draw-order list.
void drawThing(int slot);
void drawShip();
// The level-start banner flickers the two engine flames (ship rings 1 and 3).
void toggleEngineFlameJitter();
void drawParticleGroup(int group);
void drawLayer(int layer);
void drawLayerShadows(int layer);

// The overlays above the world, in the order the frame draws them.
void drawBossGauge();
void drawContinuePrompt();
void drawBanners();
void drawGameOver();
void drawPause();
void drawDebugTexts();
void drawMouseMarker();

}  // namespace render
