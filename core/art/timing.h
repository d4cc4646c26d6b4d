#pragma once

#include <algorithm>
#include <cmath>

namespace brisvale::FaunaArt {

// The smooth window of the art's timelines: 0 up to a, 1 from b, and the
// smoothstep s^2 (3 - 2 s) of s = (x - a) / (b - a) between.
inline double smoothStep(double x, double a, double b) {
  const double s = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return s * s * (3 - 2 * s);
}

// v minus its integer part: the position within a repeating cycle.
inline double fractional(double v) { return v - std::trunc(v); }

}  // namespace brisvale::FaunaArt
