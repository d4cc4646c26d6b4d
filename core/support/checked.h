#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/support/fatal.h"

namespace brisvale {

// The one way to turn a double into an integer: truncates toward zero and ends
// the process for NaN, infinities and values outside int32 (a raw cast would be
// undefined behaviour).
inline int32_t toInt32(double value) {
  require(std::isfinite(value) && value > -2147483649.0 && value < 2147483648.0,
          "double out of int32 range");
  return static_cast<int32_t>(value);
}

// As toInt32 for 64-bit results.
inline int64_t toInt64(double value) {
  require(std::isfinite(value) && value >= -9223372036854775808.0 && value < 9223372036854775808.0,
          "double out of int64 range");
  return static_cast<int64_t>(value);
}

// Increments a 32-bit counter; passing the largest value is fatal.
inline int32_t incremented(int32_t value) {
  require(value < std::numeric_limits<int32_t>::max(), "int32 counter overflow");
  return value + 1;
}

}  // namespace brisvale
