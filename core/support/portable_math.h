#pragma once

#include <cmath>

namespace brisvale {

// The world's floating-point functions beyond + - * / and sqrt. The C
// libraries of the native and the Windows build round std::hypot, std::pow and
// std::sin differently in the last bit, and a world must run the same on both
// (its save text moves between them), so these use only correctly rounded IEEE
// operations.

// The length of (x, y), for the world's coordinates and speeds (far from
// overflow).
inline double hypotOf(double x, double y) { return std::sqrt(x * x + y * y); }

// x to the power 1.75 for x >= 0.
inline double powSevenQuarters(double x) {
  const double root = std::sqrt(x);
  return x * root * std::sqrt(root);
}

// The sine of x, within one unit in the last place for every finite x; NaN
// for infinities and NaN.
double sinOf(double x);

}  // namespace brisvale
