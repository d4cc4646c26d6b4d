/*
 * Tests the boulder pictures from their size and variant numbers through the cache to single
 * pixels. Drawing goes to a RecordingHost, whose call list shows what reached the context, and
 * most cache tests use their own StoneImages so that counts and costs start at zero. The picture
 * tests call paintStone directly and read pixels with pixelAt, where row 0 is the bottom.
 */
#include "core/scene/stone_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/testing/pixel_probe.h"
#include "core/testing/recording_host.h"

namespace brisvale::TerrainArt {
namespace {

using namespace StoneColors;

TEST(StoneArtTest, PictureSizeRoundsTheRadiusHalvesAway) {
  struct Case {
    double r;
    int32_t d;
  };
  // Radii 0.2 and 3 are lifted to the minimum of 5; 10.4 and 10.5 fall on either side of a half.
  for (const Case& c :
       std::vector<Case>{{0.2, 5}, {3, 5}, {7.5, 8}, {8.4, 8}, {10.4, 10}, {10.5, 11}, {76, 76}})
    EXPECT_EQ(stonePictureSize(c.r), c.d) << c.r;
}

// Worked out apart from this code from the stone seeds.
TEST(StoneArtTest, VariantsComeFromTheIdSeed) {
  struct Case {
    int32_t id, b, z;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 3}, {1, 3, 1}, {5, 1, 0}, {8, 2, 1}, {15, 4, 3}}) {
    EXPECT_EQ(stoneFacetVariant(c.id), c.b) << c.id;
    EXPECT_EQ(stoneShadowVariant(c.id), c.z) << c.id;
  }
  EXPECT_EQ(StoneImages::key(8, 2, 1).value, 169);
}

TEST(StoneArtTest, SmallStoneIsAFivePixelPictureOverItsSquare) {
  RecordingHost host;
  CGContext context(host, 600, 340);
  StoneImages stones;
  stones.draw(context, 3, 1);
  // One draw records three calls: save, image, restore. The image arguments are the picture size,
  // 5 by 5, followed by the target square, and the cost is 4 * 5 * 5 = 100.
  ASSERT_EQ(host.calls.size(), 3u);
  EXPECT_EQ(host.calls[0].code, 0);
  EXPECT_EQ(host.calls[1].name, "image");
  EXPECT_EQ(host.calls[1].args, (std::vector<double>{5, 5, -3, -3, 6, 6}));
  EXPECT_EQ(host.calls[2].code, 1);
  EXPECT_EQ(stones.images.cost(), 100);
}

TEST(StoneArtTest, RadiusMustBePositiveAndFinite) {
  for (double r : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    RecordingHost host;
    CGContext context(host, 600, 340);
    StoneImages stones;
    stones.draw(context, r, 1);
    EXPECT_TRUE(host.calls.empty()) << r;
    EXPECT_EQ(stones.images.count(), 0u) << r;
  }
}

TEST(StoneArtTest, StonesOfOneSizeAndVariantShareAPicture) {
  RecordingHost host;
  CGContext context(host, 600, 340);
  StoneImages stones;
  stones.draw(context, 7.5, 8);
  stones.draw(context, 8.4, 9);  // the same variant numbers, also 8 pixels
  EXPECT_EQ(stones.images.count(), 1u);
  EXPECT_EQ(stones.images.cost(), 256);
  ASSERT_EQ(host.count("image"), 2u);
  // With three calls to a draw, the two images are calls 1 and 4; equal bytes mean both draws used
  // the same picture.
  EXPECT_EQ(host.calls[1].bytes, host.calls[4].bytes);
  stones.draw(context, 8, 5);  // another variant
  EXPECT_EQ(stones.images.count(), 2u);
}

TEST(StoneArtTest, SixtyFifthPictureEmptiesTheCache) {
  RecordingHost host;
  CGContext context(host, 600, 340);
  StoneImages stones;
  stones.draw(context, 76, 1);
  EXPECT_EQ(stones.images.cost(), 23104);
  // Radii 5 to 67 add 63 sizes to the one of 76 and fill the cache to its limit of 64 without
  // dropping anything.
  for (int32_t r = 5; r < 5 + 63; ++r) stones.draw(context, r, 1);
  EXPECT_EQ(stones.images.count(), 64u);
  // Size 70 is new, so it is the 65th picture. The whole cache is emptied and this one remains,
  // rather than a single old entry making way.
  stones.draw(context, 70, 1);
  EXPECT_EQ(stones.images.count(), 1u);
  EXPECT_EQ(stones.images.cost(), 4 * 70 * 70);
}

