#pragma once

#include <cmath>
#include <limits>

namespace brisvale {

// The canvas takes every number at single precision; a double beyond the float
// range becomes an infinity (a plain conversion would be undefined).
inline float toFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

struct Point {
  float x = 0;
  float y = 0;
};

// A 2-D affine transform in single precision: x' = a x + c y + e, y' = b x + d y + f.
// translate, scale and rotate act in user space (they apply before the
// existing transform).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  void translate(float x, float y) {
    e += a * x + c * y;
    f += b * x + d * y;
  }
  void scale(float x, float y) {
    a *= x;
    b *= x;
    c *= y;
    d *= y;
  }
  void rotate(float radians) {
    // Computed in double and rounded once, so both toolchains agree.
    const auto cosine = static_cast<float>(std::cos(static_cast<double>(radians)));
    const auto sine = static_cast<float>(std::sin(static_cast<double>(radians)));
    const Affine m = *this;
    a = m.a * cosine + m.c * sine;
    b = m.b * cosine + m.d * sine;
    c = m.c * cosine - m.a * sine;
    d = m.d * cosine - m.b * sine;
  }
  Point map(float x, float y) const { return {a * x + c * y + e, b * x + d * y + f}; }
  // The factor by which a stroke of user width 1 widens in device space.
  float strokeScale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float sy = std::sqrt(c * c + d * d);
    return std::sqrt((sx * sx + sy * sy) * 0.5f);
  }
};

}  // namespace brisvale
