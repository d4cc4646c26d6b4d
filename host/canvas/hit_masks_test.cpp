/*
 * Checks both mask writers and the point test on heap surfaces, with sizes and offsets worked out
 * by hand. The cases sit on the edges: the alpha threshold, rounding while scaling, refused input,
 * and points just outside a mask.
 */
#include "host/canvas/hit_masks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

std::vector<uint8_t> eggCells() { return std::vector<uint8_t>(kEggMaskColumns * kEggMaskRows, 0); }

TEST(EggMask, SizeRowMappingAndPlacementAtScaleOneAndAHalf) {
  std::vector<uint8_t> cells = eggCells();
  for (int32_t j = 0; j < kEggMaskColumns; ++j) cells[54 * kEggMaskColumns + j] = 1;  // bottom row
  cells[0] = 7;  // top-left corner, any non-zero byte is a hit
  HeapSurface target;
  // The top is 300 - 1.5 x (10 + 55) = 202.5 before rounding; the 97.5 is rounded to 98 first,
  // which gives 202.
  EXPECT_TRUE(writeEggMask(cells, 1.5, 100, 10, 300, target));
  EXPECT_TRUE(target.valid);
  ASSERT_EQ(target.width(), 72);   // lround(72)
  ASSERT_EQ(target.height(), 83);  // lround(82.5)
  EXPECT_EQ(target.offsetX, 114);  // lround(76 x 1.5)
  EXPECT_EQ(target.offsetY, 202);  // 300 - lround(97.5)
  for (int32_t c = 0; c < 72; ++c) {
    EXPECT_EQ(target.at(c, 82), kMaskPixel) << c;  // device row 82 reads source row 54
    EXPECT_EQ(target.at(c, 81), 0u) << c;          // 81 x 55 / 83 = 53
  }
  // Source column 0 covers device columns 0 and 1 (c x 48 / 72).
  EXPECT_EQ(target.at(0, 0), kMaskPixel);
  // Row 1 still reads source row 0 (55 / 83), while row 2 reads row 1 (110 / 83), so the corner
  // cell covers 2 x 2 pixels.
  EXPECT_EQ(target.at(1, 1), kMaskPixel);
  EXPECT_EQ(target.at(2, 0), 0u);
  EXPECT_EQ(target.at(0, 2), 0u);
}

TEST(EggMask, UnusableInputLeavesTheTargetInvalid) {
  struct Case {
    size_t cells;
    double scale, eggX, eggY;
  };
  // The lengths 2639 and 2641 lie one either side of 48 x 55 = 2640. The NaN and the huge
  // positions fail in rounding, before the target is resized.
  const Case cases[] = {
      {2639, 1, 0, 0},     {2641, 1, 0, 0},      {0, 1, 0, 0}, {2640, std::nan(""), 0, 0},
      {2640, 1000, 0, 0},  // 48,000 pixels wide: more than a surface may be
      {2640, 1, 1e300, 0}, {2640, 1, 0, -1e300},
  };
  for (const Case& c : cases) {
    HeapSurface target(4, 4);
    // Set beforehand, so the test shows that a refusal clears the flag instead of merely leaving
    // it unset.
    target.valid = true;
    EXPECT_FALSE(
        writeEggMask(std::vector<uint8_t>(c.cells, 1), c.scale, c.eggX, c.eggY, 100, target));
    EXPECT_FALSE(target.valid) << c.cells << " " << c.scale;
  }
}

TEST(HeroMask, CopiesTheThresholdAndThePosition) {
  // Stride 3 over a 2 x 2 layer: the third column of each row is not read.
  const uint32_t layer[6] = {0x73FFFFFFu, 0x74000000u, 0xFF000000u,
                             0xFF000000u, 0x00000000u, 0xFF000000u};
  HeapSurface target;
  EXPECT_TRUE(writeHeroMask(layer, 2, 2, 3, 5, 6, target));
  EXPECT_TRUE(target.valid);
  EXPECT_EQ(target.offsetX, 5);
  EXPECT_EQ(target.offsetY, 6);
  // Alpha 0x73 is 115, one below the threshold of 116, and its white colour does not count; the
  // neighbour with alpha 0x74 is black and hits.
  EXPECT_EQ(target.at(0, 0), 0u);
  EXPECT_EQ(target.at(1, 0), kMaskPixel);
  EXPECT_EQ(target.at(0, 1), kMaskPixel);
  EXPECT_EQ(target.at(1, 1), 0u);

  // The mask is sized and written here too; the call returns false because its one pixel stays
  // below the threshold.
  const uint32_t faint[1] = {0x73737373u};
  EXPECT_FALSE(writeHeroMask(faint, 1, 1, 1, 0, 0, target));
  EXPECT_FALSE(target.valid);
  EXPECT_EQ(target.at(0, 0), 0u);
}

TEST(MaskContains, OnlyMaskPixelsOfAValidSurfaceAtItsOffset) {
  HeapSurface mask(3, 2);
  mask.offsetX = 10;
  mask.offsetY = 20;
  mask.pixels()[1] = kMaskPixel;             // column 1, row 0
  mask.pixels()[3 + 2] = kMaskPixel;         // column 2, row 1
  EXPECT_FALSE(maskContains(mask, 11, 20));  // not valid yet
  mask.valid = true;
  struct Case {
    int32_t x, y;
    bool hit;
  };
  // The point (11, 20) is column 1, row 0 after the offset. (1, 0) would hit if the offset were
  // ignored, (13, 21) is one column past the right edge, and subtracting 10 from INT32_MIN needs
  // the 64-bit arithmetic.
  const Case cases[] = {{11, 20, true},
                        {12, 21, true},
                        {10, 20, false},
                        {12, 20, false},
                        {1, 0, false},
                        {13, 21, false},
                        {12, 22, false},
                        {9, 20, false},
                        {11, 19, false},
                        {INT32_MIN, 20, false},
                        {INT32_MAX, INT32_MAX, false}};
  for (const Case& c : cases) EXPECT_EQ(maskContains(mask, c.x, c.y), c.hit) << c.x << "," << c.y;
  HeapSurface empty;
  // Valid is forced on, so the refusal has to come from the surface having no pixels.
  empty.valid = true;
  EXPECT_FALSE(maskContains(empty, 0, 0));
}

}  // namespace
}  // namespace brisvale
