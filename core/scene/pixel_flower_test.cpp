/*
 * Paints flowers into small buffers and compares the result pixel by pixel. Two tests compare the
 * whole picture as a map, so a stray pixel fails as well as a missing one; the others probe single
 * pixels. They cover the short and tall shapes, the colours by type, clipping at the edges and the
 * fatal negative height.
 */
#include "core/scene/pixel_flower.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>

#include "core/testing/pixel_probe.h"

namespace brisvale::TerrainArt {
namespace {

using Pixels = std::map<std::pair<int32_t, int32_t>, uint32_t>;

// Every painted pixel of the buffer by (x, y).
Pixels paintedPixels(const PixelBuffer& buffer) {
  // Unpainted pixels get no entry, so the map holds only what was painted.
  Pixels pixels;
  // Rows run from baseline - height + 1 to baseline; a buffer of 10 rows with baseline 9 covers y
  // from 0 to 9.
  for (int32_t x = 0; x < buffer.width; ++x)
    for (int32_t y = buffer.baseline - buffer.height + 1; y <= buffer.baseline; ++y)
      if (auto colour = pixelAt(buffer, x, y)) pixels[{x, y}] = *colour;
  return pixels;
}

constexpr uint32_t stem = 0x297A51;
constexpr uint32_t leftLeaf = 0x489F50;
constexpr uint32_t upperLeaf = 0x80C449;
constexpr uint32_t rightLeaf = 0x91D549;
constexpr uint32_t dot = 0x397853;

TEST(PaintFlowerTest, ShortFlowerHasNoLowerPetalsNorDot) {
  PixelBuffer buffer(12, 10, 9);
  paintFlower(buffer, 5, 3, 0, 0);
  const Pixels expected{
      {{5, 0}, stem},
      {{5, 1}, stem},
      {{5, 2}, 0xF15468},  // the top of the stem under the
                           // head
      {{4, 1}, leftLeaf},
      {{3, 2}, upperLeaf},
      {{6, 1}, rightLeaf},
      {{5, 4}, 0xFFA4A0},
      {{4, 3}, 0xFFA4A0},
      {{6, 3}, 0xFFA4A0},
      {{5, 3}, 0xFFAD2C},
  };
  EXPECT_EQ(paintedPixels(buffer), expected);
}

TEST(PaintFlowerTest, TallFlowerLeansItsHeadAndShadesUnderIt) {
  PixelBuffer buffer(12, 10, 9);
  // The lean of 1 moves only the head, to column 6; stem and leaves stay around column 5.
  paintFlower(buffer, 5, 5, 1, 1);
  const Pixels expected{
      {{5, 0}, stem},     {{5, 1}, stem},      {{5, 2}, stem},      {{5, 3}, stem},
      {{5, 4}, 0xFFAB28},  // lower petal over the stem top
      {{4, 1}, leftLeaf}, {{3, 2}, upperLeaf}, {{6, 1}, rightLeaf}, {{6, 6}, 0xFFF095},
      {{5, 5}, 0xFFF095}, {{7, 5}, 0xFFF095},  {{6, 4}, 0xFFAB28},  {{7, 4}, 0xFFAB28},
      {{6, 3}, dot},      {{6, 5}, 0xE26B2F},  // type 1 has the darker centre
  };
  EXPECT_EQ(paintedPixels(buffer), expected);
}

TEST(PaintFlowerTest, WhiteFlowerNeverGetsLowerPetals) {
  PixelBuffer buffer(12, 10, 9);
  paintFlower(buffer, 5, 5, 2, 0);
  EXPECT_EQ(pixelAt(buffer, 5, 4), 0xFFE0B9u);
  // No value means never painted, which differs from painted in some background colour.
  EXPECT_EQ(pixelAt(buffer, 4, 4), std::nullopt);
  EXPECT_EQ(pixelAt(buffer, 6, 4), std::nullopt);
  EXPECT_EQ(pixelAt(buffer, 5, 3), stem);
  EXPECT_EQ(pixelAt(buffer, 5, 6), 0xFFFCECu);
  EXPECT_EQ(pixelAt(buffer, 5, 5), 0xFFAD2Cu);
}

TEST(PaintFlowerTest, OtherTypesAreViolet) {
  for (int32_t type : {3, 7, -1}) {
    PixelBuffer buffer(12, 10, 9);
    paintFlower(buffer, 5, 4, type, 0);
    EXPECT_EQ(pixelAt(buffer, 5, 5), 0xD4C5FFu) << type;
    // Height 4 is the lowest that has shade beside the head's axis, so this pixel exists.
    EXPECT_EQ(pixelAt(buffer, 4, 3), 0x9273DFu) << type;
  }
}

TEST(PaintFlowerTest, PixelsPastTheEdgesAreDropped) {
  // Columns 0 to 2 and rows 0 to 3 exist. The left leaves at columns -1 and -2 and the centre of
  // the head at column -1, row 4 fall outside.
  PixelBuffer buffer(3, 4, 3);
  paintFlower(buffer, 0, 4, 0, -1);
  EXPECT_EQ(pixelAt(buffer, 0, 0), stem);
  EXPECT_EQ(pixelAt(buffer, 1, 1), rightLeaf);
}

TEST(PaintFlowerDeathTest, NegativeHeightIsFatal) {
  PixelBuffer buffer(12, 10, 9);
  EXPECT_DEATH(paintFlower(buffer, 5, -1, 0, 0), "negative flower height");
}

}  // namespace
}  // namespace brisvale::TerrainArt
