// burstShrapnel and advanceParticles: particle creation from shrapnel rows and their fixed-point step.
#include "things/particles.h"

#include <cstdint>
#include <cstdlib>

#include "levels/script.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "things/shrapnel_def.h"
#include "things/thing.h"

namespace things {

Particle particles[kMaxParticles];
int shrapnelFactor = 0;

namespace {

// Indexed by the explosions setting; burstRow uses the factor for both the number of particles and
// their life.
constexpr int kFactors[] = {-10, -6, 0, 2, 4, 6};
constexpr int kSettingCount = sizeof kFactors / sizeof kFactors[0];
constexpr int kRandomCode = 888;
constexpr int kOwnerAngleCode = 889;
constexpr int kFullTurn = 256;
constexpr int kPeriodBase = 4;
constexpr int kPeriodRange = 16;
// Rows chained through column 19 end after this many in one burst, so rows
// that make no particles and lead to each other cannot hold the game.
constexpr int kMaxChainedRows = 128;

// Zeroed static storage would leave every shape at 0, which counts as a live particle, so the
// table is marked free before any burst or step can use it.
[[maybe_unused]] const bool particlesFreed = (freeAllParticles(), true);

// The general generator: shrapnel never touches play, so it never draws from the random table.
int q() { return std::rand(); }

// q mod n; a zero divisor gives 0.
int qMod(int n) {
  // The draw is made even for a zero divisor, so a zero range uses up as many random numbers as
  // any other.
  int value = q();
  return n == 0 ? 0 : value % n;
}

struct Owner {
  int halfWidth, halfHeight;
  float angle, vx, vy, vz;
};

// No owner, or a slot that is not valid, gives all zeros: corner offsets then apply in full and no
// velocity or angle is added.
Owner ownerOf(int owner) {
  if (owner == 0 || !validSlot(owner)) return {};
  const Thing& t = things[owner];
  return {t.halfWidth, t.halfHeight, t.angle, t.vx, t.vy, t.vz};
}

// 16.16 conversions and steps wrap like the machine's 32-bit arithmetic
// instead of overflowing: a point far off the field stays a harmless value.
int toFixed(float v) {
  double fixed = static_cast<double>(v) * kFixedOne;
  // Converting an out-of-range double to int is undefined, so such values are clamped. Written as
  // a negated test so that NaN fails it too and ends as INT32_MIN. In range, 0.5 becomes 32768.
  if (!(fixed > INT32_MIN && fixed < INT32_MAX)) return fixed > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<int>(fixed);
}
int toFixed(int v) { return static_cast<int>(static_cast<uint32_t>(v) * static_cast<uint32_t>(kFixedOne)); }
int wrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int wrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

int findFreeParticle(int from) {
  for (int i = from; i < kMaxParticles; ++i) {
    if (particles[i].shape == kFreeParticle) return i;
  }
  return -1;
}

struct Motion {
  float vx, vy, vz;
};

Motion drawMotion(const int32_t* s, const Owner& o) {
  Motion m{};
  // One draw picks the grain for both x and y: hundredths or tenths. With range 20 and base 10 the
  // fine branch gives -1.00 to 0.99 in steps of 0.01, the coarse one -1.0 to 0.9 in steps of 0.1.
  // The z speed is always in tenths.
  if (q() % 2 != 0) {
    m.vx = (qMod(10 * s[sdef::xRange]) - 10 * s[sdef::xBase]) * 0.01f;
    m.vy = (qMod(10 * s[sdef::yRange]) - 10 * s[sdef::yBase]) * 0.01f;
  } else {
    m.vx = (qMod(s[sdef::xRange]) - s[sdef::xBase]) * 0.1f;
    m.vy = (qMod(s[sdef::yRange]) - s[sdef::yBase]) * 0.1f;
  }
  m.vz = (qMod(s[sdef::zRange]) - s[sdef::zBase]) * 0.1f;
  int direction = s[sdef::direction];
  if (direction != 0) {
    float angle = static_cast<float>(direction);
    if (direction == kRandomCode) angle = static_cast<float>(qMod(kFullTurn));
    if (direction == kOwnerAngleCode) angle = o.angle;
    // rotateVector leaves its result in the shared rotationResult, so it has to be read before
    // anything else rotates. Scroll speed and owner velocity are added afterwards and so are not
    // turned.
    rotateVector(m.vx, m.vy, angle);
    m.vx = rotationResult.x;
    m.vy = rotationResult.y;
  }
  if (s[sdef::addScrollSpeed] == 1) m.vy += levels::scroll.speed;
  if (s[sdef::addOwnerVelocity] == 1) {
    m.vx += o.vx;
    m.vy += o.vy;
    m.vz += o.vz;
  }
  return m;
}

void fill(Particle& p, const int32_t* s, int x, int y, int z, const Motion& m, int shape, int life,
          float gravity) {
  p.x = toFixed(x);
  p.y = toFixed(y);
  p.z = toFixed(z);
  p.vx = toFixed(m.vx);
  p.vy = toFixed(m.vy);
  p.vz = toFixed(m.vz);
  p.gravity = toFixed(gravity);
  for (int c = 0; c < kParticleColours; ++c) p.colours[c] = s[sdef::firstColour + c];
  p.lifeLeft = life;
  p.shape = shape;
  p.sparkle = s[sdef::sparkle];
  p.drawGroup = s[sdef::drawGroup];
  // Cleared first because records are reused: without a glow range the other glow fields still
  // hold the previous particle's values.
  p.glowSize = 0;
  if (s[sdef::glowRange] > 0) {
    p.glowSize = qMod(s[sdef::glowRange]);
    p.glowColour = s[sdef::glowColour];
    p.glowBase = p.glowSpread = s[sdef::glowBase];
  }
  p.colourStep = qMod(kParticleColours);
  p.cycleCounter = 0;
  int period = s[sdef::cyclePeriod];
  // 888 draws a period of 4 to 19 ticks. 0 becomes -1, which the counter, rising from 0, does not
  // meet in a particle's life.
  p.cyclePeriod = period == kRandomCode ? kPeriodBase + qMod(kPeriodRange) : period == 0 ? -1 : period;
}

// One row's particles; false when the table is full and the burst must end.
bool burstRow(int x, int y, int z, const int32_t* s, const Owner& o) {
  int lifeRange = s[sdef::lifeRange] == 0 ? 1 : s[sdef::lifeRange];
  float gravity = s[sdef::gravity] * 0.01f;
  int count = s[sdef::count];
  // Each factor point above 1 adds a tenth of the row's count and each point below removes one.
  // For a count of 10, factor 6 makes 15, 0 makes 9 and -6 makes 3; -10 gives a negative n and no
  // particles. A fractional n rounds up, because the loop runs while made is below it.
  float scaled = static_cast<float>((shrapnelFactor - 1) * 0.1 * count);
  float n = static_cast<float>(count) + scaled;
  int search = 0;
  for (int made = 0; made < n; ++made) {
    int shape = s[sdef::shapeRange] != 0 ? qMod(s[sdef::shapeRange]) : 0;
    int life = qMod(lifeRange) + s[sdef::lifeBase] + shrapnelFactor;
    // advanceParticles frees a particle only when its life hits exactly 0 after the decrement, so
    // a life starting at 0 or below would step past that point.
    if (life < 1) life = 1;
    Motion m = drawMotion(s, o);
    int slot = findFreeParticle(search);
    if (slot < 0) return false;
    fill(particles[slot], s, x, y, z, m, shape, life, gravity);
    if (slot > tableScan.particleLiveBound) tableScan.particleLiveBound = slot;
    // Every slot before this one is already known to be taken, so the next search resumes here and
    // a whole row costs at most about one pass over the table.
    search = slot;
  }
  return true;
}

}  // namespace

int shrapnelFactorFor(int setting) {
  if (setting < 0 || setting >= kSettingCount) return 0;
  return kFactors[setting];
}

void setShrapnelAmount() { shrapnelFactor = shrapnelFactorFor(settings::options.explosions); }

void freeAllParticles() {
  for (Particle& p : particles) p.shape = kFreeParticle;
  tableScan.particleLiveBound = kMaxParticles - 1;
}

void burstShrapnel(int x, int y, int z, int row, int owner) {
  // The live setting is tested here, while shrapnelFactor keeps the value from the last
  // setShrapnelAmount call.
  if (settings::options.explosions == 0) return;
  Owner o = ownerOf(owner);
  for (int chained = 0; chained < kMaxChainedRows; ++chained) {
    if (row < 1 || row > kMaxShrapnelRow) return;
    const int32_t* s = resources::tables.shrapnel[row];
    // Measures the offset from the owner's left edge instead of its centre: column value 10 with
    // halfWidth 16 moves x by -6. The change stays in x and y, so the offsets of chained rows add
    // up.
    if (s[sdef::cornerX] != 0) x += s[sdef::cornerX] - o.halfWidth;
    if (s[sdef::cornerY] != 0) y += s[sdef::cornerY] - o.halfHeight;
    if (!burstRow(x, y, z, s, o)) return;
    int next = s[sdef::next];
    // A row that names itself ends the chain after one burst; longer loops run until the
    // kMaxChainedRows limit.
    if (next == row) return;
    row = next;
  }
}

void advanceParticles() {
  int limit = tableScan.particleLimit < kMaxParticles ? tableScan.particleLimit : kMaxParticles;
  for (int i = 0; i < limit; ++i) {
    Particle& p = particles[i];
    if (p.shape == kFreeParticle) continue;
    p.x = wrapAdd(p.x, p.vx);
    p.y = wrapAdd(p.y, p.vy);
    p.z = wrapAdd(p.z, p.vz);
    // Gravity changes vz after z has moved, so it first shows in the position one tick later.
    p.vz = wrapSub(p.vz, p.gravity);
    if (++p.cycleCounter == p.cyclePeriod) {
      p.cycleCounter = 0;
      p.colourStep = (p.colourStep + 1) % kParticleColours;
    }
    if (--p.lifeLeft == 0) p.shape = kFreeParticle;
  }
}

}  // namespace things
