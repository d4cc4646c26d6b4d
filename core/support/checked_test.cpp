/*
 * Tests the checked conversions at the very edges of their ranges, where truncation decides the
 * result.
 */
#include "core/support/checked.h"

#include <gtest/gtest.h>

#include <limits>

namespace brisvale {
namespace {

TEST(Checked, TruncatesTowardZeroInsideTheRange) {
  struct Case { double in; int32_t out; };
  // The range is tested before truncation, so -2147483648.9 is accepted and becomes the least
  // int32, while -2147483649 is refused.
  const Case cases[] = {{0.0, 0},           {-0.0, 0},           {2.9, 2},
                        {-2.9, -2},         {2147483647.9, 2147483647},
                        {-2147483648.9, -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(toInt32(c.in), c.out) << c.in;
}

TEST(CheckedDeathTest, NonFiniteAndOutOfRangeValuesAreFatal) {
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        2147483648.0, -2147483649.0};
  for (double v : bad) EXPECT_DEATH(toInt32(v), "int32") << v;
  // This is 2^63, one above the largest int64 and exact as a double.
  EXPECT_DEATH(toInt64(9223372036854775808.0), "int64");
  EXPECT_DEATH(incremented(std::numeric_limits<int32_t>::max()), "overflow");
  EXPECT_EQ(incremented(41), 42);
}

}  // namespace
}  // namespace brisvale
