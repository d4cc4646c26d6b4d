/*
 * Checks the noise, the column sampling and the grass lean against fixed numbers, so a change in
 * any constant or rounding shows up as a changed result. The functions hold no state, so the tests
 * need no setup and no order. The death tests match part of the message to tell which requirement
 * stopped the process.
 */
#include "core/scene/terrain_noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace brisvale::TerrainArt {
namespace {

// Reference values worked out apart from this code, straight from the
// SplitMix64 finaliser over seed + s x 0x94D049BB133111EB + i x
// 0xD1B54A32D192ED03 (modulo 2^64).
TEST(HashNoiseTest, MatchesReferenceValues) {
  struct Case {
    uint64_t seed;
    int32_t i;
    uint32_t salt;
    int32_t modulus;
    int32_t expected;
  };
  // The nonzero seeds are the art seeds of ids 7 and -3, which a later test pins. The last rows
  // take the index, salt and modulus to their limits, where the products wrap.
  const std::vector<Case> cases{
      {0, 1, 0, 1000000007, 188151812},
      {0, -1, 50, 9, 7},  // a negative index is sign-extended
      {0x538454127B096493, 5, 52, 5, 1},
      {0x538454127B096493, -12, 33, 6, 4},
      {0x255992D382208BC1, 1, 61, 5, 0},
      {0x255992D382208BC1, 1, 62, 4, 1},
      {0, 2147483647, 99, 2147483647, 870998032},
      {0x538454127B096493, std::numeric_limits<int32_t>::min(), 4294967295u, 1000003, 11597},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hashNoise(c.i, c.salt, c.modulus, c.seed), c.expected)
        << "seed " << c.seed << " i " << c.i << " salt " << c.salt;
}

// The three products add up to 0, and the finaliser's shifts and multiplications keep 0 at 0.
TEST(HashNoiseTest, ZeroSeedIndexAndSaltGiveZero) {
  for (int32_t modulus : {1, 2, 7, 1000, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(hashNoise(0, 0, modulus, 0), 0) << modulus;
}

TEST(HashNoiseTest, ArtSeedsWrapTheSignedId) {
  EXPECT_EQ(artSeed(0), 0u);
  EXPECT_EQ(artSeed(7), 0x538454127B096493u);
  // The id -3 becomes 2^64 - 3 before the multiplication, so the result is the negated triple of
  // the constant.
  EXPECT_EQ(artSeed(-3), 0x255992D382208BC1u);
}

TEST(HashNoiseDeathTest, ModulusMustBePositive) {
  EXPECT_DEATH(hashNoise(1, 2, 0, 3), "positive modulus");
  EXPECT_DEATH(hashNoise(1, 2, -5, 3), "positive modulus");
}

// Column 6 gives 39 / 20 = 1 and column 7 gives 45 / 20 = 2 after truncation.
TEST(SampleColumnTest, TakesTheCellUnderTheColumnCentre) {
  const std::vector<double> three{0.1, 0.5, 0.9};
  struct Case {
    int32_t column;
    double expected;
  };
  // Ten columns over three cells: the cell index is 3 (2i + 1) / 20.
  for (const Case& c : std::vector<Case>{{0, 0.1}, {3, 0.5}, {6, 0.5}, {7, 0.9}, {9, 0.9}})
    EXPECT_DOUBLE_EQ(sampleColumn(three, c.column, 10), c.expected) << c.column;
}

TEST(SampleColumnTest, ClampsAndDefaults) {
  EXPECT_EQ(sampleColumn({}, 0, 4), 1);
  const std::vector<double> values{0.2, 1.5};
  EXPECT_EQ(sampleColumn(values, 1, 2), 1);
  EXPECT_DOUBLE_EQ(sampleColumn(values, 0, 2), 0.2);
  const std::vector<double> odd{-0.5, std::nan("")};
  EXPECT_EQ(sampleColumn(odd, 0, 2), 0);
  EXPECT_EQ(sampleColumn(odd, 1, 2), 0);
}

TEST(SampleColumnDeathTest, ColumnMustLieInTheStrip) {
  const std::vector<double> values{0.5};
  // The count is tested before the column, so this message wins although column 0 is outside an
  // empty strip too.
  EXPECT_DEATH(sampleColumn(values, 0, 0), "column count");
  EXPECT_DEATH(sampleColumn(values, 3, 3), "outside");
  EXPECT_DEATH(sampleColumn(values, -1, 3), "outside");
}

TEST(GrassLeanTest, LeansOnlyAtTheWavePeaks) {
  struct Case {
    int32_t column;
    double clock;
    int32_t expected;
  };
  const std::vector<Case> cases{
      {0, 0, 0},                   // sin 0 = 0
      {0, 0.5, 1},                 // v = 0.96
      {0, 0.2, 0},                 // v = 0.80, below the peak
      {0, 1.0, 0},                 // v = 0.38
      {0, 1.5, -1},                // v = -0.94
      {20, 0.5, 0},                // the wave reaches column 20 later...
      {20, (1.4 + 1.3) / 2.8, 1},  // ...with the same phase as column 0 at 0.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(grassLean(c.column, c.clock), c.expected) << c.column << " at " << c.clock;
}

}  // namespace
}  // namespace brisvale::TerrainArt
