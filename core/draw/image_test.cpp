/*
 * Pins the byte layout of CGImage, the sharing of its buffer between copies, and the size checks
 * that abort the process.
 */
#include "core/draw/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brisvale {
namespace {

TEST(CGImageTest, FromPixelsStoresWordsLittleEndian) {
  const std::vector<uint32_t> pixels{0xFF123456, 0x00000000};
  const CGImage image = CGImage::fromPixels(2, 1, pixels);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_FALSE(image.rgba);
  const std::vector<uint8_t> bytes(image.data().begin(), image.data().end());
  // 0xFF123456 is stored low byte first, giving 56 34 12 FF.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x56, 0x34, 0x12, 0xFF, 0, 0, 0, 0}));
}

TEST(CGImageTest, EmptyImagesHaveNoBytes) {
  EXPECT_TRUE(CGImage::fromPixels(0, 0, {}).data().empty());
  EXPECT_TRUE(CGImage().data().empty());
}

TEST(CGImageTest, CopiesShareTheBytes) {
  const CGImage image(1, 1, {1, 2, 3, 4}, true);
  const CGImage copy = image;
  // Comparing addresses rather than contents makes a deep copy fail here.
  EXPECT_EQ(copy.data().data(), image.data().data());
  EXPECT_TRUE(copy.rgba);
}

TEST(CGImageDeathTest, MismatchedSizesAreFatal) {
  const std::vector<uint32_t> three(3, 0);
  EXPECT_DEATH(CGImage::fromPixels(2, 2, three), "match");
  EXPECT_DEATH(CGImage(2, 1, {1, 2, 3, 4}, false), "match");
  // 32768 * 16384 pixels at 4 bytes each is 2^31, one more than INT32_MAX.
  EXPECT_DEATH(CGImage::byteCount(32768, 16384), "too large");
}

}  // namespace
}  // namespace brisvale
