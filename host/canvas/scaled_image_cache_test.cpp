#include "host/canvas/scaled_image_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisvale {
namespace {

// A 2 x 2 RGBA image: red, green / blue, white, each with its own alpha.
std::vector<uint8_t> tinyImage() {
  return {0x80, 0, 0, 0x80, 0, 0xFF, 0, 0xFF, 0, 0, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF};
}

TEST(ScaledImageCache, EnlargesSwizzlesAndMirrors) {
  const std::vector<uint8_t> image = tinyImage();
  const uint32_t red = 0x80800000u, green = 0xFF00FF00u, blue = 0x40000040u, white = 0xFFFFFFFFu;
  const struct {
    int32_t scaleX, scaleY;
    std::vector<uint32_t> expected;
  } rows[] = {
      {1, 1, {red, green, blue, white}},
      {2, 1, {red, red, green, green, blue, blue, white, white}},
      {-1, 1, {green, red, white, blue}},
      {1, -2, {blue, white, blue, white, red, green, red, green}},
  };
  ScaledImageCache cache;
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.scaleX << " x " << row.scaleY);
    const std::span<const uint32_t> got =
        cache.scaled({image.data(), 2, 2, true, row.scaleX, row.scaleY});
    EXPECT_EQ(std::vector<uint32_t>(got.begin(), got.end()), row.expected);
  }
  // BGRA bytes are taken as they are.
  const std::span<const uint32_t> bgra = cache.scaled({image.data(), 2, 2, false, 1, 1});
  EXPECT_EQ(bgra[0], 0x80000080u);
}

TEST(ScaledImageCache, NewBytesAtTheSameAddressAreEnlargedAgain) {
  std::vector<uint8_t> image = tinyImage();
  ScaledImageCache cache;
  EXPECT_EQ(cache.scaled({image.data(), 2, 2, true, 1, 1})[0], 0x80800000u);
  image[0] = 0x10;
  image[3] = 0x10;
  EXPECT_EQ(cache.scaled({image.data(), 2, 2, true, 1, 1})[0], 0x10100000u);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(ScaledImageCache, ImagesNotDrawnForAWhileAreDropped) {
  const std::vector<uint8_t> kept = tinyImage(), dropped = tinyImage();
  ScaledImageCache cache;
  cache.scaled({dropped.data(), 2, 2, true, 1, 1});
  for (int frame = 0; frame < 1000; ++frame) {
    cache.scaled({kept.data(), 2, 2, true, 2, 2});
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
}

// Images at ever new addresses (as a copy of the calls would give) never
// hold more than the bound, even within one frame: the least recently drawn
// go.
TEST(ScaledImageCache, ManyImagesStayWithinTheBound) {
  std::vector<std::vector<uint8_t>> images(40, std::vector<uint8_t>(256 * 256 * 4, 0x40));
  ScaledImageCache cache;
  for (const auto& image : images) {
    cache.scaled({image.data(), 256, 256, false, 2, 2});  // 1.25 MiB with its copy
  }
  EXPECT_LT(cache.size(), 40u);
  EXPECT_GT(cache.size(), 10u);
  // The newest is still there: drawing it again needs no new entry.
  const size_t before = cache.size();
  cache.scaled({images.back().data(), 256, 256, false, 2, 2});
  EXPECT_EQ(cache.size(), before);
}

TEST(ScaledImageCache, SizeBounds) {
  EXPECT_TRUE(scaledImageFits(960, 21, 4, -4));
  EXPECT_TRUE(scaledImageFits(1, 1, -16, 16));
  EXPECT_FALSE(scaledImageFits(1, 1, 17, 1));
  EXPECT_FALSE(scaledImageFits(1, 1, 0, 1));
  EXPECT_FALSE(scaledImageFits(0, 1, 1, 1));
  EXPECT_FALSE(scaledImageFits(4096, 4096, 1, 1));
}

}  // namespace
}  // namespace brisvale
