// Our sine, cosine and arc sine against the C library within a few units in the last place, and
// their edges: the quadrant seams, the arc sine's series split, +-1 and just outside.
#include "shell/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr long double kUlp = std::numeric_limits<long double>::epsilon();
// Above 0.5 the arc sine subtracts from pi/2 and loses a few bits.
constexpr int kArcSineUlps = 8;

// Within `ulps` units of the library's result (the logic rounds every result to float).
void expectNear(long double ours, long double library, const char* what, long double x, int ulps = 4) {
  const long double scale = std::fabs(library) > 1.0L ? std::fabs(library) : 1.0L;
  EXPECT_LE(std::fabs(ours - library), ulps * kUlp * scale) << what << "(" << static_cast<double>(x) << ")";
}

TEST(Trig, SineAndCosineFollowTheLibraryOverManyTurns) {
  for (int i = -40000; i <= 40000; ++i) {
    const long double x = i * 0.00123456789L;
    expectNear(shell::sinLong(x), std::sin(x), "sin", x);
    expectNear(shell::cosLong(x), std::cos(x), "cos", x);
  }
}

TEST(Trig, QuadrantSeamsAndSpecialValues) {
  const long double halfPi = 1.57079632679489661923132169163975144L;
  for (int k = -8; k <= 8; ++k) {
    for (long double d : {-1e-12L, 0.0L, 1e-12L}) {
      const long double x = k * halfPi / 2 + d;  // eighth turns: where the reduction changes side
      expectNear(shell::sinLong(x), std::sin(x), "sin", x);
      expectNear(shell::cosLong(x), std::cos(x), "cos", x);
    }
  }
  EXPECT_EQ(shell::sinLong(0.0L), 0.0L);
  EXPECT_EQ(shell::cosLong(0.0L), 1.0L);
  EXPECT_TRUE(std::isnan(shell::sinLong(std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(shell::cosLong(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(Trig, ArcSineOverItsDomainAndJustOutside) {
  for (int i = -100000; i <= 100000; ++i) {
    const long double x = i / 100000.0L;
    expectNear(shell::asinLong(x), std::asin(x), "asin", x, kArcSineUlps);
  }
  for (long double x : {0.5L, 0.5L + kUlp, 0.5L - kUlp / 2})
    expectNear(shell::asinLong(x), std::asin(x), "asin", x, kArcSineUlps);
  EXPECT_EQ(shell::asinLong(0.0L), 0.0L);
  EXPECT_EQ(shell::asinLong(1.0L), -shell::asinLong(-1.0L));
  expectNear(shell::asinLong(1.0L), 1.57079632679489661923132169163975144L, "asin", 1);
  EXPECT_TRUE(std::isnan(shell::asinLong(1.0L + kUlp)));
  EXPECT_TRUE(std::isnan(shell::asinFloat(-1.0000001f)));
}

TEST(Trig, FloatFormsAreTheLongDoubleResultRoundedOnce) {
  for (int i = -2000; i <= 2000; ++i) {
    const float x = i * 0.0031f;
    EXPECT_EQ(shell::sinFloat(x), static_cast<float>(shell::sinLong(x)));
    EXPECT_EQ(shell::cosDouble(x), static_cast<double>(shell::cosLong(x)));
  }
}

}  // namespace
