#include "core/scene/rock_strip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/scene/terrain_noise.h"
#include "core/testing/pixel_probe.h"

namespace brisvale::TerrainArt {
namespace {

using namespace RockColors;

std::vector<std::optional<uint32_t>> column(const PixelBuffer& buffer, int32_t x, int32_t rows) {
  std::vector<std::optional<uint32_t>> colours;
  for (int32_t j = 0; j < rows; ++j) colours.push_back(pixelAt(buffer, x, -(j + 1)));
  return colours;
}

// Seed 0: the first block spans columns 0 to 11 with its seam at row 7 and
// variant 3; the next starts at 12. Details: scratches at 6 and 25.
TEST(PaintRockStripTest, GroundColumnsFollowTheBlockRules) {
  PixelBuffer buffer(40, 21, 8);
  paintRockStrip(buffer, 0, true);
  using Colours = std::vector<std::optional<uint32_t>>;
  // Column 3 (k 3, r 9): top light rows, the upper face, the seam, the lower face.
  EXPECT_EQ(column(buffer, 3, 13), (Colours{highlight, light, pale, pale, mid, mid, dark, dark,
                                            shade, dark, dark, outline, std::nullopt}));
  // Column 2 gets the lighter dot in the second-last row.
  EXPECT_EQ(pixelAt(buffer, 2, -11), shade);
  // Column 11 is the block's last: darker top, the shadow of its right edge.
  EXPECT_EQ(column(buffer, 11, 12),
            (Colours{light, mid, shade, shade, mid, mid, dark, mid, dark, dark, dark, outline}));
  // The strip's end columns are outlined below the top row.
  for (int32_t x : {0, 39}) {
    const Colours colours = column(buffer, x, 12);
    for (int32_t j = 1; j < 12; ++j) EXPECT_EQ(colours[j], outline) << x << ", " << j;
  }
  // A scratch at 6: two pale pixels and a light one.
  EXPECT_EQ(pixelAt(buffer, 6, -3), pale);
  EXPECT_EQ(pixelAt(buffer, 7, -3), pale);
  EXPECT_EQ(pixelAt(buffer, 8, -4), light);
  // Nothing above the surface on this strip.
  for (int32_t x = 0; x < 40; ++x) EXPECT_EQ(pixelAt(buffer, x, 0), std::nullopt) << x;
}

TEST(PaintRockStripTest, LedgeStripTapersAtBothEnds) {
  const int32_t width = 40;
  PixelBuffer buffer(width, 29, 8);
  paintRockStrip(buffer, artSeed(3), false);
  const auto rows = [&](int32_t x) {
    int32_t count = 0;
    while (pixelAt(buffer, x, -(count + 1))) ++count;
    return count;
  };
  for (int32_t d = 0; d < 4; ++d) {
    EXPECT_EQ(rows(d), d + 6) << d;
    EXPECT_EQ(rows(width - 1 - d), d + 6) << d;
  }
  for (int32_t x = 4; x < width - 4; ++x) {
    EXPECT_GE(rows(x), 10) << x;
    EXPECT_LE(rows(x), 16) << x;
  }
  EXPECT_EQ(column(buffer, 0, 7),
            (std::vector<std::optional<uint32_t>>{highlight, outline, outline, outline, outline,
                                                  outline, std::nullopt}));
}

// Seed of ledge 3 at 40 pixels: a crack at 4 and a round stone at 24.
TEST(PaintRockStripTest, DetailsSitOnAndInTheStrip) {
  PixelBuffer buffer(40, 29, 8);
  paintRockStrip(buffer, artSeed(3), false);
  EXPECT_EQ(pixelAt(buffer, 4, -1), mid);
  EXPECT_EQ(pixelAt(buffer, 5, -1), mid);
  EXPECT_EQ(pixelAt(buffer, 5, -2), shade);
  EXPECT_EQ(pixelAt(buffer, 6, -3), shade);
  EXPECT_EQ(pixelAt(buffer, 7, -3), light);
  EXPECT_EQ(pixelAt(buffer, 23, 0), shade);
  EXPECT_EQ(pixelAt(buffer, 25, 0), shade);
  EXPECT_EQ(pixelAt(buffer, 23, 1), pale);
  EXPECT_EQ(pixelAt(buffer, 24, 1), light);
  EXPECT_EQ(pixelAt(buffer, 24, 2), highlight);
  EXPECT_EQ(pixelAt(buffer, 26, 0), mid);
  EXPECT_EQ(pixelAt(buffer, 24, 3), std::nullopt);
}

TEST(PaintRockStripTest, NarrowStripsHaveNoDetails) {
  PixelBuffer empty(0, 21, 8);
  paintRockStrip(empty, 0, true);
  EXPECT_TRUE(empty.pixels.empty());
  for (int32_t width = 1; width <= 4; ++width) {
    PixelBuffer buffer(width, 21, 8);
    paintRockStrip(buffer, artSeed(11), true);
    for (int32_t x = 0; x < width; ++x) {
      EXPECT_EQ(pixelAt(buffer, x, -1), highlight) << width;
      EXPECT_EQ(pixelAt(buffer, x, -12), outline) << width;
      EXPECT_EQ(pixelAt(buffer, x, 0), std::nullopt) << width;
    }
    EXPECT_EQ(pixelAt(buffer, 0, -2), outline) << width;
    EXPECT_EQ(pixelAt(buffer, width - 1, -2), outline) << width;
  }
}

}  // namespace
}  // namespace brisvale::TerrainArt
