#include "core/draw/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace brisvale {
namespace {

using Part = CGMutablePath::Part;
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CGMutablePathTest, BuildersRecordHostOperandOrder) {
  CGMutablePath path;
  path.move({1, 2});
  path.addLine({3, 4});
  path.addQuadCurve(/*control=*/{5, 6}, /*end=*/{7, 8});
  path.addCurve(/*control1=*/{9, 10}, /*control2=*/{11, 12}, /*end=*/{13, 14});
  path.closeSubpath();
  const std::vector<Part> expected{
      {DrawOp::moveTo, 1, 2, 0, 0, 0, 0},    {DrawOp::lineTo, 3, 4, 0, 0, 0, 0},
      {DrawOp::quadTo, 5, 6, 7, 8, 0, 0},    {DrawOp::cubicTo, 9, 10, 11, 12, 13, 14},
      {DrawOp::closePath, 0, 0, 0, 0, 0, 0},
  };
  EXPECT_EQ(path.parts(), expected);
}

TEST(CGMutablePathTest, ShapeConstructorsHoldOnePartUnclamped) {
  EXPECT_EQ(CGMutablePath::ellipse({1, 2, 3, 4}).parts(),
            (std::vector<Part>{{DrawOp::ellipse, 1, 2, 3, 4, 0, 0}}));
  // Corners larger than half the rectangle are kept as given.
  EXPECT_EQ(CGMutablePath::roundedRect({0, 0, 10, 6}, 8, 9).parts(),
            (std::vector<Part>{{DrawOp::roundedRect, 0, 0, 10, 6, 8, 9}}));
}

TEST(CGMutablePathTest, AddLinesMovesThenLines) {
  CGMutablePath none;
  none.addLines({});
  EXPECT_TRUE(none.parts().empty());

  CGMutablePath one;
  const std::vector<CGPoint> single{{1, 2}};
  one.addLines(single);
  EXPECT_EQ(one.parts(), (std::vector<Part>{{DrawOp::moveTo, 1, 2, 0, 0, 0, 0}}));

  CGMutablePath three;
  const std::vector<CGPoint> points{{1, 2}, {3, 4}, {5, 6}};
  three.addLines(points);
  EXPECT_EQ(three.parts(), (std::vector<Part>{{DrawOp::moveTo, 1, 2, 0, 0, 0, 0},
                                              {DrawOp::lineTo, 3, 4, 0, 0, 0, 0},
                                              {DrawOp::lineTo, 5, 6, 0, 0, 0, 0}}));
}

void expectRectNear(CGRect actual, CGRect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.width, expected.width, 1e-9);
  EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(CGMutablePathBoundingBoxTest, QuadraticPeakNotControlPoint) {
  CGMutablePath path;
  path.move({0, 0});
  path.addQuadCurve(/*control=*/{10, 20}, /*end=*/{20, 0});
  expectRectNear(path.boundingBox(), {0, 0, 20, 10});
}

TEST(CGMutablePathBoundingBoxTest, CubicWithTwoInteriorExtrema) {
  // An S-curve: x runs 0 to 30 monotonically, y overshoots both ways.
  // y(t) = 60 t (1 - t)^2 - 60 t^2 (1 - t) peaks at t = (3 -+ sqrt 3) / 6.
  CGMutablePath path;
  path.move({0, 0});
  path.addCurve({10, 20}, {20, -20}, {30, 0});
  const double t = (3 - std::sqrt(3.0)) / 6;
  const double peak = 60 * t * (1 - t) * (1 - t) - 60 * t * t * (1 - t);
  expectRectNear(path.boundingBox(), {0, -peak, 30, 2 * peak});
}

TEST(CGMutablePathBoundingBoxTest, LinearDerivativeBranch) {
  // Controls at thirds of a quadratic: A vanishes on both axes. On y the one
  // stationary point is t = 1/2 at height 7.5; x has none.
  CGMutablePath path;
  path.move({0, 0});
  path.addCurve({10, 10}, {20, 10}, {30, 0});
  expectRectNear(path.boundingBox(), {0, 0, 30, 7.5});

  // A straight cubic whose derivative is constant folds nothing extra.
  CGMutablePath straight;
  straight.move({0, 0});
  straight.addCurve({1, 1}, {2, 2}, {3, 3});
  expectRectNear(straight.boundingBox(), {0, 0, 3, 3});
}

TEST(CGMutablePathBoundingBoxTest, EmptyAndCloseOnlyPaths) {
  for (bool withClose : {false, true}) {
    CGMutablePath path;
    if (withClose) path.closeSubpath();
    const CGRect box = path.boundingBox();
    EXPECT_EQ(box.x, kInf);
    EXPECT_EQ(box.y, kInf);
    EXPECT_EQ(box.width, -kInf);
    EXPECT_EQ(box.height, -kInf);
  }
}

TEST(CGMutablePathBoundingBoxTest, ShapesGiveTheirRectangles) {
  expectRectNear(CGMutablePath::ellipse({3, 4, 5, 6}).boundingBox(), {3, 4, 5, 6});
  expectRectNear(CGMutablePath::roundedRect({-3, -4, 5, 6}, 1, 1).boundingBox(), {-3, -4, 5, 6});
}

TEST(CGMutablePathBoundingBoxTest, LeadingCurveStartsFromUnfoldedOrigin) {
  // The curve starts at (0, 0), which shapes its extent but is not enclosed.
  CGMutablePath path;
  path.addQuadCurve(/*control=*/{10, 20}, /*end=*/{20, 10});
  // y(t) = 40 t (1 - t) + 10 t^2 peaks at t = 2/3 with 40/3; x has no extremum.
  expectRectNear(path.boundingBox(), {20, 10, 0, 40.0 / 3 - 10});
}

TEST(CGMutablePathBoundingBoxTest, CloseKeepsCurrentPoint) {
  // After the close the curve starts from (10, 0) and bulges to x = 20; from
  // the move point (0, 0) it would reach only 18.
  CGMutablePath path;
  path.move({0, 0});
  path.addLine({10, 0});
  path.closeSubpath();
  path.addQuadCurve(/*control=*/{30, 0}, /*end=*/{10, 0});
  expectRectNear(path.boundingBox(), {0, 0, 20, 0});
}

}  // namespace
}  // namespace brisvale
