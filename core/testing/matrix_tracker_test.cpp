/*
 * Logs draw operations through a RecordingHost and builds a tracker from its call log, then
 * compares the shapes, balance and depth with values worked out by hand. The op helper fills
 * unused arguments with zeros.
 */
#include "core/testing/matrix_tracker.h"

#include <gtest/gtest.h>

#include <numbers>

namespace brisvale {
namespace {

void op(RecordingHost& host, int32_t code, double a = 0, double b = 0, double c = 0, double d = 0) {
  host.drawOp(code, a, b, c, d, 0, 0);
}

// Translate, rotate a quarter turn and scale, then a save and restore: the
// point (1, 0) lands where the composed transform puts it, and the restore
// brings the outer transform back for the next shape.
TEST(MatrixTrackerTest, MapsPathPointsThroughNestedTransforms) {
  RecordingHost host;
  op(host, 2, 10, 20);
  op(host, 0);
  op(host, 3, std::numbers::pi / 2);
  op(host, 4, 2, 3);
  op(host, 6, 1.5);
  // The matrix is now a 0, b 2, c -3, d 0, e 10, f 20, so (1, 0) maps to (10, 22) and the next
  // point (0, 1) to (7, 20).
  op(host, 11, 1, 0);
  op(host, 12, 0, 1);
  op(host, 20, 1, 0, 0, 1);
  op(host, 1);
  op(host, 17, 0, 0, 4, 2);
  op(host, 19, 0, 0, 1, 1);

  const MatrixTracker tracker(host.calls);
  EXPECT_TRUE(tracker.balanced());
  EXPECT_EQ(tracker.depth(), 0u);
  ASSERT_EQ(tracker.shapes().size(), 2u);
  const MatrixTracker::Shape& stroke = tracker.shapes()[0];
  EXPECT_EQ(stroke.code, 20);
  EXPECT_EQ(stroke.colour, 0xFF0000u);
  EXPECT_EQ(stroke.lineWidth, 1.5);
  ASSERT_EQ(stroke.points.size(), 2u);
  EXPECT_NEAR(stroke.points[0].x, 10, 1e-12);
  EXPECT_NEAR(stroke.points[0].y, 22, 1e-12);
  EXPECT_NEAR(stroke.points[1].x, 7, 1e-12);
  EXPECT_NEAR(stroke.points[1].y, 20, 1e-12);
  EXPECT_NEAR(stroke.matrix.angle(), std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(stroke.matrix.scaleX(), 2, 1e-12);

  const MatrixTracker::Shape& ellipse = tracker.shapes()[1];
  EXPECT_EQ(ellipse.colour, 0x0000FFu);
  // The width of 1.5 was set after the save, so the restore also brings back the default of 1.
  EXPECT_EQ(ellipse.lineWidth, 1);
  EXPECT_EQ(ellipse.ops, (std::vector<int32_t>{17}));
  ASSERT_EQ(ellipse.points.size(), 4u);
  // Only the translation by (10, 20) is left, which takes the far corner (4, 2) to (14, 22).
  EXPECT_EQ(ellipse.points[3], (CGPoint{14, 22}));
}

TEST(MatrixTrackerTest, ReportsARestoreWithoutSaveAndUnclosedSaves) {
  RecordingHost unbalanced;
  op(unbalanced, 1);
  EXPECT_FALSE(MatrixTracker(unbalanced.calls).balanced());

  RecordingHost open;
  op(open, 0);
  op(open, 0);
  op(open, 1);
  const MatrixTracker tracker(open.calls);
  EXPECT_TRUE(tracker.balanced());
  EXPECT_EQ(tracker.depth(), 1u);
}

}  // namespace
}  // namespace brisvale
