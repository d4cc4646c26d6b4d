/*
 * Checks how a packed hex colour is split into components and that alpha passes through unchanged.
 */
#include "core/draw/color.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(CGColorTest, FromHexSplitsBytesAndDropsHighBits) {
  // The leading 1 is bit 24 and is dropped, leaving FF, 80 and 40: 255, 128 and 64.
  const CGColor color = CGColor::fromHex(0x1FF8040, 1);
  EXPECT_EQ(color.srgbRed, 255 / 255.0);
  EXPECT_EQ(color.green, 128 / 255.0);
  EXPECT_EQ(color.blue, 64 / 255.0);
  EXPECT_EQ(color.alpha, 1);
}

TEST(CGColorTest, FromHexKeepsAlphaUnclamped) {
  EXPECT_EQ(CGColor::fromHex(0x000000, 1.7).alpha, 1.7);
  EXPECT_EQ(CGColor::fromHex(0x000000, -0.2).alpha, -0.2);
  EXPECT_EQ(CGColor::fromHex(0xFFFFFF), (CGColor{1, 1, 1, 1}));
}

}  // namespace
}  // namespace brisvale
