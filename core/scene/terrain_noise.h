#pragma once

#include <cstdint>
#include <span>

namespace brisvale::TerrainArt {

// The seed of a ledge's or a stone's art: id x 0x9E3779B97F4A7C15 modulo 2^64,
// the id taken as signed 64-bit, so the ground's seed is 0.
uint64_t artSeed(int32_t id);

// A deterministic draw in 0 to modulus - 1 for index i and salt s: the
// SplitMix64 finaliser over seed + s x 0x94D049BB133111EB + i x
// 0xD1B54A32D192ED03. Every draw of the art is named by its index and salt, so
// no draw depends on another's order. Fatal unless the modulus is positive.
int32_t hashNoise(int32_t i, uint32_t s, int32_t modulus, uint64_t seed);

// hashNoise with the seed of one piece of art bound.
struct SeededNoise {
  uint64_t seed = 0;

  int32_t operator()(int32_t i, uint32_t s, int32_t modulus) const {
    return hashNoise(i, s, modulus, seed);
  }
};

// The cell value under the centre of column i of n, clamped to 0 to 1 (NaN
// gives 0); an empty list gives 1. Fatal unless 0 <= i < n.
double sampleColumn(std::span<const double> values, int32_t i, int32_t n);

// -1, 0 or +1: a column leans only at the peaks of a slow wave that travels
// along the ledge with the clock (seconds).
int32_t grassLean(int32_t column, double clock);

}  // namespace brisvale::TerrainArt
