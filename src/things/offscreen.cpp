// Off-screen rules: removal beyond margins, bouncing off the sides, wrapping round the field.
#include "things/offscreen.h"

#include <algorithm>

#include "things/lifecycle.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace things {

namespace {

// About 138.67, two thirds of kDepthLimit, so the narrow rule drops a thing at a smaller depth
// than the other depth tests do.
constexpr double kNarrowDepthLimit = 416.0 / 3.0;

bool outsideDepth(const Thing& t) { return t.z < -kDepthLimit || t.z > kDepthLimit; }

// Rules 0, 1 and 5: beyond `margin` times the thing's size outside the field, or too deep.
bool beyondMargins(const Thing& t, int margin, int g) {
  // g is zero or negative, so a thing with negative z gets a field widened by that many pixels on
  // every side. With halfWidth 16, margin 2 and z -50, w is 64 and x may run from -114 to 514.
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
  // Only the sign of vx changes, not the position. The right wall is reached at 400 less half the
  // width, so at x 384 for a halfWidth of 16.
  if (t.x < 0 || t.x > kFieldWidth - (2 * t.halfWidth) / 2) t.vx = -t.vx;
}

// Rule 10 wraps the thing round the field; true when it left over the top.
bool wrap(Thing& t) {
  // Both landing points lie inside the limits tested here, so a thing just moved is not sent
  // straight back on the next call.
  if (t.x < -t.halfWidth) {
    t.x = kWrapRightX;
  } else if (t.x > kFieldWidth) {
    t.x = static_cast<float>(-t.halfWidth);
  }
  if (t.y < -t.halfHeight) return true;
  // The new y equals the top limit but is not below it, so a thing that re-enters from the bottom
  // is not taken for one leaving over the top.
  if (t.y > kFieldHeight) t.y = static_cast<float>(-t.halfHeight);
  return false;
}

bool removedByRule(Thing& t, OffscreenRule rule) {
  // Depth widens the field only for negative z; a positive z gives 0 and leaves the plain limits.
  int g = std::min(static_cast<int>(t.z), 0);
  int h = 2 * t.halfHeight;
  switch (rule) {
    case OffscreenRule::twoSizesOut:
      return beyondMargins(t, 2, g);
    case OffscreenRule::farOut:
      return beyondMargins(t, 64, g);
    case OffscreenRule::belowField:
      return t.y > 6 * h + kFieldHeight - g || outsideDepth(t);
    case OffscreenRule::aboveField:
      return t.y < -g - 6 * h || outsideDepth(t);
    case OffscreenRule::farBelowField:
      return t.y > 12 * h + kFieldHeight - g || outsideDepth(t);
    case OffscreenRule::sixSizesOut:
      return beyondMargins(t, 6, g);
    case OffscreenRule::narrow:
      return beyondNarrowMargins(t, g);
    case OffscreenRule::bounceUntilEnds:
      bounce(t);
      return t.y < 0 || t.y > kFieldHeight - h / 2;
    case OffscreenRule::bounce:
      bounce(t);
      return false;
    case OffscreenRule::wrapRound:
      return wrap(t);
    case OffscreenRule::never:
    case OffscreenRule::unlisted:
      return false;
  }
  return false;
}

bool whollyOffField(const Thing& t) {
  return t.x < -2 * t.halfWidth || t.x > kFieldWidth || t.y < -2 * t.halfHeight || t.y > kFieldHeight;
}

}  // namespace

void offScreenTest(int slot) {
  Thing& t = things[slot];
  const OffscreenRule rule = offscreenRuleOf(t.def[tdef::offscreenRule]);
  // Must return after the removal, or the projectile test below could remove the same slot a
  // second time.
  if (removedByRule(t, rule)) {
    removeThing(slot);
    return;
  }
  // Projectiles go as soon as they are wholly outside, even when their rule allows more room, as
  // farOut does with 64 sizes. Only the rule never exempts them; a column with an unlisted number
  // does not.
  if (rule != OffscreenRule::never && t.def[tdef::projectile] == 1 && whollyOffField(t)) removeThing(slot);
}

OffscreenRule offscreenRuleOf(int32_t column) {
  const OffscreenRule rule = static_cast<OffscreenRule>(column);
  switch (rule) {
    case OffscreenRule::twoSizesOut:
    case OffscreenRule::farOut:
    case OffscreenRule::belowField:
    case OffscreenRule::aboveField:
    case OffscreenRule::farBelowField:
    case OffscreenRule::sixSizesOut:
    case OffscreenRule::never:
    case OffscreenRule::narrow:
    case OffscreenRule::bounceUntilEnds:
    case OffscreenRule::bounce:
    case OffscreenRule::wrapRound:
      return rule;
    case OffscreenRule::unlisted:
      break;
  }
  return OffscreenRule::unlisted;
}

}  // namespace things
