/*
 * Checks the metrics functions against tables of hand-worked results: the scale with its three
 * limits, the resize flag, the rejection of unusable areas, the theme value and the surface
 * height. The functions keep no state, so each case passes its previous area and scale in and
 * stands alone.
 */
#include "host/desktop/display_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brisvale {
namespace {

TEST(DisplayMetrics, ScaleAndWorldSize) {
  struct Case {
    PixelRect area;
    uint32_t dpi;
    double scale, worldWidth, worldHeight;
  };
  // In the fourth case 300 / 340 = 0.88 is below both 1024 / 600 = 1.71 and the DPI's 1.0, so the
  // height limits. The last has a negative left edge: it is 1280 x 1024, and the DPI's 2.0 is
  // below 2.13 and 3.01, which gives 640 x 512.
  const Case cases[] = {
      {{0, 0, 1920, 1040}, 96, 1.0, 1920, 1040},
      {{0, 0, 1920, 1040}, 144, 1.5, 1280, 1040 / 1.5},
      {{0, 0, 1920, 1040}, 0, 1.0, 1920, 1040},  // an unreadable DPI counts as 96
      {{0, 0, 1024, 300}, 96, 300.0 / 340, 1024 / (300.0 / 340), 340},
      {{0, 0, 480, 1000}, 96, 0.8, 600, 1250},  // too narrow: the width limits
      {{-1280, 40, 0, 1064}, 192, 2.0, 640, 512},
  };
  for (const Case& c : cases) {
    // The previous area is the empty default, so every case must report a resize, even where the
    // scale stays 1.0.
    MetricsUpdate update = nextMetrics({}, 1.0, c.area, c.dpi);
    EXPECT_TRUE(update.applied);
    EXPECT_TRUE(update.resized);
    EXPECT_DOUBLE_EQ(update.scale, c.scale) << c.area.width() << "x" << c.area.height();
    EXPECT_DOUBLE_EQ(update.worldWidth, c.worldWidth);
    EXPECT_DOUBLE_EQ(update.worldHeight, c.worldHeight);
    // The tolerance allows for rounding, since the size is divided by a scale that is itself a
    // quotient.
    EXPECT_GE(update.worldWidth, kMinWorldWidth - 1e-9);
    EXPECT_GE(update.worldHeight, kMinWorldHeight - 1e-9);
  }
  // Where the height limits, this case must give back the minimum exactly, without the tolerance.
  EXPECT_EQ(nextMetrics({}, 1.0, {0, 0, 1024, 300}, 96).worldHeight, 340.0);
}

TEST(DisplayMetrics, OnlyAChangeResizesTheWorld) {
  const PixelRect area{0, 0, 1920, 1040};
  MetricsUpdate same = nextMetrics(area, 1.0, area, 96);
  EXPECT_TRUE(same.applied);
  EXPECT_FALSE(same.resized);
  // 120 DPI makes the scale 1.25 while the area stays equal, so the flag rests on the scale alone;
  // in the last check only the edges differ.
  EXPECT_TRUE(nextMetrics(area, 1.0, area, 120).resized);                // DPI
  EXPECT_TRUE(nextMetrics(area, 1.0, {0, 0, 1920, 1000}, 96).resized);   // taskbar grew
  EXPECT_TRUE(nextMetrics(area, 1.0, {10, 0, 1930, 1040}, 96).resized);  // moved only
}

TEST(DisplayMetrics, AnUnusableWorkAreaChangesNothing) {
  const PixelRect area{0, 0, 1920, 1040};
  // Empty, without width, inverted, and without height. The old scale of 1.25 is not what the old
  // area gives at 96 DPI (1.0), so a recomputed scale would show.
  for (PixelRect bad : {PixelRect{}, PixelRect{0, 0, 0, 500}, PixelRect{100, 0, 50, 500},
                        PixelRect{0, 500, 800, 500}}) {
    MetricsUpdate update = nextMetrics(area, 1.25, bad, 96);
    EXPECT_FALSE(update.applied);
    EXPECT_FALSE(update.resized);
    EXPECT_EQ(update.workArea, area);
    EXPECT_EQ(update.scale, 1.25);
  }
}

TEST(DisplayMetrics, ThemeValue) {
  EXPECT_FALSE(darkThemeFrom(std::nullopt));  // absent, wrong type or unreadable
  EXPECT_TRUE(darkThemeFrom(0u));
  EXPECT_FALSE(darkThemeFrom(1u));
  EXPECT_FALSE(darkThemeFrom(2u));
}

TEST(DisplayMetrics, SceneHeightFollowsTheCoreWithinTheWorkArea) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double needed, scale;
    int32_t workHeight, pixels;
  };
  // The 1e300 product overflows to infinity and must end at the work area's height, while an
  // infinite request counts as no answer and gets one band of 144 units. A work area of height 0
  // still yields one pixel.
  const Case cases[] = {
      {144, 1.0, 1040, 144},      {288, 1.5, 1040, 432}, {144, 1.25, 1040, 180},
      {100.1, 1.0, 1040, 101},  // rounded up
      {2000, 1.0, 1040, 1040},  // never above the work area
      {0, 1.5, 1040, 216},      // no answer yet: one band
      {-5, 1.0, 1040, 144},       {nan, 1.0, 1040, 144}, {inf, 1.0, 1040, 144},
      {1e300, 1e300, 1040, 1040}, {144, 1.0, 100, 100},  {144, 1.0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sceneHeightPixels(c.needed, c.scale, c.workHeight), c.pixels)
        << c.needed << " at " << c.scale;
  }
}

}  // namespace
}  // namespace brisvale
