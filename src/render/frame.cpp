// The game frame's order of drawing and the perspective projection every part of it uses.
#include "render/frame.h"

#include <allegro.h>

#include <cmath>

#include "levels/layers.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/frame_inputs.h"
#include "render/frame_parts.h"
#include "render/hud.h"
#include "shell/trig.h"
#include "things/draw_order.h"
#include "things/particles.h"
#include "things/thing.h"

namespace render {

namespace {

constexpr float kTruncationLimit = 16777216.0f;  // 2^24: far outside anything drawable

// Draw-list ids share one number space: things come first, and the ship, particle groups and
// layers sit at their own bases. Subtracting the base gives the group or layer index. An id
// outside every range draws nothing.
void drawEntry(int id) {
  if (id >= 0 && id < things::kMaxThings) {
    drawThing(id);
  } else if (id == things::kShipDrawId) {
    drawShip();
  } else if (id >= things::kParticleGroupDrawId &&
             id < things::kParticleGroupDrawId + things::kParticleGroups) {
    drawParticleGroup(id - things::kParticleGroupDrawId);
  } else if (id >= things::kLayerDrawId && id < things::kLayerDrawId + levels::kMaxLayers) {
    const int k = id - things::kLayerDrawId;
    if (levels::layers[k].active == levels::kInactiveLayer) return;
    drawLayer(k);
    // A layer left out of the things' layer test casts no shadows either.
    if (levels::layers[k].thingTestFlag != 1) drawLayerShadows(k);
  }
}

}  // namespace

// Converting a float that does not fit an int is undefined, so large values are clamped to 2^24
// either way. The negated test also catches NaN, which comes out as -2^24.
int truncated(float value) {
  if (!(value > -kTruncationLimit && value < kTruncationLimit))
    return value > 0.0f ? static_cast<int>(kTruncationLimit) : -static_cast<int>(kTruncationLimit);
  return static_cast<int>(value);
}

// 1 at z = 0 and growing towards the eye: at z = kEyeDepth / 2 it is 2.
float depthScale(float z) { return kEyeDepth / (kEyeDepth - z); }

// Scales the distance from the projection centre by the factor depthScale gives, so a point on the
// centre stays put at any depth. The view offset shifts x only. At z = kEyeDepth the division has
// no finite result, which truncated turns into a bounded coordinate.
ScreenPoint project(float x, float y, float z) {
  const float sx =
      (x - static_cast<float>(inputs::viewOffset()) - kProjectionCentreX) * kEyeDepth / (kEyeDepth - z) +
      kProjectionCentreX;
  const float sy = (y - kProjectionCentreY) * kEyeDepth / (kEyeDepth - z) + kProjectionCentreY;
  return {truncated(sx), truncated(sy)};
}

// The mirror constants are markers stored in the angle, matched exactly; they ask for a flip, not
// a rotation.
bool turnsDrawings(float angle) {
  return angle != 0.0f && angle != kMirrorLeftRight && angle != kMirrorTopBottom && angle != kMirrorBoth;
}

void rotateOffset(float x, float y, float angle, float* rx, float* ry) {
  const double radians = static_cast<double>(angle) * kRotationRadiansPerStep;
  const double c = shell::cosDouble(radians);
  const double s = shell::sinDouble(radians);
  *rx = static_cast<float>(c * x - s * y);
  *ry = static_cast<float>(c * y + s * x);
}

void drawGameFrame() {
  COLOR_MAP* saved = color_map;
  // Whatever no layer covers shows the fill colour, not the previous frame.
  clear_to_color(bitmaps.playField, colour::fill);
  // Later entries paint over earlier ones, and the overlays below go over the whole list.
  for (int i = 0; i < things::drawList.count; ++i) drawEntry(things::drawList.entries[i].id);
  drawBossGauge();
  drawContinuePrompt();
  drawBanners();
  drawGameOver();
  drawPause();
  drawDebugTexts();
  drawMouseMarker();
  drawHud();
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
  color_map = saved;
  refreshPaletteIfDue();
}

}  // namespace render
