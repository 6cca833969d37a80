// Sine and cosine by quarter-turn reduction and Taylor polynomials, arc sine by its series.
#include "shell/trig.h"

#include <cmath>
#include <limits>

namespace shell {
namespace {

constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
// pi/2 in two parts: the first has 32 significant bits, so k * kHalfPiHigh is exact for any
// quadrant count the game can reach and the reduction loses nothing.
constexpr long double kHalfPiHigh = 1.570796326734125614166259765625L;
constexpr long double kHalfPiLow = 6.0771005065061926014751442098584699687552910487472e-11L;
constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;
constexpr int kSineTerms = 12;            // up to x^25: below the last bit of long double on |x| <= pi/4
constexpr int kCosineTerms = kSineTerms;  // up to x^22
constexpr int kArcSineTerms = 40;
constexpr long double kArcSineSplit = 0.5L;

struct Reduced {
  long double r;  // |r| <= pi/4
  long long quadrant;
};

Reduced reduce(long double x) {
  long double n = x * kTwoOverPi;
  long long k = static_cast<long long>(n < 0 ? n - 0.5L : n + 0.5L);
  long double kk = static_cast<long double>(k);
  return {(x - kk * kHalfPiHigh) - kk * kHalfPiLow, k};
}

struct Coefficients {
  long double sine[kSineTerms];      // (-1)^i / (2i + 1)!
  long double cosine[kCosineTerms];  // (-1)^i / (2i)!
};

Coefficients makeCoefficients() {
  Coefficients c{};
  long double factorial = 1.0L;  // n!
  for (int n = 0; n < 2 * kSineTerms; ++n) {
    if (n > 0) factorial *= static_cast<long double>(n);
    const long double sign = (n / 2) % 2 == 0 ? 1.0L : -1.0L;
    if (n % 2 == 0)
      c.cosine[n / 2] = sign / factorial;
    else
      c.sine[n / 2] = sign / factorial;
  }
  return c;
}

const Coefficients& coefficients() {
  static const Coefficients c = makeCoefficients();
  return c;
}

long double horner(const long double* c, int terms, long double x2) {
  long double sum = c[terms - 1];
  for (int i = terms - 2; i >= 0; --i) sum = sum * x2 + c[i];
  return sum;
}

long double sinReduced(long double r) { return r * horner(coefficients().sine, kSineTerms, r * r); }
long double cosReduced(long double r) { return horner(coefficients().cosine, kCosineTerms, r * r); }

// The quadrant picks the function and sign: sin(r + k pi/2).
long double sinOfQuadrant(Reduced a) {
  switch (a.quadrant & 3) {
    case 0:
      return sinReduced(a.r);
    case 1:
      return cosReduced(a.r);
    case 2:
      return -sinReduced(a.r);
    default:
      return -cosReduced(a.r);
  }
}

// asin x = sum of (2n)! / (4^n (n!)^2) x^(2n+1) / (2n+1), for |x| <= 0.5.
long double asinSeries(long double x) {
  const long double x2 = x * x;
  long double term = x;
  long double sum = x;
  for (int n = 0; n < kArcSineTerms; ++n) {
    term *= x2 * static_cast<long double>(2 * n + 1) / static_cast<long double>(2 * n + 2);
    sum += term / static_cast<long double>(2 * n + 3);
  }
  return sum;
}

}  // namespace

long double sinLong(long double x) {
  if (!std::isfinite(x)) return std::numeric_limits<long double>::quiet_NaN();
  return sinOfQuadrant(reduce(x));
}

long double cosLong(long double x) {
  if (!std::isfinite(x)) return std::numeric_limits<long double>::quiet_NaN();
  Reduced a = reduce(x);
  ++a.quadrant;  // cos x = sin(x + pi/2)
  return sinOfQuadrant(a);
}

long double asinLong(long double x) {
  if (!(x >= -1.0L && x <= 1.0L)) return std::numeric_limits<long double>::quiet_NaN();
  const long double m = x < 0 ? -x : x;
  if (m <= kArcSineSplit) return asinSeries(x);
  // asin m = pi/2 - 2 asin(sqrt((1 - m) / 2)), whose argument is at most 0.5.
  const long double r = kHalfPi - 2.0L * asinSeries(std::sqrt((1.0L - m) * 0.5L));
  return x < 0 ? -r : r;
}

}  // namespace shell
