// Sine, cosine and arc sine of our own, so the logic gets the same bits from every C library.
#pragma once

namespace shell {

// Computed in long double with only +, -, *, / and sqrt, which every build rounds the same way; the
// C libraries' versions differ in the last bit between systems, and demos replay from these results.
long double sinLong(long double x);
long double cosLong(long double x);
// asin; NaN outside -1..1.
long double asinLong(long double x);

// The float and double forms are the long double result rounded once.
inline float sinFloat(float x) { return static_cast<float>(sinLong(x)); }
inline float cosFloat(float x) { return static_cast<float>(cosLong(x)); }
inline float asinFloat(float x) { return static_cast<float>(asinLong(x)); }
inline double sinDouble(double x) { return static_cast<double>(sinLong(x)); }
inline double cosDouble(double x) { return static_cast<double>(cosLong(x)); }

}  // namespace shell
