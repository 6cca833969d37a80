// Peak use of the thing table and the particle table: the whole tables are counted, not only the slots
// below the scan limits, so a record left live past a limit still shows.
#include "peaks.h"

#include "things/particles.h"
#include "things/thing.h"

namespace kivreplay {

namespace {

int thingsInUse() {
  int n = 0;
  for (int slot = 0; slot < things::kMaxThings; ++slot) n += things::isLive(slot) ? 1 : 0;
  return n;
}

int particlesInUse() {
  int n = 0;
  for (const things::Particle& p : things::particles) n += p.shape != things::kFreeParticle ? 1 : 0;
  return n;
}

}  // namespace

void notePeaks(Peaks& peaks) {
  const int t = thingsInUse();
  const int p = particlesInUse();
  if (t > peaks.things) peaks.things = t;
  if (p > peaks.particles) peaks.particles = p;
}

}  // namespace kivreplay
