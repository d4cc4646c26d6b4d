/*
 * Checks PixelBuffer's addressing from the baseline, its forced opacity, its clipping and its
 * fatal sizes. Most cases paint into a small buffer and compare either the whole pixel vector or
 * the list of painted cells.
 */
#include "core/draw/pixel_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brisvale {
namespace {

// The (column, row) of every painted pixel, in memory order.
std::vector<std::pair<int, int>> painted(const PixelBuffer& buffer) {
  // Nonzero is enough to detect paint, because setPixel always sets the alpha bits.
  std::vector<std::pair<int, int>> cells;
  for (int row = 0; row < buffer.height; ++row)
    for (int column = 0; column < buffer.width; ++column)
      if (buffer.pixels[row * buffer.width + column] != 0) cells.emplace_back(column, row);
  return cells;
}

TEST(PixelBufferTest, NewBufferIsTransparent) {
  const PixelBuffer buffer(5, 21, 8);
  // 5 columns by 21 rows make 105 pixels.
  EXPECT_EQ(buffer.pixels, std::vector<uint32_t>(105, 0));
}

TEST(PixelBufferTest, SetPixelAddressesRowsFromTheBaseline) {
  struct Case {
    int32_t x, y;
    std::vector<std::pair<int, int>> cells;
  };
  // With baseline 8 and 21 rows, y is valid from 8 (row 0) down to -12 (row 20).
  const std::vector<Case> cases{
      {0, 8, {{0, 0}}},     // top row
      {2, 0, {{2, 8}}},     // the baseline row
      {4, -12, {{4, 20}}},  // bottom row
      {0, 9, {}},           // above the top
      {0, -13, {}},         // below the bottom
      {5, 0, {}},           // x = width
      {-1, 0, {}},          // left of the buffer
  };
  for (const Case& c : cases) {
    PixelBuffer buffer(5, 21, 8);
    buffer.setPixel(0x123456, c.x, c.y);
    EXPECT_EQ(painted(buffer), c.cells) << c.x << ", " << c.y;
  }
}

TEST(PixelBufferTest, SetPixelPaintsOpaqueAndDropsColourHighBits) {
  PixelBuffer buffer(2, 1, 0);
  buffer.setPixel(0, 0, 0);
  // The 0x7F in the top byte is overwritten by the full alpha.
  buffer.setPixel(0x7F123456, 1, 0);
  EXPECT_EQ(buffer.pixels, (std::vector<uint32_t>{0xFF000000, 0xFF123456}));
}

TEST(PixelBufferTest, FillRunClipsEachPixel) {
  PixelBuffer buffer(4, 1, 0);
  // Covers columns -2 to 1, so only 0 and 1 are painted.
  buffer.fillRun(-2, 0, 4, 0xABCDEF);
  EXPECT_EQ(buffer.pixels, (std::vector<uint32_t>{0xFFABCDEF, 0xFFABCDEF, 0, 0}));

  PixelBuffer right(4, 1, 0);
  // Covers columns 2 to 6 and stops at the width, 4.
  right.fillRun(2, 0, 5, 0x010203);
  EXPECT_EQ(right.pixels, (std::vector<uint32_t>{0, 0, 0xFF010203, 0xFF010203}));
}

TEST(PixelBufferDeathTest, OversizedOrNegativeBufferIsFatal) {
  EXPECT_DEATH(PixelBuffer(-1, 4, 0), "negative");
  EXPECT_DEATH(PixelBuffer(32768, 16384, 0), "too large");
}

}  // namespace
}  // namespace brisvale