TEST(StoneArtTest, DrawStoneUsesTheSharedPictures) {
  RecordingHost host;
  CGContext context(host, 600, 340);
  // Radius 12 gives size 12 and id 5 gives variants 1 and 0, hence the key looked up next. The
  // shared cache outlives the test, so only the presence of the key is checked, not a count.
  drawStone(context, 12, 5);
  EXPECT_TRUE(StoneImages::shared().images.object(StoneImages::key(12, 1, 0)));
  EXPECT_EQ(&StoneImages::shared(), &StoneImages::shared());
}

// A 40-pixel picture: light from the upper left, shadow to the lower right,
// facets that follow the variant numbers.
TEST(StonePictureTest, DiscIsShadedAndFaceted) {
  const PixelBuffer stone = paintStone(40, 2, 0);
  EXPECT_EQ(stone.width, 40);
  EXPECT_EQ(stone.height, 40);
  EXPECT_EQ(stone.baseline, 39);
  EXPECT_EQ(pixelAt(stone, 20, 20), body);
  EXPECT_EQ(pixelAt(stone, 7, 32), highlight);
  EXPECT_EQ(pixelAt(stone, 37, 20), deepShadow);
  for (int32_t x : {0, 39})
    for (int32_t y : {0, 39}) EXPECT_EQ(pixelAt(stone, x, y), std::nullopt) << x << ", " << y;
  // The upper-right facet moves out with b.
  EXPECT_EQ(pixelAt(paintStone(40, 0, 0), 33, 33), std::nullopt);
  // At (33, 33) both nx and ny are 0.675, a sum of 1.35. The facet limit is 1.26 for b = 0, which
  // cuts the pixel off, and 1.44 for b = 4, which keeps it.
  EXPECT_TRUE(pixelAt(paintStone(40, 4, 0), 33, 33));
}

TEST(StonePictureTest, CracksAndStreaksFromElevenPixels) {
  // Half the size is 5.5, so the crack starts at column 7, row 9, and its second and last step
  // lands on row 8.
  const PixelBuffer eleven = paintStone(11, 2, 0);
  EXPECT_EQ(pixelAt(eleven, 7, 8), shadow);  // the crack, over a light facet
  EXPECT_EQ(pixelAt(eleven, 8, 8), light);   // its lit side, over a pale one
  EXPECT_EQ(pixelAt(eleven, 3, 3), shadow);  // the shadow streak over the body
  EXPECT_EQ(pixelAt(eleven, 3, 2), pale);
  EXPECT_EQ(pixelAt(paintStone(10, 2, 0), 6, 8), light);  // no crack at 10
}

TEST(StonePictureTest, EveryEdgePixelIsOutlined) {
  for (int32_t d = 5; d <= 76; ++d) {
    for (int32_t b = 0; b < 5; ++b) {
      for (int32_t z = 0; z < 4; ++z) {
        const PixelBuffer stone = paintStone(d, b, z);
        int32_t painted = 0;
        for (int32_t x = 0; x < d; ++x) {
          for (int32_t y = 0; y < d; ++y) {
            if (!pixelAt(stone, x, y)) continue;
            ++painted;
            // Repeats the rule of outlineStone on the finished picture, which works because
            // outline pixels still count as painted.
            const bool edge = x == 0 || y == 0 || x == d - 1 || y == d - 1 ||
                              !pixelAt(stone, x - 1, y) || !pixelAt(stone, x + 1, y) ||
                              !pixelAt(stone, x, y - 1) || !pixelAt(stone, x, y + 1);
            if (edge) {
              ASSERT_EQ(pixelAt(stone, x, y), outline) << d << b << z << " " << x << y;
            }
          }
        }
        // Without this a blank picture would pass, since the loop skips unpainted pixels.
        EXPECT_GT(painted, d * d / 2) << d;
      }
    }
  }
}

}  // namespace
}  // namespace brisvale::TerrainArt
