/*
 * Pins the generator's arithmetic to known states and values, then checks the integer draws built
 * on it: one state advance for a draw, results from 0 to n - 1, and a fatal stop for n below 1.
 */
#include "core/world/stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brisvale {
namespace {

struct StreamCase {
  uint64_t seed;
  std::vector<uint64_t> states;  // the state after each draw
  std::vector<double> values;    // the uniform number of each draw
};

TEST(Stream, DrawsFollowTheGeneratorExactly) {
  const std::vector<StreamCase> cases = {
      {0,
       {1442695040888963407ull, 1876011003808476466ull, 11166244414315200793ull},
       {0.07820865487829387, 0.10169876029679303, 0.6053233226252335}},
      {1,
       {7806831264735756412ull, 9396908728118811419ull, 11960119808228829710ull},
       {0.42320917087271326, 0.5094074428837206, 0.6483593939634306}},
  };
  for (const auto& c : cases) {
    Stream stream{c.seed};
    for (size_t i = 0; i < c.states.size(); ++i) {
      // Exact equality works here because a value is a 53-bit integer scaled by a power of two,
      // which a double holds without rounding.
      EXPECT_EQ(stream.nextUniform(), c.values[i]) << "seed " << c.seed << " draw " << i;
      EXPECT_EQ(stream.seed, c.states[i]) << "seed " << c.seed << " draw " << i;
    }
  }
}

TEST(Stream, NextTakesOneDrawAndStaysBelowN) {
  Stream stream{0};
  EXPECT_EQ(stream.next(100), 7);  // 0.0782 x 100
  EXPECT_EQ(stream.seed, 1442695040888963407ull);
  // With n = 1 the product stays below 1, so 0 is the one possible result.
  EXPECT_EQ(stream.next(1), 0);
  Stream top{0};
  for (int i = 0; i < 10000; ++i) {
    const int32_t value = top.next(3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
  }
}

TEST(StreamDeathTest, NextBelowOneIsFatal) {
  Stream stream{1};
  EXPECT_DEATH(stream.next(0), "n >= 1");
}

}  // namespace
}  // namespace brisvale
