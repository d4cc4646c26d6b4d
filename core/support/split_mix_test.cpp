#include "core/support/split_mix.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

// The reference SplitMix64 generator seeded with 1234567: the state grows by
// the increment and each output is the finaliser of the new state.
TEST(SplitMix, MatchesTheReferenceGenerator) {
  const uint64_t expected[] = {6457827717110365317ull, 3203168211198807973ull,
                               9817491932198370423ull};
  uint64_t state = 1234567;
  for (const uint64_t value : expected) {
    EXPECT_EQ(splitMix64(state), value);
    state += 0x9E3779B97F4A7C15ull;
    EXPECT_EQ(mix64(state), value);
  }
}

}  // namespace
}  // namespace brisvale
