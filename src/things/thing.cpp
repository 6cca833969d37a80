// The thing table's storage, type binding, vector rotation and the inclusive box tests.
#include "things/thing.h"

#include <cmath>

#include "resources/tables.h"
#include "shell/trig.h"
#include "things/particles.h"

namespace things {

Thing things[kMaxThings];
TableScan tableScan = {kInitialScanLimit, kMaxThings - 1, kInitialParticleScanLimit, kMaxParticles - 1};
int bossThing = kNoSlot;
RotationResult rotationResult;

namespace {
// 2 pi / 256: one 256th of a turn in radians, as the game has always used it.
constexpr long double kRadiansPerStep = 0.02454369L;

// The table starts with every slot free.
[[maybe_unused]] const bool thingsFreed = (freeAllThings(), true);
}  // namespace

RotationResult eightWays(int k, float s, float d) {
  static const int signs[kEightWays][4] = {{1, 0, 0, 0}, {-1, 0, 0, 0},  {0, 0, 1, 0},  {0, 0, -1, 0},
                                           {0, 1, 0, 1}, {0, -1, 0, -1}, {0, -1, 0, 1}, {0, 1, 0, -1}};
  const int* g = signs[k];
  return {g[0] * s + g[1] * d, g[2] * s + g[3] * d};
}

void freeAllThings() {
  for (Thing& t : things) t.state = ThingState::free;
  tableScan.thingLiveBound = kMaxThings - 1;
}

void bindType(Thing& t, int type) {
  t.type = type;
  // A type number from a table cell outside the tables reads as the empty row 0.
  int row = type >= 0 && type < resources::kMaxThingTypes ? type : 0;
  t.def = resources::tables.thingTypes[row];
  t.acts = resources::tables.thingActions[row];
}

void rotateVector(float x, float y, float angle) {
  long double a = static_cast<long double>(angle) * kRadiansPerStep;
  long double c = shell::cosLong(a);
  long double s = shell::sinLong(a);
  rotationResult.x = static_cast<float>(c * x - s * y);
  rotationResult.y = static_cast<float>(c * y + s * x);
}

int boxesOverlap(int x1, int y1, int x2, int y2, int w1, int h1, int w2, int h2) {
  return x1 <= x2 + w2 && x2 <= x1 + w1 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

int boxesOverlap3D(int x1, int y1, int z1, int x2, int y2, int z2, int w1, int h1, int d1, int w2, int h2,
                   int d2) {
  return boxesOverlap(x1, y1, x2, y2, w1, h1, w2, h2) && z1 <= z2 + d2 && z2 <= z1 + d1;
}

}  // namespace things
