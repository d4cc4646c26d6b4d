/*
 * Computes the terrain art's repeatable draws, column values and grass lean from the arguments
 * alone, so calls may come in any order.
 */
#include "core/scene/terrain_noise.h"

#include <algorithm>
#include <cmath>

#include "core/support/fatal.h"
#include "core/support/split_mix.h"

namespace brisvale::TerrainArt {

uint64_t artSeed(int32_t id) {
  return static_cast<uint64_t>(static_cast<int64_t>(id)) * 0x9E3779B97F4A7C15ull;
}

int32_t hashNoise(int32_t i, uint32_t s, int32_t modulus, uint64_t seed) {
  require(modulus > 0, "hash noise needs a positive modulus");
  // The index is sign-extended and the sums wrap modulo 2^64, so negative indices are valid.
  uint64_t h = seed + uint64_t{s} * 0x94D049BB133111EBull +
               static_cast<uint64_t>(static_cast<int64_t>(i)) * 0xD1B54A32D192ED03ull;
  return static_cast<int32_t>(mix64(h) % static_cast<uint64_t>(modulus));
}

double sampleColumn(std::span<const double> values, int32_t i, int32_t n) {
  require(n > 0, "column count must be positive");
  require(i >= 0 && i < n, "column outside the strip");
  if (values.empty()) return 1;
  const auto count = static_cast<int64_t>(values.size());
  // For the last column the fraction (2n - 1) / 2n stays below 1, so the index stays below count.
  const int64_t index = count * (2 * int64_t{i} + 1) / (2 * int64_t{n});
  const double value = values[static_cast<size_t>(index)];
  // A clamp would let NaN through, as its comparisons are false.
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0, 1.0);
}

int32_t grassLean(int32_t column, double clock) {
  // A negative column wraps to a large positive one.
  const double u = 2.8 * clock - 0.065 * static_cast<double>(static_cast<uint32_t>(column));
  const double v = std::sin(u) + 0.28 * std::sin(2.3 * u);
  if (v > 0.85) return 1;
  if (v < -0.85) return -1;
  return 0;
}

}  // namespace brisvale::TerrainArt
