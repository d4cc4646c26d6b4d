/*
 * Checks both pixel mappings and the drag rectangle with values worked out by hand, including
 * points outside the work area, a zero scale and extreme coordinates.
 */
#include "host/desktop/input_coordinates.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(InputCoordinates, WorldPointIsLogicalFromTheWorkAreaBottomLeft) {
  const PixelRect area{-1920, 0, 0, 1040};  // a monitor left of the primary one
  struct Case {
    PixelPoint screen;
    double scale;
    LogicalPoint world;
  };
  // At scale 2, (-1900, 1000) is 20 pixels right of the left edge and 40 above the bottom, giving
  // (10, 20).
  const Case cases[] = {
      {{-1920, 1040}, 1, {0, 0}},     {{-960, 40}, 1, {960, 1000}},
      {{-1900, 1000}, 2, {10, 20}},   {{-1, 1039}, 1.5, {1919 / 1.5, 1 / 1.5}},
      {{-2000, 1100}, 1, {-80, -60}},  // beyond the work area
  };
  for (const Case& c : cases) {
    const LogicalPoint p = worldPoint(c.screen, area, c.scale);
    EXPECT_DOUBLE_EQ(p.x, c.world.x) << c.screen.x << "," << c.screen.y;
    EXPECT_DOUBLE_EQ(p.y, c.world.y) << c.screen.x << "," << c.screen.y;
  }
}

TEST(InputCoordinates, CardPointIsCardUnitsYUp) {
  EXPECT_EQ(cardPoint({0, 0}, CardKind::profile, 1), (LogicalPoint{0, 184}));
  EXPECT_EQ(cardPoint({318, 184}, CardKind::profile, 1), (LogicalPoint{318, 0}));
  // The guide card is 530 units high: 60 pixels at scale 2 are 30 units down, leaving 500.
  EXPECT_EQ(cardPoint({100, 60}, CardKind::guide, 2), (LogicalPoint{50, 500}));
  EXPECT_EQ(cardPoint({-4, 10}, CardKind::guide, 2), (LogicalPoint{-2, 525}));
  EXPECT_FALSE(cardPoint({1, 1}, CardKind::profile, 0));
}

TEST(InputCoordinates, DragRectangleIsOpenOnEachAxis) {
  const PixelSize drag{4, 6};
  EXPECT_TRUE(insideDragRectangle({10, 10}, {10, 10}, drag));
  // Distances of 3 and 5 are both below 4 and 6.
  EXPECT_TRUE(insideDragRectangle({10, 10}, {13, 5}, drag));
  EXPECT_FALSE(insideDragRectangle({10, 10}, {14, 10}, drag));
  EXPECT_FALSE(insideDragRectangle({10, 10}, {6, 10}, drag));
  EXPECT_FALSE(insideDragRectangle({10, 10}, {10, 16}, drag));
  // This distance is 2^32 - 1, which 32 bits signed cannot hold.
  EXPECT_FALSE(insideDragRectangle({INT32_MIN, 0}, {INT32_MAX, 0}, drag));
}

}  // namespace
}  // namespace brisvale
