#pragma once

#include <cstdint>

namespace brisvale {

// The SplitMix64 finaliser: scrambles every bit of x into every bit of the
// result, a bijection on 64-bit values.
constexpr uint64_t mix64(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// One SplitMix64 output for the state x: the finaliser after adding the
// generator's increment.
constexpr uint64_t splitMix64(uint64_t x) { return mix64(x + 0x9E3779B97F4A7C15ull); }

}  // namespace brisvale
