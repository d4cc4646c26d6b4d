/*
 * Pins down the size limits, the 64-bit byte count, and how resize and fill treat the pixels.
 * Surface behaviour is exercised through HeapSurface, as PixelSurface itself is abstract.
 */
#include "host/canvas/pixel_surface.h"

#include <gtest/gtest.h>

#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

TEST(PixelSurface, SizeLimits) {
  EXPECT_TRUE(surfaceSizeAllowed(1, 1));
  EXPECT_TRUE(surfaceSizeAllowed(32767, 2929));  // 95,974,543 pixels
  // One row more makes 96,007,310 pixels, just over the limit, though both sides are allowed.
  EXPECT_FALSE(surfaceSizeAllowed(32767, 2930));
  EXPECT_FALSE(surfaceSizeAllowed(32768, 10));
  EXPECT_FALSE(surfaceSizeAllowed(10, 32768));
  EXPECT_FALSE(surfaceSizeAllowed(0, 10));
  EXPECT_FALSE(surfaceSizeAllowed(10, -1));
  // Again only the pixel count refuses: 100,000,000.
  EXPECT_FALSE(surfaceSizeAllowed(10000, 10000));
}

TEST(PixelSurface, ByteCountsDoNotWrap) {
  EXPECT_EQ(pixelBytes(32768, 32768), int64_t{1} << 32);  // 0 in 32 bits
  EXPECT_EQ(pixelBytes(32767, 2929), int64_t{383898172});
}

TEST(HeapSurface, RefusedResizeLeavesTheSurfaceAsItWas) {
  HeapSurface surface(3, 2);
  surface.fill(0x11223344u);
  // One size for each reason to refuse: a side too long, a side of zero, too many pixels.
  for (auto [w, h] : {std::pair{32768, 10}, {0, 10}, {10000, 10000}}) {
    EXPECT_FALSE(surface.resize(w, h));
    EXPECT_EQ(surface.width(), 3);
    EXPECT_EQ(surface.height(), 2);
    EXPECT_EQ(surface.at(2, 1), 0x11223344u);
  }
}

TEST(HeapSurface, ResizeKeepsPixelsOnlyAtTheSameSize) {
  HeapSurface surface(3, 2);
  surface.fill(0x01000000u);
  EXPECT_TRUE(surface.resize(3, 2));
  EXPECT_EQ(surface.at(1, 1), 0x01000000u);
  EXPECT_TRUE(surface.resize(2, 3));
  EXPECT_EQ(surface.width(), 2);
  EXPECT_EQ(surface.height(), 3);
  // Both shapes hold six pixels, so a buffer merely relabelled from 3 x 2 to 2 x 3 would still
  // show 0x01000000 here.
  EXPECT_EQ(surface.at(1, 2), 0u);
  EXPECT_NE(surface.pixels(), nullptr);
  HeapSurface empty;
  EXPECT_EQ(empty.pixels(), nullptr);
  EXPECT_EQ(empty.width(), 0);
  empty.fill(1);  // nothing to fill, nothing breaks
}

// Values of four equal bytes take the byte-wise path; every other value the
// word-wise one. Both must reach every pixel and nothing beyond.
TEST(PixelSurface, FillSetsEveryPixelToTheValue) {
  // 0x000000FF and 0xFF000000 each have one byte unlike the rest, so they must not be taken for
  // byte-wise values.
  for (const uint32_t value :
       {0u, 0xFFFFFFFFu, 0x7F7F7F7Fu, 0x000000FFu, 0xFF000000u, 0x11223344u}) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {1920, 2}}) {
      SCOPED_TRACE(testing::Message() << std::hex << value << " " << w << "x" << h);
      HeapSurface surface(w, h);
      // A background that equals none of the tested values, so a pixel missed by the second fill
      // shows up.
      surface.fill(0xA5A5A5A5u);
      surface.fill(value);
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) ASSERT_EQ(surface.at(x, y), value);
    }
  }
}

}  // namespace
}  // namespace brisvale
