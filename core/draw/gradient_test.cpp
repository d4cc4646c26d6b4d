/*
 * Checks which inputs the two gradient builders accept and the exact order of the doubles they
 * produce. Absent results and fatal ones are tested apart, because a caller can handle only the
 * first.
 */
#include "core/draw/gradient.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisvale {
namespace {

TEST(CGGradientTest, InitIsAbsentForBadCounts) {
  const std::vector<double> four(4, 0.5);
  const std::vector<double> eleven(11, 0.5);
  // Four components do fit one colour, so it is the count of 1 alone that is refused.
  EXPECT_FALSE(CGGradient::init(four, std::nullopt, 1));
  EXPECT_FALSE(CGGradient::init({}, std::nullopt, 0));
  EXPECT_FALSE(CGGradient::init(four, std::nullopt, -1));
  // Three colours need 12 components, and 11 is one short.
  EXPECT_FALSE(CGGradient::init(eleven, std::nullopt, 3));
}

TEST(CGGradientTest, InitSpacesDefaultLocationsEvenly) {
  const std::vector<double> components{1, 0, 0, 1, 0, 1, 0, 0.5, 0, 0, 1, 0};
  const auto gradient = CGGradient::init(components, std::nullopt, 3);
  ASSERT_TRUE(gradient);
  // Each group of five is a location followed by its colour; the middle one starts with 1 / 2 =
  // 0.5.
  EXPECT_EQ(gradient->stops,
            (std::vector<double>{0, 1, 0, 0, 1, 0.5, 0, 1, 0, 0.5, 1, 0, 0, 1, 0}));
  EXPECT_EQ(gradient->stopCount(), 3);
}

TEST(CGGradientTest, InitTakesGivenLocationsUnsorted) {
  const std::vector<double> components{1, 1, 1, 1, 0, 0, 0, 1};
  // The falling order 0.7, 0.2 is kept, and the third location, 9, is dropped since only two stops
  // are asked for.
  const auto gradient = CGGradient::init(components, std::vector<double>{0.7, 0.2, 9}, 2);
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->stops, (std::vector<double>{0.7, 1, 1, 1, 1, 0.2, 0, 0, 0, 1}));
}

TEST(CGGradientDeathTest, InitWithTooFewLocationsIsFatal) {
  const std::vector<double> components(12, 0.0);
  EXPECT_DEATH(CGGradient::init(components, std::vector<double>{0, 1}, 3), "locations");
}

TEST(CGGradientTest, FromColorsPairsColoursWithLocations) {
  const std::vector<CGColor> colors{{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}};
  const auto gradient = CGGradient::fromColors(colors, {0, 1});
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->stops, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 1, 0.5, 0.6, 0.7, 0.8}));

  const std::vector<CGColor> three(3);
  EXPECT_FALSE(CGGradient::fromColors(three, {0, 1}));

  // Two empty lists agree in length, so the result is present but holds no stops.
  const auto empty = CGGradient::fromColors({}, {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->stopCount(), 0);
}

}  // namespace
}  // namespace brisvale
