// Off-screen rules: removal beyond margins, bouncing off the sides, wrapping round the field.
#include "things/offscreen.h"

#include <algorithm>

#include "things/lifecycle.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace things {

namespace {

constexpr int kNeverRemoved = 6;
constexpr double kNarrowDepthLimit = 416.0 / 3.0;

bool outsideDepth(const Thing& t) { return t.z < -kDepthLimit || t.z > kDepthLimit; }

// Rules 0, 1 and 5: beyond `margin` times the thing's size outside the field, or too deep.
bool beyondMargins(const Thing& t, int margin, int g) {
  int w = margin * 2 * t.halfWidth;
  int h = margin * 2 * t.halfHeight;
  return t.x < g - w || t.x > w + kFieldWidth - g || t.y < g - h || t.y > h + kFieldHeight - g ||
         outsideDepth(t);
}

bool beyondNarrowMargins(const Thing& t, int g) {
  double w = 1.5 * 2 * t.halfWidth;
  double h = 1.5 * 2 * t.halfHeight;
  return t.x < g - w || t.x > w + kFieldWidth - g || t.y < g - h || t.y > h + kFieldHeight - g ||
         t.z < -kNarrowDepthLimit || t.z > kNarrowDepthLimit;
}

// Rules 8 and 9 turn the thing back at the side walls.
void bounce(Thing& t) {
  if (t.x < 0 || t.x > kFieldWidth - (2 * t.halfWidth) / 2) t.vx = -t.vx;
}

// Rule 10 wraps the thing round the field; true when it left over the top.
bool wrap(Thing& t) {
  if (t.x < -t.halfWidth) {
    t.x = kWrapRightX;
  } else if (t.x > kFieldWidth) {
    t.x = static_cast<float>(-t.halfWidth);
  }
  if (t.y < -t.halfHeight) return true;
  if (t.y > kFieldHeight) t.y = static_cast<float>(-t.halfHeight);
  return false;
}

bool removedByRule(Thing& t, int rule) {
  int g = std::min(static_cast<int>(t.z), 0);
  int h = 2 * t.halfHeight;
  switch (rule) {
    case 0:
      return beyondMargins(t, 2, g);
    case 1:
      return beyondMargins(t, 64, g);
    case 2:
      return t.y > 6 * h + kFieldHeight - g || outsideDepth(t);
    case 3:
      return t.y < -g - 6 * h || outsideDepth(t);
    case 4:
      return t.y > 12 * h + kFieldHeight - g || outsideDepth(t);
    case 5:
      return beyondMargins(t, 6, g);
    case 7:
      return beyondNarrowMargins(t, g);
    case 8:
      bounce(t);
      return t.y < 0 || t.y > kFieldHeight - h / 2;
    case 9:
      bounce(t);
      return false;
    case 10:
      return wrap(t);
    default:
      return false;
  }
}

bool whollyOffField(const Thing& t) {
  return t.x < -2 * t.halfWidth || t.x > kFieldWidth || t.y < -2 * t.halfHeight || t.y > kFieldHeight;
}

}  // namespace

void offScreenTest(int slot) {
  Thing& t = things[slot];
  int rule = t.def[tdef::offscreenRule];
  if (removedByRule(t, rule)) {
    removeThing(slot);
    return;
  }
  if (rule != kNeverRemoved && t.def[tdef::projectile] == 1 && whollyOffField(t)) removeThing(slot);
}

}  // namespace things
