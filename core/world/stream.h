#pragma once

#include <compare>
#include <cstdint>

namespace brisvale {

// The world's one deterministic random source: a 64-bit linear congruential
// generator whose state is saved with the world.
struct Stream {
  uint64_t seed = 0;

  // One draw: advances the state and yields a uniform number in [0, 1).
  double nextUniform();
  // One draw: an integer in 0 to n - 1; n below 1 is fatal.
  int32_t next(int32_t n);

  auto operator<=>(const Stream&) const = default;
};

}  // namespace brisvale
